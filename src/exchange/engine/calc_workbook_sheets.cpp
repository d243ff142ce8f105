// The sheet readers of a calculation workbook: the title sheet, the payment sheet and
// the section sheets, each copying fixed cells of its sheet into the working period
// and record. One reader per kind serves both routes; where the routes read other
// columns or other rules, the sheet's route says which.

#include <cstdlib>
#include <initializer_list>

#include "common/period_dates.h"
#include "exchange/engine/calc_sheet.h"
#include "exchange/engine/vorun_xml_export.h"
#include "payments/kbk_codes.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

namespace calc_workbook_sheets {

// The texts of a row of character boxes joined, blanks and dashes removed.
CString Joined(const CalcSheet& sheet, std::initializer_list<const char*> columns, long row) {
  // Each box contributes its shown text in column order, and an empty or dashed box adds nothing.
  // The result can therefore be shorter than the list, which is why callers check its length.
  CString text;
  for (const char* column : columns) text += sheet.Text(CellName(CString(column) + "%ld", row));
  text.Remove(' ');
  text.Remove('-');
  return text;
}

const std::initializer_list<const char*> kInnColumns = {"BG", "BJ", "BM", "BP", "BS", "BV",
                                                         "BY", "CB", "CE", "CH", "CK", "CN"};
// These are the first nine of the INN's columns; the two codes stand in different rows of the
// title sheet.
const std::initializer_list<const char*> kKppColumns = {"BG", "BJ", "BM", "BP", "BS", "BV", "BY", "CB", "CE"};
const std::initializer_list<const char*> kKbkColumns = {"AV", "AY", "BB", "BE", "BH", "BK", "BN",
                                                         "BQ", "BT", "BW", "BZ", "CC", "CF", "CI",
                                                         "CL", "CO", "CR", "CU", "CX", "DA"};
const std::initializer_list<const char*> kOkatoColumns = {"AV", "AY", "BB", "BE", "BH", "BK",
                                                           "BN", "BQ", "BT", "BW", "BZ"};
const std::initializer_list<const char*> kSumColumns = {"AV", "AY", "BB", "BE", "BH", "BK",
                                                         "BN", "BQ", "BT", "BW", "BZ", "CC"};

double SumOf(const CalcSheet& sheet, long row) {
  // Boxes showing 1, 2, 5, a comma and 5 are joined to "125,5" and read as 125.5. A row of empty
  // boxes gives 0.
  CString text = Joined(sheet, kSumColumns, row);
  text.Replace(",", ".");
  return std::strtod(text, nullptr);
}

// A quarter written as a Roman numeral or an ordinal word; 0 when it is neither.
int16_t QuarterOfWords(CString text) {
  // The whole text must match once blanks are gone: "II" gives 2, but a numeral followed by
  // another word gives 0.
  text.Remove(' ');
  text.MakeLower();
  const char* words[][2] = {{"i", "первый"}, {"ii", "второй"}, {"iii", "третий"}, {"iv", "четвертый"}};
  for (int16_t k = 0; k < 4; ++k)
    if (text == words[k][0] || text == words[k][1]) return int16_t(k + 1);
  return 0;
}

// Rows of a section's table from its first row down: the step of each row runs, and
// after more than `limit` missing keys in a row the table ends.
template <typename Step>
void ReadTable(long first, int limit, Step step) {
  // A found key resets the count, so gaps of up to `limit` rows are bridged; with a limit of 3 the
  // fourth missing row in succession ends the table. The step's answer tells whether the row has a
  // key, not whether it was stored, and it is the only thing that ends the loop.
  int missing = 0;
  for (long r = first;; ++r) {
    missing = step(r) ? 0 : missing + 1;
    if (missing > limit) return;
  }
}

template <typename Block>
void ReadPermit(const CalcSheet& sheet, Block& block, const char* from, const char* to, const char* number) {
  block.RS = sheet.PermitDate(from);
  block.RE = sheet.PermitDate(to);
  block.RN = sheet.Trimmed(number);
  // R marks the section as having a permit, and only a readable end date sets it; a number or a
  // start date alone does not.
  if (block.RE.GetTime() != 0) block.R = 1;
}

// Both flags belong to the whole period: one row is enough to set them, and no later row clears
// them. An empty second name means the sheet has no such column, and UG is left alone.
void TakeCoefficients(const CalcSheet& sheet, PeriodData& period, const CString& two, const CString& one) {
  if (sheet.CoefficientIs2(two)) period.UO = 1;
  if (!one.IsEmpty() && sheet.CoefficientNot1(one)) period.UG = 1;
}

// Where the money of a row stands: on the Excel route the rate, the factor and the
// total entered; on the office route up to three computed payments.
struct MoneyColumns {
  const char* rate;
  const char* factor;
  const char* total;
  const char* pay[3];
};

template <typename Row>
bool TakeEntered(const CalcSheet& sheet, const MoneyColumns& money, long r, Row& row) {
  // False tells the caller that nothing was taken and that it must read the computed payments
  // itself.
  if (!sheet.Route().enteredAmounts) return false;
  row.FormRate = sheet.Number(CellName(money.rate, r));
  row.FormKinf = sheet.Number(CellName(money.factor, r));
  row.S_P = sheet.Number(CellName(money.total, r));
  // H_P is set together with the entered total, so that a row filled this way can be told from one
  // with computed payments.
  row.H_P = 1;
  return true;
}

// Payments of a row within the norm, within the limit and above it.
template <typename Row>
void TakeMoney(const CalcSheet& sheet, const MoneyColumns& money, long r, Row& row) {
  // On the office route all three pay patterns are used, so a sheet that leaves them null must
  // call TakeEntered instead.
  if (TakeEntered(sheet, money, r, row)) return;
  row.pay_norm = sheet.Number(CellName(money.pay[0], r));
  row.pay_temp = sheet.Number(CellName(money.pay[1], r));
  row.pay_over = sheet.Number(CellName(money.pay[2], r));
}

// The code of a waste row as the route accepts it.
bool AcceptedCodeLength(const CString& code, const WorkbookRoute& route) {
  // A 13-character code is accepted on both routes, an 11-character one only where codes are
  // looked up in the classifier.
  return code.GetLength() == 13 || (route.wasteClassifier && code.GetLength() == 11);
}

}  // namespace calc_workbook_sheets


