/*
 * Keeps the documents of one payer in an XML file that several running programs may change.
 * Loading turns the file into records. A change takes the list's lock, reads the file again, edits
 * that fresh copy through a callback and writes it in one step with any document files involved;
 * only then does this object take over the new records. Edits from a window are merged field by
 * field against what the window showed, so fields changed elsewhere survive. The highest id ever
 * issued is kept beside the records, so that the id of a deleted document is not given out again.
 */
#include "documents/settlement/document_list.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "common/action_log.h"
#include "common/codes.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/oktmo_spr.h"

namespace document_list {

void ReadClaims(const pugi::xml_node& doc, EnterprisePaymentData& record) {
  for (const pugi::xml_node& e : doc.children("E")) {
    ClaimEntry claim;
    XmlAttrInt("I", &claim.I, e);
    XmlAttrStr("N", &claim.N, e);
    record.claims.push_back(claim);
  }
}

void ReadAmounts(const pugi::xml_node& doc, const CString& key, EnterprisePaymentData& record) {
  for (const pugi::xml_node& opl : doc.children("OPL")) {
    KbkGroupTable table;
    XmlAttrStr("M", &table.oktmo, opl);
    // The O code is looked up only when M is missing. If no municipality is found, the row is
    // still kept, with an empty code and a line in the error log, so its sums are not lost.
    if (table.oktmo.IsEmpty()) {
      CString okato;
      XmlAttrStr("O", &okato, opl);
      if (!okato.IsEmpty()) {
        const _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(okato, false);
        if (found._stat != 0) {
          table.oktmo = found.M;
        } else {
          CString text;
          text.Format("plat INN=%s OKATO=%s", key.GetString(), okato.GetString());
          WriteErrorLog(0, 0, text);
        }
      }
    }
    XmlAttrDouble("SI", &table.amount1, opl);
    XmlAttrDouble("SZ", &table.amount2, opl);
    XmlAttrDouble("SP", &table.amount3, opl);
    record.tables.push_back(std::move(table));
  }
}

// Pairs an attribute name with the field it fills. ReadRecord and WriteRecord walk the same
// tables, so a field added to one of them is both read and saved.
struct TextAttr {
  const char* name;
  CString EnterprisePaymentData::*field;
};
constexpr TextAttr kFilters[] = {{"OKATO", &EnterprisePaymentData::OKATO}, {"M", &EnterprisePaymentData::M},
                                 {"KPP", &EnterprisePaymentData::KPP},     {"OFL", &EnterprisePaymentData::OFL},
                                 {"OFP", &EnterprisePaymentData::OFP}};
constexpr TextAttr kParagraphs[] = {
    {"N1", &EnterprisePaymentData::N1}, {"N2", &EnterprisePaymentData::N2},   {"N3", &EnterprisePaymentData::N3},
    {"N4", &EnterprisePaymentData::N4}, {"N5", &EnterprisePaymentData::N5},   {"N6", &EnterprisePaymentData::N6},
    {"N7", &EnterprisePaymentData::N7}, {"N8", &EnterprisePaymentData::N8},   {"N9", &EnterprisePaymentData::N9},
    {"N10", &EnterprisePaymentData::N10}, {"N11", &EnterprisePaymentData::N11}};

struct ShortAttr {
  const char* name;
  int16_t EnterprisePaymentData::*field;
};
constexpr ShortAttr kPeriod[] = {{"S_AY", &EnterprisePaymentData::S_AY},
                                 {"S_AK", &EnterprisePaymentData::S_AK},
                                 {"E_AY", &EnterprisePaymentData::E_AY},
                                 {"E_AK", &EnterprisePaymentData::E_AK}};
constexpr ShortAttr kSwitches[] = {{"UPP", &EnterprisePaymentData::UPP},     {"MSP", &EnterprisePaymentData::MSP},
                                   {"AFD", &EnterprisePaymentData::AFD},     {"LEV", &EnterprisePaymentData::LEV},
                                   {"SOKR", &EnterprisePaymentData::SOKR},   {"DET_OB", &EnterprisePaymentData::DET_OB},
                                   {"HS", &EnterprisePaymentData::HS}};
constexpr ShortAttr kBalances[] = {{"YSS", &EnterprisePaymentData::YSS}, {"KSS", &EnterprisePaymentData::KSS},
                                   {"YBP", &EnterprisePaymentData::YBP}, {"KBP", &EnterprisePaymentData::KBP},
                                   {"PTS", &EnterprisePaymentData::PTS}, {"UZS", &EnterprisePaymentData::UZS}};

struct IntAttr {
  const char* name;
  int32_t EnterprisePaymentData::*field;
};
constexpr IntAttr kParagraphSwitches[] = {
    {"uN1", &EnterprisePaymentData::uN1}, {"uN2", &EnterprisePaymentData::uN2}, {"uN3", &EnterprisePaymentData::uN3},
    {"uN4", &EnterprisePaymentData::uN4}, {"uN5", &EnterprisePaymentData::uN5}, {"uN6", &EnterprisePaymentData::uN6},
    {"uN7", &EnterprisePaymentData::uN7}};

void ReadRecord(const pugi::xml_node& doc, EnterprisePaymentData& r) {
  const XmlAttrIndex node(doc);
  XmlAttrInt("I", &r.I, node);
  XmlAttrInt("T", &r.T, node);
  XmlAttrInt("G", &r.G, node);
  XmlAttrInt("T_I", &r.T_I, node);
  r.T_Y = XmlAttrInt16("T_Y", node);
  XmlAttrInt("P", &r.P, node);
  XmlAttrInt("ET", &r.ET, node);
  XmlAttrStr("EI", &r.EI, node);
  // A date text that cannot be read is remembered in unread_dates, from which WriteRecord puts it
  // back; without this a save would drop it.
  r.unread_dates.ReadStrict("D", &r.D, node);
  r.unread_dates.ReadStrict("DPS", &r.DPS, node);
  r.unread_dates.ReadStrict("DPE", &r.DPE, node);
  XmlAttrDouble("ST_REF", &r.ST_REF, node);
  XmlAttrStr("F", &r.F, node);
  XmlAttrInt("U", &r.U, node);
  XmlAttrStr("O", &r.O, node);
  XmlAttrInt("C", &r.C, node);
  r.Y = XmlAttrInt16("Y", node);
  r.K = XmlAttrInt16("K", node);
  r.unread_dates.ReadStrict("S", &r.S, node);
  XmlAttrStr("N", &r.N, node);
  XmlAttrStr("A", &r.A, node);
  XmlAttrStr("R", &r.R, node);
  for (const ShortAttr& a : kPeriod) r.*a.field = XmlAttrInt16(a.name, node);
  for (const ShortAttr& a : kSwitches) r.*a.field = XmlAttrInt16(a.name, node);
  XmlAttrDouble("SSD", &r.SSD, node);
  XmlAttrDouble("SSK", &r.SSK, node);
  for (const TextAttr& a : kFilters) XmlAttrStr(a.name, &(r.*a.field), node);
  for (const ShortAttr& a : kBalances) r.*a.field = XmlAttrInt16(a.name, node);
  for (const TextAttr& a : kParagraphs) XmlAttrStr(a.name, &(r.*a.field), node);
  for (const IntAttr& a : kParagraphSwitches) XmlAttrInt(a.name, &(r.*a.field), node);
  // A missing or zero LEV is taken as 2, and the next save writes it as 2.
  if (r.LEV == 0) r.LEV = 2;
}

void AddText(pugi::xml_node node, const char* name, const CString& text) {
  if (!text.IsEmpty()) XmlAddAttr(node, name, text);
}
// Leaves out negative values as well as zero: -1 is dropped here but written by AddNonZero. The
// choice between the two matters for a field that may go below zero.
void AddPositive(pugi::xml_node node, const char* name, int32_t value) {
  if (value > 0) XmlAddAttr(node, name, value);
}
void AddNonZero(pugi::xml_node node, const char* name, int32_t value) {
  if (value != 0) XmlAddAttr(node, name, value);
}

// Gives 0 for an empty list.
int32_t LargestId(const std::vector<EnterprisePaymentData>& records) {
  int32_t largest = 0;
  for (const EnterprisePaymentData& r : records) largest = std::max(largest, r.I);
  return largest;
}

// Sets the stored form of a document, and more than saving hangs on it: SameStoredFields compares
// and ApplyChangedFields merges by what is written here. A field left out is not saved, its change
// goes unnoticed and an edit of it is lost.
void WriteRecord(pugi::xml_node doc, const EnterprisePaymentData& r) {
  XmlAddAttr(doc, "I", r.I);
  XmlAddAttr(doc, "T", r.T);
  XmlAddAttr(doc, "G", r.G);
  // The year goes with the task number: without a positive T_I neither is written.
  if (r.T_I > 0) {
    XmlAddAttr(doc, "T_I", r.T_I);
    XmlAddAttr(doc, "T_Y", r.T_Y);
  }
  AddPositive(doc, "P", r.P);
  AddPositive(doc, "ET", r.ET);
  AddText(doc, "EI", r.EI);
  // A date text that did not read is written back as it was.
  r.unread_dates.AddIfSet(doc, "D", r.D);
  r.unread_dates.AddIfSet(doc, "DPS", r.DPS);
  r.unread_dates.AddIfSet(doc, "DPE", r.DPE);
  if (r.ST_REF > 0.0) XmlAddDouble(doc, "ST_REF", r.ST_REF);
  AddText(doc, "F", r.F);
  AddPositive(doc, "U", r.U);
  XmlAddAttr(doc, "O", r.O);
  XmlAddAttr(doc, "C", r.C);
  AddPositive(doc, "Y", r.Y);
  AddPositive(doc, "K", r.K);
  // A time of 0 means no date was read, and then only a remembered unreadable text can be written.
  if (r.S.GetTime() > 0) XmlAddAttr(doc, "S", r.S.Format("%d.%m.%Y"));
  else r.unread_dates.AddIfSet(doc, "S", CTime(0));
  AddText(doc, "N", r.N);
  AddText(doc, "A", r.A);
  AddText(doc, "R", r.R);
  for (const ShortAttr& a : kPeriod) AddPositive(doc, a.name, r.*a.field);
  for (const ShortAttr& a : kSwitches) AddNonZero(doc, a.name, r.*a.field);
  if (r.SSD != 0.0) XmlAddDouble(doc, "SSD", r.SSD);
  if (r.SSK != 0.0) XmlAddDouble(doc, "SSK", r.SSK);
  for (const TextAttr& a : kFilters) AddText(doc, a.name, r.*a.field);
  for (const ShortAttr& a : kBalances) AddNonZero(doc, a.name, r.*a.field);
  for (const TextAttr& a : kParagraphs) AddText(doc, a.name, r.*a.field);
  for (const IntAttr& a : kParagraphSwitches) AddPositive(doc, a.name, r.*a.field);
  for (const ClaimEntry& claim : r.claims) {
    pugi::xml_node e = doc.append_child("E");
    AddPositive(e, "I", claim.I);
    XmlAddAttr(e, "N", claim.N);
  }
  for (const KbkGroupTable& table : r.tables) {
    pugi::xml_node opl = doc.append_child("OPL");
    XmlAddAttr(opl, "M", table.oktmo);
    XmlAddDouble(opl, "SI", table.amount1);
    XmlAddDouble(opl, "SZ", table.amount2);
    XmlAddDouble(opl, "SP", table.amount3);
  }
}

// A document of the list read from its DOC element.
EnterprisePaymentData ReadDocument(const pugi::xml_node& node, const CString& key) {
  EnterprisePaymentData record;
  ReadRecord(node, record);
  record.key = key;
  ReadClaims(node, record);
  ReadAmounts(node, key, record);
  return record;
}

// The attributes of the element's children of the name, in order, as one text.
std::string ChildrenText(const pugi::xml_node& node, const char* name) {
  // A zero byte ends each attribute and a line feed each child, so values cannot run together: I 1
  // and N "a" give "I=1", zero, "N=a", zero, line feed. The order of attributes counts, which is
  // no trouble while both sides come from WriteRecord.
  std::string text;
  for (const pugi::xml_node& child : node.children(name)) {
    for (const pugi::xml_attribute& a : child.attributes())
      text.append(a.name()).append("=").append(a.value()).append(1, '\0');
    text.append(1, '\n');
  }
  return text;
}

// The attributes in which after differs from before, set on (or removed from) target;
// the children of each name in lists count as one attribute, taken whole from after.
void ApplyChangedAttributes(pugi::xml_node target, const pugi::xml_node& before, const pugi::xml_node& after,
                            std::initializer_list<const char*> lists) {
  // WriteRecord leaves out empty values, so an attribute that only before has is a field the user
  // cleared.
  for (const pugi::xml_attribute& a : before.attributes())
    if (!after.attribute(a.name())) target.remove_attribute(a.name());
  for (const pugi::xml_attribute& a : after.attributes()) {
    // Equality is judged between before and after, never against target. If the window showed "x"
    // and left it, a stored "y" stays; if the window changed "x" to "z", the stored "y" becomes
    // "z".
    const pugi::xml_attribute was = before.attribute(a.name());
    if (was && std::strcmp(was.value(), a.value()) == 0) continue;
    pugi::xml_attribute set = target.attribute(a.name());
    if (!set) set = target.append_attribute(a.name());
    set.set_value(a.value());
  }
  for (const char* list : lists) {
    // Children have no key to merge by, so one changed row puts the window's whole set in place of
    // the stored one, while an unchanged set leaves the stored rows alone.
    if (ChildrenText(before, list) == ChildrenText(after, list)) continue;
    while (pugi::xml_node child = target.child(list)) target.remove_child(child);
    for (const pugi::xml_node& child : after.children(list)) target.append_copy(child);
  }
}

}  // namespace document_list

