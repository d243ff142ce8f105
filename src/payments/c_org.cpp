/*
 * Holds one payer in memory, moves it to and from its XML file and answers questions about its
 * payments and tasks. The load methods all end in ReadFileBytes, which parses the text and has
 * ReadFp fill the attributes, tasks and payments; the complete flag decides whether the payments
 * are finished at once or later by CompleteAfterLoad. Save goes the other way, through
 * MayWriteFile and WriteXml. INN ties these together: it gives the file name and is copied into
 * the plat_inn of the payments read.
 */
#include "payments/c_org.h"

#include <algorithm>

#include "common/action_log.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "model/enterprise_file.h"
#include "common/path_keys.h"
#include "common/text_utils.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/payer_xml.h"
#include "platform/sys/file_system.h"

namespace c_org {

// The padded key when it may name a file, else empty.
CString PathKey(const CString& inn) {
  // The key is checked after padding, so "1234567890" becomes "001234567890" and passes the length
  // of 12. Callers take an empty result as "no file".
  const CString key = PadInnLeft(inn);
  return IsSafePathKey(key, 12) ? key : CString();
}

// Pairs an attribute name with the field it fills. ReadFp and WriteXml walk the same tables, so an
// entry added to one is both read and written.
struct TextAttr {
  const char* name;
  CString C_org::*field;
};

struct ShortAttr {
  const char* name;
  int16_t C_org::*field;
};

// Written in this order, each when not empty.
const TextAttr kContacts[] = {{"A", &C_org::A},   {"OY", &C_org::OY}, {"IY", &C_org::IY},
                              {"_A", &C_org::_A}, {"T", &C_org::T},   {"_T", &C_org::_T},
                              {"EM", &C_org::EM}, {"N", &C_org::N},   {"P", &C_org::P}};
const TextAttr kCodes[] = {{"OKVED2014", &C_org::OKVED2014}, {"KPP", &C_org::KPP},
                           {"OGRN", &C_org::OGRN},           {"OKPO", &C_org::OKPO},
                           {"OKOPF", &C_org::OKOPF}};
// Written in this order, each when above 0.
const ShortAttr kFlags[] = {{"S", &C_org::S},   {"F", &C_org::F},   {"RK", &C_org::RK},
                            {"K1", &C_org::K1}, {"K2", &C_org::K2}, {"K3", &C_org::K3},
                            {"K4", &C_org::K4}, {"PS", &C_org::PS}, {"NC", &C_org::NC}};

}  // namespace c_org

void C_org::clear() {
  // The assignment below resets the whole object, including any field added later, so these two
  // values are carried across it.
  const int32_t keep1 = work1;
  const int32_t keep2 = work2;
  *this = C_org();
  work1 = keep1;
  work2 = keep2;
}

CString C_org::GetFileName() const {
  const CString key = c_org::PathKey(INN);
  if (key.IsEmpty()) return key;
  CString name;
  name.Format("%s%s_fpl.xml", _pl_fact_patch.GetString(), key.GetString());
  return name;
}

CString C_org::GetLockFileName() const {
  const CString key = c_org::PathKey(INN);
  if (key.IsEmpty()) return key;
  CString name;
  name.Format("%s_lock_%s_fpl.xml", _pl_fact_patch.GetString(), key.GetString());
  return name;
}

bool C_org::Load(const CString& key) { return LoadFile(key, true); }

bool C_org::LoadStoredFields(const CString& key) { return LoadFile(key, false); }

void C_org::CompleteAfterLoad() {
  SupersededCodes codes;
  for (PaymentRecord& payment : payments) payment.CompleteAfterRead(nullptr, &codes);
}

// Opens no file: the path only proves that the key is usable and goes on to KeepOpeningKey.
bool C_org::LoadStoredFields(const CString& key, std::string& bytes) {
  clear();
  INN = key;
  const CString path = GetFileName();
  return !path.IsEmpty() && ReadFileBytes(key, path, bytes, false);
}

// The payer is cleared before anything is read, so a failed load leaves it empty but for INN and
// the working values. For the same reason key must not be a reference to this object's own INN.
bool C_org::LoadFile(const CString& key, bool complete) {
  clear();
  INN = key;
  const CString path = GetFileName();
  std::string bytes;
  return !path.IsEmpty() && ReadWholeFile(path, bytes) && ReadFileBytes(key, path, bytes, complete);
}

