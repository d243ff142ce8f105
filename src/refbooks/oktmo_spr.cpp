#include "refbooks/oktmo_spr.h"

#include <algorithm>
#include <mutex>

#include "common/keyed_book.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"
#include "refbooks/sprav_file.h"
#include "refbooks/subject_loading.h"

_OKTMO_SPR OKTMO_SPR;

namespace {

std::vector<int16_t> g_loadingSubjects;
// Held while the subject list or a subject's files are read; a subject's reader may ask
// for other subjects (and so read them) on the same thread.
std::recursive_mutex g_subjectReads;

// The coefficients book converts the OKATO code of its older files through the directory.
CString OkatoToOktmoCode(const char* okato) {
  return OKTMO_SPR.FindMunicipalityByOkato(okato, false).M;
}

struct InstallOkatoConverter {
  InstallOkatoConverter() { SetOkatoToOktmo(&OkatoToOktmoCode); }
} const g_installOkatoConverter;

CString SubjectFile(const char* format, int16_t S) {
  CString name;
  name.Format(format, static_cast<int>(S));
  return SpravPath(name);
}

_SUBJ ReadSubject(const pugi::xml_node& e) {
  _SUBJ s;
  XmlAttrStr("N", &s.N, e);
  s.S = XmlAttrInt16("S", e);
  XmlAttrShort("P", &s.P, e);
  return s;
}

_RAION ReadRaion(const pugi::xml_node& r) {
  _RAION d;
  XmlAttrStr("N", &d.N, r);
  XmlAttrStr("M", &d.M, r);
  XmlAttrStr("M1", &d.M1, r);
  XmlAttrStr("M2", &d.M2, r);
  XmlAttrStr("M3", &d.M3, r);
  XmlAttrStr("M4", &d.M4, r);
  XmlAttrStr("M5", &d.M5, r);
  XmlAttrStr("O", &d.O, r);
  return d;
}

_OKTMO_REC ReadMunicipality(const pugi::xml_node& e) {
  _OKTMO_REC m;
  XmlAttrStr("N", &m.N, e);
  XmlAttrStr("M", &m.M, e);
  XmlAttrStr("M1", &m.M1, e);
  XmlAttrStr("M2", &m.M2, e);
  XmlAttrStr("M3", &m.M3, e);
  XmlAttrStr("M4", &m.M4, e);
  XmlAttrStr("M5", &m.M5, e);
  XmlAttrStr("O", &m.O, e);
  XmlAttrStr("P", &m.P, e);
  XmlAttrLong("D", &m.D, e);
  XmlAttrInt("B", &m.B, e);
  return m;
}

// The two facility books of a subject: its landfills, numbered by the file, and its
// receivers, named by INN and OKATO code.
struct FacilityKind {
  const char* format;
  const char* tabName;
  std::vector<_WSO_REC> _SUBJ::*list;
  BookFileState _SUBJ::*state;
  bool (*read)(_WSO_REC&, const pugi::xml_node&);
  void (*write)(_WSO_REC&, pugi::xml_node);
  KeyedBook& book;
};

// A landfill's number is written as a 16-bit signed number.
KeyedBook g_polyhonBook({{"NAME", "i", "GN"}, "", XmlLineEnd::CrLf, {"E", "i", "LAST_I", INT16_MAX}});
KeyedBook g_torgBook({{"NAME", "inn+o", "F4"}, "", XmlLineEnd::CrLf, {}});

const FacilityKind kPolyhon{"p%d.xml", "polyhon", &_SUBJ::polyhon_v, &_SUBJ::polyhon_file,
                            [](_WSO_REC& rec, const pugi::xml_node& e) { return rec.ReadPolyhon(e); },
                            [](_WSO_REC& rec, pugi::xml_node tab) { rec.WritePolyhon(tab); }, g_polyhonBook};
const FacilityKind kTorg{"t%d.xml", "torg", &_SUBJ::torg_v, &_SUBJ::torg_file,
                         [](_WSO_REC& rec, const pugi::xml_node& e) { return rec.ReadTorg(e); },
                         [](_WSO_REC& rec, pugi::xml_node tab) { rec.WriteTorg(tab); }, g_torgBook};

// Reads the facilities of one table of a subject's file, and the highest number its
// table keeps. A missing file counts as read (an empty list); a file that exists but
// does not load is marked, so that no save replaces it with what memory holds.
BookFileState ReadFacilities(const CString& path, const FacilityKind& kind, int16_t S, std::vector<_WSO_REC>& out,
                             int& last) {
  pugi::xml_document doc;
  const pugi::xml_node root = LoadSpravRoot(doc, path);
  if (!root) return FileExists(path) ? BookFileState::Unreadable : BookFileState::Read;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIsExactly(tab, kind.tabName)) continue;
    last = std::max(last, tab.attribute("LAST_I").as_int());
    for (pugi::xml_node e : tab.children("E")) {
      _WSO_REC rec;
      if (!kind.read(rec, e)) continue;
      rec.subj = S;
      out.push_back(rec);
    }
  }
  return BookFileState::Read;
}

// The document of a facility list as its file holds it, its elements marked as their records.
void WriteFacilities(pugi::xml_document& doc, KeyedRecordIds& ids, const _SUBJ& subject, const FacilityKind& kind,
                     std::vector<_WSO_REC>& list) {
  const pugi::xml_node tab = AppendSubjTab(NewSpravDocument(doc), subject.S, kind.tabName);
  if (&kind == &kPolyhon && subject.polyhon_last > 0) XmlAddAttr(tab, "LAST_I", subject.polyhon_last);
  for (_WSO_REC& rec : list) kind.write(rec, tab);
  MarkFacilityRecords(ids, tab, list);
}

