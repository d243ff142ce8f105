// The air pollutants page on a tab and in the host, and its card: the list and its
// searches, the confirmed choice, the card's rules and rights, the saved book.

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "platform/win/edit.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "refbooks/pages/vozduh_prop_dlg.h"
#include "ui/ref_book_host_dlg.h"

namespace {



// Four records picked to differ. 301 has both rates, use="1" and codes under both orders; 322 has
// the year 2005 and no use or order code; 333 has no pdv; 333 and 1325 share cod_913="9". The
// tests address rows and vozduh_v by position (index 1 is 322, index 3 is 1325), so a record added
// in between shifts their expectations.
const char kAirRows[] =
    "<E cod=\"301\" name=\"Азота диоксид;Двуокись азота\" formula=\"NO2\" use=\"1\" pdv=\"52\" vsv=\"260\" "
    "year=\"2003\" p_16pdv=\"138.8\" pdkmr=\"0.2\" pdkss=\"0.04\" kl=\"3\" cod_344=\"5\" name_344=\"Азота диоксид "
    "(344)\" cod_913=\"7\" />\r\n"
    "<E cod=\"322\" name=\"Серная кислота\" formula=\"H2SO4\" pdv=\"21\" vsv=\"105\" year=\"2005\" />\r\n"
    "<E cod=\"333\" name=\"Сероводород\" formula=\"H2S\" vsv=\"50\" year=\"2003\" cod_913=\"9\" />\r\n"
    "<E cod=\"1325\" name=\"Формальдегид\" formula=\"CH2O\" use=\"1\" pdv=\"10\" vsv=\"50\" year=\"2003\" "
    "cod_913=\"9\" />\r\n";

class AirPageTest : public BookPageTest {
 protected:
  AirPageTest() {
    // The file has to be written before LoadVozduh reads it. After that the tests look at vozduh_v
    // for the state in memory and at ReadBook for what was saved.
    WriteBook("vozduh.xml", BookText("vozduh", kAirRows));
    LoadVozduh();
    RegisterRefBookPages();
  }
  // Runs the page on a tab; the action acts on it, then the window is closed.
  void OnTab(const std::function<void(CSpravVozduhDlg&)>& action) {
    CSpravVozduhDlg page;
    TabHostDlg window(page);
    // The handler is set before DoModal, because DoModal returns only when the window has ended. A
    // failed ASSERT inside the action leaves just the action, so EndDialog is still reached and
    // the test cannot hang there.
    driver_.OnModal(TabHostDlg::IDD, [&](CDialog& shown) {
      action(page);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // Reads column 0 of the rows as listed, so one comparison checks both which rows a filter leaves
  // and their order.
  static std::vector<CString> Codes(CSpravVozduhDlg& page) {
    std::vector<CString> codes;
    for (int row = 0; row < page.m_list.GetItemCount(); ++row) codes.push_back(page.m_list.GetItemText(row, 0));
    return codes;
  }
};

TEST_F(AirPageTest, ListShowsTheBookWithMarkedYearsAndEmptyRateCells) {
  OnTab([&](CSpravVozduhDlg& page) {
    ASSERT_EQ(Codes(page), (std::vector<CString>{"301", "322", "333", "1325"}));
    CListCtrl& list = page.m_list;
    EXPECT_EQ(list.GetItemText(0, 1), "Азота диоксид");
    EXPECT_EQ(list.GetItemText(0, 2), "5/0");
    EXPECT_EQ(list.GetItemText(0, 5), "2003");
    // The star does not follow from the year 2005 alone: once this record is saved through its
    // card, the same cell reads a plain "2005" in CardEditIsSavedAndTheRowShowsThePlainYear.
    EXPECT_EQ(list.GetItemText(1, 5), "2005*");
    // No rate within the permissible emission: both rate cells stay empty.
    EXPECT_EQ(list.GetItemText(2, 3), "");
    EXPECT_EQ(list.GetItemText(2, 4), "");
    EXPECT_EQ(list.GetItemText(0, 7), "");
    // State images count from 1: the record with use="1" shows image 2, the one without the
    // attribute shows image 1.
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(list.GetItemState(1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    // Row 0 is selected and shown below the list; the confirm button is hidden.
    EXPECT_EQ(page.m_list.GetSelected(), 0);
    EXPECT_EQ(D::Text(&page, 1066), "Азота диоксид;Двуокись азота");
    EXPECT_EQ(D::Text(&page, 1071), "5");
    EXPECT_EQ(D::Text(&page, 1072), "Азота диоксид (344)");
    EXPECT_EQ(D::Text(&page, 1073), "7");
    EXPECT_EQ(D::Text(&page, 1064), "NO2");
    EXPECT_EQ(D::Text(&page, 1063), "3");
    EXPECT_FALSE(page.GetDlgItem(IDOK)->IsWindowVisible());
    // On a tab the card button 1088 is enabled and IDOK is hidden; in the host it is the other way
    // round, as the picker test checks.
    EXPECT_TRUE(page.GetDlgItem(1088)->IsWindowEnabled());
  });
}

TEST_F(AirPageTest, SearchesFilterAndSelect) {
  OnTab([&](CSpravVozduhDlg& page) {
    // Lower-case "h2s" finds H2SO4 and H2S, so the name search also covers the formula and ignores
    // case.
    D::Type(&page, 1053, "h2s");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"322", "333"}));
    // Retype replaces the text, while Type adds to it. Upper-case "ВОДОРОД" is found inside
    // "Сероводород", so case is ignored for Cyrillic too and a match may start in the middle of a
    // name.
    D::Retype(&page, 1053, "ВОДОРОД");
    EXPECT_EQ(Codes(page), std::vector<CString>{"333"});
    // The box now holds "ВОДОРОДxx", which matches no record; an empty list has the selection -1.
    D::Type(&page, 1053, "xx");
    EXPECT_TRUE(Codes(page).empty());
    EXPECT_EQ(page.m_list.GetSelected(), -1);
    // Into the code search: the name search is cleared and the whole table is back.
    D::Type(&page, 1052, "1");
    EXPECT_EQ(D::Text(&page, 1053), "");
    EXPECT_EQ(Codes(page).size(), 4u);
    EXPECT_EQ(page.m_list.GetSelected(), 3);
    // The code search looks among the rows listed under an order filter.
    D::Type(&page, 1056, "9");
    ASSERT_EQ(Codes(page), (std::vector<CString>{"333", "1325"}));
    D::Retype(&page, 1052, "13");
    // The selection is a row of the filtered list, not an index into the book: 1325 is row 1 here
    // and index 3 in vozduh_v.
    EXPECT_EQ(page.m_list.GetSelected(), 1);
    EXPECT_EQ(D::Text(&page, 1066), "Формальдегид");
    // Filters by cod_344. Record 301 has cod_913="7", so it can appear only because the 9 typed in
    // 1056 no longer counts: the two order filters do not add up.
    D::Retype(&page, 1054, "5");
    EXPECT_EQ(Codes(page), std::vector<CString>{"301"});
  });
  // A search that finds nothing stays silent.
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(AirPageTest, DoubleClickOnATabHandsNothingOverAndKeepsTheWindow) {
  OnTab([&](CSpravVozduhDlg& page) {
    D::ClickListItem(&page, 1055, 1, 1, true);
    // Pending messages are run before the check, so that a close requested by the double click
    // would show up in IsEnded.
    D::Pump();
    // The window is two parents above the page: the first parent is what holds the page inside the
    // window.
    EXPECT_FALSE(static_cast<CDialog*>(page.GetParent()->GetParent())->IsEnded());
  });
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(AirPageTest, PickerPreselectsTheChoiceAndWritesTheConfirmedRow) {
  PollutantChoice choice{5, "Котельная", 322};
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_AIR;
  // The host gets the address of the caller's struct as a plain number. The page reads the
  // starting values through it and writes the confirmed ones back, so the struct must live until
  // DoModal returns.
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
    auto* page = dynamic_cast<CSpravVozduhDlg*>(host.GetPage());
    ASSERT_TRUE(page);
    // Code 322 is in row 1, so the preselection comes from choice.cod and is not the default row
    // 0.
    EXPECT_EQ(page->m_list.GetSelected(), 1);
    EXPECT_EQ(D::Text(page, 1057), "5");
    EXPECT_EQ(D::Text(page, 1058), "Котельная");
    EXPECT_FALSE(page->GetDlgItem(1088)->IsWindowEnabled());
    EXPECT_TRUE(page->GetDlgItem(IDOK)->IsWindowVisible());
    // The blanks around the name are dropped on confirming: "  Цех 2 " arrives as "Цех 2".
    D::Retype(page, 1058, "  Цех 2 ");
    D::Retype(page, 1057, "12");
    // Double-clicking row 2 (code 333) confirms it. The handler never ends the dialog itself, so
    // DoModal returns only if the double click closes the host.
    D::ClickListItem(page, 1055, 2, 1, true);
    D::Pump();
  });
  // On a confirmed choice the host returns the pollutant's code, not IDOK.
  EXPECT_EQ(host.DoModal(), 333);
  EXPECT_EQ(choice.cod, 333);
  EXPECT_EQ(choice.number, 12);
  EXPECT_EQ(choice.name, "Цех 2");
}

TEST_F(AirPageTest, PickerWithAnUnknownCodeSelectsRowZeroAndAnEmptyBookRefusesToConfirm) {
  // 999 is in none of the book's records, so the page falls back to row 0.
  PollutantChoice choice{1, "", 999};
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_AIR;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
    auto* page = dynamic_cast<CSpravVozduhDlg*>(host.GetPage());
    EXPECT_EQ(page->m_list.GetSelected(), 0);
    shown.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(host.DoModal(), IDCANCEL);
  // The fallback row is only a selection: after a cancel the caller still has 999, not 301.
  EXPECT_EQ(choice.cod, 999);
  // Enter in the name search confirms the selected row.
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
    // The same host object is run again. "форм" leaves only Формальдегид, and its row is the one
    // Enter confirms, giving 1325.
    D::Type(host.GetPage(), 1053, "форм");
    D::PressKey(host.GetPage(), VK_RETURN);
    D::Pump();
  });
  EXPECT_EQ(host.DoModal(), 1325);
  EXPECT_EQ(choice.cod, 1325);

