// The payment windows on their own: the properties with the refinement and the
// conversions, the change of the amount and the offset of paid sums.

#include "registry_test_support.h"

#include "../oktmo_rows.h"
#include "common/number_format.h"
#include "payments/windows/dlg_change_sum.h"
#include "payments/windows/dlg_paid_offset.h"
#include "payments/windows/dlg_payment_props.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/sprav_oktmo_dlg.h"
#include "refbooks/podr_info.h"
#include "refbooks/region_old_ref.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

// Gives the windows a known own organisation through the global _PODRINFO and puts the former
// contents back afterwards, so tests can compare requisites that the window fills in from it.
class PaymentProps : public RegistryTest {
 protected:
  // own_ takes its copy in the initializer list, before the body overwrites the global; copying
  // later would save the test values instead.
  PaymentProps() : own_(_PODRINFO) {
    _PODRINFO.inn_ubp = "5260000001";
    _PODRINFO.kpp_ubp = "526001001";
    _PODRINFO.ubp_name = "Управление";
    _PODRINFO.ubp_ls = "04321000000";
    _PODRINFO.USE_ORG = 0;
  }
  ~PaymentProps() override { _PODRINFO = own_; }
  // The window over the record; act runs once it is open. Its result.
  int Run(PaymentRecord& record, const std::function<void(CDlg_PaymentProps&)>& act) {
    CDlg_PaymentProps props;
    // The window works on the caller's record through this pointer, not on a copy. Tests therefore
    // read the outcome from their own record after Run, and can change it through p_pl while the
    // window is open.
    props.p_pl = &record;
    driver.OnModal(IDD_PAYMENT_PROPS, [&](CDialog& shown) { act(static_cast<CDlg_PaymentProps&>(shown)); });
    return static_cast<int>(props.DoModal());
  }
  // A record marked as new, with no requisites beyond its kind; a test that needs OK to accept it
  // fills in the rest.
  static PaymentRecord NewDocument(int16_t kind) {
    PaymentRecord p;
    p.U = kind;
    p.bNewDoc = 1;
    return p;
  }
  // A record that is not marked as new and has its date, amount, number and codes filled in. The
  // U_ fields of the refinement and the _ fields of the primary image stay at their defaults.
  static PaymentRecord Treasury(int16_t kind) {
    PaymentRecord p;
    p.U = kind;
    p.T = CTime(2024, 3, 1, 0, 0, 0);
    p.DP = 1000;
    p.PN = 5;
    p.KB = kAirKbk;
    p.O = "22401000000";
    p.M = "22701000001";
    p.OS = "Плата";
    return p;
  }

 private:
  PodrInfo own_;
};

TEST_F(PaymentProps, UntouchedOkAddsNothing) {
  PaymentRecord p = NewDocument(4);
  // OK on an unedited record returns IDCANCEL, so a caller can take IDOK to mean that there is
  // something to store.
  EXPECT_EQ(Run(p, [](CDlg_PaymentProps& w) { D::Click(&w, IDOK); }), IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PaymentProps, AmountOfARefundAndOfATreasuryOrder) {
  PaymentRecord refund = NewDocument(4);
  // A refund keeps its amount in DS as a positive number and shows it negated: 1500 appears as
  // -1500.00, and a typed -200 is stored as 200. DP stays 0.
  refund.DS = 1500;
  Run(refund, [](CDlg_PaymentProps& w) {
    EXPECT_EQ(D::Text(&w, IDC_PP_SUM), "-1500.00");
    D::Retype(&w, IDC_PP_SUM, "-200");
  });
  EXPECT_EQ(refund.DS, 200);
  EXPECT_EQ(refund.DP, 0);
  // A payment order of kind 0 keeps the amount it came with, yet counts as changed.
  PaymentRecord order = NewDocument(0);
  // Both halves matter here: Changed() turns true after typing 500, while DP still holds the 10 it
  // started with.
  order.DP = 10;
  Run(order, [](CDlg_PaymentProps& w) {
    D::Retype(&w, IDC_PP_SUM, "500");
    EXPECT_TRUE(w.Changed());
  });
  EXPECT_EQ(order.DP, 10);
}

// With M empty, the window looks up the record's OKATO in OKTMO_SPR and fills M from the matching
// municipality. That fill is not counted as an edit, so OK still returns IDCANCEL, yet the found
// code stays in the record.
TEST_F(PaymentProps, OktmoFoundFromOkatoIsNoChange) {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  _RAION district;
  district.M = "22702";
  district.O = "22402";
  // The second code is the OKATO that the record carries; the first is the OKTMO expected in the
  // window, along with the name and the "7".
  district.oktmo_v.push_back(Municipality("22702000001", "22402000001", "Посёлок", "7", 1));
  subject.raion_v = {district};
  OKTMO_SPR.push_back(subject);
  PaymentRecord p = Treasury(0);
  p.M.Empty();
  p.O = "22402000001";
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  EXPECT_EQ(D::Text(&w, IDC_PP_OKTMO), "22702000001");
                  EXPECT_EQ(D::Text(&w, IDC_PP_PLACE), "Посёлок");
                  EXPECT_EQ(D::Text(&w, IDC_PP_BP), "7");
                  EXPECT_FALSE(w.Changed());
                  D::Click(&w, IDOK);
                }),
            IDCANCEL);
  EXPECT_EQ(p.M, "22702000001");
}

