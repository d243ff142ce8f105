// Who may run the commands of these pages that write a shared book, over nobody logged in
// and the roles 1 to 5: the command runs, or is refused with its text and writes nothing.
// The card editor's user id is a setting.

#include <cstdio>

#include "page_test_support.h"
#include "model/waste_row.h"
#include "refbooks/coef_ref.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/sprav_okato_dlg.h"
#include "refbooks/pages/sprav_othod_dlg.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"

namespace {

// The commands are public because the test bodies are derived classes that take addresses such as
// &RightsTest::SwitchTko, which the language refuses for a protected member of a base.
class RightsTest : public PageTest {
 public:
  RightsTest() {
    _FKKO_REC waste;
    waste.F4 = "40211001624";
    waste.N = "Спецодежда";
    FKKO_SPR.fkko2017_v = {waste};
    WriteOkatoBooks();
    // Reads the regional files, so they have to be written first.
    LoadRegionList();
    _KOEF_DEFAULT.d_okato_reg = 20;
  }

  // Each command as the user gives it; true when it ran.
  bool SwitchTko() {
    WasteRow row;
    RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
      auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
      page.m_list.SetFocus();
      // The key comes before the click on the row.
      D::PressKey(&page, VK_F12_KEY);
      D::ClickListItem(&page, IDC_OTHOD_LIST, 0, 4, true);
      D::Pump();
      // The click may already have ended the host. It is closed here only if its window still
      // exists.
      if (IsWindow(&host)) host.EndDialog(-1);
    });
    // Both the flag in memory and the file must show the change. The test deletes the file before
    // each run, so a file with content was written by this one.
    return FKKO_SPR.fkko2017_v[0].TKO == 1 && !ReadBook("fcco2017.xml").empty();
  }
  bool ImportWorkbook() {
    // The import counts as run once it has asked for a file, so the number of dialogs before and
    // after is compared.
    const size_t asked = driver_.fileDialogs.size();
    WasteRow row;
    RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
      static_cast<CSpravOthodDlg&>(*host.GetPage()).ImportExcel();
      host.EndDialog(-1);
    });
    // The file dialog, left unanswered, cancels the import.
    return driver_.fileDialogs.size() > asked;
  }
  bool RenameSettlement() {
    bool opened = false;
    _OKATO_REC choice;
    RunHost(REFBOOK_OKATO, &choice, [&](CRefBookHostDlg& host) {
      // Queued before the click that opens the box. If the command is refused the box does not
      // open, the flag stays false and the method returns false.
      driver_.OnModal(IDD_OKATO_PROPS, [&](CDialog& box) {
        opened = true;
        D::Retype(&box, IDC_PROPS_NAME, "Новое имя");
        D::Click(&box, IDOK);
      });
      D::Click(host.GetPage(), IDC_OKATO_PROPS);
      host.EndDialog(-1);
    });
    return opened && ReadBook("r20.xml").find("Новое имя") != std::string::npos;
  }
};

struct Command {
  const char* name;
  bool (RightsTest::*run)();
};

TEST_F(RightsTest, OnlyTheAdministratorWritesTheSharedBooks) {
  const Command commands[] = {{"TKO flag (F12)", &RightsTest::SwitchTko},
                              {"catalogue import", &RightsTest::ImportWorkbook},
                              {"settlement rename", &RightsTest::RenameSettlement}};
  for (const Command& command : commands) {
    // The same user id 1 goes with all six roles, 0 being nobody logged in, so a difference in the
    // outcome comes from the role. Three commands make 18 runs.
    for (int16_t role = 0; role <= 5; ++role) {
      SCOPED_TRACE(testing::Message() << command.name << ", role " << role);
      LogIn(role, 1);
      FKKO_SPR.fkko2017_v[0].TKO = 0;
      // A permitted rename changes the regional file and the loaded list. Both are renewed before
      // each run, or the new name would still be found in the file when a later role is refused.
      WriteOkatoBooks();
      region_v.clear();
      LoadRegionList();
      std::remove(dir_.file("fcco2017.xml").c_str());
      boxes_.texts.clear();
      const bool ran = (this->*command.run)();
      EXPECT_EQ(ran, role == ROLE_ADMIN);
      const std::vector<std::string> refusal = {"Отсутствуют необходимые права."};
      // A refusal must give exactly one message, and a permitted run none at all.
      EXPECT_EQ(boxes_.texts, role == ROLE_ADMIN ? std::vector<std::string>{} : refusal);
    }
  }
}

TEST_F(RightsTest, TheCardEditorIsASettingThatDefaultsToUser1) {
  // The role is not the administrator's, so the right found below rests on the id alone.
  LogIn(ROLE_PNVOS, 1);
  LoadRefBookSettings(dir_.path().c_str());
  EXPECT_EQ(CardEditorUserId(), 1);
  EXPECT_TRUE(IsCardEditor());
  WriteBytes(dir_.file("vorun.ini"), "[SPRAV]\ncard_user=12\n");
  LoadRefBookSettings(dir_.path().c_str());
  EXPECT_EQ(CardEditorUserId(), 12);
  // User 1 is still logged in and loses the right as soon as the settings name user 12.
  EXPECT_FALSE(IsCardEditor());
  LogIn(ROLE_PNVOS, 12);
  EXPECT_TRUE(IsCardEditor());
  LogIn(0);
  EXPECT_FALSE(IsCardEditor());
  WriteBytes(dir_.file("vorun.ini"), "");
  // Loading settings without the entry brings back the default and does not keep the earlier 12.
  // It also leaves the global setting at 1 for the tests that follow.
  LoadRefBookSettings(dir_.path().c_str());
  EXPECT_EQ(CardEditorUserId(), 1);
}

}  // namespace
