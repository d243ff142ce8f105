// The limits dialog and the permit dialog driven as a user would, over shares and a
// norms store in memory, with the pickers of the reference-book host answered here.

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "kit_driver.h"
#include "model/enterprise_file.h"
#include "norms/pnoolr_limits.h"
#include "platform/sys/file_system.h"
#include "platform/win/menu.h"
#include "platform/win/test_driver.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/pnoolr_limit_dlg.h"
#include "workspace/pnoolr_param_dlg.h"

namespace pnoolr_dialogs_test {

using D = WinTestDriver;

// As text the code of kLamps sorts before that of kLitter, since '4' is below '7'; the sort test
// relies on this. The two codes are also all that ExampleCatalog holds.
const char kLamps[] = "47110101521";
const char kLitter[] = "73310001724";

// Fields not named here keep their defaults. A test passes the code either as F or as F4: a row
// given by F alone shows whether the dialog's row check has filled F4 from it.
WasteRow Row(const char* F, const char* F4, int16_t O, double OS = 0) {
  WasteRow row;
  row.F = F;
  row.F4 = F4;
  row.O = O;
  row.OS = OS;
  return row;
}

// A catalogue of two wastes in place of the loaded one, for the lifetime of the object.
class ExampleCatalog {
 public:
  // saved_ is still default-constructed at this point, so one swap both puts the loaded catalogue
  // aside and leaves a fresh one in the global for the two wastes.
  ExampleCatalog() {
    std::swap(saved_, FKKO_SPR);
    for (const char* code : {kLamps, kLitter}) {
      _FKKO_REC rec;
      rec.F4 = code;
      // This compares addresses, not text. It holds because the loop runs over the very arrays
      // kLamps and kLitter; a copy of the code would not match and would get the other name.
      rec.N = code == kLamps ? "Лампы" : "Мусор";
      FKKO_SPR.fkko2017_v.push_back(rec);
    }
    FKKO_SPR.fkko2002_v.emplace_back();  // the old catalogue counts as read
  }
  // The loaded catalogue goes back and the example entries die with saved_. Nested objects have to
  // end in reverse order of construction, or the example data would stay in the global.
  ~ExampleCatalog() { std::swap(saved_, FKKO_SPR); }

 private:
  FkkoCatalog saved_;
};

// The catalogue above and an enterprise of subject 77.
class LimitsDialogTest : public ::testing::Test {
 protected:
  // catalog_ is already in place here, because members are constructed before SetUp runs. The
  // subject lives in the global enterprise file, so it is kept for TearDown to put back.
  void SetUp() override {
    subject_ = g_CurEnterpriseFile.OBJ.S;
    g_CurEnterpriseFile.OBJ.S = 77;
  }
  void TearDown() override { g_CurEnterpriseFile.OBJ.S = subject_; }
  // Runs the dialog on the share; act works on the open dialog.
  int Run(std::function<void(C_Pnoolr_Limit_dlg&)> act) {
    // The handler is registered first because DoModal does not return until the dialog has ended.
    // That is also why act can be captured by reference, and why act itself must end the dialog
    // with OK or Cancel.
    driver.OnModal(IDD_PNOOLR_LIMIT, [&](CDialog& shown) { act(static_cast<C_Pnoolr_Limit_dlg&>(shown)); });
    return static_cast<int>(dialog.DoModal());
  }
  // The next picker of the host: mode and the row it was given, then the user's choice.
  void Pick(int mode, std::function<void(WasteRow&)> choose, int result = 1) {
    // Pick only registers the answer, so it comes before the click that opens the picker. It has
    // returned by the time the handler runs, hence the copies of mode, choose and result:
    // references to them would dangle.
    driver.OnModal(IDD_REF_BOOK_HOST, [=, this](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, mode);
      modes.push_back(host.m_nMode);
      // The host carries a raw pointer, so the cast holds only while the picker's mode works on a
      // WasteRow. choose gets the row in place: it can check what was handed in, and what it
      // writes is what the dialog reads afterwards.
      choose(*reinterpret_cast<WasteRow*>(host.transferStruct));
      host.EndDialog(result);
    });
  }
  // The notification goes straight to the grid without opening a cell editor. The read-only test
  // needs this: no editor opens there, yet the button's handler must still be reached to show that
  // it refuses.
  static void CellButton(C_Pnoolr_Limit_dlg& d, int column, int row) {
    d.m_grid.SetFocusCell(GridCell{column, row});
    d.m_grid.Notify(GRID_EDITBUTTONCLICK, GridCell{column, row});
  }

