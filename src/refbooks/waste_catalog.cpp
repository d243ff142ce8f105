#include "refbooks/waste_catalog.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "common/number_format.h"
#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

FkkoCatalog FKKO_SPR;

namespace {

const char kNotFound[] = "НЕ НАЙДЕН!";

// Characters of a code read as a decimal number, 0 when they are no digits.
int16_t CodeDigits(const CString& code, int first, int count) {
  return static_cast<int16_t>(std::atoi(code.Mid(first, count)));
}

const char* RateKindClassText(int kind) {
  static const char* const kTexts[] = {"I", "II", "III", "IV", "V", "V", "V", "4о", "5о"};
  return kind >= 1 && kind <= 9 ? kTexts[kind - 1] : "-";
}

const char* const kActivityLetters[] = {"С", "И", "О", "Т", "Х", "З"};

void AppendLetters(const _FKKO_SUB& place, bool present[6]) {
  for (int k = 1; k <= 6; ++k)
    if (place.HasActivity(k)) present[k - 1] = true;
}

CString LettersText(const bool present[6]) {
  CString text;
  for (int k = 0; k < 6; ++k) {
    if (!present[k]) continue;
    if (!text.IsEmpty()) text += ",";
    text += kActivityLetters[k];
  }
  return text;
}

bool IsAnyOf(double rate, std::initializer_list<double> values) {
  return std::find(values.begin(), values.end(), rate) != values.end();
}

_FKKO_P ReadAgr(const pugi::xml_node& e) {
  _FKKO_P p;
  p.ind = XmlAttrInt16("C", e);
  XmlAttrStr("N", &p.name, e);
  return p;
}

_FKKO_P ReadRate(const pugi::xml_node& e) {
  _FKKO_P p;
  p.ind = XmlAttrInt16("ind", e);
  XmlAttrStr("name", &p.name, e);
  XmlAttrDouble("n_pl", &p.n_pl, e);
  p.year = XmlAttrInt16("year", e);
  XmlAttrDouble("n_16pl", &p.n_16pl, e);
  XmlAttrDouble("n_17pl", &p.n_17pl, e);
  XmlAttrDouble("n_18pl", &p.n_18pl, e);
  return p;
}

// Positions of the first waste of each code and of each old code, so that the
// lookups called per row over a whole base need not scan the catalogue. It is
// rebuilt when the table moves, changes its size or its first or last code (another
// table of the same size may come to lie where a freed one was), after loading and
// sorting, and when a position found no longer holds its code.
struct FkkoIndex {
  const _FKKO_REC* data = nullptr;
  size_t size = 0;
  std::string first, last;  // the codes at both ends of the table indexed
  std::unordered_map<std::string, size_t> byCode;
  std::unordered_map<std::string, size_t> byOldCode;
};
FkkoIndex g_index;

void ResetFkkoIndex() { g_index = FkkoIndex(); }

const FkkoIndex& CurrentFkkoIndex() {
  const std::vector<_FKKO_REC>& wastes = FKKO_SPR.fkko2017_v;
  const bool sameEnds =
      wastes.empty() || (g_index.first == wastes.front().F4.str() && g_index.last == wastes.back().F4.str());
  if (g_index.data == wastes.data() && g_index.size == wastes.size() && sameEnds) return g_index;
  ResetFkkoIndex();
  g_index.data = wastes.data();
  g_index.size = wastes.size();
  if (!wastes.empty()) {
    g_index.first = wastes.front().F4.str();
    g_index.last = wastes.back().F4.str();
  }
  for (size_t k = 0; k < wastes.size(); ++k) {
    g_index.byCode.emplace(wastes[k].F4.str(), k);  // emplace keeps the first
    for (const _FKKO_OF& old : wastes[k].of_v) g_index.byOldCode.emplace(old.F.str(), k);
  }
  return g_index;
}

// The old code entry of a waste equal to the code.
const _FKKO_OF* FindOldCode(const _FKKO_REC& waste, const CString& code) {
  for (const _FKKO_OF& old : waste.of_v)
    if (old.F == code) return &old;
  return nullptr;
}

bool WasteHasCode(size_t k, const CString& code, bool oldCode) {
  const _FKKO_REC& waste = FKKO_SPR.fkko2017_v[k];
  return oldCode ? FindOldCode(waste, code) != nullptr : waste.F4 == code;
}

// The position of the first waste whose code, or one of whose old codes, is the
// code; -1 when none. A position that no longer fits the table rebuilds the index.
int IndexedWaste(const CString& code, bool oldCode) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const FkkoIndex& index = CurrentFkkoIndex();
    const auto& map = oldCode ? index.byOldCode : index.byCode;
    auto it = map.find(code.str());
    if (it == map.end()) return -1;
    if (WasteHasCode(it->second, code, oldCode)) return static_cast<int>(it->second);
    ResetFkkoIndex();
  }
  return -1;
}

