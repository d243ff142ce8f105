#include "office/forms/storm_water_calc.h"

#include <algorithm>

#include "calc/storm_runoff.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "platform/ui_services.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace storm_water_calc {

CString N(double x) { return FormatNumber(x); }

// The format with the number texts of the values.
template <typename... Values>
CString Text(const char* format, Values... values) {
  CString out;
  out.Format(format, N(values).GetString()...);
  return out;
}

void Put(WordDriver& t, int row, const CString& text) { WordPutCell(t, text, 3, row, 0, 0, 0, 0, 0); }

void PutParameters(WordDriver& t, const StormCatchment& c, const CString& kindAndIndustry) {
  static const char* const kConcentrations[] = {"Минимальная", "Средняя", "Максимальная"};
  Put(t, 2, kindAndIndustry);
  Put(t, 3, N(c.S));
  Put(t, 4, N(c.SN));
  Put(t, 5, N(c.VS));
  Put(t, 6, N(c.SU));
  Put(t, 7, c.RM > 0 ? N(c.RM) : CString("0"));
  Put(t, 8, N(c.NM));
  Put(t, 9, c.UL != 0 ? N(c.PL) : CString("0"));
  Put(t, 10, c.UF != 0 ? "Да" : "Нет");
  Put(t, 11, c.UK >= 0 && c.UK <= 2 ? kConcentrations[c.UK] : "?");
  Put(t, 12, c.US != 0 ? "Да" : "Нет");
  int row = 14;
  if (c.U == 0) Put(t, row++, c.climate_name);
  Put(t, row++, N(c.UHD));
  Put(t, row++, N(c.UHT));
  Put(t, row, N(c.UKQ));
}

// Every step with the numbers that the calculation gave.
void PutFormulas(WordDriver& t, int r, const StormCatchment& c, const RunoffShown& w) {
  const double wdl = w.rain_whole - c.rain_volume, wtl = w.melt_whole - c.melt_volume,
               wpl = w.washing_whole - c.washing_volume;
  Put(t, r + 2, Text("Пвн = 100 * Sн / S = 100 * %s / %s = %s    (п.3.1.3.)", c.SN, c.S, w.pvn));
  Put(t, r + 4, Text("Квн = 0,2 + 2 * Sн / S = 0,2 + 2 * %s / %s = %s  (п.3.1.3.)", c.SN, c.S, w.kvn));
  Put(t, r + 6, N(c.UKT));
  Put(t, r + 8, Text("Vtr = S * Hт * Kт * 10 = %s * %s * %s * 10 = %s", c.S, c.UHT, c.UKT, w.vtr));
  Put(t, r + 10,
      Text("Кв = 10 * (1 - (Mc / Vtr)) = 10 * (1 - (%s / %s)) = %s  (п.3.1.4.)", c.VS, w.vtr, c.coefficient));
  Put(t, r + 14, Text("Wдо = S * 2,5 * Hд * Kq * Квн = %s * 2,5 * %s * %s * %s = %s  (8)", c.S, c.UHD, c.UKQ, w.kvn,
                      w.rain_whole));
  Put(t, r + 15, c.UL != 0 ? Text("Wдл = Wдо * Пл / 100 = %s * %s / 100 = %s", w.rain_whole, c.PL, wdl) : "Wдл = 0");
  Put(t, r + 16, Text("Wд = Wдо - Wдл = %s - %s = %s  (8, п.3.1.6.)", w.rain_whole, wdl, c.rain_volume));
  Put(t, r + 18, Text("Wто = S * Hт * Kт * Кв = %s * %s * %s * %s = %s  (9)", c.S, c.UHT, c.UKT, c.coefficient,
                      w.melt_whole));
  Put(t, r + 19, c.UL != 0 ? Text("Wтл = Wто * Пл / 100 = %s * %s / 100 = %s", w.melt_whole, c.PL, wtl) : "Wтл = 0");
  Put(t, r + 20, Text("Wт = Wто - Wтл = %s - %s = %s  (9, п.3.1.6.)", w.melt_whole, wtl, c.melt_volume));
  Put(t, r + 22, Text("Wпо = Sп * 10 * q * N * Kпм = %s * 10 * %s * %s * 0.5 = %s  (10)", c.SU, c.RM, c.NM,
                      w.washing_whole));
  Put(t, r + 24,
      c.UL != 0 ? Text("Wпл = Wпо * Пл / 100 = %s * %s / 100 = %s", w.washing_whole, c.PL, wpl) : "Wпл = 0");
  Put(t, r + 25, Text("Wп = Wпо - Wпл = %s - %s = %s  (10, п.3.1.6.)", w.washing_whole, wpl, c.washing_volume));
  Put(t, r + 27, Text("W = Wд + Wт + Wп = %s + %s + %s = %s", c.rain_volume, c.melt_volume, c.washing_volume, c.V));
}

