#include "documents/archive/c_arch.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "common/codes.h"
#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "documents/archive/archive_hooks.h"
#include "platform/sys/file_system.h"
#include "platform/sys/name_below.h"
#include "platform/ui_services.h"

namespace c_arch {

constexpr char kArchIndex[] = "index_arh.xml";
constexpr char kGroupIndex[] = "index_group.xml";
// The group index of a deleted group, set aside in its folder until the folder is gone.
constexpr char kDeletedIndex[] = "index_group.deleted";
constexpr char kHolder[] = "Архив документов";

CString PadKey(const CString& key) {
  CString padded = key;
  while (padded.GetLength() < 12) padded = "0" + padded;
  return padded;
}

std::string RealPath(const char* path) {
  std::string native = NativePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  char resolved[PATH_MAX];
  if (!realpath(native.c_str(), resolved)) return std::string();
  return resolved;
}

void DeleteFailed(const CString& groupFolder) {
  CString text;
  text.Format("Ошибка удаления папки документов группы:\n%s", ShownPath(groupFolder).GetString());
  AfxMessageBox(text);
}

// A validity date counts when its year is after 1980.
bool IsSetDate(CTime t) { return t.GetTime() > 0 && t.GetYear() > 1980; }

// Whether the walked path names a file of that name.
bool IsFileNamed(const CString& path, const char* name) {
  return path.Right(static_cast<int>(std::strlen(name)) + 1) == CString("\\") + name;
}

// Whether the name is one a group folder is made with: "<number>_<seconds>".
bool IsGroupFolderName(const CString& name) {
  const int underscore = name.Find('_');
  return underscore > 0 && underscore + 1 < name.GetLength() && IsAllDigits(name.Left(underscore)) &&
         IsAllDigits(name.Mid(underscore + 1));
}

// A group's folder below the organisation folder, by the text it was found at; none for
// a folder elsewhere.
std::optional<NameBelow> GroupBelow(const CString& folder, const CString& groupFolder) {
  if (folder.IsEmpty() || groupFolder.Left(folder.GetLength()) != folder) return std::nullopt;
  CString rest = groupFolder.Mid(folder.GetLength());
  rest.TrimRight('\\');
  return NameBelow::Relative(folder, rest);
}

// Removes the folder of a group whose index was set aside: every other entry first, so
// that a kill leaves the set-aside index that tells what the folder is, then the rest with
// the folder. Only bare file names of the folder go, through its descriptor and never
// through a link; an entry named otherwise is foreign (in foreign) and stays, and with it
// the set-aside index and the folder. Whether the folder is gone.
bool RemoveDeletedGroup(const NameBelow& group, std::vector<CString>& foreign) {
  for (const FindEntry& entry : FindNames(group, "*")) {
    if (entry.name == kDeletedIndex) continue;
    const std::optional<NameBelow> name = group.Child(entry.name);
    if (!name) {
      foreign.push_back(entry.name);
      continue;
    }
    if (entry.isDirectory)
      DeleteFolderTree(*name);
    else
      DeleteFileAt(*name);
    ArchiveDeleteStepDone();
  }
  return foreign.empty() && DeleteFolderTree(group);
}

// The entries that kept a deleted group's folder, for the user to remove.
void SayForeign(const NameBelow& group, const std::vector<CString>& foreign) {
  constexpr size_t kListed = 10;
  CString text;
  text.Format("Папка документов группы удалена не вся:\n%s\n\nВ ней остались файлы с недопустимыми именами, "
              "их нужно удалить вручную:",
              ShownPath(group.FullPath()).GetString());
  for (size_t i = 0; i < foreign.size() && i < kListed; ++i) text += "\n" + foreign[i];
  if (foreign.size() > kListed) text.AppendFormat("\n... и еще %d", static_cast<int>(foreign.size() - kListed));
  AfxMessageBox(text);
}

// Completes the removal of a group that a kill stopped after its index was set aside:
// the set-aside index found at the path, in a group folder (a direct subfolder of the
// organisation folder named as groups are) that holds no index. What stays for a foreign
// entry is said once a run.
void CompleteRemoval(const CString& folder, const CString& marker) {
  const int cut = marker.GetLength() - folder.GetLength() - static_cast<int>(std::strlen(kDeletedIndex)) - 1;
  const CString name = cut > 0 ? marker.Mid(folder.GetLength(), cut) : CString();
  const std::optional<NameBelow> group = IsGroupFolderName(name) ? NameBelow::Bare(folder, name) : std::nullopt;
  if (!group || FileExists(group->Child(kGroupIndex)->FullPath())) return;
  static std::set<std::string> said;
  std::vector<CString> foreign;
  if (!RemoveDeletedGroup(*group, foreign) && !foreign.empty() && said.insert(NativePath(group->FullPath())).second)
    SayForeign(*group, foreign);
}

}  // namespace c_arch

