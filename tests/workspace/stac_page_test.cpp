// The stationary-sources page driven as a user would, beside the periods page, over a
// site of one period: the section in memory, the periods list and the saved file.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "kit_driver.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "example_site.h"
#include "test_support.h"
#include "workspace/dlg_report_periods.h"
#include "workspace/period_cells.h"
#include "office/sheet_table.h"
#include "workspace/stac_dlg.h"
#include "workspace/stationary_edits.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

enum : UINT { IDD_STAC_TEST_FRAME = 9230 };

const bool stacFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_STAC_TEST_FRAME, "1. Стационарные", WS_POPUP | WS_CAPTION, 0, 0, 690, 262, "MS Sans Serif", 8, {}});

// The main window's part: the page refresh, the save and the inventory window.
class StacHost : public IdleWorkspaceHost {
 public:
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  CWnd* HostWindow() override { return frame; }
  void UpdatePages() override {
    if (page) page->Refresh();
  }
  bool SaveData() override {
    if (!g_bDataChanged) return true;
    if (!g_CurEnterpriseFile.SaveEnterpriseFile()) return false;
    g_bDataChanged = 0;
    return true;
  }
  void ForgetPagePeriods() override {
    if (page) page->period = nullptr;
  }
  // The window gets the inventory as the page hands it over and leaves `edited` in it.
  int OpenAirInventory(EnterpriseData& site, bool fromCard, int16_t year) override {
    opened.push_back(site.INV);
    openedFromCard = fromCard;
    openedYear = year;
    if (!edited.empty()) site.INV = edited;
    return result;
  }
  int ShownAirInventoryYear() const override { return shownYear; }

  _USER_REC user;
  CWnd* frame = nullptr;
  CStacDlg* page = nullptr;
  std::vector<std::vector<AirInventoryYear>> opened;
  bool openedFromCard = true;
  int openedYear = 0;
  std::vector<AirInventoryYear> edited;
  int result = IDCANCEL;
  int shownYear = -1;
};

StationaryEmissionRow SiteRow(int32_t source, const char* name, int32_t code, double mass, double pdv) {
  StationaryEmissionRow row;
  row.NI = source;
  row.NAMEI = name;
  row.C = code;
  row.M = mass;
  row.P = pdv;
  return row;
}

class StacPageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDefaultFolders(program.path().c_str());
    std::filesystem::create_directories(program.file("base/Data"));
    for (int code : {301, 330, 337}) {
      PollutantRef ref;
      ref.cod = code;
      ref.name = code == 301 ? "Азота диоксид" : code == 330 ? "Серы диоксид" : "Углерода оксид";
      ref.pdv = 40;
      ref.year = 2003;
      ref.p_16pdv = ref.p_17pdv = ref.p_18pdv = 100;
      ref.kl = 3;
      vozduh_v.push_back(ref);
    }
    EnterpriseFile& file = example_site::StartSite();
    PeriodData period;
    period.Y = 2018;
    period.K = 5;
    period.KT = 2;
    period.VK = 1.0;
    StationaryBlock& st = period.ST;
    st.R = 1;
    st.RN = "15-В";
    st.RD = CTime(2017, 12, 20, 0, 0, 0);
    st.RS = CTime(2018, 1, 1, 0, 0, 0);
    st.RE = CTime(2022, 12, 31, 0, 0, 0);
    st.rows = {SiteRow(2, "Сушилка", 301, 3, 4), SiteRow(1, "Котельная", 330, 0.5, 0),
               SiteRow(1, "Котельная", 301, 1, 6)};
    file.OBJ.OTP_v.push_back(period);
    ASSERT_TRUE(file.SaveEnterpriseFile());
    example_site::InstallHost(host, 0);
  }
  void TearDown() override {
    example_site::ResetWorkspace();
    vozduh_v.clear();
  }
  // Opens both pages in a frame, the period chosen on the periods page, runs the actions
  // on the stationary page and closes the frame.
  void OnPage(const std::function<void(CStacDlg&)>& actions) {
    CDialog frame(IDD_STAC_TEST_FRAME, nullptr);
    driver.OnModal(IDD_STAC_TEST_FRAME, [&](CDialog& shown) {
      host.frame = &shown;
      CStacDlg page(&shown);
      page.Create(IDD_PAGE_STATIONARY, &shown);
      CDlg_ReportPeriods periods(&shown);
      periods.Create(IDD_PAGE_PERIODS, &shown);
      periods.ShowWindow(SW_HIDE);
      list = &periods.m_List;
      host.page = &page;
      page.ShowWindow(SW_SHOW);
      periods.Refresh();
      page.SetLock(false);
      actions(page);
      host.page = nullptr;
      list = nullptr;
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
  }
  PeriodData& Period() { return g_CurEnterpriseFile.OBJ.OTP_v[0]; }
  StationaryBlock& Section() { return Period().ST; }
  PeriodData SavedPeriod() const {
    EnterpriseFile stored;
    EXPECT_TRUE(stored.ReadEnterpriseXml(g_CurEnterpriseFile.path, false));
    return stored.OBJ.OTP_v.at(0);
  }
  // The periods list's "Стац." cell is marked, so that a recalculation shows as its change.
  void MarkListed() { list->SetItemText(0, kColStationary, "x"); }
  bool Recalculated() const { return list->GetItemText(0, kColStationary) != "x"; }
  void ChooseFromMenu(CStacDlg& page, UINT command) {
    driver.ChooseNextMenuCommand(command);
    D::Click(&page, IDC_STAC_OPERATIONS);
    D::Pump();
  }
  // The pollutant picker chooses the code for the source.
  void PickPollutant(int32_t code, int32_t source, const char* name) {
    driver.OnModal(IDD_REF_BOOK_HOST, [=](CDialog& shown) {
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_AIR);
      auto* choice = reinterpret_cast<PollutantChoice*>(host.transferStruct);
      choice->cod = code;
      choice->number = source;
      choice->name = name;
      shown.EndDialog(1);
    });
  }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  StacHost host;
  CSelListCtrl* list = nullptr;
};

}  // namespace

