// The landfills page: the first row for the enterprise's territory, the subject shown,
// the choice handed to the waste row, the search, the card's changes and additions
// written at once, and the rights of the commands that write.

#include <gtest/gtest.h>

#include "facility_page_fixture.h"
#include "model/enterprise_file.h"
#include "refbooks/pages/sprav_polyhon_dlg.h"
#include "refbooks/pages/wso_card_dlg.h"
#include "ui/list_window.h"

namespace {

using D = WinTestDriver;

class SpravPolyhon : public FacilityPageTest {
 protected:
  // Runs the page in the single-page host for the row; the action gets the page.
  INT_PTR RunPicker(WasteRow& row, std::function<void(CSpravPolyhonDlg&)> action) {
    CRefBookHostDlg host;
    host.m_nMode = REFBOOK_LANDFILLS;
    host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
    OnHost(REFBOOK_LANDFILLS, [&](CRefBookHostDlg& shown) {
      auto* page = static_cast<CSpravPolyhonDlg*>(shown.GetPage());
      ASSERT_NE(page, nullptr);
      action(*page);
    });
    return host.DoModal();
  }
  // The numbers of column 0, row by row.
  static std::vector<int> Numbers(CSpravPolyhonDlg& page) {
    std::vector<int> numbers;
    for (int row = 0; row < page.m_list.GetItemCount(); ++row) numbers.push_back(atoi(page.m_list.GetItemText(row, 0)));
    return numbers;
  }
};

TEST_F(SpravPolyhon, ThePickerListsTheHomeSubjectWithTheTerritoryFirstAndHandsBackTheChoice) {
  g_CurEnterpriseFile.OBJ.N = "ООО Завод";
  WasteRow row;
  row.PS = 33;  // another subject: the page still lists its own region
  row.PI = 55;
  row.K03 = 0.3;
  const INT_PTR result = RunPicker(row, [&](CSpravPolyhonDlg& page) {
    EXPECT_EQ(page.m_Subject.GetCurSel(), OKTMO_SPR.FindSubjectIndex(52));
    EXPECT_EQ(Numbers(page), (std::vector<int>{-1, 323, 44, 44, 55}));
    EXPECT_EQ(page.m_list.GetItemText(0, 3), "ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ");
    EXPECT_EQ(page.m_list.GetItemText(0, 4), "ООО Завод");
    EXPECT_EQ(page.m_list.GetItemText(1, 6), "52-00002-З-00100-010115");
    EXPECT_EQ(page.m_list.GetItemText(3, 6), "## 52-00003-Х-00200-020216");
    EXPECT_EQ(page.m_list.GetSelected(), 4);
    EXPECT_TRUE(page.m_Coef.GetCheck());
    EXPECT_TRUE(page.GetDlgItem(IDOK)->IsWindowVisible());
    // Landfill 323 is specialised: its box shows that and cannot be changed.
    D::ClickListItem(&page, IDC_POLYHON_LIST, 1);
    EXPECT_TRUE(page.m_Spec.GetCheck());
    EXPECT_FALSE(page.m_Spec.IsWindowEnabled());
    D::ClickListItem(&page, IDC_POLYHON_LIST, 1, 0, true);
    D::Pump();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(row.PI, 323);
  EXPECT_EQ(row.PS, 52);
  EXPECT_EQ(row.RS, 1);
  EXPECT_EQ(row.K03, 1.0);
  g_CurEnterpriseFile.OBJ.N.Empty();
}

TEST_F(SpravPolyhon, TheTerritoryRowTakesTheBoxesOfTheRowAndClearsTheLandfill) {
  WasteRow row;
  row.PI = 323;
  RunPicker(row, [&](CSpravPolyhonDlg& page) {
    D::ClickListItem(&page, IDC_POLYHON_LIST, 0);
    EXPECT_TRUE(page.m_Spec.IsWindowEnabled());
    D::Click(&page, IDC_POLYHON_SPEC);
    D::Click(&page, IDC_POLYHON_COEF);
    D::Click(&page, IDOK);
    D::Pump();
  });
  EXPECT_EQ(row.PI, 0);
  EXPECT_EQ(row.PS, 52);  // set from the region default since it was below 1
  EXPECT_EQ(row.RS, 1);
  EXPECT_EQ(row.K03, 0.3);
}

TEST_F(SpravPolyhon, TheSearchActsFromThreeCharactersAndFindsZeAsThree) {
  WasteRow row;
  RunPicker(row, [&](CSpravPolyhonDlg& page) {
    struct Case {
      const char* text;
      std::vector<int> numbers;
    };
    const Case cases[] = {
        {"кс", {-1, 323, 44, 44, 55}},  // two characters change nothing
        {"кстово", {-1, 55}},
        {"00004-З-003", {-1, 55}},
        {"00004-3-003", {-1, 55}},
        {"52000043", {-1, 55}},
        {"", {-1, 323, 44, 44, 55}},
    };
    for (const Case& c : cases) {
      D::Retype(&page, IDC_POLYHON_SEARCH, c.text);
      if (!*c.text) D::PressKey(&page, VK_BACK);
      EXPECT_EQ(Numbers(page), c.numbers) << c.text;
    }
    EXPECT_EQ(page.m_list.GetSelected(), 0);
    page.GetParent()->SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
}

TEST_F(SpravPolyhon, OnTheTabItNeitherClosesNorShowsTheConfirmButtonNorTheTerritoryName) {
  CSpravPolyhonDlg page;
  FacilityTabHost window(page);
  bool open = false;
  driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
    EXPECT_FALSE(page.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_TRUE(page.m_list.GetItemText(0, 3).IsEmpty());
    // The later of two landfills with one number is the one selected by number.
    page.FillPolyhon("", 44, 0);
    EXPECT_EQ(page.m_list.GetSelected(), 3);
    D::ClickListItem(&page, IDC_POLYHON_LIST, 2, 0, true);
    D::Pump();
    page.m_list.SetFocus();
    D::PressKey(&page, VK_ESCAPE);
    D::Pump();
    open = shown.IsWindowVisible();
    shown.EndDialog(IDCANCEL);
  });
  window.DoModal();
  EXPECT_TRUE(open);
}

TEST_F(SpravPolyhon, TheFirstRowIsNotEditedAndAnAddedLandfillIsNumberedAboveTheLargest) {
  CSpravPolyhonDlg page;
  FacilityTabHost window(page);
  messages_.AnswerTo("Добавить новый полигон?", IDYES);
  messages_.AnswerTo("Сохранить изменения?", IDYES);
  CWsoCardDlg* opened = nullptr;
  uint16_t proposed = 0;
  driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
    D::Click(&page, IDC_POLYHON_EDIT);
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& card) {
      opened = static_cast<CWsoCardDlg*>(&card);
      proposed = opened->rec.i;
      ChooseMunicipality("22642101001", "22242501000", "г Павлово");
      D::Click(&card, IDC_CARD_PLACE);
      D::Type(&card, IDC_CARD_NAME, "Полигон Павлово");
      D::Click(&card, IDOK);
    });
    D::Click(&page, IDC_POLYHON_ADD);
    EXPECT_EQ(atoi(page.m_list.GetItemText(page.m_list.GetSelected(), 0)), 324);
    shown.EndDialog(IDCANCEL);
  });
  window.DoModal();
  ASSERT_FALSE(messages_.texts.empty());
  EXPECT_EQ(messages_.texts[0],
            "Строка не редактируется.\nПервая строка списка используется для отображения объекта: "
            "\"ТЕРРИТОРИЯ ПРЕДПРИЯТИЯ\".\n\nВыберите другую.");
  EXPECT_EQ(proposed, 324);
  const std::string saved = ReadFile("p52.xml");
  EXPECT_NE(saved.find("i=\"324\""), std::string::npos);
  EXPECT_NE(saved.find("Полигон Павлово"), std::string::npos);
  EXPECT_EQ(driver_.Leftovers(), "");
}

