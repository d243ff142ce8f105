// The OKVED2 picker: the code search takes "," for ".", a caller's text preselects, the
// description field clears the code search, confirming with nothing listed refuses.

#include "page_test_support.h"
#include "refbooks/classifiers.h"
#include "refbooks/pages/sprav_okved_dlg.h"

namespace {

class OkvedTest : public PageTest {
 protected:
  OkvedTest() {
    okved2_v = {{"01", "Растениеводство"}, {"01.1", "Однолетние культуры"}, {"01.11", "Зерновые культуры"},
                {"10.1", "Мясо"}, {"02", "Лесоводство"}};
  }
  static std::vector<CString> Codes(CSpravOkvedDlg& page) {
    std::vector<CString> codes;
    for (int r = 0; r < page.m_list.GetItemCount(); ++r) codes.push_back(page.m_list.GetItemText(r, 1));
    return codes;
  }
};

TEST_F(OkvedTest, SearchesByCodeAndDescriptionAndConfirmsTheSelectedCode) {
  CString text = "1";
  const int result = RunHost(REFBOOK_OKVED, &text, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOkvedDlg&>(*host.GetPage());
    EXPECT_EQ(D::Text(&page, IDC_OKVED_CODE), "1");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"10.1"}));
    D::Retype(&page, IDC_OKVED_CODE, "01,1");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"01.1", "01.11"}));
    EXPECT_EQ(D::Text(&page, IDC_OKVED_TEXT), "01.1 Однолетние культуры");
    D::Type(&page, IDC_OKVED_NAME, "КУЛЬТ");
    EXPECT_EQ(D::Text(&page, IDC_OKVED_CODE), "");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"01.1", "01.11"}));
    D::ClickListItem(&page, IDC_OKVED_LIST, 1, 1);
    D::ClickListItem(&page, IDC_OKVED_LIST, 1, 1, true);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text, "01.11");
}

TEST_F(OkvedTest, ConfirmingWithNothingListedRefuses) {
  CString text = "99";
  RunHost(REFBOOK_OKVED, &text, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOkvedDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
    D::Click(&page, IDOK);
    D::Pump();
    EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Не выбрана позиция в справочнике!"}));
    host.EndDialog(-1);
  });
  EXPECT_EQ(text, "99");
}

}  // namespace
