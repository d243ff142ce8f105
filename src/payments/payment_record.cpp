/*
 * Turns payment records into E elements and back, and holds the rules applied to their codes,
 * dates, amounts and splits. Writing and reading share the same constexpr field tables, so a text
 * attribute's name and its member are paired in one place. A read has two stages:
 * ReadNewStoredFields takes the attributes alone, then CompleteAfterRead consults the reference
 * books, and a thread that may not touch those books runs only the first. The later functions work
 * on records in memory: they judge a clarification, choose a date, reconcile two spellings of an
 * amount, and trace split records to their origin so that PaymentOrders can count one payment
 * once.
 */
#include "payments/payment_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <unordered_map>

#include "common/number_format.h"
#include "common/sort_moving_once.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/payer_xml.h"
#include "refbooks/coef_ref.h"
#include "refbooks/normalize_oktmo_okato.h"
#include "refbooks/oktmo_spr.h"

// Defaulted here and not in the class, which makes the constructor user-provided;
// value-initialisation then runs it without zeroing the whole record first.
PaymentRecord::PaymentRecord() = default;

namespace payment_record {

// Drops negative values as well as zero, so a field written through it comes back as 0 if it was
// below zero.
void AddPositive(pugi::xml_node node, const char* name, int32_t value) {
  if (value > 0) XmlAddAttr(node, name, value);
}

// Unlike AddPositive it keeps negative values; only zero, which a fresh record holds anyway, is
// left out.
void AddNonZero(pugi::xml_node node, const char* name, int32_t value) {
  if (value != 0) XmlAddAttr(node, name, value);
}

void AddAmount(pugi::xml_node node, const char* name, double value) {
  if (value != 0.0) XmlAddDouble(node, name, value);
}

// Runs of text attributes that are written in this order, each when not empty; a field
// is a CString of the record or one of its texts that most records leave empty.
struct TextField : RecordTextMember<PaymentRecord> {
  // Accepts a pointer to a CString or to a RecordText member, so one table can mix both kinds. The
  // name is kept as a bare pointer and has to outlive the table, as string literals do.
  template <class Text>
  constexpr TextField(const char* name, Text PaymentRecord::*field) : RecordTextMember(field), name(name) {}
  const char* name;
};

// The order here is the order of the attributes in the file and also fixes their places in
// PaymentAttr. An entry added to the run moves the later places by itself, because they are
// computed from the size of the array.
constexpr TextField kRequisites[] = {
    {"K", &PaymentRecord::K},       {"K_", &PaymentRecord::K_},     {"I_", &PaymentRecord::I_},
    {"BS", &PaymentRecord::BS},     {"BIK", &PaymentRecord::BIK},   {"BSP", &PaymentRecord::BSP},
    {"BIKP", &PaymentRecord::BIKP}, {"O", &PaymentRecord::O},       {"M", &PaymentRecord::M},
    {"KB", &PaymentRecord::KB},     {"OS", &PaymentRecord::OS},     {"SS", &PaymentRecord::SS},
    {"IP", &PaymentRecord::IP},     {"KP", &PaymentRecord::KP},     {"NP", &PaymentRecord::NP},
    {"NLP", &PaymentRecord::NLP},   {"GUID", &PaymentRecord::GUID}, {"GUID_FK", &PaymentRecord::GUID_FK},
    {"NZ", &PaymentRecord::NZ}};

constexpr TextField kImage[] = {
    {"_O", &PaymentRecord::_O},   {"_M", &PaymentRecord::_M},   {"_KB", &PaymentRecord::_KB},
    {"_OS", &PaymentRecord::_OS}, {"_IP", &PaymentRecord::_IP}, {"_KP", &PaymentRecord::_KP},
    {"_NP", &PaymentRecord::_NP}};

constexpr TextField kClarification[] = {
    {"U_O", &PaymentRecord::U_O},   {"U_M", &PaymentRecord::U_M},   {"U_KB", &PaymentRecord::U_KB},
    {"U_OS", &PaymentRecord::U_OS}, {"U_IP", &PaymentRecord::U_IP}, {"U_KP", &PaymentRecord::U_KP},
    {"U_NP", &PaymentRecord::U_NP}, {"U_LS", &PaymentRecord::U_LS}};

constexpr TextField kSource[] = {{"EN", &PaymentRecord::EN}, {"PID", &PaymentRecord::PID}, {"ID", &PaymentRecord::ID}};

constexpr TextField kNotes[] = {{"NOTE", &PaymentRecord::NOTE}, {"NOTE_UF", &PaymentRecord::NOTE_UF}};

template <size_t n>
void AddTexts(pugi::xml_node node, const PaymentRecord& r, const TextField (&fields)[n]) {
  for (const TextField& f : fields) AddTextIfSet(node, f.name, f.Of(r));
}

// The attributes an element E is read from, in the order they are read: each run of
// texts above stands where its first name is placed.
enum PaymentAttr : size_t {
  // Each run takes as many places as its table has entries: aRequisites is 7 and kRequisites has
  // 19 entries, so aDZ is 26. The single names between runs must stand in the same order as in the
  // lists of PaymentAttrNames, since only the position links a name to its case in the reader.
  aN, aT, aDP, aDPO, aDS, aPN, aS,
  aRequisites, aDZ = aRequisites + std::size(kRequisites), aNU, aDU, aPU, aDO,
  aImage, a_DP = aImage + std::size(kImage),
  aClarification, aU_DP = aClarification + std::size(kClarification),
  aFN, aFD, aU, aUR, aKV, aYR, aPDZ, aOD, aOPI, aOI, aEI,
  ad_nom, ad_type, ad_data, ad_pc, ad_ps, ap_nom, ap_data,
  aSource, aTV = aSource + std::size(kSource),
  aNotes, aCount = aNotes + std::size(kNotes)
};

// Built at compile time, one name for each place of PaymentAttr.
struct PaymentAttrNames {
  const char* names[aCount] = {};
  template <size_t n>
  constexpr void Place(size_t first, const TextField (&fields)[n]) {
    for (size_t i = 0; i < n; ++i) names[first + i] = fields[i].name;
  }
  constexpr PaymentAttrNames() {
    const char* single[] = {"N", "T", "DP", "DPO", "DS", "PN", "S"};
    for (size_t i = 0; i < std::size(single); ++i) names[aN + i] = single[i];
    Place(aRequisites, kRequisites);
    const char* notices[] = {"DZ", "NU", "DU", "PU", "DO"};
    for (size_t i = 0; i < std::size(notices); ++i) names[aDZ + i] = notices[i];
    Place(aImage, kImage);
    names[a_DP] = "_DP";
    Place(aClarification, kClarification);
    // These 19 names fill the places from aU_DP to ap_data without a gap. A name inserted here
    // without its enumerator at the same position would make the following attributes read into
    // the wrong fields.
    const char* kinds[] = {"U_DP", "FN", "FD", "U", "UR", "KV", "YR", "PDZ", "OD", "OPI", "OI", "EI",
                           "d_nom", "d_type", "d_data", "d_pc", "d_ps", "p_nom", "p_data"};
    for (size_t i = 0; i < std::size(kinds); ++i) names[aU_DP + i] = kinds[i];
    Place(aSource, kSource);
    names[aTV] = "TV";
    Place(aNotes, kNotes);
  }
};

// The table is built on the first call and then shared; the language makes the initialisation of a
// local static safe when several threads arrive at once.
const XmlWideAttrTable& PaymentAttrs() {
  static constexpr PaymentAttrNames kNames;
  static const XmlWideAttrTable table(kNames.names);
  return table;
}

// A text of the runs of texts at its place in the table, set when not empty (the record
// is fresh); nothing for any other place.
inline void ReadText(size_t at, const char* text, PaymentRecord& r) {
  if (!*text) return;
  const auto in = [&](size_t first, const auto& fields) { return at >= first && at < first + std::size(fields); };
  // The place within a run is the offset from its first enumerator: aRequisites + 2 gives entry 2
  // of kRequisites, the member I_.
  if (in(aRequisites, kRequisites)) kRequisites[at - aRequisites].Set(r, text);
  else if (in(aImage, kImage)) kImage[at - aImage].Set(r, text);
  else if (in(aClarification, kClarification)) kClarification[at - aClarification].Set(r, text);
  else if (in(aSource, kSource)) kSource[at - aSource].Set(r, text);
  else if (in(aNotes, kNotes)) kNotes[at - aNotes].Set(r, text);
}

// The date of the attribute; a text that gives none is kept for the writer.
[[gnu::always_inline]] inline CTime Date(const char* name, const char* text, UnreadDates& kept) {
  CTime date;
  kept.ReadStrictText(name, &date, text);
  return date;
}

// An OKTMO code that the directory finds only through a further code of a
// municipality (match kind 4) takes the municipality's own code.
std::optional<CString> SupersedingCode(const CString& code) {
  // Nothing is returned when the directory gives another match kind, an empty code or the very
  // code asked for, so a result always means a real change.
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, false);
  if (found._stat != 4 || found.M.IsEmpty() || found.M == code) return std::nullopt;
  return found.M;
}

