#pragma once
// A program folder of its own for each test, with the contract types of the fixture in
// its reference folder; the contract globals are emptied after each test.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/legal_forms.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "platform/sys/file_system.h"
#include "refbooks/classifiers.h"
#include "test_support.h"

class ContractsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    WriteBytes(program.file("base/sprav/dogtype.xml"), ReadBytes(FixturePath("contracts/dogtype.xml")));
    CreateFolderTree(_dog_patch);  // made at start-up by the index
  }
  void TearDown() override {
    dogovor_type_v.clear();
    dolgn_v.clear();
    deistv_v.clear();
    g_LegalForms.clear();
    dog_etap_v.clear();
    doc_etap_v.clear();
    dog_index = _DOG_INDEX();
    dog_nom_req = ContractKey();
    num_key = NumberKey();
  }
  std::string ContractFolder() const { return program.file("base/Dogovor/"); }

  TempDir program;
  MessageRecorder messages;
};
