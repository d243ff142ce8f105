/*
 * Answers lookups by code, name or rate over the reference tables held in global vectors. Most go
 * through FirstIndex, a linear pass in table order, so the first match wins unless a function says
 * otherwise. Functions returning a record give a copy, with a default record for no match; the
 * index functions give -1. Name searches compare prepared texts, without regard to case or blanks,
 * and some fall back to a looser match or a fixed code. The synchronisation lookups by code or
 * name load their tables on first use.
 */
#include "refbooks/ref_lookups.h"

#include <string_view>
#include <vector>

#include "platform/text/cp1251.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/storm_water_refs.h"

namespace {

// Match is any callable taking a record and returning whether it fits. The result is a position in
// this table and holds only while the table's order stays the same.
template <class T, class Match>
int FirstIndex(const std::vector<T>& table, Match match) {
  for (size_t k = 0; k < table.size(); ++k)
    if (match(table[k])) return static_cast<int>(k);
  return -1;
}

template <class T, class Match>
T FirstCopy(const std::vector<T>& table, int32_t code, Match match) {
  // Code 0 stands for "no code"; without this test it would match the first record whose code is
  // not filled in.
  if (code == 0) return T();
  int k = FirstIndex(table, match);
  return k < 0 ? T() : table[k];
}

// Lower case, without blanks (and without ';' when asked).
CString Prepared(const CString& text, bool dropSemicolons) {
  CString s = text;
  s.MakeLower();
  s.Remove(' ');
  if (dropSemicolons) s.Remove(';');
  return s;
}

// The key of a name lookup: the first characters of the name, prepared.
CString NameKey(const CString& name, int length) { return Prepared(name.Left(length), false); }

// Whether the field, prepared as Prepared(field, true), holds the key. The pass runs
// over every record of a book, so the field is searched as it stands: blanks and ';'
// are stepped over and the letters compared lower-cased.
bool Contains(const CString& field, const CString& key) {
  // The view covers the field's own characters, so no prepared copy is made for each record.
  const std::string_view text(field.GetString(), static_cast<size_t>(field.GetLength()));
  const std::string_view sought(key.GetString());
  // An empty key is held by every field, as with an ordinary substring search; the name lookups
  // return earlier to avoid this.
  if (sought.empty()) return true;
  const auto skipped = [](char c) { return c == ' ' || c == ';'; };
  for (size_t start = 0; start < text.size(); ++start) {
    // A match may start only at a character that counts. In "A; B c" the key "bc" starts at B,
    // steps over the blank and ends at c.
    if (skipped(text[start]) || cp1251::ToLower(text[start]) != sought[0]) continue;
    size_t matched = 1;
    for (size_t i = start + 1; i < text.size() && matched < sought.size(); ++i) {
      if (skipped(text[i])) continue;
      if (cp1251::ToLower(text[i]) != sought[matched]) break;
      ++matched;
    }
    // The inner loop also stops at the end of the text, so the count shows whether the whole key
    // was matched.
    if (matched == sought.size()) return true;
  }
  return false;
}

// Rates are compared for exact equality, so the caller's value must be the very number stored in
// the book; the rate of any of the periods will do.
bool AnyAirRate(const PollutantRef& r, double rate) {
  return r.pdv == rate || r.p_16pdv == rate || r.p_17pdv == rate || r.p_18pdv == rate;
}

bool AnyWaterRate(const WaterPollutantRef& r, double rate) {
  return r.pds == rate || r.p_16pdv == rate || r.p_17pdv == rate || r.p_18pdv == rate;
}

// Substances that the imports name differently from the book, with their codes.
struct NamedCode {
  const char* name;
  int32_t cod;
};
const NamedCode kAirNameCodes[] = {
    {"Фреон-22 (Фреон-141в)", 859}, {"Эмулсол", 2868},
    {"Бензотриазол", 2444},         {"Натрия тетраборат", 3130},
    {"Нитрит натрия", 156},         {"Фреон-12 (Фреон-22)", 857},
    {"Сольвент-нафта (Уайт-спирит)", 2752}, {"Фреон 132-в", 935},
    {"Бутилцеллозольв", 1110},      {"Этилен (пропен)", 526},
    {"Этилцеллозольв", 1119},       {"Ангидрид серный", 322},
    {"Этан", 417},                  {"Пропан", 418},
};

// The value that out holds after a failed synchronisation lookup: both codes are -1, so it can't
// be taken for a row with code 0.
SinhrItem NoSinhrItem() {
  SinhrItem item;
  item.i = -1;
  item.i344 = -1;
  return item;
}

// Writes out only on a match, so the caller's preset value survives a failure.
bool FindSyncCode(const std::vector<SinhrItem>& table, int32_t i, SinhrItem& out) {
  int k = FirstIndex(table, [i](const SinhrItem& s) { return s.i == i; });
  if (k < 0) return false;
  out = table[k];
  return true;
}

// Lower case, trimmed; with dropBlanks without any blank.
CString SyncNameKey(const CString& name, bool dropBlanks) {
  CString s = name;
  s.MakeLower();
  s.Trim(' ');
  if (dropBlanks) s.Remove(' ');
  return s;
}

// Both sides are prepared in the same way, so dropBlanks decides whether names differing only in
// inner blanks are equal.
bool FindSyncName(const std::vector<SinhrItem>& table, const CString& name, bool dropBlanks,
                  SinhrItem& out) {
  CString key = SyncNameKey(name, dropBlanks);
  int k = FirstIndex(table, [&](const SinhrItem& s) {
    return SyncNameKey(s.n, dropBlanks).CompareNoCase(key) == 0;
  });
  if (k < 0) return false;
  out = table[k];
  return true;
}

}  // namespace

