#include "office/forms/storm_water_calc.h"

#include <algorithm>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "office/forms/form_common.h"
#include "office/word_cell_writers.h"
#include "platform/ui_services.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace storm_water_calc {

const double kTiny = 0.000001;

CString N(double x) { return FormatNumber(x); }

// The runoff volumes of the catchment, m3.
struct Runoff {
  double share = 0, kvn = 0, vtr = 0;
  double wdo = 0, wdl = 0, wd = 0, wto = 0, wtl = 0, wt = 0, wpo = 0, wpl = 0, wp = 0, w = 0;
};

Runoff Compute(const StormCatchment& c) {
  Runoff r;
  // Without an area there is no impermeable share either.
  r.share = c.S > 0 ? 100 * c.SN / c.S : 0;
  r.kvn = c.S > 0 ? 0.2 + 2 * c.SN / c.S : 0;
  r.vtr = c.S * c.UHT * c.UKT * 10;
  r.wdo = c.S * c.UHD * c.UKQ * r.kvn * 2.5;
  r.wdl = c.UL != 0 ? r.wdo * c.PL * 0.01 : 0;
  r.wd = r.wdo - r.wdl;
  r.wto = c.S * c.UHT * c.UKT * c.coefficient;
  if (r.wto < kTiny) r.wto = 0;
  r.wtl = c.UL != 0 ? r.wto * c.PL * 0.01 : 0;
  r.wt = r.wto - r.wtl;
  if (r.wt < kTiny) r.wt = 0;
  r.wpo = c.SU * c.RM * c.NM * 5;
  r.wpl = c.UL != 0 ? r.wpo * c.PL * 0.01 : 0;
  r.wp = r.wpo - r.wpl;
  r.w = r.wd + r.wt + r.wp;
  return r;
}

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

void PutFormulas(WordDriver& t, int r, const StormCatchment& c, const Runoff& w) {
  Put(t, r + 2, Text("Пвн = 100 * Sн / S = 100 * %s / %s = %s    (п.3.1.3.)", c.SN, c.S, w.share));
  Put(t, r + 4, Text("Квн = 0,2 + 2 * Sн / S = 0,2 + 2 * %s / %s = %s  (п.3.1.3.)", c.SN, c.S, w.kvn));
  Put(t, r + 6, N(c.UKT));
  Put(t, r + 8, Text("Vtr = S * Hт * Kт * 10 = %s * %s * %s * 10 = %s", c.S, c.UHT, c.UKT, w.vtr));
  Put(t, r + 10,
      Text("Кв = 10 * (1 - (Mc / Vtr)) = 10 * (1 - (%s / %s)) = %s  (п.3.1.4.)", c.VS, w.vtr, c.coefficient));
  Put(t, r + 14,
      Text("Wдо = S * 2,5 * Hд * Kq * Квн = %s * 2,5 * %s * %s * %s = %s  (8)", c.S, c.UHD, c.UKQ, w.kvn, w.wdo));
  Put(t, r + 15, c.UL != 0 ? Text("Wдл = Wдо * Пл / 100 = %s * %s / 100 = %s", w.wdo, c.PL, w.wdl) : "Wдл = 0");
  Put(t, r + 16, Text("Wд = Wдо - Wдл = %s - %s = %s  (8, п.3.1.6.)", w.wdo, w.wdl, w.wd));
  Put(t, r + 18,
      Text("Wто = S * Hт * Kт * Кв = %s * %s * %s * %s = %s  (9)", c.S, c.UHT, c.UKT, c.coefficient, w.wto));
  Put(t, r + 19, c.UL != 0 ? Text("Wтл = Wто * Пл / 100 = %s * %s / 100 = %s", w.wto, c.PL, w.wtl) : "Wтл = 0");
  Put(t, r + 20, Text("Wт = Wто - Wтл = %s - %s = %s  (9, п.3.1.6.)", w.wto, w.wtl, w.wt));
  Put(t, r + 22,
      Text("Wпо = Sп * 10 * q * N * Kпм = %s * 10 * %s * %s * 0.5 = %s  (10)", c.SU, c.RM, c.NM, w.wpo));
  Put(t, r + 24, c.UL != 0 ? Text("Wпл = Wпо * Пл / 100 = %s * %s / 100 = %s", w.wpo, c.PL, w.wpl) : "Wпл = 0");
  Put(t, r + 25, Text("Wп = Wпо - Wпл = %s - %s = %s  (10, п.3.1.6.)", w.wpo, w.wpl, w.wp));
  Put(t, r + 27, Text("W = Wд + Wт + Wп = %s + %s + %s = %s", w.wd, w.wt, w.wp, w.w));
}

