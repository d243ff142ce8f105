// The sites windows' merges as the program installs them: the whole-enterprise change
// of the site-change window and the objects window's "Импорт как новый объект" run the
// site and contract imports and leave their files.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "app/vorun_app.h"
#include "exchange/bulk/exchange_file_import.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "exchange/windows/dlg_exchange_xml.h"
#include "exchange/windows/dlg_imp_dogovor.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_change_site.h"
#include "sites/windows/dlg_doc_list.h"
#include "test_support.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

// The tests put enterprise and contract files into a temporary folder, start a merge through a
// window or an installed hook, and then judge it by the files left on disc. Both keys have the
// twelve characters used in file names; a ten-digit INN is filled up with two leading zeros. The
// register, the site list, the contract index and the clock are globals that the fixture sets up
// and puts back around each test.
const char kOldInn[] = "007707083893";
const char kNewInn[] = "500100732259";

// The administrator is logged in.
class AdminHost : public IdleWorkspaceHost {
 public:
  // The former host is remembered before this one takes its place, so hosts have to be destroyed
  // in the reverse order of their creation.
  AdminHost() : previous_(g_WorkspaceHost) {
    user.rol = ROLE_ADMIN;
    user.name = "Администратор";
    g_WorkspaceHost = this;
  }
  ~AdminHost() override { g_WorkspaceHost = previous_; }
  // The method is const but callers get a changeable record. It belongs to this host and is valid
  // only as long as the host lives.
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  _USER_REC user;

 private:
  WorkspaceHost* previous_;
};

class SiteMergeHooks : public ::testing::Test {
 protected:
  SiteMergeHooks() {
    // The folders come first: _base_patch and _dog_patch, used just below, are set from this root.
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateFolderTree(_base_patch + "log\\");
    CreateFolderTree(_dog_patch);
    // The register is emptied so that a test can count the entries its own merge adds.
    savedRegister_ = g_EnterpriseRegister;
    g_EnterpriseRegister.clear();
    // A fixed time keeps results that depend on the date the same in each run.
    GetSitesServices().now = [] { return CTime(1700000000); };
  }
  ~SiteMergeHooks() override {
    g_SiteList.clear();
    g_EnterpriseRegister = savedRegister_;
    // The index would otherwise still describe contract files in a folder that is deleted with the
    // fixture.
    dog_index = _DOG_INDEX();
    GetSitesServices().now = [] { return CTime::GetCurrentTime(); };
  }

  // Writes a site with one period, the first quarter of 2024. The ASSERT leaves only this helper,
  // so the calling test carries on after a failed save.
  void WriteSite(const char* inn, int number, const char* name) {
    EnterpriseFile file;
    file.OBJ.INN = inn;
    file.OBJ.___I = number;
    file.OBJ.N = name;
    PeriodData period;
    period.Y = 2024;
    period.K = 1;
    file.OBJ.OTP_v = {period};
    file.path = _base_patch + file.EnterpriseFileName();
    ASSERT_TRUE(file.SaveEnterpriseFile());
  }
  static bool Exists(const char* inn, int number) {
    CString name;
    // The number is padded to four digits: site 1 of kOldInn is looked for as
    // 007707083893_0001.xml.
    name.Format("%s%s_%.4d.xml", _base_patch.GetString(), inn, number);
    return FileExists(name);
  }

  // Declared first and so destroyed last, after the host and the driver that are used while the
  // folder exists.
  TempDir dir;
  AdminHost host;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  std::vector<EnterpriseData> savedRegister_;
};

}  // namespace

