/*
 * Reads, writes, merges and numbers the norm store of one enterprise in an XML file that several
 * programs may save. Each record type writes and reads its own element and passes its children on,
 * so a load or a save walks down from the store through objects and permits to shares, report
 * parts and reports. ReadNorms keeps a stamp of the bytes it parsed, and SaveNorms hands that
 * stamp over so that a file changed since is refused. MergeNorms and IssueRegNumber build on this:
 * they work on a fresh read and start again when the save is refused.
 */
#include "norms/norm_store.h"

#include <algorithm>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/number_format.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "norms/norm_xml.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace norm_store {

// The highest number that the store has held or issued.
int32_t HighestRegNumber(const _NORM_STORE& store) {
  // Starting from _LAST_R keeps the numbers of removed objects in the count: with _LAST_R 7 and
  // objects 3 and 5 the result is 7. A store without objects that has issued nothing gives -1.
  int32_t highest = store._LAST_R;
  for (const _NORM_OBJ& obj : store.OBJ_v) highest = std::max(highest, obj.R);
  return highest;
}


// The enterprise key of a norm file: an INN of up to 12 digits padded with "0" on the
// left; empty for anything else, so that no other text ever forms a path.
CString NormKey(const CString& inn) {
  if (!IsSafePathKey(inn, 12)) return CString();
  return PadInnLeft(inn);
}

// The twelve digits of a number, "%.12ld".
CString Digits12(long value) {
  CString text;
  text.Format("%.12ld", value);
  return text;
}

}  // namespace norm_store

using norm_xml::AddNonZero;
using norm_xml::AddPositive;
using norm_xml::AddText;

bool SameNormId(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

// ---- Norm documents, permits and reports ----

void _NORM_DOC::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("NDOC");
  // T and N are written even when they are 0, while the other fields are left out when empty, zero
  // or unset.
  XmlAddAttr(node, "T", T);
  XmlAddAttr(node, "N", N);
  AddText(node, "NS", NS);
  unread_dates.AddIfSet(node, "S", S);
  unread_dates.AddIfSet(node, "E", E);
  AddText(node, "PN", PN);
  unread_dates.AddIfSet(node, "PD", PD);
  AddText(node, "NO", NO);
  AddText(node, "IS", IS);
  AddNonZero(node, "UID", UID);
  AddText(node, "NT", NT);
}

bool _NORM_DOC::_readXML(const pugi::xml_node& element) {
  // Cleared before the element is tested, so a missing element leaves an empty record and no
  // values or kept date texts of an earlier read.
  clear();
  if (!element) return false;
  const XmlAttrIndex node(element);
  XmlAttrInt("N", &N, node);
  XmlAttrStr("NS", &NS, node);
  unread_dates.ReadStrict("S", &S, node);
  unread_dates.ReadStrict("E", &E, node);
  XmlAttrStr("PN", &PN, node);
  unread_dates.ReadStrict("PD", &PD, node);
  XmlAttrStr("NO", &NO, node);
  XmlAttrStr("IS", &IS, node);
  XmlAttrInt("UID", &UID, node);
  XmlAttrStr("NT", &NT, node);
  return true;
}

void _TEHO_REC::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("TEHO");
  XmlAddAttr(node, "ID", ID);
  unread_dates.AddIfSet(node, "S", S);
  unread_dates.AddIfSet(node, "E", E);
  unread_dates.AddIfSet(node, "DR", DR);
}

bool _TEHO_REC::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  XmlAttrStr("ID", &ID, node);
  unread_dates.ReadStrict("S", &S, node);
  unread_dates.ReadStrict("E", &E, node);
  unread_dates.ReadStrict("DR", &DR, node);
  return true;
}

void _PNOOLR_REC::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("PNOOLR");
  XmlAddAttr(node, "ID", ID);
  AddNonZero(node, "N", N);
  AddText(node, "N_SUF", N_SUF);
  unread_dates.AddIfSet(node, "S", S);
  unread_dates.AddIfSet(node, "E", E);
  XmlAddAttr(node, "PN", PN);
  unread_dates.AddIfSet(node, "PD", PD);
  AddText(node, "NO", NO);
  AddText(node, "IS", IS);
  AddText(node, "NT", NT);
  for (const _TEHO_REC& report : TEHO_v) report._writeXML(node);
}

