// The frame of the packet import's section steps and the zero calculation.

#include "exchange/packet/ptk_import_frame.h"
#include "platform/sys/file_system.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "common/action_log.h"
#include "common/message_pump.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/ref_lookups.h"

namespace ptk_frame {

// Gives the section steps a common course: check the three positions, start an entry, fill it from
// the organisation and its calculation, complete codes through a cache, and merge the result into
// the working list by ID_EO. The cache is the thread's open LookupMemo; the lookup functions use
// it without a test, so one must be open before they are called. The period header has to be
// filled before the district check, which reads the year. The step for an organisation that
// declares nothing appends its entry without merging.
void Tell(const CString& text) {
  if (!g_bBatchMode) AfxMessageBox(text, MB_OK);
}

void Trace(const CString& text) { DebugTrace(text, 0, 0); }

void Error(PeriodData& period, int32_t code, CString text) {
  period.PARAM.add_ERR(code, std::move(text), 0, CTime(), false);
}

void UnknownWaste(PeriodData& period, const CString& code) { Error(period, 600, "Не определен ФККО: " + code); }

bool SameNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

namespace {
bool ValidPosition(int pos, size_t count) { return pos >= 0 && static_cast<size_t>(pos) < count; }
}  // namespace

// A level is indexed after its own position has passed, so a bad outer position never reaches the
// inner lists. The result points into OI.
const item_PTK_TOTAL_CALC* CheckPlace(const _PTK_ORG_INFO& OI, PtkStepPlace at, const StepMessages& messages,
                                      size_t (*itemCount)(const item_PTK_TOTAL_CALC&)) {
  if (!ValidPosition(at.calc, OI._CALC_PAYMENT_v.size())) {
    Tell(messages.calc);
    return nullptr;
  }
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  if (!ValidPosition(at.total, CP._TOTAL_CALC_v.size())) {
    Tell(messages.total);
    return nullptr;
  }
  const item_PTK_TOTAL_CALC& TC = CP._TOTAL_CALC_v[static_cast<size_t>(at.total)];
  if (!ValidPosition(at.item, itemCount(TC))) {
    Tell(messages.item);
    return nullptr;
  }
  return &TC;
}

EnterpriseFile NewEntry() {
  EnterpriseFile entry;
  entry.V = "5.02.36";
  entry.OBJ.srcKind = kSourcePacket;
  return entry;
}

// O is the code as given; CompleteSiteCodes has to follow. An empty phone leaves T as it was,
// while A, R and B are overwritten even by empty texts.
void FillOrgFields(EnterpriseData& obj, const _PTK_ORG_INFO& OI, const item_PTK_CALC_PAYMENT& CP,
                   const CString& okato, bool nameOnlyWhenEmpty) {
  obj.YN = OI.FNAME;
  obj.YA = OI._ret_ADDR_JUR();
  obj.YR = OI.CHIEF;
  obj.YB = OI.ACNTG;
  if (!nameOnlyWhenEmpty || obj.N.IsEmpty()) obj.N = CP.FNAME;
  obj.A = CP.ADDR_STR;
  obj.R = CP.CHIEF;
  obj.B = CP.ACNTG;
  if (!OI.PHONE.IsEmpty()) obj.T = OI.PHONE;
  obj.K = OI.KPP;
  obj.INN = OI.INN;
  obj.O = okato;
  obj.RN = CP.ROSPRIR;
  obj.srcKind = kSourcePacket;
}

void FillPeriodHeader(PeriodData& period, const item_PTK_CALC_PAYMENT& CP, const CString& fileName, CTime expDate) {
  period.Y = CP.YEAR;
  // A quarter below 1 becomes 5, which stands for the whole year: RPT_PERIOD 0 gives K 5, while 3
  // stays 3.
  period.K = CP.RPT_PERIOD >= 1 ? CP.RPT_PERIOD : 5;
  period.N = CP.TYPE_DOC == 2 ? CP.NUMB_COR_RPT : 0;
  period.PR = 1043;
  period.DS = expDate;
  period.DI = expDate;
  period._impMark = 1;
  period.PARAM._srcFile = fileName;
}

void SetEconomicDistrict(PeriodData& period, const item_PTK_TOTAL_CALC& TC, bool compare) {
  period.IE = static_cast<int16_t>(EcoRegionByCoefficients(TC.CF_ES_EM, TC.CF_ES_WS));
  if (!compare || period.Y >= 2016) return;
  const int home = IndexOfEcoRegion(_KOEF_DEFAULT.d_ecreg);
  if (home < 0) return;
  const EcRegCoef& region = ec_reg_v[static_cast<size_t>(home)];
  CString text;
  if (region.k_vozd != TC.CF_ES_EM) {
    text.Format("Коэф. Экономического р-на (воздух): %.2f отличается от регионального: %.2f", TC.CF_ES_EM,
                region.k_vozd);
    Error(period, 306, text);
  }
  if (region.k_othod != TC.CF_ES_WS) {
    text.Format("Коэф. Экономического р-на (отходы): %.2f отличается от регионального: %.2f", TC.CF_ES_WS,
                region.k_othod);
    Error(period, 307, text);
  }
}

void CheckProtected(PeriodData& period, double CF_PA) {
  if (CF_PA > 1.0) period.PARAM.add_ERR(300, "Признак Особо охраняемой территории", 0, CTime(), true);
}

namespace {
thread_local LookupMemo* g_memo = nullptr;  // the outermost memo open on this thread

// The entry of the key in the memo's table, looked up the first time it is asked for.
// The key is copied only then: the keys are built in room of their own kept by the
// thread, so a key asked for again costs no allocation.
template <typename Value, typename Find>
const Value& Remembered(std::unordered_map<std::string, Value>& table, const std::string& key, Find find) {
  const auto found = table.find(key);
  if (found != table.end()) return found->second;
  Value value = find();
  // Misses such as 0 or false are stored as well and not looked up again. Elements of an
  // unordered_map stay put when it grows, so the reference holds until the memo that owns the
  // table closes.
  return table.emplace(key, std::move(value)).first->second;
}
}  // namespace

LookupMemo::LookupMemo() : outer_(g_memo) {
  if (!g_memo) g_memo = this;
}
LookupMemo::~LookupMemo() {
  // The memo that set g_memo is the one to clear it; an inner one leaves the outer's tables in
  // use.
  if (g_memo == this) g_memo = outer_;
}

void CompleteSiteCodes(EnterpriseData& obj) {
  thread_local std::string key;
  // All three inputs are in the key, parted by a character so that O 12 with M 3 and O 1 with M 23
  // differ.
  key = obj.O.str();
  key += '\x01';
  key += obj.M.str();
  key += '\x01';
  key += std::to_string(obj.S);
  const LookupMemo::Codes& codes = Remembered(g_memo->completed, key, [&obj] {
    obj.set_S_from_M();
    return LookupMemo::Codes{obj.O, obj.M, obj.S};
  });
  // On a hit set_S_from_M does not run, so O, M and S are all that is restored; a further field it
  // set would need a place in Codes.
  obj.O = codes.O;
  obj.M = codes.M;
  obj.S = codes.S;
}

bool KnownMunicipality(const CString& oktmo) {
  return Remembered(g_memo->known, oktmo.str(),
                    [&oktmo] { return !OKTMO_SPR.FindMunicipality(oktmo, false).M.IsEmpty(); });
}

namespace {
// The memo's key of a pollutant lookup: its kind, the code, the rate's exact bits and the
// name, in the thread's room for it.
const std::string& PollutantKey(const CString& kind, int32_t code, double rate, const CString& name) {
  thread_local std::string key;
  // The next call on this thread overwrites the returned text, so it must be used at once. Code
  // and rate go in as fixed-width bytes and the name last, which keeps them apart without more
  // separators.
  key = kind.str();
  key += '\x01';
  key.append(reinterpret_cast<const char*>(&code), sizeof code);
  key.append(reinterpret_cast<const char*>(&rate), sizeof rate);
  key += name.str();
  return key;
}
}  // namespace

int32_t FactPollutantCode(const CString& version, int32_t code, const CString& name, double rate) {
  return Remembered(g_memo->pollutants, PollutantKey(version, code, rate, name), [&] {
    if (version == "1.1") return FindAirPollutantBy344(code).cod;
    int32_t found = FindAirPollutantByPnv(code).cod;
    if (found == 0) found = FindAirPollutantByName(name, rate).cod;
    if (found == 0 && version != "1.2") found = FindAirPollutantBy913(code).cod;
    return found;
  });
}

int32_t OnvosPollutantCode(const CString& pollutant, double rate) {
  // Keyed with an empty kind, which no classic lookup has: those carry their version.
  return Remembered(g_memo->pollutants, PollutantKey(CString(), 0, rate, pollutant), [&] {
    // atoi reads leading digits and gives 0 for a text without them: "0123 x" asks for 123, a
    // plain name for 0 and, if that finds nothing, by name.
    const int32_t found = FindAirPollutantByPnv(std::atoi(pollutant)).cod;
    return found != 0 ? found : FindAirPollutantByName(pollutant, rate).cod;
  });
}

const _FKKO_REC& WasteByCode(const CString& code) {
  return Remembered(g_memo->wastes, code.str(), [&code] { return FindFkko(code, 0); });
}

void HandOver(PtkWorkList& list, EnterpriseFile& entry) {
  // The first entry with the same ID_EO takes the data and ends the search; either way the
  // caller's entry is left moved from.
  for (EnterpriseFile& listed : list) {
    if (!SameNoCase(listed.OBJ.ID_EO, entry.OBJ.ID_EO)) continue;
    listed.OBJ.merge_OBJ(std::move(entry.OBJ), 1);
    return;
  }
  entry.OBJ.___I = -1;
  list.push_back(std::move(entry));
}

bool CheckReportYear(const CString& path, int year) {
  if (year >= 1990 && year <= 2038) return true;
  CString text;
  text.Format("Файл: %s\n\nОшибочный год отчета: %d", ShownPath(path).GetString(), year);
  Tell(text);
  return false;
}

// Exactly three characters are accepted, so 1.3 gives 3 but 1.10 and 1.3.1 give -1. The length is
// tested first, which keeps the indexes in range.
int MinorVersion(const CString& version) {
  if (version.GetLength() != 3 || version[0] != '1' || version[1] != '.') return -1;
  const char minor = version[2];
  return minor >= '0' && minor <= '9' ? minor - '0' : -1;
}

const char* LookupColumn(const CString& version, bool withVersion10) {
  const int minor = MinorVersion(version);
  if (minor == 1) return "1.1";
  if (minor == 2) return "1.2";
  if (minor == 0) return withVersion10 ? "1.3" : nullptr;
  return minor >= 3 && minor <= 8 ? "1.3" : nullptr;
}

}  // namespace ptk_frame

