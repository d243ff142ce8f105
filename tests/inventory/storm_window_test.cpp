// The catchment window, its runoff pages, the area and the concentration dialogs, driven
// as a user would over a small storm-water book written to the reference folder.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/number_format.h"
#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "inventory/stormwater/windows/livn_area_dlg.h"
#include "inventory/stormwater/windows/livn_konc_dlg.h"
#include "inventory/stormwater/windows/storm_windows.h"
#include "platform/win/test_driver.h"
#include "storm_fixture.h"
#include "test_support.h"
#include "workspace/card_windows.h"

namespace {

using D = WinTestDriver;
using storm_fixture::ExampleCatchment;
using storm_fixture::StormBooks;

StormCatchment Catchment(int16_t number, int16_t use, int16_t characteristic) {
  StormCatchment c = ExampleCatchment(number);
  c.IF = use;
  c.IH = characteristic;
  return c;
}

// The whole text at once, as pasted over the selection of the focused edit.
void Paste(CWnd* window, int id, const char* text) {
  D::Item(window, id)->SetFocus();
  window->SetDlgItemText(id, text);
}

bool Visible(CWnd& window) { return (window.GetStyle() & WS_VISIBLE) != 0; }
bool Visible(CWnd* window, int id) { return (window->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

class StormWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = _sprav_patch;
    _sprav_patch = CString(folder.path().c_str());
    SaveVodaLivn();
  }
  void TearDown() override { _sprav_patch = saved; }

  struct Run {
    int result = -1;
    uint8_t changed = 0;
    std::vector<DischargeRow> rows;
  };
  // Runs the window on the list; act works on it and the window ends with IDCANCEL when
  // act left it open.
  Run RunWindow(std::vector<StormCatchment>& list, bool payment,
                const std::function<void(CDlg_LivnInventory&)>& act) {
    driver.OnModal(IDD_LIVN_INVENTORY, [&](CDialog& shown) {
      act(static_cast<CDlg_LivnInventory&>(shown));
      if (!shown.IsEnded()) {
        static_cast<CDlg_LivnInventory&>(shown).m_bChanged = 0;
        shown.EndDialog(IDCANCEL);
      }
    });
    Run run;
    run.result = RunLivnInventory(nullptr, list, payment, &run.changed, &run.rows);
    return run;
  }
  // The area dialog answers with OK on what it preselected, or on the use chosen.
  void AnswerArea(int useIndex = -1) {
    driver.OnModal(IDD_LIVN_AREA, [useIndex](CDialog& shown) {
      if (useIndex >= 0) D::Choose(&shown, IDC_LA_PURPOSE, useIndex);
      D::Click(&shown, IDOK);
    });
  }
  static std::vector<CString> Column(CDlg_LivnInventory& window, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < window.m_List.GetItemCount(); ++row) texts.push_back(window.m_List.GetItemText(row, column));
    return texts;
  }

  StormBooks books;
  TempDir folder;
  CString saved;
  WinTestDriver driver;
  MessageRecorder boxes;
};

}  // namespace

// Numbers follow the largest; each use shows its page; an unknown use shows none and its
// names as a fault of the data.
TEST_F(StormWindowTest, NumbersUsesAndPages) {
  std::vector<StormCatchment> list = {Catchment(2, 1, 12), Catchment(9, 2, 12), Catchment(3, 3, 1),
                                      Catchment(4, 4, 1), Catchment(7, 7, 1)};
  const Run run = RunWindow(list, false, [&](CDlg_LivnInventory& window) {
    EXPECT_FALSE(Visible(&window, IDC_LI_PAY));
    EXPECT_EQ(Column(window, 0), (std::vector<CString>{"2", "9", "3", "4", "7"}));
    EXPECT_EQ(Column(window, 2)[0], "Машиностроение");
    EXPECT_EQ(Column(window, 1)[4], "Ошибка структуры данных");
    EXPECT_EQ(Column(window, 2)[2], "Ошибка структуры данных");
    EXPECT_EQ(Column(window, 4)[0], "5130");
    CDialog* pages[4] = {&window.m_Page1, &window.m_Page2, &window.m_Lands, &window.m_Empty};
    for (int row = 0; row < 5; ++row) {
      D::ClickListItem(&window, IDC_LI_LIST, row);
      for (int p = 0; p < 4; ++p) EXPECT_EQ(Visible(*pages[p]), p == row) << row << " " << p;
    }
    AnswerArea();
    D::Click(&window, IDC_LI_ADD);
    EXPECT_EQ(list.back().I, 10);
    EXPECT_EQ(list.back().IF, 1);
    EXPECT_EQ(list.back().IH, 12);
    EXPECT_EQ(list.back().RM, 1.2);
    EXPECT_TRUE(Visible(window.m_Page1));
    boxes.answers = {IDYES};
    D::ClickListItem(&window, IDC_LI_LIST, 5);
    D::Click(&window, IDC_LI_DELETE);
    EXPECT_EQ(boxes.texts.back(), "Удалить водосборную площадь? \n\nномер: 10");
    EXPECT_EQ(list.size(), 5u);
    AnswerArea();
    D::Click(&window, IDC_LI_ADD);
    EXPECT_EQ(list.back().I, 10);
    // "P" on catchment 10: the second use, whose only characteristic is taken.
    AnswerArea(1);
    D::Click(&window, IDC_LI_PROPS);
    EXPECT_EQ(list.back().IF, 2);
    EXPECT_EQ(Column(window, 1)[5], "Селитебная");
    EXPECT_TRUE(Visible(window.m_Page2));
    D::Click(&window, IDOK);
  });
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.changed, 1);
  EXPECT_EQ(driver.Leftovers(), "");
}

