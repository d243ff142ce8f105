/*
 * Writes and reads the parameters of a period, with its errors and accrual records as ERR and OP
 * children, and adds errors and notes in memory. Reading takes the attributes in the order of the
 * name table, then appends the children in document order, so it expects an object whose lists are
 * still empty; otherwise old entries stay in front of the new ones. Notes go into a list of their
 * own that write_PARAM does not put out.
 */
#include "model/period_params.h"

#include <iterator>
#include <utility>

#include "common/xml_value.h"
#include "model/xml_attrs.h"

namespace {

// SI values above this read as 0.
const double kMaxSI = 1000000000.0;

void WriteAccrual(pugi::xml_node& parent, const _ACCRUAL_REC& rec) {
  pugi::xml_node op = parent.append_child("OP");
  XmlAddAttr(op, "O", rec.O);
  XmlAddAttr(op, "M", rec.M);
  XmlAddPositiveDouble(op, "VP", rec.VP);
  XmlAddPositiveDouble(op, "VV", rec.VV);
  XmlAddPositiveDouble(op, "VS", rec.VS);
  XmlAddPositiveDouble(op, "P", rec.P);
  XmlAddPositiveDouble(op, "SP", rec.SP);
  XmlAddPositiveDouble(op, "SV", rec.SV);
  XmlAddPositiveDouble(op, "SS", rec.SS);
  XmlAddPositiveDouble(op, "OL", rec.OL);
  XmlAddPositiveDouble(op, "OS", rec.OS);
}

_ACCRUAL_REC ReadAccrual(const pugi::xml_node& element) {
  const XmlAttrIndex op(element);
  _ACCRUAL_REC rec;
  rec.clear();
  XmlAttrStr("O", &rec.O, op);
  XmlAttrStr("M", &rec.M, op);
  XmlAttrDouble("VP", &rec.VP, op);
  XmlAttrDouble("VV", &rec.VV, op);
  XmlAttrDouble("VS", &rec.VS, op);
  XmlAttrDouble("P", &rec.P, op);
  XmlAttrDouble("SP", &rec.SP, op);
  XmlAttrDouble("SV", &rec.SV, op);
  XmlAttrDouble("SS", &rec.SS, op);
  XmlAttrDouble("OL", &rec.OL, op);
  XmlAttrDouble("OS", &rec.OS, op);
  return rec;
}

}  // namespace

void PeriodParams::write_PARAM(pugi::xml_node* parent) const {
  if (!parent) return;
  pugi::xml_node param = parent->append_child("PARAM");
  // Empty texts and zero numbers are left out, yet PARAM itself is appended even when nothing is
  // set.
  if (!N.IsEmpty()) XmlAddAttr(param, "N", N);
  if (NV) XmlAddAttr(param, "NV", NV);
  if (UID) XmlAddAttr(param, "UID", UID);
  unread_dates.AddIfSet(param, "LD", LD);
  if (!LF.IsEmpty()) XmlAddAttr(param, "LF", LF);
  if (!LF1.IsEmpty()) XmlAddAttr(param, "LF1", LF1);
  XmlAddPositiveDouble(param, "SI", SI);
  XmlAddPositiveDouble(param, "SI1", SI1);
  const int16_t flags[] = {HVA, AST, APNG, AVSB, AVOT, ATKO};
  const char* flagNames[] = {"HVA", "AST", "APNG", "AVSB", "AVOT", "ATKO"};
  // The two arrays are matched by place, so a new flag needs an entry in both and a higher loop
  // bound. A negative flag is dropped like a zero one.
  for (int i = 0; i < 6; ++i)
    if (flags[i] > 0) XmlAddAttr(param, flagNames[i], flags[i]);
  for (const PeriodError& error : ERR) {
    pugi::xml_node err = param.append_child("ERR");
    if (!error.N.IsEmpty()) XmlAddAttr(err, "N", error.N);
    error.unread_dates.AddIfSet(err, "T", error.T);
    if (error.UID > 0) XmlAddAttr(err, "UID", error.UID);
    if (error.I > 0) XmlAddAttr(err, "I", error.I);
  }
  for (const _ACCRUAL_REC& rec : OP) WriteAccrual(param, rec);
}

