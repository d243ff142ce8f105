#include "refbooks/region_old_ref.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/text_utils.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"
#include "refbooks/subject_loading.h"

std::vector<_REGION_REC> region_v;

namespace {

std::vector<int16_t> g_loadingRegions;

const int kCatchAllDistrict = 99999;

CString RegionFile(int16_t S) {
  CString name;
  name.Format("r%d.xml", static_cast<int>(S));
  return SpravPath(name);
}

_REGION_REC ReadRegion(const pugi::xml_node& e) {
  _REGION_REC r;
  XmlAttrStr("N", &r.N, e);
  r.S = XmlAttrInt16("S", e);
  XmlAttrShort("P", &r.P, e);
  XmlAttrInt("D", &r.D, e);
  return r;
}

_OKATO_RAION ReadDistrict(const pugi::xml_node& r) {
  _OKATO_RAION d;
  XmlAttrStr("N", &d.N, r);
  XmlAttrStr("O", &d.O, r);
  XmlAttrInt("D", &d.D, r);
  for (pugi::xml_node o : r.children("O")) {
    _OKATO_REC s;
    XmlAttrStr("N", &s.N, o);
    XmlAttrStr("O", &s.O, o);
    XmlAttrInt("D", &s.D, o);
    d.okato_v.push_back(s);
  }
  return d;
}

template <typename ReadFn>
std::vector<_WSO_REC> ReadFacilityTab(const pugi::xml_node& tab, int16_t S, ReadFn read) {
  std::vector<_WSO_REC> list;
  for (pugi::xml_node e : tab.children("E")) {
    _WSO_REC rec;
    if (!read(rec, e)) continue;
    rec.subj = S;
    list.push_back(rec);
  }
  return list;
}

void WriteNameCode(pugi::xml_node node, const CString& N, const CString& O, int32_t D) {
  XmlAddAttr(node, "N", N);
  XmlAddAttr(node, "O", O);
  if (D != 0) XmlAddAttr(node, "D", D);
}

// Which stored settlement an OKATO code (padded) names: in the code's district, else
// in the catch-all district; codeDistrict is the district of the code's first five digits.
struct OkatoHit {
  int codeDistrict = -1;
  int district = -1;
  int settlement = -1;
  uint16_t level = 0;
};

int FindDistrict(const _REGION_REC& region, int code) {
  for (size_t d = 0; d < region.raion_v.size(); ++d)
    if (std::atoi(region.raion_v[d].O) == code) return static_cast<int>(d);
  return -1;
}

int FindSettlement(const _OKATO_RAION& district, const CString& code) {
  for (size_t k = 0; k < district.okato_v.size(); ++k)
    if (district.okato_v[k].O == code) return static_cast<int>(k);
  return -1;
}

OkatoHit FindOkato(const _REGION_REC& region, const CString& code) {
  OkatoHit hit;
  hit.codeDistrict = FindDistrict(region, std::atoi(code.Left(5)));
  if (hit.codeDistrict >= 0) {
    hit.settlement = FindSettlement(region.raion_v[hit.codeDistrict], code);
    if (hit.settlement >= 0) {
      hit.district = hit.codeDistrict;
      hit.level = 2;
      return hit;
    }
  }
  int other = FindDistrict(region, kCatchAllDistrict);
  if (other < 0) other = hit.codeDistrict;
  if (other < 0) return hit;
  hit.settlement = FindSettlement(region.raion_v[other], code);
  if (hit.settlement >= 0) {
    hit.district = other;
    hit.level = 3;
  }
  return hit;
}

// The result fields of a match, written into a copy or into the stored settlement.
void SetResult(_OKATO_REC& r, const _REGION_REC& region, const OkatoHit& hit) {
  r.subj = static_cast<uint16_t>(region.S);
  r.raion_N = region.raion_v[hit.district].N;
  r.subj_N = region.N;
  r.level = hit.level;
}

// The record of a subject without a code: the subject only, level 1.
_OKATO_REC SubjectOnly(const _REGION_REC& region) {
  _OKATO_REC r;
  r.subj = static_cast<uint16_t>(region.S);
  r.subj_N = region.N;
  r.level = 1;
  return r;
}

// The districts and settlements by OKATO code, the landfills by number, the receivers
// by INN and OKATO code, a landfill's documents by register number.
KeyedBook g_regionBook({{"NAME", "i", "inn+o", "O", "GN", "F4"}, "", XmlLineEnd::Lf, {}});

// The subject's file as its writer makes it of what memory holds, the facilities marked
// as their records (a district or settlement keeps its code). The facility writers
// fill empty OKTMO codes through the municipality directory, which may look subjects up
// here; the subject being written is not read anew meanwhile (a subject without
// districts would be), so its lists stay the ones walked below.
void WriteRegionBook(pugi::xml_document& doc, KeyedRecordIds& ids, int16_t S) {
  SubjectLoading saving(g_loadingRegions, S);
  _REGION_REC& region = region_v[FindRegionIndex(static_cast<uint16_t>(S))];
  pugi::xml_node root = NewSpravDocument(doc);
  pugi::xml_node okato = AppendSubjTab(root, S, "okato");
  for (const _OKATO_RAION& district : region.raion_v) {
    pugi::xml_node r = okato.append_child("R");
    WriteNameCode(r, district.N, district.O, district.D);
    for (const _OKATO_REC& s : district.okato_v)
      WriteNameCode(r.append_child("O"), s.N, s.O, s.D);
  }
  const pugi::xml_node polyhon = AppendSubjTab(root, S, "polyhon");
  for (_WSO_REC& rec : region.polyhon_v) rec.WritePolyhon(polyhon);
  MarkFacilityRecords(ids, polyhon, region.polyhon_v);
  const pugi::xml_node torg = AppendSubjTab(root, S, "torg");
  for (_WSO_REC& rec : region.torg_v) rec.WriteTorg(torg);
  MarkFacilityRecords(ids, torg, region.torg_v);
}

// What was read of the subject's file; the writers fill codes in a copy of its lists.
void RememberRegion(int16_t S) {
  _REGION_REC& region = region_v[FindRegionIndex(static_cast<uint16_t>(S))];
  const std::vector<_WSO_REC> polyhon = region.polyhon_v, torg = region.torg_v;
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteRegionBook(doc, ids, S);
  region.polyhon_v = polyhon;
  region.torg_v = torg;
  g_regionBook.RememberAsRead(RegionFile(S), doc, ids);
}

}  // namespace