// Codes of up to 8 characters are left alone without a lookup. With a SupersededCodes the answer
// comes from its memory, otherwise the directory is asked directly; own stays alive to the end of
// the function because replacement may point into it.
template <class Text>
void ReplaceSupersededCode(Text& code, bool* changed, SupersededCodes* codes) {
  if (code.GetLength() <= 8) return;
  const CString& text = code;
  const std::optional<CString> own = codes ? std::nullopt : SupersedingCode(text);
  const CString* replacement = codes ? codes->Replacement(text) : own ? &*own : nullptr;
  if (!replacement) return;
  code = *replacement;
  if (changed) *changed = true;
}

}  // namespace payment_record

void PaymentRecord::WriteXml(pugi::xml_node parent) {
  if (!parent) return;
  // The change is made only after the check of the parent, so a record that is not written keeps
  // its kind 102.
  if (U == 102) {
    U = 0;
    UR = 1;
  }
  AppendXml(parent);
}

void PaymentRecord::AppendXml(pugi::xml_node parent) const {
  using namespace payment_record;
  if (!parent) return;
  pugi::xml_node e = parent.append_child("E");
  AddTextIfSet(e, "N", N);
  unread_dates.Add(e, "T", T);
  XmlAddDouble(e, "DP", DP);
  AddAmount(e, "DPO", DPO);
  AddAmount(e, "DS", DS);
  AddPositive(e, "PN", PN);
  // A text of S that did not read as a number is written back as it was; only without such a text
  // does the number itself count.
  if (!unread_dates.AddKept(e, "S", S)) AddPositive(e, "S", S);
  AddTexts(e, *this, kRequisites);
  unread_dates.AddIfSet(e, "DZ", DZ);
  AddTextIfSet(e, "NU", NU);
  unread_dates.AddIfSet(e, "DU", DU);
  unread_dates.AddIfSet(e, "PU", PU);
  unread_dates.AddIfSet(e, "DO", DO);
  AddTexts(e, *this, kImage);
  AddAmount(e, "_DP", _DP);
  AddTexts(e, *this, kClarification);
  AddAmount(e, "U_DP", U_DP);
  AddPositive(e, "FN", FN);
  unread_dates.AddIfSet(e, "FD", FD);
  // For kind 102 the value passed is 0, which AddPositive leaves out: the element gets UR="1" and
  // no U at all.
  AddPositive(e, "U", U == 102 ? 0 : U);
  AddPositive(e, "UR", U == 102 ? 1 : UR);
  AddNonZero(e, "KV", KV);
  AddNonZero(e, "YR", YR);
  AddNonZero(e, "PDZ", PDZ);
  // The details of the attribution are written only together with a positive OD, as the reader
  // takes them only once OD is set.
  if (OD > 0) {
    XmlAddAttr(e, "OD", OD);
    // Written even when empty, unlike the other texts.
    XmlAddAttr(e, "OPI", OPI.GetString());
    AddPositive(e, "d_nom", d_nom);
    AddPositive(e, "d_type", d_type);
    unread_dates.AddIfSet(e, "d_data", d_data);
    AddPositive(e, "d_pc", d_pc);
    AddTextIfSet(e, "d_ps", d_ps);
    AddPositive(e, "p_nom", p_nom);
    unread_dates.AddIfSet(e, "p_data", p_data);
  }
  AddTexts(e, *this, kSource);
  unread_dates.AddIfSet(e, "TV", TV);
  AddTexts(e, *this, kNotes);
}