TEST_F(StacPageTest, RefreshShowsThePeriodAndKeepsTheChangedFlag) {
  OnPage([&](CStacDlg& page) {
    // Refreshed by the periods page's choice: the rows sorted, names from the reference.
    ASSERT_EQ(page.m_Grid.GetRowCount(), 3);
    EXPECT_EQ(Section().rows[0].C, 301);
    EXPECT_EQ(Section().rows[0].NI, 1);
    EXPECT_EQ(Section().rows[0].ref_name, "Азота диоксид");
    EXPECT_EQ(Section().rows[2].NI, 2);
    EXPECT_EQ(page.m_Permit1.GetCheck(), BST_CHECKED);
    EXPECT_EQ(D::Text(&page, IDC_STAC_NUMBER1), "15-В");
    EXPECT_NE(list->GetItemText(0, kColStationary), "");
    EXPECT_FALSE(D::Text(&page, IDC_STAC_SUMS).IsEmpty());
    // Another page's unsaved change stays marked; an unchanged period stays unmarked.
    g_bDataChanged = 1;
    page.Refresh();
    EXPECT_EQ(g_bDataChanged, 1);
    g_bDataChanged = 0;
    page.Refresh();
    EXPECT_EQ(g_bDataChanged, 0);

    // Columns 10 and 13 are editable only under "Не равномерно"; permit #2's are hidden.
    EXPECT_TRUE(page.m_Grid.GetColumn(STAC_COL_M1)->readOnly);
    EXPECT_EQ(page.m_Grid.GetColumn(STAC_COL_P)->width, 95);
    EXPECT_EQ(page.m_Grid.GetColumn(STAC_COL_P2)->width, 0);
    D::Click(&page, IDC_STAC_UNEVEN);
    EXPECT_EQ(Section().NER, 1);
    EXPECT_FALSE(page.m_Grid.GetColumn(STAC_COL_M1)->readOnly);
    EXPECT_FALSE(page.m_Grid.GetColumn(STAC_COL_M2)->readOnly);

    // Permit #1 off hides both permits' columns and clears R2 and NER.
    Section().R2 = 1;
    D::Click(&page, IDC_STAC_PERMIT1);
    EXPECT_EQ(Section().R + Section().R2 + Section().NER, 0);
    for (int c = STAC_COL_P; c <= STAC_COL_M2; ++c) EXPECT_EQ(page.m_Grid.GetColumn(c)->width, 0) << c;
    EXPECT_FALSE(page.m_Number1.IsWindowVisible());
    EXPECT_TRUE(page.m_Grid.GetColumn(STAC_COL_M1)->readOnly);

    // Ticked again with empty dates: the pickers' days are stored, at midnight.
    Section().RS = CTime(0);
    Section().RD = CTime(0);
    D::PickDate(&page, IDC_STAC_START1, 2018, 3, 1);
    D::Click(&page, IDC_STAC_PERMIT1);
    EXPECT_EQ(Section().R, 1);
    EXPECT_EQ(Section().RS, CTime(2018, 3, 1, 0, 0, 0));
    EXPECT_NE(Section().RD.GetTime(), 0);
    EXPECT_EQ(Section().RD.GetHour() * 3600 + Section().RD.GetMinute() * 60 + Section().RD.GetSecond(), 0);
    EXPECT_EQ(page.m_Grid.GetColumn(STAC_COL_P)->width, 95);
  });
}

