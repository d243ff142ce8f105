#pragma once
// What every section step of the packet import shares: the position checks, the
// enterprise fields from the organisation and its calculation, the period header, the
// common period checks and the hand-over into the organisation's working list.

#include <string>
#include <unordered_map>

#include "exchange/packet/ptk_import.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/waste_catalog.h"

namespace ptk_frame {

// A message box, silent in batch mode: a folder import never blocks.
void Tell(const CString& text);
void Trace(const CString& text);
void Error(PeriodData& period, int32_t code, CString text);
// Error 600 for a waste code the catalogue does not know. Joined, not formatted: most
// rows of a packet from an older catalogue carry it.
void UnknownWaste(PeriodData& period, const CString& code);
bool SameNoCase(const CString& a, const CString& b);

// The three position messages of a step.
struct StepMessages {
  const char* calc;
  const char* total;
  const char* item;
};
// The TOTAL_CALC at the place when all three positions are valid (itemCount is the
// length of the step's section list), else null after the message of the first bad one.
const item_PTK_TOTAL_CALC* CheckPlace(const _PTK_ORG_INFO& OI, PtkStepPlace at, const StepMessages& messages,
                                      size_t (*itemCount)(const item_PTK_TOTAL_CALC&));

// A new entry with its version text and source kind.
EnterpriseFile NewEntry();
// YN, YA, YR, YB, N, A, R, B, T, K, INN, O and RN; N only when still empty if so asked.
void FillOrgFields(EnterpriseData& obj, const _PTK_ORG_INFO& OI, const item_PTK_CALC_PAYMENT& CP,
                   const CString& okato, bool nameOnlyWhenEmpty);
// Year, quarter, correction number, PR 1043, DS and DI, merge mark and source file.
void FillPeriodHeader(PeriodData& period, const item_PTK_CALC_PAYMENT& CP, const CString& fileName, CTime expDate);
// IE from the position's coefficients; with compare, before 2016 the region's own
// coefficients are compared (errors 306 and 307).
void SetEconomicDistrict(PeriodData& period, const item_PTK_TOTAL_CALC& TC, bool compare);
// Error 300, once per period, for a coefficient above 1.0.
void CheckProtected(PeriodData& period, double CF_PA);
// While an import holds one, the site codes that set_S_from_M completes, the
// municipalities, pollutant codes and wastes asked for are looked up once per key: a packet
// repeats the same codes and names in every payment. The books and the directory do
// not change during an import. The import and each section step open one; one opened
// while another is open shares the outer one's tables.
class LookupMemo {
 public:
  LookupMemo();
  ~LookupMemo();
  LookupMemo(const LookupMemo&) = delete;
  LookupMemo& operator=(const LookupMemo&) = delete;

  struct Codes {
    CString O, M;
    int16_t S = 0;
  };
  std::unordered_map<std::string, Codes> completed;
  std::unordered_map<std::string, bool> known;
  std::unordered_map<std::string, int32_t> pollutants;
  std::unordered_map<std::string, _FKKO_REC> wastes;

 private:
  LookupMemo* outer_;
};
// Each while a memo is open. obj.set_S_from_M(), through the memo.
void CompleteSiteCodes(EnterpriseData& obj);
// Whether the directory knows the OKTMO code as a municipality.
bool KnownMunicipality(const CString& oktmo);
// The air pollutant's code of a classic fact of that version: by its 344 code for
// version 1.1; else by its PNV code, then by name and rate, then (but for 1.2) by its
// 913 code. 0 when none is found.
int32_t FactPollutantCode(const CString& version, int32_t code, const CString& name, double rate);
// The same of an ONVOS row's pollutant: by the PNV code its text reads as (atoi), then
// by the text as a name with the rate.
int32_t OnvosPollutantCode(const CString& pollutant, double rate);
// FindFkko(code, 0).
const _FKKO_REC& WasteByCode(const CString& code);

// Merges the entry, its one period made in place, into the first list entry of the
// same ID_EO (case-blind), else appends it with site number -1.
void HandOver(PtkWorkList& list, EnterpriseFile& entry);

// The d of a version "1.d", -1 for any other text. The steps ask it per row, so no
// text comparison.
int MinorVersion(const CString& version);
// Error 304 when a pollutant of the given version was not found; the version's column
// ("1.1", "1.2" or "1.3") of the message, or null when that version is not looked up.
const char* LookupColumn(const CString& version, bool withVersion10);

// True when the report year is one a period's dates can hold; otherwise its message.
// A year read from a text, or cut to 16 bits, must not make nonsense periods.
bool CheckReportYear(const CString& path, int year);

// Two permit slots ordered by a date: true when the second slot goes first.
inline bool SecondFirst(CTime first, CTime second) { return !(first < second); }

}  // namespace ptk_frame