bool IsInsideFolder(const char* path, const char* folder) {
  const std::string real = c_arch::RealPath(path);
  const std::string base = c_arch::RealPath(folder);
  if (real.empty() || base.empty()) return false;
  return real.size() > base.size() && real.compare(0, base.size(), base) == 0 && real[base.size()] == '/';
}

// ---- C_ARCH_DOC ----

void C_ARCH_DOC::Clear() {
  const CString source = _D_SRC_PATH;
  *this = C_ARCH_DOC();
  _D_SRC_PATH = source;
}

namespace {

CString ListedDate(CTime t) { return t.GetTime() != 0 && t.GetYear() > 1990 ? t.Format("%d.%m.%Y") : CString(); }

// The moment of storing that the stored file's name holds after the document's number.
CTime StoredAt(const C_ARCH_DOC& doc) {
  CString number;
  number.Format("%ld", static_cast<long>(doc._D_ID));
  const CString seconds = doc._D_FILE.Mid(number.GetLength());
  if (doc._D_FILE.Left(number.GetLength()) != number || seconds.GetLength() < 9 || seconds.GetLength() > 10 ||
      !IsAllDigits(seconds))
    return CTime();
  const long long value = std::atoll(seconds);
  return value <= INT_MAX ? CTime(static_cast<int32_t>(value)) : CTime();
}

}  // namespace

CString C_ARCH_DOC::DateText() const {
  for (const CTime t : {_D_DATE, _D_ADDED, StoredAt(*this)}) {
    const CString date = ListedDate(t);
    if (!date.IsEmpty()) return date;
  }
  return CString();
}

bool C_ARCH_DOC::ReadXml(const pugi::xml_node& node) {
  Clear();
  if (!node) return false;
  XmlAttrInt("I", &_D_ID, node);
  XmlAttrStr("N", &_D_NAME, node);
  XmlAttrStr("ND", &_D_NOTE, node);
  unread_dates.ReadStrict("CT", &_D_ADDED, node);
  unread_dates.ReadStrict("DT", &_D_DATE, node);
  XmlAttrStr("F", &_D_FILE, node);
  XmlAttrStr("SF", &_D_SRC_NAME, node);
  XmlAttrStr("GHASH", &_D_HASH, node);
  XmlAttrInt("S1", &_D_ST1, node);
  XmlAttrInt("S2", &_D_ST2, node);
  return true;
}

void C_ARCH_DOC::WriteXml(pugi::xml_node parent) const {
  if (!parent) return;
  pugi::xml_node node = parent.append_child("GDOC");
  XmlAddAttr(node, "I", _D_ID);
  XmlAddAttr(node, "N", _D_NAME);
  if (!_D_NOTE.IsEmpty()) XmlAddAttr(node, "ND", _D_NOTE);
  unread_dates.AddIfSet(node, "CT", _D_ADDED);
  unread_dates.AddIfSet(node, "DT", _D_DATE);
  XmlAddAttr(node, "F", _D_FILE);
  XmlAddAttr(node, "SF", _D_SRC_NAME);
  XmlAddAttr(node, "GHASH", _D_HASH);
  if (_D_ST1 != 0) XmlAddAttr(node, "S1", _D_ST1);
  if (_D_ST2 != 0) XmlAddAttr(node, "S2", _D_ST2);
}

