// The catchment report printed from the window, read back from the document shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/global_state.h"
#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "model/enterprise_file.h"
#include "platform/text/cp1251.h"
#include "platform/win/test_driver.h"
#include "print_forms/shown_form.h"
#include "storm_fixture.h"
#include "test_support.h"

namespace {

using D = WinTestDriver;

class StormReportTest : public testing::Test {
 protected:
  void SetUp() override {
    saved = {_sprav_patch, _template_patch};
    _sprav_patch = CString(folder.path().c_str());
    _template_patch = VORUN_FORM_TEMPLATES;
    SaveVodaLivn();
    g_CurEnterpriseFile.Clear();
  }
  void TearDown() override {
    _sprav_patch = saved[0];
    _template_patch = saved[1];
    g_CurEnterpriseFile.Clear();
    g_bKeepRunning = 0;
  }
  // Prints the report of the list from the window; gives the shown document's path.
  std::string Report(std::vector<StormCatchment> list, const std::function<void(CDlg_LivnInventory&)>& before = {}) {
    ShownForms shown;
    driver.OnModal(IDD_LIVN_INVENTORY, [&](CDialog& window) {
      if (before) before(static_cast<CDlg_LivnInventory&>(window));
      D::Click(&window, IDC_LI_REPORT);
      EXPECT_FALSE(static_cast<CDlg_LivnInventory&>(window).m_Wait.GetSafeHwnd());
      window.EndDialog(IDOK);
    });
    RunLivnInventory(nullptr, list, false, nullptr, nullptr);
    return g_shownForms.empty() ? std::string() : g_shownForms[0];
  }

  storm_fixture::StormBooks books;
  TempDir folder;
  std::vector<CString> saved;
  WinTestDriver driver;
  MessageRecorder boxes;
};

}  // namespace

double Number(const std::string& text) {
  std::string dotted = text;
  for (char& c : dotted)
    if (c == ',') c = '.';
  return std::atof(dotted.c_str());
}

// Two catchments and their summary by quarters, the templates opened with macros off:
// the section's own quarter rows (the specific substance counted, the limit of the
// calculation), within the norm up to P, the rest within the limit; the header names
// the enterprise by N where YN is empty.
TEST_F(StormReportTest, CatchmentsHeaderAndSummary) {
  g_CurEnterpriseFile.OBJ.N = "Цех окраски";
  g_CurEnterpriseFile.OBJ.A = "г. Дзержинск";
  StormCatchment second = storm_fixture::ExampleCatchment(2);
  second.IF = 2;
  g_CurEnterpriseFile.OBJ.INN = "005260000019";
  const std::string path = Report({storm_fixture::ExampleCatchment(1), second});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(path).filename().string()), "Ливневые стоки 5260000019.doc");
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_NE(LastLoadArguments().find("MacroExecutionMode=never"), std::string::npos) << LastLoadArguments();
  ShownForm doc(path);
  EXPECT_EQ(doc.HeadersWith("Цех окраскиЦех окраскиг. Дзержинск"), 1);
  const int summary = doc.Tables();
  ASSERT_EQ(summary, 3);
  ASSERT_EQ(doc.Rows(summary, 0), 3);
  EXPECT_EQ(doc.Cell(summary, 0, 1, 1) + "|" + doc.Cell(summary, 0, 1, 6),
            "Наименование вещества|Сброс в пределах  лимита, т/кв");
  EXPECT_EQ(doc.Cell(summary, 0, 2, 1), "Взвешенные вещества");
  EXPECT_EQ(doc.Cell(summary, 0, 3, 1), "Нефтепродукты");
  const double expected[2][5] = {{0.00513, 0.004095, 0.0038475, 0.004095, 0.001035},
                                 {0.002565, 0, 0.002565, 0, 0.002565}};
  for (int r = 2; r <= 3; ++r)
    for (int c = 2; c <= 6; ++c)
      EXPECT_NEAR(Number(doc.Cell(summary, 0, r, c)), expected[r - 2][c - 2], 1e-9) << r << " " << c;
}

// Clicks the wait window's "Отмена" at the given pump of the pending messages.
class CancelAtPump : public MessageRecorder {
 public:
  CancelAtPump(CDlg_LivnInventory& window, int at) : window_(window), at_(at) {}
  void PumpMessages() override {
    if (++pumps == at_) D::Click(&window_.m_Wait, IDC_WAIT_CANCEL);
  }

 private:
  CDlg_LivnInventory& window_;
  int at_;
};

// "Отмена" of the wait window ends the report before the next catchment: the document
// is shown as far as it was printed, without the summary.
TEST_F(StormReportTest, CancelShowsTheDocumentSoFar) {
  g_CurEnterpriseFile.OBJ.YN = "ООО \"Волга\"";
  std::unique_ptr<CancelAtPump> cancel;
  const std::string path =
      Report({storm_fixture::ExampleCatchment(1), storm_fixture::ExampleCatchment(2)},
             [&](CDlg_LivnInventory& window) { cancel = std::make_unique<CancelAtPump>(window, 2); });
  cancel.reset();
  ASSERT_FALSE(path.empty());
  ShownForm doc(path);
  EXPECT_EQ(doc.Tables(), 1);
  EXPECT_EQ(doc.HeadersWith("ООО \"Волга\"ООО \"Волга\""), 1);
}

// A template missing from the template folder is said with its path; nothing else
// happens.
TEST_F(StormReportTest, MissingTemplateIsSaid) {
  TempDir empty;
  _template_patch = CString(empty.path().c_str());
  const std::string path = Report({storm_fixture::ExampleCatchment(1)});
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Файл шаблона отсутствует!\n" + empty.path() + "livn.dot"});
}

// A catchment whose territory has no characteristics prints nothing of its own: the
// summary is its header row alone.
TEST_F(StormReportTest, NoPollutantsLeaveTheSummaryHeaderAlone) {
  StormCatchment lands = storm_fixture::ExampleCatchment(1);
  lands.IF = 3;
  const std::string path = Report({lands});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка позиционирования в векторе!"});
  ASSERT_FALSE(path.empty());
  ShownForm doc(path);
  ASSERT_EQ(doc.Tables(), 1);
  EXPECT_EQ(doc.Rows(1, 0), 1);
  EXPECT_EQ(doc.Cell(1, 0, 1, 2), "Фактический сброс, т/кв");
}