bool _VORUN_XML_EXPORT::ReadTitleSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record) {
  using namespace calc_workbook_sheets;
  period.PR = 1043;
  period.DS = period.DI = CTime::GetCurrentTime();
  period.K = int16_t(LeadingInteger(sheet.Text("AL9")));
  // Words are tried only after the leading integer gave 0, so a quarter written as a digit takes
  // precedence.
  if (period.K == 0 && sheet.Route().quarterWords) period.K = QuarterOfWords(sheet.Text("AL9"));
  // The cell holds the last digits of the year: "20" gives 2020. An empty cell gives 2000, which
  // the later check notes as a wrong year.
  period.Y = int16_t(LeadingInteger(sheet.Text("BP9")) + 2000);
  period.N = int16_t(LeadingInteger(sheet.Text("BS12")));
  EnterpriseData& obj = record.OBJ;
  obj.YN = sheet.Trimmed("AE17");
  obj.YA = sheet.Trimmed("AY19");
  obj.T = sheet.Text("AQ21");
  // The INN is stored as the boxes give it; its length and check digit are judged later in
  // _checkCalc.
  obj.INN = Joined(sheet, kInnColumns, 23);
  obj.K = Joined(sheet, kKppColumns, 25);
  obj.YR = sheet.Trimmed("AD33");
  obj.R = sheet.Trimmed("W39");
  obj.YB = sheet.Trimmed("X44");
  obj.B = sheet.Trimmed("W50");
  return true;
}

bool _VORUN_XML_EXPORT::ReadPaymentSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM& record) {
  using namespace calc_workbook_sheets;
  const CString kbk = Joined(sheet, kKbkColumns, 8);
  // The tests run from left to right, so the kind is looked up only for a code of exactly 20
  // digits.
  const bool wrong = kbk.GetLength() != 20 || kbk.SpanIncluding("0123456789") != kbk || KbkKindFromCode(kbk) == 0;
  CString text;
  // A wrong code is reported only when chk[1] is set; the reading goes on either way.
  if (wrong && chk[1]) {
    text.Format("Ошибка в КБК: %s", kbk.GetString());
    period.PARAM.add_ERR(2, text, 0, CTime(), false);
  }
  record.OBJ.O = Joined(sheet, kOkatoColumns, 10);
  const double a = SumOf(sheet, 13);
  const double b = SumOf(sheet, 71);
  // The sum from row 71 is the one kept in SI. If row 13 gives 1200 and row 71 gives 1000, SI is
  // 1000 and the error reports a difference of 200.
  period.PARAM.SI = b;
  if (a != b) {
    text.Format("Учет льгот. Разница %f", a - b);
    period.PARAM.add_ERR(13, text, 0, CTime(), false);
  }
  return true;
}