  WinTestDriver driver;
  MessageRecorder boxes;
  // The dialog belongs to the fixture rather than to Run, so a test can fill it beforehand and
  // read its rows after DoModal. driver and boxes are declared earlier and therefore outlive it.
  C_Pnoolr_Limit_dlg dialog;
  // Gets one entry for each picker answered through Pick, which lets a test state how many were
  // opened and in what order.
  std::vector<int> modes;
  ExampleCatalog catalog_;
  int16_t subject_ = 0;
};


TEST_F(LimitsDialogTest, UntouchedEndsCancelledWithTheCaptionsOfThePeriod) {
  dialog.m_PNOOLR_OBJ.rows = {Row(kLamps, "", 1, 2.5)};
  dialog.m_PNOOLR_OBJ.period_S = Midnight(2022, 1, 1);
  dialog.m_PNOOLR_OBJ.period_E = Midnight(2026, 12, 31);
  // The first year alone gets dates. Its subsection then shows them, while the other subsection
  // read below has no dates to show and carries a dash.
  dialog.m_PNOOLR_OBJ.years[0] = {Midnight(2022, 1, 1), Midnight(2022, 12, 31), 0.4};
  std::vector<CString> captions;
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              GridSectionList& top = d.m_grid.GetHeader()->GetSections();
              captions = {top.GetAt(5)->caption, top.GetAt(6)->Sections().GetAt(0)->caption,
                          top.GetAt(8)->Sections().GetAt(1)->caption};
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[0].F4, kLamps);  // the row check ran
              // Filling F4 during the opening check does not count as a user's change. The mark
              // stays 0, and OK on an unmarked dialog ends with IDCANCEL, which tells the caller
              // that there is nothing to take over.
              EXPECT_EQ(d.m_bModified, 0);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  // The 15 characters are 4 + 3 + 4 for "2022 - 2026" and 4 for the space, the two letters and the
  // full stop. Words placed before the period in the caption are left out of the comparison.
  EXPECT_EQ(captions[0].Right(15), "2022 - 2026 гг.");
  EXPECT_EQ(captions[1], "01.01.2022 31.12.2022");
  EXPECT_EQ(captions[2], "-");
  EXPECT_TRUE(boxes.texts.empty());

  // A dialog with no rows and no period still has to open: unset dates come out as zero years
  // instead of breaking the caption.
  C_Pnoolr_Limit_dlg empty;
  driver.OnModal(IDD_PNOOLR_LIMIT, [&](CDialog& shown) {
    EXPECT_TRUE(static_cast<C_Pnoolr_Limit_dlg&>(shown).m_grid.GetHeader()->GetSections().GetAt(7)->caption.Find(
                    "0000-0000 гг.") > 0);
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(empty.DoModal(), IDCANCEL);
}

TEST_F(LimitsDialogTest, TypedValuesMarkTheDialogOnlyWhenTheyChange) {
  dialog.m_PNOOLR_OBJ.rows = {Row("", kLamps, 1, 2.5)};
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              // The cell already holds 2.5 and the comma is read as a decimal separator, so the
              // typed number equals the stored one. An edit that finishes without changing the
              // value must not raise the mark.
              ASSERT_TRUE(kit_driver::EditGridCell(d.m_grid, GridCell{LIM_COL_NORM, 0}, "2,5"));
              EXPECT_EQ(d.m_bModified, 0);
              ASSERT_TRUE(kit_driver::EditGridCell(d.m_grid, GridCell{LIM_COL_THIRD_YEAR1 + 1, 0}, "1,23456"));
              EXPECT_EQ(d.m_bModified, 1);
              // Preset to black, so the comparison with kLimitRed passes only if LimitCellColour
              // really writes the colour. No year has a share in this test, and 1.2346 is shown
              // red although it is below the norm of 2.5.
              COLORREF colour = 0;
              LimitCellColour(d.m_PNOOLR_OBJ, 0, LIM_COL_THIRD_YEAR1 + 1, 0xFFFFFF, colour);
              EXPECT_EQ(colour, kLimitRed);
              D::Click(&d, IDOK);
            }),
            IDOK);
  // The typed 1,23456 is stored rounded to four decimals. The rounding happens on entry, so the
  // dialog's data holds the short number and not just its display.
  EXPECT_DOUBLE_EQ(dialog.m_PNOOLR_OBJ.rows[0].M2, 1.2346);
}

