#include "model/enterprise_data.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/xml_value.h"
#include "model/xml_attrs.h"
#include "refbooks/normalize_oktmo_okato.h"
#include "refbooks/oktmo_spr.h"

std::vector<EnterpriseData> g_EnterpriseRegister;
std::vector<EnterpriseData> g_OpenBases;

namespace {

// Periods from this year on take the enterprise's category when they have none.
const int kFirstYearWithCategory = 2016;

// Results of set_S_from_M beyond those of NormalizeOktmoOkato.
const int32_t kCodesKept = 1;        // both codes were given and M is known
const int32_t kSubjectFilled = 100;  // added when S was taken from M

// The moment of a period in an export range: the first day of the quarter's first month,
// 1 December for the whole year.
CTime RangeMoment(int16_t year, int16_t quarter) {
  const int month = quarter < 5 ? 3 * quarter - 2 : 12;
  return CTime(year, month, 1, 0, 0, 0);
}

void AddIfText(pugi::xml_node& node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text);
}

void MakeId(CString& id, bool& made) {
  if (!id.IsEmpty()) return;
  id = _ret_GUID(false);
  if (!id.IsEmpty()) made = true;
}

}  // namespace

void EnterpriseData::read_OBJ_header(const XmlAttrIndex& node) {
  srcKind = 1;
  XmlAttrInt("___I", &___I, node);
  CString* texts[] = {&YN, &YA, &YR, &YRD, &YB, &ISR, &N, &A, &R, &B, &T, &K, &INN};
  const char* names[] = {"YN", "YA", "YR", "YRD", "YB", "ISR", "N", "A", "R", "B", "T", "K", "INN"};
  for (int i = 0; i < 13; ++i) XmlAttrStr(names[i], texts[i], node);
  S = unread_dates.ReadInt16("S", node.attribute_text("S"));
  // A missing or empty RG keeps -1 (none); any other reads as the other 32-bit numbers.
  if (*node.attribute_text("RG")) XmlAttrInt("RG", &RG, node);
  XmlAttrStr("O", &O, node);
  XmlAttrStr("M", &M, node);
}

namespace {

// The set's pairs and those of the versions it dates: a version counts when it was made
// (DS) or imported (LD of its PARAM) within the set's span.
YearQuarterSet DatedPairsToRead(const std::vector<pugi::xml_node>& periods, const YearQuarterSet& set) {
  YearQuarterSet pairs;
  pairs.keys = set.keys;
  for (const pugi::xml_node& otp : periods) {
    bool dated = set.InSpan(xml_attr::StrictDate(otp.attribute("DS").value()));
    for (pugi::xml_node param = otp.child("PARAM"); param && !dated; param = param.next_sibling("PARAM"))
      dated = set.InSpan(xml_attr::StrictDate(param.attribute("LD").value()));
    if (dated) pairs.Add(XmlAttrInt16("Y", otp), XmlAttrInt16("K", otp));
  }
  return pairs;
}

// Whether the choice of entries takes the version, read as its record reads the fields
// of the entry: UID and DS of the element, UID and LD of its first PARAM.
bool EntryTaken(const pugi::xml_node& otp, const YearQuarterSet& set) {
  const pugi::xml_node param = otp.child("PARAM");
  return set.TakesEntry(PeriodEntry(xml_attr::Int(param.attribute("UID").value()),
                                    xml_attr::Int(otp.attribute("UID").value()),
                                    xml_attr::StrictDate(param.attribute("LD").value()),
                                    xml_attr::StrictDate(otp.attribute("DS").value())));
}

}  // namespace

bool EnterpriseData::read_OBJ(const pugi::xml_node& element, bool headerOnly, const YearQuarterSet* onlyPeriods) {
  Clear();
  return read_new_OBJ(element, headerOnly, onlyPeriods);
}

bool EnterpriseData::read_new_OBJ(const pugi::xml_node& element, bool headerOnly, const YearQuarterSet* onlyPeriods) {
  const XmlAttrIndex node(element);
  if (node.empty()) return false;
  read_OBJ_header(node);
  if (headerOnly) return true;

  XmlAttrStr("RN", &RN, node);
  XmlAttrStr("NP", &NP, node);
  KT = XmlAttrInt16("KT", node);
  XmlAttrStr("KO", &KO, node);
  if (!NP.IsEmpty() || !KO.IsEmpty()) unread_dates.ReadStrict("DP", &DP, node);
  unread_dates.ReadStrict("DV", &DV, node);
  pugi::xml_node id = node.child("ID");
  if (id) {
    XmlAttrStr("ID_ORG", &ID_ORG, id);
    XmlAttrStr("ID_EO", &ID_EO, id);
    XmlAttrStr("ID_WO", &ID_WO, id);
    XmlAttrStr("ID_WSO", &ID_WSO, id);
  }
  // One pass over the children: the inventories and catchments read as met (every LIVN
  // element, so that none of a file's catchments is lost on saving), the periods kept.
  std::vector<pugi::xml_node> periods;
  size_t children = 0;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) ++children;
  periods.reserve(children);
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    if (XmlSameName(name, "OTP")) {
      periods.push_back(child);
    } else if (XmlSameName(name, "INV_OTH")) {
      WasteInventoryYear year;
      if (year.read_INV_OTH(child)) INV_OTH.push_back(std::move(year));
    } else if (XmlSameName(name, "INV")) {
      AirInventoryYear year;
      if (year.read_INV(child)) INV.push_back(std::move(year));
    } else if (XmlSameName(name, "LIVN")) {
      std::vector<StormCatchment> catchments;
      StormCatchments::read_LIVN(catchments, child);
      LIVN.insert(LIVN.end(), catchments.begin(), catchments.end());
    }
  }
  const auto readPeriod = [&](PeriodData& period, const pugi::xml_node& otp) {
    if (!period.read_new_OTP(otp)) return false;
    if (period.Y >= kFirstYearWithCategory && period.KT == 0) period.KT = KT;
    period.inn = INN;
    return true;
  };
  // Only the few periods asked for get records: their elements are found first, so that
  // room is made once, for them alone.
  if (onlyPeriods) {
    const YearQuarterSet wanted = onlyPeriods->HasSpan() ? DatedPairsToRead(periods, *onlyPeriods) : YearQuarterSet();
    const YearQuarterSet& read = onlyPeriods->HasSpan() ? wanted : *onlyPeriods;
    const auto unwanted = [&](const pugi::xml_node& otp) {
      return onlyPeriods->ChoosesEntries() ? !EntryTaken(otp, *onlyPeriods)
                                           : !read.Contains(XmlAttrInt16("Y", otp), XmlAttrInt16("K", otp));
    };
    periods.erase(std::remove_if(periods.begin(), periods.end(), unwanted), periods.end());
  }
  OTP_v.reserve(periods.size());
  for (const pugi::xml_node& otp : periods)
    if (!readPeriod(OTP_v.emplace_back(), otp)) OTP_v.pop_back();
  return true;
}