// Two sites and a contract with one receipt move to another INN in a single run. The test changes
// only the first site in the window, yet expects the second to follow, the receipt to stay with
// its contract, and the old contract file to be gone.
TEST_F(SiteMergeHooks, WholeEnterpriseChangeMergesSitesAndContracts) {
  WriteSite(kOldInn, 1, "Котельная");
  WriteSite(kOldInn, 2, "Склад");
  _DOG_LIST contracts;
  contracts.INN = kOldInn;
  contracts.file = ContractFilePath(kOldInn);
  _DOG_REC contract;
  contract.nom = 7;
  contract.type = 3;
  contract.data = CTime(2024, 2, 1, 0, 0, 0);
  _PLATA_REC receipt;
  receipt.nom = 4;
  receipt.data = CTime(2024, 2, 5, 0, 0, 0);
  receipt.sum = 1500;
  contract.plata_v = {receipt};
  contracts.dog_v = {contract};
  ASSERT_TRUE(contracts.SaveContracts());
  // The contract file was written directly, so the index is rebuilt before the change looks for
  // the enterprise's contracts.
  dog_index.ReindexContracts(true);
  LoadEnterpriseFile(kOldInn, g_SiteList);

  CDlg_ChangeSite change;
  change.m_site = g_SiteList.at(0);
  driver.OnModal(IDD_CHANGE_SITE, [](CDialog& w) {
    EXPECT_TRUE(D::Item(&w, IDC_CHANGE_WRONG_INN)->IsWindowEnabled());
    // The new INN is typed before the box is ticked, and both must be done before OK starts the
    // merge.
    D::Retype(&w, IDC_CHANGE_INN, kNewInn);
    D::Click(&w, IDC_CHANGE_WRONG_INN);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(change.DoModal(), IDOK);
  EXPECT_TRUE(Exists(kNewInn, 1));
  EXPECT_TRUE(Exists(kNewInn, 2));
  EXPECT_FALSE(Exists(kOldInn, 1));
  // The register began empty, so both entries come from the merge.
  EXPECT_EQ(g_EnterpriseRegister.size(), 2u);
  _DOG_LIST merged;
  ASSERT_TRUE(merged.LoadContracts(ContractFilePath(kNewInn)));
  ASSERT_EQ(merged.dog_v.size(), 1u);
  EXPECT_EQ(merged.dog_v[0].nom, 7);
  ASSERT_EQ(merged.dog_v[0].plata_v.size(), 1u);
  EXPECT_EQ(merged.dog_v[0].plata_v[0].nom, 4);
  EXPECT_FALSE(FileExists(ContractFilePath(kOldInn)));
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("Промплощадок перенесено: 2, не перенесено: 0"), std::string::npos);
  EXPECT_NE(boxes.texts[0].find("Договоров перенесено: 1, не перенесено: 0"), std::string::npos);
}

// Sites 1 and 3 exist and the new one becomes 4: the next number follows the highest in use, and
// the gap at 2 is not filled.
TEST_F(SiteMergeHooks, ImportAsNewObjectWritesTheNextSite) {
  WriteSite(kOldInn, 1, "Котельная");
  WriteSite(kOldInn, 3, "Склад");
  EnterpriseFile imported;
  imported.OBJ.INN = kOldInn;
  imported.OBJ.N = "Цех";
  PeriodData period;
  period.Y = 2024;
  period.K = 2;
  imported.OBJ.OTP_v = {period};
  CDlg_Doc_list objects;
  objects._INN = kOldInn;
  // The window works on the caller's object, not on a copy; the last check relies on this when it
  // finds the new file's path in the imported period.
  objects.p_IMP_OBJ = &imported;
  driver.OnModal(IDD_DOC_LIST, [](CDialog& w) {
    EXPECT_TRUE(D::Item(&w, IDC_DOC_IMP_NEW)->IsWindowEnabled());
    D::Click(&w, IDC_DOC_IMP_NEW);
  });
  EXPECT_EQ(objects.DoModal(), IDOK);
  ASSERT_TRUE(Exists(kOldInn, 4));
  EnterpriseFile written;
  ASSERT_TRUE(written.ReadEnterpriseXml(_base_patch + "007707083893_0004.xml", false));
  EXPECT_EQ(written.OBJ.N, "Цех");
  ASSERT_EQ(written.OBJ.OTP_v.size(), 1u);
  EXPECT_EQ(written.OBJ.OTP_v[0].K, 2);
  EXPECT_EQ(imported.OBJ.OTP_v[0].PARAM._baseFile, _base_patch + "007707083893_0004.xml");
}

// "XML Vorun Группа" of the sites window opens the data-exchange window for its INN.
TEST_F(SiteMergeHooks, TheSitesWindowOpensTheExchangeWindowForItsEnterprise) {
  driver.OnModal(IDD_EXCHANGE_XML, [](CDialog& exchange) {
    EXPECT_EQ(static_cast<CDlg_ExchangeXml&>(exchange)._inn, kOldInn);
    exchange.EndDialog(IDCANCEL);
  });
  ASSERT_TRUE(GetSitesServices().openExchange);
  GetSitesServices().openExchange(kOldInn);
  EXPECT_EQ(driver.modalTemplates, std::vector<UINT>{IDD_EXCHANGE_XML});
}

// The data-exchange window's contract merge runs the contract import window, which
// imports the contract as it opens.
TEST_F(SiteMergeHooks, TheExchangeWindowsContractMergeOpensTheImportWindow) {
  ASSERT_TRUE(GetExchangeMergeHooks().importContract);
  _DOG_REC contract;
  // Reset comes before the fields are filled, as it would wipe them afterwards.
  contract.Reset();
  contract.nom = 7;
  contract.type = 1;
  contract.data = CTime(2021, 3, 1, 0, 0, 0);
  contract.inn = kNewInn;
  // No handler is queued for the window, so nothing is clicked: the contract has to be stored
  // while the window opens.
  GetExchangeMergeHooks().importContract(contract, true);
  _DOG_LIST merged;
  ASSERT_TRUE(merged.LoadContracts(ContractFilePath(kNewInn)));
  ASSERT_EQ(merged.dog_v.size(), 1u);
}

// The XML data import window's transfer, as the program installs it, writes an object
// of an INN without files under its own number.
TEST_F(SiteMergeHooks, TheImportWindowsTransferMergesBySiteName) {
  // Registration comes first, since it is what installs the mergeSite called below.
  RegisterImportWindows();
  ASSERT_TRUE(GetImpZrXmlServices().mergeSite);
  _ZERA_ITEM object;
  object.OBJ.INN = kNewInn;
  object.OBJ.___I = 1;
  object.OBJ.N = "Котельная";
  PeriodData period;
  period.Y = 2024;
  period.K = 1;
  object.OBJ.OTP_v = {period};
  GetImpZrXmlServices().mergeSite(object);
  EXPECT_TRUE(Exists(kNewInn, 1));
}