bool PaymentRecord::ReadXml(const pugi::xml_node& node, bool* changed) {
  Clear();
  return ReadNewXml(node, changed);
}

bool PaymentRecord::ReadStoredFields(const pugi::xml_node& node) {
  Clear();
  return ReadNewStoredFields(node);
}

// Expects a record just made: absent attributes are not reset, so a used record would keep old
// values. ReadXml clears first for that reason.
bool PaymentRecord::ReadNewXml(const pugi::xml_node& node, bool* changed, SupersededCodes* codes) {
  if (!ReadNewStoredFields(node)) return false;
  CompleteAfterRead(changed, codes);
  return true;
}

// Some seventy attributes are known, most of them absent: they are taken in one walk,
// each read as met in the order of the table, so that the attribution's kind is read
// before what depends on it. The record is as made anew: a missing attribute leaves what
// its reader gives then.
bool PaymentRecord::ReadNewStoredFields(const pugi::xml_node& element) {
  using namespace payment_record;
  if (element.empty()) return false;
  const XmlWideAttrFields a(element, PaymentAttrs());
  a.ForEach([&](size_t at, const char* text) {
    switch (static_cast<PaymentAttr>(at)) {
      case aN: xml_attr::Str(text, &N); break;
      case aT: T = Date("T", text, unread_dates); break;
      case aDP: DP = xml_attr::Double(text); break;
      case aDPO: DPO = xml_attr::Double(text); break;
      case aDS: DS = xml_attr::Double(text); break;
      case aPN: PN = xml_attr::Int(text); break;
      case aS: S = unread_dates.ReadInt16("S", text); break;
      case aDZ: DZ = Date("DZ", text, unread_dates); break;
      case aNU: NU = text; break;
      case aDU: DU = Date("DU", text, unread_dates); break;
      case aPU: PU = Date("PU", text, unread_dates); break;
      case aDO: DO = Date("DO", text, unread_dates); break;
      case a_DP: _DP = xml_attr::Double(text); break;
      case aU_DP: U_DP = xml_attr::Double(text); break;
      case aFN: FN = xml_attr::Int16(text); break;
      case aFD: FD = Date("FD", text, unread_dates); break;
      case aU: U = xml_attr::Int16(text); break;
      case aUR: UR = xml_attr::Int16(text); break;
      case aKV: KV = xml_attr::Int16(text); break;
      case aYR: YR = xml_attr::Int16(text); break;
      case aPDZ: PDZ = xml_attr::Int16(text); break;
      case aOD: OD = xml_attr::Int16(text); break;
      // Depends on OD having been read already, which the order of the table ensures.
      case aOPI: if (OD > 0) xml_attr::Str(text, &OPI); break;
      // The older attributes of the attribution, never written; OI wins over EI.
      case aOI:
        // Comes after OD and OPI in the table, so a filled OI overrides both, and before d_nom and
        // the rest, which then see OD as 1 and are read too.
        if (*text) {
          OD = 1;
          OPI = text;
        }
        break;
      case aEI:
        // Asks for the text of OI directly, because OD may also be set by the newer attribute and
        // would not tell whether OI was there.
        if (*text && !*a.text(aOI)) {
          OD = 2;
          OPI = text;
        }
        break;
      case ad_nom: if (OD != 0) d_nom = xml_attr::Int(text); break;
      case ad_type: if (OD != 0) d_type = xml_attr::Int(text); break;
      case ad_data: if (OD != 0) d_data = Date("d_data", text, unread_dates); break;
      case ad_pc: if (OD != 0) d_pc = xml_attr::Int(text); break;
      case ad_ps: if (OD != 0) d_ps = text; break;
      case ap_nom: if (OD != 0) p_nom = xml_attr::Int(text); break;
      case ap_data: if (OD != 0) p_data = Date("p_data", text, unread_dates); break;
      case aTV: TV = Date("TV", text, unread_dates); break;
      default: ReadText(at, text, *this); break;
    }
  });
  return true;
}