// Nothing to act on in an empty list; the close box asks after a change and No keeps
// the window with the change; an unreadable book keeps the window shut.
TEST_F(StormWindowTest, EmptyListCloseBoxAndUnreadableBook) {
  std::vector<StormCatchment> list;
  const Run run = RunWindow(list, true, [&](CDlg_LivnInventory& window) {
    EXPECT_TRUE(Visible(&window, IDC_LI_PAY));
    for (CDialog* page : {static_cast<CDialog*>(&window.m_Page1), static_cast<CDialog*>(&window.m_Lands)})
      EXPECT_FALSE(Visible(*page));
    D::Click(&window, IDC_LI_PROPS);
    D::Click(&window, IDC_LI_DELETE);
    D::Click(&window, IDC_LI_REPORT);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Водосборная территория отсутствует.",
                                                     "Водосборная территория отсутствует.",
                                                     "Отсутствуют водосборные площади"}));
    AnswerArea();
    D::Click(&window, IDC_LI_ADD);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].I, 1);
    boxes.AnswerTo("Данные изменены. Выйти без сохранения?", IDNO);
    window.SendMessage(WM_CLOSE);
    EXPECT_FALSE(window.IsEnded());
    EXPECT_EQ(list.size(), 1u);
    boxes.AnswerTo("Данные изменены. Выйти без сохранения?", IDYES);
    window.SendMessage(WM_CLOSE);
    EXPECT_TRUE(window.IsEnded());
  });
  EXPECT_EQ(run.result, 2);
  EXPECT_EQ(run.changed, 0);

  WriteBytes(folder.file("voda_livn.xml"), "<не xml");
  boxes.texts.clear();
  std::vector<StormCatchment> none;
  Run refused;
  refused.result = RunLivnInventory(nullptr, none, true, &refused.changed, nullptr);
  EXPECT_EQ(refused.result, 0);
  EXPECT_EQ(boxes.texts.back(), "Ошибка загрузки справочников неорганизованных сбросов");
}

// "Расчет платы" computes every catchment on its page and adds the rows per code; a
// catchment of lands adds nothing.
TEST_F(StormWindowTest, PaymentMergesTheRowsOfBothPages) {
  std::vector<StormCatchment> list = {Catchment(1, 1, 12), Catchment(2, 2, 12), Catchment(3, 3, 1)};
  const Run run = RunWindow(list, true, [&](CDlg_LivnInventory& window) { D::Click(&window, IDC_LI_PAY); });
  EXPECT_EQ(run.result, kLivnPaymentResult);
  ASSERT_EQ(run.rows.size(), 2u);
  EXPECT_EQ(run.rows[0].C, 5);
  EXPECT_NEAR(run.rows[0].M, 0.01539 + 0.00513, 1e-12);
  EXPECT_NEAR(run.rows[0].UV, 2 * 5130, 1e-9);
  EXPECT_EQ(run.rows[1].C, 7);
  EXPECT_NEAR(run.rows[1].M, 0.01026, 1e-12);
  EXPECT_NEAR(list[1].V, 5130, 1e-9);
}

