#include "office/forms/section182.h"

#include <vector>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"

namespace section182 {

// What one data column of a form needs: the text of a row and its fit limit.
template <typename Row>
struct Column {
  CString (*text)(const _DECL_OBJ_CALC& item, int16_t permit, const Row& row, bool storm);
  int fit;
};

CString Number(double x) { return FormatNumber(x); }
template <typename Row>
CString Norm(const _DECL_OBJ_CALC&, int16_t permit, const Row& r, bool) {
  return permit != 0 && r.P > 0 ? Number(r.P) : CString("-");
}
template <typename Row>
CString Limit(const _DECL_OBJ_CALC&, int16_t permit, const Row& r, bool) {
  return permit != 0 && r.V > 0 && r.V > r.P ? Number(r.V - r.P) : CString("-");
}
template <typename Row>
CString Mass(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return Number(r.M); }
template <typename Row>
CString MassNorm(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return Number(r.mass_norm); }
template <typename Row>
CString MassLimit(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return Number(r.mass_temp); }
template <typename Row>
CString MassOver(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return Number(r.mass_over); }
template <typename Row>
CString Rate(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return r._N > 0 ? Number(r._N) : CString("-"); }
template <typename Row>
CString RateOver(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) {
  return r._N > 0 ? Number(r._N * 5.0) : CString("-");
}
template <typename Row>
CString Five(const _DECL_OBJ_CALC&, int16_t, const Row&, bool) { return "5"; }
template <typename Row>
CString Protected(const _DECL_OBJ_CALC& item, int16_t, const Row&, bool) {
  return item.UO != 0 ? Number(item._O) : CString("1");
}
template <typename Row>
CString YearIndex(const _DECL_OBJ_CALC& item, int16_t, const Row& r, bool) {
  if (r._Y == 2003) return Number(item._I2003);
  if (r._Y == 2005) return Number(item._I2005);
  return "-";
}
template <typename Row>
CString PayNorm(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return FormatMoney(r.pay_norm); }
template <typename Row>
CString PayLimit(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return FormatMoney(r.pay_temp); }
template <typename Row>
CString PayOver(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return FormatMoney(r.pay_over); }
template <typename Row>
CString PayTotal(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) {
  return FormatMoney(r.pay_over + r.pay_temp + r.pay_norm);
}
template <typename Row>
CString Name(const _DECL_OBJ_CALC&, int16_t, const Row& r, bool) { return r.ref_name; }

CString Tonne(const _DECL_OBJ_CALC&, int16_t, const StationaryEmissionRow&, bool) { return "тонна"; }
CString AirFactor(const _DECL_OBJ_CALC& item, int16_t, const StationaryEmissionRow&, bool) { return Number(item._A); }
CString CityFactor(const _DECL_OBJ_CALC& item, int16_t, const StationaryEmissionRow&, bool) {
  return item.UG != 0 ? Number(item._G) : CString("1");
}
CString WaterFactor(const _DECL_OBJ_CALC& item, int16_t, const DischargeRow&, bool) { return Number(item._V); }
CString SuspendedFactor(const _DECL_OBJ_CALC& item, int16_t, const DischargeRow& r, bool storm) {
  return !storm && r.C == 1 ? Number(item.VK) : CString("1");
}

// Columns from 2; column 1 is the row number.
template <typename S>
const std::vector<Column<S>>& Columns();

template <>
const std::vector<Column<StationaryEmissionRow>>& Columns() {
  using R = StationaryEmissionRow;
  static const std::vector<Column<R>> columns = {
      {Name<R>, 0},     {Tonne, 6},        {Norm<R>, 8},      {Limit<R>, 8},     {Mass<R>, 8},
      {MassNorm<R>, 8}, {MassLimit<R>, 8}, {MassOver<R>, 8},  {Rate<R>, 8},      {RateOver<R>, 8},
      {Five<R>, 8},     {AirFactor, 5},    {Protected<R>, 5}, {CityFactor, 5},   {YearIndex<R>, 5},
      {PayNorm<R>, 8},  {PayLimit<R>, 8},  {PayOver<R>, 8},   {PayTotal<R>, 8}};
  return columns;
}

template <>
const std::vector<Column<DischargeRow>>& Columns() {
  using R = DischargeRow;
  static const std::vector<Column<R>> columns = {
      {Name<R>, 0},      {Norm<R>, 8},         {Limit<R>, 8},     {Mass<R>, 8},     {MassNorm<R>, 8},
      {MassLimit<R>, 8}, {MassOver<R>, 8},     {Rate<R>, 8},      {RateOver<R>, 8}, {Five<R>, 8},
      {WaterFactor, 5},  {Protected<R>, 5},    {SuspendedFactor, 7}, {YearIndex<R>, 5}, {PayNorm<R>, 8},
      {PayLimit<R>, 8},  {PayOver<R>, 8},      {PayTotal<R>, 8}};
  return columns;
}

// The header tables 1 to 4 of a form.
template <typename Block>
void FillHeader(_DECL_CALC& decl, int before, const _DECL_OBJ_CALC& item, const Block& block, bool markFirst) {
  ++decl.int_a;
  if (decl.form_flag_3) {
    WordDriver number = DocumentTable(decl, before + 1);
    WordPutCharsInCells(number, FormatFixedWidth(decl.int_a, 3, ' '), 2, 1);
  }
  {
    WordDriver permit = DocumentTable(decl, before + 2);
    const bool has = block.R != 0;
    WordPutCellRow1(permit, has ? block.RS.Format("%d.%m.%Y") : CString("-"), 2, 0, 0);
    WordPutCellRow1(permit, has ? block.RN : CString("-"), 4, 0, 0);
    WordPutCellRow1(permit, has ? block.RE.Format("%d.%m.%Y") : CString("-"), 6, 0, 0);
  }
  {
    WordDriver mark = DocumentTable(decl, before + 3);
    PutText(mark, 1, markFirst ? 1 : 4, "V", 0);
  }
  WordDriver object = DocumentTable(decl, before + 4);
  PutText(object, 1, 2, item.name.IsEmpty() ? item.YN : item.name, 0);
  PutText(object, 2, 2, item.address.IsEmpty() ? item.YA : item.address, 0);
}

template <typename Block>
bool PrintForm(_DECL_CALC& decl, int32_t index, const Block& block, const char* name, bool markFirst, bool storm) {
  using Row = typename decltype(block.rows)::value_type;
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  const int n = static_cast<int>(block.rows.size());
  if (n == 0) return false;
  const int before = InsertFormTemplate(decl, name);
  FillHeader(decl, before, item, block, markFirst);
  WordDriver table = DocumentTable(decl, before + 6);
  SkipFormTail(decl);
  if (n > 1) InsertRowsBelowRow(decl, table, 2, n - 1);
  FormProgress* progress = ProgressOf(decl);
  if (progress) progress->SetCount(n);
  const std::vector<Column<Row>>& columns = Columns<Row>();
  const int pay = static_cast<int>(columns.size()) - 2;  // the column of the payments within the norm
  double sums[4] = {0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    if (progress) progress->SetPosition(i);
    const Row& r = block.rows[i];
    PutText(table, i + 2, 1, DecimalText(i + 1), 2);
    for (size_t c = 0; c < columns.size(); ++c)
      PutText(table, i + 2, static_cast<int>(c) + 2, columns[c].text(item, block.R, r, storm), columns[c].fit);
    sums[0] += r.pay_norm;
    sums[1] += r.pay_temp;
    sums[2] += r.pay_over;
    sums[3] += r.pay_over + r.pay_temp + r.pay_norm;
  }
  for (int k = 0; k < 4; ++k) PutText(table, n + 2, pay + k, FormatMoney(sums[k]), 8);
  return true;
}

}  // namespace section182

bool PrintStac182(_DECL_CALC& decl, int32_t index) {
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  return section182::PrintForm(decl, index, item.ST, "stac182.dot", decl.items.size() > 1, false);
}

bool PrintSbros182(_DECL_CALC& decl, int32_t index, bool storm) {
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  return section182::PrintForm(decl, index, storm ? item.LV : item.VD, "sbros182.dot", storm, storm);
}