CString _OKATO_REC::DisplayName() const {
  const int comma = N.Find(',');
  const CString name = comma > 0 ? N.Left(comma) : N;
  if (level != 3) return name;
  CString text;
  text.Format("(-) %s", name.GetString());
  return text;
}

bool LoadRegionList() {
  if (!region_v.empty()) return true;
  AssertReferenceThread();
  pugi::xml_document doc;
  const pugi::xml_node root = LoadSpravRoot(doc, SpravPath("subj_rf.xml"));
  if (!root) return false;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIsExactly(tab, "subj_rf")) continue;
    for (pugi::xml_node e : tab.children("E")) region_v.push_back(ReadRegion(e));
  }
  return !region_v.empty();
}

int FindRegionIndex(uint16_t S) {
  LoadRegionList();
  for (size_t k = 0; k < region_v.size(); ++k)
    if (static_cast<uint16_t>(region_v[k].S) == S) return static_cast<int>(k);
  return -1;
}

uint16_t SubjCodeFromCodeR(const CString& code) {
  const int prefix = std::atoi(code.Left(2));
  for (const _REGION_REC& region : region_v) {
    if (region.P != prefix) continue;
    const int16_t S = region.S;
    LoadRegionFile(S);
    return static_cast<uint16_t>(S);
  }
  return 0;
}

_REGION_REC* FindRegionRec(uint16_t S) {
  LoadRegionFile(static_cast<int16_t>(S));
  for (_REGION_REC& region : region_v)
    if (static_cast<uint16_t>(region.S) == S) return &region;
  return nullptr;
}