TEST_F(PaymentProps, PeriodShownAtOpening) {
  const struct {
    int16_t U;
    bool newDoc;
    int16_t KV, YR;
    int quarter;  // the radio checked, 0 none
    int year;     // the year list's entry, -1 none
  } cases[] = {
      {6, true, 0, 0, 3, 10},  // a new РТН payment counts for the third quarter of 2010
      {0, false, 2, 2050, 2, 50},
      {0, false, 2, 1999, 2, -1},
  };
  for (const auto& c : cases) {
    PaymentRecord p = c.newDoc ? NewDocument(c.U) : Treasury(c.U);
    p.KV = c.KV;
    p.YR = c.YR;
    Run(p, [&](CDlg_PaymentProps& w) {
      EXPECT_EQ(w.IsDlgButtonChecked(IDC_PP_FIXED), BST_CHECKED) << c.YR;
      // The four quarter radios are addressed by offset from IDC_PP_KV1, so their ids must stay
      // consecutive.
      for (int q = 1; q <= 4; ++q)
        EXPECT_EQ(w.IsDlgButtonChecked(IDC_PP_KV1 + q - 1), q == c.quarter ? BST_CHECKED : BST_UNCHECKED) << c.YR;
      EXPECT_EQ(static_cast<CComboBox*>(w.GetDlgItem(IDC_PP_YEAR))->GetCurSel(), c.year) << c.YR;
    });
  }
}

// The sum of an unknown kind is typed whole, without a box at each key: OK says it once.
TEST_F(PaymentProps, UnknownKindPassesOkAfterItsMessage) {
  // Kind 7 stands for a kind the window does not recognise. The other requisites are filled in so
  // that the message about the kind is the only box expected.
  PaymentRecord p = NewDocument(7);
  p.M = "22701000";
  p.KB = kAirKbk;
  p.PN = 3;
  p.OS = "Иное";
  EXPECT_EQ(Run(p,
                [&](CDlg_PaymentProps& w) {
                  D::Type(&w, IDC_PP_SUM, "105");
                  EXPECT_EQ(D::Text(&w, IDC_PP_SUM), "105");
                  EXPECT_TRUE(boxes.texts.empty());
                  D::Click(&w, IDOK);
                }),
            IDOK);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Тип платежа не определен"});
}

// A new document is chosen by its OKTMO: without it OK asks for it, with it the older
// OKATO is not needed.
TEST_F(PaymentProps, NewDocumentNeedsItsOktmoNotItsOkato) {
  // Only the OKATO is given at first, so the first OK is refused and the window must stay open.
  PaymentRecord p = NewDocument(101);
  p.O = "22401000000";
  p.KB = kAirKbk;
  p.PN = 3;
  p.OS = "Списание";
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  D::Retype(&w, IDC_PP_SUM, "-40");
                  D::Click(&w, IDOK);
                  EXPECT_TRUE(w.GetSafeHwnd());
                  // Swaps the codes directly in the record: the OKATO goes and the OKTMO comes.
                  // The second OK passes, which shows that it reads them from the record and not
                  // just from the edit boxes.
                  w.p_pl->O.Empty();
                  w.p_pl->M = "22701000";
                  D::Click(&w, IDOK);
                }),
            IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Необходимо указать ОКТМО!"}));
  EXPECT_EQ(p.DP, -40);
}

