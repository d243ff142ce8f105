#pragma once
// The ZIP archive layer: open an archive, ask for its entries and unpack an entry into
// memory or a file; create an archive and add files to it (stored or deflated, with
// their Unix times in a "UT" block). Every operation returns a result code (0 success)
// and accepts a null handle (0x10000), so a failed open may be passed on untested: it
// then shows an entry count of 0. A handle of the other kind gives 0x80000.

#include <cstdint>

enum : uint32_t {
  kZipOk = 0,
  kZipErrOpen = 0x200,
  kZipErrWrite = 0x400,
  kZipMoreData = 0x600,
  kZipErrCorrupt = 0x700,
  kZipErrRead = 0x800,
  kZipErrArgs = 0x10000,
  kZipErrKind = 0x80000,
  kZipErrInflate = 0x5000000,
};

struct ZipHandleData;
using ZipHandle = ZipHandleData*;

struct ZipEntryInfo {
  int index = 0;  // the entry's index; for the request -1 the number of entries
  char name[260] = {};  // in cp1251 (from UTF-8 or DOS names too), cleaned of its drive,
                        // root and inner steps up; callers that make a path of it take
                        // its last component only
  uint32_t attributes = 0;  // read-only 0x01, hidden 0x02, system 0x04, directory 0x10, archive 0x20
  int64_t access_time = 0, creation_time = 0, write_time = 0;  // file times, 100 ns since 1601 UTC
  int32_t compressed_size = 0, uncompressed_size = 0;
};

// A reading handle, or null when the file cannot be opened or holds no ZIP archive.
ZipHandle ZipOpenArchive(const char* path);
// Index -1 fills the number of entries, 0 and up one entry.
uint32_t ZipGetEntryInfo(ZipHandle handle, int index, ZipEntryInfo* info);
// Unpacks the entry into the buffer: 0 at its end (its CRC checked), kZipMoreData when
// the buffer filled first (the next call with the same index goes on).
uint32_t ZipExtractToMemory(ZipHandle handle, int index, void* buffer, uint32_t size);
// Unpacks the entry into the target file (a relative path below the folder that was
// current when the archive was opened), creating its folders; a directory entry
// creates the folder. The file gets no execute bit; a link is never written through.
uint32_t ZipExtractToFile(ZipHandle handle, int index, const char* target);
// Unpacks the entry into a new file of the bare cp1251 name (UTF-8 on disk) in the
// folder open as the descriptor: an existing file or link of that name is never replaced or followed.
uint32_t ZipExtractToFileAt(ZipHandle handle, int index, int folder, const char* name);
bool ZipIsReadHandle(ZipHandle handle);

// A writing handle, or null when the file cannot be created. The archive is written
// beside the path and takes its place when it is closed whole: until then, and after a
// failed write, the path holds what it held.
ZipHandle ZipCreateArchive(const char* path);
// Adds the source file as one entry under the name ("\\" written "/"): stored for
// already compressed kinds, deflated otherwise. A source of 2 GiB or more is refused
// with 0x200 before anything is written.
uint32_t ZipAddFile(ZipHandle handle, const char* name, const char* source);

// Releases the handle, which is invalid afterwards; a writer first writes its directory.
uint32_t ZipCloseArchive(ZipHandle handle);

// The DOS time stamp of a local time: time in the low, date in the high 16 bits.
uint32_t DosTimeStamp(int year, int month, int day, int hour, int minute, int second);
// An entry name with its drive prefix and root taken away, and everything up to an inner
// step up ("\\..\\", "/../" and their mixtures); a leading "..\\" stays.
void CleanZipEntryName(char* name);