// A number out of its range gives no message as typed and is not taken; "Закрыть",
// "Расчет платы" and another catchment say it once, naming the field, and the edit gets
// the stored value back.
TEST_F(StormWindowTest, RunoffNumbersOutOfRangeAreSaidAtUse) {
  const struct {
    int id;
    const char* typed;
    double StormCatchment::* field;
    int use;  // the command, or -1 for a click on the other catchment
    const char* named;
    const char* kept;
  } cases[] = {
      {IDC_LC_S, "-5", &StormCatchment::S, IDOK, "Общая площадь, га: -5", "4"},
      {IDC_LC_SN, "6", &StormCatchment::SN, IDC_LI_PAY, "Общая площадь, га - водонепроницаемая: 6", "1"},
      {IDC_LC_PL, "120", &StormCatchment::PL, -1, "Отводится через канализацию, %: 120", "0"},
      {IDC_LC_VS, "-1", &StormCatchment::VS, IDC_LI_PAY, "Вывоз снега, т: -1", "1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes.texts.clear();
    std::vector<StormCatchment> list = {Catchment(1, 1, 12), Catchment(2, 1, 12)};
    const double stored = list[0].*c.field;
    const Run run = RunWindow(list, true, [&](CDlg_LivnInventory& window) {
      CLivnCalcPage& page = window.m_Page1;
      // Pasted over the whole text, so that no part of it is a value of its own.
      static_cast<CEdit*>(D::Item(&page, c.id))->SetSel(0, -1);
      D::Paste(&page, c.id, c.typed);
      EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
      EXPECT_EQ(list[0].*c.field, stored);
      EXPECT_EQ(D::Text(&page, c.id), c.typed);
      if (c.use < 0) D::ClickListItem(&window, IDC_LI_LIST, 1);
      else D::Click(&window, c.use);
      EXPECT_FALSE(window.IsEnded());
      EXPECT_EQ(boxes.texts, std::vector<std::string>{std::string("Не корректное значение.\n\n") + c.named});
      if (c.use >= 0) {
        EXPECT_EQ(D::Text(&page, c.id), c.kept);
      }
      EXPECT_EQ(window.m_bChanged, 0);
    });
    EXPECT_EQ(list[0].*c.field, stored);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(boxes.texts.size(), 1u);
  }
}

// A watertight area typed over the whole is taken once the whole is made larger.
TEST_F(StormWindowTest, WatertightAreaIsTakenOnceTheWholeAllowsIt) {
  std::vector<StormCatchment> list = {Catchment(1, 1, 12)};
  RunWindow(list, false, [&](CDlg_LivnInventory& window) {
    CLivnCalcPage& page = window.m_Page1;
    D::Retype(&page, IDC_LC_SN, "6");
    EXPECT_EQ(list[0].SN, 1);
    D::Retype(&page, IDC_LC_S, "10");
    EXPECT_EQ(list[0].S, 10);
    EXPECT_EQ(list[0].SN, 6);
    D::Click(&window, IDOK);
    EXPECT_TRUE(window.IsEnded());
  });
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
}

// Own climate values, the warnings and the stored choice of concentrations on both pages.
TEST_F(StormWindowTest, RunoffPageEdits) {
  StormCatchment odd = Catchment(2, 2, 12);
  odd.UK = 5;
  odd.IT = 9;  // not in the book: climate 1
  std::vector<StormCatchment> list = {Catchment(1, 1, 12), odd};
  RunWindow(list, false, [&](CDlg_LivnInventory& window) {
    CLivnCalcPage& page = window.m_Page1;
    Paste(&page, IDC_LC_S, "10");
    EXPECT_EQ(list[0].S, 10);
    EXPECT_EQ(window.m_bChanged, 1);
    EXPECT_EQ(window.m_List.GetItemText(0, 3), "10");

    D::Click(&page, IDC_LC_OWN);
    EXPECT_EQ(list[0].U, 1);
    EXPECT_FALSE(page.m_Climate.IsWindowEnabled());
    Paste(&page, IDC_LC_HD, "-300");
    EXPECT_EQ(list[0].UHD, 300);
    EXPECT_EQ(D::Text(&page, IDC_LC_HD), "300");
    Paste(&page, IDC_LC_KQ, "1,5е-1");
    EXPECT_DOUBLE_EQ(list[0].UKQ, 0.15);
    D::Click(&page, IDC_LC_OWN);
    EXPECT_EQ(list[0].UHD, 500);
    EXPECT_TRUE(page.m_Climate.IsWindowEnabled());
    D::Choose(&page, IDC_LC_CLIMATE, 1);
    EXPECT_EQ(list[0].IT, 2);
    EXPECT_EQ(list[0].UHD, 400);
    EXPECT_EQ(list[0].climate_name, "Север");

    // UF clear, US cleared, UK 0, UL and UP set: all five warnings.
    for (int id : {IDC_LC_UL, IDC_LC_UP, IDC_LC_US}) D::Click(&page, id);
    for (int id : {IDC_LC_WARN_UF, IDC_LC_WARN_US, IDC_LC_WARN_UL, IDC_LC_WARN_UP, IDC_LC_WARN_UK})
      EXPECT_TRUE(Visible(&page, id)) << id;
    D::Click(&page, IDC_LC_MAX);
    EXPECT_EQ(list[0].UK, 2);
    EXPECT_FALSE(Visible(&page, IDC_LC_WARN_UK));
    for (const DischargeRow& row : page.m_rows) EXPECT_EQ(row.V, 0);

    // A stored 5: maximal on the first page, minimal on the second; maximal in both sums.
    list[0].UK = 5;
    window.m_Page1.LoadCatchment(0);
    EXPECT_TRUE(window.m_Page1.IsDlgButtonChecked(IDC_LC_MAX));
    D::ClickListItem(&window, IDC_LI_LIST, 1);
    EXPECT_TRUE(window.m_Page2.IsDlgButtonChecked(IDC_LC_MIN));
    EXPECT_EQ(list[1].IT, 1);
    EXPECT_NEAR(window.m_Page2.m_rows[0].M, 0.00513, 1e-12);
  });
}

// Without characteristic 12 the first is taken; a use without characteristics cannot be
// confirmed; an empty book shuts the dialog.
TEST_F(StormWindowTest, AreaDialogChoices) {
  CLivnAreaDlg dialog;
  dialog.m_purpose = 1;
  dialog.m_characteristic = 13;
  driver.OnModal(IDD_LIVN_AREA, [&](CDialog& shown) {
    EXPECT_EQ(dialog.m_characteristic, 12);
    D::Choose(&shown, IDC_LA_CHARACTERISTIC, 1);
    EXPECT_EQ(dialog.m_characteristic, 14);
    D::Choose(&shown, IDC_LA_PURPOSE, 1);
    EXPECT_EQ(dialog.m_characteristic, 12);
    D::Choose(&shown, IDC_LA_PURPOSE, 2);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
    D::Click(&shown, IDOK);
    EXPECT_FALSE(shown.IsEnded());
    EXPECT_EQ(boxes.texts.back(), "Не корректное значение.");
    D::Choose(&shown, IDC_LA_PURPOSE, 0);
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_purpose, 1);
  EXPECT_EQ(dialog.m_characteristic, 12);

  livn_v.clear();
  CLivnAreaDlg empty;
  EXPECT_EQ(empty.DoModal(), 0);
  EXPECT_EQ(boxes.texts.back(), "Справочник функциональных назначений территорий пуст");
}

// A code the water book lacks; a typed "0,08"; OK without a change writes nothing.
TEST_F(StormWindowTest, ConcentrationDialog) {
  LivnKonc row{9, 4, 0, 0};
  driver.OnModal(IDD_LIVN_KONC, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_LK_NAME), "!отсутствует в справочнике!");
    EXPECT_EQ(D::Text(&shown, IDC_LK_PDS), "");
    D::Retype(&shown, IDC_LK_K, "0,08");
    D::Click(&shown, IDC_LK_SPECIFIC);
    D::Click(&shown, IDOK);
  });
  bool changed = false;
  EXPECT_EQ(EditLivnKonc(row, changed), IDOK);
  EXPECT_TRUE(changed);
  EXPECT_DOUBLE_EQ(row.k, 0.08);
  EXPECT_EQ(row.s, 1);

  LivnKonc known{5, 3, 9, 0};
  driver.OnModal(IDD_LIVN_KONC, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_LK_NAME), "Взвешенные вещества;ВВ");
    EXPECT_EQ(D::Text(&shown, IDC_LK_YEAR) + "|" + D::Text(&shown, IDC_LK_PDS), "2018|1000");
    EXPECT_EQ(D::Text(&shown, IDC_LK_KM), "9");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(EditLivnKonc(known, changed), IDOK);
  EXPECT_FALSE(changed);
  driver.OnModal(IDD_LIVN_KONC, [](CDialog& shown) {
    D::Retype(&shown, IDC_LK_KM, "1");
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(EditLivnKonc(known, changed), IDCANCEL);
  EXPECT_EQ(known.km, 9);
}

// The card's "Ливневка" edits the list without "Расчет платы" and reports kept changes.
TEST_F(StormWindowTest, CardOpener) {
  const CardWindows kept = g_CardWindows;
  InstallStormWindows();
  std::vector<StormCatchment> list;
  driver.OnModal(IDD_LIVN_INVENTORY, [&](CDialog& shown) {
    EXPECT_FALSE(Visible(&shown, IDC_LI_PAY));
    AnswerArea();
    D::Click(&shown, IDC_LI_ADD);
    D::Click(&shown, IDOK);
  });
  EXPECT_TRUE(g_CardWindows.stormInventory(nullptr, list));
  EXPECT_EQ(list.size(), 1u);
  driver.OnModal(IDD_LIVN_INVENTORY, [&](CDialog& shown) { D::Click(&shown, IDOK); });
  EXPECT_FALSE(g_CardWindows.stormInventory(nullptr, list));
  g_CardWindows = kept;
}
