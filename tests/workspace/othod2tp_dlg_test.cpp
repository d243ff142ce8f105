// The statistical waste report page driven beside the periods page: without a period,
// adding and deleting rows, the copy from the wastes section, typed amounts, the waste
// choice, the lock, the payer search and the year's personal-account export.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/number_format.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "ui/grid_edit.h"
#include "waste_page_fixture.h"
#include "workspace/othod2tp_dlg.h"
#include "workspace/waste_2tp_rules.h"

namespace {

using D = WinTestDriver;

// The main window's part as the export and the payer search need it: the request that
// reached the search, and a save that writes the data file when asked.
class Waste2tpHost : public WastePagesHost {
 public:
  bool SaveData() override {
    // The base class does the counting that the tests read as saves. Its result is not used:
    // without writes the save reports success and leaves the disk alone.
    WastePagesHost::SaveData();
    return !writes || g_CurEnterpriseFile.SaveEnterpriseFile();
  }
  // Keeps a copy of the request instead of searching, so a test can look at its fields after the
  // click.
  void _findFP_ByINN(const _REP_FILTER& request) override { requests.push_back(request); }
  // Off at the start of each test, so a page that saves gets a success while no data file appears
  // on the disk.
  bool writes = false;
  std::vector<_REP_FILTER> requests;
};

class Waste2tpPageTest : public WastePagesTest {
 protected:
  void SetUp() override {
    WastePagesTest::SetUp();
    // The id becomes part of the log file name that the payer search test opens, rvk_7_ and the
    // month.
    tpHost.user.id = 7;
    example_site::InstallHost(tpHost, -1);
  }
  // Runs the actions on an unlocked, visible page placed beside the periods page. The page is a
  // local of the frame callback, so nothing may keep a pointer to it after the actions return.
  void OnPage(int period, const std::function<void(COthod2tpDlg&)>& actions) {
    OnFrame([&](CWnd& frame, CDlg_ReportPeriods&) {
      COthod2tpDlg page(&frame);
      page.Create(IDD_PAGE_WASTE_2TP, &frame);
      page.ShowWindow(SW_SHOW);
      FocusGrid(page);
      // Has to be set before UpdatePage, which takes m_pPeriod from this index; an index without a
      // period leaves the pointer null.
      g_CurPeriodIndex = period;
      page.UpdatePage();
      page.SetPageLock(false);
      actions(page);
    });
  }
  // Gives the period's own rows, not a copy, so a test can both fill and check them. The page must
  // have a period, as m_pPeriod is dereferenced unchecked.
  static std::vector<WasteRow>& Rows(COthod2tpDlg& page) { return page.m_pPeriod->OT2TP.rows; }
  static void FocusGrid(COthod2tpDlg& page) {
    page.m_Grid.SetFocus();
  }
  // Goes the way of a user: F2 opens the cell editor, Enter closes it and hands the text to the
  // page. The text is set only if an editor opened, so a cell that refuses editing gets just the
  // two keys.
  static void TypeInto(COthod2tpDlg& page, int column, int row, const char* text) {
    FocusGrid(page);
    page.m_Grid.SetFocusCell(GridCell{column, row});
    D::PressKey(&page, VK_F2);
    if (page.m_Grid.IsEditing()) page.m_Grid.GetEdit()->SetWindowText(text);
    D::PressKey(&page, VK_RETURN);
  }
  // Opens the editor of the code cell and clicks the button inside it, which brings up the waste
  // picker. The answer has to be queued with AnswerPicker beforehand. A failed ASSERT leaves this
  // helper only, and the calling test goes on.
  static void PressCodeButton(COthod2tpDlg& page, int row) {
    FocusGrid(page);
    page.m_Grid.SetFocusCell(GridCell{k2tpColCode, row});
    D::PressKey(&page, VK_F2);
    ASSERT_TRUE(page.m_Grid.IsEditing());
    CGridButton& button = page.m_Grid.GetEdit()->Button();
    D::Mouse(&button, WM_LBUTTONDOWN, 3, 3);
    D::Mouse(&button, WM_LBUTTONUP, 3, 3);
  }
  // Asks the page's own notification handler for the text, as the grid does when it draws, so the
  // marks and number format the page adds are included.
  static CString CellText(COthod2tpDlg& page, int column, int row) {
    GridNotifyRecord record;
    record.mask = GRID_MASK_TEXT;
    record.column = column;
    record.row = row;
    LRESULT result = 0;
    page.OnGetCellText(&record.hdr, &result);
    return record.text;
  }
  // IsWindowVisible also looks at the parent windows, so the page itself must be shown before this
  // can return true. The id must exist on the page.
  static bool Visible(COthod2tpDlg& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
  // Builds the expected export name from the region, the site key, the year and today's date, for
  // example 22_005260000001_2021_ followed by eight date digits and .xml.
  std::string ExportFile(const char* region) const {
    CString name;
    name.Format("%s_005260000001_2021_%s.xml", region, CTime::GetCurrentTime().Format("%Y%m%d").GetString());
    return name.str();
  }

  Waste2tpHost tpHost;
};

// The 2021 period has rows in both waste sections, so a page that fell back to it despite the bad
// index would show a row count or a save.
TEST_F(Waste2tpPageTest, WithoutAPeriodOnlyAddSpeaks) {
  Period(kPeriod2021Q2).OT2TP.rows = {Row("40211001624")};
  Period(kPeriod2021Q2).OT.rows = {Row("40211001624")};
  for (int index : {-1, 4}) {
    OnPage(index, [&](COthod2tpDlg& page) {
      EXPECT_EQ(page.m_pPeriod, nullptr);
      EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
      // The silent buttons go first, while the list of messages must still be empty; Add comes
      // after them because it is the one that speaks.
      for (int id : {IDC_2TP_DELETE, IDC_2TP_COPY, IDC_2TP_REPORT, IDC_2TP_XML}) D::Click(&page, id);
      EXPECT_TRUE(boxes.texts.empty());
      EXPECT_EQ(tpHost.saves, 0);
      D::Click(&page, IDC_2TP_ADD);
      EXPECT_EQ(boxes.texts, std::vector<std::string>{"Сначала создайте отчетный период на закладке Отчеты!"});
      EXPECT_EQ(driver.modalTemplates.size(), 1u);  // the frame alone: no picker
      boxes.texts.clear();
    });
    // The driver gathers templates over both passes; without this the second pass would count two
    // frames instead of one.
    driver.modalTemplates.clear();
  }
}

TEST_F(Waste2tpPageTest, AddOnlyWhatThePickerChoseAndDeleteRows) {
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    // A null answer stands for a picker closed without a choice: no row, no message and no changed
    // flag.
    AnswerPicker(nullptr);
    D::Click(&page, IDC_2TP_ADD);
    EXPECT_TRUE(Rows(page).empty());
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(g_bDataChanged, 0);

    AnswerPicker([](WasteRow& row) { row.F4 = "40211001624"; });
    D::Click(&page, IDC_2TP_ADD);
    ASSERT_EQ(Rows(page).size(), 1u);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 1);
    EXPECT_EQ(g_bDataChanged, 1);