// Equal means that both would be saved as the same XML. Members outside the stored form, such as
// own_file and key, do not count.
bool SameStoredFields(const EnterprisePaymentData& a, const EnterprisePaymentData& b) {
  return SameWritten(a, b, [](pugi::xml_node parent, const EnterprisePaymentData& r) {
    document_list::WriteRecord(parent.append_child("DOC"), r);
  });
}

void ApplyChangedFields(EnterprisePaymentData& stored, const EnterprisePaymentData& shown,
                        const EnterprisePaymentData& changed) {
  using namespace document_list;
  pugi::xml_document doc;
  // Three siblings in a scratch document: what the window showed, what it was changed to, and what
  // is stored now.
  pugi::xml_node before = doc.append_child("DOC"), after = doc.append_child("DOC"), target = doc.append_child("DOC");
  WriteRecord(before, shown);
  WriteRecord(after, changed);
  WriteRecord(target, stored);
  ApplyChangedAttributes(target, before, after, {"E", "OPL"});
  // The record is rebuilt from XML, so members that are not stored start anew. The key is passed
  // on here; own_file is set again after the save by KeepKnownFiles and ChangeShown.
  stored = ReadDocument(target, stored.key);
}

CString DocumentList::DocListFileName() const {
  const CString folder = DocFolderOfKey(key);
  // No folder gives an empty name, which LoadDocList treats as a failed read and the saving
  // methods refuse by its length.
  return folder.IsEmpty() ? folder : folder + key + "_doc.xml";
}