// The lazy load of a subject: it changes region_v without a lock, so it runs on the
// user-interface thread only, never on the start-up scan threads. The subject is
// addressed by position at every step, since a landfill's reader may load others.
void LoadRegionFile(int16_t S) {
  const int index = FindRegionIndex(static_cast<uint16_t>(S));
  if (index < 0 || !region_v[index].raion_v.empty()) return;
  if (SubjectLoading::IsLoading(g_loadingRegions, S)) return;
  AssertReferenceThread();
  SubjectLoading loading(g_loadingRegions, S);

  const CString path = RegionFile(S);
  pugi::xml_document doc;
  const pugi::xml_node root = LoadSpravRoot(doc, path);
  if (!root) {
    region_v[index].file = FileExists(path) ? BookFileState::Unreadable : BookFileState::Read;
    if (region_v[index].file == BookFileState::Read) RememberRegion(S);
    return;
  }
  for (pugi::xml_node tab : root.children("TAB")) {
    if (TabNameIsExactly(tab, "okato")) {
      for (pugi::xml_node r : tab.children("R")) region_v[index].raion_v.push_back(ReadDistrict(r));
    } else if (TabNameIsExactly(tab, "polyhon")) {
      std::vector<_WSO_REC> list = ReadFacilityTab(
          tab, S, [](_WSO_REC& rec, const pugi::xml_node& e) { return rec.ReadPolyhon(e); });
      region_v[index].polyhon_v = std::move(list);
    } else if (TabNameIsExactly(tab, "torg")) {
      std::vector<_WSO_REC> list = ReadFacilityTab(
          tab, S, [](_WSO_REC& rec, const pugi::xml_node& e) { return rec.ReadTorg(e); });
      region_v[index].torg_v = std::move(list);
    }
  }
  region_v[index].file = BookFileState::Read;
  RememberRegion(S);
}

void SaveRegionFile(int16_t S) {
  const int index = FindRegionIndex(static_cast<uint16_t>(S));
  if (index < 0) return;
  const CString path = RegionFile(S);
  // A file that exists but was not read is never replaced with what memory holds.
  if (region_v[index].file != BookFileState::Read && FileExists(path)) {
    CString text;
    text.Format("Справочник региона не был прочитан из файла, файл не перезаписан:\n%s",
                ShownPath(path).GetString());
    AfxMessageBox(text, MB_OK);
    return;
  }
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteRegionBook(doc, ids, S);
  if (SaveSpravBook(g_regionBook, path, doc, "Ошибка сохранения справочника!", ids))
    region_v[index].file = BookFileState::Read;
}

_OKATO_REC GetRegionRecord(uint16_t S, const CString& code) {
  LoadRegionFile(static_cast<int16_t>(S));
  const int index = FindRegionIndex(S);
  if (index < 0) return _OKATO_REC();
  const _REGION_REC& region = region_v[index];
  if (code.IsEmpty()) return SubjectOnly(region);
  const OkatoHit hit = FindOkato(region, PadCodeRight(code, 11));
  _OKATO_REC r;
  if (hit.level != 0) {
    r = region.raion_v[hit.district].okato_v[hit.settlement];
    SetResult(r, region, hit);
  }
  if (hit.codeDistrict >= 0) r.raion_N = region.raion_v[hit.codeDistrict].N;
  return r;
}

_OKATO_REC* GetRegionRecordPtr(uint16_t S, const CString& code, _OKATO_REC& own) {
  LoadRegionFile(static_cast<int16_t>(S));
  own.Clear();
  const int index = FindRegionIndex(S);
  if (index < 0) {
    AfxMessageBox("pos_subj < 0", MB_OK);
    return &own;
  }
  _REGION_REC& region = region_v[index];
  if (code.IsEmpty()) {
    own = SubjectOnly(region);
    return &own;
  }
  const OkatoHit hit = FindOkato(region, PadCodeRight(code, 11));
  _OKATO_REC* r = &own;
  if (hit.level != 0) {
    r = &region.raion_v[hit.district].okato_v[hit.settlement];
    SetResult(*r, region, hit);
  }
  if (hit.codeDistrict >= 0) r->raion_N = region.raion_v[hit.codeDistrict].N;
  return r;
}