    // The waste is already in row index 0, and the question counts from 1, hence position 1. No
    // must leave the list at one row.
    AnswerPicker([](WasteRow& row) { row.F4 = "40211001624"; });
    boxes.answers = {IDNO};
    D::Click(&page, IDC_2TP_ADD);
    EXPECT_EQ(boxes.texts.back(), "Такой отход уже имеется в списке!\n- позиция 1\n\nДобавить новую строку?");
    EXPECT_EQ(Rows(page).size(), 1u);

    // The only row goes and leaves an empty grid.
    boxes.answers = {IDYES};
    D::Click(&page, IDC_2TP_DELETE);
    EXPECT_EQ(boxes.texts.back(), "Удалить?\n\n Строка: 1\n Отход: 40211001624");
    EXPECT_TRUE(Rows(page).empty());
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);

    // These rows bypass the page, so the grid has to be told their number before the focus can be
    // put on one of them.
    Rows(page) = {Row("40211001624"), Row("73310001724"), Row("46101001205")};
    page.m_Grid.SetRowCount(3);
    page.m_Grid.SetFocusCell(GridCell{1, 0});
    boxes.answers = {IDYES};
    D::Click(&page, IDC_2TP_DELETE);
    ASSERT_EQ(Rows(page).size(), 2u);
    EXPECT_EQ(Rows(page)[0].F4, "73310001724");
    // The focus stays on index 0, which now holds the row that was second.
    EXPECT_EQ(page.m_Grid.GetCurRow(), 0);
    EXPECT_EQ(driver.Leftovers(), "");
  });
}