TEST_F(StacPageTest, SumsLineIsEmptyWithoutRows) {
  Section().rows.clear();
  OnPage([&](CStacDlg& page) {
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    EXPECT_EQ(D::Text(&page, IDC_STAC_SUMS), "");
  });
}

TEST_F(StacPageTest, TypedAmountsAreStoredAndRecalculatedOnADifference) {
  OnPage([&](CStacDlg& page) {
    g_bDataChanged = 0;
    MarkListed();
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 1}, "2,75"));
    EXPECT_EQ(Section().rows[1].M, 2.75);
    EXPECT_TRUE(Recalculated());
    EXPECT_EQ(g_bDataChanged, 1);

    g_bDataChanged = 0;
    MarkListed();
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 1}, "2.75"));
    EXPECT_FALSE(Recalculated());
    EXPECT_EQ(g_bDataChanged, 0);

    // After an edit the rows are sorted again and the edited row stays current.
    Section().rows.push_back(SiteRow(0, "", 337, 1, 0));
    page.m_Grid.SetRowCount(4);
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 2}, "8"));
    EXPECT_EQ(Section().rows[0].C, 337);
    EXPECT_EQ(Section().rows[3].NI, 2);
    EXPECT_EQ(Section().rows[3].M, 8);
    EXPECT_EQ(page.m_Grid.GetCurRow(), 3);

    // Text that is no amount, a negative and an absurd one are refused with a message and
    // keep the value; read-only columns take nothing.
    const double p = Section().rows[3].P;
    for (const char* bad : {"нет", "-5", "99999999999999999999"}) {
      boxes.texts.clear();
      ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_P, 3}, bad));
      EXPECT_EQ(Section().rows[3].P, p) << bad;
      ASSERT_EQ(boxes.texts.size(), 1u) << bad;
      EXPECT_EQ(boxes.texts[0].rfind("Недопустимое значение: \"", 0), 0u) << bad;
    }
    const double m1 = Section().rows[3].M1;
    kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M1, 3}, "1");
    kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_CODE, 3}, "1");
    EXPECT_EQ(Section().rows[3].M1, m1);
    EXPECT_EQ(Section().rows[3].C, 301);
  });
}

TEST_F(StacPageTest, AddingRowsKeepsOnePollutantPerSourceAndOneNamePerSource) {
  OnPage([&](CStacDlg& page) {
    PickPollutant(330, 1, "");
    D::Click(&page, IDC_STAC_ADD);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Вещество уже имеется в перечне!");
    EXPECT_EQ(Section().rows.size(), 3u);
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{STAC_COL_NAME, 1}));

    // The same pollutant for another source is a new row; an empty name takes the source's.
    PickPollutant(330, 2, "  ");
    D::Click(&page, IDC_STAC_ADD);
    ASSERT_EQ(Section().rows.size(), 4u);
    const int added = Section().find_row(330, 2);
    ASSERT_GE(added, 0);
    EXPECT_EQ(Section().rows[added].NAMEI, "Сушилка");
    EXPECT_EQ(Section().rows[added].ref_name, "Серы диоксид");
    EXPECT_EQ(page.m_Grid.GetRowCount(), 4);
    EXPECT_EQ(page.m_Grid.GetCurRow(), added);

    // A new name for a known source renames each of its rows.
    PickPollutant(337, 1, " Котельная №2 ");
    D::Click(&page, IDC_STAC_ADD);
    for (const StationaryEmissionRow& row : Section().rows) {
      if (row.NI == 1) {
        EXPECT_EQ(row.NAMEI, "Котельная №2");
      }
    }

    // The picker closed without a choice adds nothing.
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) { shown.EndDialog(-1); });
    D::Click(&page, IDC_STAC_ADD);
    EXPECT_EQ(Section().rows.size(), 5u);
  });
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

// The first substance of an empty period, added by the keyboard from "Добавить", is a
// row whose "код" cell has the keyboard and shows it.
TEST_F(StacPageTest, TheFirstRowAddedShowsTheFocusOnItsCode) {
  OnPage([&](CStacDlg& page) {
    Section().rows.clear();
    page.Refresh();
    page.SetLock(false);
    PickPollutant(301, 1, "Котельная");
    page.m_Add.SetFocus();
    D::PressKey(&page, VK_SPACE);
    ASSERT_EQ(Section().rows.size(), 1u);
    EXPECT_EQ(CWnd::GetFocus(), &page.m_Grid);
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{STAC_COL_CODE, 0}));
    EXPECT_TRUE(page.m_Grid.IsFocusShown());
  });
}