  // The page lists vozduh_v as it stands, so emptying the table leaves no row to confirm.
  vozduh_v.clear();
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
    auto* page = host.GetPage();
    D::Click(page, IDOK);
    D::Pump();
    // The refusal keeps the host open, so the handler has to end it; -1 then comes back from
    // DoModal unchanged.
    EXPECT_FALSE(shown.IsEnded());
    shown.EndDialog(-1);
  });
  EXPECT_EQ(host.DoModal(), -1);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не выбрана позиция в справочнике!"});
}

TEST_F(AirPageTest, CardEditIsSavedAndTheRowShowsThePlainYear) {
  OnTab([&](CSpravVozduhDlg& page) {
    D::ClickListItem(&page, 1055, 1, 1);
    // Queued before 1088 is clicked, because that click opens the card and returns only after the
    // card has closed.
    driver_.OnModal(IDD_VOZDUH_PROP, [&](CDialog& card) {
      // An apostrophe typed into the formula ends up as a double quote, in the page as well as in
      // the record.
      D::Retype(&card, 1064, "H2SO4'");
      // The decimal comma is accepted: "1,5" becomes 1.5 in the record and is written with a point
      // in the file.
      D::Retype(&card, 1060, "1,5");
      D::Click(&card, IDOK);
    });
    D::Click(&page, 1088);
    EXPECT_EQ(page.m_list.GetItemText(1, 5), "2005");
    EXPECT_EQ(D::Text(&page, 1064), "H2SO4\"");
  });
  EXPECT_EQ(vozduh_v[1].formula, "H2SO4\"");
  EXPECT_DOUBLE_EQ(vozduh_v[1].pdkmr, 1.5);
  const std::string saved = ReadBook("vozduh.xml");
  // The quote in the formula must be written as &quot;, or it would end the attribute early and
  // spoil the XML.
  EXPECT_NE(saved.find("formula=\"H2SO4&quot;\" pdv=\"21\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("pdkmr=\"1.5\""), std::string::npos) << saved;
  EXPECT_EQ(driver_.Leftovers(), "");
}

