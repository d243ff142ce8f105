/*
 * Reads ZIP archives through minizip, turning its forward walk over the entries into access by
 * index. The handle from ZipOpenArchive remembers where minizip stands, which entry is partly
 * unpacked and which entry was described last. Asking for entry information ends an unpacking in
 * progress, so a caller asks first and then repeats ZipExtractToMemory for as long as it gives
 * kZipMoreData.
 */
#include "documents/zip/zip_archive.h"

#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <unzip.h>

#include "platform/sys/file_system.h"

namespace {

enum : int { kReadKind = 1 };

struct ZipArchiveReader {
  unzFile file = nullptr;
  int entries = 0;
  int position = 0;      // the entry minizip stands on
  int open_entry = -1;   // the entry open for reading into memory
  int info_index = -1;   // the entry the remembered information belongs to
  ZipEntryInfo info;
};

// Seconds since 1970 to a file time (100 ns since 1601).
int64_t ToFileTime(time_t seconds) { return (static_cast<int64_t>(seconds) + 11644473600LL) * 10000000LL; }

// The date sits in the upper 16 bits and the time, in two-second steps, in the lower: 0x56EC6BC5
// gives 12 July 2023, 13:30:10, taken as local time. A zero value yields month -1 and day 0, which
// mktime normalises to 30 November 1979.
int64_t DosToFileTime(uLong dosDate) {
  std::tm tm{};
  tm.tm_year = static_cast<int>((dosDate >> 25) & 0x7F) + 80;
  tm.tm_mon = static_cast<int>((dosDate >> 21) & 0x0F) - 1;
  tm.tm_mday = static_cast<int>((dosDate >> 16) & 0x1F);
  tm.tm_hour = static_cast<int>((dosDate >> 11) & 0x1F);
  tm.tm_min = static_cast<int>((dosDate >> 5) & 0x3F);
  tm.tm_sec = static_cast<int>(dosDate & 0x1F) * 2;
  tm.tm_isdst = -1;
  return ToFileTime(mktime(&tm));
}

// For the hosts listed the low byte holds DOS attributes, and 0x37 drops the volume label bit. For
// the others the Unix mode is read from the upper 16 bits: a plain file of mode 0644 gives 0x20,
// one of 0444 gives 0x21, a directory of 0755 gives 0x30.
uint32_t AttributesOf(uLong external, uLong versionMadeBy) {
  const unsigned host = (versionMadeBy >> 8) & 0xFF;
  if (host == 0 || host == 7 || host == 11 || host == 14) return external & 0x37;
  uint32_t a = 0x20;
  if (external & 0x40000000) a |= 0x10;
  if (!(external & 0x800000)) a |= 0x01;
  return a;
}

void CloseOpenEntry(ZipArchiveReader& r) {
  if (r.open_entry < 0) return;
  unzCloseCurrentFile(r.file);
  r.open_entry = -1;
}

// Moves minizip onto the entry: from the first when it lies behind, then forward.
bool GoToEntry(ZipArchiveReader& r, int index) {
  if (index < r.position) {
    if (unzGoToFirstFile(r.file) != UNZ_OK) return false;
    r.position = 0;
  }
  while (r.position < index) {
    if (unzGoToNextFile(r.file) != UNZ_OK) return false;
    ++r.position;
  }
  return true;
}

}  // namespace

struct ZipHandleData {
  int kind = kReadKind;
  ZipArchiveReader reader;
};

void CleanZipEntryName(char* name) {
  static const char* const kUps[] = {"\\..\\", "\\../", "/../", "/..\\"};
  // Each pass removes one thing and starts over, since a removal can bare another prefix. A step
  // up takes everything before it along: "C:/x/y/../b" becomes "/x/y/../b", then "x/y/../b", then
  // "b".
  for (bool changed = true; changed;) {
    changed = false;
    if (name[0] && name[1] == ':') {
      memmove(name, name + 2, strlen(name + 2) + 1);
      changed = true;
    } else if (name[0] == '\\' || name[0] == '/') {
      memmove(name, name + 1, strlen(name + 1) + 1);
      changed = true;
    } else {
      for (const char* up : kUps) {
        if (char* at = strstr(name, up)) {
          const char* rest = at + strlen(up);
          memmove(name, rest, strlen(rest) + 1);
          changed = true;
          break;
        }
      }
    }
  }
  // A name that is only a step up names nothing inside the folder.
  if (strcmp(name, "..") == 0 || strncmp(name, "../", 3) == 0 || strncmp(name, "..\\", 3) == 0) name[0] = 0;
}

