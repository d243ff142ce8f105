// "Сформировать" of the statistical waste report page: the document made from the
// template, read back as the user got it.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/legal_forms.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "payments/c_org.h"
#include "platform/office/office_process.h"
#include "platform/text/cp1251.h"
#include "platform/win/test_driver.h"
#include "print_forms/shown_form.h"
#include "waste_page_fixture.h"
#include "workspace/othod2tp_dlg.h"

namespace {

using D = WinTestDriver;

class Waste2tpReportTest : public WastePagesTest {
 protected:
  void SetUp() override {
    WastePagesTest::SetUp();
    // Points the page at the real templates; a test that needs another set changes this before it
    // calls Report.
    _template_patch = VORUN_FORM_TEMPLATES;
    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    site.YN = "ООО \"Пример\"";
    site.A = "603000, г. Нижний Новгород, ул. Примерная, 1";
    site.O = "22401000000";
  }
  void TearDown() override {
    // The missing-office switch is static and outlives the test object; left on, it would make
    // later tests fail to create documents.
    OfficeProcess::SetMissing(false);
    WastePagesTest::TearDown();
  }
  // Runs "Сформировать" on the 2021 period holding the rows.
  void Report(const std::vector<WasteRow>& rows) {
    // Replaces the rows of the period, so a test can call Report several times without rows of an
    // earlier run.
    Period(kPeriod2021Q2).OT2TP.rows = rows;
    OnFrame([&](CWnd& frame, CDlg_ReportPeriods&) {
      COthod2tpDlg page(&frame);
      page.Create(IDD_PAGE_WASTE_2TP, &frame);
      g_CurPeriodIndex = kPeriod2021Q2;
      page.UpdatePage();
      page.SetPageLock(false);
      g_bKeepRunning = 0;
      // Set to 1 as a marker: a report that ran resets it to 0, while one that never started
      // leaves it as it was.
      g_bBatchMode = 1;
      D::Click(&page, IDC_2TP_REPORT);
    });
  }
  // Gives a row an opening stock of start and a mass of 2.0, so a start of 1.5 must print an end
  // stock of 3.5.
  static WasteRow Line(const char* code, int16_t kind, double start) {
    WasteRow row = Row(code, 2.0);
    row.O = kind;
    row.RP = start;
    return row;
  }

  ShownForms shown;
};

TEST_F(Waste2tpReportTest, TwoTablesOfOneLinePerRowAndTheRequisites) {
  // The payer is saved under the site's key, because the report takes OKPO and OGRN from the
  // payer's file. Without that file both are printed empty.
  C_org payer;
  payer.INN = "005260000001";
  payer.OKPO = "12345678";
  payer.OGRN = "1025200000001";
  ASSERT_TRUE(payer.Save());
  WasteRow named = Line("40211001624", 0, 1.5);
  named.SN = "Спецодежда своя";
  // The rows cover an own name, the same waste under its reference name, another current code, and
  // an old code given with kind 8.
  Report({named, Line("40211001624", 2, 0), Line("73310001724", 5, 0), Line("9120040001004", 8, 0)});
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  // The old code took its current one.
  EXPECT_EQ(Period(kPeriod2021Q2).OT2TP.rows[3].F4, "73310001724");
  ASSERT_EQ(g_shownForms.size(), 1u);
  // Named for the year and the enterprise, as every printed form.
  EXPECT_EQ(cp1251::FromUtf8(std::filesystem::path(g_shownForms[0]).filename().string()),
            "2-ТП (отходы) 2021 " + std::string(InnOfKey(g_CurEnterpriseFile.OBJ.INN).GetString()) + ".doc");
  ShownForm form(g_shownForms[0]);
  ASSERT_EQ(form.Tables(), 2);
  const std::string body = form.BodyText();
  const std::string name = FormSob_ToFull(g_CurEnterpriseFile.OBJ.YN).str() + " (" +
                           FormSob_ToShort(g_CurEnterpriseFile.OBJ.YN).str() + ")";
  for (const std::string& text : {std::string("за 2021 год"), "Организация: " + name,
                                  "Почтовый адрес: " + g_CurEnterpriseFile.OBJ.A.str(),
                                  std::string("ИНН: 5260000001; ОГРН: 1025200000001; ОКПО: 12345678; "
                                              "ОКАТО: 22401000000")})
    EXPECT_NE(body.find(text), std::string::npos) << text << "\n" << body;
  // Template tags are written between # signs, so one left in the text would mean a tag that was
  // not replaced.
  EXPECT_EQ(body.find('#'), std::string::npos) << body;
  for (int table : {1, 2}) {
    EXPECT_EQ(form.Rows(table, 0), 5) << table;  // the heading and four lines, no empty one
    EXPECT_EQ(form.Cell(table, 0, 1, 1), "№ п/п ");
    // Rows and columns count from 1 and row 1 is the heading, so the first waste is in row 2. Its
    // own name is printed, while row 3 with the same code falls back to the reference name.
    EXPECT_EQ(form.Cell(table, 0, 2, 2), "Спецодежда своя");
    EXPECT_EQ(form.Cell(table, 0, 3, 2), "спецодежда");
    EXPECT_EQ(form.Cell(table, 0, 5, 3), "73310001724");
    // Kinds 0, 2 and 5 are printed as given; the last row went in with kind 8 and an old code and
    // comes out as 4.
    const char* classes[] = {"0", "2", "5", "4"};
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(form.Cell(table, 0, r + 2, 1), std::to_string(r + 1));
      EXPECT_EQ(form.Cell(table, 0, r + 2, 4), classes[r]);
    }
  }
  EXPECT_EQ(form.Cell(1, 0, 2, 5), FormatNumber(1.5).str());
  EXPECT_EQ(form.Cell(1, 0, 2, 6), FormatNumber(2.0).str());
  EXPECT_EQ(form.Cell(2, 0, 2, 13), FormatNumber(3.5).str());  // the end stock
}

