// The water substances page on a tab and in the host, and its card: the list and its
// searches, the mass calculation and the discharge row, the card's rules and rights,
// and the two workbook synchronisations with their rights and failures.

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "common/message_pump.h"
#include "model/discharge_block.h"
#include "office/workbook_texts.h"
#include "page_fixture.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/win/edit.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/sprav_voda_dlg.h"
#include "refbooks/pages/voda_prop_dlg.h"
#include "refbooks/water_pollutants.h"
#include "ui/ref_book_host_dlg.h"

namespace {



// The gaps and overlaps are what the tests work on. Substance 2 has no pds and no cod_913, 12 has
// no name_344 or name_pnv, and 20 has no year. Substances 1 and 20 share cod_913 4, which is also
// the cod_344 of substance 2, so a search that mixed up the two orders would show. Adding or
// moving a row shifts the indexes used with voda_v and the list.
const char kWaterRows[] =
    "<E ind=\"1\" name=\"Взвешенные вещества\" use=\"1\" pds=\"366\" vss=\"1830\" year=\"2003\" p_16pdv=\"975.4\" "
    "cod_2tp=\"1\" name_2tp=\"Взвешенные вещества\" cod_pnv=\"1\" cod_344=\"3\" name_344=\"Взвешенные (344)\" "
    "cod_913=\"4\" name_913=\"Взвешенные (913)\" />\r\n"
    "<E ind=\"2\" name=\"БПК полн.;БПК\" vss=\"455\" year=\"2003\" cod_2tp=\"2\" name_2tp=\"Биохимическое "
    "потребление\" cod_344=\"4\" name_344=\"БПК (344)\" />\r\n"
    "<E ind=\"12\" name=\"Нефтепродукты (нефть)\" use=\"1\" pds=\"5510\" vss=\"27550\" year=\"2003\" cod_pnv=\"44\" "
    "cod_344=\"80\" cod_913=\"9\" />\r\n"
    "<E ind=\"20\" name=\"Азот аммонийный\" cod_pnv=\"8\" name_pnv=\"Азот (ПНВ)\" cod_344=\"10\" cod_913=\"4\" />\r\n";

// The cells of the workbook a fake spreadsheet shows: (sheet, cell) to shown text.
std::map<std::pair<int, std::string>, CString> g_cells;
// Counts the calls of OpenFake; the two failing openers leave it alone.
int g_opened = 0;

class FakeWorkbook : public WorkbookTexts {
 public:
  // A cell that was not set reads as empty text, as in a blank sheet, so a test ends its data
  // simply by leaving out a row.
  CString Text(int sheet, const char* cell) override {
    auto found = g_cells.find({sheet, cell});
    return found == g_cells.end() ? CString() : found->second;
  }
};

std::unique_ptr<WorkbookTexts> OpenFake(const CString&) {
  ++g_opened;
  return std::make_unique<FakeWorkbook>();
}
// A null result plays the machine on which the spreadsheet cannot be started; the opener below
// plays a spreadsheet that runs but rejects the file.
std::unique_ptr<WorkbookTexts> OpenNone(const CString&) { return nullptr; }
std::unique_ptr<WorkbookTexts> OpenUnreadable(const CString&) {
  throw COleDispatchException("Это не книга Excel: /x.xls", DISP_E_EXCEPTION);
}

class WaterPageTest : public BookPageTest {
 protected:
  // The file has to be written before LoadVoda reads it. Reloading here also undoes what an
  // earlier test did to the global voda_v, such as emptying it. The opener is global as well, so
  // the previous one is kept for the destructor to put back.
  WaterPageTest() {
    WriteBook("voda.xml", BookText("voda", kWaterRows));
    LoadVoda();
    RegisterRefBookPages();
    previousOpener_ = SetWorkbookTextsOpener(&OpenFake);
    g_cells.clear();
    g_opened = 0;
  }
  ~WaterPageTest() override { SetWorkbookTextsOpener(previousOpener_); }
  void OnTab(const std::function<void(CSpravVodaDlg&)>& action) {
    CSpravVodaDlg page;
    TabHostDlg window(page);
    driver_.OnModal(TabHostDlg::IDD, [&](CDialog& shown) {
      action(page);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // Runs the page in the host for the row; returns the host's result.
  int InHost(DischargeRow& row, const std::function<void(CSpravVodaDlg&)>& action) {
    // The row is passed by address and changed in place, so the caller inspects its own object
    // afterwards. Unlike OnTab, this helper does not end the dialog: the action has to do so by
    // OK, by a double click or by EndDialog, or DoModal would not return.
    CRefBookHostDlg host;
    host.m_nMode = REFBOOK_WATER;
    host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
    driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
      auto* page = dynamic_cast<CSpravVodaDlg*>(host.GetPage());
      ASSERT_TRUE(page);
      action(*page);
      // Runs the messages still waiting after the action, such as those a double click leaves
      // behind.
      D::Pump();
    });
    return host.DoModal();
  }
  static std::vector<CString> Codes(CSpravVodaDlg& page) {
    std::vector<CString> codes;
    for (int row = 0; row < page.m_list.GetItemCount(); ++row) codes.push_back(page.m_list.GetItemText(row, 0));
    return codes;
  }
  // Sends the command straight to the page with no control handle, so a command can be run without
  // finding and clicking a button for it.
  static void Command(CWnd& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

  WorkbookTextsOpener previousOpener_ = nullptr;
};

TEST_F(WaterPageTest, ListCodesAndSearches) {
  OnTab([&](CSpravVodaDlg& page) {
    CListCtrl& list = page.m_list;
    ASSERT_EQ(Codes(page), (std::vector<CString>{"1", "2", "12", "20"}));
    EXPECT_EQ(list.GetItemText(0, 3), "366,00");
    EXPECT_EQ(list.GetItemText(0, 6), "975,40");
    // The list shows the name up to the semicolon, while field 1066 below shows the stored text
    // with both variants.
    EXPECT_EQ(list.GetItemText(1, 1), "БПК полн.");
    // No rate within the permissible discharge: both rate cells empty.
    EXPECT_EQ(list.GetItemText(1, 3), "");
    EXPECT_EQ(list.GetItemText(1, 4), "");
    EXPECT_EQ(list.GetItemText(3, 5), "");
    EXPECT_FALSE(page.GetDlgItem(IDOK)->IsWindowVisible());
    // Both order codes: the name of order 913 is shown; only 344: its own name.
    EXPECT_EQ(D::Text(&page, 1072), "Взвешенные (913)");
    EXPECT_EQ(D::Text(&page, 1105), "1");
    D::ClickListItem(&page, 1103, 1, 1);
    EXPECT_EQ(D::Text(&page, 1072), "БПК (344)");
    EXPECT_EQ(D::Text(&page, 1073), "");
    EXPECT_EQ(D::Text(&page, 1066), "БПК полн.;БПК");
    // The name search looks into the names of form 2-ТП too, whatever the case.
    D::Type(&page, 1053, "БИОХИМ");
    EXPECT_EQ(Codes(page), std::vector<CString>{"2"});
    // Type appends where Retype replaces, so the field now holds "БИОХИМъъ", which matches
    // nothing.
    D::Type(&page, 1053, "ъъ");
    EXPECT_TRUE(Codes(page).empty());
    // An order code lists by the code alone; the name field keeps its text.
    D::Type(&page, 1059, "4");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"1", "20"}));
    EXPECT_EQ(D::Text(&page, 1053), "БИОХИМъъ");
    D::Retype(&page, 1058, "80");
    EXPECT_EQ(Codes(page), std::vector<CString>{"12"});
    // A double click on the tab hands nothing over and closes nothing.
    D::ClickListItem(&page, 1103, 0, 1, true);
    D::Pump();
    EXPECT_FALSE(static_cast<CDialog*>(page.GetParent()->GetParent())->IsEnded());
  });
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WaterPageTest, MassCalculation) {
  OnTab([&](CSpravVodaDlg& page) {
    EXPECT_FALSE(page.GetDlgItem(1054)->IsWindowEnabled());
    D::Click(&page, 1129);
    ASSERT_TRUE(page.GetDlgItem(1054)->IsWindowEnabled());
    // Field 1055 is a quarter of field 1054: 1000 gives 250. The link works in both directions, as
    // the "abc" below shows.
    D::Retype(&page, 1054, "1000");
    EXPECT_EQ(D::Text(&page, 1055), "250");
    D::Retype(&page, 1056, "2");
    D::Retype(&page, 1057, "0,5");
    D::Retype(&page, 1060, "10");
    // The difference of 1056 and 1057 is 2 - 0.5 = 1.5, and the 10 in field 1060 takes off ten
    // percent: 1000 * 1.5 * 0.9 / 1000000 = 0.00135. Field 1062 is a quarter of that, 0.0003375.
    EXPECT_EQ(D::Text(&page, 1061), "0,00135");
    EXPECT_EQ(D::Text(&page, 1062), "0,0003375");
    // With both values at 2 the difference is zero, and so is the mass.
    D::Retype(&page, 1057, "2");
    EXPECT_EQ(D::Text(&page, 1061), "0");
    // Text that is not a number counts as 0 and carries over to the yearly field.
    D::Retype(&page, 1055, "abc");
    EXPECT_EQ(D::Text(&page, 1054), "0");
    // Clearing the tick empties the inputs along with the results; they do not fall back to 0.
    D::Click(&page, 1129);
    for (int id : {1054, 1055, 1056, 1057, 1060, 1061, 1062}) EXPECT_EQ(D::Text(&page, id), "") << id;
  });
}