TEST_F(StacPageTest, DeleteAsksAndMakesTheRowBeforeCurrent) {
  OnPage([&](CStacDlg& page) {
    page.m_Grid.SetFocusCell(GridCell{STAC_COL_CODE, 1});
    D::Click(&page, IDC_STAC_DELETE);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], "Удалить вещество:\n\n Код: 330\n Серы диоксид");
    EXPECT_EQ(Section().rows.size(), 3u);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_STAC_DELETE);
    ASSERT_EQ(Section().rows.size(), 2u);
    EXPECT_EQ(Section().find_row(330, 1), -1);
    EXPECT_EQ(page.m_Grid.GetCurRow(), 0);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    D::Click(&page, IDC_STAC_SAVE);
  });
  EXPECT_EQ(SavedPeriod().ST.rows.size(), 2u);
}

TEST_F(StacPageTest, PermitFieldsFollowTheUserOnly) {
  OnPage([&](CStacDlg& page) {
    // "от" only marks the data changed; "до" recalculates.
    g_bDataChanged = 0;
    MarkListed();
    D::PickDate(&page, IDC_STAC_DATE1, 2017, 11, 2);
    EXPECT_EQ(Section().RD, CTime(2017, 11, 2, 0, 0, 0));
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_FALSE(Recalculated());
    D::PickDate(&page, IDC_STAC_END1, 2018, 6, 30);
    EXPECT_EQ(Section().RE, CTime(2018, 6, 30, 0, 0, 0));
    EXPECT_TRUE(Recalculated());
    EXPECT_NEAR(Section().share_r, 181.0 / 365, 1e-9);

    D::Retype(&page, IDC_STAC_NUMBER1, "  22-ПДВ  ");
    EXPECT_EQ(Section().RN, "22-ПДВ");

    // Filled by the program, nothing is stored.
    g_bDataChanged = 0;
    page.m_Grid.SetFocus();
    page.m_Number1.SetWindowText("999");
    page.m_End1.SetTime(CTime(2030, 1, 1, 0, 0, 0));
    page.m_Permit2.SetCheck(BST_CHECKED);
    page.OnChkPermit2();
    EXPECT_EQ(Section().RN, "22-ПДВ");
    EXPECT_EQ(Section().RE, CTime(2018, 6, 30, 0, 0, 0));
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(StacPageTest, Permit2MovesIntoPermit1InEveryRow) {
  StationaryBlock& st = Section();
  st.R2 = 1;
  st.R2N = "31-В";
  st.ID2 = "ID-31";
  st.R2D = CTime(2018, 6, 1, 0, 0, 0);
  st.R2S = CTime(2018, 7, 1, 0, 0, 0);
  st.R2E = CTime(2025, 6, 30, 0, 0, 0);
  for (StationaryEmissionRow& row : st.rows) row.P2 = row.C / 100.0, row.V2 = 0.5;
  OnPage([&](CStacDlg& page) {
    EXPECT_TRUE(page.m_Move.IsWindowVisible());
    boxes.answers = {IDNO};
    D::Click(&page, IDC_STAC_MOVE);
    EXPECT_EQ(Section().R2, 1);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_STAC_MOVE);
    EXPECT_EQ(boxes.texts.back(), "Перенести данные ПДВ #2 в #1?");
    EXPECT_EQ(Section().R2, 0);
    EXPECT_EQ(Section().RN, "31-В");
    EXPECT_EQ(Section().R2N, "31-В");
    EXPECT_EQ(Section().ID, "ID-31");
    EXPECT_EQ(Section().ID2, "ID-31");
    EXPECT_EQ(Section().RS, CTime(2018, 7, 1, 0, 0, 0));
    for (const StationaryEmissionRow& row : Section().rows) {
      EXPECT_EQ(row.P, row.C / 100.0);
      EXPECT_EQ(row.V, 0.5);
      EXPECT_EQ(row.P2 + row.V2 + row.M2, 0);
    }
    EXPECT_EQ(page.m_Permit2.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(page.m_Grid.GetColumn(STAC_COL_P2)->width, 0);
  });
}

TEST_F(StacPageTest, PekReportByYear) {
  const CTime kept(2017, 12, 20, 0, 0, 0);
  const struct {
    int16_t year;
    CTime start, end;
  } cases[] = {{2022, CTime(2022, 1, 1, 0, 0, 0), CTime(2022, 12, 31, 0, 0, 0)},
               {2019, CTime(2019, 1, 1, 0, 0, 0), CTime(2019, 12, 31, 0, 0, 0)},
               {2018, kept, kept}};
  // Without rows: from 2019 the calculation of each row gives the ПЭК permit its own number.
  Section().rows.clear();
  for (const auto& c : cases) {
    g_bDataChanged = 0;
    Period().Y = c.year;
    Section().R2 = 1;
    Section().RS = Section().RE = Section().RD = kept;
    OnPage([&](CStacDlg& page) {
      D::Click(&page, IDC_STAC_PEK);
      EXPECT_EQ(Section().PEK, 1);
      EXPECT_EQ(Section().R, 1);
      EXPECT_EQ(Section().R2, 0);
      EXPECT_EQ(Section().RN, "ПЭК");
      EXPECT_EQ(Section().RS, c.start) << c.year;
      EXPECT_EQ(Section().RE, c.end) << c.year;
      EXPECT_EQ(Section().RD, c.start) << c.year;
      // Disabled, also after the page is refreshed and made editable again.
      for (bool refreshed : {false, true}) {
        if (refreshed) {
          page.Refresh();
          page.SetLock(false);
        }
        for (int id : {IDC_STAC_PERMIT1, IDC_STAC_NUMBER1, IDC_STAC_START1, IDC_STAC_UNEVEN, IDC_STAC_PERMIT2})
          EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id << refreshed;
      }
      EXPECT_TRUE(page.m_Pek.IsWindowEnabled());
      D::Click(&page, IDC_STAC_PEK);
      EXPECT_EQ(Section().PEK + Section().R + Section().R2, 0);
      EXPECT_EQ(page.m_Permit1.GetCheck(), BST_UNCHECKED);
      EXPECT_TRUE(page.m_Permit1.IsWindowEnabled());
    });
  }
}

TEST_F(StacPageTest, FillFromPdvAsksHowAndWithoutRowsSaysSo) {
  OnPage([&](CStacDlg& page) {
    const int row = Section().find_row(301, 1);  // ПДВ 6
    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_FILL);
    EXPECT_EQ(Section().rows[row].M, 1.5);
    EXPECT_EQ(Section().rows[Section().find_row(330, 1)].M, 0);
    boxes.answers = {IDNO};
    ChooseFromMenu(page, ID_STAC_FILL);
    EXPECT_EQ(Section().rows[row].M, 6);
    Section().rows[row].M = 9;
    boxes.answers = {IDCANCEL};
    ChooseFromMenu(page, ID_STAC_FILL);
    EXPECT_EQ(Section().rows[row].M, 9);
    EXPECT_EQ(boxes.texts[0],
              "Копирование значений колонки \"ПДВ\" в колонку \"Всего\".\n\nРазделить исходные значения на 4?\n\n\n"
              "Да - разделить\n\nНет - не делить\n\nОтмена - отменить опреацию");

    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_DELETE_ALL);
    EXPECT_EQ(boxes.texts.back(), "Удалить все данные?");
    EXPECT_TRUE(Section().rows.empty());
    ChooseFromMenu(page, ID_STAC_FILL);
    EXPECT_EQ(boxes.texts.back(), "Данные отсутствуют.");
  });
  ASSERT_FALSE(driver.menusShown.empty());
  EXPECT_EQ(driver.menusShown[0],
            (std::vector<CString>{"Удалить все", "", "Очистить значения", "", "Восстановить сохраненные", "",
                                  "Заполнить: из ПДВ -> Всего", "", "Данные инвентаризации", "",
                                  "Объединить источники", "", "Загрузить данные XLS", "Загрузить XLS КСВ"}));
}

// The operations menu pressed by Space opens under its button, not at the mouse pointer.
TEST_F(StacPageTest, TheOperationsMenuOpensAtItsButton) {
  OnPage([&](CStacDlg& page) {
    driver.ChooseNextMenuCommand(0);
    page.GetDlgItem(IDC_STAC_OPERATIONS)->SetFocus();
    D::PressKey(&page, VK_SPACE);
    D::Pump();
    CRect button;
    page.GetDlgItem(IDC_STAC_OPERATIONS)->GetWindowRect(&button);
    ASSERT_EQ(driver.menuPoints.size(), 1u);
    EXPECT_EQ(driver.menuPoints[0].x, button.left);
    EXPECT_EQ(driver.menuPoints[0].y, button.bottom);
  });
}

TEST_F(StacPageTest, ClearValuesKeepsRowsSourcesAndStatedAmounts) {
  Section().rows[0].H_P = 1;
  Section().rows[0].S_P = 1250;
  OnPage([&](CStacDlg& page) {
    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_CLEAR);
    EXPECT_EQ(boxes.texts.back(), "Удалить введенные значения?");
    ASSERT_EQ(Section().rows.size(), 3u);
    double stated = 0;
    for (const StationaryEmissionRow& row : Section().rows) {
      EXPECT_EQ(row.M + row.P + row.V + row.M1 + row.M2, 0);
      EXPECT_FALSE(row.NAMEI.IsEmpty());
      stated += row.H_P ? row.S_P : 0;
    }
    EXPECT_EQ(stated, 1250);
  });
}