ZipHandle ZipOpenArchive(const char* path) {
  if (!path) return nullptr;
  const std::string native = NativePath(path);
  unzFile file = unzOpen64(native.c_str());
  if (!file) return nullptr;
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(file, &global) != UNZ_OK || global.number_entry > 0x7FFFFFFF) {
    unzClose(file);
    return nullptr;
  }
  auto handle = std::make_unique<ZipHandleData>();
  handle->reader.file = file;
  handle->reader.entries = static_cast<int>(global.number_entry);
  return handle.release();
}

bool ZipIsReadHandle(ZipHandle handle) { return handle && handle->kind == kReadKind; }

uint32_t ZipGetEntryInfo(ZipHandle handle, int index, ZipEntryInfo* info) {
  if (info) {
    info->index = 0;
    info->name[0] = 0;
    info->uncompressed_size = 0;
  }
  if (!handle || !info) return kZipErrArgs;
  if (handle->kind != kReadKind) return kZipErrKind;
  ZipArchiveReader& r = handle->reader;
  if (index < -1 || index >= r.entries) return kZipErrArgs;
  CloseOpenEntry(r);
  if (index == -1) {
    *info = ZipEntryInfo();
    info->index = r.entries;
    return kZipOk;
  }
  // The request -1 has to be answered before this test: info_index starts at -1 and would match
  // with nothing remembered yet.
  if (index == r.info_index) {
    *info = r.info;
    return kZipOk;
  }
  if (!GoToEntry(r, index)) return kZipErrRead;
  unz_file_info64 fi{};
  ZipEntryInfo out;
  if (unzGetCurrentFileInfo64(r.file, &fi, out.name, sizeof out.name, nullptr, 0, nullptr, 0) != UNZ_OK)
    return kZipErrCorrupt;
  // minizip writes no terminator when the name fills the buffer, and CleanZipEntryName relies on
  // one.
  out.name[sizeof out.name - 1] = 0;
  CleanZipEntryName(out.name);
  out.index = index;
  out.attributes = AttributesOf(fi.external_fa, fi.version);
  out.access_time = out.creation_time = out.write_time = DosToFileTime(fi.dosDate);
  // Sizes beyond the signed 32-bit range read as negative: no caller takes them.
  out.compressed_size = static_cast<int32_t>(static_cast<uint32_t>(fi.compressed_size));
  out.uncompressed_size = static_cast<int32_t>(static_cast<uint32_t>(fi.uncompressed_size));
  // The low 32 bits alone could pass for a real size: 4294967396 bytes would show as 100.
  if (fi.uncompressed_size > 0xFFFFFFFFULL) out.uncompressed_size = -1;
  r.info = out;
  r.info_index = index;
  *info = out;
  return kZipOk;
}

uint32_t ZipExtractToMemory(ZipHandle handle, int index, void* buffer, uint32_t size) {
  if (!handle || !buffer) return kZipErrArgs;
  if (handle->kind != kReadKind) return kZipErrKind;
  ZipArchiveReader& r = handle->reader;
  // A 100-byte entry read with a 64-byte buffer gives kZipMoreData, then kZipOk with the last 36
  // bytes; the byte count is not returned, so the caller derives it from the entry's size. After
  // the end open_entry is -1, and the same index starts from the beginning again.
  if (index != r.open_entry) {
    CloseOpenEntry(r);
    if (index < 0 || index >= r.entries) return kZipErrArgs;
    if (!GoToEntry(r, index)) return kZipErrRead;
    if (unzOpenCurrentFile(r.file) != UNZ_OK) return kZipErrCorrupt;
    r.open_entry = index;
  }
  const int n = size ? unzReadCurrentFile(r.file, buffer, size) : 0;
  // No bytes although room and data remain would keep a caller looping for ever, so this counts as
  // a failure.
  if (n < 0 || (n == 0 && size > 0 && !unzeof(r.file))) {
    CloseOpenEntry(r);
    return kZipErrInflate;
  }
  if (unzeof(r.file)) {
    // Closing the entry read to its end checks its CRC.
    const int closed = unzCloseCurrentFile(r.file);
    r.open_entry = -1;
    return closed == UNZ_OK ? kZipOk : kZipErrInflate;
  }
  return kZipMoreData;
}

uint32_t ZipCloseArchive(ZipHandle handle) {
  if (!handle) return kZipErrArgs;
  CloseOpenEntry(handle->reader);
  const int closed = unzClose(handle->reader.file);
  // Freed whatever unzClose returned, so kZipErrRead does not mean that the handle can be closed
  // again.
  delete handle;
  return closed == UNZ_OK ? kZipOk : kZipErrRead;
}
