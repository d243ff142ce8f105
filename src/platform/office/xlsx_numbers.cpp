#include "platform/office/xlsx_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace {

// The value text as the shortest one of the same number; other texts as they are.
void AppendShortest(std::string& out, std::string_view value) {
  double number = 0;
  const std::from_chars_result read = std::from_chars(value.data(), value.data() + value.size(), number);
  char text[32];
  std::to_chars_result written{text, std::errc::invalid_argument};
  if (read.ec == std::errc() && read.ptr == value.data() + value.size())
    written = std::to_chars(text, text + sizeof text, number);
  if (written.ec == std::errc()) out.append(text, written.ptr);
  else out.append(value);
}

// Moves what can be rewritten of pending into out: the cell values "<v>...</v>" whole,
// and the text around them, keeping a tail that may begin a value unless final.
void RewriteValues(std::string& pending, std::string& out, bool final) {
  size_t done = 0;
  for (;;) {
    const size_t open = pending.find("<v>", done);
    if (open == std::string::npos) break;
    const size_t close = pending.find("</v>", open + 3);
    if (close == std::string::npos) {
      if (final) break;
      out.append(pending, done, open - done);
      pending.erase(0, open);
      return;
    }
    out.append(pending, done, open + 3 - done);
    AppendShortest(out, std::string_view(pending).substr(open + 3, close - open - 3));
    done = close;
  }
  const size_t keep = final ? pending.size() : std::max(done, pending.size() >= 2 ? pending.size() - 2 : 0);
  out.append(pending, done, keep - done);
  pending.erase(0, keep);
}

// Whether the entry is a worksheet marked for the rewrite: "xl/worksheets/sheetN.xml".
bool Rewritten(std::string_view name, const std::vector<bool>& rewrite) {
  const std::string_view prefix = "xl/worksheets/sheet";
  if (!name.starts_with(prefix)) return false;
  size_t number = 0;
  const std::from_chars_result read = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
  return read.ec == std::errc() && std::string_view(read.ptr) == ".xml" && number >= 1 && number <= rewrite.size() &&
         rewrite[number - 1];
}

// The current entry of the source into a new entry of the target, compressed as it is.
bool CopyStored(unzFile source, zipFile target, const char* name, const unz_file_info64& info) {
  int method = 0, level = 0;
  if (unzOpenCurrentFile2(source, &method, &level, 1) != UNZ_OK) return false;
  zip_fileinfo added = {};
  added.dosDate = info.dosDate;
  bool ok = zipOpenNewFileInZip2_64(target, name, &added, nullptr, 0, nullptr, 0, nullptr, method, level, 1,
                                    info.uncompressed_size >= 0xFFFFFFFFu) == ZIP_OK;
  std::vector<char> chunk(1 << 16);
  int read = 0;
  while (ok && (read = unzReadCurrentFile(source, chunk.data(), unsigned(chunk.size()))) > 0)
    ok = zipWriteInFileInZip(target, chunk.data(), unsigned(read)) == ZIP_OK;
  if (read < 0) ok = false;
  if (unzCloseCurrentFile(source) != UNZ_OK) ok = false;
  if (zipCloseFileInZipRaw64(target, info.uncompressed_size, info.crc) != ZIP_OK) ok = false;
  return ok;
}

// The current entry of the source into a new entry of the target, its number cells'
// values rewritten when it is a worksheet marked so.
bool CopyEntry(unzFile source, zipFile target, const std::vector<bool>& rewrite) {
  char name[512];
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(source, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  if (!Rewritten(name, rewrite)) return CopyStored(source, target, name, info);
  if (unzOpenCurrentFile(source) != UNZ_OK) return false;
  zip_fileinfo added = {};
  added.dosDate = info.dosDate;
  bool ok = zipOpenNewFileInZip64(target, name, &added, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, info.uncompressed_size >= 0xFFFFFFFFu) == ZIP_OK;
  std::vector<char> chunk(1 << 16);
  std::string pending, out;
  int read = 0;
  while (ok && (read = unzReadCurrentFile(source, chunk.data(), unsigned(chunk.size()))) > 0) {
    pending.append(chunk.data(), size_t(read));
    out.clear();
    RewriteValues(pending, out, false);
    ok = zipWriteInFileInZip(target, out.data(), unsigned(out.size())) == ZIP_OK;
  }
  if (read < 0) ok = false;
  if (ok) {
    out.clear();
    RewriteValues(pending, out, true);
    ok = zipWriteInFileInZip(target, out.data(), unsigned(out.size())) == ZIP_OK;
  }
  if (unzCloseCurrentFile(source) != UNZ_OK) ok = false;
  if (zipCloseFileInZip(target) != ZIP_OK) ok = false;
  return ok;
}

}  // namespace

bool PrintedLonger(double value) {
  // Whole numbers of up to fifteen digits print whole.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return false;
  char printed[32], shortest[32];
  const std::to_chars_result end = std::to_chars(printed, printed + sizeof printed, value, std::chars_format::general, 16);
  if (end.ec != std::errc()) return true;
  double read = 0;
  std::from_chars(printed, end.ptr, read);
  const std::to_chars_result again = std::to_chars(shortest, shortest + sizeof shortest, read);
  return again.ec != std::errc() || std::string_view(printed, end.ptr) != std::string_view(shortest, again.ptr);
}

bool CopyWithShortestNumbers(const std::string& from, const std::string& to, const std::vector<bool>& rewrite) {
  unzFile source = unzOpen64(from.c_str());
  if (!source) return false;
  zipFile target = zipOpen64(to.c_str(), APPEND_STATUS_CREATE);
  bool ok = target != nullptr;
  int step = unzGoToFirstFile(source);
  while (ok && step == UNZ_OK) {
    ok = CopyEntry(source, target, rewrite);
    step = unzGoToNextFile(source);
  }
  if (step != UNZ_END_OF_LIST_OF_FILE) ok = false;
  unzClose(source);
  if (target && zipClose(target, nullptr) != ZIP_OK) ok = false;
  return ok;
}
