#pragma once
// HashHelper: the hash service of the document archive. Algorithm 2 is GostHash94 over
// the archive's zero tables; every other number gives the empty text. The source is a
// text (kind 1) or a file read in pieces of 16000 bytes (kind 2); the result is the
// digest in hexadecimal, lower or upper case, with or without a blank after each pair.

#include <string>

class HashHelper {
 public:
  enum : int { kGost94 = 2 };

  void SetAlgorithm(int algorithm) { algorithm_ = algorithm; }
  // 1 lower case, 2 lower case in pairs, 3 upper case, 4 upper case in pairs; else 1.
  void SetFormat(int format) { format_ = format >= 1 && format <= 4 ? format : 1; }
  // 1 the text, 2 the file; else 1.
  void SetSourceKind(int kind) { source_ = kind == 2 ? 2 : 1; }
  void SetFileName(const std::string& name) { file_ = name; }
  void SetText(const std::string& text) { text_ = text; }
  int Format() const { return format_; }
  int SourceKind() const { return source_; }
  std::string Compute();

 private:
  std::string text_;
  int algorithm_ = 6;
  std::string file_;
  int format_ = 1;
  int source_ = 1;
  std::string result_;
};