TEST_F(AirPageTest, FailedSaveIsSaidAndTheEditStaysShown) {
  // The folder is switched after the constructor has loaded the book, so reading has succeeded and
  // only the save can fail.
  _sprav_patch = (dir_.path() + "missing/").c_str();
  OnTab([&](CSpravVozduhDlg& page) {
    driver_.OnModal(IDD_VOZDUH_PROP, [&](CDialog& card) {
      D::Retype(&card, 1066, "Азота диоксид новый");
      D::Click(&card, IDOK);
    });
    D::Click(&page, 1088);
    EXPECT_EQ(page.m_list.GetItemText(0, 1), "Азота диоксид новый");
  });
  // A failed save is not rolled back: the new name stays in vozduh_v and in the list, and differs
  // from the file until a later save succeeds.
  EXPECT_EQ(vozduh_v[0].name, "Азота диоксид новый");
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Ошибка сохранения справочника vozduh.xml!"});
}

TEST_F(AirPageTest, CardIsReadOnlyForAnyOtherUserAndNothingIsWritten) {
  // The administrator role alone does not give the right to edit: user 2 has it and still gets a
  // read-only card.
  LogIn(2, ROLE_ADMIN);
  const std::string before = ReadBook("vozduh.xml");
  OnTab([&](CSpravVozduhDlg& page) {
    driver_.OnModal(IDD_VOZDUH_PROP, [&](CDialog& card) {
      EXPECT_FALSE(card.GetDlgItem(1079)->IsWindowEnabled());
      for (int id : {1066, 1064, 1065, 1068, 1075})
        EXPECT_TRUE(static_cast<CEdit*>(card.GetDlgItem(id))->GetStyle() & ES_READONLY) << id;
      // Typing into the read-only field changes nothing, and OK then closes the card without
      // writing the book.
      D::Type(&card, 1064, "X");
      D::Click(&card, IDOK);
      EXPECT_TRUE(card.IsEnded());
    });
    D::Click(&page, 1088);
  });
  EXPECT_EQ(vozduh_v[0].formula, "NO2");
  EXPECT_EQ(ReadBook("vozduh.xml"), before);
}

