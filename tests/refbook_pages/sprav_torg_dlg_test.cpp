// The receivers page: the filter, the picker's preselection and the record it hands back,
// F12 and the rights of add, delete and the card's changes, the files written at once,
// and late licence dates surviving a save and a reload.

#include <algorithm>

#include <gtest/gtest.h>

#include "facility_page_fixture.h"
#include "refbooks/pages/sprav_torg_dlg.h"
#include "refbooks/pages/wso_card_dlg.h"

namespace {

using D = WinTestDriver;
// Windows numbers the function keys in sequence, so VK_F1 (0x70) plus 11 gives 0x7B, which is
// VK_F12.
const UINT kF12 = VK_F1 + 11;

class SpravTorg : public FacilityPageTest {
 protected:
  // Runs the page on a tab; the action gets the page.
  void RunOnTab(std::function<void(CSpravTorgDlg&)> action) {
    // The page is declared before the window that is built on it, so it is destroyed after it. The
    // handler has to be registered before DoModal, which blocks until the handler's EndDialog;
    // whatever an action wants to compare later must be copied out of the controls while the
    // dialog is still up.
    CSpravTorgDlg page;
    FacilityTabHost window(page);
    driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
      action(page);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  // The list gets the focus before the key is sent, so the page meets F12 as it does when the user
  // is working in the list.
  static void PressF12(CSpravTorgDlg& page) {
    page.m_list.SetFocus();
    D::PressKey(&page, kF12);
  }
  // Reads column 1 back from the shown list and not from the loaded records, so the result
  // reflects the filter.
  static std::vector<CString> Inns(CSpravTorgDlg& page) {
    std::vector<CString> inns;
    for (int row = 0; row < page.m_list.GetItemCount(); ++row) inns.push_back(page.m_list.GetItemText(row, 1));
    return inns;
  }
};

TEST_F(SpravTorg, TheFilterMatchesInnCodeNameAndAddressFromOneCharacter) {
  RunOnTab([&](CSpravTorgDlg& page) {
    EXPECT_EQ(page.m_list.GetItemCount(), 4);
    EXPECT_EQ(page.m_list.GetItemText(0, 3), "г Арзамас");
    // State images count from 1, with 0 meaning none: row 0 has to show image 2 and row 1 image 1.
    EXPECT_EQ(page.m_list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    EXPECT_EQ(page.m_list.GetItemState(1, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    struct Case {
      const char* filter;
      size_t rows;
    };
    // Retype replaces the previous filter, so the cases do not add up. The lower-case "ооо" finds
    // the four names although they are written in capitals, and the single "5" is enough to match.
    // "я" has to stay last: it leaves the list empty for the F12 check below.
    const Case cases[] = {{"ленина", 1}, {"богородск", 1}, {"22607", 1}, {"0052", 1}, {"5", 4}, {"ооо", 4}, {"я", 0}};
    for (const Case& c : cases) {
      D::Retype(&page, IDC_TORG_FILTER, c.filter);
      EXPECT_EQ(Inns(page).size(), c.rows) << c.filter;
    }
    // F12 with an empty list does nothing.
    PressF12(page);
    EXPECT_FALSE(page._admin);
  });
}

TEST_F(SpravTorg, ThePickerSelectsTheCallersRowOnlyByInnAndCodeAndHandsBackTheChoice) {
  struct Case {
    const char* inn;
    const char* oktmo;
    int selected;
  };
  // The INN and the code have to match together. The first pair finds row 2; the same INN with
  // another code, or the right code with an empty INN, falls back to row 0.
  const Case cases[] = {{"001234567890", "22607101001", 2}, {"001234567890", "22607000999", 0}, {"", "22607101001", 0}};
  for (const Case& c : cases) {
    _WSO_REC choice;
    choice.inn = c.inn;
    choice.M = c.oktmo;
    CRefBookHostDlg host;
    host.m_nMode = REFBOOK_RECEIVERS;
    // The host carries the caller's record as a plain integer, so the record must stay alive until
    // DoModal returns; the page writes the choice straight into it.
    host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
    OnHost(REFBOOK_RECEIVERS, [&](CRefBookHostDlg& shown) {
      auto* page = static_cast<CSpravTorgDlg*>(shown.GetPage());
      EXPECT_EQ(page->m_list.GetSelected(), c.selected) << c.oktmo;
      EXPECT_TRUE(page->GetDlgItem(IDOK)->IsWindowVisible());
      // A double click on row 2 confirms without the OK button. Since every case picks this row,
      // the checks after DoModal expect the same record whatever was preselected.
      D::ClickListItem(page, IDC_TORG_LIST, 2, 0, true);
      D::Pump();
    });
    EXPECT_EQ(host.DoModal(), 1);
    EXPECT_EQ(choice.inn, "001234567890");
    EXPECT_EQ(choice.o, "22207501000");
    EXPECT_EQ(choice.M, "22607101001");
    EXPECT_EQ(choice.subj, 52);
  }
}

// Who may do what: the rights of every command of the page that writes the receivers.
TEST_F(SpravTorg, RightsOverRolesAndIds) {
  struct Case {
    int32_t id;
    int16_t rol;
    bool f12, add, del;
  };
  const Case cases[] = {
      {1, ROLE_ADMIN, true, true, true},
      {7, ROLE_ADMIN, true, true, false},  // the role adds, only the id deletes
      {1, ROLE_ACCOUNTANT, false, false, false},
      {7, ROLE_PNVOS, false, false, false},
  };
  for (const Case& c : cases) {
    LogIn(c.id, c.rol);
    // The first case deletes a receiver from the file too. Without dropping the loaded regions and
    // copying the fixture back, the next case would start with three rows instead of four.
    ClearRegions();
    WriteBytes(dir_.file("t52.xml"), ReadBytes(FixturePath("regional/t52.xml")));
    messages_.texts.clear();
    // The answer is tied to this exact question, so a confirmation naming another organisation
    // would not get the Yes.
    messages_.AnswerTo("Удалить сведения об организации?\n\nООО Арзамас", IDYES);
    bool admin = false;
    size_t rowsAfter = 0;
    // The driver's list of opened dialogs keeps growing over the cases, so a card is detected by
    // comparing counts before and after and not by an absolute number.
    const auto cardsBefore = std::count(driver_.modalTemplates.begin(), driver_.modalTemplates.end(), IDD_WSO_CARD);
    RunOnTab([&](CSpravTorgDlg& page) {
      PressF12(page);
      admin = page._admin && page.m_label.IsWindowVisible() && page.m_Add.IsWindowVisible();
      // The commands check the rights themselves, whatever the buttons show.
      page.OnAdd();
      D::ClickListItem(&page, IDC_TORG_LIST, 1);
      page.OnDelete();
      rowsAfter = page.m_list.GetItemCount();
    });
    SCOPED_TRACE(c.id * 10 + c.rol);
    EXPECT_EQ(admin, c.f12);
    const bool cardOpened =
        std::count(driver_.modalTemplates.begin(), driver_.modalTemplates.end(), IDD_WSO_CARD) > cardsBefore;
    EXPECT_EQ(cardOpened, c.add);
    EXPECT_EQ(rowsAfter, c.del ? 3u : 4u);
    const std::string saved = ReadFile("t52.xml");
    EXPECT_EQ(saved.find("ООО Арзамас") == std::string::npos, c.del);
    // OnAdd runs before OnDelete, so the refusal to add is looked for at the front of the messages
    // and the refusal to delete at the back.
    if (!c.add) {
      EXPECT_EQ(messages_.texts.front(), "Отсутствуют необходимые права.");
    }
    // The wording of the refused deletion depends on the id: id 1 without the administrator role
    // gets the text about the subject's data, while id 7 gets the plain rights text even as
    // ROLE_ADMIN.
    if (!c.del && c.id == 1) {
      EXPECT_EQ(messages_.texts.back(),
                "Данные субъекта.\nРедактирование запрещено.\nДля изменения обратитесь к администратору.");
    }
    if (!c.del && c.id != 1) {
      EXPECT_EQ(messages_.texts.back(), "Отсутствуют необходимые права.");
    }
  }
}

TEST_F(SpravTorg, ASecondF12HidesTheAdministratorModeAndDeletingTheLastRowLeavesNoneSelected) {
  RunOnTab([&](CSpravTorgDlg& page) {
    PressF12(page);
    PressF12(page);
    EXPECT_FALSE(page._admin);
    EXPECT_FALSE(page.m_label.IsWindowVisible());
    EXPECT_FALSE(page.m_Delete.IsWindowVisible());
    // The third F12 turns the mode on again, because the deletion below goes through the button
    // that the second one has hidden.
    PressF12(page);
    messages_.answers = {IDYES};
    D::ClickListItem(&page, IDC_TORG_LIST, 3);
    D::Click(&page, IDC_TORG_DELETE);
    EXPECT_EQ(page.m_list.GetItemCount(), 3);
    EXPECT_EQ(page.m_list.GetSelected(), -1);
  });
  EXPECT_EQ(ReadFile("t52.xml").find("ООО Короткий код"), std::string::npos);
}

TEST_F(SpravTorg, TheAdministratorsCardChangesAreWrittenAndLateLicenceDatesSurvive) {
  messages_.AnswerTo("Сохранить изменения?", IDYES);
  RunOnTab([&](CSpravTorgDlg& page) {
    PressF12(page);
    D::ClickListItem(&page, IDC_TORG_LIST, 2);
    // The card's handler must be in place before the edit button is clicked: the click opens the
    // card modally and returns after the handler has closed it.
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& card) {
      EXPECT_FALSE(static_cast<CWsoCardDlg&>(card)._view);
      D::Click(&card, IDC_CARD_LICENCE);
      D::Type(&card, IDC_CARD_LN, "052 00777");
      D::PickDate(&card, IDC_CARD_LS, 2035, 1, 9);
      // The end of 2037 lies just below the limit of a signed 32-bit time, which runs out in
      // January 2038.
      D::PickDate(&card, IDC_CARD_LE, 2037, 12, 31);
      D::Type(&card, IDC_CARD_LD, "хранение");
      D::Click(&card, IDOK);
    });
    D::Click(&page, IDC_TORG_EDIT);
    EXPECT_EQ(page.m_list.GetSelected(), 2);
  });
  EXPECT_NE(ReadFile("t52.xml").find("LS=\"09.01.2035\""), std::string::npos);
  // Dropping the loaded regions makes the second page read the dates back from the file; otherwise
  // it could show what the first one left in memory.
  ClearRegions();
  messages_.texts.clear();
  CSpravTorgDlg page;
  FacilityTabHost window(page);
  CTime shownStart, shownEnd;
  driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
    PressF12(page);
    D::ClickListItem(&page, IDC_TORG_LIST, 2);
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& card) {
      auto& wso = static_cast<CWsoCardDlg&>(card);
      wso.m_Ls.GetTime(shownStart);
      wso.m_Le.GetTime(shownEnd);
      // A change to an unrelated field brings up the save question again, so the file is rewritten
      // from the reloaded record and the final search shows that the end date survived that round
      // trip.
      D::Type(&card, IDC_CARD_PHONE, "7");
      D::Click(&card, IDOK);
    });
    D::Click(&page, IDC_TORG_EDIT);
    shown.EndDialog(IDCANCEL);
  });
  messages_.AnswerTo("Сохранить изменения?", IDYES);
  window.DoModal();
  EXPECT_EQ(shownStart, Midnight(2035, 1, 9));
  EXPECT_EQ(shownEnd, Midnight(2037, 12, 31));
  EXPECT_EQ(messages_.texts.back(), "Сохранить изменения?");
  EXPECT_NE(ReadFile("t52.xml").find("LE=\"31.12.2037\""), std::string::npos);
}

