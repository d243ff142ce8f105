/*
 * Holds the rules behind the pollutant pages: filtering, reading typed values, computing a
 * discharged mass and checking or updating the books. The filter and the number rules work on
 * their arguments alone, while the code checks read, and the two ПНВ updates change, the global
 * books in memory without saving them.
 */
#include "refbooks/pollutant_page_rules.h"

#include <cstdlib>
#include <optional>

#include "common/number_format.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/water_pollutants.h"

bool PollutantPassesFilter(const CString& first, const CString& second, int16_t cod344, int16_t cod913,
                           const CString& filter, int16_t want344, int16_t want913) {
  if (!filter.IsEmpty()) {
    CString text;
    // The "#" keeps the two texts apart, so letters from the end of one and the start of the other
    // can't form a match.
    text.Format("%s#%s", first.GetString(), second.GetString());
    text.MakeLower();
    CString wanted = filter;
    wanted.MakeLower();
    if (text.Find(wanted) < 0) return false;
  }
  if (want344 != 0 && cod344 != want344) return false;
  if (want913 != 0 && cod913 != want913) return false;
  return true;
}

double ReadShownNumber(const CString& text) {
  CString typed = text;
  typed.Replace(',', '.');
  // Formatting and reading back drops the decimals that would not be shown, so the stored value
  // equals the displayed one.
  CString shown = FormatNumber(AtofDecimal(typed));
  shown.Replace(',', '.');
  return AtofDecimal(shown);
}

CString ApostrophesToQuotes(CString text) {
  text.Replace('\'', '"');
  return text;
}

int32_t CellInteger(CString text) {
  text.Remove(' ');
  return std::atoi(text);
}

double DischargedMass(double conc, double background, double purification, double volume) {
  if (conc <= background) return 0.0;
  // For example, 5 mg/dm3 over a background of 1 with 50 per cent purification gives 0.5 * 4 = 2;
  // for 1000000 m3 that is 2 t.
  const double f = (100.0 - purification) * 0.01 * (conc - background);
  return f * volume * 0.000001;
}

bool AirCodeTaken(int32_t cod, bool edit, int pos) {
  for (size_t k = 0; k < vozduh_v.size(); ++k)
    if (!(edit && static_cast<int>(k) == pos) && vozduh_v[k].cod == cod) return true;
  return false;
}

bool WaterCodeTaken(int32_t ind, bool edit, int pos) {
  for (size_t k = 0; k < voda_v.size(); ++k)
    if (!(edit && static_cast<int>(k) == pos) && voda_v[k].ind == ind) return true;
  return false;
}

void FillMissingPnvNames(const std::vector<PnvNameRow>& rows) {
  for (WaterPollutantRef& rec : voda_v)
    for (const PnvNameRow& row : rows)
      if (row.pnv == rec.cod_pnv && rec.name_pnv.IsEmpty()) rec.name_pnv = row.name;
}

void SetPnvCodesFrom344(const std::vector<PnvKeyRow>& map, const std::vector<Pollutant344Row>& list) {
  // An empty optional means no map row, which differs from a mapped code of 0.
  std::vector<std::optional<int32_t>> pnv(list.size());
  for (size_t k = 0; k < list.size(); ++k)
    for (const PnvKeyRow& m : map)
      if (m.key == list[k].key) pnv[k] = m.pnv;
  for (WaterPollutantRef& rec : voda_v)
    for (size_t k = 0; k < list.size(); ++k)
      if (pnv[k] && rec.cod_344 == list[k].cod344) rec.cod_pnv = *pnv[k];
}