TEST_F(Waste2tpPageTest, CopyFromTheWastesSection) {
  // Every amount below has its own value from 1 to 11, so a field copied into the wrong column
  // shows up as a wrong number.
  WasteRow tko = Row("73310001724", 10.0), other = Row("40211001624", 10.0);
  for (WasteRow* row : {&tko, &other}) {
    row->OP = 1.0;
    row->S_I = 2.0;
    row->S_O = 3.0;
    row->S_Z = 4.0;
    row->P_I = 5.0;
    row->P_O = 6.0;
    row->P_H = 7.0;
    row->P_Z = 8.0;
    row->mass_store = 9.0;
    row->RP = 11.0;
  }
  // This flag changes where the amounts go: P_Z, 8, lands in column 13 instead of 18, and P_I, P_O
  // and P_H, 5, 6 and 7, are left out. The other row keeps all four in columns 15 to 18.
  tko._TKO = 1;
  tko.SN = "ТКО";
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    D::Click(&page, IDC_2TP_COPY);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные в разделе отходы отсутствуют!"});
    EXPECT_TRUE(Rows(page).empty());

    page.m_pPeriod->OT.rows = {tko, other};
    boxes.texts.clear();
    D::Click(&page, IDC_2TP_COPY);
    EXPECT_TRUE(boxes.texts.empty());  // nothing to replace: no question
    ASSERT_EQ(Rows(page).size(), 2u);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    // Column 4 is the opening stock RP: it stays 0 although the source rows hold 11, so the copy
    // does not carry it over.
    const struct {
      int column;
      double tko, other;
    } columns[] = {{4, 0, 0},  {5, 10, 10}, {6, 1, 1},  {9, 2, 2},   {12, 3, 3}, {13, 8, 0}, {14, 0, 0},
                   {15, 0, 5}, {16, 0, 6},  {17, 0, 7}, {18, 0, 8}, {19, 9, 9}, {20, 4, 4}};
    for (const auto& c : columns) {
      EXPECT_EQ(*Waste2tpField(Rows(page)[0], c.column), c.tko) << c.column;
      EXPECT_EQ(*Waste2tpField(Rows(page)[1], c.column), c.other) << c.column;
    }
    EXPECT_EQ(Rows(page)[0].SN, "ТКО");
    EXPECT_EQ(Rows(page)[0]._TKO, 1);
    // The end stock comes to -20. The 4 of column 20 and the 9 of column 19 take no part in it.
    EXPECT_EQ(CellText(page, 21, 1), FormatNumber(10 + 1 - 2 - 3 - 5 - 6 - 7 - 8));

    // With one row left the page has something to replace, so the copy asks. The count then tells
    // the answers apart: 1 after No, 2 after Yes, and 3 would mean the rows were appended.
    Rows(page).pop_back();
    boxes.answers = {IDNO};
    D::Click(&page, IDC_2TP_COPY);
    EXPECT_EQ(boxes.texts.back(),
              "Введенные данные будут удалены\nи заменены сведениями из раздела 4.Отходы\n\nПродолжить?");
    EXPECT_EQ(Rows(page).size(), 1u);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_2TP_COPY);
    EXPECT_EQ(Rows(page).size(), 2u);
  });
}