TEST_F(SpravPolyhon, OnlyTheAdministratorAddsOrSavesTheCard) {
  LogIn(1, ROLE_ACCOUNTANT);
  const std::string before = ReadFile("p52.xml");
  CSpravPolyhonDlg page;
  FacilityTabHost window(page);
  driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
    D::Click(&page, IDC_POLYHON_ADD);
    // The card opens read only; a change to its documents is still refused at the write.
    D::ClickListItem(&page, IDC_POLYHON_LIST, 4);
    driver_.OnModal(IDD_WSO_CARD, [&](CDialog& card) {
      auto& wso = static_cast<CWsoCardDlg&>(card);
      EXPECT_FALSE(card.GetDlgItem(IDC_CARD_USE)->IsWindowEnabled());
      wso._changed = true;
      messages_.AnswerTo("Сохранить изменения?", IDYES);
      D::Click(&card, IDOK);
    });
    D::Click(&page, IDC_POLYHON_EDIT);
    shown.EndDialog(IDCANCEL);
  });
  window.DoModal();
  const std::vector<std::string> expected = {"Отсутствуют необходимые права.", "Сохранить изменения?",
                                             "Отсутствуют необходимые права."};
  EXPECT_EQ(messages_.texts, expected);
  EXPECT_EQ(ReadFile("p52.xml"), before);
}

}  // namespace

namespace {

TEST_F(SpravPolyhon, TheServiceCommandKeepsTheLandfillsTheWorkbookListsAndIsTheAdministratorsOnly) {
  // A sheet the spreadsheet reads from text: column A lists, from A2 down, the landfills
  // kept, up to the empty cell; what follows it is not read.
  const std::string workbook = dir_.file("form.csv");
  WriteBytes(workbook, "N\n55\n323\n55\n\n44\n");
  CSpravPolyhonDlg page;
  FacilityTabHost window(page);
  std::vector<int> shownNumbers;
  driver_.OnModal(IDD_FACILITY_TAB_HOST, [&](CDialog& shown) {
    LogIn(2, ROLE_ACCOUNTANT);
    page.SendMessage(WM_COMMAND, IDC_POLYHON_SERVICE, 0);
    LogIn(1, ROLE_ADMIN);
    driver_.AnswerNextFileDialog(CString(workbook.c_str()));
    driver_.OnModal(IDD_LIST_WINDOW, [&](CDialog& list) {
      for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(list).m_vItems) shownNumbers.push_back(item.i);
      list.EndDialog(IDCANCEL);
    });
    page.SendMessage(WM_COMMAND, IDC_POLYHON_SERVICE, 0);
    EXPECT_EQ(page.m_list.GetItemCount(), 3);
    shown.EndDialog(IDCANCEL);
  });
  window.DoModal();
  ASSERT_FALSE(messages_.texts.empty());
  EXPECT_EQ(messages_.texts[0], "Отсутствуют необходимые права.");
  EXPECT_EQ(shownNumbers, (std::vector<int>{44}));
  ASSERT_EQ(driver_.fileDialogs.size(), 1u);
  const std::string saved = ReadFile("p52.xml");
  EXPECT_EQ(saved.find("i=\"44\""), std::string::npos);
  EXPECT_NE(saved.find("i=\"323\""), std::string::npos);
  EXPECT_NE(saved.find("i=\"55\""), std::string::npos);
}

}  // namespace