bool _PNOOLR_REC::_readXML(const pugi::xml_node& element) {
  clear();
  if (!element) return false;
  const XmlAttrIndex node(element);
  XmlAttrStr("ID", &ID, node);
  XmlAttrInt("N", &N, node);
  XmlAttrStr("N_SUF", &N_SUF, node);
  unread_dates.ReadStrict("S", &S, node);
  unread_dates.ReadStrict("E", &E, node);
  XmlAttrStr("PN", &PN, node);
  unread_dates.ReadStrict("PD", &PD, node);
  XmlAttrStr("NO", &NO, node);
  XmlAttrStr("IS", &IS, node);
  XmlAttrStr("NT", &NT, node);
  // The report is added first and read in place, so the reports keep the order they have in the
  // file.
  for (pugi::xml_node e = element.child("TEHO"); e; e = e.next_sibling("TEHO")) TEHO_v.emplace_back()._readXML(e);
  return true;
}

// ---- Shares ----

double _PNOOLR_OBJ::_sumP(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  const WasteRow& r = rows[row];
  // Both row sums end in Round4, which lets CheckLimitRow compare them with != without tripping
  // over the tiny differences of adding doubles.
  return Round4(r.P1 + r.P2 + r.P3 + r.P4 + r.P5 + r.P6);
}

double _PNOOLR_OBJ::_zeroSum(int row) const {
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  const WasteRow& r = rows[row];
  return Round4(r.M1 + r.M2 + r.M3 + r.M4 + r.M5 + r.M6);
}

void _PNOOLR_OBJ::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("PNOOLR_OBJ");
  XmlAddAttr(node, "ID", ID);
  for (const WasteRow& row : rows) row.write_E(&node, 0, 0);
  for (const _TO_OBJ& part : TO_OBJ_v) part._writeXML(node);
}

bool _PNOOLR_OBJ::_readXML(const pugi::xml_node& node) {
  clear();
  if (!node) return false;
  XmlAttrStr("ID", &ID, node);
  // The two zero arguments are the same as those given to write_E; the two calls have to stay in
  // step.
  for (pugi::xml_node e = node.child("E"); e; e = e.next_sibling("E")) rows.emplace_back().read_E(e, 0, 0);
  for (pugi::xml_node e = node.child("TO_OBJ"); e; e = e.next_sibling("TO_OBJ")) TO_OBJ_v.emplace_back()._readXML(e);
  return true;
}

// ---- Objects ----

int _NORM_OBJ::_findPnoolrPos(const CString& permitId) const {
  // The first match wins, so a second share with the same permit identifier is not reached through
  // this search.
  for (size_t i = 0; i < PNOOLR_OBJ_v.size(); ++i)
    if (SameNormId(PNOOLR_OBJ_v[i].ID, permitId)) return static_cast<int>(i);
  return -1;
}

int _NORM_OBJ::_checkToID(const CString& permitId, const CString& reportId) const {
  const int pos = _findPnoolrPos(permitId);
  // There are two ways to -1: without a share of the permit a message is shown first, while a
  // share that merely lacks the report returns -1 silently.
  if (pos < 0) {
    AfxMessageBox("_checkToID ERROR!", MB_OK);
    return -1;
  }
  const std::vector<_TO_OBJ>& parts = PNOOLR_OBJ_v[pos].TO_OBJ_v;
  for (size_t i = 0; i < parts.size(); ++i)
    if (SameNormId(parts[i].ID, reportId)) return static_cast<int>(i);
  return -1;
}

// Builds twelve groups of three characters, one each from the padded INN, R and the date. With an
// INN ending in 0 and R = 57 the last group (i = 11) is "0", "7" and the first digit of the date
// text.
CString _NORM_OBJ::_makeRegCode(const CString& inn) const {
  const CString key = PadInnLeft(inn);
  const CString number = norm_store::Digits12(R);
  // RD is cut down to midnight, so its time of day does not alter the code; without RD the day
  // stays at its default value.
  CTime day;
  if (RD.GetTime()) day = CTime(RD.GetYear(), RD.GetMonth(), RD.GetDay(), 0, 0, 0);
  const CString date = norm_store::Digits12(day.GetTime());
  // The three texts interleaved: the number's digits forwards, the date's backwards.
  CString code;
  for (int i = 0; i < 12; ++i) {
    code += key.Mid(i, 1);
    code += number.Mid(i, 1);
    code += date.Mid(11 - i, 1);
  }
  return code;
}

