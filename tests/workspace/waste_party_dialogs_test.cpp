// The party dialog and the consumer tree dialog driven as a user would: typed masses,
// the checks at OK, the payer look-ups, and the chain of intermediaries.

#include <functional>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/global_state.h"
#include "payments/c_org.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "workspace/dlg_waste_supplier.h"
#include "workspace/teho_pol_oth_dlg.h"
#include "workspace/workspace_host.h"

namespace waste_party_dialogs_test {

using D = WinTestDriver;

const char kValidInn[] = "7707083893";

// The main window's payer search, recorded.
class SearchHost : public IdleWorkspaceHost {
 public:
  void _findFP_ByINN(const _REP_FILTER& request) override { requests.push_back(request); }

  std::vector<_REP_FILTER> requests;
};

class PartyDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = g_WorkspaceHost;
    g_WorkspaceHost = &host;
  }
  void TearDown() override { g_WorkspaceHost = previous_; }
  int Run(CDlg_WasteSupplier& dialog, std::function<void(CDlg_WasteSupplier&)> act) {
    driver.OnModal(IDD_WASTE_SUPPLIER, [&](CDialog& shown) { act(static_cast<CDlg_WasteSupplier&>(shown)); });
    return static_cast<int>(dialog.DoModal());
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  SearchHost host;
  WorkspaceHost* previous_ = nullptr;
};

// Types a party into the open party dialog and confirms it.
void EnterParty(CDialog& shown, const char* name, const char* mass) {
  D::Type(&shown, IDC_WSUP_INN, kValidInn);
  D::Type(&shown, IDC_WSUP_NAME, name);
  D::Type(&shown, IDC_WSUP_USE, mass);
  D::Click(&shown, IDOK);
}