TEST_F(LimitsDialogTest, WasteChoiceAsksAgainstCodeClassAndNameAddAgainstTheCodeOnly) {
  dialog.m_PNOOLR_OBJ.rows = {Row("", kLamps, 1), Row("", kLitter, 4)};
  // The answers are used up in order by the three questions: No to replacing the second row with
  // an exact duplicate, No to the first addition, Yes to the second. The other three pickers must
  // ask nothing, or the answers would shift.
  boxes.answers = {IDNO, IDNO, IDYES};
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              // The row's own waste again: nothing asked, nothing changed.
              Pick(REFBOOK_WASTE, [](WasteRow& w) { EXPECT_EQ(w.F4, kLitter); });
              CellButton(d, LIM_COL_CODE, 1);
              EXPECT_EQ(d.m_bModified, 0);
              // The first row's waste: asked with its position, No keeps the row.
              Pick(REFBOOK_WASTE, [](WasteRow& w) {
                w.F4 = kLamps;
                w.O = 1;
              });
              CellButton(d, LIM_COL_CODE, 1);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[1].F4, kLitter);
              // The same code in another class: the choice does not ask, "Добавить" does.
              Pick(REFBOOK_WASTE, [](WasteRow& w) {
                w.F4 = kLamps;
                w.O = 4;
              });
              CellButton(d, LIM_COL_CODE, 1);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[1].F4, kLamps);
              // Of the replacements tried so far this is the first to go through: kLamps in class
              // 4 differs from the first row's kLamps in class 1, so it counts as another waste.
              EXPECT_EQ(d.m_bModified, 1);
              Pick(REFBOOK_WASTE, [](WasteRow& w) {
                w.F4 = kLamps;
                w.O = 5;
              });
              D::Click(&d, IDC_LIM_ADD);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows.size(), 2u);
              Pick(REFBOOK_WASTE, [](WasteRow& w) { w.F4 = kLamps; });
              D::Click(&d, IDC_LIM_ADD);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows.size(), 3u);
              Pick(REFBOOK_WASTE, [](WasteRow&) {}, -1);  // cancelled in the page
              D::Click(&d, IDC_LIM_ADD);
              // Ending the picker with -1 leaves the list at three rows and raises no question,
              // although the row handed over might hold a code already present.
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows.size(), 3u);
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(modes, (std::vector<int>{REFBOOK_WASTE, REFBOOK_WASTE, REFBOOK_WASTE, REFBOOK_WASTE, REFBOOK_WASTE,
                                     REFBOOK_WASTE}));
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[0], "Такой отход уже имеется в списке!\n- позиция 1\n\nПродолжить?");
  // Both rows hold kLamps by now, the second in class 4, yet the message names position 1 alone:
  // the first match is the one reported.
  EXPECT_EQ(boxes.texts[1], "Такой отход уже имеется в списке!\n- позиция 1\n\nДобавить новую строку?");
  EXPECT_EQ(boxes.texts[2], boxes.texts[1]);
}