CString ListedDocuments(const char* heading, const std::vector<C_ARCH_DOC>& docs) {
  constexpr size_t kListed = 10;
  CString text = heading;
  for (size_t i = 0; i < docs.size() && i < kListed; ++i)
    text += "\n" + (docs[i]._D_NAME.IsEmpty() ? docs[i]._D_FILE : docs[i]._D_NAME);
  if (docs.size() > kListed) text.AppendFormat("\n... и еще %d", static_cast<int>(docs.size() - kListed));
  return text;
}

// ---- C_ARCH_GROUP ----

void C_ARCH_GROUP::Clear() { *this = C_ARCH_GROUP(); }

bool C_ARCH_GROUP::ReadXml(const pugi::xml_node& node) {
  Clear();
  if (!node) return false;
  XmlAttrInt("I", &_G_ID, node);
  unread_dates.ReadStrict("CT", &_G_CREATED, node);
  XmlAttrInt("GID", &_G_TYPE, node);
  _G_YEAR = XmlAttrInt16("GY", node);
  XmlAttrStr("NG", &_G_NAME, node);
  XmlAttrStr("NOTEG", &_G_NOTE, node);
  _G_HS = XmlAttrInt16("HS", node);
  unread_dates.ReadStrict("DS", &_G_DATE_FROM, node);
  unread_dates.ReadStrict("DE", &_G_DATE_TO, node);
  XmlAttrStr("NOM", &_G_NOM, node);
  XmlAttrStr("GUID", &_G_GUID, node);
  XmlAttrStr("PU", &_G_USERS, node);
  XmlAttrInt("LD", &_G_LAST_D_ID, node);
  for (pugi::xml_node child = node.child("GDOC"); child; child = child.next_sibling("GDOC")) {
    C_ARCH_DOC doc;
    if (doc.ReadXml(child)) _G_DOC_v.push_back(doc);
  }
  return true;
}

bool C_ARCH_GROUP::EnsureGuid() {
  if (_G_GUID.IsEmpty()) _G_GUID = _ret_GUID(false);
  return !_G_GUID.IsEmpty();
}

void C_ARCH_GROUP::WriteXml(pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child("GROUP");
  XmlAddAttr(node, "I", _G_ID);
  unread_dates.Add(node, "CT", _G_CREATED);
  XmlAddAttr(node, "GID", _G_TYPE);
  if (_G_YEAR != 0) XmlAddAttr(node, "GY", _G_YEAR);
  XmlAddAttr(node, "NG", _G_NAME);
  XmlAddAttr(node, "NOTEG", _G_NOTE);
  // A period text that did not read as a date is written back as it was.
  const bool from = c_arch::IsSetDate(_G_DATE_FROM) || unread_dates.Holds("DS");
  const bool to = c_arch::IsSetDate(_G_DATE_TO) || unread_dates.Holds("DE");
  if (from || to) XmlAddAttr(node, "HS", _G_HS);
  if (from) unread_dates.Add(node, "DS", _G_DATE_FROM);
  if (to) unread_dates.Add(node, "DE", _G_DATE_TO);
  XmlAddAttr(node, "NOM", _G_NOM);
  EnsureGuid();
  XmlAddAttr(node, "GUID", _G_GUID);
  XmlAddAttr(node, "PU", _G_USERS);
  if (_G_LAST_D_ID != 0) XmlAddAttr(node, "LD", _G_LAST_D_ID);
  for (const C_ARCH_DOC& doc : _G_DOC_v) doc.WriteXml(node);
}