bool DocumentList::LoadDocList(const CString& path, FileStamp* read) {
  // Cleared before anything can fail, so a false return leaves an empty list and not the former
  // one.
  records.clear();
  issued = 0;
  const CString file = path.IsEmpty() ? DocListFileName() : path;
  if (read) *read = FileStamp();
  std::string bytes;
  if (file.IsEmpty() || !ReadWholeFile(file, bytes)) return false;
  // Stamped before parsing, because the parser works inside this buffer and alters the bytes.
  if (read) *read = StampOf(file, bytes);
  pugi::xml_document doc;
  if (!LoadXmlBufferInPlace(doc, bytes)) return false;
  const pugi::xml_node root = doc.child("DOC_LIST");
  if (!root) return false;
  CString inFile;
  XmlAttrStr("INN", &inFile, root);
  if (key.IsEmpty()) {
    // Without a key of its own the list takes the file's, once it is a safe one.
    if (IsSafePathKey(inFile)) key = inFile;
  } else {
    KeepOpeningKey(&inFile, key, file, 4);
  }
  for (const pugi::xml_node& node : root.children("DOC")) records.push_back(document_list::ReadDocument(node, key));
  XmlAttrInt("LAST_I", &issued, root);
  // LAST_I may be missing or lower than an id in the list, so the larger one counts: with LAST_I 9
  // and ids up to 7 it is 9, and 8 and 9 stay used.
  issued = std::max(issued, document_list::LargestId(records));
  // The stamps taken now are what OwnFileAsKnown later compares with, to see whether a document's
  // file was replaced in the meantime.
  if (knows_own_files)
    for (EnterprisePaymentData& record : records) record.KnowOwnFile();
  return true;
}