TEST_F(Waste2tpPageTest, TypedAmountsRecalculateTheEndAndOtherColumnsTakeNothing) {
  Period(kPeriod2021Q2).OT2TP.rows = {Row("40211001624")};
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    // A reference into the period's vector; it holds through the test because nothing here adds or
    // removes rows.
    WasteRow& row = Rows(page)[0];
    // A decimal comma is accepted. The row starts with zero amounts, so the end stock equals the
    // typed 7.25.
    TypeInto(page, 6, 0, "7,25");
    EXPECT_EQ(row.OP, 7.25);
    EXPECT_EQ(CellText(page, 21, 0), FormatNumber(7.25));
    EXPECT_EQ(g_bDataChanged, 1);

    // Column 9 is subtracted: 7.25 - 10 gives -2.75, and a negative end turns the cell red, since
    // a COLORREF keeps red in its lowest byte.
    TypeInto(page, 9, 0, "10");
    EXPECT_EQ(row.M6, -2.75);
    EXPECT_EQ(row._CLR_DECL, 0x0000FFu);
    // A decimal point and blanks around the number are accepted too. 2.75 + 7.25 - 10 is exactly
    // 0, which is no longer negative, so the colour returns to grey.
    TypeInto(page, 4, 0, "  2.75 ");
    EXPECT_EQ(row.RP, 2.75);
    EXPECT_EQ(row.M6, 0.0);
    EXPECT_EQ(row._CLR_DECL, 0xC8C8C8u);

    // A copy by value, because row is a reference and would change along with the data it is
    // compared to.
    const WasteRow before = row;
    g_bDataChanged = 0;
    // The handlers are called directly, so the page itself has to refuse these columns, whether or
    // not the grid would open an editor there. Column 21 is the calculated end.
    for (int column : {0, 1, 2, 3, 21}) {
      GridNotifyRecord record;
      record.column = column;
      record.row = 0;
      record.text = "9";
      LRESULT result = 0;
      page.OnSetEditText(&record.hdr, &result);
      page.OnEditClosed(&record.hdr, &result);
    }
    EXPECT_EQ(row.F4, before.F4);
    EXPECT_EQ(row.M6, before.M6);
    EXPECT_EQ(row.RP, before.RP);
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(Waste2tpPageTest, NamesCodesAndTheWasteChoice) {
  // Row puts the old code into F, while a current code is kept in F4; the checks after the choice
  // rely on this.
  WasteRow old = Row("9120040001004"), named = Row("9120040001004"), clothes = Row("40211001624");
  named.SN = "Своё название";
  Period(kPeriod2021Q2).OT2TP.rows = {clothes, old, named};
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    // An old code is shown through its current waste and marked with asterisks, before the name
    // and after the code. A name typed by the user replaces the marked name, but the code keeps
    // its mark.
    EXPECT_EQ(CellText(page, 1, 1), "**мусор от офисных помещений");
    EXPECT_EQ(CellText(page, 2, 1), "73310001724**");
    EXPECT_EQ(CellText(page, 1, 2), "Своё название");
    EXPECT_EQ(CellText(page, 2, 2), "73310001724**");
    EXPECT_EQ(CellText(page, 0, 2), "3");

    // The picker gets the current code of the old one; choosing the first row's waste
    // asks with its position, and No keeps the row.
    CString offered;
    auto chooseClothes = [&](WasteRow& row) {
      offered = row.F4;
      row.F4 = "40211001624";
    };
    AnswerPicker(chooseClothes);
    boxes.answers = {IDNO};
    PressCodeButton(page, 1);
    EXPECT_EQ(offered, "73310001724");
    EXPECT_EQ(boxes.texts.back(), "Такой отход уже имеется в списке!\n- позиция 1\n\nПродолжить?");
    // Refusing the duplicate must leave the old code in place, not only skip the new one.
    EXPECT_EQ(Rows(page)[1].F, "9120040001004");

    AnswerPicker(chooseClothes);
    boxes.answers = {IDYES};
    PressCodeButton(page, 1);
    EXPECT_EQ(Rows(page)[1].F4, "40211001624");
    // Accepting the choice empties the old code, so the row is no longer treated as an outdated
    // one.
    EXPECT_EQ(Rows(page)[1].F, "");

    // The same waste again: no question, no change.
    boxes.texts.clear();
    g_bDataChanged = 0;
    // The picker returns the row as it was. Row 1 now holds the same waste, so an unchanged choice
    // has to be recognised before duplicates are looked for, or the question would come up.
    AnswerPicker([](WasteRow&) {});
    PressCodeButton(page, 0);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(Waste2tpPageTest, RefreshKeepsTheChangedFlag) {
  Period(kPeriod2021Q2).OT2TP.rows = {Row("40211001624")};
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    // Both values matter: 0 shows that a refresh does not report a change, 1 that it does not lose
    // an unsaved one.
    for (uint8_t flag : {0, 1}) {
      g_bDataChanged = flag;
      page.UpdatePage();
      EXPECT_EQ(g_bDataChanged, flag);
    }
  });
}