bool FindPolyhonParamsR(const CString& code, const CString& id, const CString& groro,
                        uint16_t& outNumber, uint16_t& outSubject, uint16_t& outRazm,
                        double& outCoef) {
  outNumber = outSubject = outRazm = 0;
  const uint16_t S = SubjCodeFromCodeR(code);
  if (S == 0) return false;
  if (!FindRegionRec(S)) return false;
  // The subject's landfills by position: the municipality lookup below may read this
  // subject's file anew (while it has no districts), which replaces the list.
  const int index = FindRegionIndex(S);
  auto first = [index](auto test) {
    const std::vector<_WSO_REC>& list = region_v[index].polyhon_v;
    for (size_t k = 0; k < list.size(); ++k)
      if (test(list[k])) return static_cast<int>(k);
    return -1;
  };

  int pos = -1;
  if (!id.IsEmpty()) pos = first([&](const _WSO_REC& w) { return SameNoCase(w.ID_WSO, id); });
  if (pos < 0 && !groro.IsEmpty())
    pos = first([&](const _WSO_REC& w) { return SameNoCase(w.GRORO, groro); });
  if (pos < 0)
    pos = first([&](const _WSO_REC& w) {
      return SameNoCase(w.o.Left(8), code.Left(8)) && !w.GRORO.IsEmpty();
    });
  if (pos < 0) {
    // The place's OKATO code, when the code is one the directory knows.
    const _OKTMO_REC place = OKTMO_SPR.FindMunicipalityAny(code, false);
    const CString key = (place._stat != 0 ? place.O : code).Left(8);
    pos = first([&](const _WSO_REC& w) { return SameNoCase(w.o.Left(8), key) && w.razm_spec != 0; });
    if (pos < 0) pos = first([&](const _WSO_REC& w) { return SameNoCase(w.o.Left(8), key); });
    if (pos < 0) pos = first([&](const _WSO_REC& w) { return SameNoCase(w.o.Left(5), key.Left(5)); });
  }
  if (pos < 0) return false;
  const _WSO_REC& landfill = region_v[index].polyhon_v[pos];
  outNumber = landfill.i;
  outSubject = S;
  outRazm = static_cast<uint16_t>(landfill.razm_spec);
  outCoef = landfill.use_03coef != 0 ? 0.3 : 1.0;
  return true;
}

int FindPolyhonIndexR(uint16_t S, uint16_t i) {
  const int index = FindRegionIndex(S);
  if (index < 0) return -1;
  LoadRegionFile(static_cast<int16_t>(S));
  const std::vector<_WSO_REC>& list = region_v[index].polyhon_v;
  for (size_t k = 0; k < list.size(); ++k)
    if (list[k].i == i) return static_cast<int>(k);
  return -1;
}

_WSO_REC FindPolyhonR(uint16_t S, int16_t i) {
  LoadRegionFile(static_cast<int16_t>(S));
  const int index = FindRegionIndex(S);
  if (i <= 0 || index < 0) return _WSO_REC();
  const int pos = FindPolyhonIndexR(S, static_cast<uint16_t>(i));
  if (pos < 0) return _WSO_REC();
  _WSO_REC r = region_v[index].polyhon_v[pos];
  r.found = 2;
  return r;
}

int FindTorgIndexR(uint16_t S, const CString& inn, const CString& code, bool third) {
  const int index = FindRegionIndex(S);
  if (index < 0) return -1;
  const CString key = PadInnLeft(inn);
  const CString prefix = code.Left(5);
  LoadRegionFile(static_cast<int16_t>(S));
  const std::vector<_WSO_REC>& list = third ? region_v[index].torg3_v : region_v[index].torg_v;
  for (size_t k = 0; k < list.size(); ++k)
    if (PadInnLeft(list[k].inn) == key && list[k].o.Left(5) == prefix) return static_cast<int>(k);
  return -1;
}

_WSO_REC FindTorgR(int16_t S, const CString& inn, const CString& code) {
  LoadRegionFile(S);
  const uint16_t subject = static_cast<uint16_t>(S);
  const int index = FindRegionIndex(subject);
  if (inn.IsEmpty() || code.IsEmpty() || S < 1 || index < 0) return _WSO_REC();
  for (const bool third : {false, true}) {
    const int pos = FindTorgIndexR(subject, inn, code, third);
    if (pos < 0) continue;
    _WSO_REC r = (third ? region_v[index].torg3_v : region_v[index].torg_v)[pos];
    r.found = 2;
    return r;
  }
  return _WSO_REC();
}