bool ImportPtkCalcPayment(PtkWorkList& list, const _PTK_ORG_INFO& OI, PtkStepPlace at, const CString&,
                          const CString& fileName, CTime expDate) {
  using namespace ptk_frame;
  const LookupMemo memo;
  if (at.calc < 0 || static_cast<size_t>(at.calc) >= OI._CALC_PAYMENT_v.size()) {
    Tell("Ошибка позиции _CALC_PAYMENT_v 14!");
    return false;
  }
  const item_PTK_CALC_PAYMENT& CP = OI._CALC_PAYMENT_v[static_cast<size_t>(at.calc)];
  // The total may be missing here, unlike in CheckPlace: the organisation still gets its entry,
  // with its own ADDF_OKATO as the site code.
  const bool hasTotal = at.total >= 0 && static_cast<size_t>(at.total) < CP._TOTAL_CALC_v.size();
  const CString okato = hasTotal ? CP._TOTAL_CALC_v[static_cast<size_t>(at.total)].OKATO : OI.ADDF_OKATO;
  EnterpriseFile entry = NewEntry();
  EnterpriseData& obj = entry.OBJ;
  obj.ID_EO = OI.ID_ORG;
  FillOrgFields(obj, OI, CP, okato, false);
  CompleteSiteCodes(obj);
  PeriodData period;
  FillPeriodHeader(period, CP, fileName, expDate);
  obj.OTP_v.push_back(period);
  obj.___I = -1;
  // Appended as it is, without HandOver, so an entry with the same ID_EO already in the list stays
  // separate.
  list.push_back(std::move(entry));
  return true;
}