bool C_ARCH_GROUP::_load(const CString& path) {
  Clear();
  if (path.IsEmpty()) return false;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  const pugi::xml_node root = doc.child("GROUP");
  if (!root) return false;
  ReadXml(root);
  if (!FileExists(path)) return false;
  const std::string text = path.GetString();
  const size_t cut = text.find_last_of("\\/");
  _G_FOLDER = CString(cut == std::string::npos ? "" : text.substr(0, cut).c_str()) + "\\";
  RememberAsRead();
  return true;
}

void C_ARCH_GROUP::RememberAsRead() {
  read_.reset();
  read_ = std::make_shared<const C_ARCH_GROUP>(*this);
}

bool C_ARCH_GROUP::_save() {
  if (_G_FOLDER.IsEmpty()) return false;
  CreateFolder(_G_FOLDER);
  std::stable_sort(_G_DOC_v.begin(), _G_DOC_v.end(),
            [](const C_ARCH_DOC& a, const C_ARCH_DOC& b) { return a._D_ADDED < b._D_ADDED; });
  pugi::xml_document doc;
  WriteXml(doc);
  if (!SaveXmlFile(doc, IndexPath(), "", XmlLineEnd::CrLf)) {
    AfxMessageBox("Ошибка сохранения данных группы документов!");
    return false;
  }
  _G_CHANGED = false;
  RememberAsRead();
  return true;
}

CString C_ARCH_GROUP::IndexPath() const { return _G_FOLDER + c_arch::kGroupIndex; }

CString C_ARCH_GROUP::DocPath(const C_ARCH_DOC& doc) const {
  if (_G_FOLDER.IsEmpty() || !IsBareFileName(doc._D_FILE)) return CString();
  return _G_FOLDER + doc._D_FILE;
}

// ---- C_ARCH ----

CString C_ARCH::GetFolder() {
  if (_INN.IsEmpty()) return CString();  // no organisation: all zeros would name one
  _INN = c_arch::PadKey(_INN);
  if (_INN.GetLength() > 12 || !IsSafePathKey(_INN)) return CString();
  CString folder;
  folder.Format("%s%s\\", _archive_patch.GetString(), _INN.GetString());
  return folder;
}

CString C_ARCH::GetIndexPath() {
  const CString folder = GetFolder();
  return folder.IsEmpty() ? CString() : folder + c_arch::kArchIndex;
}

bool C_ARCH::_load(const CString& key, int32_t user) {
  _INN = key;
  _USER_ID = user;
  const CString path = GetIndexPath();
  if (path.GetLength() < 12) return false;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return false;
  // The caller's key names the folders: an index that names another organisation
  // does not move the archive elsewhere.
  const CString callerKey = _INN;
  _INN.Empty();
  _NAME.Empty();
  _ADDR.Empty();
  _GROUP_v.clear();
  _CHANGED = false;
  const pugi::xml_node root = doc.child("ARCHD");
  if (!root) {
    _INN = callerKey;
    return false;
  }
  ReadXml(root);
  KeepOpeningKey(&_INN, callerKey, path, 1);
  read_name_ = _NAME;
  read_addr_ = _ADDR;
  _loadGroups();
  return true;
}

void C_ARCH::_loadGroups() { _GROUP_v = ReadGroups(); }

std::vector<C_ARCH_GROUP> C_ARCH::ReadGroups() {
  std::vector<C_ARCH_GROUP> groups;
  const CString folder = GetFolder();
  if (folder.IsEmpty()) return groups;
  std::vector<CString> paths;
  CollectFilesRecursive(folder, paths);
  for (const CString& path : paths) {
    if (!IsInsideFolder(path, folder)) continue;
    if (c_arch::IsFileNamed(path, c_arch::kDeletedIndex)) {
      c_arch::CompleteRemoval(folder, path);
      continue;
    }
    if (!c_arch::IsFileNamed(path, c_arch::kGroupIndex)) continue;
    C_ARCH_GROUP group;
    if (!group._load(path)) continue;
    group._G_INN = _INN;
    group._G_USER_ID = _USER_ID;
    groups.push_back(group);
  }
  return groups;
}