// The first rate row of a kind; null when there is none.
const _FKKO_P* RateRow(int kind) {
  for (const _FKKO_P& p : FKKO_SPR.othod_p_v)
    if (p.ind == kind) return &p;
  return nullptr;
}

// The result of a find in the current catalogue: a copy of the waste at that index.
_FKKO_REC FoundWaste(size_t index) {
  _FKKO_REC r = FKKO_SPR.fkko2017_v[index];
  r.fkko_i = static_cast<int32_t>(index);
  r.find_text = r.N;
  r.find_code = r.F4;
  r.find_ok = 1;
  return r;
}

}  // namespace

namespace waste_catalog {

// The waste catalogue's file: wastes by their 11-digit code, aggregate states and rate
// rows by their number, the old codes of a waste by themselves.
KeyedBook g_fkkoBook(SpravFormat({"NAME", "F4", "C", "ind", "F"}));

// The catalogue as its file holds it, each waste marked as its record.
void WriteFkkoBook(pugi::xml_document& doc, KeyedRecordIds& ids) {
  pugi::xml_node root = NewSpravDocument(doc);
  pugi::xml_node tab = AppendTab(root, "fkko");
  for (const _FKKO_REC& waste : FKKO_SPR.fkko2017_v) waste.WriteFkko(tab);
  ids.MarkRecords(tab, "E", FKKO_SPR.fkko2017_v);
  tab = AppendTab(root, "agr");
  for (const _FKKO_P& p : FKKO_SPR.agr_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "C", p.ind);
    XmlAddAttr(e, "N", p.name);
  }
  tab = AppendTab(root, "othod_p");
  for (const _FKKO_P& p : FKKO_SPR.othod_p_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "ind", p.ind);
    XmlAddAttr(e, "name", p.name);
    XmlAddDouble(e, "n_pl", p.n_pl);
    XmlAddAttr(e, "year", p.year);
    XmlAddDouble(e, "n_16pl", p.n_16pl);
    XmlAddDouble(e, "n_17pl", p.n_17pl);
    XmlAddDouble(e, "n_18pl", p.n_18pl);
  }
}

void RememberFkko() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteFkkoBook(doc, ids);
  g_fkkoBook.RememberAsRead(SpravPath("fcco2017.xml"), doc, ids);
}

}  // namespace waste_catalog

bool _FKKO_SUB::HasActivity(int kind) const {
  const int16_t flags[] = {L1, L2, L3, L4, L5, L6};
  return kind >= 1 && kind <= 6 && flags[kind - 1] != 0;
}

CString _FKKO_SUB::ActivityLetters() const {
  bool present[6] = {};
  AppendLetters(*this, present);
  return LettersText(present);
}

bool _FKKO_REC::HasActivity(int kind) const {
  for (const _FKKO_SUB& place : ai_v)
    if (place.HasActivity(kind)) return true;
  return false;
}

CString _FKKO_REC::ActivityLetters() const {
  bool present[6] = {};
  for (const _FKKO_SUB& place : ai_v) AppendLetters(place, present);
  return LettersText(present);
}