WaterPollutantRef FindWaterSubstance(int32_t code) {
  return FirstCopy(voda_v, code, [code](const WaterPollutantRef& r) { return r.ind == code; });
}

WaterPollutantRef FindWaterSubstanceByPnv(int32_t code) {
  return FirstCopy(voda_v, code, [code](const WaterPollutantRef& r) { return r.cod_pnv == code; });
}

WaterPollutantRef FindWaterSubstanceBy344(int32_t code) {
  return FirstCopy(voda_v, code, [code](const WaterPollutantRef& r) { return r.cod_344 == code; });
}

WaterPollutantRef FindWaterSubstanceBy913(int32_t code) {
  return FirstCopy(voda_v, code, [code](const WaterPollutantRef& r) { return r.cod_913 == code; });
}

// Like the water lookups above, gives a default record for code 0 and for an unknown code.
PollutantRef FindAirPollutant(int32_t code) {
  return FirstCopy(vozduh_v, code, [code](const PollutantRef& r) { return r.cod == code; });
}

PollutantRef FindAirPollutantByPnv(int32_t code) {
  return FirstCopy(vozduh_v, code, [code](const PollutantRef& r) { return r.cod_pnv == code; });
}

PollutantRef FindAirPollutantBy344(int32_t code) {
  return FirstCopy(vozduh_v, code, [code](const PollutantRef& r) { return r.cod_344 == code; });
}

// The 913 codes are compared in 16 bits, and the last match wins.
PollutantRef FindAirPollutantBy913(int32_t code) {
  if (code == 0) return PollutantRef();
  const int16_t code16 = static_cast<int16_t>(code);
  // Walking back from the end finds the last match first; the test before the decrement lets the
  // unsigned k stop at 0.
  for (size_t k = vozduh_v.size(); k-- > 0;)
    if (vozduh_v[k].cod_913 == code16) return vozduh_v[k];
  return PollutantRef();
}

// Unlike the lookups that return a record, the index functions don't treat 0 specially: it is
// searched for like any other code.
int IndexOfWaterSubstance(int32_t ind) {
  return FirstIndex(voda_v, [ind](const WaterPollutantRef& r) { return r.ind == ind; });
}

int IndexOfFuel(int32_t ind) {
  return FirstIndex(topl_v, [ind](const FuelRef& r) { return r.ind == ind; });
}