TEST_F(LimitsDialogTest, SitePickersTakeOnlyTheSiteFields) {
  WasteRow row = Row("", kLamps, 1);
  // The two pairs of site fields start with different values, 4 and 2, so that a picker reading
  // from or writing to the wrong pair shows up.
  row.PS = 77;
  row.PI = 4;
  row._PI = 2;
  row._PS = 77;
  dialog.m_PNOOLR_OBJ.rows = {row};
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              // The picker changes a field that is not part of the site. The dialog drops it, and
              // since the site itself is the same, the mark stays 0.
              Pick(REFBOOK_LANDFILLS, [](WasteRow& w) { w.K03 = 0.3; });
              CellButton(d, LIM_COL_THIRD_SITE, 0);
              EXPECT_EQ(d.m_bModified, 0);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[0].K03, 0);
              Pick(REFBOOK_LANDFILLS, [](WasteRow& w) {
                EXPECT_EQ(w.PI, 2);  // the own site handed in as the picker's site
                w.PI = 5;
                w.OS = 99;
              });
              // The choice of 5 lands in _PI, while PI keeps its 4 and the 99 is discarded. The
              // dialog therefore copies single fields out of the picker's row and does not take
              // the row over whole.
              CellButton(d, LIM_COL_OWN_SITE, 0);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[0]._PI, 5);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[0].OS, 0);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows[0].PI, 4);
              D::Click(&d, IDOK);
            }),
            IDOK);
}

TEST_F(LimitsDialogTest, OperationsMenuFillsClearsAndSorts) {
  // The three rows cover a normal norm, a negative one and an empty F. With 0.4 as the only share
  // set, filling gives 2.5 × 0.4 = 1.0 for the first row and 0 for the negative norm.
  dialog.m_PNOOLR_OBJ.rows = {Row(kLitter, "", 4, 2.5), Row(kLamps, "", 1, -1), Row("", kLamps, 1, 1)};
  dialog.m_PNOOLR_OBJ.years[0].share = 0.4;
  boxes.answers = {IDYES, IDYES};
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              // The menu's commands as the dialog receives them (the bitmap menu run from
              // a test leaves the layer's later windows unfreed under the leak checker).
              d.SendMessage(WM_COMMAND, ID_LIM_FILL_THIRD, 0);
              d.SendMessage(WM_COMMAND, ID_LIM_SORT_CODE, 0);
              D::Click(&d, IDOK);
            }),
            IDOK);
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_PNOOLR_LIMIT_MENU));
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_TRUE(popup);
  // Six commands with a separator between neighbours make 11 items, so the commands sit at the
  // even positions 0 to 10; the loop below reads them at 2 * i.
  EXPECT_EQ(popup->GetMenuItemCount(), 11);
  const UINT commands[] = {ID_LIM_FILL_THIRD, ID_LIM_FILL_OWN, ID_LIM_SORT_CLASS, ID_LIM_SORT_CODE,
                           ID_LIM_CLEAR_THIRD, ID_LIM_CLEAR_OWN};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(popup->GetMenuItemID(2 * i), commands[i]);
  CString first;
  popup->GetMenuString(0, first, MF_BYPOSITION);
  EXPECT_EQ(first, "Заполнить: нормативы -> лимиты сторонние объекты");
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Заполнить лимиты размещения на сторонних объектах?  ",
                                                   "Сортировать отходы по коду ФККО?"}));
  const std::vector<WasteRow>& rows = dialog.m_PNOOLR_OBJ.rows;
  // The check filled F4 from F; the sort put the row with an empty F first.
  EXPECT_TRUE(rows[0].F.IsEmpty());
  // An empty text sorts before any code, then 471... comes before 733..., so the row first in the
  // input ends up last.
  EXPECT_EQ(rows[1].F, kLamps);
  EXPECT_EQ(rows[1].M1, 0);  // a negative norm
  EXPECT_EQ(rows[2].F, kLitter);
  EXPECT_DOUBLE_EQ(rows[2].M1, 1.0);
  // The second year has no share, so its limit stays 0 even though the norm is positive.
  EXPECT_EQ(rows[2].M2, 0);

  C_Pnoolr_Limit_dlg empty;
  driver.OnModal(IDD_PNOOLR_LIMIT, [&](CDialog& shown) {
    auto& d = static_cast<C_Pnoolr_Limit_dlg&>(shown);
    // With no rows the command reports that there is no data and stops before asking or marking,
    // so the dialog still ends with IDCANCEL.
    d.OnClearOwn();
    EXPECT_EQ(d.m_bModified, 0);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(empty.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts.back(), "Данные отсутствуют.");
}

TEST_F(LimitsDialogTest, DeleteAndTheThreeAnswersOfCancel) {
  dialog.m_PNOOLR_OBJ.rows = {Row("", kLamps, 1), Row("", kLitter, 4)};
  // The first answer confirms the deletion. The other two go to the question about unsaved
  // changes: Cancel keeps the dialog open, No closes it with IDCANCEL.
  boxes.answers = {IDYES, IDCANCEL, IDNO};
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              d.m_grid.SetCurRowValue(1);
              D::Click(&d, IDC_LIM_DELETE);
              EXPECT_EQ(d.m_PNOOLR_OBJ.rows.size(), 1u);
              // The last row was deleted, so the current row moves up to the one that remains;
              // otherwise it would point past the end.
              EXPECT_EQ(d.m_grid.GetCurRow(), 0);
              D::Click(&d, IDCANCEL);  // answered Cancel: stays open
              EXPECT_FALSE(d.IsEnded());
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить отход?", "Данные изменены, сохранить?",
                                                   "Данные изменены, сохранить?"}));

  C_Pnoolr_Limit_dlg kept;
  kept.m_PNOOLR_OBJ.rows = {Row("", kLamps, 1)};
  boxes.answers = {IDYES, IDYES};
  driver.OnModal(IDD_PNOOLR_LIMIT, [&](CDialog& shown) {
    // No row is selected by the test here, so the deletion relies on the dialog opening with a
    // current row.
    D::Click(&shown, IDC_LIM_DELETE);
    D::Click(&shown, IDCANCEL);
  });
  // Yes to saving makes the Cancel button end the dialog with IDOK, the same result as OK after a
  // change, and the caller finds the emptied list.
  EXPECT_EQ(kept.DoModal(), IDOK);
  EXPECT_TRUE(kept.m_PNOOLR_OBJ.rows.empty());
}