TEST_F(PartyDialogTest, TypedMassesAndTheirChecks) {
  const struct {
    const char* typed;
    double stored;
  } masses[] = {{"12 500,75", 12500.75}, {"-0,5", 0}, {"0,00009", 0}, {"3,14159", 3.1416}, {"2е2", 200}};
  for (const auto& m : masses) {
    CDlg_WasteSupplier dialog;
    Run(dialog, [&](CDlg_WasteSupplier& d) {
      D::Type(&d, IDC_WSUP_BURY, m.typed);
      EXPECT_DOUBLE_EQ(d.m_Party.OZ, m.stored) << m.typed;
      d.EndDialog(IDCANCEL);
    });
  }
  CDlg_WasteSupplier dialog;
  EXPECT_EQ(Run(dialog,
                [&](CDlg_WasteSupplier& d) {
                  D::Type(&d, IDC_WSUP_CONTRACT, "15 / 2");
                  D::Type(&d, IDC_WSUP_INN, "123");
                  D::Click(&d, IDOK);  // masses all 0: refused
                  EXPECT_FALSE(d.IsEnded());
                  D::Type(&d, IDC_WSUP_STORE, "1");
                  D::Click(&d, IDOK);  // a bad INN warns, then closes
                }),
            IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Масса отхода указана не корректно!", "Не корректный ИНН!"}));
  EXPECT_EQ(dialog.m_Party.DN, "15/2");
  EXPECT_EQ(dialog.m_Party.OH, 1);
  EXPECT_GT(dialog.m_Party.DT.GetTime(), 0);  // no contract date: now

  CDlg_WasteSupplier untouched;
  untouched.m_Party.OI = 0;
  EXPECT_EQ(Run(untouched, [](CDlg_WasteSupplier& d) { D::Click(&d, IDOK); }), IDCANCEL);
}

TEST_F(PartyDialogTest, PayerButtonsRefuseABadInnAndTakeThePayersTexts) {
  TempDir dir;
  SetDefaultFolders(dir.path().c_str());
  CreateFolderTree(_pl_fact_patch);
  C_org payer;
  payer.INN = PadInnLeft(kValidInn);
  payer.N = "ООО \"Пример\"";
  payer.A = "г. Москва";
  ASSERT_TRUE(payer.Save());

  CDlg_WasteSupplier dialog;
  dialog.m_Party.INN = "12345";
  Run(dialog, [&](CDlg_WasteSupplier& d) {
    D::Click(&d, IDC_WSUP_INFO);
    D::Click(&d, IDC_WSUP_FROM_PAYER);
    EXPECT_EQ(d.m_bChanged, 0);
    D::Retype(&d, IDC_WSUP_INN, "007707083893");
    D::Click(&d, IDC_WSUP_INFO);
    d.m_bChanged = 0;
    d.m_Party.N = payer.N;  // the same name and address: nothing marked
    d.m_Party.A = payer.A;
    D::Click(&d, IDC_WSUP_FROM_PAYER);
    EXPECT_EQ(d.m_bChanged, 0);
    d.m_Party.A = "другой";
    D::Click(&d, IDC_WSUP_FROM_PAYER);
    EXPECT_EQ(d.m_bChanged, 1);
    EXPECT_EQ(D::Text(&d, IDC_WSUP_ADDRESS), "г. Москва");
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не корректный ИНН!", "Не корректный ИНН!"}));
  ASSERT_EQ(host.requests.size(), 1u);
  EXPECT_EQ(host.requests[0].list_no, 2);
  EXPECT_EQ(host.requests[0].req_no, 0);
  EXPECT_EQ(host.requests[0].title, "007707083893");
  EXPECT_EQ(host.requests[0].inn, kValidInn);
}

TEST_F(PartyDialogTest, ConsumerModeAndReadOnly) {
  CDlg_WasteSupplier dialog;
  dialog.m_bConsumer = 1;
  dialog.m_bReadOnly = 1;
  dialog.m_Counterparty.INN = "007707083893";
  dialog.m_Counterparty.N = "Предприятие";
  EXPECT_EQ(Run(dialog,
                [&](CDlg_WasteSupplier& d) {
                  CString title;
                  d.GetWindowText(title);
                  EXPECT_EQ(title, "Потребитель отхода");
                  EXPECT_EQ(D::Text(&d, IDC_WSUP_USE_CAPTION), "17. Исп.");
                  EXPECT_EQ(D::Text(&d, IDC_WSUP_USE_CAPTION + 3), "20. Зах.");
                  EXPECT_EQ(D::Text(&d, IDC_WSUP_OTHER_NAME), "Предприятие");
                  EXPECT_FALSE(d.m_Inn.IsWindowEnabled());
                  d.OnBtnInfo();
                  d.m_bChanged = 1;
                  D::Click(&d, IDOK);
                }),
            IDCANCEL);
  EXPECT_TRUE(host.requests.empty());
  EXPECT_TRUE(boxes.texts.empty());
}

// ---- The consumer tree ----

class ConsumerTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.INN = "007707083893";
    store.N = "Предприятие";
  }
  int Run(std::function<void(CTehoPolOthDlg&)> act) {
    dialog.p_GLOB_NORM = &store;
    driver.OnModal(IDD_TEHO_POL_OTH, [&](CDialog& shown) { act(static_cast<CTehoPolOthDlg&>(shown)); });
    return static_cast<int>(dialog.DoModal());
  }
  // The next party dialog: its counterparty's name is kept, then the party is entered.
  void NextParty(const char* name, std::vector<CString>* counterparties = nullptr) {
    driver.OnModal(IDD_WASTE_SUPPLIER, [=](CDialog& shown) {
      if (counterparties) counterparties->push_back(static_cast<CDlg_WasteSupplier&>(shown).m_Counterparty.N);
      EnterParty(shown, name, "1");
    });
  }
  static CString SelectedText(CTehoPolOthDlg& d) { return d.m_Tree.GetItemText(d.m_Tree.GetSelectedItem()); }

  WinTestDriver driver;
  MessageRecorder boxes;
  _NORM_STORE store;
  CTehoPolOthDlg dialog;
};

TEST_F(ConsumerTreeTest, NewConsumerAsksForThePartyAtOnce) {
  driver.OnModal(IDD_WASTE_SUPPLIER, [](CDialog& shown) {
    auto& party = static_cast<CDlg_WasteSupplier&>(shown);
    EXPECT_EQ(party.m_bConsumer, 1);
    EXPECT_EQ(party.m_Counterparty.N, "Предприятие");
    shown.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(Run([&](CTehoPolOthDlg& d) {
              EXPECT_EQ(d.m_Tree.GetCount(), 0u);
              D::Click(&d, IDC_POL_DELETE);
              NextParty("Потребитель");
              D::Click(&d, IDC_POL_ADD);
              EXPECT_EQ(SelectedText(d), "7707083893 Потребитель");
              d.m_Tree.SelectItem(nullptr);
              D::Click(&d, IDC_POL_ADD);
              D::Click(&d, IDC_POL_DELETE);
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"Контрагенты отсутствуют!", "Выберите контрагента!", "Выберите контрагента!"}));
  EXPECT_EQ(dialog.m_Kontrag.N, "Потребитель");
  EXPECT_EQ(dialog.m_Kontrag.OI, 1);
}

TEST_F(ConsumerTreeTest, ChainToLevelFiveAndDeletionBelowLevelThree) {
  dialog.m_Kontrag.INN = kValidInn;
  dialog.m_Kontrag.N = "П0";
  std::vector<CString> counterparties;
  boxes.AnswerTo("Удалить контрагента?\n\nИНН: 7707083893\nП3", IDYES);
  EXPECT_EQ(Run([&](CTehoPolOthDlg& d) {
              for (const char* name : {"П1", "П2", "П3", "П4", "П5"}) {
                NextParty(name, &counterparties);
                D::Click(&d, IDC_POL_ADD);
                EXPECT_EQ(SelectedText(d), CString("7707083893 ") + name);
              }
              D::Click(&d, IDC_POL_ADD);  // below level 5: refused, no dialog
              EXPECT_EQ(d.m_Kontrag._getItemK5(0, 0, 0, 0, 0),
                        reinterpret_cast<intptr_t>(d.m_Tree.GetSelectedItem()));
              // Editing the third party shows the second as its counterparty.
              d.m_Tree.SelectItem(reinterpret_cast<HTREEITEM>(d.m_Kontrag._getItemK3(0, 0, 0)));
              driver.OnModal(IDD_WASTE_SUPPLIER, [&](CDialog& shown) {
                auto& party = static_cast<CDlg_WasteSupplier&>(shown);
                counterparties.push_back(party.m_Counterparty.N);
                EXPECT_EQ(party.m_Party.N, "П3");
                shown.EndDialog(IDCANCEL);
              });
              D::Click(&d, IDC_POL_EDIT);
              D::Click(&d, IDC_POL_DELETE);
              EXPECT_EQ(SelectedText(d), "7707083893 П2");
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(counterparties, (std::vector<CString>{"П0", "П1", "П2", "П3", "П4", "П2"}));
  EXPECT_EQ(boxes.texts[0], "Больше посредников не предусмотрено!\n\nПри необходимости обратитесь к разработчику.");
  const _KONTR_K2& second = dialog.m_Kontrag._K1_v.at(0)._K2_v.at(0);
  EXPECT_TRUE(second._K3_v.empty());
  EXPECT_EQ(second.level, 2);
  EXPECT_EQ(dialog.m_Kontrag._K1_v[0].level, 1);
}

TEST_F(ConsumerTreeTest, EditingTheConsumerShowsTheEnterpriseAndUnchangedIsCancel) {
  dialog.m_Kontrag.INN = kValidInn;
  dialog.m_Kontrag.N = "П0";
  dialog.m_Kontrag._K1_v.emplace_back().N = "П1";
  EXPECT_EQ(Run([&](CTehoPolOthDlg& d) {
              EXPECT_EQ(d.m_Tree.GetItemState(d.m_Tree.GetRootItem(), TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
              driver.OnModal(IDD_WASTE_SUPPLIER, [&](CDialog& shown) {
                EXPECT_EQ(static_cast<CDlg_WasteSupplier&>(shown).m_Counterparty.N, "Предприятие");
                shown.EndDialog(IDCANCEL);
              });
              D::Click(&d, IDC_POL_EDIT);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);

  CTehoPolOthDlg readOnly;
  readOnly.p_GLOB_NORM = &store;
  readOnly.m_bReadOnly = 1;
  driver.OnModal(IDD_TEHO_POL_OTH, [&](CDialog& shown) {
    auto& d = static_cast<CTehoPolOthDlg&>(shown);
    EXPECT_EQ(d.m_Tree.GetCount(), 0u);  // no party dialog for the empty consumer
    d.OnBtnAddLevel();
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(readOnly.DoModal(), IDCANCEL);
  EXPECT_EQ(driver.modalTemplates, (std::vector<UINT>{IDD_TEHO_POL_OTH, IDD_WASTE_SUPPLIER, IDD_TEHO_POL_OTH}));
}

TEST_F(ConsumerTreeTest, MissingStoreCloses) {
  CTehoPolOthDlg orphan;
  EXPECT_EQ(orphan.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"!CTehoPolOthDlg::p_GLOB_NORM"});
}

}  // namespace waste_party_dialogs_test