int IndexOfVehicleType(int32_t ind) {
  return FirstIndex(topl_ts_v, [ind](const VehicleKindRef& r) { return r.ind == ind; });
}

int IndexOfWaterBasin(uint16_t ind) {
  return FirstIndex(koef_v, [ind](const BasinCoef& r) { return r.ind == ind; });
}

int IndexOfEcoRegion(int16_t ind) {
  return FirstIndex(ec_reg_v, [ind](const EcRegCoef& r) { return r.ind == ind; });
}

int FindVodaLivnRec(int32_t code) {
  return FirstIndex(fon_v, [code](const LivnFon& r) { return r.i == code; });
}

int IndexOfLivnClimate(int32_t code) {
  return FirstIndex(klimat_v, [code](const LivnKlimat& r) { return r.i == code; });
}

int IndexOfLivnTerritory(int32_t code) {
  return FirstIndex(livn_v, [code](const LivnTerr& r) { return r.i == code; });
}

// The result is a position within the otrasl_v of that territory, so the caller needs the
// territory's index as well. An unknown territory gives -1, the same as an unknown industry.
int FindLivnIndustry(int32_t territory, int32_t industry) {
  int t = IndexOfLivnTerritory(territory);
  if (t < 0) return -1;
  return FirstIndex(livn_v[t].otrasl_v, [industry](const LivnOtrasl& o) { return o.i == industry; });
}

int IndexOfOkved2(const CString& code) {
  return FirstIndex(okved2_v, [&code](const OkvedItem& r) { return r.i == code; });
}

// k picks one of the norms n_1 to n_5 and counts from 1; any other k, an empty fuel or vehicle
// table or an unknown vehicle type gives 0.
double VehicleTypeNorm(int k, int32_t vehicleType) {
  if (topl_v.empty() || topl_ts_v.empty() || k < 1 || k > 5) return 0.0;
  int index = IndexOfVehicleType(vehicleType);
  if (index < 0) return 0.0;
  const VehicleKindRef& r = topl_ts_v[index];
  const double norms[] = {r.n_1, r.n_2, r.n_3, r.n_4, r.n_5};
  return norms[k - 1];
}

// A quarter above 4 stands for the whole year; any other value takes a fourth of it. With a norm
// of 2 and 3 vehicles the year gives 6 and a quarter 1.5.
double VehicleFuelForPeriod(int k, int32_t vehicleType, int count, int quarter) {
  const double perYear = VehicleTypeNorm(k, vehicleType) * count;
  return quarter > 4 ? perYear : perYear * 0.25;
}

// An exact name in the fuel book comes first. Only when there is none do the words for petrol and
// diesel inside the name give the codes 1 and 2, petrol being tried first; -1 means not
// recognised.
int FuelIndByName(const CString& name) {
  CString key = Prepared(name, false);
  for (const FuelRef& r : topl_v)
    if (Prepared(r.name, false).CompareNoCase(key) == 0) return r.ind;
  if (key.Find("бензин") >= 0) return 1;
  if (key.Find("дизель") >= 0) return 2;
  return -1;
}

// Both coefficients must be exactly equal to those of one region; otherwise the default region is
// returned, so the caller can't tell a fallback from a match.
uint16_t EcoRegionByCoefficients(double airCoef, double wasteCoef) {
  for (const EcRegCoef& r : ec_reg_v)
    if (r.k_vozd == airCoef && r.k_othod == wasteCoef) return static_cast<uint16_t>(r.ind);
  return static_cast<uint16_t>(_KOEF_DEFAULT.d_ecreg);
}

// The first basin with exactly this coefficient wins, even if others share it; no match gives the
// default basin.
uint16_t WaterBasinByCoefficient(double coef) {
  for (const BasinCoef& r : koef_v)
    if (r.koef == coef) return r.ind;
  return static_cast<uint16_t>(_KOEF_DEFAULT.d_bassein);
}

