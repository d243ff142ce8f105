// The storm-water page: the five linked lists, the substance names, "P" on each list,
// the concentration edit through the inventory's dialog with its rights and its save.

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "refbooks/pages/sprav_livn_dlg.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace {

const char kLivnBook[] =
    "<SPRAV>"
    "<TAB NAME=\"klimat\"><E i=\"1\" n=\"Нижегородская область\" hd=\"450\" ht=\"150\" k_q=\"0.6\" k_t=\"0.5\"/></TAB>"
    "<TAB NAME=\"fon\"><E i=\"12\" konc_d=\"0.01\" konc_t=\"0.02\" konc_p=\"0\"/>"
    "<E i=\"99\" konc_d=\"1\" konc_t=\"2\" konc_p=\"3\"/></TAB>"
    "<TAB NAME=\"livn\">"
    "<TERR i=\"1\" n=\"Промышленная зона\">"
    "<OTRASL i=\"5\" n=\"Машиностроение\">"
    "<KONC i=\"1\" k=\"0.8\" km=\"1.5\" s=\"0\"/><KONC i=\"12\" k=\"0.05\" km=\"0\" s=\"1\"/>"
    "<KONC i=\"77\" k=\"2\" s=\"0\"/></OTRASL>"
    "<OTRASL i=\"6\" n=\"Энергетика\"/>"
    "</TERR>"
    "<TERR i=\"2\" n=\"Селитебная зона\"/>"
    "</TAB></SPRAV>";

const char kLivnWater[] =
    "<E ind=\"1\" name=\"Взвешенные вещества\" />\r\n"
    "<E ind=\"12\" name=\"Нефтепродукты;нефть\" />\r\n"
    "<E ind=\"99\" name=\";Особое вещество\" />\r\n";

int g_edits = 0;