// A new advance takes its OKTMO from the picker, which reads the reference books as the
// program does (nothing of them loaded before), and is saved.
TEST_F(PaymentProps, NewAdvanceTakesItsOktmoFromThePickerAndIsSaved) {
  // One subject and, in the file named after its number, one district with one settlement: the
  // least the picker needs to offer a row.
  ASSERT_TRUE(WriteWholeFile(_sprav_patch + "subj_rf.xml",
                 "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"subj_rf\">\n"
                 "<E N=\"Нижегородская область\" S=\"52\" P=\"22\" />\n</TAB>\n</SPRAV>\n"));
  ASSERT_TRUE(WriteWholeFile(_sprav_patch + "m52.xml",
                 "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB SUBJ=\"52\" NAME=\"OKTMO\">\n"
                 "<R N=\"Арзамасский район\" M=\"22603\" O=\"22203\">\n"
                 "<E N=\"г Арзамас\" M=\"22603101001\" O=\"22203501000\" P=\"22603000\" />\n</R>\n</TAB>\n</SPRAV>\n"));
  // Emptied so that regions left by an earlier test cannot stand in for the files just written.
  region_v.clear();
  RegisterRefBookPages();
  PaymentRecord p = NewDocument(6);
  p.KB = kAirKbk;
  p.PN = 3;
  p.OS = "Аванс за 3 квартал";
  // Handles the picker that opens inside the properties window. It must be registered before Run,
  // because the click on the pick button blocks until the picker has closed.
  driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& host) {
    CWnd* page = static_cast<CRefBookHostDlg&>(host).GetPage();
    EXPECT_EQ(static_cast<CComboBox*>(page->GetDlgItem(IDC_OKTMO_SUBJECT))->GetCount(), 1);
    D::ClickListItem(page, IDC_OKTMO_LIST, 0, 3, true);
    D::Pump();
  });
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  D::Click(&w, IDC_PP_OKTMO_PICK);
                  EXPECT_EQ(D::Text(&w, IDC_PP_OKTMO), "22603101001");
                  // A decimal comma is accepted: 1250,50 is stored as 1250.5.
                  D::Retype(&w, IDC_PP_SUM, "1250,50");
                  D::Click(&w, IDOK);
                }),
            IDOK);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  // Both codes come from the settlement's row, not from the district's shorter 22603 and 22203.
  EXPECT_EQ(p.M, "22603101001");
  EXPECT_EQ(p.O, "22203501000");
  EXPECT_DOUBLE_EQ(p.DP, 1250.5);
  region_v.clear();
}

// Letters in the amount or the number are never taken: OK names the field and keeps the
// window open, and nothing is stored.
TEST_F(PaymentProps, TextsThatAreNoNumbersAreRefused) {
  PaymentRecord p = NewDocument(6);
  p.M = "22701000";
  p.KB = kAirKbk;
  p.PN = 3;
  p.DP = 40;
  p.OS = "Аванс";
  const struct {
    int id;
    const char* text;
    const char* message;
  } cases[] = {{IDC_PP_SUM, "12a34,56", "Сумма: \"12a34,56\" - не число.\n\nВведите число."},
               {IDC_PP_NUMBER, "5б", "ПП №: \"5б\" - не число.\n\nВведите число."}};
  for (const auto& c : cases) {
    boxes.texts.clear();
    // After the refused OK the window is left through Cancel, which asks about the unsaved edit;
    // Yes lets it close.
    boxes.AnswerTo("Сведения изменены!\n\nВыйти БЕЗ сохранения?", IDYES);
    // Each case edits its own copy, so one refused text cannot affect the next.
    PaymentRecord edited = p;
    EXPECT_EQ(Run(edited,
                  [&](CDlg_PaymentProps& w) {
                    D::Retype(&w, c.id, c.text);
                    D::Click(&w, IDOK);
                    EXPECT_FALSE(w.IsEnded()) << c.text;
                    D::Click(&w, IDCANCEL);
                  }),
              IDCANCEL);
    ASSERT_FALSE(boxes.texts.empty()) << c.text;
    // Only the first box is compared, as the question asked by Cancel may follow it.
    EXPECT_EQ(boxes.texts.front(), c.message);
  }
}