TEST_F(SpravTorg, OutsideTheAdministratorModeTheCardOnlyShows) {
  // The whole file is compared afterwards, so any write would show, even one that left this
  // receiver alone.
  const std::string before = ReadFile("t52.xml");
  RunOnTab([&](CSpravTorgDlg& page) {
    D::ClickListItem(&page, IDC_TORG_LIST, 0);
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& card) {
      EXPECT_TRUE(static_cast<CWsoCardDlg&>(card)._view);
      EXPECT_FALSE(card.GetDlgItem(IDC_CARD_PLACE)->IsWindowVisible());
      D::Click(&card, IDOK);
    });
    D::Click(&page, IDC_TORG_EDIT);
  });
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(ReadFile("t52.xml"), before);
}

}  // namespace

namespace {

TEST_F(SpravTorg, AFormerCodeShowsAsTheCurrentOneAndTheNextWriteStoresIt) {
  // The book is loaded first so that the former code can be put into the record in memory, where
  // the page then finds it.
  OKTMO_SPR._loadOktmoSpr(52);
  OKTMO_SPR.GetSubject(52)->torg_v[2].M = "22607555001";  // a further code of "х Хутор"
  messages_.answers = {IDYES};
  RunOnTab([&](CSpravTorgDlg& page) {
    EXPECT_EQ(page.m_list.GetItemText(2, 2), "22607000131");
    EXPECT_EQ(page.m_list.GetItemText(2, 3), "х Хутор");
    PressF12(page);
    // Row 3 is deleted merely to cause a write. Row 2 keeps its index, and its code 22607555001
    // has become 22607000131 both in memory and in the file.
    D::ClickListItem(&page, IDC_TORG_LIST, 3);
    D::Click(&page, IDC_TORG_DELETE);
  });
  EXPECT_EQ(OKTMO_SPR.GetSubject(52)->torg_v[2].M, "22607000131");
  EXPECT_NE(ReadFile("t52.xml").find("M=\"22607000131\""), std::string::npos);
}

}  // namespace