CString PollutantName(int32_t code) {
  const int i = IndexOfWaterSubstance(code);
  if (i < 0) return "!отсутствует в справочнике!";
  return TextBeforeSemicolon(voda_v[static_cast<size_t>(i)].name);
}

double Concentration(const LivnKonc& k, int16_t choice) {
  switch (choice) {
    case 0: return k.k;
    case 1: return (k.k + k.km) / 2;
    case 2: return k.km;
    default: return std::max(k.k, k.km);
  }
}

// The mass of the washing, thaw and rain water's background concentrations, t.
double BackgroundMass(const LivnFon& f, const Runoff& w) {
  return (f.konc_p * w.wp + f.konc_t * w.wt + f.konc_d * w.wd) * kTiny;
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

DischargeRow* FindCode(std::vector<DischargeRow>& rows, int32_t code) {
  for (DischargeRow& row : rows)
    if (row.C == code) return &row;
  return nullptr;
}

}  // namespace storm_water_calc

bool PrintStormWaterCalc(_DECL_CALC& decl, const StormCatchment& c, std::vector<DischargeRow>& results) {
  using namespace storm_water_calc;
  const int k = IndexOfLivnTerritory(c.IF);
  const int j = FindLivnIndustry(c.IF, c.IH);
  if (k < 0 || j < 0) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_ICONINFORMATION);
    return false;
  }
  const LivnTerr& kind = livn_v[static_cast<size_t>(k)];
  const LivnOtrasl& industry = kind.otrasl_v[static_cast<size_t>(j)];
  const int before = InsertFormTemplate(decl, "livn_rep.dot");
  WordDriver t = DocumentTable(decl, before + 1);
  PutParameters(t, c, kind.n + ". " + industry.n);
  const Runoff w = Compute(c);
  PutFormulas(t, c.U != 0 ? 16 : 17, c, w);
  NestedTables nested(t);

  std::vector<DischargeRow> industryRows;
  for (const LivnKonc& entry : industry.konc_v) {
    if (entry.s != 0) continue;
    DischargeRow row;
    row.C = entry.i;
    row.ref_name = PollutantName(entry.i);
    row.UK = Concentration(entry, c.UK);
    row.M = row.UK * w.w * kTiny;
    industryRows.push_back(row);
  }
  {
    WordDriver table = nested[1];
    for (const DischargeRow& row : industryRows) PutRow(table, AddRow(decl, table), {row.ref_name, N(row.UK), N(row.M)});
  }

  std::vector<DischargeRow> quarter;
  {
    WordDriver table = nested[2];
    auto putBackground = [&](const DischargeRow& row, const LivnFon* f) {
      const LivnFon none;
      const LivnFon& b = f ? *f : none;
      PutRow(table, AddRow(decl, table), {row.ref_name, N(b.konc_d), N(b.konc_t), N(b.konc_p), N(row.P)});
    };
    if (c.UF != 0) {
      for (const LivnFon& f : fon_v) {
        DischargeRow row;
        row.C = f.i;
        row.ref_name = PollutantName(f.i);
        row.M = row.P = BackgroundMass(f, w);
        putBackground(row, &f);
        quarter.push_back(row);
      }
    } else {
      for (DischargeRow& row : industryRows) {
        row.P = 0;
        const int f = FindVodaLivnRec(row.C);
        const LivnFon* found = f < 0 ? nullptr : &fon_v[static_cast<size_t>(f)];
        if (found) row.P = BackgroundMass(*found, w);
        putBackground(row, found);
      }
    }
  }
  for (const DischargeRow& row : industryRows) {
    if (DischargeRow* same = FindCode(quarter, row.C)) same->M = std::max(same->M, row.M);
    else quarter.push_back(row);
  }

  {
    WordDriver table = nested[3];
    for (DischargeRow& row : quarter) {
      row.M *= 0.25;
      row.P = c.UP != 0 ? row.M : row.P * 0.25;
      row.V = std::max(row.M - row.P, 0.0) + row.P;
      PutRow(table, AddRow(decl, table), {row.ref_name, N(row.M), N(row.P), N(row.V)});
    }
  }
  if (c.UP != 0) Put(t, 50, "* Вся масса сброса принимается в пределах допустимой");
  for (const DischargeRow& row : quarter) {
    if (DischargeRow* same = FindCode(results, row.C)) {
      same->M += row.M;
      same->P += row.P;
      same->V += row.V;
    } else {
      results.push_back(row);
    }
  }
  return true;
}