// Codes without a replacement are remembered too, as an empty optional, so they cost one lookup as
// well. The returned pointer stays valid while the object lives, since growth of an unordered_map
// does not move its elements. A call may insert, so one object must not be used by two threads at
// once.
const CString* SupersededCodes::Replacement(const CString& code) {
  auto found = seen_.find(code.str());
  if (found == seen_.end()) found = seen_.emplace(code.str(), payment_record::SupersedingCode(code)).first;
  return found->second ? &*found->second : nullptr;
}

// Runs after the stored fields are in place. Only the three OKTMO fields are replaced; changed
// reports those replacements, not the region filled into S.
void PaymentRecord::CompleteAfterRead(bool* changed, SupersededCodes* codes) {
  using namespace payment_record;
  if (S == 0) S = _KOEF_DEFAULT.d_okato_reg;
  ReplaceSupersededCode(M, changed, codes);
  ReplaceSupersededCode(_M, changed, codes);
  ReplaceSupersededCode(U_M, changed, codes);
}

// The tests go from empty to incomplete to malformed, and each relies on the earlier ones. With
// only U_M filled the state is 2; with all five fields filled but a U_KB of 19 characters it is 3.
int PaymentRecord::GetClarificationState() const {
  if (U != 1) return 1;
  if (U_M.IsEmpty() && U_KB.IsEmpty() && U_IP.IsEmpty() && U_KP.IsEmpty() && U_DP <= 0) return 0;
  if (U_M.IsEmpty() || U_KB.IsEmpty() || U_IP.IsEmpty() || U_KP.IsEmpty() || U_DP == 0) return 2;
  const int inn = U_IP.GetLength();
  const int kpp = U_KP.GetLength();
  if (U_M.GetLength() < 8 || U_KB.GetLength() != 20 || (inn != 9 && inn != 10) ||
      (kpp != 8 && kpp != 9))
    return 3;
  return 4;
}

