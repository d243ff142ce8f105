// The OKTMO picker: the installation's region always, "[+] " before group heads, filters from three
// characters on (former codes too), the selected municipality under the list, and the
// caller handed a new record of the confirmed row.

#include "page_test_support.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/pages/sprav_oktmo_dlg.h"
#include "refbooks/region_old_ref.h"

namespace {

class OktmoTest : public PageTest {
 protected:
  OktmoTest() {
    WriteBook("subj_rf.xml",
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"subj_rf\">\n"
              "<E N=\"Область\" S=\"52\" P=\"22\" />\n<E N=\"Республика\" S=\"20\" P=\"96\" />\n</TAB>\n</SPRAV>\n");
    WriteBook("m20.xml",
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB SUBJ=\"20\" NAME=\"OKTMO\">\n"
              "<R N=\"Чужой район\" M=\"96600\" O=\"96200\">\n"
              "<E N=\"с Чужое\" M=\"96600000001\" O=\"96200000001\" P=\"96600000\" />\n</R>\n</TAB>\n</SPRAV>\n");
    WriteBook("m52.xml",
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB SUBJ=\"52\" NAME=\"OKTMO\">\n"
              "<R N=\"Грозненский район\" M=\"22607\" O=\"22207\">\n"
              "<E N=\"г Грозный\" M=\"22607101001\" O=\"22207501000\" P=\"22607000\" B=\"1\" />\n"
              "<E N=\"с Старое\" M=\"22607000111\" M1=\"22607444001\" M3=\"22607555001\" O=\"22207804001\" "
              "P=\"22607000\" />\n</R>\n</TAB>\n</SPRAV>\n");
    OKTMO_SPR._loadSubjRf();
  }
  static std::vector<CString> Column(CSpravOktmoDlg& page, int column) {
    std::vector<CString> texts;
    for (int r = 0; r < page.m_list.GetItemCount(); ++r) texts.push_back(page.m_list.GetItemText(r, column));
    return texts;
  }
};

TEST_F(OktmoTest, ListsTheInstallationsRegionAndFiltersByCurrentAndFormerCodes) {
  _OKTMO_REC choice;
  choice.M = "22607000111";
  const int result = RunHost(REFBOOK_OKTMO, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOktmoDlg&>(*host.GetPage());
    EXPECT_FALSE(page.m_subject.IsWindowEnabled());
    EXPECT_EQ(Column(page, 6), (std::vector<CString>{"[+] г Грозный", "с Старое"}));
    EXPECT_EQ(page.m_list.GetSelected(), 1);
    EXPECT_EQ(D::Text(&page, IDC_OKTMO_SHOWN_MORE), "22607444001 22607555001");
    D::Type(&page, IDC_OKTMO_CODE, "22");
    EXPECT_EQ(page.m_list.GetItemCount(), 2);
    D::Retype(&page, IDC_OKTMO_CODE, "2260744");
    EXPECT_EQ(Column(page, 3), (std::vector<CString>{"22607000111"}));
    D::Type(&page, IDC_OKTMO_NAME, "гро");
    EXPECT_EQ(D::Text(&page, IDC_OKTMO_CODE), "");
    EXPECT_EQ(Column(page, 6), (std::vector<CString>{"[+] г Грозный"}));
    EXPECT_EQ(D::Text(&page, IDC_OKTMO_SHOWN_NAME), "г Грозный");
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(result, 0);  // the subject's position
  EXPECT_EQ(choice.subj, kHomeRegionCode);  // the region default, written in
  std::unique_ptr<_OKTMO_REC> chosen(reinterpret_cast<_OKTMO_REC*>(lastTransfer_));
  EXPECT_EQ(chosen->M, "22607101001");
}

// A subject's book that does not read is said once, not at every key typed into a filter.
TEST_F(OktmoTest, AnUnreadBookIsSaidOnceNotAtEveryKey) {
  WriteBook("m52.xml", "<SPRAV><TAB");
  _OKTMO_REC choice;
  RunHost(REFBOOK_OKTMO, &choice, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOktmoDlg&>(*host.GetPage());
    D::Type(&page, IDC_OKTMO_CODE, "22607");
    D::Type(&page, IDC_OKTMO_NAME, "гроз");
    host.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{"!OKTMO_SPR._loadOktmoSpr"});
}

TEST_F(OktmoTest, TheHostHandsTheCallerANewRecord) {
  _OKTMO_REC choice;
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_OKTMO;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  driver_.OnModal(IDD_REF_BOOK_HOST, [&](CDialog&) {
    D::ClickListItem(host.GetPage(), IDC_OKTMO_LIST, 1, 3, true);
    D::Pump();
  });
  EXPECT_EQ(host.DoModal(), 0);
  ASSERT_NE(host.transferStruct, reinterpret_cast<DWORD_PTR>(&choice));
  std::unique_ptr<_OKTMO_REC> chosen(reinterpret_cast<_OKTMO_REC*>(host.transferStruct));
  EXPECT_EQ(chosen->M, "22607000111");
  EXPECT_EQ(chosen->N, "с Старое");
  EXPECT_EQ(choice.M, "");
}

// Escape, in the list or in a filter, closes the picker without a choice.
TEST_F(OktmoTest, EscapeClosesThePicker) {
  for (const int field : {IDC_OKTMO_LIST, IDC_OKTMO_NAME}) {
    _OKTMO_REC choice;
    const int result = RunHost(REFBOOK_OKTMO, &choice, [&](CRefBookHostDlg& host) {
      D::Item(host.GetPage(), field)->SetFocus();
      D::PressKey(D::Item(host.GetPage(), field), VK_ESCAPE);
      EXPECT_TRUE(host.IsEnded()) << field;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(lastTransfer_, reinterpret_cast<DWORD_PTR>(&choice));
  }
}

}  // namespace