namespace period_params_attrs {

// The attributes of PARAM, by their place in ParamAttrs.
enum ParamAttr : size_t { aN, aNV, aUID, aLD, aLF, aLF1, aSI, aSI1, aHVA, aAST, aAPNG, aAVSB, aAVOT, aATKO, aCount };
constexpr const char* kParamAttrNames[] = {"N",  "NV",  "UID", "LD",  "LF",   "LF1",  "SI",
                                           "SI1", "HVA", "AST", "APNG", "AVSB", "AVOT", "ATKO"};
// Guards the number of names, not their order; swapping two names without swapping their enum
// places would fill the wrong fields.
static_assert(std::size(kParamAttrNames) == aCount);

const XmlAttrTable& ParamAttrs() {
  static const XmlAttrTable table(kParamAttrNames);
  return table;
}

}  // namespace period_params_attrs

// The attributes are gathered in one walk and only those the element has are read (HVA
// before the flags it guards), the errors and accruals in another walk.
bool PeriodParams::read_new_PARAM(const pugi::xml_node& element) {
  using namespace period_params_attrs;
  if (element.empty()) return false;
  XmlAttrFields(element, ParamAttrs()).ForEach([&](size_t at, const char* text) {
    switch (static_cast<ParamAttr>(at)) {
      case aN: xml_attr::Str(text, &N); break;
      case aNV: NV = xml_attr::Int(text); break;
      case aUID: UID = xml_attr::Int(text); break;
      case aLD: unread_dates.ReadStrictText("LD", &LD, text); break;
      case aLF: xml_attr::Str(text, &LF); break;
      case aLF1: xml_attr::Str(text, &LF1); break;
      case aSI:
        SI = xml_attr::Double(text);
        // The limit itself passes: 1000000000 is kept, 1000000001 becomes 0. SI1 has no such
        // limit.
        if (SI > kMaxSI) SI = 0;
        break;
      case aSI1: SI1 = xml_attr::Double(text); break;
      case aHVA: HVA = xml_attr::Int16(text); break;
      // Taken only under a nonzero HVA, which the table order has already delivered; with HVA
      // placed behind the flags, this would test it before it is read.
      case aAST: if (HVA) AST = xml_attr::Int16(text); break;
      case aAPNG: if (HVA) APNG = xml_attr::Int16(text); break;
      case aAVSB: if (HVA) AVSB = xml_attr::Int16(text); break;
      case aAVOT: if (HVA) AVOT = xml_attr::Int16(text); break;
      case aATKO: if (HVA) ATKO = xml_attr::Int16(text); break;
      case aCount: break;
    }
  });
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    if (XmlSameName(name, "ERR")) {
      const XmlAttrIndex err(child);
      PeriodError error;
      XmlAttrStr("N", &error.N, err);
      // Each error keeps its own unread_dates, apart from those of PARAM, and writing T goes
      // through the same one.
      error.unread_dates.ReadStrict("T", &error.T, err);
      XmlAttrInt("UID", &error.UID, err);
      XmlAttrInt("I", &error.I, err);
      ERR.push_back(std::move(error));
    } else if (XmlSameName(name, "OP")) {
      OP.push_back(ReadAccrual(child));
    }
  }
  return true;
}

void PeriodParams::add_ERR(int32_t code, const char* text, int32_t user, CTime date, bool unique) {
  // Makes a CString of the text and leaves the work to the overload below, so the duplicate rule
  // exists once.
  add_ERR(code, CString(text), user, date, unique);
}

void PeriodParams::add_ERR(int32_t code, CString&& text, int32_t user, CTime date, bool unique) {
  // A code of 0 or less is never taken for a duplicate. With unique set, a second call with code 7
  // returns without adding, and the first entry keeps its text, user and date.
  if (unique && code > 0) {
    for (const PeriodError& error : ERR)
      if (error.I == code) return;
  }
  ERR.push_back(PeriodError{std::move(text), date, user, code, {}});
}

void PeriodParams::add_note(int32_t code, const char* text, int32_t user, CTime date) {
  // Added without a duplicate check, so the same code may appear more than once; the empty braces
  // start the note with no unread dates.
  _notes.push_back(PeriodError{text, date, user, code, {}});
}