int C_ARCH::StoredGroupOf(int32_t type, int16_t year) {
  for (C_ARCH_GROUP& stored : ReadGroups()) {
    if (stored._G_TYPE != type || stored._G_YEAR != year) continue;
    for (size_t i = 0; i < _GROUP_v.size(); ++i)
      if (_GROUP_v[i]._G_FOLDER == stored._G_FOLDER) return static_cast<int>(i);
    _GROUP_v.push_back(std::move(stored));
    return static_cast<int>(_GROUP_v.size()) - 1;
  }
  return -1;
}

bool C_ARCH::ReadXml(const pugi::xml_node& node) {
  if (!node) return false;
  XmlAttrStr("INN", &_INN, node);
  XmlAttrStr("N", &_NAME, node);
  XmlAttrStr("A", &_ADDR, node);
  XmlAttrInt("LG", &_LAST_G_ID, node);
  _INN = c_arch::PadKey(_INN);
  return true;
}

bool C_ARCH::WriteXml(pugi::xml_node parent) const {
  if (!parent) return false;
  pugi::xml_node node = parent.append_child("ARCHD");
  XmlAddAttr(node, "INN", c_arch::PadKey(_INN));
  if (!_NAME.IsEmpty()) XmlAddAttr(node, "N", _NAME);
  if (!_ADDR.IsEmpty()) XmlAddAttr(node, "A", _ADDR);
  if (_LAST_G_ID != 0) XmlAddAttr(node, "LG", _LAST_G_ID);
  return true;
}

bool C_ARCH::ReadStoredIndex(const CString& path, C_ARCH& stored) const {
  if (!FileExists(path)) return true;
  pugi::xml_document doc;
  if (LoadXmlFile(doc, path) && stored.ReadXml(doc.child("ARCHD"))) return true;
  AfxMessageBox("Файл не прочитан:\n" + ShownPath(path));
  return false;
}

bool C_ARCH::SaveMerged(const CString& path, C_ARCH& stored) {
  if (_NAME != read_name_) stored._NAME = _NAME;
  if (_ADDR != read_addr_) stored._ADDR = _ADDR;
  stored._LAST_G_ID = std::max(stored._LAST_G_ID, _LAST_G_ID);
  stored._INN = _INN;  // the caller's key names the folder
  pugi::xml_document doc;
  stored.WriteXml(doc);
  if (!SaveXmlFile(doc, path, "", XmlLineEnd::CrLf)) return false;
  _NAME = read_name_ = stored._NAME;
  _ADDR = read_addr_ = stored._ADDR;
  _LAST_G_ID = stored._LAST_G_ID;
  _CHANGED = false;
  return true;
}

bool C_ARCH::UnderIndexLock(const std::function<bool(const CString& path, C_ARCH& stored)>& work) {
  const CString folder = GetFolder();
  const CString path = GetIndexPath();
  if (folder.IsEmpty() || path.IsEmpty()) return false;
  CreateFolder(_archive_patch);
  CreateFolder(folder);
  FileLock lock;
  if (!lock.LockAfterWait(path, c_arch::kHolder)) return false;
  // The groups another program made before the lock was taken are looked for in the
  // folder as it is now, not as listed before this program's lock file came.
  ListFolderAnew(folder);
  C_ARCH stored;
  const bool done = ReadStoredIndex(path, stored) && work(path, stored);
  lock.Unlock();
  return done;
}

bool C_ARCH::_save() {
  return UnderIndexLock([&](const CString& path, C_ARCH& stored) { return SaveMerged(path, stored); });
}

int32_t C_ARCH::HighestGroupId(const C_ARCH& stored) {
  // A group folder is named by its number, an underscore and its creation time.
  int32_t highest = std::max(stored._LAST_G_ID, _LAST_G_ID);
  for (const FindEntry& entry : FindNames(GetFolder() + "*"))
    if (entry.isDirectory) highest = std::max(highest, xml_text::Int32(entry.name.GetString()));
  for (const C_ARCH_GROUP& other : _GROUP_v) highest = std::max(highest, other._G_ID);
  return highest;
}

