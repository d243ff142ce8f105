#pragma once
// The set-up of the group-processing tests: a program folder of their own with the
// shipped reference books loaded for the calculation, the regional reference, and site
// files written by the test into the data folder.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "reference_books.h"
#include "refbooks/oktmo_spr.h"
#include "test_support.h"

class GroupTest : public testing::Test {
 protected:
  GroupTest() {
    SetDefaultFolders(program_.path().c_str());
    CreateFolderTree(_sprav_patch);
    CreateFolderTree(_base_patch);
    CopyTree(VORUN_SHIPPED_BOOKS, _sprav_patch);
    CopyTree(FixturePath("regional").c_str(), _sprav_patch);
    OKTMO_SPR.clear();
    ClearCalculationBooks();
    LoadCalculationBooks();
  }
  ~GroupTest() override {
    ClearCalculationBooks();
    OKTMO_SPR.clear();
  }

  // A site file "<inn>_<site>.xml" of the data folder with the OBJ attributes after INN
  // and the elements inside OBJ.
  static void AddSite(const char* inn, int site, const std::string& body, const std::string& attributes = "") {
    CString name;
    name.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, site);
    name.Replace("\\", "/");
    WriteBytes(name.str(), std::string("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<VORUN>\n<OBJ INN=\"") +
                               inn + "\" S=\"52\" M=\"22701000001\" " + attributes + ">\n" + body +
                               "\n</OBJ>\n</VORUN>\n");
  }

  const TempDir& Program() const { return program_; }

 private:
  TempDir program_;
};
