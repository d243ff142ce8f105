#include "payments/payment_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/number_format.h"
#include "common/sort_moving_once.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/payer_xml.h"
#include "refbooks/coef_ref.h"
#include "refbooks/normalize_oktmo_okato.h"
#include "refbooks/oktmo_spr.h"

PaymentRecord::PaymentRecord() = default;

namespace payment_record {

void AddPositive(pugi::xml_node node, const char* name, int32_t value) {
  if (value > 0) XmlAddAttr(node, name, value);
}

void AddNonZero(pugi::xml_node node, const char* name, int32_t value) {
  if (value != 0) XmlAddAttr(node, name, value);
}

void AddAmount(pugi::xml_node node, const char* name, double value) {
  if (value != 0.0) XmlAddDouble(node, name, value);
}

// The date of the attribute; a text that gives none is kept for the writer.
[[gnu::always_inline]] inline CTime Date(const char* name, const XmlAttrIndex& node, UnreadDates& kept) {
  CTime date;
  kept.ReadStrict(name, &date, node);
  return date;
}

[[gnu::always_inline]] inline double Amount(const char* name, const XmlAttrIndex& node) {
  double value = 0.0;
  XmlAttrDouble(name, &value, node);
  return value;
}

[[gnu::always_inline]] inline int32_t Int(const char* name, const XmlAttrIndex& node) {
  int32_t value = 0;
  XmlAttrInt(name, &value, node);
  return value;
}

// Runs of text attributes that are written in this order, each when not empty; a field
// is a CString of the record or one of its texts that most records leave empty.
struct TextField : RecordTextMember<PaymentRecord> {
  template <class Text>
  constexpr TextField(const char* name, Text PaymentRecord::*field)
      : RecordTextMember(field), name(name), length(std::char_traits<char>::length(name)) {}
  const char* name;
  size_t length;  // of the name, known when the tables are compiled
};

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

// The record is fresh: only the texts that are there are set.
template <size_t n>
void ReadTexts(const XmlAttrIndex& node, PaymentRecord& r, const TextField (&fields)[n]) {
  for (const TextField& f : fields) {
    const char* text = node.attribute_text(f.name, f.length);
    if (*text) f.Set(r, text);
  }
}

// An OKTMO code that the directory finds only through a further code of a
// municipality (match kind 4) takes the municipality's own code.
std::optional<CString> SupersedingCode(const CString& code) {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, false);
  if (found._stat != 4 || found.M.IsEmpty() || found.M == code) return std::nullopt;
  return found.M;
}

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
  AddPositive(e, "U", U == 102 ? 0 : U);
  AddPositive(e, "UR", U == 102 ? 1 : UR);
  AddNonZero(e, "KV", KV);
  AddNonZero(e, "YR", YR);
  AddNonZero(e, "PDZ", PDZ);
  if (OD > 0) {
    XmlAddAttr(e, "OD", OD);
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

bool PaymentRecord::ReadNewXml(const pugi::xml_node& node, bool* changed, SupersededCodes* codes) {
  if (!ReadNewStoredFields(node)) return false;
  CompleteAfterRead(changed, codes);
  return true;
}

bool PaymentRecord::ReadNewStoredFields(const pugi::xml_node& element) {
  using namespace payment_record;
  if (element.empty()) return false;
  // Some fifty attributes are looked up, most of them absent.
  const XmlAttrIndex node(element);
  XmlAttrStr("N", &N, node);
  T = Date("T", node, unread_dates);
  DP = Amount("DP", node);
  DPO = Amount("DPO", node);
  DS = Amount("DS", node);
  PN = Int("PN", node);
  S = unread_dates.ReadInt16("S", node.attribute_text("S"));
  ReadTexts(node, *this, kRequisites);
  DZ = Date("DZ", node, unread_dates);
  NU = node.attribute_text("NU");
  DU = Date("DU", node, unread_dates);
  PU = Date("PU", node, unread_dates);
  DO = Date("DO", node, unread_dates);
  ReadTexts(node, *this, kImage);
  _DP = Amount("_DP", node);
  ReadTexts(node, *this, kClarification);
  U_DP = Amount("U_DP", node);
  FN = XmlAttrInt16("FN", node);
  FD = Date("FD", node, unread_dates);
  U = XmlAttrInt16("U", node);
  UR = XmlAttrInt16("UR", node);
  KV = XmlAttrInt16("KV", node);
  YR = XmlAttrInt16("YR", node);
  PDZ = XmlAttrInt16("PDZ", node);
  OD = XmlAttrInt16("OD", node);
  if (OD > 0) XmlAttrStr("OPI", &OPI, node);
  // The older attributes of the attribution, never written.
  const char* oldTo = node.attribute_text("OI");
  const char* oldFrom = node.attribute_text("EI");
  if (*oldTo) {
    OD = 1;
    OPI = oldTo;
  } else if (*oldFrom) {
    OD = 2;
    OPI = oldFrom;
  }
  if (OD != 0) {
    d_nom = Int("d_nom", node);
    d_type = Int("d_type", node);
    d_data = Date("d_data", node, unread_dates);
    d_pc = Int("d_pc", node);
    d_ps = node.attribute_text("d_ps");
    p_nom = Int("p_nom", node);
    p_data = Date("p_data", node, unread_dates);
  }
  ReadTexts(node, *this, kSource);
  TV = Date("TV", node, unread_dates);
  ReadTexts(node, *this, kNotes);
  return true;
}

const CString* SupersededCodes::Replacement(const CString& code) {
  auto found = seen_.find(code.str());
  if (found == seen_.end()) found = seen_.emplace(code.str(), payment_record::SupersedingCode(code)).first;
  return found->second ? &*found->second : nullptr;
}

void PaymentRecord::CompleteAfterRead(bool* changed, SupersededCodes* codes) {
  using namespace payment_record;
  if (S == 0) S = _KOEF_DEFAULT.d_okato_reg;
  ReplaceSupersededCode(M, changed, codes);
  ReplaceSupersededCode(_M, changed, codes);
  ReplaceSupersededCode(U_M, changed, codes);
}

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
    kept = std::atoi(storedKopecks) >= std::atoi(importedKopecks) ? stored : imported;
  }
  *result = Round2(kept);
  return true;
}

void SortPaymentsByDate(std::vector<PaymentRecord>& payments) { SortByTimeKeepingOrder(payments); }