bool DocumentList::BuildDocListXml(pugi::xml_node parent) const {
  if (!parent) return false;
  pugi::xml_node root = parent.append_child("DOC_LIST");
  XmlAddAttr(root, "INN", key);
  // Only a list whose highest ids were deleted needs the attribute.
  if (issued > document_list::LargestId(records)) XmlAddAttr(root, "LAST_I", issued);
  for (const EnterprisePaymentData& record : records) document_list::WriteRecord(root.append_child("DOC"), record);
  return true;
}

bool DocumentList::SaveDocList() {
  const CString path = DocListFileName();
  if (path.GetLength() < 5) {
    AfxMessageBox("Файл не задан!", MB_OK);
    return false;
  }
  CreateFolder(_ex_data_patch);
  CreateFolder(DocFolderOfKey(key));
  pugi::xml_document doc;
  BuildDocListXml(doc);
  return SaveXmlFile(doc, path);
}

namespace document_list {

// The lock of the list, taken after a short wait; the refusal (a holder, a lock file that
// cannot be made) said, or put into *failure when given.
bool LockList(FileLock& lock, const CString& path, CString* failure) {
  // Without a place for the text the lock tells the user itself. With one, the wait is limited to
  // 5000 ms and the reason goes to the caller, which suits a run over many documents.
  if (!failure) return lock.LockAfterWait(path, "Документы предприятия");
  if (lock.WaitLockNamed(path + "_lock", "Документы предприятия", 5000, false)) return true;
  if (lock.CannotCreate()) failure->Format("Файл недоступен для записи: %s", ShownPath(path).GetString());
  else failure->Format("Занят: %s", ShownPath(path).GetString());
  return false;
}

// Always false, so that a caller can report and leave in one statement.
bool Fail(const CString& text, CString* failure) {
  if (failure) *failure = text;
  else AfxMessageBox(text, MB_OK);
  return false;
}

}  // namespace document_list

