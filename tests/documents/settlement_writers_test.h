#pragma once
// What the tests of the settlement documents' writers share: the settlement fixture with
// the laid templates, a document of the payer, the shown document read back, the rows of
// a table as texts.

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "print_forms/shown_form.h"
#include "settlement/settlement_fixture.h"

// The KBK of municipal waste, which the acts and the demands list apart.
constexpr char kTko[] = "04811201042016000120";

class WriterTest : public SettlementTest {
 protected:
  // The sites' economic region and water basin are known, so the recalculation of their
  // periods says nothing.
  WriterTest() : previous_(_template_patch) {
    _template_patch = VORUN_FORM_TEMPLATES;
    ec_reg_v.push_back({0, "Центральный", 10.0, 10.0});
    BasinCoef basin;
    basin.koef = 10.0;
    koef_v.push_back(basin);
  }
  ~WriterTest() override {
    _template_patch = previous_;
    ec_reg_v.clear();
    koef_v.clear();
  }

  static EnterprisePaymentData Document(int16_t fromYear, int16_t fromQuarter, int16_t toYear, int16_t toQuarter) {
    EnterprisePaymentData doc;
    doc.key = kPayerKey;
    doc.N = "ООО Ромашка";
    doc.A = "г. Город";
    doc.O = "Иванова";
    doc.D = CTime(2022, 1, 20, 0, 0, 0);
    doc.S_AY = fromYear;
    doc.S_AK = fromQuarter;
    doc.E_AY = toYear;
    doc.E_AK = toQuarter;
    return doc;
  }
  // The only document shown since the recorder was made.
  static std::string Shown() {
    EXPECT_EQ(g_shownForms.size(), 1u);
    return g_shownForms.empty() ? std::string() : g_shownForms.back();
  }
  // Every row of a table from the first one, its cells joined by "|", paragraphs by "\n".
  static std::vector<std::string> RowTexts(ShownForm& doc, int table, int columns) {
    std::vector<std::string> rows;
    for (int r = 1; r <= doc.Rows(table, 0); ++r) {
      std::string line;
      for (int c = 1; c <= columns; ++c) line += (c > 1 ? "|" : "") + doc.Cell(table, 0, r, c);
      std::replace(line.begin(), line.end(), '\r', '\n');
      rows.push_back(line);
    }
    return rows;
  }
  static std::string Money(double x) { return FormatMoney(x).GetString(); }

  ShownForms shown_;

 private:
  CString previous_;
};
