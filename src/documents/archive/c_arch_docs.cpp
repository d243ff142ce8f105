// The documents of a group: adding a file as a stored ZIP archive, opening a stored
// document, and the group's access list.

#include <algorithm>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/codes.h"
#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "documents/archive/archive_hooks.h"
#include "documents/archive/c_arch.h"
#include "common/zip/zip_archive.h"
#include "model/user_spr.h"
#include "payments/report_builder.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/uf_data.h"
#include "payments/treasury/vipiska_data.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/folder_listing.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"
#include "platform/win/shell.h"

namespace c_arch_docs {

constexpr int kMaxSameNames = 50;

bool IsTreasuryType(int32_t type) {
  return type == ARCH_TYPE_STATEMENTS || type == ARCH_TYPE_SETTLEMENT_DOCS || type == ARCH_TYPE_NOTICES;
}

CString LastComponent(const CString& path) {
  const std::string text = path.GetString();
  const size_t cut = text.find_last_of("\\/");
  return CString(cut == std::string::npos ? text.c_str() : text.substr(cut + 1).c_str());
}

uint32_t StoreFile(const CString& target, const CString& entryName, const CString& source) {
  ZipHandle zip = ZipCreateArchive(target);
  const uint32_t added = ZipAddFile(zip, entryName, source);
  const uint32_t closed = ZipCloseArchive(zip);
  return added != kZipOk ? added : closed;
}

void ShowText(const char* format, const char* a, const char* b = "") {
  CString text;
  text.Format(format, a, b);
  AfxMessageBox(text);
}

// The statement as its workbook: every payment of every payer into one table.
bool ViewStatement(const CString& path, const C_ARCH_DOC& doc) {
  VipiskaData data;
  if (path.IsEmpty() || !data.ReadTreasuryVtFile(path, 1)) return false;
  data.ConvertToPayments();
  CReportBuilder builder;
  KbkGroupTable table;
  for (const C_org& payer : data.ORG_v)
    for (const PaymentRecord& p : payer.payments) table.payments.push_back(p);
  builder.groups.push_back(table);
  builder.number = 20;
  builder.count_text = doc._D_DATE.Format("%d.%m.%Y");
  WriteArchiveReport(builder);
  return true;
}

// Whether the folder has room for the entry: no entry of 2 GiB or more (its size reads
// as negative), none above the free space. The message names the refusal.
bool RoomForEntry(int folder, const ZipEntryInfo& info) {
  if (info.uncompressed_size < 0) {
    ShowText("Файл в архиве больше 2 ГБ, он не будет распакован:\n%s", info.name);
    return false;
  }
  if (ArchiveFreeSpaceOf(folder) < static_cast<uint64_t>(info.uncompressed_size)) {
    ShowText("Недостаточно места на диске для распаковки файла:\n%s", info.name);
    return false;
  }
  return true;
}

// A name not taken in the folder: the name, else "(n)" and the name; empty past 50.
CString FreeName(int folder, const CString& name) {
  CString free = name;
  for (int n = 1; n <= kMaxSameNames + 1; ++n) {
    struct stat taken;
    if (fstatat(folder, cp1251::ToUtf8(free.GetString()).c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0) return free;
    free.Format("(%d)%s", n, name.GetString());
  }
  ShowText("Количество открытых одноименных файлов больше 50!\n\n%s", g_UserTempFolder + free);
  return CString();
}

// The files this run unpacked into the user's temporary folder: the next view deletes
// them, and nothing else there (printed documents stay).
std::vector<CString>& UnpackedFiles() {
  static std::vector<CString> files;
  return files;
}

// The shell could not open the unpacked file: the message says why.
void ShowOpenFailure(const CString& target, intptr_t code) {
  const char* reason = code == SE_ERR_NOASSOC ? "Нет программы для просмотра файлов этого вида."
                       : code == SE_ERR_FNF   ? "Файл не найден."
                                              : "Файл лежит вне папки временных файлов.";
  ShowText("Не удалось открыть файл:\n%s\n\n%s", target, reason);
}

// Extracts the only entry into the user's temporary folder under the name the index
// records (else the entry's last name component) and opens it there. The folder is
// opened once, as a real folder of the user's own, and the file made inside it.
bool ViewStoredFile(const CString& path, const CString& recordedName) {
  ZipHandle zip = path.IsEmpty() ? nullptr : ZipOpenArchive(path);
  ZipEntryInfo info;
  ZipGetEntryInfo(zip, -1, &info);
  if (info.index != 1) {
    CString text;
    text.Format("Ошибка количества файлов в архиве: %d", info.index);
    AfxMessageBox(text);
    ZipCloseArchive(zip);
    return false;
  }
  ZipGetEntryInfo(zip, 0, &info);
  const CString name = recordedName.IsEmpty() ? LastComponent(info.name) : recordedName;
  if ((info.attributes & 0x10) || !IsBareFileName(name) || g_UserTempFolder.IsEmpty()) {
    ShowText("Недопустимое имя файла в архиве:\n%s", recordedName.IsEmpty() ? info.name : name.GetString());
    ZipCloseArchive(zip);
    return false;
  }
  const int folder = ClearTempFiles(UnpackedFiles()) ? OpenUserTempFolder() : -1;
  if (folder >= 0) UnpackedFiles().clear();
  const CString free = folder < 0 || !RoomForEntry(folder, info) ? CString() : FreeName(folder, name);
  const uint32_t extracted = free.IsEmpty() ? kZipErrArgs : ZipExtractToFileAt(zip, 0, folder, free);
  ZipCloseArchive(zip);
  if (folder >= 0) close(folder);
  if (free.IsEmpty()) return false;
  const CString target = g_UserTempFolder + free;
  if (extracted != kZipOk) {
    ShowText("Ошибка распаковки файла из архива:\n%s", target);
    return false;
  }
  UnpackedFiles().push_back(free);
  const intptr_t opened = ShellOpenInside(g_UserTempFolder, target);
  if (opened <= 32) {
    ShowOpenFailure(target, opened);
    return false;
  }
  return true;
}

// The field as this program has it where it changed it since it read it.
template <class T>
void TakeChanged(T& stored, const T& own, const T& read) {
  if (!(own == read)) stored = own;
}

C_ARCH_DOC* FindDoc(std::vector<C_ARCH_DOC>& docs, const CString& file) {
  const auto found = std::find_if(docs.begin(), docs.end(), [&](const C_ARCH_DOC& d) { return d._D_FILE == file; });
  return found == docs.end() ? nullptr : &*found;
}

const C_ARCH_DOC* FindDoc(const std::vector<C_ARCH_DOC>& docs, const CString& file) {
  return FindDoc(const_cast<std::vector<C_ARCH_DOC>&>(docs), file);
}

// Whether the two hold the same stored fields: their GDOC elements are the same.
bool SameStoredFields(const C_ARCH_DOC& a, const C_ARCH_DOC& b) {
  return SameWritten(a, b, [](pugi::xml_node parent, const C_ARCH_DOC& doc) { doc.WriteXml(parent); });
}

// The documents a delete of this program left because another workstation changed them.
void SayKept(const std::vector<C_ARCH_DOC>& kept) {
  if (kept.size() == 1)
    AfxMessageBox(ListedDocuments("Документ изменен на другом рабочем месте и не удален:", kept));
  else if (!kept.empty())
    AfxMessageBox(ListedDocuments("Документы изменены на другом рабочем месте и не удалены:", kept));
}

// Whether this program changed a field of the document that a save applies.
bool EditedHere(const C_ARCH_DOC& own, const C_ARCH_DOC& read) {
  return own._D_NAME != read._D_NAME || own._D_NOTE != read._D_NOTE || !(own._D_DATE == read._D_DATE) ||
         own._D_ST1 != read._D_ST1 || own._D_ST2 != read._D_ST2;
}

}  // namespace c_arch_docs

bool ReadTreasuryFileDate(int32_t type, const CString& path, CTime& date) {
  if (type == ARCH_TYPE_STATEMENTS) {
    VipiskaData data;
    if (!data.ReadTreasuryVtFile(path, 0)) return false;
    date = data.date;
  } else if (type == ARCH_TYPE_SETTLEMENT_DOCS) {
    _BD_DATA data;
    if (!data.ReadTreasuryBdFile(path, 0)) return false;
    date = data.file_date;
  } else {
    _UF_DATA data;
    if (!data.ReadTreasuryUfFile(path, 0)) return false;
    date = data.file_date;
  }
  return true;
}

bool C_ARCH_GROUP::MayUse(int32_t user) const {
  const int found = g_Users.FindUserById(user);
  if (found >= 0 && g_Users.users[found].rol == ROLE_ADMIN) return true;
  std::vector<_USER_REC> listed;
  TextToUserList(_G_USERS, listed);
  if (listed.empty()) return true;
  for (const _USER_REC& u : listed)
    if (u.id == user) return true;
  return false;
}

bool C_ARCH_GROUP::add_DOC(C_ARCH_DOC& d, bool deleteSource, bool showMessages) {
  std::vector<C_ARCH_DOC> docs{d};
  const bool added = add_DOCS(docs, deleteSource, showMessages)[0];
  d = docs[0];
  return added;
}

std::vector<char> C_ARCH_GROUP::add_DOCS(std::vector<C_ARCH_DOC>& docs, bool deleteSource, bool showMessages,
                                         const std::function<bool(size_t)>& step) {
  std::vector<char> added(docs.size(), 0);
  if (_G_FOLDER.IsEmpty()) {
    AfxMessageBox("_G_FOLDER.IsEmpty()");
    return added;
  }
  std::vector<size_t> stored;
  ChangeDocs([&] {
    {
      // The stored files are flushed together, before the index names any of them.
      BulkCommit files;
      for (size_t i = 0; i < docs.size(); ++i) {
        if (step && !step(i)) break;
        if (docs[i]._D_SRC_PATH.IsEmpty()) {
          AfxMessageBox("Не определено имя исходного файла!");
          continue;
        }
        if (StoreLockedDoc(docs[i], showMessages)) stored.push_back(i);
      }
      files.Commit();
      for (const std::string& failed : files.Failed()) {
        const auto at = std::find_if(stored.begin(), stored.end(),
                                     [&](size_t i) { return DocPath(docs[i]) == failed.c_str(); });
        if (at == stored.end()) continue;
        c_arch_docs::ShowText("Ошибка добавления файла в папку архива!\n%s\n%s", docs[*at]._D_SRC_PATH,
                              failed.c_str());
        ForgetDoc(docs[*at]._D_FILE);
        stored.erase(at);
      }
    }
    if (stored.empty()) return false;
    if (_save()) return true;
    // No saved index names the stored copies: they go again.
    for (size_t i : stored) {
      ForgetDoc(docs[i]._D_FILE);
      DeleteFileAt(DocPath(docs[i]));
    }
    stored.clear();
    return false;
  });
  // A source goes only once the index names its stored copy.
  for (size_t i : stored) {
    added[i] = 1;
    if (deleteSource) ShellFileOp().Delete(docs[i]._D_SRC_PATH, false);
  }
  return added;
}

void C_ARCH_GROUP::ForgetDoc(const CString& file) {
  std::erase_if(_G_DOC_v, [&](const C_ARCH_DOC& held) { return held._D_FILE == file; });
}

bool C_ARCH_GROUP::ChangeDocs(const std::function<bool()>& change) {
  const CString index = IndexPath();
  if (!DirectoryExists(_G_FOLDER)) {
    c_arch_docs::ShowText("Группа документов удалена на другом рабочем месте:\n%s", ShownPath(_G_FOLDER));
    return false;
  }
  FileLock lock;
  if (!lock.LockAfterWait(index, "Архив документов")) return false;
  const bool changed = ReadDocsAgain(index) && change();
  lock.Unlock();
  return changed;
}

bool C_ARCH_GROUP::del_DOC(const C_ARCH_DOC& shownDoc) {
  // A copy: the document may be one of this group's, which the fresh read replaces.
  const C_ARCH_DOC shown = shownDoc;
  CString path;
  const bool saved = ChangeDocs([&] {
    C_ARCH_DOC* stored = c_arch_docs::FindDoc(_G_DOC_v, shown._D_FILE);
    if (!stored) return true;
    // Changed elsewhere since it was shown: it stays, as the group now holds it.
    if (!c_arch_docs::SameStoredFields(*stored, shown)) {
      c_arch_docs::SayKept({*stored});
      return false;
    }
    path = DocPath(*stored);
    ForgetDoc(shown._D_FILE);
    return _save();
  });
  // The stored file goes once no saved index names it.
  if (saved && !path.IsEmpty() && !DeleteFileAt(path)) AfxMessageBox("Ошибка удаления файла!");
  return saved;
}

const C_ARCH_DOC* C_ARCH_GROUP::DocAsRead(const CString& file) const {
  return c_arch_docs::FindDoc(read_ ? read_->_G_DOC_v : _G_DOC_v, file);
}

void C_ARCH_GROUP::DocsNotAsRead(const C_ARCH_GROUP& stored, std::vector<C_ARCH_DOC>& added,
                                 std::vector<C_ARCH_DOC>& changed) const {
  for (const C_ARCH_DOC& doc : stored._G_DOC_v) {
    const C_ARCH_DOC* asRead = DocAsRead(doc._D_FILE);
    if (!asRead)
      added.push_back(doc);
    else if (!c_arch_docs::SameStoredFields(doc, *asRead))
      changed.push_back(doc);
  }
}

bool C_ARCH_GROUP::ReadDocsAgain(const CString& index) {
  C_ARCH_GROUP stored;
  if (!stored._load(index)) {
    if (FileOrFolderExists(index))
      c_arch_docs::ShowText("Файл не прочитан:\n%s", ShownPath(index));
    else
      c_arch_docs::ShowText("Группа документов удалена на другом рабочем месте:\n%s", ShownPath(_G_FOLDER));
    return false;
  }
  C_ARCH_GROUP merged = stored;  // measured against the group as stored now
  std::vector<C_ARCH_DOC> kept;
  const std::vector<C_ARCH_DOC> lost = ApplyOwnChanges(merged, kept);
  if (lost.size() == 1)
    AfxMessageBox(ListedDocuments("Документ удален на другом рабочем месте, его изменения не сохранены:", lost));
  else if (!lost.empty())
    AfxMessageBox(ListedDocuments("Документы удалены на другом рабочем месте, их изменения не сохранены:", lost));
  c_arch_docs::SayKept(kept);
  merged._G_INN = _G_INN;
  merged._G_FOLDER = _G_FOLDER;
  merged._G_USER_ID = _G_USER_ID;
  merged._G_CHANGED = _G_CHANGED;
  *this = std::move(merged);
  return true;
}

std::vector<C_ARCH_DOC> C_ARCH_GROUP::ApplyOwnChanges(C_ARCH_GROUP& stored, std::vector<C_ARCH_DOC>& kept) const {
  using c_arch_docs::FindDoc;
  using c_arch_docs::TakeChanged;
  // A group never read counts every field it holds as its own.
  static const C_ARCH_GROUP kNoneRead;
  const C_ARCH_GROUP& read = read_ ? *read_ : kNoneRead;
  TakeChanged(stored._G_TYPE, _G_TYPE, read._G_TYPE);
  TakeChanged(stored._G_YEAR, _G_YEAR, read._G_YEAR);
  TakeChanged(stored._G_NAME, _G_NAME, read._G_NAME);
  TakeChanged(stored._G_NOTE, _G_NOTE, read._G_NOTE);
  TakeChanged(stored._G_HS, _G_HS, read._G_HS);
  TakeChanged(stored._G_DATE_FROM, _G_DATE_FROM, read._G_DATE_FROM);
  TakeChanged(stored._G_DATE_TO, _G_DATE_TO, read._G_DATE_TO);
  TakeChanged(stored._G_NOM, _G_NOM, read._G_NOM);
  TakeChanged(stored._G_GUID, _G_GUID, read._G_GUID);
  TakeChanged(stored._G_USERS, _G_USERS, read._G_USERS);
  stored._G_LAST_D_ID = std::max(stored._G_LAST_D_ID, _G_LAST_D_ID);
  // Documents by their stored file: the ones deleted here go, unless changed elsewhere
  // since (those stay, and are said), the fields edited or marked here replace the
  // stored ones. A document the index no longer holds was deleted elsewhere (or never
  // stored) and stays out; what was edited here of it is lost.
  std::erase_if(stored._G_DOC_v, [&](const C_ARCH_DOC& d) {
    const C_ARCH_DOC* before = FindDoc(read._G_DOC_v, d._D_FILE);
    if (!before || FindDoc(_G_DOC_v, d._D_FILE)) return false;
    if (c_arch_docs::SameStoredFields(d, *before)) return true;
    kept.push_back(d);
    return false;
  });
  std::vector<C_ARCH_DOC> lost;
  for (const C_ARCH_DOC& own : _G_DOC_v) {
    C_ARCH_DOC* now = FindDoc(stored._G_DOC_v, own._D_FILE);
    const C_ARCH_DOC* before = FindDoc(read._G_DOC_v, own._D_FILE);
    if (!now) {
      if (before && c_arch_docs::EditedHere(own, *before)) lost.push_back(own);
      continue;
    }
    const C_ARCH_DOC none;
    const C_ARCH_DOC& was = before ? *before : none;
    TakeChanged(now->_D_NAME, own._D_NAME, was._D_NAME);
    TakeChanged(now->_D_NOTE, own._D_NOTE, was._D_NOTE);
    TakeChanged(now->_D_DATE, own._D_DATE, was._D_DATE);
    TakeChanged(now->_D_ST1, own._D_ST1, was._D_ST1);
    TakeChanged(now->_D_ST2, own._D_ST2, was._D_ST2);
    now->_D_ERR_PAY_v = own._D_ERR_PAY_v;
    now->_D_SRC_PATH = own._D_SRC_PATH;
  }
  return lost;
}

bool C_ARCH_GROUP::StoreLockedDoc(C_ARCH_DOC& d, bool showMessages) {
  using namespace c_arch_docs;
  d._D_HASH = FileHashText(d._D_SRC_PATH);
  if (!d._D_HASH.IsEmpty())
    for (const C_ARCH_DOC& held : _G_DOC_v)
      if (held._D_HASH.CompareNoCase(d._D_HASH) == 0) return false;
  const CTime now = CTime::GetCurrentTime();
  // Past every number ever issued in the group, so that a deleted document's number and
  // stored name are never another's.
  int32_t highest = _G_LAST_D_ID;
  for (const C_ARCH_DOC& held : _G_DOC_v) highest = std::max(highest, held._D_ID);
  d._D_ID = NextIssuedNumber(highest);
  if (d._D_ID == 0) {
    ShowText("Нет свободного номера для нового документа группы:\n%s", ShownPath(IndexPath()));
    return false;
  }
  if (!FileExists(d._D_SRC_PATH)) {
    ShowText("Исходный файл не найден!\n%s", d._D_SRC_PATH);
    return false;
  }
  // The name as the disk spells it, in the program's code page.
  d._D_SRC_NAME = DiskNameToProgram(LastComponent(CString(NativePath(d._D_SRC_PATH).c_str())).GetString()).c_str();
  if (d._D_NAME.IsEmpty()) d._D_NAME = d._D_SRC_NAME;
  d._D_FILE.Format("%ld%ld", static_cast<long>(d._D_ID), static_cast<long>(now.GetTime()));
  const CString target = _G_FOLDER + d._D_FILE;
  if (FileOrFolderExists(target)) {
    if (showMessages) ShowText("Такой файл уже существует в папке архива!\n%s", target);
    return false;
  }
  if (IsTreasuryType(_G_TYPE)) {
    // A date the caller read from the file stands; else the file is read for it.
    CTime date = d._D_DATE;
    if (date.GetTime() == 0 && !ReadTreasuryFileDate(_G_TYPE, d._D_SRC_PATH, date)) return false;
    if (date.GetTime() == 0) return false;
    d._D_DATE = date;
    if (date.GetYear() != _G_YEAR) {
      CString text;
      text.Format("Год документа %d не соответствует году группы %d\n\nПоместите документ в соответствующую группу!",
                  date.GetYear(), static_cast<int>(_G_YEAR));
      AfxMessageBox(text);
      return false;
    }
  }
  const uint32_t stored = StoreFile(target, d._D_SRC_NAME, d._D_SRC_PATH);
  d._D_ADDED = CTime::GetCurrentTime();
  if (stored != kZipOk) {
    ShowText("Ошибка добавления файла в папку архива!\n%s\n%s", d._D_SRC_PATH, target);
    return false;
  }
  _G_LAST_D_ID = d._D_ID;
  _G_DOC_v.push_back(d);
  return true;
}

bool C_ARCH_GROUP::view_DOC(int index) {
  using namespace c_arch_docs;
  if (index < 0 || index >= static_cast<int>(_G_DOC_v.size())) {
    AfxMessageBox("C_ARCH_GROUP::view_DOC: err 1");
    return false;
  }
  if (!MayUse(_G_USER_ID)) {
    AfxMessageBox("Отсутствуют необходимые права.");
    return false;
  }
  const C_ARCH_DOC& doc = _G_DOC_v[index];
  const CString path = DocPath(doc);
  if (_G_TYPE == ARCH_TYPE_STATEMENTS) return ViewStatement(path, doc);
  if (_G_TYPE == ARCH_TYPE_SETTLEMENT_DOCS || _G_TYPE == ARCH_TYPE_NOTICES) return false;
  return ViewStoredFile(path, doc._D_SRC_NAME);
}

bool C_ARCH_GROUP::add_USER(int32_t number) {
  if (number == 1) {
    AfxMessageBox("Пользователь Администратор не требует добавления в перечень!");
    return false;
  }
  std::vector<_USER_REC> listed;
  TextToUserList(_G_USERS, listed);
  for (const _USER_REC& u : listed) {
    if (u.id == number) {
      AfxMessageBox("Пользователь уже имеется в списке!");
      return false;
    }
  }
  const int found = g_Users.FindUserById(number);
  if (found < 0) return false;
  _USER_REC user;
  user.id = number;
  user.name = g_Users.users[found].name;
  listed.push_back(user);
  _G_USERS = UserListToText(listed);
  return true;
}

bool C_ARCH_GROUP::del_USER(int32_t number) {
  std::vector<_USER_REC> listed;
  TextToUserList(_G_USERS, listed);
  for (size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].id == number) {
      listed.erase(listed.begin() + static_cast<long>(i));
      _G_USERS = UserListToText(listed);
      break;
    }
  }
  return true;
}
