#include "office/forms/stationary_forms.h"

#include <algorithm>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"

namespace stationary_forms {

// Where the two forms differ: the template and the columns from the coefficients on.
struct Layout {
  const char* file;
  bool withYear;  // the year's coefficient has a column, the payments follow it
  int Pay() const { return withYear ? 15 : 14; }
};

struct Sums {
  double norm = 0, limit = 0, over = 0, total = 0;
  void Add(const StationaryEmissionRow& r) {
    norm += r.pay_norm;
    limit += r.pay_temp;
    over += r.pay_over;
    total += r.pay_norm + r.pay_temp + r.pay_over;
  }
};

void Put(WordDriver& table, int row, int column, const CString& text, int fit) { PutText(table, row, column, text, fit); }

// The second permit's value as a further paragraph of the cell.
void PutSecond(WordDriver& table, int row, int column, const CString& text, int fit) {
  PutText(table, row, column, text, fit, true);
}

CString Permitted(double value) { return value > 0 ? FormatNumber(value) : CString("-"); }

void PutLine(WordDriver& t, int r, int line, const StationaryEmissionRow& e, const _DECL_OBJ_CALC& item,
             const Layout& layout) {
  const bool second = item.ST.R2 != 0;
  Put(t, r, 1, DecimalText(line), 0);
  Put(t, r, 2, e.ref_name, 0);
  if (item.ST.R != 0) {
    Put(t, r, 3, Permitted(e.P), 9);
    Put(t, r, 4, Permitted(e.V), 9);
    if (second) {
      PutSecond(t, r, 3, Permitted(e.P2), 9);
      PutSecond(t, r, 4, Permitted(e.V2), 9);
    }
  } else {
    Put(t, r, 3, "-", 0);
    Put(t, r, 4, "-", 0);
  }
  Put(t, r, 5, FormatNumber(e.M), 9);
  Put(t, r, 6, FormatNumber(e.mass_norm1), 9);
  Put(t, r, 7, FormatNumber(e.mass_temp1), 9);
  Put(t, r, 8, FormatNumber(e.mass_over), 9);
  if (second) {
    PutSecond(t, r, 6, FormatNumber(e.mass_norm2), 9);
    PutSecond(t, r, 7, FormatNumber(e.mass_temp2), 9);
  }
  Put(t, r, 9, FormatNumber(e._N), 8);
  Put(t, r, 10, layout.withYear ? FormatNumber(e.mult_norm) : CString("1"), 8);
  Put(t, r, 11, layout.withYear ? FormatNumber(e.mult_temp) : CString("5"), 8);
  Put(t, r, 12, layout.withYear ? FormatNumber(e.mult_over) : CString("25"), 8);
  Put(t, r, 13, item.UO != 0 ? "2" : "1", 8);
  if (layout.withYear) Put(t, r, 14, FormatNumber(e.k_year), 8);
  const int pay = layout.Pay();
  Put(t, r, pay, FormatMoney(e.pay_norm1), 8);
  Put(t, r, pay + 1, FormatMoney(e.pay_temp1), 8);
  Put(t, r, pay + 2, FormatMoney(e.pay_over), 8);
  Put(t, r, pay + 3, FormatMoney(e.amount(false)), 8);
  if (second) {
    PutSecond(t, r, pay, FormatMoney(e.pay_norm2), 8);
    PutSecond(t, r, pay + 1, FormatMoney(e.pay_temp2), 8);
  }
}

void PutSums(WordDriver& t, int r, const Sums& s, const Layout& layout) {
  const int pay = layout.Pay();
  Put(t, r, pay, FormatMoney(s.norm), 8);
  Put(t, r, pay + 1, FormatMoney(s.limit), 8);
  Put(t, r, pay + 2, FormatMoney(s.over), 8);
  Put(t, r, pay + 3, FormatMoney(s.total), 8);
}

void PutHead(_DECL_CALC& decl, int before, const _DECL_OBJ_CALC& item) {
  PutCategoryAndObject(decl, before, item);
  WordDriver permits = DocumentTable(decl, before + 3);
  const StationaryBlock& st = item.ST;
  PutPermit(permits, st.R, st.RN, st.RD, st.RS, st.RE, false);
  if (st.R != 0 && st.R2 != 0) PutPermit(permits, st.R2, st.R2N, st.R2D, st.R2S, st.R2E, true);
}

bool PrintForm(_DECL_CALC& decl, int32_t index, const Layout& layout) {
  const _DECL_OBJ_CALC& item = decl.items.at(index);
  if (item.ST.rows.empty()) return false;
  const int before = InsertFormTemplate(decl, layout.file);
  decl.int_a += 1;
  PutHead(decl, before, item);
  WordDriver t = DocumentTable(decl, before + 5);
  SkipFormTail(decl);

  std::vector<int32_t> sources;
  for (const StationaryEmissionRow& row : item.ST.rows)
    if (std::find(sources.begin(), sources.end(), row.NI) == sources.end()) sources.push_back(row.NI);
  Sums grand;
  int lines = 0;
  std::vector<StationaryEmissionRow> rows;
  for (size_t s = 0; s < sources.size(); ++s) {
    if (!g_bKeepRunning) return false;
    PumpPendingMessages();
    ShowFormProgress(decl, static_cast<int>(s));
    int heading = 0;
    if (decl.form_flag_1) {
      if (lines > 0) AddTableRow(decl, t);
      heading = ++lines + 1;
      Put(t, heading, 1, DecimalText(lines), 0);
    }
    Sums source;
    item.ST.select_rows(rows, sources[s]);
    for (const StationaryEmissionRow& row : rows) {
      if (lines > 0) AddTableRow(decl, t);
      ++lines;
      PutLine(t, lines + 1, lines, row, item, layout);
      grand.Add(row);
      source.Add(row);
    }
    if (!decl.form_flag_1) continue;
    MergeCellsRight(decl, t, heading, 2, 15);
    CString text;
    text.Format("Стационарный источник: %s № %ld ОКТМО стационарного источника: %s", rows.front().NAMEI.GetString(),
                static_cast<long>(rows.front().NI), item.M.GetString());
    Put(t, heading, 2, text, 0);
    AddTableRow(decl, t);
    const int r = ++lines + 1;
    Put(t, r, 1, DecimalText(lines), 0);
    Put(t, r, 2, "Итого:", 0);
    for (int column = 3; column <= 13; ++column) Put(t, r, column, "X", 0);
    PutSums(t, r, source, layout);
  }
  const int total = lines + 2;
  Put(t, total, 1, DecimalText(lines + 1), 0);
  PutSums(t, total, grand, layout);
  fillColontitul_3(decl);
  return true;
}

}  // namespace stationary_forms

bool PrintStationaryForm2019(_DECL_CALC& decl, int32_t index) {
  return stationary_forms::PrintForm(decl, index, {"stac31.dot", true});
}

bool PrintStationaryForm2018(_DECL_CALC& decl, int32_t index) {
  return stationary_forms::PrintForm(decl, index, {"stac3.dot", false});
}
