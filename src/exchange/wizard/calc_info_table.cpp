/*
 * Builds the table and row details of the calculation window from a period that already holds its
 * computed sums. CalcInfoOf picks the builder by category; each builder copies the permits,
 * formats its rows through MakeRow and adds them to the total through AddRow. Rows keep the order
 * of the section, so a table position also serves as the row argument of CalcInfoRowDetails. The
 * waste builder may write to the period, and the waste details depend on that.
 */
#include "exchange/wizard/calc_info_table.h"

#include <cmath>
#include <type_traits>

#include "common/number_format.h"
#include "refbooks/waste_catalog.h"

namespace calc_info_table {

// Sums in roubles that differ by a representation error only count as equal.
constexpr double kTolerance = 1e-6;
constexpr double kKopeck = 0.01;

// Counts from zero, the same position that CalcInfoRowDetails takes.
CString Index(size_t i) {
  CString text;
  text.Format("%ld", static_cast<long>(i));
  return text;
}

CString Code(int code) {
  CString text;
  text.Format("%d", code);
  return text;
}

// A row of the table from its texts and its two sums.
CalcInfoRow MakeRow(size_t i, const CString& code, const CString& name, double mass, const CString& norm,
                    const CString& temp, const CString& over, double sum, double stated, int category) {
  // The cell order is the column order of the table. The sums are formatted for display only: the
  // tick and the total use the unformatted values.
  CalcInfoRow row;
  row.cells[0] = Index(i);
  row.cells[1] = code;
  row.cells[2] = name;
  row.cells[3] = FormatNumber(mass);
  row.cells[4] = norm;
  row.cells[5] = temp;
  row.cells[6] = over;
  row.cells[7] = FormatMoney(sum);
  row.cells[8] = FormatMoney(stated);
  row.sum = sum;
  row.ticked = CalcInfoSumsAgree(sum, stated, category);
  return row;
}

void AddRow(CalcInfoTable& table, CalcInfoRow row) {
  // The sum is added before the row is moved away.
  table.total += row.sum;
  table.rows.push_back(std::move(row));
}

void SetPermit(CalcInfoPermit& permit, int16_t flag, const CString& number, const CString& id, CTime start,
               CTime end) {
  // A zero flag leaves the permit at its defaults, so its number reads "НЕТ".
  if (flag == 0) return;
  permit.present = true;
  permit.number = number;
  permit.id = id;
  permit.start = start;
  permit.end = end;
}

// Waste rows keep their applied coefficient in k_index, the other rows in k_year.
template <class Row>
double AppliedCoefficient(const Row& row) {
  return row.k_year;
}
template <>
double AppliedCoefficient(const WasteRow& row) {
  return row.k_index;
}

// The rate and coefficient details: the coefficient of the rate year, replaced from
// 2016 on by the one the recalculation applied (the mobile rows have none).
template <class Row>
CalcInfoDetails RateDetails(const PeriodData& period, const Row& row) {
  // For example, a 2003 rate in a 2014 period shows _I2003, while in a 2016 period it shows the
  // row's own coefficient. A mobile row keeps _I2003 in both, and a rate year other than 2003 or
  // 2005 starts from 1.
  double k = 1.0;
  if (row._Y == 2003) k = period._I2003;
  if (row._Y == 2005) k = period._I2005;
  if constexpr (!std::is_same_v<Row, MobileSourceRow>)
    if (period.Y > 2015) k = AppliedCoefficient(row);
  CalcInfoDetails details;
  details.reportKinf = FormatNumber(row.FormKinf);
  details.kinf = FormatNumber(k);
  details.reportRate = FormatNumber(row.FormRate);
  details.rate = FormatNumber(row._N);
  return details;
}

}  // namespace calc_info_table

bool CalcInfoSumsAgree(double computed, double stated, int category) {
  using namespace calc_info_table;
  // With 100.00 against 100.01 the difference is one kopeck give or take a representation error.
  // Category 3 accepts it, as its limit is 0.010001; the others refuse it, as theirs is 0.009999.
  const double difference = std::fabs(computed - stated);
  if (category == 3) return difference <= kKopeck + kTolerance;
  return difference < kKopeck - kTolerance;
}

CalcInfoTable CalcInfoStationary(const PeriodData& period) {
  using namespace calc_info_table;
  const StationaryBlock& block = period.ST;
  CalcInfoTable table;
  SetPermit(table.permits[0], block.R, block.RN, block.ID, block.RS, block.RE);
  SetPermit(table.permits[1], block.R2, block.R2N, block.ID2, block.R2S, block.R2E);
  for (size_t i = 0; i < block.rows.size(); ++i) {
    const StationaryEmissionRow& r = block.rows[i];
    AddRow(table, MakeRow(i, Code(r.C), r.ref_name, r.M, FormatNumber(r.mass_norm), FormatNumber(r.mass_temp),
                          FormatNumber(r.mass_over), r.pay_norm + r.pay_temp + r.pay_over, r.S_P, 1));
  }
  return table;
}