// A notice (U 3) with both DO and TV set gives DO, and with DO unset gives TV; another kind gives
// TV even if DO is set. If the chosen mark is unset, T remains. result may be null.
CTime PaymentRecord::GetDate(CTime* result, int markDate) const {
  CTime date = T;
  if (markDate != 0) {
    const CTime mark = (U == 3 && DO.GetTime() != 0) ? DO : TV;
    if (mark.GetTime() != 0) date = mark;
  }
  if (result) *result = date;
  return date;
}

namespace payment_record {

// NormalizeOktmoOkato of a pair of the texts most records leave empty.
int NormalizeSeldomPair(RecordText& okato, RecordText& oktmo) {
  // The directory function changes its arguments in place and works on CString, so the pair is
  // copied out and both texts are stored back whatever the result.
  CString o = okato, m = oktmo;
  const int result = NormalizeOktmoOkato(o, m);
  okato = std::move(o);
  oktmo = std::move(m);
  return result;
}

}  // namespace payment_record

int PaymentRecord::NormalizeCodes() {
  using payment_record::NormalizeSeldomPair;
  return NormalizeOktmoOkato(O, M) + NormalizeSeldomPair(_O, _M) + NormalizeSeldomPair(U_O, U_M);
}

PaymentKind PaymentRecord::KbkPaymentKind() const { return U == 2 ? 0 : KbkKindFromCode(KB); }