TEST_F(PaymentProps, RefinementRepeatingTheRequisitesIsRefused) {
  PaymentRecord p = Treasury(1);
  // The requested code, OKATO and amount equal the current ones, so the request would change
  // nothing.
  p.U_KB = p.KB;
  p.U_O = p.O;
  p.U_DP = p.DP;
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  // Edits the record so that OK has something to store and goes on to compare the
                  // requisites.
                  D::Type(&w, IDC_PP_NOTE, "x");
                  D::Click(&w, IDOK);
                  EXPECT_TRUE(w.GetSafeHwnd());
                  // One differing requisite is enough: with another KBK the same OK passes.
                  w.p_pl->U_KB = "04811201041016000120";
                  D::Click(&w, IDOK);
                }),
            IDOK);
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"Преобразование документа в запрос.\n\nНеобходимо изменить реквизиты!"}));
}

TEST_F(PaymentProps, EditsOfOtherRolesAreNotStored) {
  // For this role the fixed-period box is disabled but the note can still be typed into. The
  // refusal comes at OK, which shows the rights message and returns IDCANCEL.
  host.user.rol = 4;
  PaymentRecord p = Treasury(0);
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  EXPECT_FALSE(w.GetDlgItem(IDC_PP_FIXED)->IsWindowEnabled());
                  D::Type(&w, IDC_PP_NOTE, "x");
                  D::Click(&w, IDOK);
                }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRightsText}));
}

TEST_F(PaymentProps, CancelOfAChangedRecordAsks) {
  PaymentRecord p = Treasury(0);
  // Two answers to the same question, used in turn: No keeps the window open after the first
  // Cancel, Yes closes it after the second.
  boxes.AnswerTo("Сведения изменены!\n\nВыйти БЕЗ сохранения?", IDNO);
  boxes.AnswerTo("Сведения изменены!\n\nВыйти БЕЗ сохранения?", IDYES);
  EXPECT_EQ(Run(p,
                [](CDlg_PaymentProps& w) {
                  D::Type(&w, IDC_PP_NOTE, "x");
                  D::Click(&w, IDCANCEL);
                  EXPECT_TRUE(w.GetSafeHwnd());
                  D::Click(&w, IDCANCEL);
                }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts.size(), 2u);
}

// ---- Refinement and conversions ----

TEST_F(PaymentProps, CurrentDocumentToRequestWithTheKbkReplaced) {
  PaymentRecord p = Treasury(0);
  // This code is one that the conversion replaces. The new code goes to U_KB only: KB keeps the
  // code paid under, and _KB receives a copy of it as the primary image.
  p.KB = "04811201020016000120";
  boxes.AnswerTo("Преобразовать ДЕЙСТВУЮЩИЙ документ в запрос?", IDYES);
  Run(p, [](CDlg_PaymentProps& w) {
    for (int id : {IDC_PP_TO_REQUEST, IDC_PP_CHANGE_SUM}) EXPECT_FALSE(w.GetDlgItem(id)->IsWindowVisible());
    // F12 reveals the service buttons, which are hidden when the window opens.
    D::PressKey(&w, VK_F12);
    for (int id : {IDC_PP_TO_REQUEST, IDC_PP_CONFIRM, IDC_PP_REFUND, IDC_PP_NOTICE_TO_REQUEST, IDC_PP_CHANGE_SUM})
      EXPECT_TRUE(w.GetDlgItem(id)->IsWindowVisible()) << id;
    D::Click(&w, IDC_PP_TO_REQUEST);
    EXPECT_EQ(D::Text(&w, IDC_PP_U_KBK), "04811201010016000120");
    EXPECT_TRUE(w.Changed());
  });
  // The question about the conversion is shown first, so the replacement notice is the last box.
  EXPECT_EQ(boxes.texts.back(),
            "Произведена замена КБК:\n\n04811201020016000120 (Передвижные) на\n04811201010016000120 (Стационарные)");
  EXPECT_EQ(p.U, 1);
  EXPECT_EQ(p.KB, "04811201020016000120");
  EXPECT_EQ(p.U_KB, "04811201010016000120");
  EXPECT_EQ(p._KB, "04811201020016000120");
}

TEST_F(PaymentProps, NoticeConfirmedWithoutPrimaryImage) {
  // The _ fields are empty, which leads to the second box: the current requisites are copied there
  // first, and then the requested ones take their place. The order matters, since copying
  // afterwards would save the requested KBK as the primary one.
  PaymentRecord p = Treasury(2);
  p.IP = "5200000000";
  p.U_KB = "04811201041016000120";
  p.U_DP = 900;
  p.DU = CTime(2024, 4, 2, 0, 0, 0);
  boxes.AnswerTo("Преобразовать в подтвержденное уведомление?", IDYES);
  Run(p, [](CDlg_PaymentProps& w) {
    D::PressKey(&w, VK_F12);
    D::Click(&w, IDC_PP_CONFIRM);
    // The recipient is filled from the own organisation set by the fixture, while the payer's INN
    // stays as it was.
    EXPECT_EQ(D::Text(&w, IDC_PP_RCPT_INN), "5260000001");
    EXPECT_EQ(D::Text(&w, IDC_PP_P_INN), "5200000000");
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Преобразовать в подтвержденное уведомление?",
                                                   "Отсутствует первичный образ!\nКопируем действующие реквизиты как "
                                                   "первичный образ."}));
  EXPECT_EQ(p.U, 3);
  EXPECT_EQ(p._IP, "5200000000");
  EXPECT_EQ(p.NP, "Управление");
  EXPECT_EQ(p.KB, "04811201041016000120");
  // No OKTMO was requested, so the current one is kept and not overwritten by the empty field.
  EXPECT_EQ(p.M, "22701000001");
  EXPECT_EQ(p.DO, p.DU);
}