// The page as the main window makes it while its switch is on, locked through the page
// protocol.
TEST_F(Waste2tpPageTest, ALockedPeriodTakesNoChange) {
  // The two sections hold different codes, so a copy that got past the lock would show in F4.
  Period(kPeriod2021Q2).OT2TP.rows = {Row("40211001624")};
  Period(kPeriod2021Q2).OT.rows = {Row("73310001724")};
  OnFrame([&](CWnd& frame, CDlg_ReportPeriods&) {
    const WorkspacePageMaker maker = FindWorkspacePageMaker(IDD_PAGE_WASTE_2TP);
    ASSERT_NE(maker, nullptr);
    // The pointer made owns the page; the page pointer below it is only a view and is valid while
    // made lives.
    std::unique_ptr<WorkspacePage> made = maker(&frame);
    auto* page = dynamic_cast<COthod2tpDlg*>(made->PageWindow());
    ASSERT_NE(page, nullptr);
    g_CurPeriodIndex = kPeriod2021Q2;
    made->RefreshPage();
    page->ShowWindow(SW_SHOW);
    made->LockPage(1);
    for (int id : {IDC_2TP_ADD, IDC_2TP_DELETE, IDC_2TP_COPY, IDC_2TP_SAVE, IDC_2TP_XML})
      EXPECT_FALSE(Visible(*page, id)) << id;
    EXPECT_TRUE(Visible(*page, IDC_2TP_REPORT));
    EXPECT_TRUE(Visible(*page, IDC_2TP_ORG_INFO));
    EXPECT_EQ(D::Text(page, IDC_2TP_ORG_INFO), "сведения об организации");
    EXPECT_FALSE(page->m_Grid.GetAllowEdit());

    // Yes is queued for every question, so an action that slipped past the lock would really
    // change something instead of stopping at a refusal.
    boxes.answers = {IDYES, IDYES, IDYES};
    // Hidden buttons cannot be clicked, so the handlers are called directly: each has to respect
    // the lock by itself.
    page->OnAdd();
    page->OnDelete();
    page->OnCopyFromWastes();
    page->OnSave();
    page->OnBtnXmlYear();
    GridNotifyRecord record;
    record.column = 5;
    record.row = 0;
    record.text = "3";
    LRESULT result = 0;
    page->OnSetEditText(&record.hdr, &result);
    ASSERT_EQ(Rows(*page).size(), 1u);
    EXPECT_EQ(Rows(*page)[0].F4, "40211001624");
    EXPECT_EQ(Rows(*page)[0].OS, 0.0);
    EXPECT_EQ(tpHost.saves, 0);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(driver.modalTemplates.size(), 1u);

    made->LockPage(0);
    EXPECT_TRUE(Visible(*page, IDC_2TP_XML));
    EXPECT_TRUE(page->m_Grid.GetAllowEdit());
  });
}

