/*
 * Runs the chosen source through one hash context and spells the 32 digest bytes as hexadecimal
 * text. Another algorithm number, an empty file name or a failed read all leave the result empty,
 * so the empty text is the only sign of failure.
 */
#include "common/hash_helper.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "common/gost_hash94.h"
#include "platform/sys/file_system.h"

namespace hash_helper {

constexpr size_t kFilePiece = 16000;

// False when the file cannot be opened: no hash then.
bool HashFile(const std::string& name, GostHash94& ctx) {
  FILE* f = fopen(NativePath(name.c_str()).c_str(), "rb");
  if (!f) return false;
  std::vector<char> piece(kFilePiece);
  for (;;) {
    const size_t n = fread(piece.data(), 1, kFilePiece, f);
    if (n > 0) ctx.Update(piece.data(), n);
    // A short piece means the end of the file or a read error; ferror tells them apart, so a
    // half-read file gives no hash.
    if (n < kFilePiece) break;
  }
  const bool failed = ferror(f) != 0;
  fclose(f);
  return !failed;
}

}  // namespace hash_helper

std::string HashHelper::Compute() {
  result_.clear();
  if (algorithm_ != kGost94) return result_;
  GostHash94 ctx;
  ctx.Reset();
  if (source_ == 2) {
    if (file_.empty() || !hash_helper::HashFile(file_, ctx)) return result_;
  } else {
    ctx.Update(text_.data(), text_.size());
  }
  uint8_t digest[32];
  ctx.Final(digest);
  char pair[3];
  for (uint8_t byte : digest) {
    snprintf(pair, sizeof pair, "%02x", byte);
    result_ += pair;
    // The last pair gets its blank too: 64 digits and 32 blanks, 96 characters.
    if (format_ == 2 || format_ == 4) result_ += ' ';
  }
  if (format_ >= 3)
    for (char& c : result_) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return result_;
}