void _NORM_OBJ::_writeXML(pugi::xml_node parent) const {
  pugi::xml_node node = parent.append_child("OBJ");
  AddText(node, "N", N);
  AddText(node, "A", A);
  AddText(node, "M", M);
  AddText(node, "K", K);
  AddText(node, "T", T);
  AddText(node, "L", L);
  // A text of S that did not read as a number is written back in place of the number, so loading
  // and saving does not lose it. Otherwise S goes out only when above 0.
  if (!unread_dates.AddKept(node, "S", S)) AddPositive(node, "S", static_cast<int32_t>(S));
  // An object numbered 0 is written without R; 0 is also what a cleared object starts with, so the
  // number survives the round trip.
  AddPositive(node, "R", R);
  unread_dates.AddIfSet(node, "DI", DI);
  AddPositive(node, "UI", UI);
  AddPositive(node, "NP", NP);
  AddPositive(node, "NS", NS);
  AddPositive(node, "NV", NV);
  AddPositive(node, "NO", NO);
  AddPositive(node, "SO", SO);
  AddPositive(node, "SV", SV);
  AddText(node, "RC", RC);
  AddText(node, "RI", RI);
  unread_dates.AddIfSet(node, "RD", RD);
  if (_STR.is_set()) _STR.write_STR(&node, false);
  if (STR.is_set()) STR.write_STR(&node, true);
  for (const _PNOOLR_OBJ& share : PNOOLR_OBJ_v) share._writeXML(node);
}

bool _NORM_OBJ::_readXML(const pugi::xml_node& element) {
  clear();
  if (!element) return false;
  const XmlAttrIndex node(element);
  XmlAttrStr("N", &N, node);
  XmlAttrStr("A", &A, node);
  XmlAttrStr("M", &M, node);
  XmlAttrStr("K", &K, node);
  XmlAttrStr("T", &T, node);
  XmlAttrStr("L", &L, node);
  S = unread_dates.ReadInt16("S", node.attribute_text("S"));
  XmlAttrInt("R", &R, node);
  unread_dates.ReadStrict("DI", &DI, node);
  XmlAttrInt("UI", &UI, node);
  XmlAttrInt("NP", &NP, node);
  XmlAttrInt("NS", &NS, node);
  XmlAttrInt("NV", &NV, node);
  XmlAttrInt("NO", &NO, node);
  XmlAttrDouble("SO", &SO, node);
  XmlAttrDouble("SV", &SV, node);
  XmlAttrStr("RC", &RC, node);
  XmlAttrStr("RI", &RI, node);
  unread_dates.ReadStrict("RD", &RD, node);
  if (pugi::xml_node first = element.child("_STR")) _STR.read_STR(first);
  if (pugi::xml_node second = element.child("STR")) STR.read_STR(second);
  // The kinds are set last and whether or not the elements were there, so a block's kind depends
  // on the field it sits in and not on what was read.
  _STR.kind = 0;
  STR.kind = 1;
  for (pugi::xml_node e = element.child("PNOOLR_OBJ"); e; e = e.next_sibling("PNOOLR_OBJ"))
    PNOOLR_OBJ_v.emplace_back()._readXML(e);
  return true;
}

// ---- The store ----

_PNOOLR_REC _NORM_STORE::_findPnoolr(const CString& permitId) const {
  // Returns a copy: changing it does not change the store. When nothing matches, the result is a
  // default record with an empty ID.
  for (const _PNOOLR_REC& permit : PNOOLR_v)
    if (SameNormId(permit.ID, permitId)) return permit;
  return _PNOOLR_REC();
}

_TEHO_REC _NORM_STORE::_findTeho(const CString& reportId) const {
  // Looks through the reports of all permits by the report identifier alone; the first match in
  // file order is returned as a copy, and an empty record when there is none.
  for (const _PNOOLR_REC& permit : PNOOLR_v)
    for (const _TEHO_REC& report : permit.TEHO_v)
      if (SameNormId(report.ID, reportId)) return report;
  return _TEHO_REC();
}

int _NORM_STORE::_findObjByRegN(int32_t R) const {
  for (size_t i = 0; i < OBJ_v.size(); ++i)
    if (OBJ_v[i].R == R) return static_cast<int>(i);
  return -1;
}

