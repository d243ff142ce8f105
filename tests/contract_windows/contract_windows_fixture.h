/*
 * Tests put contract files on disk with Save, then open a real dialog through RunList and steer it
 * from a callback that runs while the dialog is modal. OnCard and OnPayment only register a
 * callback for a window opened from inside, so they must be called before the click that opens it.
 * Read loads the file again to check what was stored. The subdivision record and the contract
 * index are globals, set up anew for each test.
 */
#pragma once
// The contract windows over a program folder of their own: the fixture's contract
// types, a logged-in user, the window layer's driver and the message recorder.

#include <functional>

#include "contracts/contracts_test_base.h"
#include "contracts/data/dog_list.h"
#include "contracts/windows/dlg_contract.h"
#include "contracts/windows/dlg_contract_list.h"
#include "contracts/windows/dlg_contract_payment.h"
#include "model/user_spr.h"
#include "platform/win/test_driver.h"
#include "refbooks/podr_info.h"

class ContractWindowsTest : public ContractsTest {
 protected:
  using D = WinTestDriver;
  static constexpr const char* kClient = "007701234567";
  static constexpr const char* kOther = "007702222222";

  void SetUp() override {
    ContractsTest::SetUp();
    user.id = 3;
    user.rol = ROLE_ADMIN;
    user.name = "Иванов";
    _PODRINFO.Reset();
    _PODRINFO.cod = 1;
    _PODRINFO.suf = "НН";
    // A test that saves contracts later and needs them in the index has to reindex again, as
    // VatInvoiceTest does.
    dog_index.ReindexContracts(true);
  }
  void TearDown() override {
    _PODRINFO.Reset();
    ContractsTest::TearDown();
  }

  static _DOG_REC Contract(int32_t nom, int32_t type, CTime date, int32_t pc = 1) {
    _DOG_REC dog;
    dog.nom = nom;
    dog.type = type;
    dog.data = date;
    dog.pc = pc;
    // Derives the group from the type, so it has to follow the assignment of type.
    dog.SetGroupFromType();
    return dog;
  }
  static _PLATA_REC PayDoc(int bn, int32_t nom, CTime date) {
    _PLATA_REC doc;
    doc.bn = bn;
    doc.nom = nom;
    doc.data = date;
    doc.sum = 1000;
    return doc;
  }
  void Save(const char* client, std::vector<_DOG_REC> contracts) {
    _DOG_LIST list;
    list.INN = client;
    list.file = ContractFilePath(client);
    list.dog_v = std::move(contracts);
    ASSERT_TRUE(list.SaveContracts());
  }
  _DOG_LIST Read(const char* client) {
    _DOG_LIST list;
    // ASSERT cannot be used in a function that returns a value, so a failed load is only recorded
    // and the test goes on.
    EXPECT_TRUE(list.LoadContracts(ContractFilePath(client)));
    return list;
  }
  std::string FilePath(const char* client) const { return ContractFolder() + client + "_dog.xml"; }

  // The contract list of the client, acted on while it is open.
  int RunList(const char* client, const std::function<void(CDlg_ContractList&)>& act) {
    CDlg_ContractList window;
    window.p_USER = &user;
    window.m_strInn = client;
    driver.OnModal(IDD_CONTRACT_LIST, [&](CDialog& shown) {
      act(static_cast<CDlg_ContractList&>(shown));
      // An act that closed the list itself keeps its own result; otherwise RunList returns IDOK.
      if (!shown.IsEnded()) shown.EndDialog(IDOK);
    });
    return window.DoModal();
  }
  // The next contract card, acted on while it is open.
  void OnCard(const std::function<void(CDlg_Contract&)>& act) {
    // The callback runs after OnCard has returned, so act is captured by copy; a reference to a
    // temporary lambda would dangle.
    driver.OnModal(IDD_CONTRACT, [act](CDialog& shown) { act(static_cast<CDlg_Contract&>(shown)); });
  }
  void OnPayment(const std::function<void(CDlg_ContractPayment&)>& act) {
    driver.OnModal(IDD_CONTRACT_PAYMENT, [act](CDialog& shown) { act(static_cast<CDlg_ContractPayment&>(shown)); });
  }

  WinTestDriver driver;
  _USER_REC user;
};