TEST_F(Waste2tpReportTest, WithoutTemplateOrOfficeNothingIsMade) {
  // A folder without the template gives two messages, the missing file and then the document that
  // could not be made. With the template present but no office, only the second appears.
  TempDir empty;
  _template_patch = empty.path().c_str();
  Report({Line("40211001624", 4, 0)});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Файл шаблона отсутствует!",
                                                   "Невозможно создать документ по шаблону 2tp_oth.dot"}));
  _template_patch = VORUN_FORM_TEMPLATES;
  OfficeProcess::SetMissing(true);
  boxes.texts.clear();
  Report({Line("40211001624", 4, 0)});
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Невозможно создать документ по шаблону 2tp_oth.dot"});
  EXPECT_TRUE(g_shownForms.empty());
  EXPECT_EQ(g_bBatchMode, 1);  // the report never started

  // No rows: no document and no message.
  OfficeProcess::SetMissing(false);
  boxes.texts.clear();
  Report({});
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_TRUE(g_shownForms.empty());
}

// A template without the second table: the first is filled, every occurrence of a tag
// replaced, and the document shown with the running flags reset.
TEST_F(Waste2tpReportTest, AMissingTableIsNamedAndTheDocumentShown) {
  TempDir templates;
  // The short template is stored under the name the report asks for, so the report opens it as if
  // it were the full one.
  WriteBytes(templates.file("2tp_oth.dot"), ReadBytes(std::string(VORUN_OFFICE_TEMPLATES) + "2tp_short.dot"));
  _template_patch = templates.path().c_str();
  Report({Line("40211001624", 4, 0), Line("73310001724", 4, 0)});
  // The missing table is reported once by its tag and does not stop the run: the flags are reset
  // and the document is shown.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"В шаблоне 2tp_oth.dot не найдена таблица #T1_2#!"});
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  ASSERT_EQ(g_shownForms.size(), 1u);
  ShownForm form(g_shownForms[0]);
  // Without a payer file the two codes are empty.
  EXPECT_EQ(form.BodyText().substr(0, form.BodyText().find("\nВторой")),
            "ИНН 5260000001, ещё раз ИНН 5260000001\nОКПО [] ОГРН []");
  ASSERT_EQ(form.Tables(), 1);
  // The heading and the two wastes; the second one is therefore in row 3.
  EXPECT_EQ(form.Rows(1, 0), 3);
  EXPECT_EQ(form.Cell(1, 0, 3, 3), "73310001724");
}

}  // namespace