TEST_F(Waste2tpPageTest, PayerSearchKeepsTheZerosOnlyInTheTitle) {
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    D::Click(&page, IDC_2TP_ORG_INFO);
    ASSERT_EQ(tpHost.requests.size(), 1u);
    const _REP_FILTER& request = tpHost.requests[0];
    EXPECT_EQ(request.title, "005260000001");
    // The twelve-character key loses its two leading zeros here and becomes a ten-digit INN, while
    // the title keeps the key whole.
    EXPECT_EQ(request.inn, "5260000001");
    EXPECT_EQ(request.list_no, 2);
    EXPECT_EQ(request.req_no, 0);
    EXPECT_EQ(request.status, 3);
    const std::string log = ReadBytes(
        program.file("base/Data/log/rvk_7_" + std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat"));
    EXPECT_NE(log.find("005260000001"), std::string::npos) << log;
  });
}

TEST_F(Waste2tpPageTest, YearExportSavesFirstAndTellsTheOutcome) {
  namespace fs = std::filesystem;
  OnPage(kPeriod2021Q2, [&](COthod2tpDlg& page) {
    // No report rows: nothing saved, nothing said, even with other sections filled.
    page.m_pPeriod->OT.rows = {Row("40211001624")};
    D::Click(&page, IDC_2TP_XML);
    EXPECT_EQ(tpHost.saves, 0);
    EXPECT_TRUE(boxes.texts.empty());

    Rows(page) = {Row("40211001624")};
    // With the file gone and writes still off, the save is counted but puts nothing on the disk.
    // The collection reads from the disk, so it finds no data for the year and makes no export
    // folder.
    ASSERT_TRUE(DeleteFileAt(g_CurEnterpriseFile.path));
    g_CurEnterpriseFile.OBJ.stamp = FileStamp();  // a site whose file is yet to be made
    D::Click(&page, IDC_2TP_XML);
    EXPECT_EQ(tpHost.saves, 1);
    EXPECT_EQ(boxes.texts.back(), "Данные за 2021 год отсутствуют!");
    EXPECT_FALSE(fs::exists(program.file("base/Data/Xml_rep")));

    // The save writes the file that the collection then reads; the collection's remarks
    // are answered "Да" from here on.
    tpHost.writes = true;
    boxes.answers.assign(10, IDYES);
    D::Click(&page, IDC_2TP_XML);
    EXPECT_EQ(tpHost.saves, 2);
    EXPECT_EQ(boxes.texts.back(), "Экспорт 2021 года завершен.\nВыгружено: 1 объект\nДанные сохранены в файл: " +
                                      ExportFile("22"));
    EXPECT_TRUE(fs::exists(program.file("base/Data/Xml_rep/" + ExportFile("22"))));

    // With M empty the region part of the file name becomes 00 instead of 22.
    g_CurEnterpriseFile.OBJ.M.Empty();
    D::Click(&page, IDC_2TP_XML);
    EXPECT_TRUE(fs::exists(program.file("base/Data/Xml_rep/" + ExportFile("00"))));

    fs::remove_all(program.file("base/Data/Xml_rep"));
    // A plain file takes the name of the export folder, so the folder cannot be made and the
    // export has to report the failure.
    WriteBytes(program.file("base/Data/Xml_rep"), "");
    D::Click(&page, IDC_2TP_XML);
    EXPECT_EQ(boxes.texts.back(), "Ошибка сохранения файла!");

    // A key that is no plain INN names no file.
    fs::remove(program.file("base/Data/Xml_rep"));
    // The key goes into the file name, so one with path characters is refused before the folder is
    // made, as the last check shows.
    g_CurEnterpriseFile.OBJ.INN = "../00526000";
    boxes.texts.clear();
    D::Click(&page, IDC_2TP_XML);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка сохранения файла!"});
    EXPECT_FALSE(fs::exists(program.file("base/Data/Xml_rep")));
  });
}

}  // namespace