const char* const kNoFreeDocId = "В списке документов нет свободного номера для нового документа!";

// For changes that need the records alone. It passes through ChangeStoredList to
// ChangeListAndFiles, so the locking and the rules on refusal are the same at each level.
bool DocumentList::ChangeDocList(const RecordsChange& change, CString* failure) {
  return ChangeStoredList([&](DocumentList& stored) { return change(stored.records); }, failure);
}

bool DocumentList::ChangeStoredList(const ListChange& change, CString* failure) {
  return ChangeListAndFiles([&](DocumentList& stored, SharedChange&) { return change(stored); }, failure);
}

namespace document_list {

// What is said of a step of the change refused: the list's, or an own file's.
CString Refusal(const SharedChange::Step& step, SharedSave result, const CString& list) {
  // The list is tested first, since it is itself a step of the change. For another file, a stamp
  // that no longer fits is told apart from a plain failure, and that in turn by whether the file
  // was to be set aside or written.
  if (NativePath(step.path) == NativePath(list)) return "Список документов не записан:\n" + ShownPath(list);
  if (result == SharedSave::kChanged) return ChangedElsewhereText("Файл документа", step.path);
  return step.aside ? "Невозможно удалить старый файл документа!" : "Не удалось скопировать файл документа!";
}

}  // namespace document_list