TEST_F(PaymentProps, RefinementBlockOfARequest) {
  // The first two entries must not be offered. The third carries a personal account of its own,
  // which the pick should bring along.
  g_StuffReference.kbk = {{"10000000000000000001", "", "Общий 1", 0},
                          {"10000000000000000002", "", "Общий 2", 0},
                          {kAirKbk, "04321000777", "Выбросы", 0},
                          {"04811201041016000120", "", "Отходы", 0}};
  PaymentRecord p = Treasury(1);
  p.U_KB = "04811201041016000120";
  p.U_M = "22701000001";
  p.U_IP = "5260000001";
  p.U_OS = "Запрошено";
  std::vector<_ID_NAME_ITEM> offered;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    auto& list = static_cast<ListWindow&>(shown);
    offered = list.m_vItems;
    // Chooses the first row offered, which is the air code.
    list.m_nChosen = 0;
    shown.EndDialog(IDOK);
  });
  Run(p, [](CDlg_PaymentProps& w) {
    EXPECT_EQ(w.IsDlgButtonChecked(IDC_PP_REFINE), BST_CHECKED);
    // The requested personal account shows the own one until one is typed.
    EXPECT_EQ(D::Text(&w, IDC_PP_U_LS), "04321000000");
    D::Click(&w, IDC_PP_U_KBK_PICK);
    EXPECT_EQ(D::Text(&w, IDC_PP_U_LS), "04321000777");
    // A typed account replaces the one brought by the KBK, and the record follows at once, before
    // any OK.
    D::Retype(&w, IDC_PP_U_LS, "04321000555");
    D::Retype(&w, IDC_PP_U_KPP, "526001001");
    EXPECT_EQ(w.p_pl->U_LS, "04321000555");
    EXPECT_EQ(w.p_pl->U_KP, "526001001");
    // Unticked, the requested requisites go but the requested purpose stays.
    D::Click(&w, IDC_PP_REFINE);
  });
  // Two of the four entries are offered. The item's number is its index in g_StuffReference.kbk,
  // not its row: the first row carries 2.
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].i, 2);
  EXPECT_EQ(offered[0].ni, CString(kAirKbk) + "  Выбросы");
  EXPECT_EQ(p.U_KB, "");
  EXPECT_EQ(p.U_LS, "");
  EXPECT_EQ(p.U_KP, "");
  EXPECT_EQ(p.U_OS, "Запрошено");
}