CalcInfoTable CalcInfoMobile(const PeriodData& period) {
  using namespace calc_info_table;
  CalcInfoTable table;
  for (size_t i = 0; i < period.PRB.rows.size(); ++i) {
    const MobileSourceRow& r = period.PRB.rows[i];
    // Mobile rows have no split into norm, temporary and excess masses, so dashes fill those
    // columns.
    AddRow(table, MakeRow(i, Code(r.C), r.vehicle_name, r.M, "-", "-", "-", r.amount, r.S_P, 2));
  }
  return table;
}

CalcInfoTable CalcInfoDischarge(const PeriodData& period, int category) {
  using namespace calc_info_table;
  // Any category but 3 reads the storm water block.
  const DischargeBlock& block = category == 3 ? period.VD : period.LV;
  CalcInfoTable table;
  SetPermit(table.permits[0], block.R, block.RN, block.ID, block.RS, block.RE);
  if (category == 3) {
    SetPermit(table.permits[1], block.R2, block.R2N, block.ID2, block.R2S, block.R2E);
    SetPermit(table.permits[2], block.R3, block.R3N, block.ID3, block.R3S, block.R3E);
  }
  for (size_t i = 0; i < block.rows.size(); ++i) {
    const DischargeRow& r = block.rows[i];
    AddRow(table, MakeRow(i, Code(r.C), r.ref_name, r.M, FormatNumber(r.mass_norm), FormatNumber(r.mass_temp),
                          FormatNumber(r.mass_over), r.pay_norm + r.pay_temp + r.pay_over, r.S_P, category));
  }
  return table;
}

CalcInfoTable CalcInfoWaste(PeriodData& period) {
  using namespace calc_info_table;
  WasteBlock& block = period.OT;
  CalcInfoTable table;
  SetPermit(table.permits[0], block.R, block.RN, block.ID, block.RS, block.RE);
  SetPermit(table.permits[1], block.R2, block.R2N, block.ID2, block.R2S, block.R2E);
  for (size_t i = 0; i < block.rows.size(); ++i) {
    WasteRow& r = block.rows[i];
    _FKKO_REC entry;
    // The old code F is looked up only while F4 is empty. A single match with link 0 is stored in
    // the row, so a later call takes the other branch. Otherwise F4 stays empty and the row shows
    // whatever the lookup returned.
    if (r.F4.IsEmpty()) {
      entry = FindFkko(r.F, r.O);
      if (entry.find_ok == 1 && entry.of_L == 0) r.F4 = entry.F4;
    } else {
      entry = FindFkko(r.F4, r.O);
    }
    // The row's own name SN comes before the catalogue text. The norm column holds the disposal
    // limit, and the sum adds both limit payments and the excess one.
    AddRow(table, MakeRow(i, entry.find_code, !r.SN.IsEmpty() ? r.SN : entry.find_text, r.OP + r.OS,
                          FormatNumber(r.get_RAZM_LIMIT()), "-", FormatNumber(r.mass_over),
                          r.pay_lim1 + r.pay_lim2 + r.pay_over, r.S_P, 5));
  }
  return table;
}

// The period is not const because the waste table may fill in F4.
CalcInfoTable CalcInfoOf(PeriodData& period, int category) {
  switch (category) {
    case 1: return CalcInfoStationary(period);
    case 2: return CalcInfoMobile(period);
    case 3:
    case 4: return CalcInfoDischarge(period, category);
    case 5: return CalcInfoWaste(period);
    default: return CalcInfoTable();
  }
}

// Reads the same vectors as the builders, so the count equals the table's rows without any
// catalogue lookup.
size_t CalcInfoRowCount(const PeriodData& period, int category) {
  switch (category) {
    case 1: return period.ST.rows.size();
    case 2: return period.PRB.rows.size();
    case 3: return period.VD.rows.size();
    case 4: return period.LV.rows.size();
    case 5: return period.OT.rows.size();
    default: return 0;
  }
}

// A row past the end of the section throws std::out_of_range from at(). Any category outside 1 to
// 4 is read as waste.
CalcInfoDetails CalcInfoRowDetails(const PeriodData& period, int category, size_t row) {
  using calc_info_table::RateDetails;
  switch (category) {
    case 1: return RateDetails(period, period.ST.rows.at(row));
    case 2: return RateDetails(period, period.PRB.rows.at(row));
    case 3: return RateDetails(period, period.VD.rows.at(row));
    case 4: return RateDetails(period, period.LV.rows.at(row));
    default: break;
  }
  const WasteRow& r = period.OT.rows.at(row);
  CalcInfoDetails details = RateDetails(period, r);
  details.oktmo = r.place_oktmo;
  details.place = r.place_name;
  if (!r.F.IsEmpty()) details.oldCode = FindFkkoOld(r.F).find_code;
  // Looks up by F4 alone, so a row that came with only its old code needs CalcInfoWaste to have
  // run first.
  const _FKKO_REC entry = FindFkko(r.F4, 0);
  details.newCode = entry.find_code;
  details.newName = entry.find_text;
  return details;
}
