// The import work dialogs: each does its import while it opens and ends with its result.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "contracts/data/dog_index.h"
#include "exchange/windows/dlg_imp_dogovor.h"
#include "exchange/windows/dlg_imp_plata.h"
#include "exchange/windows/dlg_imp_site.h"
#include "model/enterprise_register.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

namespace {

const char kInn[] = "005260000001";

class ImportDialogs : public ::testing::Test {
 protected:
  // Contracts and sites share one temporary folder, so every file a dialog writes is looked for
  // under dir.
  ImportDialogs() {
    savedBase_ = _base_patch;
    savedContracts_ = _dog_patch;
    _base_patch = dir.path().c_str();
    _dog_patch = dir.path().c_str();
    savedRegister_ = g_EnterpriseRegister;
  }
  // This body runs before the members are destroyed, so the globals stop naming the temporary
  // folder while dir still exists. dog_index is emptied, not restored, so no entry of this test's
  // contract file reaches the next one.
  ~ImportDialogs() override {
    _base_patch = savedBase_;
    _dog_patch = savedContracts_;
    g_EnterpriseRegister = savedRegister_;
    dog_index = _DOG_INDEX();
  }

  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;

 private:
  CString savedBase_, savedContracts_;
  std::vector<EnterpriseData> savedRegister_;
};

}  // namespace

TEST_F(ImportDialogs, SiteDialogWritesTheSiteAndEnds) {
  CDlg_ImpSite empty;
  EXPECT_EQ(empty.DoModal(), IDCANCEL);  // no site given

  EnterpriseFile site;
  site.OBJ.INN = kInn;
  site.OBJ.___I = 2;
  site.OBJ.N = "Котельная";
  site.OBJ.OTP_v.resize(1);
  CDlg_ImpSite merge;
  merge.p_OBJ = &site;
  EXPECT_EQ(merge.DoModal(), IDOK);
  // The name is the INN and the site number padded to four digits: 2 gives _0002.
  EXPECT_TRUE(FileExists(dir.file("005260000001_0002.xml").c_str()));
  // p_OBJ points at the caller's site, and the import writes the path of the saved file back into
  // its periods.
  EXPECT_EQ(site.OBJ.OTP_v[0].PARAM._baseFile.str(), dir.file("005260000001_0002.xml"));
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ImportDialogs, ContractAndPaymentDialogsWriteTheContractFile) {
  CDlg_ImpDogovor contract;
  contract._dog.nom = 3;
  contract._dog.type = 1;
  contract._dog.data = CTime(2024, 5, 1, 0, 0, 0);
  contract._dog.inn = kInn;
  contract._holder = "Иванов";
  EXPECT_EQ(contract.DoModal(), IDOK);

  CDlg_ImpPlata payment;
  payment._plata.nom = 8;
  payment._plata.bn = 1;
  payment._plata.data = CTime(2024, 5, 3, 0, 0, 0);
  // The four d_ fields repeat the contract's INN, number, type and date. The payment must land
  // inside that contract, which is why one contract is expected below, not two.
  payment._plata.d_inn = kInn;
  payment._plata.d_nom = 3;
  payment._plata.d_type = 1;
  payment._plata.d_data = contract._dog.data;
  EXPECT_EQ(payment.DoModal(), IDOK);

  // Read back from disk, so the check covers what was saved and not what the dialogs hold in
  // memory.
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts(dir.file("005260000001_dog.xml").c_str()));
  ASSERT_EQ(list.dog_v.size(), 1u);
  ASSERT_EQ(list.dog_v[0].plata_v.size(), 1u);
  EXPECT_EQ(list.dog_v[0].plata_v[0].nom, 8);
  // The lock is gone with the dialog.
  EXPECT_FALSE(FileExists(dir.file("005260000001_dog.xml_lock").c_str()));
}