// Counts shares, not objects: an object holding two shares of the permit adds 2.
int _NORM_STORE::_countPnoolrObj(const CString& permitId) const {
  int count = 0;
  for (const _NORM_OBJ& obj : OBJ_v)
    for (const _PNOOLR_OBJ& share : obj.PNOOLR_OBJ_v)
      if (SameNormId(share.ID, permitId)) ++count;
  return count;
}

int _NORM_STORE::_countToObj(const CString& permitId, const CString& reportId) const {
  int count = 0;
  for (const _NORM_OBJ& obj : OBJ_v)
    for (const _PNOOLR_OBJ& share : obj.PNOOLR_OBJ_v) {
      if (!SameNormId(share.ID, permitId)) continue;
      for (const _TO_OBJ& part : share.TO_OBJ_v)
        if (SameNormId(part.ID, reportId)) ++count;
    }
  return count;
}

// Leaves the change marks alone, because SaveNorms may clear them only once the file is really
// written; _writeXML clears them straight away.
void _NORM_STORE::write_element(pugi::xml_node parent) {
  INN = PadInnLeft(INN);
  pugi::xml_node node = parent.append_child("NORM");
  XmlAddAttr(node, "INN", INN);
  // Only a number above every object's is kept apart: the others are in the objects.
  int32_t highestObject = -1;
  for (const _NORM_OBJ& obj : OBJ_v) highestObject = std::max(highestObject, obj.R);
  // With _LAST_R 9 and objects 3 and 7, LR="9" is written. With _LAST_R 7 it is left out, as
  // reading finds 7 again from the objects. An empty store with -1 writes none either.
  if (_LAST_R > highestObject) XmlAddAttr(node, "LR", _LAST_R);
  AddText(node, "N", N);
  AddText(node, "A", A);
  for (const _NORM_OBJ& obj : OBJ_v) obj._writeXML(node);
  for (const _NORM_DOC& doc : NDOC_v) doc._writeXML(node);
  for (const _PNOOLR_REC& permit : PNOOLR_v) permit._writeXML(node);
}

// Covers the marks of the records only; the store's own _changed is reset by SaveNorms.
void _NORM_STORE::clear_marks() {
  for (_NORM_OBJ& obj : OBJ_v) {
    obj._changed = 0;
    for (_PNOOLR_OBJ& share : obj.PNOOLR_OBJ_v)
      for (_TO_OBJ& part : share.TO_OBJ_v) part._changed = 0;
  }
  for (_PNOOLR_REC& permit : PNOOLR_v) {
    permit._changed = 0;
    permit._new = 0;
    for (_TEHO_REC& report : permit.TEHO_v) report._changed = 0;
  }
}

bool _NORM_STORE::_writeXML(pugi::xml_node parent) {
  if (!parent) return false;
  write_element(parent);
  clear_marks();
  return true;
}

// Nothing is cleared here, so the lists grow if the store already has records; ReadNorms clears
// the store beforehand.
bool _NORM_STORE::_readXML(const pugi::xml_node& node) {
  if (!node) return false;
  XmlAttrStr("INN", &INN, node);
  INN = PadInnLeft(INN);
  XmlAttrStr("N", &N, node);
  XmlAttrStr("A", &A, node);
  for (pugi::xml_node e = node.child("OBJ"); e; e = e.next_sibling("OBJ")) OBJ_v.emplace_back()._readXML(e);
  for (pugi::xml_node e = node.child("NDOC"); e; e = e.next_sibling("NDOC")) NDOC_v.emplace_back()._readXML(e);
  for (pugi::xml_node e = node.child("PNOOLR"); e; e = e.next_sibling("PNOOLR")) PNOOLR_v.emplace_back()._readXML(e);
  // Without LR the -1 stays, which keeps a store that has issued nothing apart from one that has
  // issued 0.
  if (node.attribute("LR")) XmlAttrInt("LR", &_LAST_R, node);
  // Raises the number to the highest object's, so that an absent or too low LR does no harm: LR 4
  // with an object numbered 6 gives 6.
  _LAST_R = norm_store::HighestRegNumber(*this);
  return true;
}

CString _NORM_STORE::_getFileName() const {
  const CString key = norm_store::NormKey(INN);
  if (key.IsEmpty()) return CString();
  CString name;
  // No separator is put between folder and key, so _norm_patch has to end with one.
  name.Format("%s%s_nrm.xml", _norm_patch.GetString(), key.GetString());
  return name;
}