int C_ARCH::add_GROUP(C_ARCH_GROUP& g) { return AddGroup(g, false); }

int C_ARCH::GroupOfKind(C_ARCH_GROUP& g) { return AddGroup(g, true); }

int C_ARCH::AddGroup(C_ARCH_GROUP& g, bool onePerKind) {
  if (GetFolder().IsEmpty()) return -1;
  CreateFolder(_archive_patch);
  if (g._G_INN.IsEmpty()) {
    g._G_INN = _INN;
  } else if (g._G_INN != _INN) {
    AfxMessageBox("ИНН документов группы различно!");
    return -1;
  }
  g._G_USER_ID = _USER_ID;
  if (!g._G_GUID.IsEmpty()) {
    for (const C_ARCH_GROUP& other : _GROUP_v) {
      if (other._G_GUID.CompareNoCase(g._G_GUID) == 0) {
        AfxMessageBox("Такая группа существует! Описать процедуру синхронизации!");
        return -1;
      }
    }
  }
  // The number is issued under the index's lock, past every number ever issued; one
  // group of a kind and year is looked for under the same lock.
  int stored = -1;
  if (!UnderIndexLock([&](const CString& path, C_ARCH& index) {
        if (onePerKind && (stored = StoredGroupOf(g._G_TYPE, g._G_YEAR)) >= 0) return true;
        return CreateLockedGroup(g, path, index);
      }))
    return -1;
  if (stored >= 0) return stored;
  _GROUP_v.push_back(g);
  return static_cast<int>(_GROUP_v.size()) - 1;
}

bool C_ARCH::CreateLockedGroup(C_ARCH_GROUP& g, const CString& path, C_ARCH& stored) {
  const CTime now = CTime::GetCurrentTime();
  g._G_ID = NextIssuedNumber(HighestGroupId(stored));
  if (g._G_ID == 0) {
    AfxMessageBox("Нет свободного номера для новой группы документов:\n" + ShownPath(path));
    return false;
  }
  g._G_FOLDER.Format("%s%ld_%ld\\", GetFolder().GetString(), static_cast<long>(g._G_ID),
                     static_cast<long>(now.GetTime()));
  g._G_CREATED = now;
  if (DirectoryExists(g._G_FOLDER) || !CreateFolder(g._G_FOLDER)) {
    CString text;
    text.Format("Ошибка создания папки документов группы:\n%s", ShownPath(g._G_FOLDER).GetString());
    AfxMessageBox(text);
    return false;
  }
  // The stored copy takes the GUID its index will hold, so the group keeps one identity.
  g.EnsureGuid();
  // A group whose index could not be written is no group: its folder goes again.
  if (!g._save()) {
    DeleteFolderTree(g._G_FOLDER);
    return false;
  }
  // Nor is a group whose number the organisation's index does not keep: it could be
  // issued again.
  _LAST_G_ID = std::max(_LAST_G_ID, g._G_ID);
  if (SaveMerged(path, stored)) return true;
  DeleteFolderTree(g._G_FOLDER);
  CString text;
  text.Format("Ошибка сохранения данных о документах предприятия ИНН:\n%s", g._G_INN.GetString());
  AfxMessageBox(text);
  return false;
}