TEST_F(StacPageTest, RestoreSavedBringsBackTheSectionAndKeepsTheFlag) {
  OnPage([&](CStacDlg& page) {
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 0}, "77"));
    g_CurEnterpriseFile.OBJ.N = "Изменено на другой странице";
    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_RESTORE);
    EXPECT_EQ(boxes.texts.back(), "Восстановить сохраненные данные ?");
    EXPECT_EQ(Section().rows[Section().find_row(301, 1)].M, 1);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.N, "Изменено на другой странице");
    EXPECT_EQ(g_bDataChanged, 1);
    EXPECT_GT(Section().share_r, 0);

    // An unreadable file changes nothing.
    ASSERT_TRUE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 0}, "55"));
    WriteBytes(NativePath(g_CurEnterpriseFile.path), "<broken");
    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_RESTORE);
    EXPECT_EQ(boxes.texts.back(), "Ошибка загрузки файла");
    EXPECT_EQ(Section().rows[0].M, 55);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 3);
  });
}

// The host window works on its own copy (and gives an empty inventory its starting
// tree there): a window closed without changes leaves the site as it was.
TEST_F(StacPageTest, InventoryClosedWithoutChangesLeavesTheSite) {
  OnPage([&](CStacDlg& page) {
    D::Click(&page, ID_STAC_INVENTORY);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_FALSE(host.openedFromCard);
    EXPECT_EQ(host.openedYear, 2018);  // the period's year
    EXPECT_TRUE(g_CurEnterpriseFile.OBJ.INV.empty());
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

TEST_F(StacPageTest, InventoryPaymentTakesTheShownYear) {
  AirInventoryYear year = NewInventoryYear(2018);
  AirInvSubst nox, soot;
  nox.I = 301;
  nox.M1 = 0.5, nox.M2 = 0.5, nox.M3 = 1, nox.M4 = 2;
  soot.I = 328;
  soot.M4 = 1.25;
  year.CEH_v[0].UCH_v[0].VBR_v[0].VID_v[0].E_v = {nox, soot};
  host.edited = {year};
  host.result = kInventoryPaymentResult;
  host.shownYear = 0;
  OnPage([&](CStacDlg& page) {
    // "Нет" adds the yearly tonnes to the first row of the source and code.
    boxes.answers = {IDNO};
    ChooseFromMenu(page, ID_STAC_INVENTORY);
    EXPECT_EQ(boxes.texts.back(),
              "В разделе имеются данные.\nЗаменить их данными инвентаризации?\n\n\"ДА\" - заменить\n\n\"НЕТ\" - прибавить");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV.size(), 1u);
    ASSERT_EQ(Section().rows.size(), 4u);
    EXPECT_EQ(Section().rows[Section().find_row(301, 1)].M, 5);
    EXPECT_EQ(Section().rows[Section().find_row(301, 2)].M, 3);
    const int added = Section().find_row(328, 1);
    ASSERT_GE(added, 0);
    EXPECT_EQ(Section().rows[added].M, 1.25);
    EXPECT_EQ(Section().rows[added].NAMEI, "источник");
    EXPECT_EQ(page.m_Grid.GetRowCount(), 4);
    EXPECT_EQ(g_bDataChanged, 1);

    // Cancel takes nothing; "Да" replaces the rows.
    boxes.answers = {IDCANCEL};
    D::Click(&page, ID_STAC_INVENTORY);
    EXPECT_EQ(Section().rows.size(), 4u);
    boxes.answers = {IDYES};
    D::Click(&page, ID_STAC_INVENTORY);
    // The rows carry the inventory's source and the pollutant's name.
    ASSERT_EQ(Section().rows.size(), 2u);
    for (int row : {0, 1}) {
      EXPECT_EQ(StationaryCellText(Section(), row, STAC_COL_SOURCE), "1");
      EXPECT_EQ(StationaryCellText(Section(), row, STAC_COL_SOURCE_NAME), "источник");
    }
    EXPECT_EQ(StationaryCellText(Section(), 0, STAC_COL_NAME), "Азота диоксид");

    // Without a shown year nothing is taken.
    host.shownYear = -1;
    D::Click(&page, ID_STAC_INVENTORY);
    EXPECT_EQ(Section().rows.size(), 2u);
  });
}

TEST_F(StacPageTest, MergeOfSourcesSumsEachPollutant) {
  Section().rows = {SiteRow(1, "А", 301, 1, 2), SiteRow(4, "Б", 330, 2, 0), SiteRow(7, "В", 301, 4, 1)};
  OnPage([&](CStacDlg& page) {
    ChooseFromMenu(page, ID_STAC_MERGE);
    EXPECT_EQ(Section().rows.size(), 3u);
    boxes.answers = {IDYES};
    ChooseFromMenu(page, ID_STAC_MERGE);
    ASSERT_EQ(Section().rows.size(), 2u);
    EXPECT_EQ(Section().rows[0].C, 301);
    EXPECT_EQ(Section().rows[0].M, 5);
    EXPECT_EQ(Section().rows[0].P, 3);
    EXPECT_EQ(Section().rows[1].C, 330);
    for (const StationaryEmissionRow& row : Section().rows) {
      EXPECT_EQ(row.NI, 0);
      EXPECT_TRUE(row.NAMEI.IsEmpty());
    }
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    EXPECT_EQ(page.m_Grid.GetFocusCell(), (GridCell{STAC_COL_CODE, 0}));

    const size_t asked = boxes.texts.size();
    Section().rows.clear();
    page.m_Grid.SetRowCount(0);
    ChooseFromMenu(page, ID_STAC_MERGE);
    EXPECT_EQ(boxes.texts.size(), asked);
  });
}

TEST_F(StacPageTest, LockedPageAndPageWithoutPeriod) {
  OnPage([&](CStacDlg& page) {
    page.SetLock(true);
    for (int id : std::vector<int>{IDC_STAC_SAVE, IDC_STAC_ADD, IDC_STAC_DELETE, IDC_STAC_OPERATIONS,
                                  static_cast<int>(ID_STAC_INVENTORY)})
      EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_FALSE(page.m_Permit1.IsWindowEnabled());
    EXPECT_FALSE(page.m_End1.IsWindowEnabled());
    EXPECT_FALSE(kit_driver::EditGridCell(page.m_Grid, GridCell{STAC_COL_M, 0}, "5"));
    EXPECT_EQ(Section().rows[0].M, 1);
    // The commands refuse by themselves too.
    boxes.answers = {IDYES, IDYES};
    page.OnDeleteAll();
    page.OnMergeSources();
    page.OnInventoryData();
    EXPECT_EQ(Section().rows.size(), 3u);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_TRUE(host.opened.empty());
    page.SetLock(false);
    EXPECT_TRUE(page.m_Add.IsWindowVisible());

    g_CurPeriodIndex = -1;
    page.Refresh();
    page.SetLock(false);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 0);
    for (int id : {IDC_STAC_NUMBER1, IDC_STAC_NUMBER2, IDC_STAC_START1, IDC_STAC_END2, IDC_STAC_MOVE, IDC_STAC_FROM1,
                   IDC_STAC_VALID2})
      EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    D::Click(&page, IDC_STAC_ADD);
    EXPECT_TRUE(boxes.texts.empty());
  });
}

// An editor hidden without its text applied (editing switched off mid-edit) reports the
// grid's last text, which belongs to no edit: the value stays.
TEST_F(StacPageTest, EditorClosedWithoutApplyingKeepsTheValue) {
  OnPage([&](CStacDlg& page) {
    const CRect r = page.m_Grid.GetCellRect(GridCell{STAC_COL_M, 0});
    D::Mouse(&page.m_Grid, WM_LBUTTONDOWN, r.left + 3, r.top + 3);
    D::Mouse(&page.m_Grid, WM_LBUTTONUP, r.left + 3, r.top + 3);
    D::PressKey(&page.m_Grid, VK_F2);
    ASSERT_TRUE(page.m_Grid.IsEditing());
    D::TypeHere(&page.m_Grid, "5");
    page.m_Grid.InvalidateGrid();
    D::Pump();
    g_bDataChanged = 0;
    page.m_Grid.SetAllowEdit(FALSE);
    D::Pump();
    EXPECT_FALSE(page.m_Grid.IsEditing());
    EXPECT_EQ(Section().rows[0].M, 1);
    EXPECT_EQ(g_bDataChanged, 0);
  });
}

namespace {

// What the sheet reader gives the plain-list import in the page tests.
SheetTable g_stacSheet;
SheetReadResult g_stacRead = SheetReadResult::kRead;

SheetReadResult ReadStacSheet(const CString&, SheetTable& table, const SheetLimits&) {
  if (g_stacRead == SheetReadResult::kRead) table = g_stacSheet;
  return g_stacRead;
}

SheetTable StacPlainList(const char* a1) {
  SheetTable table;
  const char* header[] = {a1, "Выброс", "ПДВ", "ВСВ"};
  const char* columns[] = {"A", "B", "C", "D"};
  for (int c = 0; c < 4; ++c) table.SetText(columns[c], 1, header[c]);
  for (long r : {2L, 3L}) {
    table.SetNumber("A", r, 0, r == 2 ? "337" : "301");
    table.SetNumber("B", r, 0, "2,5");
    table.SetNumber("E", r, 0, "4");
  }
  return table;
}

}  // namespace

TEST_F(StacPageTest, PlainListReplacesRowsOnlyWhenTheFileReads) {
  const SheetReader previous = SetSheetReader(&ReadStacSheet);
  OnPage([&](CStacDlg& page) {
    const std::vector<StationaryEmissionRow> before = Section().rows;
    auto run = [&](const SheetTable& table, SheetReadResult read, int answer) {
      g_stacSheet = table;
      g_stacRead = read;
      driver.AnswerNextFileDialog(CString("list.xls"));
      boxes.answers = {answer};
      ChooseFromMenu(page, ID_STAC_LOAD_XLS);
    };
    run(StacPlainList("Код"), SheetReadResult::kRead, IDNO);
    EXPECT_EQ(boxes.texts.back(), "Существующие данные раздела будут удалены!\n\nПродолжить?");
    EXPECT_EQ(Section().rows.size(), before.size());
    run(StacPlainList("Код ЗВ"), SheetReadResult::kRead, IDYES);
    EXPECT_EQ(boxes.texts.back(),
              "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nФайл должен содержать первую строку с колонками Код, Выброс, ПДВ, ВСВ");
    EXPECT_EQ(Section().rows.size(), before.size());
    run(StacPlainList("Код"), SheetReadResult::kNoOffice, IDYES);
    EXPECT_EQ(boxes.texts.back(), "Ошибка запуска: Excel.");
    EXPECT_EQ(Section().rows.size(), before.size());
    EXPECT_FALSE(g_bDataChanged);

    MarkListed();
    run(StacPlainList("Код"), SheetReadResult::kRead, IDYES);
    // Sorted by source and code, recalculated, the data marked changed.
    ASSERT_EQ(Section().rows.size(), 2u);
    EXPECT_EQ(Section().rows[0].C, 301);
    EXPECT_EQ(Section().rows[1].C, 337);
    EXPECT_EQ(Section().rows[0].M, 2.5);
    EXPECT_EQ(page.m_Grid.GetRowCount(), 2);
    EXPECT_TRUE(Recalculated());
    EXPECT_TRUE(g_bDataChanged);
  });
  SetSheetReader(previous);
  EXPECT_EQ(driver.fileDialogs.at(0).filter, "Перечень (*.xls)|*.xls||");
}

TEST_F(StacPageTest, CalculationWorkbookAsksForADifferentCodeAndChangesAllAtOnce) {
  SheetTable table;
  table.SetText("S", 3, "Установленные выбросы(тонн) ВРВ");
  table.SetText("B", 5, "расчет");
  table.SetText("C", 5, "52-0152-000001-П");
  table.SetText("D", 5, "0");
  table.SetText("F", 5, "Цех");
  table.SetText("L", 5, "31.12.2024");
  table.SetText("N", 5, "0003");
  table.SetText("P", 5, "0337");
  table.SetNumber("T", 5, 2, "2");
  table.SetNumber("AB", 5, 2, "2");
  g_stacSheet = table;
  g_stacRead = SheetReadResult::kRead;
  const SheetReader previous = SetSheetReader(&ReadStacSheet);
  const std::string question =
      "Код и ОКТМО в площадке:\n\n   \n\nотличается от импортируемых!:\n\n52-0152-000001-п  \n\n"
      "Продолжить (будут применены импортируемые)?";
  OnPage([&](CStacDlg& page) {
    const size_t before = Section().rows.size();
    driver.AnswerNextFileDialog(CString("calc.xls"));
    boxes.AnswerTo(question, IDNO);
    ChooseFromMenu(page, ID_STAC_LOAD_XLS_KSV);
    EXPECT_EQ(boxes.texts.back(), question);
    EXPECT_EQ(Section().rows.size(), before);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.KO, "");
    EXPECT_EQ(Period().KT, 2);

    driver.AnswerNextFileDialog(CString("calc.xls"));
    boxes.AnswerTo(question, IDYES);
    ChooseFromMenu(page, ID_STAC_LOAD_XLS_KSV);
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.KO, "52-0152-000001-П");
    EXPECT_EQ(g_CurEnterpriseFile.OBJ.N, "Цех");
    ASSERT_EQ(Section().rows.size(), 1u);
    EXPECT_EQ(Section().rows[0].C, 337);
    EXPECT_EQ(Section().rows[0].NI, 3);
    EXPECT_EQ(Period().KT, 5);
    EXPECT_EQ(Period().UO, 1);
    EXPECT_EQ(Section().R, 1);
    EXPECT_EQ(Section().RE, CTime(2024, 12, 31, 0, 0, 0));
    EXPECT_EQ(page.m_Permit1.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(g_bDataChanged);

    g_stacSheet.SetText("S", 3, "Выбросы");
    driver.AnswerNextFileDialog(CString("calc.xls"));
    ChooseFromMenu(page, ID_STAC_LOAD_XLS_KSV);
    EXPECT_EQ(boxes.texts.back(), "НЕВЕРНЫЙ ФОРМАТ ФАЙЛА!\n\nНеобходим файл\n\nФайл должен содержать Ячейку S3: "
                                  "Установленные выбросы(тонн) ВРВ");
  });
  SetSheetReader(previous);
}
