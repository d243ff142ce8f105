#pragma once
// The set-up of the payment tests: a program folder of their own with the data tree's
// folders set to their defaults under it, an empty municipality directory, and a
// recorder of message boxes.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"

class PaymentsTest : public testing::Test {
 protected:
  PaymentsTest() {
    SetDefaultFolders(program_.path().c_str());
    std::filesystem::create_directories(PayerFolder());
    std::filesystem::create_directories(program_.file("base/sprav"));
    OKTMO_SPR.clear();
    _KOEF_DEFAULT.Reset();
  }
  ~PaymentsTest() override {
    OKTMO_SPR.clear();
    _KOEF_DEFAULT.Reset();
  }

  std::string PayerFolder() const { return program_.file("base/FactPl/"); }
  std::string PayerFile(const std::string& key) const { return PayerFolder() + key + "_fpl.xml"; }
  // The regional fixture as the reference folder's municipality directory.
  void UseRegionalFixture() {
    CopyTree(FixturePath("regional").c_str(), program_.file("base/sprav").c_str());
  }
  static std::string ReadBytes(const std::string& path) {
    std::string text;
    ReadWholeFile(path.c_str(), text);
    return text;
  }
  static void WriteBytes(const std::string& path, const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(path.c_str(), text));
  }
  // Every error file of the log folder, one after the other.
  std::string ErrorFiles() const {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(program_.file("log")))
      all += ReadBytes(entry.path().string()) + "\n";
    return all;
  }

  // Every path below the program folder, with its size.
  std::vector<std::string> TreeListing() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(program_.path()))
      paths.push_back(entry.path().string() + " " +
                      std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  TempDir program_;
  MessageRecorder messages_;
};