TEST_F(LimitsDialogTest, ReadOnlyChangesNothing) {
  dialog.m_PNOOLR_OBJ.rows = {Row("", kLamps, 1, 2.5)};
  dialog.m_bReadOnly = 1;
  // With this share a fill that got through would set M1 to 2.5 × 1 = 2.5. The 0 expected below
  // therefore shows that the command refused.
  dialog.m_PNOOLR_OBJ.years[0].share = 1;
  EXPECT_EQ(Run([&](C_Pnoolr_Limit_dlg& d) {
              EXPECT_FALSE(d.m_btnAdd.IsWindowEnabled());
              EXPECT_FALSE(kit_driver::EditGridCell(d.m_grid, GridCell{LIM_COL_NORM, 0}, "7"));
              // The handlers are called directly, past the disabled controls: each has to check
              // the read-only state itself, and before it asks a question or opens a picker.
              d.OnFillThird();
              d.OnBtnDelete();
              CellButton(d, LIM_COL_CODE, 0);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_EQ(dialog.m_PNOOLR_OBJ.rows.size(), 1u);
  EXPECT_EQ(dialog.m_PNOOLR_OBJ.rows[0].M1, 0);
  EXPECT_TRUE(modes.empty());
  EXPECT_TRUE(boxes.texts.empty());
}

// ---- The permit dialog ----

class PermitDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = _norm_patch;
    // Points the norms folder into the temporary directory without creating it. Tests can then
    // tell from the file or folder appearing whether the dialog wrote anything.
    _norm_patch = (dir_.path() + "norm/").c_str();
    store.INN = "007707083893";
    store.PNOOLR_v.emplace_back();
    const struct {
      int32_t R;
      const char* name;
    } objects[] = {{12, "Цех"}, {3, "Склад"}, {7, "Гараж"}};
    // The numbers 12, 3, 7 are deliberately not ascending, so a list in store order differs from
    // one sorted by number.
    for (const auto& o : objects) {
      _NORM_OBJ obj;
      obj.R = o.R;
      obj.N = o.name;
      store.OBJ_v.push_back(obj);
    }
  }
  void TearDown() override { _norm_patch = saved_; }
  // A reference into the vector: it holds as long as no permit is added to or removed from the
  // store.
  _PNOOLR_REC& permit() { return store.PNOOLR_v[0]; }
  int Run(std::function<void(C_Pnoolr_Param_dlg&)> act) {
    C_Pnoolr_Param_dlg dialog;
    // The dialog works on the store through these pointers, so its edits show in permit() and
    // store at once, even while it is open.
    dialog.p_GLOB_NORM = &store;
    dialog.p_curPNOOLR = &permit();
    dialog.p_OBJ_v = &store.OBJ_v;
    dialog.m_bReadOnly = readOnly;
    driver.OnModal(IDD_PNOOLR_PARAM, [&](CDialog& shown) { act(static_cast<C_Pnoolr_Param_dlg&>(shown)); });
    return static_cast<int>(dialog.DoModal());
  }
  // An object belongs to a permit by carrying a share with the same ID. The ID is copied, so a
  // test has to set it on the permit before calling Link.
  void Link(int object) {
    _PNOOLR_OBJ share;
    share.ID = permit().ID;
    store.OBJ_v[object].PNOOLR_OBJ_v.push_back(share);
  }

  // Declared first and so destroyed last, after the store and driver that may still use the
  // folder.
  TempDir dir_;
  CString saved_;
  ExampleCatalog catalog_;
  WinTestDriver driver;
  MessageRecorder boxes;
  _NORM_STORE store;
  BYTE readOnly = 0;
};

// Without an open period or a site's period a new permit covers the current year; an
// end before the start is refused.
TEST_F(PermitDialogTest, NewPermitGetsAnIdAndTheYearAndNeedsALaterEnd) {
  const int32_t savedIndex = g_CurPeriodIndex;
  // An index of -1 means no open period, which sends the dialog to the current year for its dates.
  // The value is restored at the end of the test because TearDown does not handle it.
  g_CurPeriodIndex = -1;
  const int year = CTime::GetCurrentTime().GetYear();
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              EXPECT_EQ(permit().ID.GetLength(), 32);
              // SpanIncluding returns the leading run of allowed characters. It equals the whole
              // ID only if all 32 are lowercase hexadecimal digits.
              EXPECT_EQ(permit().ID.SpanIncluding("0123456789abcdef"), permit().ID);
              EXPECT_EQ(D::Text(&d, IDC_PRM_ID), "");  // no object yet, and no identifier shown
              EXPECT_EQ(permit().S.GetTime(), Midnight(year, 1, 1).GetTime());
              EXPECT_EQ(permit().E.GetTime(), Midnight(year, 12, 31).GetTime());
              EXPECT_EQ(permit()._changed, 1);
              // The start is 1 January as well, so an end equal to the start is already refused.
              // The dialog stays open and the next date can be entered.
              D::PickDate(&d, IDC_PRM_END, year, 1, 1);
              D::Click(&d, IDOK);
              EXPECT_FALSE(d.IsEnded());
              D::PickDate(&d, IDC_PRM_END, 2037, 12, 31);
              D::Retype(&d, IDC_PRM_SUFFIX, "  -Р  ");
              D::Type(&d, IDC_PRM_NUMBER, "12");
              D::Retype(&d, IDC_PRM_NUMBER, "");
              // The number field is empty by now: backspace there must do no harm, and the emptied
              // field is stored as 0.
              D::PressKey(&d, VK_BACK);
              D::Click(&d, IDOK);
            }),
            IDOK);
  g_CurPeriodIndex = savedIndex;
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Не верный период!"});
  EXPECT_EQ(permit().E.GetTime(), Midnight(2037, 12, 31).GetTime());
  EXPECT_EQ(permit().N_SUF, "-Р");
  EXPECT_EQ(permit().N, 0);
}