TEST_F(WaterPageTest, PickerShowsTheRowAndWritesItBackOnConfirm) {
  DischargeRow row;
  row.NV = 3;
  row.NAMEV = "Выпуск в реку";
  row.C = 12;
  row.period_k = 2;
  row.UC = 1;
  row.UV = 300;
  row.UK = 2;
  row.UF = 0.5;
  row.UO = 10;
  const int result = InHost(row, [&](CSpravVodaDlg& page) {
    // The value 12 is a substance code, not an index; it sits in the third row of the list.
    EXPECT_EQ(page.m_list.GetSelected(), 2);
    EXPECT_FALSE(page.GetDlgItem(1088)->IsWindowVisible());
    EXPECT_EQ(D::Text(&page, 1063), "3");
    EXPECT_EQ(D::Text(&page, 1055), "300");
    // The row's 300 goes into the quarterly field and four times as much into the yearly one. The
    // mass follows as 1200 * 1.5 * 0.9 / 1000000 = 0.00162.
    EXPECT_EQ(D::Text(&page, 1054), "1200");
    EXPECT_EQ(D::Text(&page, 1061), "0,00162");
    // The additional coefficient goes into the row at once.
    D::Click(&page, 1130);
    EXPECT_EQ(row.KVO, 0.5);
    // The blanks around the name are cut off on the way into the row, while the one inside it
    // stays.
    D::Retype(&page, 1064, " Выпуск 2 ");
    D::Click(&page, IDOK);
  });
  // On confirmation the host returns the chosen substance's code, so it equals the code written
  // into the row.
  EXPECT_EQ(result, 12);
  EXPECT_EQ(row.C, 12);
  EXPECT_EQ(row.NAMEV, "Выпуск 2");
  EXPECT_EQ(row.UC, 1);
  EXPECT_EQ(row.UV, 300);
  EXPECT_EQ(row.UK, 2);

  // Unticked: the row's inputs stay as they were, its flag is cleared.
  row.UV = 300;
  EXPECT_EQ(InHost(row, [&](CSpravVodaDlg& page) {
              // Unticking empties the fields on the page, yet the checks below find the row's 300
              // and 10 unchanged: the blanks are not written back. The double click on the first
              // row then confirms substance 1, which is also the result.
              D::Click(&page, 1129);
              EXPECT_EQ(D::Text(&page, 1055), "");
              D::ClickListItem(&page, 1103, 0, 1, true);
            }),
            1);
  EXPECT_EQ(row.C, 1);
  EXPECT_EQ(row.UC, 0);
  EXPECT_EQ(row.UV, 300);
  EXPECT_EQ(row.UO, 10);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WaterPageTest, PickerWithAMissingSubstanceSaysSoAndAnEmptyBookRefusesToConfirm) {
  DischargeRow row;
  // The book has no substance 77, so the page reports it and falls back to the first row.
  row.C = 77;
  InHost(row, [&](CSpravVodaDlg& page) {
    EXPECT_EQ(page.m_list.GetSelected(), 0);
    static_cast<CDialog*>(page.GetParent())->EndDialog(-1);
  });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Вещество в справочнике отсутствует!"});
  voda_v.clear();
  messages_.texts.clear();
  // With -1 there is no substance to look for, so the message about a missing one does not appear;
  // the refusal of OK is the single text expected.
  row.C = -1;
  EXPECT_EQ(InHost(row,
                   [&](CSpravVodaDlg& page) {
                     D::Click(&page, IDOK);
                     D::Pump();
                     // OK was refused and the host is still open, so the test has to end it
                     // itself.
                     static_cast<CDialog*>(page.GetParent())->EndDialog(-1);
                   }),
            -1);
  EXPECT_EQ(row.C, -1);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не выбрана позиция в справочнике!"});
}