NormFileRead _NORM_STORE::ReadNorms(const CString& inn) {
  // Clearing also drops the stamp of an earlier file, so after Missing a save makes a new file.
  // The argument must not be this store's own INN, which is emptied here before it is copied.
  clear();
  INN = inn;
  const CString path = _getFileName();
  if (path.IsEmpty()) return NormFileRead::BadKey;
  if (!FileExists(path)) return NormFileRead::Missing;
  std::string bytes;
  pugi::xml_document doc;
  if (!ReadWholeFile(path, bytes) || !LoadXmlBuffer(doc, bytes.data(), bytes.size())) return NormFileRead::Unreadable;
  const pugi::xml_node root = doc.child("NORM");
  if (!root) return NormFileRead::Unreadable;
  // Taken before _readXML, which overwrites INN with the one written in the file; KeepOpeningKey
  // below gets both.
  const CString key = norm_store::NormKey(INN);
  _readXML(root);
  // The stamp is made from the very bytes that were parsed, not from a second look at the file,
  // which might have changed by then.
  _read = StampOf(path, bytes);
  KeepOpeningKey(&INN, key, path, 2);
  return NormFileRead::Read;
}

bool _NORM_STORE::SaveNorms() {
  // Set first, so that leaving early for want of a path does not show the result of an earlier
  // save through ChangedElsewhere.
  _lastSave = SharedSave::kFailed;
  const CString path = _getFileName();
  if (path.IsEmpty()) return false;
  CreateFolder(_norm_patch);
  pugi::xml_document doc;
  write_element(doc);
  _lastSave = SaveSharedFile(path, XmlFileText(doc, "", XmlLineEnd::CrLf), _read);
  // On a refusal or failure the marks and _changed stay set, so the changes still count as
  // unsaved.
  if (_lastSave != SharedSave::kSaved) return false;
  clear_marks();
  _changed = 0;
  return true;
}

CString _NORM_STORE::SaveFailureText(const char* failedText) const {
  return ChangedElsewhere() ? ChangedElsewhereText("Файл нормативов", _getFileName()) : CString(failedText);
}

namespace norm_store {

// The incoming store merged once into a fresh read of the stored file of its INN; the
// result of its save (kSaved when nothing changed).
SharedSave MergeOnce(_NORM_STORE& incoming) {
  _NORM_STORE stored;
  switch (stored.ReadNorms(incoming.INN)) {
    case NormFileRead::Missing:
      // Made as a new file, which another program may make meanwhile.
      incoming._read = FileStamp();
      return incoming.SaveNorms() ? SharedSave::kSaved : incoming._lastSave;
    case NormFileRead::Read:
      break;
    // Unreadable and BadKey end here before anything is saved, so a file that could not be read is
    // not overwritten.
    default: {
      CString text;
      text.Format("Файл нормативов не прочитан: %s", ShownPath(stored._getFileName()).GetString());
      AfxMessageBox(text, MB_OK | MB_ICONERROR);
      return SharedSave::kFailed;
    }
  }
  // Into an existing file only N, A and the objects go over; its permits and norm documents stay
  // as they were read.
  stored.N = incoming.N;
  stored.A = incoming.A;
  bool changed = false;
  for (const _NORM_OBJ& object : incoming.OBJ_v) {
    // The search also covers objects added earlier in this loop, so a second incoming object with
    // the same number is weighed against the first instead of being added twice.
    const int j = stored._findObjByRegN(object.R);
    if (j < 0) {
      stored.OBJ_v.push_back(object);
      changed = true;
      continue;
    }
    _NORM_OBJ& own = stored.OBJ_v[j];
    const bool later = object.DI.GetTime() > own.DI.GetTime();
    // A registered object replaces an unregistered one whatever the dates, and a registered one
    // only with a later DI. An unregistered object replaces only an unregistered one with an
    // earlier DI. With equal dates the stored object stays.
    const bool replace = object.registered() ? (!own.registered() || later) : (!own.registered() && later);
    if (replace) {
      own = object;
      changed = true;
    }
  }
  return !changed || stored.SaveNorms() ? SharedSave::kSaved : stored._lastSave;
}

}  // namespace norm_store