namespace payment_record {

// The kopecks of an amount as written: "%.2f" of the fraction without any "0" or ".".
CString KopeckDigits(double fraction) {
  // Zeros vanish wherever they stand: 0.50 and 0.05 both give "5", 0.25 gives "25", and a whole
  // amount gives an empty text.
  CString text;
  text.Format("%.2f", fraction);
  text.Remove('0');
  text.Remove('.');
  return text;
}

}  // namespace payment_record

bool FindAmountCorrection(double imported, double stored, double* result) {
  using payment_record::KopeckDigits;
  *result = 0.0;
  if (std::fabs(imported - stored) >= 1.0) return false;
  double importedWhole = 0.0;
  double storedWhole = 0.0;
  const CString importedKopecks = KopeckDigits(std::modf(imported, &importedWhole));
  const CString storedKopecks = KopeckDigits(std::modf(stored, &storedWhole));
  double kept = 0.0;
  if (importedKopecks.GetLength() != storedKopecks.GetLength()) {
    kept = importedKopecks.GetLength() > storedKopecks.GetLength() ? imported : stored;
  } else {
    if (importedWhole != storedWhole) return false;
    // On equal digits the stored amount stays: 100.05 stored and 100.50 imported both give "5",
    // and 100.05 is kept.
    kept = std::atoi(storedKopecks) >= std::atoi(importedKopecks) ? stored : imported;
  }
  *result = Round2(kept);
  return true;
}

void SortPaymentsByDate(std::vector<PaymentRecord>& payments) { SortByTimeKeepingOrder(payments); }

// Positions in the result are positions in the given list. If record 1 has the ID of record 0 as
// its PID, and record 2 that of record 1, all three get origin 0. Where two records share an ID,
// emplace keeps the first, which then serves as the parent.
std::vector<size_t> SplitOrigins(const std::vector<PaymentRecord>& payments) {
  std::unordered_map<std::string, size_t> byId;
  for (size_t i = 0; i < payments.size(); ++i)
    if (!payments[i].ID.IsEmpty()) byId.emplace(payments[i].ID.str(), i);
  std::vector<size_t> origins(payments.size());
  for (size_t i = 0; i < payments.size(); ++i) {
    size_t at = i;
    // A chain of parts ends at a record split from none of this list (a copy received
    // from another payer keeps the PID of the other's record); a loop of PIDs stops once
    // every record was passed.
    for (size_t steps = 0; steps < payments.size() && payments[at].IsSplitPart(); ++steps) {
      const auto parent = byId.find(payments[at].PID.str());
      // The walk stays at the last record found, which becomes the origin although it has a PID
      // itself.
      if (parent == byId.end()) break;
      at = parent->second;
    }
    origins[i] = at;
  }
  return origins;
}

// A list without parts leaves the vectors empty, and both methods take that as their short way
// out. The positions are those of the list at this moment: after sorting, inserting or removing
// payments a new object is needed.
PaymentOrders::PaymentOrders(const std::vector<PaymentRecord>& payments) {
  if (std::none_of(payments.begin(), payments.end(), [](const PaymentRecord& p) { return p.IsSplitPart(); })) return;
  origins_ = SplitOrigins(payments);
  // Marks only origins that some other record leads to, so an ordinary payment in the same list
  // still counts as not split.
  split_.assign(payments.size(), false);
  for (size_t i = 0; i < payments.size(); ++i)
    if (origins_[i] != i) split_[origins_[i]] = true;
}

// If records 3 and 5 were split from record 2, all three give the key 3. The added 1 keeps an
// origin at place 0 apart from the answer 0.
uint32_t PaymentOrders::SplitKey(size_t record) const {
  if (origins_.empty() || !split_[origins_[record]]) return 0;
  return static_cast<uint32_t>(origins_[record] + 1);
}

// Changes the state: once parts exist, asking again for the same record and group gives false, so
// a caller should ask once per record and keep the answer. The same split is counted anew in each
// other group.
bool PaymentOrders::First(size_t record, uint64_t group) {
  return origins_.empty() || met_.emplace(group, origins_[record]).second;
}