// The one path by which changes reach the disk. The callback gets the list as stored at this
// moment, not the one this object holds, and may add file steps to the same change. When it
// returns false nothing is written, no message is given here and this object keeps its records. It
// runs under the lock, so a message of its own should wait until this method has returned, as
// ChangeOwnFile and DeleteShownDocument do.
bool DocumentList::ChangeListAndFiles(const ListAndFilesChange& change, CString* failure, CTime now) {
  using namespace document_list;
  const CString path = DocListFileName();
  if (path.GetLength() < 5) return Fail("Файл не задан!", failure);
  CreateFolder(_ex_data_patch);
  CreateFolder(DocFolderOfKey(key));
  DocumentList stored;
  // What is refused is said once the locks are released.
  CString refusal;
  {
    SharedChange files;
    // LockList has already reported the reason, so nothing is added here.
    if (!files.Lock(path, [&](FileLock& lock) { return LockList(lock, path, failure); })) return false;
    // Set before loading, so that the list is read under this key and does not adopt the one in
    // the file.
    stored.key = key;
    FileStamp read;
    // A list that is there but does not read is never written over.
    if (!stored.LoadDocList(path, &read) && FileExists(path)) {
      refusal = "Список документов не прочитан:\n" + ShownPath(path);
    } else {
      stored.key = key;
      // The highest id this program knows was given stays given when an older program's
      // save of the whole list left it out.
      stored.issued = std::max(stored.issued, issued);
      if (!change(stored, files)) return false;
      // Records added by the change may carry another key or none.
      for (EnterprisePaymentData& record : stored.records) record.key = key;
      // Covers ids the callback put into records without calling IssueDocId.
      stored.issued = std::max(stored.issued, LargestId(stored.records));
      pugi::xml_document doc;
      stored.BuildDocListXml(doc);
      // The stamp of the bytes read goes along, tying the write to the very file the change was
      // worked out from. For a list that does not exist yet it is empty.
      files.Write(path, XmlFileText(doc), read);
      const SharedTogether made = files.Commit(now);
      if (made.result != SharedSave::kSaved && made.restored)
        refusal = Refusal(files.Steps()[made.refused], made.result, path);
    }
  }
  if (!refusal.IsEmpty()) return Fail(refusal, failure);
  // Has to come before the move below, because it looks up the old stamps in records.
  if (knows_own_files) KeepKnownFiles(stored.records);
  records = std::move(stored.records);
  issued = stored.issued;
  return true;
}

void DocumentList::KeepKnownFiles(std::vector<EnterprisePaymentData>& read) const {
  for (EnterprisePaymentData& record : read) {
    // An old stamp is kept only for the same document still naming the same file. Taking a fresh
    // one instead would hide that the file was replaced since the window opened. A new document,
    // or one whose F changed, is stamped now.
    const auto known = std::find_if(records.begin(), records.end(), [&](const EnterprisePaymentData& r) {
      return r.I == record.I && r.T == record.T && r.T_I == record.T_I && r.T_Y == record.T_Y && r.F == record.F;
    });
    if (known != records.end()) record.own_file = known->own_file;
    else record.KnowOwnFile();
  }
}

bool DocumentList::ChangeShownDocument(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed,
                                       bool& gone, CString* failure) {
  return ChangeShown(shown, changed, gone, failure, nullptr, CTime::GetCurrentTime());
}