CString PollutantName(int32_t code) {
  const int i = IndexOfWaterSubstance(code);
  if (i < 0) return "!отсутствует в справочнике!";
  return TextBeforeSemicolon(voda_v[static_cast<size_t>(i)].name);
}

// One row more below the nested table's last; gives its number.
int AddRow(_DECL_CALC& decl, WordDriver& table) {
  WordDriver rows(WordDispGet101(table));
  const int last = static_cast<int>(WordDispGetCount(rows));
  InsertRowsBelowRow(decl, table, last, 1);
  return last + 1;
}

void PutRow(WordDriver& table, int row, std::initializer_list<CString> cells) {
  int column = 1;
  for (const CString& text : cells) WordPutCell(table, text, column++, row, 0, 0, 0, 0, 0);
}

}  // namespace storm_water_calc

bool PrintStormWaterCalc(_DECL_CALC& decl, const StormCatchment& catchment, std::vector<DischargeRow>& results) {
  using namespace storm_water_calc;
  const int k = IndexOfLivnTerritory(catchment.IF);
  const int j = FindLivnIndustry(catchment.IF, catchment.IH);
  if (k < 0 || j < 0) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_ICONINFORMATION);
    return false;
  }
  const LivnTerr& kind = livn_v[static_cast<size_t>(k)];
  const LivnOtrasl& industry = kind.otrasl_v[static_cast<size_t>(j)];
  // The calculation's own numbers, those that the section's payment takes.
  StormCatchment c = catchment;
  std::vector<DischargeRow> annual;
  const RunoffShown w = CalcStormRunoff(c, StormTables{fon_v, livn_v}, annual);
  if (!w.computed) c.rain_volume = c.melt_volume = c.washing_volume = c.coefficient = 0;
  const int before = InsertFormTemplate(decl, "livn_rep.dot");
  WordDriver t = DocumentTable(decl, before + 1);
  PutParameters(t, c, kind.n + ". " + industry.n);
  PutFormulas(t, c.U != 0 ? 16 : 17, c, w);
  NestedTables nested(t);

  std::vector<const LivnKonc*> counted;
  for (const LivnKonc& entry : industry.konc_v)
    if (CountsRunoffPollutant(c, entry)) counted.push_back(&entry);
  {
    WordDriver table = nested[1];
    for (const LivnKonc* entry : counted) {
      const double used = RunoffConcentration(*entry, c.UK);
      PutRow(table, AddRow(decl, table), {PollutantName(entry->i), N(used), N(RunoffMass(used, c.V))});
    }
  }
  {
    WordDriver table = nested[2];
    auto putBackground = [&](int32_t code, const LivnFon* f) {
      const LivnFon none;
      const LivnFon& b = f ? *f : none;
      PutRow(table, AddRow(decl, table),
             {PollutantName(code), N(b.konc_d), N(b.konc_t), N(b.konc_p), N(f ? RunoffBackgroundMass(*f, c) : 0)});
    };
    if (c.UF != 0) {
      for (const LivnFon& f : fon_v) putBackground(f.i, &f);
    } else {
      for (const LivnKonc* entry : counted) {
        const int f = FindVodaLivnRec(entry->i);
        putBackground(entry->i, f < 0 ? nullptr : &fon_v[static_cast<size_t>(f)]);
      }
    }
  }

  std::vector<DischargeRow> quarter = QuarterRunoffRows(annual);
  {
    WordDriver table = nested[3];
    for (DischargeRow& row : quarter) {
      row.ref_name = PollutantName(row.C);
      PutRow(table, AddRow(decl, table), {row.ref_name, N(row.M), N(row.P), N(std::max(row.M - row.P, 0.0) + row.P)});
    }
  }
  if (c.UP != 0) Put(t, 50, "* Вся масса сброса принимается в пределах допустимой");
  MergeDischargeRows(quarter, results);
  return true;
}