bool _NORM_STORE::MergeNorms() {
  // The INN is not padded here: a shorter one is refused even though NormKey would accept it.
  if (INN.GetLength() != 12 || norm_store::NormKey(INN).IsEmpty()) return false;
  constexpr int kAttempts = 5;
  // Only kChanged leads to another round, at most five in all. Each round reads the file anew, so
  // the other program's save is merged into and not lost.
  for (int attempt = 1;; ++attempt) {
    const SharedSave merged = norm_store::MergeOnce(*this);
    if (merged == SharedSave::kSaved) return true;
    if (merged == SharedSave::kFailed || attempt == kAttempts) return false;
  }
}

namespace norm_store {

// The number the proposal comes to against the stored file and the store of the window;
// -1 when it is taken and no number is left past the highest.
int32_t RegNumberFor(int32_t regNum, const _NORM_STORE& stored, const _NORM_STORE& own) {
  // With no proposal and nothing issued the result is 0; with no proposal and a highest number of
  // 7 it is 8. A proposal of 5 is kept while no object holds it, even below the highest, and
  // becomes 8 when it is taken.
  const bool none = regNum < 0;
  const int32_t proposal = none ? 0 : regNum;
  const int32_t highest = std::max(HighestRegNumber(stored), HighestRegNumber(own));
  const bool taken =
      stored._findObjByRegN(proposal) >= 0 || own._findObjByRegN(proposal) >= 0 || (none && highest >= 0);
  if (!taken) return proposal;
  // NextIssuedNumber answers 0 when there is no number left, which is turned into -1 because 0 is
  // a valid number here.
  const int32_t next = NextIssuedNumber(highest);
  return next == 0 ? -1 : next;
}

// One attempt at the number in a fresh read; kChanged when another program saved the
// file in between.
SharedSave IssueOnce(_NORM_STORE& own, int32_t& regNum) {
  _NORM_STORE stored;
  const NormFileRead read = stored.ReadNorms(own.INN);
  if (read != NormFileRead::Read && read != NormFileRead::Missing) {
    CString text;
    text.Format("Файл нормативов не прочитан: %s", ShownPath(stored._getFileName()).GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return SharedSave::kFailed;
  }
  // The new file starts with INN, N, A and the number issued; the objects of the window's store
  // are not written by this.
  if (read == NormFileRead::Missing) {
    stored.N = own.N;
    stored.A = own.A;
  }
  const int32_t number = RegNumberFor(regNum, stored, own);
  if (number < 0) {
    CString text;
    text.Format("Нет свободного регистрационного номера объекта: %s", ShownPath(stored._getFileName()).GetString());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
    return SharedSave::kFailed;
  }
  // The file has to be saved only when the number passes its highest. A free proposal of 5 under a
  // highest of 7 changes nothing that LR records, so no save is made.
  if (number > stored._LAST_R) {
    // Compared before the save, while stored still has the stamp it was read with. The window's
    // store takes the new stamp only if it came from that same file; otherwise it keeps its old
    // one, and its next save is refused instead of overwriting the other program's changes.
    const bool ownIsStored = own._read == stored._read;
    stored._LAST_R = number;
    if (!stored.SaveNorms()) {
      // Returned without a message, since IssueRegNumber tries again and speaks up itself after
      // the last attempt.
      if (stored._lastSave == SharedSave::kChanged) return SharedSave::kChanged;
      CString text;
      text.Format("Ошибка записи файла нормативов!\n\n%s", ShownPath(stored._getFileName()).GetString());
      AfxMessageBox(text, MB_OK | MB_ICONERROR);
      return SharedSave::kFailed;
    }
    if (ownIsStored) own._read = stored._read;
  }
  own._LAST_R = std::max(own._LAST_R, stored._LAST_R);
  // Set only after the number is in the file, so a failed attempt leaves the proposal untouched
  // for the next one.
  regNum = number;
  return SharedSave::kSaved;
}

}  // namespace norm_store

bool _NORM_STORE::IssueRegNumber(int32_t& regNum) {
  constexpr int kAttempts = 5;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const SharedSave issued = norm_store::IssueOnce(*this, regNum);
    // kFailed also ends the loop: IssueOnce has already shown its message, and trying again is
    // kept for kChanged.
    if (issued != SharedSave::kChanged) return issued == SharedSave::kSaved;
  }
  AfxMessageBox(ChangedElsewhereText("Файл нормативов", _getFileName()), MB_OK | MB_ICONERROR);
  return false;
}