// Reads a subject's facility list from its file, remembering it as read.
void LoadFacilities(_SUBJ& subject, const FacilityKind& kind) {
  const CString path = SubjectFile(kind.format, subject.S);
  std::vector<_WSO_REC> list;
  int last = 0;
  const BookFileState state = ReadFacilities(path, kind, subject.S, list, last);
  subject.*kind.list = std::move(list);
  subject.*kind.state = state;
  // A number this program knows was issued stays known when a save of the whole file
  // by an older program left it out.
  if (&kind == &kPolyhon) subject.polyhon_last = std::max(subject.polyhon_last, last);
  if (state != BookFileState::Read) return;
  // The writers fill empty codes in the records: what was read is written from a copy.
  std::vector<_WSO_REC> copy = subject.*kind.list;
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteFacilities(doc, ids, subject, kind, copy);
  kind.book.RememberAsRead(path, doc, ids);
}

// Applies this program's changes of one facility list to its file, under its lock, and
// reads the list again as the file holds it (also when a change was refused, so that
// the list shows the file); false when they were not written.
bool SaveFacilities(_SUBJ& subject, const FacilityKind& kind, std::vector<int>* issued) {
  std::vector<_WSO_REC>& list = subject.*kind.list;
  BookFileState& state = subject.*kind.state;
  const CString path = SubjectFile(kind.format, subject.S);
  // The list never came from its file: an empty one says nothing about the file.
  if (state == BookFileState::NotRead && list.empty()) return true;
  // A file that exists but was not read is never replaced with what memory holds.
  if (state != BookFileState::Read && FileExists(path)) {
    CString text;
    text.Format("Справочник %s не был прочитан из файла, файл не перезаписан:\n%s", kind.tabName,
                ShownPath(path).GetString());
    AfxMessageBox(text, MB_OK);
    return false;
  }
  pugi::xml_document doc;
  KeyedRecordIds ids;
  WriteFacilities(doc, ids, subject, kind, list);
  const KeyedSaveResult saved = kind.book.Save(path, doc, ids);
  if (saved.result == KeyedSave::kFailed) {
    CString text;
    text.Format("Ошибка сохранения справочника %s!", kind.tabName);
    AfxMessageBox(text, MB_OK);
  }
  if (!saved.Done()) return false;
  if (issued) *issued = saved.issued;
  if (saved.result == KeyedSave::kSaved || saved.refused > 0)
    LoadFacilities(subject, kind);
  else
    state = BookFileState::Read;
  return true;
}

}  // namespace

std::unique_lock<std::recursive_mutex> HoldSubjectReads() { return std::unique_lock<std::recursive_mutex>(g_subjectReads); }

bool _OKTMO_SPR::_loadSubjRf() {
  if (!empty()) return true;
  const std::lock_guard<std::recursive_mutex> held(g_subjectReads);
  if (!empty()) return true;
  pugi::xml_document doc;
  const pugi::xml_node root = LoadSpravRoot(doc, SpravPath("subj_rf.xml"));
  if (!root) return false;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIsExactly(tab, "subj_rf")) continue;
    for (pugi::xml_node e : tab.children("E")) push_back(ReadSubject(e));
  }
  return !empty();
}

// The lazy load of a subject, under the lock; the subject is marked read once its lists
// are complete, so that other threads read them without the lock from then on.
bool _OKTMO_SPR::_loadOktmoSpr(int16_t S) {
  const int index = FindSubjectIndex(S);
  if (index < 0) return false;
  if ((*this)[index].read.IsSet()) return true;
  const std::lock_guard<std::recursive_mutex> held(g_subjectReads);
  // Asked again while its own files are being read: its lists stay as they are.
  if (SubjectLoading::IsLoading(g_loadingSubjects, S)) return true;
  if ((*this)[index].raion_v.empty() && !ReadSubjectFiles(index, S)) return false;
  (*this)[index].ReadyIndexes();
  (*this)[index].read.Set();
  return true;
}

bool _OKTMO_SPR::ReadSubjectFiles(int index, int16_t S) {
  SubjectLoading loading(g_loadingSubjects, S);
  pugi::xml_document doc;
  const pugi::xml_node root = LoadSpravRoot(doc, SubjectFile("m%d.xml", S));
  if (!root) return false;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIs(tab, "oktmo")) continue;
    for (pugi::xml_node r : tab.children("R")) {
      _RAION raion = ReadRaion(r);
      for (pugi::xml_node e : r.children("E")) raion.oktmo_v.push_back(ReadMunicipality(e));
      (*this)[index].raion_v.push_back(std::move(raion));
    }
  }
  LoadPolyhon(index);
  LoadTorg(index);
  return true;
}

// Each list is read into a list of its own and taken over whole, since a record's
// reader may look up other subjects (and so load them) on the way.
void _OKTMO_SPR::LoadPolyhon(int subjectIndex) {
  if ((*this)[subjectIndex].polyhon_v.empty()) LoadFacilities((*this)[subjectIndex], kPolyhon);
}

void _OKTMO_SPR::LoadTorg(int subjectIndex) {
  if ((*this)[subjectIndex].torg_v.empty()) LoadFacilities((*this)[subjectIndex], kTorg);
}

// An emptied list is written as an empty table, so a deleted last landfill stays deleted.
bool _OKTMO_SPR::SavePolyhon(_SUBJ& subject, std::vector<int>* issued) {
  return SaveFacilities(subject, kPolyhon, issued);
}

bool _OKTMO_SPR::SaveTorg(_SUBJ& subject) { return SaveFacilities(subject, kTorg, nullptr); }