void _FKKO_REC::ApplyRate(int kind) {
  const _FKKO_P* p = RateRow(kind);
  if (!p) return;
  pl_i = static_cast<int32_t>(p - FKKO_SPR.othod_p_v.data());
  n_pl = p->n_pl;
  n_16pl = p->n_16pl;
  n_17pl = p->n_17pl;
  n_18pl = p->n_18pl;
  year = p->year;
  pl_name = p->name;
  kl = RateKindClassText(kind);
}

bool _FKKO_REC::ReadFkko(const pugi::xml_node& e) {
  clear();
  if (!e) return false;
  XmlAttrStr("F4", &F4, e);
  XmlAttrStr("N", &N, e);
  TKO = XmlAttrInt16("TKO", e);
  if (F4.GetLength() == 11) O = CodeDigits(F4, 10, 1);
  agr_code = CodeDigits(F4, 8, 2);
  for (pugi::xml_node child : e.children("OF")) {
    _FKKO_OF old;
    XmlAttrStr("F", &old.F, child);
    XmlAttrInt("L", &old.L, child);
    old.old_name = FindFkkoOld(old.F).find_text;
    of_v.push_back(old);
  }
  return true;
}

void _FKKO_REC::WriteFkko(pugi::xml_node tab) const {
  pugi::xml_node e = tab.append_child("E");
  XmlAddAttr(e, "F4", F4);
  XmlAddAttr(e, "N", N);
  if (TKO > 0) XmlAddAttr(e, "TKO", TKO);
  for (const _FKKO_OF& old : of_v) {
    pugi::xml_node child = e.append_child("OF");
    XmlAddAttr(child, "F", old.F);
    if (old.L != 0) XmlAddAttr(child, "L", old.L);
  }
}

void LoadFkko() {
  if (!FKKO_SPR.fkko2017_v.empty()) return;
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath("fcco2017.xml"));
  if (!root) {
    waste_catalog::RememberFkko();
    return;
  }
  for (pugi::xml_node tab : root.children("TAB")) {
    if (TabNameIs(tab, "fkko")) {
      for (pugi::xml_node e : tab.children("E")) {
        _FKKO_REC waste;
        waste.ReadFkko(e);
        FKKO_SPR.fkko2017_v.push_back(waste);
      }
    } else if (TabNameIs(tab, "agr")) {
      for (pugi::xml_node e : tab.children("E")) FKKO_SPR.agr_v.push_back(ReadAgr(e));
    } else if (TabNameIs(tab, "othod_p")) {
      for (pugi::xml_node e : tab.children("E")) FKKO_SPR.othod_p_v.push_back(ReadRate(e));
    }
  }
  ResetFkkoIndex();
  waste_catalog::RememberFkko();
  if (FKKO_SPR.fkko2017_v.empty() || FKKO_SPR.othod_p_v.empty())
    AfxMessageBox("Не загружено: Отходы", MB_OK);
}

void LoadFkkoOld() {
  // Old codes are rare and each lookup scans the old catalogue: the lock costs nothing.
  static std::mutex reading;
  const std::lock_guard<std::mutex> held(reading);
  if (!FKKO_SPR.fkko2002_v.empty()) return;
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath("othod.xml"));
  if (!root) return;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIs(tab, "fkko")) continue;
    for (pugi::xml_node e : tab.children("E")) {
      _FKKO_REC old;
      XmlAttrStr("cod", &old.F, e);
      XmlAttrStr("name", &old.N, e);
      if (old.F.GetLength() == 13) old.O = CodeDigits(old.F, 12, 1);
      FKKO_SPR.fkko2002_v.push_back(old);
    }
  }
}


void BuildFkkoIndex() { CurrentFkkoIndex(); }

bool SaveFkko() {
  pugi::xml_document doc;
  KeyedRecordIds ids;
  waste_catalog::WriteFkkoBook(doc, ids);
  return SaveSpravBook(waste_catalog::g_fkkoBook, SpravPath("fcco2017.xml"), doc,
                       "Ошибка сохранения справочника othod.xml!", ids);
}