// Finds the stored counterpart of the shown document, lets files add its steps and merges the
// edited fields. A false result with gone set means that the document is no longer in the list;
// otherwise the callback or the save refused.
bool DocumentList::ChangeShown(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed, bool& gone,
                               CString* failure, const FilesChange& files, CTime now) {
  gone = false;
  // Its place in the list as stored, which this list holds once saved (shown may be one
  // of the records the save replaces).
  size_t at = SIZE_MAX;
  const bool saved = ChangeListAndFiles(
      [&](DocumentList& stored, SharedChange& change) {
        EnterprisePaymentData* found = FindShownDocument(stored.records, records, shown);
        gone = found == nullptr;
        // The file steps are tried before the record is touched; their refusal cancels the whole
        // change.
        if (!found || (files && !files(change))) return false;
        ApplyChangedFields(*found, shown, changed);
        at = static_cast<size_t>(found - stored.records.data());
        return true;
      },
      failure, now);
  // The own file as the window left it is the one known, while the list still names it.
  if (saved && knows_own_files && at < records.size() && records[at].F == changed.F)
    records[at].own_file = changed.own_file;
  return saved;
}

namespace document_list {

// Whether the own file the window knew is still the file the document as shown names:
// its stamp, or no file where it knew none. The file found goes to found.
bool OwnFileAsKnown(const EnterprisePaymentData& shown, FileStamp& found) {
  found = shown.OwnFileNow();
  return found == shown.own_file;
}

// The own file the window knew goes aside in the change, under the list's lock.
void RetireKnownFile(SharedChange& files, const CString& list, const FileStamp& known) {
  // An empty path means the window knew of no file, so there is nothing to set aside.
  if (known.path.IsEmpty()) return;
  files.Cover(known.path, list);
  // The known stamp goes with the step, so it concerns that file and not one put in its place
  // later.
  files.SetAside(known.path, known);
}

}  // namespace document_list

// Serves four cases: retire with bytes replaces the file, retire alone removes it, bytes alone
// adds one, and neither changes only the fields. The fields and the files go in one change, so the
// list does not come to name a file that was not written.
bool DocumentList::ChangeOwnFile(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed, bool retire,
                                 const std::string* bytes, bool& gone, FileStamp& found, CTime now) {
  using namespace document_list;
  const CString list = DocListFileName();
  const CString folder = DocFolderOfKey(key);
  const CString made = bytes && IsBareFileName(changed.F) ? folder + changed.F : CString();
  // The name must be bare, as it is joined to the document folder. A bad one is refused before any
  // lock is taken.
  if (bytes && made.IsEmpty()) return Fail("Не удалось скопировать файл документа!", nullptr);
  EnterprisePaymentData kept = changed;
  // The stamp to know after the save: that of the new bytes, an empty one when the file only goes,
  // or the one given when the file is not touched.
  kept.own_file = bytes ? StampOf(made, *bytes) : retire ? FileStamp() : changed.own_file;
  found = shown.own_file;
  bool unknown = false;
  const bool saved = ChangeShown(
      shown, kept, gone, nullptr,
      [&](SharedChange& files) {
        // A file other than the one the window knew stops the whole change, fields included. The
        // flag keeps this case apart, so that its message can follow once the lock is released.
        if (retire && !OwnFileAsKnown(shown, found)) {
          unknown = true;
          return false;
        }
        // Set aside before the new file is written. The new one may have the same name, and its
        // write below expects no file there.
        if (retire) RetireKnownFile(files, list, shown.own_file);
        if (bytes) {
          files.Cover(made, list);
          files.Write(made, *bytes, FileStamp());
        }
        return true;
      },
      now);
  if (unknown) AfxMessageBox(ChangedElsewhereText("Файл документа", folder + shown.F), MB_OK);
  // After any other refusal the file is looked at again, so that the caller learns its present
  // state. For a document that is gone, found stays as the window knew it.
  if (!saved && !unknown && !gone) found = shown.OwnFileNow();
  return saved;
}