// With a period open the new permit's validity is the period's, which the check accepts.
TEST_F(PermitDialogTest, ANewPermitTakesTheOpenPeriodsDatesAndNamesItsObjects) {
  const EnterpriseData savedSite = g_CurEnterpriseFile.OBJ;
  const int32_t savedIndex = g_CurPeriodIndex;
  PeriodData period;
  period.Y = 2023;
  // Together with the year 2023 this gives 1 January to 31 December 2023, as the dates checked
  // below show.
  period.K = 5;
  g_CurEnterpriseFile.OBJ.OTP_v = {period};
  g_CurPeriodIndex = 0;
  // The ID is set but the dates are not: a permit with an ID still gets the dates of the open
  // period.
  permit().ID = "p1";
  Link(1);
  Link(2);
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              EXPECT_EQ(permit().S.GetTime(), Midnight(2023, 1, 1).GetTime());
              EXPECT_EQ(permit().E.GetTime(), Midnight(2023, 12, 31).GetTime());
              EXPECT_EQ(D::Text(&d, IDC_PRM_ID), "Склад; Гараж");
              D::Click(&d, IDOK);
            }),
            IDOK);
  g_CurEnterpriseFile.OBJ = savedSite;
  g_CurPeriodIndex = savedIndex;
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PermitDialogTest, UnchangedPermitEndsCancelledUnchecked) {
  permit().ID = "abc";
  permit().N = 5;
  permit().S = Midnight(2022, 1, 1);
  // With no change made, OK ends before the period check, so start and end being equal raises no
  // message and the permit's mark stays 0.
  permit().E = Midnight(2022, 1, 1);  // a period that the check would refuse
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              EXPECT_EQ(D::Text(&d, IDC_PRM_NUMBER), "5");
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(permit()._changed, 0);
}