bool C_ARCH::del_GROUP(int index) {
  if (index < 0 || index >= static_cast<int>(_GROUP_v.size())) return false;
  const CString groupFolder = _GROUP_v[static_cast<size_t>(index)]._G_FOLDER;
  // Only a group folder below the organisation folder is deleted, reached without a link.
  if (!c_arch::GroupBelow(GetFolder(), groupFolder)) {
    c_arch::DeleteFailed(groupFolder);
    return false;
  }
  // A document the group holds otherwise than its copy read it was added or changed
  // elsewhere: the removal is asked again with it named, "Нет" the default answer.
  for (;;) {
    std::vector<C_ARCH_DOC> added, changed;
    const int deleted = DeleteGroupAsShown(index, added, changed);
    if (deleted >= 0) return deleted == 1;
    CString text;
    if (!added.empty())
      text = ListedDocuments("В папке документов есть документы, добавленные на другом рабочем месте:", added);
    if (!changed.empty())
      text += (text.IsEmpty() ? "" : "\n\n") +
              ListedDocuments("В папке документов есть документы, измененные на другом рабочем месте:", changed);
    if (AfxMessageBox(text + "\n\nУдалить Папку документов?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return false;
  }
}

int C_ARCH::DeleteGroupAsShown(int index, std::vector<C_ARCH_DOC>& added, std::vector<C_ARCH_DOC>& changed) {
  C_ARCH_GROUP& group = _GROUP_v[static_cast<size_t>(index)];
  const CString groupFolder = group._G_FOLDER;
  const CString groupIndex = group.IndexPath();
  const std::optional<NameBelow> below = c_arch::GroupBelow(GetFolder(), groupFolder);
  if (!below) {
    c_arch::DeleteFailed(groupFolder);
    return 0;
  }
  // A group that another workstation is changing stays.
  FileLock groupLock;
  if (DirectoryExists(groupFolder) && !groupLock.LockAfterWait(groupIndex, c_arch::kHolder)) return 0;
  if (!FileExists(groupIndex)) {
    // Deleted elsewhere already: what was asked is done.
    groupLock.Unlock();
    _GROUP_v.erase(_GROUP_v.begin() + index);
    return 1;
  }
  C_ARCH_GROUP stored;
  if (!stored._load(groupIndex)) {
    groupLock.Unlock();
    AfxMessageBox("Файл не прочитан:\n" + ShownPath(groupIndex));
    return 0;
  }
  group.DocsNotAsRead(stored, added, changed);
  if (!added.empty() || !changed.empty()) {
    groupLock.Unlock();
    // The window shows the group as it is stored now.
    stored._G_INN = _INN;
    stored._G_USER_ID = _USER_ID;
    group = std::move(stored);
    return -1;
  }
  // The index keeps the group's number before the group goes, so that no later group
  // takes it.
  _LAST_G_ID = std::max(_LAST_G_ID, group._G_ID);
  const bool kept = UnderIndexLock([&](const CString& path, C_ARCH& arch) {
    if (SaveMerged(path, arch)) return true;
    CString text;
    text.Format("Ошибка сохранения данных о документах предприятия ИНН:\n%s", _INN.GetString());
    AfxMessageBox(text);
    return false;
  });
  if (!kept) {
    groupLock.Unlock();
    return 0;
  }
  ArchiveDeleteStepDone();
  // One rename deletes the group: no listing takes a folder without its index for one.
  const bool setAside = MoveFileTo(*below->Child(c_arch::kGroupIndex), *below->Child(c_arch::kDeletedIndex));
  groupLock.Unlock();
  if (!setAside) {
    c_arch::DeleteFailed(groupFolder);
    return 0;
  }
  ArchiveDeleteStepDone();
  _GROUP_v.erase(_GROUP_v.begin() + index);
  // What stays of the folder is removed by the next reading of the archive.
  std::vector<CString> foreign;
  if (c_arch::RemoveDeletedGroup(*below, foreign)) return 1;
  if (foreign.empty())
    c_arch::DeleteFailed(groupFolder);
  else
    c_arch::SayForeign(*below, foreign);
  return 1;
}

int C_ARCH::find_GROUP(int32_t type, int16_t year) const {
  for (size_t i = 0; i < _GROUP_v.size(); ++i)
    if (_GROUP_v[i]._G_TYPE == type && _GROUP_v[i]._G_YEAR == year) return static_cast<int>(i);
  return -1;
}