bool DocumentList::DeleteShownDocument(const EnterprisePaymentData& shown, bool& gone, bool& kept, CString* failure,
                                       CTime now) {
  using namespace document_list;
  gone = kept = false;
  const CString list = DocListFileName();
  bool unknown = false;
  const bool saved = ChangeListAndFiles(
      [&](DocumentList& stored, SharedChange& files) {
        EnterprisePaymentData* found = FindShownDocument(stored.records, records, shown);
        gone = found == nullptr;
        // An edit is merged, but a deletion is not: if any stored field differs from what was
        // shown, the document stays and the caller is told through kept.
        kept = found && !SameStoredFields(*found, shown);
        if (gone || kept) return false;
        stored.records.erase(stored.records.begin() + (found - stored.records.data()));
        // The own file goes with it while it is the file the window knew; another stays.
        FileStamp there;
        unknown = !OwnFileAsKnown(shown, there);
        if (!unknown) RetireKnownFile(files, list, shown.own_file);
        return true;
      },
      failure, now);
  // An unknown file does not stop the deletion, unlike in ChangeOwnFile. The user is told only
  // after the save, when the lock is free.
  if (saved && unknown) AfxMessageBox(ChangedElsewhereText("Файл документа", DocFolderOfKey(key) + shown.F), MB_OK);
  return saved;
}

bool DocumentList::AddDocument(EnterprisePaymentData record, CString* failure) {
  // This way in is for documents of a task; one without a task number or year is turned down
  // before the list is locked.
  if (record.T_I == 0 || record.T_Y == 0) return false;
  bool taken = false;
  const bool added = ChangeStoredList(
      [&](DocumentList& stored) {
        // A task has at most one document, and this is judged on the stored list under the lock,
        // so two runs at once cannot both add it. A duplicate returns false and leaves failure as
        // it was.
        taken = std::any_of(stored.records.begin(), stored.records.end(), [&](const EnterprisePaymentData& r) {
          return r.T_I == record.T_I && r.T_Y == record.T_Y;
        });
        if (taken) return false;
        // Issued from the stored list, which knows of ids given by other programs. If the change
        // is not saved, the number is dropped together with the copy.
        record.I = stored.IssueDocId();
        if (record.I == 0) {
          if (failure) *failure = kNoFreeDocId;
          return false;
        }
        record.key = key;
        stored.records.push_back(std::move(record));
        return true;
      },
      failure);
  return added;
}

// Only looks ahead: nothing is recorded, so two calls in a row give the same id. IssueDocId is the
// one that uses it up.
int32_t DocumentList::NextDocId() const {
  return NextIssuedNumber(std::max(issued, document_list::LargestId(records)));
}

int32_t DocumentList::IssueDocId() {
  const int32_t id = NextDocId();
  // A 0 means that no number is free, and recording it would lose the highest id issued.
  if (id != 0) issued = id;
  return id;
}

EnterprisePaymentData* FindShownDocument(std::vector<EnterprisePaymentData>& stored,
                                         const std::vector<EnterprisePaymentData>& shownList,
                                         const EnterprisePaymentData& shown) {
  auto ofId = [&](const std::vector<EnterprisePaymentData>& list) {
    return std::count_if(list.begin(), list.end(), [&](const EnterprisePaymentData& r) { return r.I == shown.I; });
  };
  // An id is trusted only if it is unique. With id 5 once in the stored list and at most once in
  // the shown one, the id decides; with id 5 twice in either, the stored fields have to tell the
  // documents apart.
  const bool byId = ofId(stored) == 1 && ofId(shownList) <= 1;
  for (EnterprisePaymentData& r : stored) {
    if (r.I != shown.I) continue;
    // The only record with this id settles the matter. A different type or task means that the id
    // now belongs to another document, and the shown one counts as gone.
    if (byId) return r.T == shown.T && r.T_I == shown.T_I && r.T_Y == shown.T_Y ? &r : nullptr;
    // Among records sharing the id the first with equal stored fields is taken; if each of them
    // was changed since, none is found.
    if (SameStoredFields(r, shown)) return &r;
  }
  return nullptr;
}