class LivnPageTest : public BookPageTest {
 protected:
  LivnPageTest() {
    WriteBook("voda_livn.xml", kLivnBook);
    WriteBook("voda.xml", BookText("voda", kLivnWater));
    LoadVoda();
    g_edits = 0;
  }
  ~LivnPageTest() override { SetLivnKoncEditor(nullptr); }
  void OnTab(const std::function<void(CSpravLivnDlg&)>& action) {
    CSpravLivnDlg page;
    TabHostDlg window(page);
    driver_.OnModal(TabHostDlg::IDD, [&](CDialog& shown) {
      action(page);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  static std::vector<CString> Column(CListCtrl& list, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
  }
};

TEST_F(LivnPageTest, ListsFollowTheSelection) {
  OnTab([&](CSpravLivnDlg& page) {
    EXPECT_EQ(Column(page.m_terr, 2), (std::vector<CString>{"Промышленная зона", "Селитебная зона"}));
    EXPECT_EQ(Column(page.m_otr, 2), (std::vector<CString>{"Машиностроение", "Энергетика"}));
    EXPECT_EQ(Column(page.m_konc, 1),
              (std::vector<CString>{"Взвешенные вещества", "Нефтепродукты", "!отсутствует в справочнике!"}));
    EXPECT_EQ(Column(page.m_konc, 2), (std::vector<CString>{"0,8", "0,05", "2"}));
    EXPECT_EQ(Column(page.m_konc, 3), (std::vector<CString>{"1,5", "", ""}));
    EXPECT_EQ(Column(page.m_konc, 4), (std::vector<CString>{"", "+", ""}));
    EXPECT_EQ(Column(page.m_klim, 2), std::vector<CString>{"Нижегородская область"});
    EXPECT_EQ(Column(page.m_klim, 5), std::vector<CString>{"0,6"});
    // A name that begins with ";" is shown whole.
    EXPECT_EQ(Column(page.m_fon, 1), (std::vector<CString>{"Нефтепродукты", ";Особое вещество"}));
    EXPECT_EQ(page.m_konc.GetColumnWidth(0), 0);
    // An industry without rows, then a territory without industries.
    D::ClickListItem(&page, 1278, 1, 1);
    EXPECT_EQ(page.m_konc.GetItemCount(), 0);
    D::ClickListItem(&page, 1277, 1, 1);
    EXPECT_EQ(page.m_otr.GetItemCount(), 0);
    EXPECT_EQ(page.m_konc.GetItemCount(), 0);
    // "P" on a concentration list that is now empty does nothing.
    D::ClickListItem(&page, 1279, 0, 1);
    page.m_konc.SetFocus();
    D::Click(&page, 1281);
  });
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(LivnPageTest, PropertiesOnEachList) {
  OnTab([&](CSpravLivnDlg& page) {
    // Before any list had the focus: nothing.
    D::Click(&page, 1281);
    const std::pair<int, const char*> lists[] = {
        {1277, "_prop_list_fn"}, {1278, "_prop_list_otr"}, {1283, "_prop_list_klim"}, {1284, "_prop_list_konc_fon"}};
    for (const auto& [id, name] : lists) {
      messages_.texts.clear();
      D::ClickListItem(&page, id, 0, 1);
      D::Click(&page, 1281);
      EXPECT_EQ(messages_.texts, std::vector<std::string>{name}) << id;
      EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(id)) << id;
    }
  });
}

TEST_F(LivnPageTest, ConcentrationEditIsSavedAndReselected) {
  SetLivnKoncEditor([](LivnKonc& row, bool& changed) {
    ++g_edits;
    EXPECT_EQ(row.i, 12);
    row.k = 0.08;
    row.s = 0;
    changed = true;
    return static_cast<int>(IDOK);
  });
  OnTab([&](CSpravLivnDlg& page) {
    D::ClickListItem(&page, 1279, 1, 1);
    D::Click(&page, 1281);
    EXPECT_EQ(page.m_konc.GetSelected(), 1);
    EXPECT_EQ(page.m_konc.GetItemText(1, 2), "0,08");
    EXPECT_EQ(page.m_konc.GetItemText(1, 4), "");
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(1279));
  });
  EXPECT_EQ(g_edits, 1);
  EXPECT_DOUBLE_EQ(livn_v[0].otrasl_v[0].konc_v[1].k, 0.08);
  const std::string saved = ReadBook("voda_livn.xml");
  EXPECT_NE(saved.find("<KONC i=\"12\" k=\"0.08\""), std::string::npos) << saved;
}

TEST_F(LivnPageTest, ConcentrationEditWritesNothingWithoutAChangeOrTheRight) {
  struct Case {
    int16_t rol;
    int result;
    bool changed;
    int edits;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {ROLE_ADMIN, IDOK, false, 1, {}},
      {ROLE_ADMIN, IDCANCEL, true, 1, {}},
      {ROLE_PNVOS, IDOK, true, 0, {"Отсутствуют необходимые права."}},
  };
  for (const Case& c : cases) {
    LogIn(1, c.rol);
    messages_.texts.clear();
    g_edits = 0;
    SetLivnKoncEditor([&](LivnKonc& row, bool& changed) {
      ++g_edits;
      row.k = 9;
      changed = c.changed;
      return c.result;
    });
    OnTab([&](CSpravLivnDlg& page) {
      D::ClickListItem(&page, 1279, 0, 1);
      D::Click(&page, 1281);
      EXPECT_EQ(page.m_konc.GetItemText(0, 2), "0,8");
    });
    EXPECT_EQ(g_edits, c.edits) << c.rol;
    EXPECT_EQ(messages_.texts, c.shown) << c.rol;
    EXPECT_EQ(ReadBook("voda_livn.xml"), kLivnBook) << c.rol;
  }
}

TEST_F(LivnPageTest, EmptyBookGivesEmptyListsAndItsMessage) {
  WriteBook("voda_livn.xml", "<SPRAV><TAB NAME=\"klimat\"/></SPRAV>");
  OnTab([&](CSpravLivnDlg& page) {
    EXPECT_EQ(page.m_terr.GetItemCount(), 0);
    EXPECT_EQ(page.m_klim.GetItemCount(), 0);
    page.m_konc.SetFocus();
    D::Click(&page, 1281);
  });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Не загружено: Ливневка"});
}

}  // namespace
