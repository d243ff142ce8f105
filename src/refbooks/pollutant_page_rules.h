#pragma once
// The rules of the pollutant pages and cards that concern the books' data: which records
// a list shows under its filters, how typed numbers and names are stored, the discharged
// mass of a substance, and the two synchronisations of the water book with workbook lists.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"

// A record passes when the lower-cased filter (empty: no filter) occurs in "first#second"
// in lower case and each order code that is not 0 equals the record's.
bool PollutantPassesFilter(const CString& first, const CString& second, int16_t cod344, int16_t cod913,
                           const CString& filter, int16_t want344, int16_t want913);

// A typed number: "," read as ".", then held to the decimals FormatNumber shows.
double ReadShownNumber(const CString& text);
// A typed name as stored: every apostrophe becomes a double quote.
CString ApostrophesToQuotes(CString text);
// A workbook cell's shown text read as a whole number, blanks removed (0 when none).
int32_t CellInteger(CString text);

// The mass (t) discharged with the volume (m3) at the concentration and background
// (mg/dm3) after purification (per cent); 0 when the concentration is not above the
// background.
double DischargedMass(double conc, double background, double purification, double volume);

// Whether a record other than the one at pos (any record when edit is false) has the code.
bool AirCodeTaken(int32_t cod, bool edit, int pos);
bool WaterCodeTaken(int32_t ind, bool edit, int pos);

// A workbook row of ПНВ code and name.
struct PnvNameRow {
  int32_t pnv = 0;
  CString name;
};
// Gives each substance without a ПНВ name the name of the first row with its ПНВ code.
void FillMissingPnvNames(const std::vector<PnvNameRow>& rows);

// The map of ПНВ codes to keys, and the pollutant list of keys and 344 codes.
struct PnvKeyRow {
  int32_t pnv = 0;
  int32_t key = 0;
};
struct Pollutant344Row {
  int32_t key = 0;
  CString name344;
  int16_t cod344 = 0;
};
// Gives each list row the ПНВ code of the last map row with its key, then each substance
// the ПНВ code of the last list row with its 344 code. A list row whose key has no map
// row carries no ПНВ code and changes no substance.
void SetPnvCodesFrom344(const std::vector<PnvKeyRow>& map, const std::vector<Pollutant344Row>& list);
