#pragma once
// A small base tree for the packet assembly tests: the reference books and regional
// files of the shared fixtures with the packet's own landfills and receivers, the data
// and payer folders of one enterprise, the legal form "ООО", a recorder of message
// boxes and one of the debug trace.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/legal_forms.h"
#include "contracts/data/contract_types.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "reference_books.h"
#include "test_support.h"

class TraceRecorder : public DebugTraceList {
 public:
  void SetListCount(int) override {}
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const DebugEntry& entry : Entries()) texts.push_back(entry.text.str());
    return texts;
  }
};

class PacketBaseTest : public testing::Test {
 protected:
  PacketBaseTest() {
    saved_ = {_sprav_patch, _base_patch, _pl_fact_patch};
    savedForms_ = g_LegalForms;
    sprav_ = dir_.path() + "sprav/";
    data_ = dir_.path() + "Data/";
    payers_ = dir_.path() + "payers/";
    CopyTree(FixturePath("refbooks/sprav").c_str(), sprav_.c_str());
    CopyTree(FixturePath("regional").c_str(), sprav_.c_str());
    CopyTree(FixturePath("exchange/packet/sprav").c_str(), sprav_.c_str());
    CopyTree(FixturePath("exchange/packet/data").c_str(), data_.c_str());
    CopyTree(FixturePath("exchange/packet/payers").c_str(), payers_.c_str());
    _sprav_patch = sprav_.c_str();
    _base_patch = data_.c_str();
    _pl_fact_patch = payers_.c_str();
    ClearBooks();
    LoadCalculationBooks();
    // The legal forms as the test gives them, not from a contract types file.
    SetContractTypesLoader(nullptr);
    g_LegalForms = {{1, "Общество с ограниченной ответственностью", "ООО"}};
    p_DebugDlg = &trace_;
  }
  ~PacketBaseTest() override {
    p_DebugDlg = nullptr;
    ClearBooks();
    g_LegalForms = savedForms_;
    SetContractTypesLoader(LoadContractTypes);
    _sprav_patch = saved_[0];
    _base_patch = saved_[1];
    _pl_fact_patch = saved_[2];
  }

  static void ClearBooks() {
    OKTMO_SPR.clear();
    region_v.clear();
    ClearCalculationBooks();
  }

  TempDir dir_;
  std::string sprav_, data_, payers_;
  MessageRecorder messages_;
  TraceRecorder trace_;

 private:
  std::vector<CString> saved_;
  std::vector<LegalFormEntry> savedForms_;
};