TEST_F(PermitDialogTest, AddingObjectsToANewPermit) {
  permit().ID = "p1";
  permit().S = Midnight(2022, 1, 1);
  permit().E = Midnight(2026, 12, 31);
  // Both marks are set so that the save made before the choice of an object can be seen clearing
  // them.
  permit()._changed = permit()._new = 1;
  Link(1);
  std::vector<CString> candidates;
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              EXPECT_EQ(d.m_Objects.GetItemCount(), 1);
              driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
                // The object already linked is left out, and the names carry the number padded to
                // four digits. The list keeps store order: 12 comes before 7.
                for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) candidates.push_back(item.ni);
                shown.EndDialog(IDCANCEL);
              });
              D::Click(&d, IDC_PRM_ADD_OBJECT);
              // The store was written first, which cleared both marks.
              EXPECT_TRUE(FileExists(store._getFileName()));
              EXPECT_EQ(permit()._new, 0);
              EXPECT_EQ(permit()._changed, 0);
              driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
                auto& list = static_cast<ListWindow&>(shown);
                // The index counts the candidates shown, not the store: 1 is the third object of
                // the store, because the second is linked already and missing from the list.
                list.m_nChosen = 1;  // "0007: Гараж"
                list.EndDialog(IDOK);
              });
              D::Click(&d, IDC_PRM_ADD_OBJECT);
              ASSERT_EQ(d.m_Objects.GetItemCount(), 2);
              EXPECT_EQ(d.m_Objects.GetItemText(1, 4), "Гараж");  // in store order
              EXPECT_EQ(d.m_Objects.GetSelected(), 1);
              // The save has cleared the permit's own mark, so the IDOK here comes from the object
              // added afterwards.
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(candidates, (std::vector<CString>{"0012: Цех", "0007: Гараж"}));
  ASSERT_EQ(store.OBJ_v[2].PNOOLR_OBJ_v.size(), 1u);
  EXPECT_EQ(store.OBJ_v[2].PNOOLR_OBJ_v[0].ID, "p1");
  // The new share carries the permit's ID and starts without any waste rows.
  EXPECT_TRUE(store.OBJ_v[2].PNOOLR_OBJ_v[0].rows.empty());
}