TEST_F(PaymentProps, ServiceButtonsOnlyForTheirKindsAndRoles) {
  // With this role F12 does not bring up the conversion button, although the record is of the same
  // kind as in the conversion test above.
  host.user.rol = 3;
  PaymentRecord p = Treasury(0);
  Run(p, [](CDlg_PaymentProps& w) {
    D::PressKey(&w, VK_F12);
    EXPECT_FALSE(w.GetDlgItem(IDC_PP_TO_REQUEST)->IsWindowVisible());
    // Reached anyway, the notice's conversion refuses another kind.
    w.GetDlgItem(IDC_PP_NOTICE_TO_REQUEST)->EnableWindow(TRUE);
    D::Click(&w, IDC_PP_NOTICE_TO_REQUEST);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Применимо только для неподтвержденных уведомлений!"}));
  EXPECT_EQ(p.U, 0);
}

TEST_F(PaymentProps, ChangeOfTheAmountFromTheServiceButton) {
  PaymentRecord p = Treasury(0);
  // The earlier amount is hidden here because the record has none yet.
  driver.OnModal(IDD_CHANGE_SUM, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_CS_CURRENT), FormatMoney(1000));
    EXPECT_FALSE(shown.GetDlgItem(IDC_CS_PREVIOUS)->IsWindowVisible());
    // Blanks between digit groups and a decimal comma are both accepted, giving 1234.5.
    D::Type(&shown, IDC_CS_NEW, "1 234,50");
    D::Click(&shown, IDOK);
  });
  Run(p, [](CDlg_PaymentProps& w) {
    D::PressKey(&w, VK_F12);
    D::Click(&w, IDC_PP_CHANGE_SUM);
    EXPECT_EQ(D::Text(&w, IDC_PP_SUM), "1234.50");
    EXPECT_EQ(D::Text(&w, IDC_PP_SUM_WAS), "1000.00");
  });
  // The replaced amount moves to DPO, where it is shown as the former sum.
  EXPECT_EQ(p.DP, 1234.5);
  EXPECT_EQ(p.DPO, 1000);
}

// Typing the earlier amount back undoes the change: from 800 with 1000 before it, entering 1000
// gives a current amount of 1000 and clears the previous one to 0.
TEST_F(PaymentProps, ChangeSumWindow) {
  const struct {
    const char* typed;  // nullptr: OK without typing
    int result;
    double current, previous;
  } cases[] = {
      {nullptr, IDCANCEL, 800, 1000},
      {"сто", IDCANCEL, 800, 1000},  // refused: no number; the window then cancelled
      {"1000", IDOK, 1000, 0},
  };
  for (const auto& c : cases) {
    CDlg_ChangeSum change;
    change.m_dCurrent = 800;
    change.m_dPrevious = 1000;
    boxes.texts.clear();
    driver.OnModal(IDD_CHANGE_SUM, [&](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_CS_PREVIOUS), FormatMoney(1000));
      if (c.typed) D::Type(&shown, IDC_CS_NEW, c.typed);
      D::Click(&shown, IDOK);
      // OK without a typed sum closes the window itself; after a refused text it is still open and
      // has to be cancelled.
      if (!shown.IsEnded()) D::Click(&shown, IDCANCEL);
    });
    EXPECT_EQ(change.DoModal(), c.result);
    // Just the text that is no number brings up a box. OK without typing ends quietly with the
    // same IDCANCEL.
    EXPECT_EQ(boxes.texts.size(), c.typed && c.result == IDCANCEL ? 1u : 0u) << c.typed;
    if (c.result == IDOK) {
      EXPECT_EQ(change.m_dCurrent, c.current) << c.typed;
      EXPECT_EQ(change.m_dPrevious, c.previous) << c.typed;
    }
  }
}

// ---- Offset of paid sums ----

