#include "common/zip/zip_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <unzip.h>
#include <zlib.h>

#include "platform/sys/ctime.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"

namespace {

enum : int { kReadKind = 1, kWriteKind = 2 };
constexpr size_t kPiece = 16384;

struct ZipArchiveReader {
  unzFile file = nullptr;
  std::string base;      // the current folder at opening, with its closing "/"
  std::vector<char> buffer;  // of the extractions to files
  int entries = 0;
  int position = 0;      // the entry minizip stands on
  int open_entry = -1;   // the entry open for reading into memory
  int info_index = -1;   // the entry the remembered information belongs to
  ZipEntryInfo info;
};

// Seconds since 1970 to a file time (100 ns since 1601).
int64_t ToFileTime(time_t seconds) { return (static_cast<int64_t>(seconds) + 11644473600LL) * 10000000LL; }

int64_t DosToFileTime(uLong dosDate) {
  return ToFileTime(LocalMoment(static_cast<int>((dosDate >> 25) & 0x7F) + 1980, static_cast<int>((dosDate >> 21) & 0x0F),
                                static_cast<int>((dosDate >> 16) & 0x1F), static_cast<int>((dosDate >> 11) & 0x1F),
                                static_cast<int>((dosDate >> 5) & 0x3F), static_cast<int>(dosDate & 0x1F) * 2));
}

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

// Seconds since 1970 of a file time.
time_t FromFileTime(int64_t fileTime) { return static_cast<time_t>(fileTime / 10000000LL - 11644473600LL); }

uint32_t ReadLe32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The "UT" block of a local extra field: modification, access and creation times, as
// its flags name them, replace the DOS time.
void ReadUnixTimes(const unsigned char* extra, int size, ZipEntryInfo& info) {
  int at = 0;
  while (size - at >= 5) {
    const unsigned id = extra[at] | (extra[at + 1] << 8);
    const int length = extra[at + 2];
    at += 4;
    if (id == 0x5455) {
      const unsigned char flags = extra[at];
      int p = at + 1;
      int64_t* const times[] = {&info.write_time, &info.access_time, &info.creation_time};
      for (int bit = 0; bit < 3; ++bit) {
        if (!(flags & (1 << bit))) continue;
        if (p + 4 > size) return;
        *times[bit] = ToFileTime(static_cast<int32_t>(ReadLe32(extra + p)));
        p += 4;
      }
      return;
    }
    at += length;
  }
}

// Whether a byte beyond ASCII is in a Russian name of the DOS code page (cp866): a letter
// or "№".
bool InDosName(unsigned char b) { return b <= 0xAF || (b >= 0xE0 && b <= 0xF1) || b == 0xFC; }

// Whether a byte beyond ASCII is in a Russian name of cp1251: a letter, "Ё", "ё", "№",
// a dash, quotation marks or "…".
bool InCp1251Name(unsigned char b) {
  static constexpr unsigned char kSigns[] = {0x84, 0x85, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97, 0xA8, 0xAB, 0xB8, 0xB9, 0xBB};
  return b >= 0xC0 || std::find(std::begin(kSigns), std::end(kSigns), b) != std::end(kSigns);
}

// Whether an unflagged name reads as a DOS name and not as the cp1251 older versions of
// the program wrote: every byte beyond ASCII is of a DOS name, and one at least shows in
// cp1251 a sign no name holds. A name that reads in both (a DOS name of the letters р-я
// only, a cp1251 "Ёж") is taken as written.
bool LooksLikeCp866(const std::string& name) {
  bool notCp1251 = false;
  for (const char c : name) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) continue;
    if (!InDosName(b)) return false;
    notCp1251 = notCp1251 || !InCp1251Name(b);
  }
  return notCp1251;
}

// An entry name in the program's cp1251: UTF-8 when flagged so (bit 11), or when its
// bytes are well-formed UTF-8 of characters cp1251 has, as current archivers write; a short
// DOS name may be well-formed UTF-8 of other characters by chance. Otherwise DOS-encoded
// when it reads so, else the cp1251 older versions of the program wrote.
std::string EntryNameToProgram(const std::string& raw, uLong flags) {
  if (flags & 0x800) return cp1251::FromUtf8(raw);
  if (cp1251::IsValidUtf8(raw)) {
    std::string name = cp1251::FromUtf8(raw);
    if (cp1251::ToUtf8(name) == raw) return name;
  }
  return LooksLikeCp866(raw) ? cp1251::FromCp866(raw) : raw;
}