bool C_org::ReadFileBytes(const CString& key, const CString& path, std::string& bytes, bool complete) {
  pugi::xml_document doc;
  if (!LoadXmlBufferInPlace(doc, bytes)) return false;
  const pugi::xml_node root = doc.child("FP");
  if (!root) return false;
  // Replaced OKTMO codes stay in memory; they reach the file with the next save.
  bool changed = false;
  // ReadFp overwrites INN with the file's attribute, so the key the file was opened by is kept
  // apart for the call after it.
  const CString opened = c_org::PathKey(key);
  if (!ReadFp(root, &changed, complete)) return false;
  KeepOpeningKey(&INN, opened, path, 3);
  // ReadFp stamped the payments with the INN it read; KeepOpeningKey may have changed INN since,
  // so they are stamped again.
  for (PaymentRecord& payment : payments) payment.plat_inn = INN;
  from_file = true;
  return true;
}

bool C_org::MayWriteFile(const CString& path) const {
  if (from_file || !FileExists(path)) return true;
  // The trial read goes into a separate object and leaves this payer's fields alone. It is made
  // only when a file exists that this payer neither read nor saved.
  C_org stored;
  return stored.LoadStoredFields(INN);
}

bool C_org::Save() {
  const CString path = GetFileName();
  if (path.IsEmpty()) return false;
  if (!MayWriteFile(path)) {
    CString text;
    text.Format("FP_pl: файл %s не прочитан и не перезаписан", path.GetString());
    WriteErrorLog(21, 3, text);
    return false;
  }
  CreateFolder(_pl_fact_patch);
  pugi::xml_document doc;
  WriteXml(doc);
  if (!SaveXmlFile(doc, path)) return false;
  // Reached only once the file is written, so a failed save leaves the modified flag as it was.
  modified = 0;
  from_file = true;
  return true;
}

bool C_org::WriteXml(pugi::xml_node parent) {
  using namespace c_org;
  if (!parent) return false;
  pugi::xml_node fp = parent.append_child("FP");
  AddTextIfSet(fp, "ID_ORG", ID_ORG);
  // Padding changes the member itself, so after writing, memory and file hold the same key.
  INN = PadInnLeft(INN);
  XmlAddAttr(fp, "INN", INN.GetString());
  for (const TextAttr& a : kContacts) AddTextIfSet(fp, a.name, this->*a.field);
  for (const ShortAttr& a : kFlags)
    if (this->*a.field > 0) XmlAddAttr(fp, a.name, this->*a.field);
  for (const TextAttr& a : kCodes) AddTextIfSet(fp, a.name, this->*a.field);
  // The three date names must match those given to ReadStrict in ReadFp, since unread_dates keeps
  // the texts that did not read as dates.
  unread_dates.AddIfSet(fp, "RD", RD);
  unread_dates.AddIfSet(fp, "LD", LD);
  AddTextIfSet(fp, "O", O);
  AddTextIfSet(fp, "M", M);
  unread_dates.AddIfSet(fp, "DS", DS);
  if (ZR != 0.0) XmlAddDouble(fp, "ZR", ZR);
  for (const TaskRecord& task : tasks) task.WriteXml(fp);
  for (PaymentRecord& payment : payments) payment.WriteXml(fp);
  return true;
}

bool C_org::ReadXml(const pugi::xml_node& node, bool* changed) { return ReadFp(node, changed, true); }

bool C_org::ReadFp(const pugi::xml_node& node, bool* changed, bool complete) {
  using namespace c_org;
  if (node.empty()) return false;
  XmlAttrStr("ID_ORG", &ID_ORG, node);
  XmlAttrStr("INN", &INN, node);
  INN = PadInnLeft(INN);
  for (const TextAttr& a : kContacts) XmlAttrStr(a.name, &(this->*a.field), node);
  for (const ShortAttr& a : kFlags) this->*a.field = XmlAttrInt16(a.name, node);
  for (const TextAttr& a : kCodes) XmlAttrStr(a.name, &(this->*a.field), node);
  unread_dates.ReadStrict("RD", &RD, node);
  unread_dates.ReadStrict("LD", &LD, node);
  XmlAttrStr("O", &O, node);
  XmlAttrStr("M", &M, node);
  unread_dates.ReadStrict("DS", &DS, node);
  XmlAttrDouble("ZR", &ZR, node);
  // The tasks are read in a first walk that counts the payments, which are then read in
  // place: a record is large to move.
  size_t stored = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    const char* name = child.name();
    if (XmlSameName(name, "E")) {
      ++stored;
    } else if (XmlSameName(name, "TASK")) {
      TaskRecord task;
      if (task.ReadXml(child)) tasks.push_back(task);
    }
  }
  // The records already held are counted in because reading appends: with 2 held and 5 E nodes,
  // room is made for 7, and no record moves during the second walk.
  payments.reserve(payments.size() + stored);
  SupersededCodes codes;
  for (pugi::xml_node e = node.first_child(); e; e = e.next_sibling()) {
    if (!XmlSameName(e.name(), "E")) continue;
    PaymentRecord& payment = payments.emplace_back();
    const bool read = complete ? payment.ReadNewXml(e, changed, &codes) : payment.ReadNewStoredFields(e);
    if (!read) {
      // The record was appended before it was read, so one that fails is taken off the end again;
      // the records before it are untouched.
      payments.pop_back();
      continue;
    }
    payment.plat_inn = INN;
  }
  return true;
}