// The first record whose name holds the key with the rate pds; else the last record
// whose name holds the key, whatever its rate.
WaterPollutantRef FindWaterSubstanceByName(const CString& name, double rate) {
  CString key = NameKey(name, 6);
  // An empty key would be held by every name and so match the first record that has the rate.
  if (key.IsEmpty()) return WaterPollutantRef();
  const WaterPollutantRef* candidate = nullptr;
  for (const WaterPollutantRef& r : voda_v) {
    for (const CString* field : {&r.name, &r.name_pnv, &r.name_344}) {
      if (!Contains(*field, key)) continue;
      // Overwritten by each later match, which is what makes the fallback the last one. The
      // pointer leads into voda_v, which doesn't change during the loop.
      candidate = &r;
      if (r.pds == rate) return r;
    }
  }
  return candidate ? *candidate : WaterPollutantRef();
}

PollutantRef FindAirPollutantByName(const CString& name, double rate) {
  CString key = NameKey(name, 10);
  if (key.IsEmpty()) return PollutantRef();
  for (const PollutantRef& r : vozduh_v) {
    // The rates first: they are cheaper to compare than the names to search.
    if (r.pdv == rate && Contains(r.name_pnv, key)) return r;
    if (AnyAirRate(r, rate) && (Contains(r.name_913, key) || Contains(r.name, key))) return r;
  }
  // When the book has no match, the result is a default record in which at most cod is set:
  // "Эмулсол" gives 2868 with no rates or names. This comparison uses the full name as passed, not
  // the shortened key.
  PollutantRef result;
  for (const NamedCode& named : kAirNameCodes)
    if (name == named.name) result.cod = named.cod;
  return result;
}

// The code together with a rate decides first, since the same code may stand at several records.
// The name is tried only after that and ignores the rate.
WaterPollutantRef FindWaterSubstanceFor2tp(int32_t code2tp, const CString& name, double rate) {
  if (code2tp != 0) {
    for (const WaterPollutantRef& r : voda_v)
      if (r.cod_2tp == code2tp && AnyWaterRate(r, rate)) return r;
  }
  if (name.IsEmpty()) return WaterPollutantRef();
  CString key = Prepared(name, false);
  for (const WaterPollutantRef& r : voda_v) {
    CString text;
    // The four names are joined so that one search covers them; preparation keeps the "#", so a
    // match can't run from one name into the next unless the key has that sign.
    text.Format("%s#%s#%s#%s", r.name.GetString(), r.name_2tp.GetString(),
                r.name_344.GetString(), r.name_913.GetString());
    if (Prepared(text, false).Find(key) >= 0) return r;
  }
  return WaterPollutantRef();
}

bool FindSyncAirCode(int32_t i, SinhrItem& out) {
  out = NoSinhrItem();
  // Loaded on first use; if the table is still empty after loading, the next call tries again.
  if (sinhr_vz_v.empty()) LoadSinhrV();
  return FindSyncCode(sinhr_vz_v, i, out);
}

bool FindSyncWaterCode(int32_t i, SinhrItem& out) {
  out = NoSinhrItem();
  if (sinhr_vd_v.empty()) LoadSinhrV();
  return FindSyncCode(sinhr_vd_v, i, out);
}

bool FindSyncAirByName(const CString& name, SinhrItem& out) {
  out = NoSinhrItem();
  if (sinhr_xc_vz_v.empty()) LoadSinhrXc();
  // Air names keep their inner blanks in the comparison, while FindSyncWaterByName drops them, so
  // "a b" equals "ab" only for water.
  return FindSyncName(sinhr_xc_vz_v, name, false, out);
}

bool FindSyncWaterByName(const CString& name, SinhrItem& out) {
  out = NoSinhrItem();
  if (sinhr_xc_vd_v.empty()) LoadSinhrXc();
  return FindSyncName(sinhr_xc_vd_v, name, true, out);
}

// Goes the opposite way to FindSyncWaterCode, from i344 to i. The first row with the code wins,
// and 0 means that none has it.
uint16_t SyncWaterCodeFrom344(int32_t i344) {
  int k = FirstIndex(sinhr_vd_v, [i344](const SinhrItem& s) { return s.i344 == i344; });
  return k < 0 ? 0 : static_cast<uint16_t>(sinhr_vd_v[k].i);
}