TEST_F(PaymentProps, OffsetWindow) {
  CDlg_PaidOffset refused;
  // The ten-digit form is refused before the window opens. The same number padded with zeros to
  // twelve digits is the accepted key.
  refused.m_Data.key = "7707083893";
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не верное значение ИНН!"}));
  CDlg_PaidOffset offset;
  offset.m_Data.key = "007707083893";
  offset.m_bFillPayer = true;
  driver.OnModal(IDD_PAID_OFFSET, [](CDialog& shown) {
    auto& w = static_cast<CDlg_PaidOffset&>(shown);
    auto* kinds = static_cast<CComboBox*>(shown.GetDlgItem(IDC_PO_KIND));
    // The kinds depend on the year and are empty until one is chosen, although m_Data.Y already
    // holds the current year.
    EXPECT_EQ(kinds->GetCount(), 0);
    EXPECT_EQ(w.m_Data.N, "ООО Альфа");
    EXPECT_EQ(w.m_Data.Y, CTime::GetCurrentTime().GetYear());
    // Entry 23 is 2023, so this list counts from 2000 as well.
    D::Choose(&shown, IDC_PO_YEAR, 23);
    EXPECT_EQ(w.m_Data.Y, 2023);
    EXPECT_EQ(kinds->GetCount(), 7);
    EXPECT_EQ(kinds->GetCurSel(), 0);
    EXPECT_EQ(D::Text(&shown, IDC_PO_KINDS).Left(9), "Доступно:");
    for (int item : {5, 6}) {
      D::Choose(&shown, IDC_PO_KIND, item);
      // The position in the list is not the kind itself: entry 5 is kind 5, but entry 6 is kind 7.
      // Code must go through Kind() and not use the selection index.
      EXPECT_EQ(w.Kind(), item == 5 ? 5 : 7);
      EXPECT_TRUE(w.OktmoList().m_vItems.empty());
    }
    D::Click(&shown, IDOK);
  });
  offset.DoModal();
  EXPECT_EQ(driver.Leftovers(), "");
}

}  // namespace

// The sum field reads its text one way as it is typed and at OK: a sum typed with blanks
// between its digit groups is saved whole; a text OK refuses (an exponent, a "-" inside)
// leaves the stored amount as it was. The kinds without a sign drop a leading "-" only.
TEST_F(PaymentProps, TypedSumIsSavedAsOkReadsIt) {
  // The two kinds differ in the sign: kind 6 saves -1 000,50 as -1000.5, while kind 1 saves -2 500
  // as 2500. Dropping the leading minus does not rescue 1e-5 or 10-5, where it stands inside the
  // text.
  const struct {
    int16_t kind;
    const char* typed;
    bool saved;
    double DP;
  } cases[] = {{6, "1 000,50", true, 1000.5}, {6, "-1 000,50", true, -1000.5}, {1, "-2 500", true, 2500},
               {6, "1e3", false, 40},          {1, "1e-5", false, 40},          {1, "10-5", false, 40},
               {6, "1 000,5,0", false, 40}};
  for (const auto& c : cases) {
    boxes.texts.clear();
    boxes.AnswerTo("Сведения изменены!\n\nВыйти БЕЗ сохранения?", IDYES);
    PaymentRecord p = NewDocument(c.kind);
    p.M = "22701000";
    p.KB = kAirKbk;
    p.PN = 3;
    p.DP = 40;
    p.OS = "Аванс";
    const int result = Run(p, [&](CDlg_PaymentProps& w) {
      D::Retype(&w, IDC_PP_SUM, c.typed);
      D::Click(&w, IDOK);
      // A saved sum has already closed the window; a refused one leaves it open, and Cancel is
      // then answered with Yes.
      if (!w.IsEnded()) D::Click(&w, IDCANCEL);
    });
    EXPECT_EQ(result, c.saved ? IDOK : IDCANCEL) << c.typed;
    if (c.saved) {
      EXPECT_DOUBLE_EQ(p.DP, c.DP) << c.typed;
    }
    if (!c.saved) {
      ASSERT_FALSE(boxes.texts.empty()) << c.typed;
      // The message quotes the text as typed, blanks and signs included, so the field must not
      // tidy it before OK reads it.
      EXPECT_EQ(boxes.texts.front(), "Сумма: \"" + std::string(c.typed) + "\" - не число.\n\nВведите число.");
    }
  }
}
