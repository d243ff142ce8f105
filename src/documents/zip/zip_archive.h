#pragma once
// The ZIP archive layer, reading half: open an archive, ask for its entries and unpack
// an entry into memory. Every operation returns a result code (0 success) and accepts
// a null handle (0x10000), so a failed open may be passed on untested: it then shows
// an entry count of 0.

#include <cstdint>

enum : uint32_t {
  ZIP_OK = 0,
  ZIP_ERR_OPEN = 0x200,
  ZIP_ERR_WRITE = 0x400,
  ZIP_MORE_DATA = 0x600,
  ZIP_ERR_CORRUPT = 0x700,
  ZIP_ERR_READ = 0x800,
  ZIP_ERR_ARGS = 0x10000,
  ZIP_ERR_KIND = 0x80000,
  ZIP_ERR_INFLATE = 0x5000000,
};

struct ZipHandleData;
using ZipHandle = ZipHandleData*;

struct ZipEntryInfo {
  int index = 0;  // the entry's index; for the request -1 the number of entries
  char name[260] = {};  // cleaned of drive, root and "..": never leaves its folder
  uint32_t attributes = 0;  // read-only 0x01, hidden 0x02, system 0x04, directory 0x10, archive 0x20
  int64_t access_time = 0, creation_time = 0, write_time = 0;  // file times, 100 ns since 1601 UTC
  int32_t compressed_size = 0, uncompressed_size = 0;
};

// A reading handle, or null when the file cannot be opened or holds no ZIP archive.
ZipHandle ZipOpenArchive(const char* path);
// Index -1 fills the number of entries, 0 and up one entry.
uint32_t ZipGetEntryInfo(ZipHandle handle, int index, ZipEntryInfo* info);
// Unpacks the entry into the buffer: 0 at its end (its CRC checked), ZIP_MORE_DATA when
// the buffer filled first (the next call with the same index goes on).
uint32_t ZipExtractToMemory(ZipHandle handle, int index, void* buffer, uint32_t size);
bool ZipIsReadHandle(ZipHandle handle);
// Releases the handle, which is invalid afterwards.
uint32_t ZipCloseArchive(ZipHandle handle);

// An entry name with its drive prefix, root and every step up ("..") taken away.
void CleanZipEntryName(char* name);