bool _VORUN_XML_EXPORT::ReadStationarySheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM&) {
  using namespace calc_workbook_sheets;
  ReadPermit(sheet, period.ST, "AE7", "DJ7", "BR7");
  const MoneyColumns money = {"CC%ld", "DX%ld", "EZ%ld", {"EE%ld", "EL%ld", "ES%ld"}};
  // The limit of 35 lets the table continue across long stretches of empty lines on the form.
  ReadTable(20, 35, [&](long r) {
    const CString name = sheet.Text(CellName("E%ld", r));
    const bool present = !name.IsEmpty();
    SinhrItem entry;
    // A name the table does not know is skipped but still counts as present, so unknown substances
    // do not end the reading.
    if (!FindSyncAirByName(name, entry)) return present;
    StationaryEmissionRow row;
    row.C = entry.i;
    row.P = sheet.Number(CellName("AF%ld", r));
    row.V = sheet.Number(CellName("AM%ld", r));
    // The sheet gives V as an addition to P, while the row holds the sum: P 2 and V 3 are stored
    // as V 5. A V of 0 stays 0, meaning no temporary limit.
    if (row.V > 0) row.V += row.P;
    row.M = sheet.Number(CellName("AT%ld", r));
    TakeCoefficients(sheet, period, CellName("DJ%ld", r), CellName("DQ%ld", r));
    TakeMoney(sheet, money, r, row);
    if (row.C > 0) period.ST.rows.push_back(row);
    return present;
  });
  return true;
}

bool _VORUN_XML_EXPORT::ReadMobileSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM&) {
  using namespace calc_workbook_sheets;
  // The pay patterns stay null because this sheet has a single amount; its rows must therefore not
  // go through TakeMoney.
  const MoneyColumns money = {"BT%ld", "ED%ld", "ER%ld", {}};
  ReadTable(13, 3, [&](long r) {
    const CString fuel = sheet.Text(CellName("F%ld", r));
    const int code = FuelIndByName(fuel);
    const bool present = !fuel.IsEmpty();
    // An unknown fuel is left out without ending the table, since its name is there.
    if (code <= 0) return present;
    MobileSourceRow row;
    row.C = int16_t(code);
    row.M = sheet.Number(CellName("AN%ld", r));
    TakeCoefficients(sheet, period, CellName("DB%ld", r), CellName("DP%ld", r));
    // Column ER serves both routes: as the entered total on the Excel route and as the computed
    // amount on the other.
    if (!TakeEntered(sheet, money, r, row)) row.amount = sheet.Number(CellName("ER%ld", r));
    period.PRB.rows.push_back(row);
    return present;
  });
  return true;
}

bool _VORUN_XML_EXPORT::ReadDischargeSheet(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM&) {
  using namespace calc_workbook_sheets;
  // This one mark decides for the whole sheet whether its permit and all its rows go to storm
  // water or to ordinary discharges.
  const bool storm = sheet.Filled("AL9");
  // It has to be a reference, because the permit and the rows are written straight into the period
  // through it.
  DischargeBlock& block = storm ? period.LV : period.VD;
  block.RS = sheet.PermitDate("AD7");
  block.RE = sheet.PermitDate("DI7");
  if (sheet.Route().trimDischargePermit) {
    block.RN = sheet.Trimmed("BQ7");
  } else {
    block.RN = sheet.Text("BQ7");
    block.RN.Replace(',', '.');
  }
  if (storm) {
    // Without an end date the permit covers the working period (its year when the
    // title sheet gave no quarter).
    if (block.RE.GetTime() == 0 && period.Y > 1970) PeriodBounds(period.Y, period.K, block.RS, block.RE);
    // Storm water counts as permitted even when no end date was found; an ordinary discharge needs
    // that date.
    block.R = 1;
  } else if (block.RE.GetTime() != 0) {
    block.R = 1;
  }
  const MoneyColumns money = {"BV%ld", "DR%ld", "ET%ld", {"DY%ld", "EF%ld", "EM%ld"}};
  ReadTable(21, 30, [&](long r) {
    const CString name = sheet.Text(CellName("E%ld", r));
    const bool present = !name.IsEmpty();
    SinhrItem entry;
    if (!FindSyncWaterByName(name, entry)) return present;
    DischargeRow row;
    row.C = entry.i;
    row.P = sheet.Number(CellName("Y%ld", r));
    row.V = sheet.Number(CellName("AF%ld", r));
    const double a = sheet.Number(CellName("BA%ld", r));
    const double b = sheet.Number(CellName("BH%ld", r));
    const double c = sheet.Number(CellName("BO%ld", r));
    // A positive value in BA or BH replaces the one from Y or AF. BO is not stored and serves only
    // to tell whether the row has a limit mass of its own.
    if (a > 0) row.P = a;
    if (b > 0) row.V = b;
    row.M = sheet.Number(CellName("AM%ld", r));
    // Without a limit mass of its own the row's limit is its actual mass.
    if (row.V > 0) {
      // V becomes the sum with P unless BO is 0, when M takes its place. With P 1, V 2 and M 5 the
      // result is 3 if BO is filled and 5 if it is 0; P stays 1 in both cases.
      row.V += row.P;
      if (c == 0) row.V = row.M;
    } else if (row.P > 0 && c == 0) {
      // Without a V the same rule applies to P: P 1 and M 5 give P 5. This is why M is read before
      // the limits are settled.
      row.P = row.M;
    }
    TakeCoefficients(sheet, period, CellName("DC%ld", r), CString());
    const double vk = sheet.Number(CellName("DJ%ld", r));
    // VK is kept once for the period, so the last row with a factor other than 1 decides it.
    if (vk != 1.0) period.VK = vk;
    TakeMoney(sheet, money, r, row);
    block.rows.push_back(row);
    return present;
  });
  return true;
}