TEST_F(WaterPageTest, CardEditIsSavedAndOthersSeeItReadOnly) {
  OnTab([&](CSpravVodaDlg& page) {
    D::ClickListItem(&page, 1103, 3, 1);
    driver_.OnModal(IDD_VODA_PROP, [&](CDialog& card) {
      // The comma is the decimal sign on screen. The same 12.5 appears as "12,50" in the list and
      // as "12.5" with a point in the file.
      D::Retype(&card, 1065, "12,5");
      D::Retype(&card, 1070, "Азот'ПНВ");
      // "05" is refused at OK, where the stored year 0 becomes 2003.
      D::Type(&card, 1068, "5");
      EXPECT_EQ(D::Text(&card, 1068), "05");
      D::Click(&card, IDOK);
      EXPECT_FALSE(card.IsEnded());
      EXPECT_EQ(D::Text(&card, 1068), "2003");
      D::Click(&card, IDOK);
    });
    D::Click(&page, 1088);
    EXPECT_EQ(page.m_list.GetItemText(3, 5), "2003");
    EXPECT_EQ(page.m_list.GetItemText(3, 3), "12,50");
  });
  EXPECT_EQ(voda_v[3].pds, 12.5);
  EXPECT_EQ(voda_v[3].year, 2003);
  EXPECT_EQ(voda_v[3].name_pnv, "Азот'ПНВ");  // ПНВ names are kept as typed
  EXPECT_NE(ReadBook("voda.xml").find("pds=\"12.5\""), std::string::npos);

  // The administrator role alone does not allow editing: with id 7 the card opens read-only, and
  // its OK leaves the file as it was.
  LogIn(7, ROLE_ADMIN);
  const std::string before = ReadBook("voda.xml");
  OnTab([&](CSpravVodaDlg& page) {
    driver_.OnModal(IDD_VODA_PROP, [&](CDialog& card) {
      EXPECT_FALSE(card.GetDlgItem(1079)->IsWindowEnabled());
      EXPECT_TRUE(static_cast<CEdit*>(card.GetDlgItem(1066))->GetStyle() & ES_READONLY);
      D::Click(&card, IDOK);
    });
    D::Click(&page, 1088);
  });
  EXPECT_EQ(ReadBook("voda.xml"), before);
}