// The card's OK over the two rates and their year.
TEST_F(AirPageTest, CardChecksTheRatesAndTheirYear) {
  const char* const kNoPdv =
      "Не указан норматив платы за ПДВ.\nКак правило, норматив платы за ВСВ в 5 раз больше чем за ПДВ.\n"
      "Введено не верное значение.";
  const char* const kAsk =
      "Как правило, норматив платы за ВСВ в 5 раз больше чем за ПДВ.\nВозможно введено не верное значение.\n\n"
      "Продолжить?";
  const char* const kYear = "Не верно указан год установления норматива платы\nДолжен быть 2003 или 2005!";
  // One run of OK: the three texts typed, the answer queued for the question (0 when no question
  // is expected), whether the card closes, the messages in order and the year left in the record.
  struct Case {
    const char *pdv, *vsv, *year;
    int answer;  // to the question, when asked
    bool closes;
    std::vector<std::string> shown;
    int16_t yearAfter;
  };
  // The rates pass when vsv is five times pdv: 50/10 = 5 goes through, 40/10 = 4 asks. A zero pdv
  // beside a vsv of 50 is refused outright. The year is checked only when there are rates: with 0
  // and 0 the typed 2016 causes no message and is stored as 0.
  const Case cases[] = {
      {"10", "50", "2003", 0, true, {}, 2003},
      {"10", "40", "2003", IDNO, false, {kAsk}, 2003},
      {"10", "40", "2005", IDYES, true, {kAsk}, 2005},
      {"0", "50", "2003", 0, false, {kNoPdv}, 2003},
      {"10", "50", "2010", 0, false, {kYear}, 2010},
      {"0", "0", "2016", 0, true, {}, 0},
  };
  for (const Case& c : cases) {
    // The recorder lives through the whole loop, so it is emptied to compare only this case's
    // messages.
    messages_.texts.clear();
    if (c.answer) messages_.AnswerTo(kAsk, c.answer);
    CVozduhPropDlg card;
    card.rec = vozduh_v[0];
    // As an edit of position 0 the card does not take its own code 301 for a duplicate;
    // CardFieldLimitsAndCodes shows the refusal when _edit is false.
    card._edit = true;
    card._pos = 0;
    bool closed = false;
    driver_.OnModal(IDD_VOZDUH_PROP, [&](CDialog& shown) {
      D::Retype(&shown, 1065, c.pdv);
      D::Retype(&shown, 1067, c.vsv);
      D::Retype(&shown, 1068, c.year);
      D::Click(&shown, IDOK);
      // Read straight after OK, because the Cancel that follows would close a refused card too and
      // hide the difference.
      closed = shown.IsEnded();
      if (!closed) D::Click(&shown, IDCANCEL);
    });
    card.DoModal();
    EXPECT_EQ(closed, c.closes) << c.pdv << "/" << c.vsv << "/" << c.year;
    EXPECT_EQ(messages_.texts, c.shown) << c.pdv << "/" << c.vsv << "/" << c.year;
    // Fields go into rec as they are typed and Cancel does not take them back: the refused 2010 is
    // still there.
    EXPECT_EQ(card.rec.year, c.yearAfter) << c.pdv << "/" << c.vsv << "/" << c.year;
  }
}