bool _VORUN_XML_EXPORT::ReadWasteSheet1(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM&, int shift) {
  using namespace calc_workbook_sheets;
  // The shift moves every fixed row of the sheet alike: at 1 the permit is read from row 6 and the
  // table starts at row 31.
  const long s = shift;
  ReadPermit(sheet, period.OT, CellName("BU%ld", 5 + s), CellName("EB%ld", 5 + s), CellName("DH%ld", 5 + s));
  const CString facility = sheet.Trimmed(CellName("BU%ld", 7 + s));
  const bool onFacility = sheet.Filled(CellName("BP%ld", 12 + s));
  const bool ownSite = sheet.Filled(CellName("BP%ld", 17 + s));
  const WorkbookRoute& route = sheet.Route();
  ReadTable(30 + s, 3, [&](long r) {
    WasteRow row;
    row.clear();
    // The facility and the two marks stand once in the sheet's head and are copied into each row,
    // because later steps look at the rows alone.
    row.GRORO = facility;
    row.RS = ownSite ? 1 : 0;
    row.OnFacility = onFacility ? 1 : 0;
    CString code = sheet.Text(CellName("Y%ld", r));
    code.Remove(' ');
    code.Remove('-');
    // The accepted code is the key of this table, so a totals line or a text without a proper code
    // counts as missing.
    const bool accepted = AcceptedCodeLength(code, route);
    if (!route.wasteClassifier) {
      row.F = code;
    } else if (accepted) {
      const _FKKO_REC found = FindFkko(code, 0);
      // A 13-character code is kept in F even if the classifier lacks it. An 11-character code
      // enters only through F4 when found; otherwise both fields stay empty and the row is dropped
      // below.
      if (code.GetLength() == 13) row.F = code;
      if (found.find_ok) row.F4 = found.get_F4();
    }
    row.O = int16_t(LeadingInteger(sheet.Text(CellName("AL%ld", r))));
    row.LR = sheet.Number(CellName("AU%ld", r));
    row.PlacedInLimit = sheet.Number(CellName("BF%ld", r));
    row.PlacedOverLimit = sheet.Number(CellName("BS%ld", r));
    row.OS = sheet.Number(CellName("CF%ld", r));
    row.OP = sheet.Number(CellName("CT%ld", r));
    row.S_I = sheet.Number(CellName("DH%ld", r));
    row.S_O = sheet.Number(CellName("DV%ld", r));
    row.P_I = sheet.Number(CellName("EJ%ld", r));
    row.P_Z = sheet.Number(CellName("EX%ld", r));
    // On the office route, where F takes the code at any length, this test is what keeps out rows
    // with other lengths.
    if (row.F.GetLength() == 13 || row.F4.GetLength() == 11) period.OT.rows.push_back(row);
    return accepted;
  });
  return true;
}

bool _VORUN_XML_EXPORT::ReadWasteSheet2(const CalcSheet& sheet, PeriodData& period, _ZERA_ITEM&) {
  using namespace calc_workbook_sheets;
  const MoneyColumns money = {"BC%ld", "CV%ld", "ET%ld", {}};
  // The rows are completed, not created, so the first waste sheet must have been read before; with
  // no rows yet, nothing is filled.
  const size_t n = period.OT.rows.size();
  for (size_t i = 0; i < n; ++i) {
    WasteRow& row = period.OT.rows[i];
    const long r = 14 + long(i);
    row.Base1 = sheet.Number(CellName("P%ld", r));
    row.Base2 = sheet.Number(CellName("AA%ld", r));
    row.H3Y = sheet.Number(CellName("AL%ld", r));
    row._N = sheet.Number(CellName("BC%ld", r));
    if (sheet.CoefficientIs2(CellName("CM%ld", r))) period.UO = 1;
    // The shown text is read on both routes, so "0,3" typed as text gives 0.3, the value
    // CheckWasteRows compares with exactly.
    row.K03 = sheet.TextNumber(CellName("DE%ld", r));
    if (!TakeEntered(sheet, money, r, row)) {
      // Only two payments are read here, within the limit and above it; pay_lim2 is left
      // untouched.
      row.pay_lim1 = sheet.Number(CellName("DR%ld", r));
      row.pay_over = sheet.Number(CellName("EF%ld", r));
    }
  }
  return true;
}