TEST_F(WaterPageTest, CardFieldRules) {
  // The card is run without the page, so the test fills in what it needs: a copy of the record,
  // the right to edit and the record's position in voda_v. The copy's year is set to 2016 so that
  // a refused year has a value of its own to return to.
  CVodaPropDlg card;
  card.rec = voda_v[0];
  card._edit = true;
  card._pos = 0;
  card.rec.year = 2016;
  driver_.OnModal(IDD_VODA_PROP, [&](CDialog& shown) {
    const std::string name250(250, 'a');
    D::Retype(&shown, 1066, name250.c_str());
    // The name already has 250 characters, so one more is not taken. Field 1064 below stops at 50
    // characters and field 1063 at four digits, which is why cod_2tp ends up as 1234.
    D::Type(&shown, 1066, "b");
    EXPECT_EQ(D::Text(&shown, 1066), name250.c_str());
    D::Retype(&shown, 1066, "Взвесь 'тест'");
    D::Retype(&shown, 1064, std::string(51, 'f').c_str());
    EXPECT_EQ(D::Text(&shown, 1064), std::string(50, 'f').c_str());
    D::Retype(&shown, 1063, "12345");
    EXPECT_EQ(D::Text(&shown, 1063), "1234");
    // "20167" is refused at OK, not as typed: "2016" returns there.
    D::Type(&shown, 1068, "7");
    EXPECT_EQ(D::Text(&shown, 1068), "20167");
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts[0];
    // Escape does not close the card; Enter in an edit presses OK, which refuses the year.
    D::PressKey(&shown, VK_ESCAPE);
    EXPECT_FALSE(shown.IsEnded());
    D::PressKey(&shown, VK_RETURN);
    EXPECT_FALSE(shown.IsEnded());
    EXPECT_EQ(D::Text(&shown, 1068), "2016");
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(card.DoModal(), IDOK);
  EXPECT_TRUE(card._changed);
  // Apostrophes in the name turn into double quotes, unlike in name_pnv, which the previous test
  // finds as typed.
  EXPECT_EQ(card.rec.name, "Взвесь \"тест\"");
  EXPECT_EQ(card.rec.year, 2016);
  EXPECT_EQ(card.rec.cod_2tp, 1234);
  // OK was refused once, through Enter; Escape and the final OK add no message.
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Неверное значение! Возвращается прежнее."}));

  // Another substance's code is refused; so is none.
  messages_.texts.clear();
  CVodaPropDlg copy;
  copy.rec = voda_v[2];
  // This is substance 12 at position 2, given the code of the record at position 0, so the
  // uniqueness check has to fail and the card stays open until it is cancelled.
  copy.rec.ind = 1;
  copy._edit = true;
  copy._pos = 2;
  driver_.OnModal(IDD_VODA_PROP, [&](CDialog& shown) {
    D::Click(&shown, IDOK);
    EXPECT_FALSE(shown.IsEnded());
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(copy.DoModal(), IDCANCEL);
  EXPECT_EQ(messages_.texts,
            std::vector<std::string>{"Вещество с таким кодом уже существует!\n\nУкажите уникальный код."});
}

TEST_F(WaterPageTest, PnvCodesSkipListRowsWithoutAMapRow) {
  // Both sheets empty from their first row: nothing to take.
  OnTab([&](CSpravVodaDlg& page) {
    // The answer is queued before the command is sent, because the command opens the file dialog
    // and waits for it.
    driver_.AnswerNextFileDialog(CString((dir_.path() + "empty.xls").c_str()));
    Command(page, 1255);
  });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Map = 0, Pol = 0"});
  EXPECT_EQ(voda_v[3].cod_pnv, 8);
  messages_.texts.clear();

  // Sheet 1 maps a key in column B to a ПНВ code in column A; sheet 2 gives the key in A and the
  // order 344 code in C. Key 7 leads from 80 to 501, so substance 12 gets 501. Key 9 is absent
  // from the map, which has 7 and 8, so substance 20, with code 10, keeps its 8. The missing third
  // row ends both sheets, hence 2 and 2.
  g_cells = {{{1, "A1"}, "501"}, {{1, "B1"}, "7"}, {{1, "A2"}, " 5 02"}, {{1, "B2"}, "8"},
             {{2, "A1"}, "7"},   {{2, "B1"}, "Нефть"}, {{2, "C1"}, "80"},
             {{2, "A2"}, "9"},   {{2, "B2"}, "Азот"},  {{2, "C2"}, "10"}};
  OnTab([&](CSpravVodaDlg& page) {
    driver_.AnswerNextFileDialog(CString((dir_.path() + "list.xls").c_str()));
    Command(page, 1255);
    // The cell joins the order 344 code and the ПНВ code, so the new code shows in the list at
    // once.
    EXPECT_EQ(page.m_list.GetItemText(2, 2), "80/501");
  });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Map = 2, Pol = 2"});
  EXPECT_EQ(voda_v[2].cod_pnv, 501);
  EXPECT_EQ(voda_v[3].cod_pnv, 8);  // its list row's key 9 has no map row
  EXPECT_NE(ReadBook("voda.xml").find("cod_pnv=\"501\""), std::string::npos);
}

TEST_F(WaterPageTest, PnvNamesFillOnlyMissingNames) {
  // Column A is matched with cod_pnv. Code 44 belongs to substance 12, which has no ПНВ name and
  // gets one; code 8 belongs to substance 20, whose name is kept. Row 3 is missing and ends the
  // reading, so the name in row 4 does not reach substance 1, although its code is 1 and its name
  // is empty.
  g_cells = {{{1, "A1"}, "44"}, {{1, "B1"}, "Нефтепродукты ПНВ"}, {{1, "A2"}, "8"}, {{1, "B2"}, "Другое"},
             {{1, "A4"}, "1"},  {{1, "B4"}, "после конца"}};
  OnTab([&](CSpravVodaDlg& page) {
    driver_.AnswerNextFileDialog(CString((dir_.path() + "names.xls").c_str()));
    Command(page, 1254);
  });
  EXPECT_EQ(voda_v[2].name_pnv, "Нефтепродукты ПНВ");
  EXPECT_EQ(voda_v[3].name_pnv, "Азот (ПНВ)");
  EXPECT_EQ(voda_v[0].name_pnv, "");
  ASSERT_EQ(driver_.fileDialogs.size(), 1u);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WaterPageTest, ServiceCommandsNeedTheAdministratorAndTheSpreadsheet) {
  struct Case {
    int16_t rol;
    WorkbookTextsOpener opener;
    bool answered;  // the file dialog gives a file
    std::vector<std::string> shown;
    int32_t keepRunning;
  };
  // The cases are a refused role, a spreadsheet that does not start, a file it rejects and a
  // dismissed file dialog. The failed start is the one that clears g_bKeepRunning; the rejected
  // file shows the exception's own text, and dismissing the dialog says nothing.
  const Case cases[] = {
      {ROLE_PNVOS, &OpenFake, true, {"Отсутствуют необходимые права."}, 1},
      {ROLE_ADMIN, &OpenNone, true, {"Ошибка запуска: Excel."}, 0},
      {ROLE_ADMIN, &OpenUnreadable, true, {"Это не книга Excel: /x.xls"}, 1},
      {ROLE_ADMIN, &OpenFake, false, {}, 1},
  };
  const std::string before = ReadBook("voda.xml");
  for (const Case& c : cases) {
    for (int command : {1254, 1255}) {
      LogIn(1, c.rol);
      SetWorkbookTextsOpener(c.opener);
      messages_.texts.clear();
      // Set again for each run, since the case without a spreadsheet leaves it at 0 and would
      // spoil the checks that follow.
      g_bKeepRunning = 1;
      g_opened = 0;
      OnTab([&](CSpravVodaDlg& page) {
        // An answer is queued just for the role that gets as far as the file dialog; std::nullopt
        // stands for closing it without a file.
        if (c.rol == ROLE_ADMIN) driver_.AnswerNextFileDialog(c.answered ? std::optional<CString>("/x.xls") : std::nullopt);
        Command(page, command);
      });
      EXPECT_EQ(messages_.texts, c.shown) << c.rol << " " << command;
      EXPECT_EQ(g_bKeepRunning, c.keepRunning) << c.rol << " " << command;
      // For the two cases with OpenFake this shows that neither a refused role nor a dismissed
      // dialog gets as far as opening a workbook.
      EXPECT_EQ(g_opened, 0);
    }
  }
  EXPECT_EQ(ReadBook("voda.xml"), before);
  // The flag is global, so it is put back for the tests that run afterwards.
  g_bKeepRunning = 1;
}

}  // namespace
