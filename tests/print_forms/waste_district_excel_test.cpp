// The district summary written as a workbook and read back from the shown file.

#include <gtest/gtest.h>

#include "calc/waste_district_summary.h"
#include "common/message_pump.h"
#include "oktmo_rows.h"
#include "platform/office/office_process.h"
#include "print_forms/shown_form.h"
#include "refbooks/oktmo_spr.h"
#include "saved_book.h"
#include "test_support.h"

namespace {

using namespace css;

// Only the first-quarter and year figures are set by the caller. The figures of the quarters
// between keep the defaults of WasteRow.
WasteRow Kind(const char* code, int16_t category, double q1, double year) {
  WasteRow kind;
  kind.F = code;
  kind.O = category;
  kind.fkko_name = "спецодежда";
  kind.class_text = "IV";
  kind.M1 = q1;
  kind.M5 = year;
  return kind;
}

class WasteDistrictExcelTest : public testing::Test {
 protected:
  // The directory gets one subject with the single district 22601. A lookup of that code finds a
  // name, while 99999 has no entry, and the first test needs both cases.
  void SetUp() override {
    _SUBJ subject;
    subject.S = 52;
    subject.P = 22;
    subject.N = "Нижегородская область";
    _RAION district;
    district.N = "Ардатовский район";
    district.M = "22601";
    district.oktmo_v.push_back(Municipality("22601101001", "22201551000", "Ардатов", "1", 1));
    subject.raion_v = {district};
    subject.polyhon_file = subject.torg_file = BookFileState::Read;
    OKTMO_SPR.push_back(subject);
  }
  // Both the directory and the missing-office switch are global, so they are put back here.
  // Otherwise the switch set by the second test would outlive it.
  void TearDown() override {
    OKTMO_SPR.clear();
    OfficeProcess::SetMissing(false);
  }
  ShownForms shown;
  MessageRecorder boxes;
};

TEST_F(WasteDistrictExcelTest, OneBlockPerDistrictBelowTheHeader) {
  WasteDistrictSummary summary;
  summary.year = 2021;
  WasteDistrictRow known, unknown;
  known.district = "22601";
  // The code "=1+2" has the form of a formula and the figure beside it is negative; both must come
  // back from the book as given.
  known.kinds = {Kind("40211001624", 4, 1.5, 6.0), Kind("=1+2", 5, -2.0, 0.0)};
  unknown.district = "99999";
  unknown.kinds = {Kind("73310001724", 4, 0.0, 3.25)};
  summary.rows = {known, unknown};
  summary.write_excel();
  EXPECT_TRUE(boxes.texts.empty());
  // An ASSERT rather than an EXPECT, because the next line indexes the first shown form.
  ASSERT_EQ(g_shownForms.size(), 1u);
  SavedBook book(g_shownForms[0]);
  EXPECT_EQ(book.Text('A', 1), "Год:");
  EXPECT_EQ(book.Number('B', 1), 2021);
  EXPECT_EQ(book.Text('C', 1), "");
  const char* heads[] = {"I кв", "II кв", "III кв", "IV кв", "Год"};
  // The five headings run over the columns D to H: k = 0 gives 'D' and k = 4 gives 'H'.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(book.Text(static_cast<char>('D' + k), 1), heads[k]);

  // A district takes a heading row, one row per kind and an empty row. The first, with two kinds,
  // fills rows 3 to 6, so the second starts at row 7 and its kind stands in row 8.
  EXPECT_EQ(book.Text('A', 3), "22601");
  EXPECT_EQ(book.Text('B', 3), "Ардатовский район");
  EXPECT_EQ(book.Text('A', 4), "40211001624");
  EXPECT_EQ(book.Text('B', 4), "IV");
  EXPECT_EQ(book.Text('C', 4), "спецодежда");
  EXPECT_EQ(book.Number('D', 4), 1.5);
  EXPECT_EQ(book.Number('H', 4), 6.0);
  EXPECT_EQ(book.Text('A', 5), "=1+2");  // a text, never a formula
  EXPECT_EQ(book.Number('D', 5), -2.0);
  EXPECT_EQ(book.Text('A', 6), "");
  EXPECT_EQ(book.Text('A', 7), "99999");
  EXPECT_EQ(book.Text('B', 7), "");
  EXPECT_EQ(book.Number('H', 8), 3.25);
  // Column A is text over 3 x 2 districts + 3 kinds rows.
  EXPECT_EQ(book.Format('A', 9), "@");
  // With two districts and three kinds the text rows end at 3 x 2 + 3 = 9, so row 10 is the first
  // without the text format.
  EXPECT_NE(book.Format('A', 10), "@");
  for (char column : {'A', 'H'}) {
    EXPECT_EQ(book.Colour(column, 3), 0xFFFF99) << column;
    EXPECT_EQ(book.Colour(column, 7), 0xFFFF99) << column;
  }
  // The yellow band covers A to H of the district rows only. The expected -1 stands for a cell
  // without a colour, here one column past the band and one row below it.
  EXPECT_EQ(book.Colour('I', 3), -1);
  EXPECT_EQ(book.Colour('A', 4), -1);
}

TEST_F(WasteDistrictExcelTest, WithoutTheOfficeNoWorkbook) {
  OfficeProcess::SetMissing(true);
  // Set to 1 beforehand, so that the 0 expected below can come only from the failed start.
  g_bKeepRunning = 1;
  WasteDistrictSummary summary;
  summary.rows.resize(1);
  summary.write_excel();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка запуска: Excel."});
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_TRUE(g_shownForms.empty());
}

}  // namespace