TEST_F(PermitDialogTest, AddingRefusals) {
  permit().ID = "p1";
  permit().S = Midnight(2022, 1, 1);
  permit().E = Midnight(2026, 12, 31);
  for (int i = 0; i < 3; ++i) Link(i);
  Run([&](C_Pnoolr_Param_dlg& d) {
    D::Click(&d, IDC_PRM_ADD_OBJECT);
    // The dialog holds a pointer to this same vector, so emptying it takes effect while the dialog
    // is open.
    store.OBJ_v.clear();
    D::Click(&d, IDC_PRM_ADD_OBJECT);
    // A new permit whose store cannot be written adds nothing.
    permit()._new = 1;
    // The object list is still empty here, yet the message is the one about writing. For a new
    // permit the save therefore comes before the look at the objects. _new stays 1, so a later
    // attempt would try to save again.
    store.INN = "12*";
    D::Click(&d, IDC_PRM_ADD_OBJECT);
    EXPECT_EQ(permit()._new, 1);
    d.m_Objects.DeleteAllItems();
    D::Click(&d, IDC_PRM_LIMITS);  // no row: nothing
    D::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не включенные в разрешение объекты отсутствуют!",
                                                   "Объекты отсутствуют!",
                                                   "Ошибка записи файла нормативов!\n\n" +
                                                       ShownPath(store._getFileName()).str()}));
  // Only the permit dialog itself was ever opened: no refusal went as far as the list of objects,
  // nor the missing row as far as the limits.
  EXPECT_EQ(driver.modalTemplates, std::vector<UINT>{IDD_PNOOLR_PARAM});
}

TEST_F(PermitDialogTest, GearOpensTheLimitsOfTheSelectedObject) {
  permit().ID = "p1";
  permit().S = Midnight(2022, 1, 1);
  permit().E = Midnight(2026, 12, 31);
  Link(0);
  Link(2);
  store.OBJ_v[2].PNOOLR_OBJ_v[0].rows.push_back(Row("", kLamps, 1));
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              driver.OnModal(IDD_PNOOLR_LIMIT, [&](CDialog& shown) {
                auto& limits = static_cast<C_Pnoolr_Limit_dlg&>(shown);
                EXPECT_EQ(limits.m_PNOOLR_OBJ.rows.size(), 1u);
                limits.m_PNOOLR_OBJ.rows[0].OS = 4;
                // The field was set past the grid, which would otherwise raise the mark. Without
                // it OK would end the limits dialog with IDCANCEL.
                limits.m_bModified = 1;
                D::Click(&limits, IDOK);
              });
              D::Click(&d, IDC_PRM_LIMITS);  // the last row is selected
              D::Click(&d, IDOK);
            }),
            IDOK);
  // Row 1 of the dialog's list stands for object 2 of the store, as object 1 is not linked. The
  // limits have to go back by that mapping and not by the row number.
  EXPECT_EQ(store.OBJ_v[2].PNOOLR_OBJ_v[0].rows[0].OS, 4);
}

TEST_F(PermitDialogTest, ReadOnlyChangesAndWritesNothing) {
  readOnly = 1;
  permit()._new = 1;
  Link(0);
  EXPECT_EQ(Run([&](C_Pnoolr_Param_dlg& d) {
              EXPECT_FALSE(d.m_Number.IsWindowEnabled());
              D::Click(&d, IDC_PRM_ADD_OBJECT);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_TRUE(permit().ID.IsEmpty());
  EXPECT_EQ(permit().S.GetTime(), 0);
  // The permit is new and has neither ID nor dates, so each default that an editable dialog fills
  // in would show here, as would a save clearing _new.
  EXPECT_EQ(permit()._new, 1);
  EXPECT_FALSE(DirectoryExists(_norm_patch));
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(PermitDialogTest, MissingInputsCloseAtOnce) {
  for (int missing = 0; missing < 3; ++missing) {
    C_Pnoolr_Param_dlg dialog;
    dialog.p_GLOB_NORM = missing == 0 ? nullptr : &store;
    dialog.p_curPNOOLR = missing == 1 ? nullptr : &permit();
    dialog.p_OBJ_v = missing == 2 ? nullptr : &store.OBJ_v;
    // No handler is registered for these dialogs: each must close by itself after naming the
    // pointer that is null, and before it gives the permit an ID.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"!C_Pnoolr_Param_dlg::p_GLOB_NORM", "!C_Pnoolr_Param_dlg::p_curPNOOLR",
                                                   "!C_Pnoolr_Param_dlg::p_OBJ_v"}));
  EXPECT_TRUE(permit().ID.IsEmpty());
}

}  // namespace pnoolr_dialogs_test