TEST_F(AirPageTest, CardFieldLimitsAndCodes) {
  CVozduhPropDlg card;
  card.rec = vozduh_v[0];
  card._edit = false;  // a new record: every code of the table counts as taken
  // One character over the field's limit of 30.
  const std::string formula31(31, 'g');
  card.rec.formula = formula31.c_str();
  driver_.OnModal(IDD_VOZDUH_PROP, [&](CDialog& shown) {
    // A stored text longer than the limit is shown whole.
    EXPECT_EQ(D::Text(&shown, 1064), formula31.c_str());
    const std::string name250(250, 'a');
    D::Retype(&shown, 1066, name250.c_str());
    // The record follows the typing and does not wait for OK.
    EXPECT_EQ(card.rec.name.GetLength(), 250);
    // The 251st character is dropped, so the text stays at 250.
    D::Type(&shown, 1066, "b");
    EXPECT_EQ(D::Text(&shown, 1066), name250.c_str());
    D::Retype(&shown, 1064, std::string(31, 'f').c_str());
    EXPECT_EQ(D::Text(&shown, 1064), std::string(30, 'f').c_str());
    // The field takes one digit: of "45" only the 4 is kept, and kl becomes 4.
    D::Retype(&shown, 1063, "45");
    EXPECT_EQ(D::Text(&shown, 1063), "4");
    EXPECT_EQ(card.rec.kl, 4);
    // Escape does not close the card; Enter in an edit presses OK, which refuses the code.
    D::PressKey(&shown, VK_ESCAPE);
    EXPECT_FALSE(shown.IsEnded());
    // The record is a copy of 301 and _edit is false, so its code counts as already used and OK
    // refuses.
    D::PressKey(&shown, VK_RETURN);
    EXPECT_FALSE(shown.IsEnded());
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(card.DoModal(), IDCANCEL);
  // The limits stop typing silently: OK's refusal is the only message.
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"Вещество с таким кодом уже существует!\n\nУкажите уникальный код."}));
}

}  // namespace