_FKKO_REC FindFkkoOld(const CString& code) {
  _FKKO_REC result;
  result.find_text = kNotFound;
  result.find_code = code;
  // Only 13-digit codes are old ones: other codes never need the old catalogue read.
  if (code.GetLength() != 13) return result;
  LoadFkkoOld();
  for (const _FKKO_REC& old : FKKO_SPR.fkko2002_v) {
    if (old.F != code) continue;
    result = old;
    result.find_text = old.N;
    result.find_code = old.F;
    result.find_ok = 1;
    break;
  }
  return result;
}

FkkoHit FindFkkoHit(const CString& code, int kind) {
  FkkoHit hit;
  const bool oldCode = code.GetLength() == 13;
  const int k = oldCode || code.GetLength() == 11 ? IndexedWaste(code, oldCode) : -1;
  if (k >= 0) {
    hit.waste = &FKKO_SPR.fkko2017_v[static_cast<size_t>(k)];
    if (oldCode) hit.old = FindOldCode(*hit.waste, code);
    hit.kl = hit.waste->kl.GetString();
    hit.n_pl = hit.waste->n_pl;
    hit.n_16pl = hit.waste->n_16pl;
    hit.n_17pl = hit.waste->n_17pl;
    hit.n_18pl = hit.waste->n_18pl;
    hit.year = hit.waste->year;
    hit.TKO = hit.waste->TKO;
  }
  if (const _FKKO_P* p = kind != 0 ? RateRow(kind) : nullptr) {
    hit.kl = RateKindClassText(kind);
    hit.n_pl = p->n_pl;
    hit.n_16pl = p->n_16pl;
    hit.n_17pl = p->n_17pl;
    hit.n_18pl = p->n_18pl;
    hit.year = p->year;
  }
  return hit;
}

CString FkkoNotFoundText(const CString& code) {
  // Only a 13-digit code can be an old one: no old record is made for any other.
  if (code.GetLength() != 13) return code + " " + kNotFound;
  const _FKKO_REC old = FindFkkoOld(code);
  return old.find_ok == 1 ? old.find_text : code + " " + kNotFound;
}

_FKKO_REC FindFkko(const CString& code, int kind) {
  const FkkoHit hit = FindFkkoHit(code, kind);
  _FKKO_REC result;
  if (hit.waste) {
    result = FoundWaste(static_cast<size_t>(hit.waste - FKKO_SPR.fkko2017_v.data()));
    if (hit.old) {
      result.of_L = hit.old->L;
      result.of_name = hit.old->old_name;
    }
  } else {
    result.find_text = FkkoNotFoundText(code);
    result.find_code = code;
  }
  if (kind != 0) result.ApplyRate(kind);
  return result;
}

CString GetAgrText(int16_t code) {
  CString text;
  for (const _FKKO_P& p : FKKO_SPR.agr_v) {
    if (p.ind != code) continue;
    text.Format("%d: %s", p.ind, p.name.GetString());
    break;
  }
  return text;
}

int GuessRateKind(int hazardClass, double rate, bool tko) {
  if (hazardClass < 4) return hazardClass;
  if (FKKO_SPR.othod_p_v.empty()) return 0;
  if (hazardClass == 6) return 6;
  if (hazardClass == 7) return 7;
  if (hazardClass > 7) return 1;
  if (hazardClass == 4) {
    if (tko && IsAnyOf(rate, {95.0, 663.2, 635.9, 248.4})) return 8;
    if (IsAnyOf(rate, {663.2, 635.9, 248.4})) return 4;
    return 0;
  }
  if (tko && IsAnyOf(rate, {17.3, 16.6, 8.0})) return 9;
  if (IsAnyOf(rate, {8.0, 16.6, 17.3})) return 5;
  if (IsAnyOf(rate, {0.4, 1.0, 1.1})) return 6;
  if (IsAnyOf(rate, {38.4, 40.1, 15.0})) return 7;
  return 0;
}

void SortFkkoByCode() {
  ResetFkkoIndex();
  std::sort(FKKO_SPR.fkko2017_v.begin(), FKKO_SPR.fkko2017_v.end(),
            [](const _FKKO_REC& a, const _FKKO_REC& b) {
              return AtofDecimal(a.F4) < AtofDecimal(b.F4);  // "nan" reads as 0
            });
}
