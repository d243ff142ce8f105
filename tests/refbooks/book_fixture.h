#pragma once
// The common set-up of the reference-book tests: an empty reference folder of its
// own, every book table empty, and a recorder of message boxes.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

void ClearAllBooks();

class BookTest : public testing::Test {
 protected:
  BookTest() {
    savedSprav_ = _sprav_patch;
    _sprav_patch = dir_.path().c_str();
    ClearAllBooks();
  }
  ~BookTest() override {
    ClearAllBooks();
    _sprav_patch = savedSprav_;
  }

  // Writes a book (cp1251 text as compiled) into the reference folder.
  void WriteBook(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(dir_.file(name).c_str(), text));
  }
  std::string ReadBook(const std::string& name) {
    std::string text;
    ReadWholeFile(dir_.file(name).c_str(), text);
    return text;
  }
  // Points the reference folder at a folder that does not exist, so saves fail.
  void BreakFolder() { _sprav_patch = (dir_.path() + "missing/").c_str(); }

  TempDir dir_;
  MessageRecorder messages_;

 private:
  CString savedSprav_;
};

// The declaration line and lines of a saved book.
inline const char kDecl[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