bool EnterpriseData::write_OBJ(pugi::xml_node* parent, int16_t fromY, int16_t fromK, int16_t toY,
                               int16_t toK, bool exportMode, CTime cutoff) {
  if (!parent) return false;
  const bool range = fromY != 0;
  const CTime start = range ? RangeMoment(fromY, fromK) : CTime();
  const CTime end = range ? RangeMoment(toY, toK) : CTime();

  pugi::xml_node obj = parent->append_child("OBJ");
  if (exportMode) XmlAddAttr(obj, "___I", ___I);
  const CString* texts[] = {&YN, &YA, &YR, &YRD, &YB, &ISR, &N, &A, &R, &B, &T, &K, &INN};
  const char* names[] = {"YN", "YA", "YR", "YRD", "YB", "ISR", "N", "A", "R", "B", "T", "K", "INN"};
  for (int i = 0; i < 13; ++i) AddIfText(obj, names[i], *texts[i]);
  if (!unread_dates.AddKept(obj, "S", S) && S) XmlAddAttr(obj, "S", S);
  if (RG >= 0) XmlAddAttr(obj, "RG", RG);
  AddIfText(obj, "O", O);
  AddIfText(obj, "M", M);
  AddIfText(obj, "RN", RN);
  AddIfText(obj, "NP", NP);
  unread_dates.AddIfSet(obj, "DP", DP);
  unread_dates.AddIfSet(obj, "DV", DV);
  if (KT) XmlAddAttr(obj, "KT", KT);
  AddIfText(obj, "KO", KO);

  pugi::xml_node id = obj.append_child("ID");
  AddIfText(id, "ID_ORG", ID_ORG);
  AddIfText(id, "ID_EO", ID_EO);
  AddIfText(id, "ID_WO", ID_WO);
  AddIfText(id, "ID_WSO", ID_WSO);
  for (const WasteInventoryYear& year : INV_OTH) year.write_INV_OTH(&obj);
  for (const AirInventoryYear& year : INV) year.write_INV(&obj);
  if (!LIVN.empty()) StormCatchments::write_LIVN(LIVN, &obj);
  for (PeriodData& period : OTP_v)
    if (!exportMode || exported(period, start, end, range, cutoff)) period.write_OTP(&obj);
  return true;
}

bool EnterpriseData::exported(PeriodData& period, CTime start, CTime end, bool range,
                              CTime cutoff) {
  if (period.PARAM.NV != 0) return false;
  if (cutoff.GetTime()) return period.DI >= cutoff;
  if (!range) return true;
  if (period.K < 1) period.K = 5;
  const CTime moment = RangeMoment(period.Y, period.K);
  return start <= moment && moment <= end;
}

bool EnterpriseData::make_IDs() {
  bool made = false;
  MakeId(ID_EO, made);
  MakeId(ID_WO, made);
  MakeId(ID_WSO, made);
  return made;
}

int32_t EnterpriseData::set_S_from_M() {
  int32_t result = NormalizeOktmoOkato(O, M);
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(M, false);
  // Both codes given complete nothing, yet they are usable when the directory knows M.
  if (result == 0 && !O.IsEmpty() && found._stat != 0) result = kCodesKept;
  if (result == 0 || S != 0 || found._stat == 0) return result;
  S = static_cast<int16_t>(found.subj);
  return result + kSubjectFilled;
}

int16_t EnterpriseData::next_period_N(int16_t year, int16_t quarter) const {
  int next = 0;
  for (const PeriodData& period : OTP_v)
    if (period.Y == year && period.K == quarter && period.N + 1 > next) next = period.N + 1;
  return static_cast<int16_t>(next);
}

PeriodKey EnterpriseData::last_period_key() const {
  PeriodKey last;
  for (const PeriodData& period : OTP_v) {
    if (period.Y > last.year || (period.Y == last.year && period.K > last.quarter)) {
      last.year = period.Y;
      last.quarter = period.K;
    }
  }
  return last;
}
