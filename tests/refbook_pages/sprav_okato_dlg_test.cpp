// The OKATO picker: the filters act on an empty text or from three characters on, the
// name filter also matches the district, a caller's code preselects (the later of two
// equal codes); a rename writes the listed settlement itself into the subject's file.

#include "page_test_support.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/sprav_okato_dlg.h"
#include "refbooks/region_old_ref.h"

namespace {

class OkatoTest : public PageTest {
 protected:
  OkatoTest() {
    WriteOkatoBooks();
    LoadRegionList();
    _KOEF_DEFAULT.d_okato_reg = 20;
  }
  static std::vector<CString> Names(CSpravOkatoDlg& page) {
    std::vector<CString> names;
    for (int r = 0; r < page.m_list.GetItemCount(); ++r) names.push_back(page.m_list.GetItemText(r, 3));
    return names;
  }
};

TEST_F(OkatoTest, FiltersFromThreeCharactersAndByDistrictName) {
  _OKATO_REC choice;
  choice.O = "22242813005";
  RunHost(REFBOOK_OKATO, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOkatoDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_list.GetItemCount(), 5);
    EXPECT_EQ(page.m_list.GetSelected(), 4);
    D::Type(&page, IDC_OKATO_NAME, "пав");
    EXPECT_EQ(Names(page), (std::vector<CString>{"Грудцино", "Грудцино второе"}));
    // The code field clears the name at once; the list changes from three characters on.
    D::Type(&page, IDC_OKATO_CODE, "22");
    EXPECT_EQ(D::Text(&page, IDC_OKATO_NAME), "");
    EXPECT_EQ(page.m_list.GetItemCount(), 2);
    D::Type(&page, IDC_OKATO_CODE, "2");
    EXPECT_EQ(page.m_list.GetItemCount(), 5);
    D::Type(&page, IDC_OKATO_CODE, "03");
    EXPECT_EQ(Names(page), (std::vector<CString>{"Арзамас", "Выездное"}));
    D::ClickListItem(&page, IDC_OKATO_LIST, 1, 1, true);
  });
  EXPECT_EQ(choice.subj, 20);  // the region default was written into the caller's record
}

TEST_F(OkatoTest, EscapeClosesThePicker) {
  _OKATO_REC choice;
  const int result = RunHost(REFBOOK_OKATO, &choice, [&](CRefBookHostDlg& host) {
    D::Item(host.GetPage(), IDC_OKATO_LIST)->SetFocus();
    D::PressKey(D::Item(host.GetPage(), IDC_OKATO_LIST), VK_ESCAPE);
    EXPECT_TRUE(host.IsEnded());
  });
  EXPECT_EQ(result, -1);
}

TEST_F(OkatoTest, RenamesTheListedSettlementAndWritesTheSubjectsFile) {
  _OKATO_REC choice;
  choice.subj = 20;
  choice.O = "22242999001";
  RunHost(REFBOOK_OKATO, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOkatoDlg&>(*host.GetPage());
    ASSERT_EQ(page.m_list.GetSelected(), 2);
    driver_.OnModal(IDD_OKATO_PROPS, [](CDialog& box) {
      EXPECT_EQ(D::Text(&box, IDC_PROPS_CODE), "22242999001");
      D::Retype(&box, IDC_PROPS_NAME, "Заречное");
      D::Click(&box, IDOK);
    });
    D::Click(&page, IDC_OKATO_PROPS);
    EXPECT_EQ(page.m_list.GetItemText(2, 3), "Заречное");
    host.EndDialog(-1);
  });
  const std::string file = ReadBook("r20.xml");
  EXPECT_NE(file.find("N=\"Заречное\" O=\"22242999001\""), std::string::npos) << file;
  EXPECT_EQ(file.find("Заречье"), std::string::npos);
  EXPECT_EQ(region_v[0].raion_v[0].okato_v[2].N, "Заречное");
}

}  // namespace