// One entry written, with the values of its central directory header.
struct ZipWrittenEntry {
  std::string name;
  uint16_t method = 0, dos_time = 0, dos_date = 0;
  uint32_t crc = 0, compressed = 0, size = 0, attributes = 0, offset = 0, modified = 0;
};

struct ZipArchiveWriter {
  // The archive is written beside the target and takes its place only once it is whole.
  FileReplacement target;
  FILE* file = nullptr;
  uint32_t written = 0;
  bool finished = false;
  std::vector<ZipWrittenEntry> entries;
  z_stream deflater{};
  bool deflater_ready = false;
  std::vector<unsigned char> buffer, packed;
};

void Put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool WriteAll(ZipArchiveWriter& w, const void* data, size_t size) {
  if (size && fwrite(data, 1, size, w.file) != size) return false;
  w.written += static_cast<uint32_t>(size);
  return true;
}

bool IsStoredKind(const std::string& name) {
  static const char* const kinds[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  for (const char* kind : kinds)
    if (strcasecmp(name.c_str() + dot, kind) == 0) return true;
  return false;
}

// The fields that the local and the central header share, from the method to the name's length.
void PutEntryFields(std::string& h, const ZipWrittenEntry& e) {
  Put16(h, e.method);
  Put16(h, e.dos_time);
  Put16(h, e.dos_date);
  Put32(h, e.crc);
  Put32(h, e.compressed);
  Put32(h, e.size);
  Put16(h, static_cast<unsigned>(e.name.size()));
}

// Bit 11 of the flags: the name is UTF-8, which names beyond ASCII are written in.
uint16_t NameFlag(const ZipWrittenEntry& e) {
  const bool ascii =
      std::all_of(e.name.begin(), e.name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? 0 : 0x800;
}

std::string LocalHeader(const ZipWrittenEntry& e, uint16_t flags, uint32_t atime, uint32_t ctime) {
  std::string h;
  Put32(h, 0x04034b50);
  Put16(h, 20);
  Put16(h, flags);
  PutEntryFields(h, e);
  Put16(h, 17);
  h += e.name;
  h += "UT";
  Put16(h, 13);
  h += static_cast<char>(0x07);
  Put32(h, e.modified);
  Put32(h, atime);
  Put32(h, ctime);
  return h;
}

std::string CentralHeader(const ZipWrittenEntry& e) {
  std::string h;
  Put32(h, 0x02014b50);
  Put16(h, 0x0B17);
  Put16(h, 20);
  Put16(h, NameFlag(e));
  PutEntryFields(h, e);
  Put16(h, 9);
  Put16(h, 0);  // comment
  Put16(h, 0);  // disk
  Put16(h, 0);  // internal attributes
  Put32(h, e.attributes);
  Put32(h, e.offset);
  h += e.name;
  h += "UT";
  Put16(h, 5);
  h += static_cast<char>(0x07);
  Put32(h, e.modified);
  return h;
}

// Copies or deflates the source into the archive, keeping its CRC and sizes.
uint32_t WriteEntryData(ZipArchiveWriter& w, FILE* source, ZipWrittenEntry& e) {
  w.buffer.resize(kPiece);
  uLong crc = crc32(0, nullptr, 0);
  uint32_t read = 0, packedSize = 0;
  if (e.method == 8) {
    if (!w.deflater_ready) {
      if (deflateInit2(&w.deflater, 8, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return kZipErrWrite;
      w.deflater_ready = true;
    } else if (deflateReset(&w.deflater) != Z_OK) {
      return kZipErrWrite;
    }
    w.packed.resize(kPiece);
  }
  for (bool end = false; !end;) {
    const size_t n = fread(w.buffer.data(), 1, kPiece, source);
    if (ferror(source)) return kZipErrWrite;
    end = n < kPiece;
    crc = crc32(crc, w.buffer.data(), static_cast<uInt>(n));
    read += static_cast<uint32_t>(n);
    if (e.method == 0) {
      if (!WriteAll(w, w.buffer.data(), n)) return kZipErrWrite;
      packedSize += static_cast<uint32_t>(n);
      continue;
    }
    w.deflater.next_in = w.buffer.data();
    w.deflater.avail_in = static_cast<uInt>(n);
    int status = Z_OK;
    do {
      w.deflater.next_out = w.packed.data();
      w.deflater.avail_out = static_cast<uInt>(kPiece);
      status = deflate(&w.deflater, end ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) return kZipErrWrite;
      const size_t out = kPiece - w.deflater.avail_out;
      if (!WriteAll(w, w.packed.data(), out)) return kZipErrWrite;
      packedSize += static_cast<uint32_t>(out);
    } while (w.deflater.avail_out == 0 || (end && status != Z_STREAM_END));
  }
  e.crc = static_cast<uint32_t>(crc);
  e.size = read;
  e.compressed = packedSize;
  return kZipOk;
}

}  // namespace

struct ZipHandleData {
  int kind = kReadKind;
  ZipArchiveReader reader;
  std::unique_ptr<ZipArchiveWriter> writer;
};

uint32_t DosTimeStamp(int year, int month, int day, int hour, int minute, int second) {
  const uint32_t time = hour * 2048 + minute * 32 + second / 2;
  const uint32_t date = (year - 1980) * 512 + month * 32 + day;
  return (date << 16) | time;
}

void CleanZipEntryName(char* name) {
  static const char* const kUps[] = {"\\..\\", "\\../", "/../", "/..\\"};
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
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) {
    handle->reader.base = cwd;
    if (handle->reader.base.back() != '/') handle->reader.base += '/';
  }
  handle->reader.entries = static_cast<int>(global.number_entry);
  return handle.release();
}

bool ZipIsReadHandle(ZipHandle handle) { return handle && handle->kind == kReadKind; }

namespace {

// The local header must agree with the directory entry; its extra field gives the times.
uint32_t ReadLocalTimes(ZipArchiveReader& r, ZipEntryInfo& info) {
  if (unzOpenCurrentFile(r.file) != UNZ_OK) return kZipErrCorrupt;
  unsigned char extra[512];
  const int size = unzGetLocalExtrafield(r.file, extra, sizeof extra);
  unzCloseCurrentFile(r.file);
  if (size < 0) return kZipErrRead;
  ReadUnixTimes(extra, size, info);
  return kZipOk;
}

}  // namespace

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
  if (index == r.info_index) {
    *info = r.info;
    return kZipOk;
  }
  if (!GoToEntry(r, index)) return kZipErrRead;
  unz_file_info64 fi{};
  ZipEntryInfo out;
  // The whole name as stored, which may be longer in UTF-8 than the name kept in cp1251.
  std::string raw(sizeof out.name, '\0');
  if (unzGetCurrentFileInfo64(r.file, &fi, raw.data(), raw.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
    return kZipErrCorrupt;
  if (fi.size_filename >= raw.size()) {
    raw.assign(fi.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(r.file, &fi, raw.data(), raw.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
      return kZipErrCorrupt;
  }
  raw.resize(strnlen(raw.data(), fi.size_filename));
  // Converted first, then cut and cleaned: the steps up are those of the name as read.
  const std::string name = EntryNameToProgram(raw, fi.flag);
  snprintf(out.name, sizeof out.name, "%s", name.c_str());
  CleanZipEntryName(out.name);
  out.index = index;
  out.attributes = AttributesOf(fi.external_fa, fi.version);
  out.access_time = out.creation_time = out.write_time = DosToFileTime(fi.dosDate);
  // Sizes beyond the signed 32-bit range read as negative: no caller takes them.
  out.compressed_size = static_cast<int32_t>(static_cast<uint32_t>(fi.compressed_size));
  out.uncompressed_size = static_cast<int32_t>(static_cast<uint32_t>(fi.uncompressed_size));
  if (fi.uncompressed_size > 0xFFFFFFFFULL) out.uncompressed_size = -1;
  if (const uint32_t local = ReadLocalTimes(r, out)) return local;
  r.info = out;
  r.info_index = index;
  *info = out;
  return kZipOk;
}

uint32_t ZipExtractToMemory(ZipHandle handle, int index, void* buffer, uint32_t size) {
  if (!handle || !buffer) return kZipErrArgs;
  if (handle->kind != kReadKind) return kZipErrKind;
  ZipArchiveReader& r = handle->reader;
  if (index != r.open_entry) {
    CloseOpenEntry(r);
    if (index < 0 || index >= r.entries) return kZipErrArgs;
    if (!GoToEntry(r, index)) return kZipErrRead;
    if (unzOpenCurrentFile(r.file) != UNZ_OK) return kZipErrCorrupt;
    r.open_entry = index;
  }
  const int n = size ? unzReadCurrentFile(r.file, buffer, size) : 0;
  // A read that leaves the buffer short of full before the entry's announced end means
  // the stream stopped early: no later call would give the rest.
  if (n < 0 || (static_cast<uint32_t>(n) < size && !unzeof(r.file))) {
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
  if (handle->kind == kWriteKind) {
    ZipArchiveWriter& w = *handle->writer;
    uint32_t result = kZipOk;
    if (!w.finished) {
      const uint32_t start = w.written;
      for (const ZipWrittenEntry& e : w.entries) {
        const std::string h = CentralHeader(e);
        if (!WriteAll(w, h.data(), h.size())) {
          result = kZipErrWrite;
          break;
        }
      }
      if (result == kZipOk) {
        std::string end;
        Put32(end, 0x06054b50);
        Put16(end, 0);
        Put16(end, 0);
        Put16(end, static_cast<unsigned>(w.entries.size()));
        Put16(end, static_cast<unsigned>(w.entries.size()));
        Put32(end, w.written - start);
        Put32(end, start);
        Put16(end, 0);
        if (!WriteAll(w, end.data(), end.size())) result = kZipErrWrite;
      }
      w.finished = true;
    }
    if (result == kZipOk && !w.target.Commit()) result = kZipErrWrite;
    if (w.deflater_ready) deflateEnd(&w.deflater);
    delete handle;
    return result;
  }
  CloseOpenEntry(handle->reader);
  const int closed = unzClose(handle->reader.file);
  delete handle;
  return closed == UNZ_OK ? kZipOk : kZipErrRead;
}

namespace {

// The folder part of a target is made below the base folder unless it is absolute.
std::string ResolveTarget(const ZipArchiveReader& r, const char* target) {
  std::string path = NativePath(target);
  const bool absolute = !path.empty() && (path[0] == '/' || (path.size() > 1 && path[1] == ':'));
  return absolute ? path : r.base + path;
}

// Creates the file for writing, replacing a plain file, never writing through a link.
int CreateTargetFile(const std::string& path, uint32_t attributes) {
  const mode_t mode = (attributes & 0x01) ? 0444 : 0644;
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
}

// A name of one path component, which openat keeps inside its folder.
bool IsOneComponent(const char* name) {
  return *name && !strchr(name, '/') && strcmp(name, ".") != 0 && strcmp(name, "..") != 0;
}

// Unpacks the entry open for reading into the file and closes both; the file takes the
// entry's times.
uint32_t WriteOpenEntry(ZipArchiveReader& r, int fd, const ZipEntryInfo& info) {
  r.buffer.resize(kPiece);
  uint32_t result = kZipOk;
  for (;;) {
    const int n = unzReadCurrentFile(r.file, r.buffer.data(), static_cast<unsigned>(kPiece));
    if (n < 0 || (n == 0 && !unzeof(r.file))) {
      result = kZipErrInflate;
      break;
    }
    if (n > 0 && write(fd, r.buffer.data(), n) != n) {
      result = kZipErrWrite;
      break;
    }
    if (unzeof(r.file)) break;
  }
  // Closing the entry read to its end checks its CRC: a damaged file does not pass.
  const int closed = unzCloseCurrentFile(r.file);
  if (result == kZipOk && closed != UNZ_OK) result = kZipErrInflate;
  if (result == kZipOk) {
    timespec times[2] = {};
    times[0].tv_sec = FromFileTime(info.access_time);
    times[1].tv_sec = FromFileTime(info.write_time);
    futimens(fd, times);
  }
  if (close(fd) != 0 && result == kZipOk) result = kZipErrWrite;
  return result;
}

}  // namespace

uint32_t ZipExtractToFile(ZipHandle handle, int index, const char* target) {
  if (!handle || !target || !*target) return kZipErrArgs;
  if (handle->kind != kReadKind) return kZipErrKind;
  ZipArchiveReader& r = handle->reader;
  CloseOpenEntry(r);
  if (index < 0 || index >= r.entries) return kZipErrArgs;
  ZipEntryInfo info;
  if (const uint32_t got = ZipGetEntryInfo(handle, index, &info)) return got;
  const std::string path = ResolveTarget(r, target);
  if (info.attributes & 0x10) return CreateFolderTree(path.c_str()) ? kZipOk : kZipErrOpen;
  const size_t cut = path.find_last_of('/');
  if (cut != std::string::npos && cut > 0) CreateFolderTree(path.substr(0, cut).c_str());
  if (!GoToEntry(r, index)) return kZipErrRead;
  if (unzOpenCurrentFile(r.file) != UNZ_OK) return kZipErrCorrupt;
  const int fd = CreateTargetFile(path, info.attributes);
  if (fd < 0) {
    unzCloseCurrentFile(r.file);
    return kZipErrOpen;
  }
  return WriteOpenEntry(r, fd, info);
}

uint32_t ZipExtractToFileAt(ZipHandle handle, int index, int folder, const char* name) {
  if (!handle || !name || !IsOneComponent(name) || folder < 0) return kZipErrArgs;
  if (handle->kind != kReadKind) return kZipErrKind;
  ZipArchiveReader& r = handle->reader;
  CloseOpenEntry(r);
  if (index < 0 || index >= r.entries) return kZipErrArgs;
  ZipEntryInfo info;
  if (const uint32_t got = ZipGetEntryInfo(handle, index, &info)) return got;
  if (info.attributes & 0x10) return kZipErrArgs;
  if (!GoToEntry(r, index)) return kZipErrRead;
  if (unzOpenCurrentFile(r.file) != UNZ_OK) return kZipErrCorrupt;
  const mode_t mode = (info.attributes & 0x01) ? 0444 : 0644;
  const std::string diskName = cp1251::ToUtf8(name);
  const int fd = openat(folder, diskName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) {
    unzCloseCurrentFile(r.file);
    return kZipErrOpen;
  }
  return WriteOpenEntry(r, fd, info);
}

ZipHandle ZipCreateArchive(const char* path) {
  auto writer = std::make_unique<ZipArchiveWriter>();
  writer->file = writer->target.Open(path);
  if (!writer->file) return nullptr;
  auto handle = std::make_unique<ZipHandleData>();
  handle->kind = kWriteKind;
  handle->writer = std::move(writer);
  return handle.release();
}

uint32_t ZipAddFile(ZipHandle handle, const char* name, const char* source) {
  if (!handle || !name || !*name || !source) return kZipErrArgs;
  if (handle->kind != kWriteKind) return kZipErrKind;
  ZipArchiveWriter& w = *handle->writer;
  if (w.finished) return kZipErrArgs;
  ZipWrittenEntry e;
  e.name = cp1251::ToUtf8(name);
  for (char& c : e.name)
    if (c == '\\') c = '/';
  e.method = IsStoredKind(e.name) ? 0 : 8;
  FILE* src = fopen(NativePath(source).c_str(), "rb");
  if (!src) return kZipErrOpen;
  struct stat st {};
  std::tm local{};
  // Sizes are 32-bit: a source of 2 GiB or more is refused before anything is written.
  if (fstat(fileno(src), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size >= 0x80000000LL ||
      !LocalBrokenDown(st.st_mtime, local)) {
    fclose(src);
    return kZipErrOpen;
  }
  const bool readOnly = !(st.st_mode & S_IWUSR);
  const char* base = strrchr(source, '/');
  const char* back = strrchr(source, '\\');
  if (!base || (back && back > base)) base = back;
  const bool hidden = (base ? base[1] : source[0]) == '.';
  e.attributes = 0x80000000u | 0x1000000u | (readOnly ? 0 : 0x800000u) | 0x20u | (readOnly ? 0x01u : 0) |
                 (hidden ? 0x02u : 0);
  e.modified = static_cast<uint32_t>(st.st_mtime);
  const uint32_t stamp = DosTimeStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec);
  e.dos_time = static_cast<uint16_t>(stamp & 0xFFFF);
  e.dos_date = static_cast<uint16_t>(stamp >> 16);
  e.size = static_cast<uint32_t>(st.st_size);
  e.compressed = e.method == 0 ? e.size : 0;
  e.offset = w.written;
  const uint32_t atime = static_cast<uint32_t>(st.st_atime), ctime = static_cast<uint32_t>(st.st_mtime);
  const std::string first = LocalHeader(e, 0x0008 | NameFlag(e), atime, ctime);
  if (!WriteAll(w, first.data(), first.size())) {
    fclose(src);
    return kZipErrWrite;
  }
  const uint32_t data = WriteEntryData(w, src, e);
  fclose(src);
  if (data != kZipOk) return data;
  // The header again, now with the CRC and both sizes; writing goes on at the end.
  const std::string final = LocalHeader(e, NameFlag(e), atime, ctime);
  const uint32_t end = w.written;
  if (fseek(w.file, static_cast<long>(e.offset), SEEK_SET) != 0 || fwrite(final.data(), 1, final.size(), w.file) != final.size() ||
      fseek(w.file, static_cast<long>(end), SEEK_SET) != 0)
    return kZipErrWrite;
  w.entries.push_back(e);
  return kZipOk;
}
