#pragma once
// The set-up of the regional reference tests: a reference folder of their own holding
// a copy of the hand-made regional files, both regional tables empty, and a recorder
// of message boxes.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "test_support.h"

class RegionalTest : public testing::Test {
 protected:
  RegionalTest() {
    savedSprav_ = _sprav_patch;
    _sprav_patch = dir_.path().c_str();
    CopyTree(FixturePath("regional").c_str(), dir_.path().c_str());
    ClearTables();
  }
  ~RegionalTest() override {
    ClearTables();
    _sprav_patch = savedSprav_;
  }

  // What a restart gives: the files read anew at the next lookup.
  static void ClearTables() {
    OKTMO_SPR.clear();
    region_v.clear();
  }
  std::string ReadFile(const std::string& name) {
    std::string text;
    ReadWholeFile(dir_.file(name).c_str(), text);
    return text;
  }
  void WriteFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(dir_.file(name).c_str(), text));
  }
  std::string FixtureText(const std::string& name) {
    std::string text;
    ReadWholeFile(FixturePath("regional/" + name).c_str(), text);
    return text;
  }

  TempDir dir_;
  MessageRecorder messages_;

 private:
  CString savedSprav_;
};

// The declaration line of a saved file.
inline const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