const CString& C_org::GetName() const {
  // Static, because the method returns a reference and the empty text must outlive the call. A
  // reference to the first payment's N lasts only until payments changes.
  static const CString none;
  if (!N.IsEmpty()) return N;
  if (!payments.empty()) return payments[0].N;
  return none;
}

bool C_org::update_attr(CString& stored, CString& imported, CTime importedChangeDate) {
  stored = TrimSpaces(stored);
  imported = TrimSpaces(imported);
  if (stored == imported || imported.IsEmpty()) return false;
  // An empty stored text is filled whatever the dates. Otherwise, with DS on 10 March, an import
  // of 5 March is refused and one of 10 March is taken.
  if (!stored.IsEmpty() && DS > importedChangeDate) return false;
  stored = imported;
  return true;
}

bool C_org::HasDataFiles() const {
  const CString key = c_org::PathKey(INN);
  return !key.IsEmpty() && !EnterpriseFilesOf(key).empty();
}

bool C_org::HasPaymentInYear(int16_t year, bool usePeriodRule) const {
  for (const PaymentRecord& payment : payments) {
    if (payment.GivenAway()) continue;
    if (payment.YR == year) return true;
    // Only a payment with YR 0 gets its period worked out. Asked for 2023, a record with YR 2022
    // is passed over even under the period rule.
    if (!usePeriodRule || payment.YR != 0) continue;
    uint16_t y = 0;
    uint16_t q = 0;
    if (payment.GetPeriod(y, q) == 3 && y == static_cast<uint16_t>(year)) return true;
  }
  return false;
}

bool C_org::HasPaymentInQuarter(int16_t year, int16_t quarter, bool usePeriodRule) const {
  for (const PaymentRecord& payment : payments) {
    if (payment.GivenAway()) continue;
    if (payment.YR == year && payment.KV == quarter) return true;
    // A record that has its YR but another KV is not tried again by period: YR 2023 with KV 1
    // never answers for quarter 2.
    if (!usePeriodRule || payment.YR != 0) continue;
    uint16_t y = 0;
    uint16_t q = 0;
    if (payment.GetPeriod(y, q) == 3 && y == static_cast<uint16_t>(year) &&
        q == static_cast<uint16_t>(quarter))
      return true;
  }
  return false;
}

bool C_org::HasDocumentOnDate(int16_t kind, CTime start, CTime end) const {
  for (const PaymentRecord& payment : payments) {
    if (payment.U != kind) continue;
    if (start.GetTime() == 0 || kind > 3) return true;
    // With kinds above 3 answered before and negative ones skipped here, the index below stays
    // within 0 to 3; kind 2, for example, compares DU.
    if (kind < 0) continue;
    const CTime dates[] = {payment.T, payment.DZ, payment.DU, payment.DO};
    const CTime date = dates[kind];
    if (date >= start && date <= end) return true;
  }
  return false;
}

// One pass looks for a duplicate and finds the highest number. Tasks 1, 2 and 5 give 6, so gaps
// are not refilled, and an empty list gives 1. Any number the caller set in the task is
// overwritten.
bool C_org::AddTask(TaskRecord task) {
  int32_t highest = 0;
  for (const TaskRecord& t : tasks) {
    if (t.IT == task.IT && t.YT == task.YT) return false;
    highest = std::max(highest, t.I);
  }
  task.I = highest + 1;
  tasks.push_back(task);
  return true;
}

bool C_org::DeleteTask(int32_t number) {
  for (auto it = tasks.begin(); it != tasks.end(); ++it) {
    if (it->I != number) continue;
    tasks.erase(it);
    // Returns at once because the erase makes the iterator invalid; the remaining tasks keep their
    // numbers.
    return true;
  }
  return false;
}

bool C_org::FindTask(int32_t type, int16_t year, int16_t& done, int16_t& marked) const {
  // Both results are zeroed first, so they are defined even when no task matches. A DI or DA of 0
  // counts as not set.
  done = 0;
  marked = 0;
  for (const TaskRecord& t : tasks) {
    if (t.IT != type || t.YT != year) continue;
    done = t.DI.GetTime() != 0 ? 1 : 0;
    marked = t.DA.GetTime() != 0 ? 1 : 0;
    return true;
  }
  return false;
}
