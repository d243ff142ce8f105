#pragma once
// A data tree of its own for the import wizard's operations: the data, exchange-data
// and log folders, the debug trace, message boxes, and helpers that make imported and
// base objects and own exchange files.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

inline constexpr char kWizardInn[] = "007707083893";  // passes the INN check
inline constexpr char kWizardOktmo[] = "45286560000";

class WizardTrace : public DebugTraceList {
 public:
  void SetListCount(int) override {}
  bool Has(const std::string& text) const {
    for (const DebugEntry& entry : Entries())
      if (entry.text.str() == text) return true;
    return false;
  }
};

class WizardTree : public ::testing::Test {
 protected:
  WizardTree() {
    saved_ = {_base_patch, _ex_data_patch, g_LogFolder};
    _base_patch = (dir.path() + "Data/").c_str();
    _ex_data_patch = (dir.path() + "Ext/").c_str();
    g_LogFolder = (dir.path() + "log/").c_str();
    CreateFolderTree(_base_patch);
    CreateFolderTree(g_LogFolder);
    savedRegister_ = g_EnterpriseRegister;
    g_EnterpriseRegister.clear();
    p_DebugDlg = &trace;
  }
  ~WizardTree() override {
    p_DebugDlg = nullptr;
    _base_patch = saved_[0];
    _ex_data_patch = saved_[1];
    g_LogFolder = saved_[2];
    g_EnterpriseRegister = savedRegister_;
  }

  // A period whose mobile-source total is `amount`, summed from one row.
  static PeriodData Period(int16_t year, int16_t quarter, double amount, const std::string& source = "") {
    PeriodData period;
    period.Y = year;
    period.K = quarter;
    period.PRB.rows.resize(1);
    period.PRB.rows[0].amount = amount;
    period.PRB.rows[0].M = amount;  // kept in the file, as the amount is not
    period.PRB.S = amount;
    period.PARAM._srcFile = source.c_str();
    return period;
  }
  static _ZERA_ITEM Object(const char* inn, int32_t kind, int32_t number, std::vector<PeriodData> periods = {}) {
    _ZERA_ITEM item;
    item.OBJ.INN = inn;
    item.OBJ.srcKind = kind;
    item.OBJ.___I = number;
    item.OBJ.M = kWizardOktmo;
    item.OBJ.A = "ул. Лесная, 1";
    item.OBJ.N = "Котельная";
    item.OBJ.OTP_v = std::move(periods);
    return item;
  }
  // A site data file of the base, with its path set as a load would.
  _ZERA_ITEM WriteBase(const char* inn, int32_t number, std::vector<PeriodData> periods = {}) {
    _ZERA_ITEM base = Object(inn, kSourceOwnXml, number, std::move(periods));
    base.path = _base_patch + base.EnterpriseFileName();
    EXPECT_TRUE(base.SaveEnterpriseFile());
    return base;
  }
  // An own exchange file of the objects.
  std::string WriteExchangeFile(const std::string& name, std::vector<_ZERA_ITEM> objects) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("EXP_VORUN");
    pugi::xml_node bloc = root.append_child("BLOC_OBJ");
    for (_ZERA_ITEM& object : objects) object.OBJ.write_OBJ(&bloc, 0, 0, 0, 0, true, CTime());
    const std::string path = dir.path() + name;
    CreateFolderTree(path.substr(0, path.rfind('/')).c_str());
    EXPECT_TRUE(SaveXmlFile(doc, path.c_str()));
    return path;
  }
  std::string DataPath(const char* inn, int number) const {
    CString name;
    name.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, number);
    return name.str();
  }

  TempDir dir;
  WizardTrace trace;
  MessageRecorder boxes;

 private:
  std::vector<CString> saved_;
  std::vector<EnterpriseData> savedRegister_;
};
