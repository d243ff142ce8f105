#include "contract_reports/statement_transfer.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/file_lock.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_file.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "model/enterprise_file.h"
#include "contract_reports/contract_folder.h"
#include "contracts/data/dog_list.h"
#include "exchange/engine/site_import.h"
#include "platform/sys/bulk_commit.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"

namespace statement_transfer {

const char kHolder[] = "Импорт платежей";

// One payer of the statement and its payments (their places in the statement),
// duplicates removed: the payments are copied only into the payer's file.
struct PayerGroup {
  CString inn;
  std::vector<uint32_t> payments;
  CString name;  // the payer's, as the statement first names it
};

// What the run could not write, one line each.
struct Unwritten {
  std::vector<CString> lines;
  void Add(const char* format, const CString& key) {
    CString line;
    line.Format(format, key.GetString());
    lines.push_back(line);
  }
};

CString PurposeKey(CString purpose) {
  purpose.Remove('\r');
  purpose.Remove('\n');
  return purpose.Left(195);
}

bool IsRepeatOf(const PaymentRecord& a, const PaymentRecord& b) {
  return a.T == b.T && a.PN == b.PN && a.OS == b.OS && a.DP == b.DP;
}

// The statement's payers in the order they first occur, each with its payments in
// statement order; a payer whose INN cannot be a key is listed and left out.
std::vector<PayerGroup> GroupPayers(const std::vector<PaymentRecord>& statement, BulkProgress& progress,
                                    Unwritten& unwritten, bool& cancelled) {
  std::vector<PayerGroup> groups;
  std::unordered_map<std::string_view, int> index;  // -1: the INN was refused
  CString title;
  title.Format("Обработка данных. %d позиций", static_cast<int>(statement.size()));
  progress.Title(title);
  for (size_t i = 0; i < statement.size(); ++i) {
    if (!progress.Continue()) {
      cancelled = true;
      return groups;
    }
    if (i % 500 == 0) progress.Count(CString(std::to_string(i)));
    const PaymentRecord& payment = statement[i];
    auto [it, added] = index.emplace(payment.plat_inn.str(), static_cast<int>(groups.size()));
    if (added) {
      const CString& inn = payment.plat_inn;
      if (inn.GetLength() == 12 && IsSafePathKey(inn) && CheckInn(inn)) {
        groups.push_back({inn, {}, {}});
      } else {
        it->second = -1;
        unwritten.Add("ИНН \"%s\": ошибочный ИНН плательщика", inn);
      }
    }
    if (it->second < 0) continue;
    PayerGroup& group = groups[it->second];
    if (group.name.IsEmpty()) group.name = payment.SS;
    group.payments.push_back(static_cast<uint32_t>(i));
  }
  return groups;
}

// The fields a repeat shares, hashed; the amount is left out, as 0.0 and -0.0 are equal.
struct RepeatHash {
  const std::vector<PaymentRecord>& statement;
  size_t operator()(uint32_t i) const {
    const PaymentRecord& p = statement[i];
    return std::hash<std::string>()(p.OS.str()) ^ std::hash<int64_t>()(int64_t{p.T.GetTime()} * 1000003 + p.PN);
  }
};
struct RepeatEqual {
  const std::vector<PaymentRecord>& statement;
  bool operator()(uint32_t a, uint32_t b) const { return IsRepeatOf(statement[a], statement[b]); }
};

// The payments without the repeats of one, the first one kept, in their order.
void DropRepeatsOfGroup(const std::vector<PaymentRecord>& statement, std::vector<uint32_t>& payments) {
  std::unordered_set<uint32_t, RepeatHash, RepeatEqual> seen(payments.size(), RepeatHash{statement},
                                                            RepeatEqual{statement});
  std::erase_if(payments, [&seen](uint32_t i) { return !seen.insert(i).second; });
}

// Drops the repeats of a payment within each payer's payments, the first one kept.
void DropRepeats(const std::vector<PaymentRecord>& statement, std::vector<PayerGroup>& groups,
                 BulkProgress& progress, bool& cancelled) {
  CString title;
  title.Format("Обработка платежей. %d позиций", static_cast<int>(groups.size()));
  progress.Title(title);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (!progress.Continue()) {
      cancelled = true;
      return;
    }
    if (i % 500 == 0) progress.Count(CString(std::to_string(i)));
    DropRepeatsOfGroup(statement, groups[i].payments);
  }
}

// The date and number that SameStatementPayment compares first, as one key.
int64_t DateAndNumber(CTime date, int32_t number) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(date.GetTime())) << 32 |
                              static_cast<uint32_t>(number));
}

// The contract files saved since the last commit, each with its lock and the payments it
// takes. The locks are kept until the files are in place, so nobody writes a file before
// its new version is there; the saves go before the locks, whenever the run ends.
struct Filled {
  struct File {
    std::string path;  // as saved
    CString inn;
    int added = 0;
  };
  std::deque<FileLock> locks;
  std::vector<File> files;
  BulkCommit saves;
};

// Puts the saved files in place and counts their payments; a file that could not be put
// in place is listed instead. Then lets their locks go.
int Commit(Filled& filled, Unwritten& unwritten) {
  filled.saves.Commit();
  const std::vector<std::string>& failed = filled.saves.Failed();
  int added = 0;
  for (const Filled::File& file : filled.files) {
    if (std::find(failed.begin(), failed.end(), file.path) == failed.end()) added += file.added;
    else unwritten.Add("%s: файл договоров не записан", file.inn);
  }
  filled.files.clear();
  FileLock::UnlockTogether(filled.locks);
  filled.locks.clear();
  return added;
}

// A filed payment as the match needs it: its element, date and number; its purpose is
// read only when date and number are the statement payment's.
struct FiledPayment {
  pugi::xml_node e;
  CTime T;
  int32_t PN;
};

bool SamePurpose(const CString& filed, const CString& statement) {
  return PurposeKey(filed).CompareNoCase(PurposeKey(statement)) == 0;
}

// The first filed payment that is the statement payment, or null.
FiledPayment* FirstFiledAs(std::vector<FiledPayment>& filed, const std::unordered_multimap<int64_t, size_t>& index,
                           const PaymentRecord& payment) {
  size_t first = filed.size();
  for (auto [it, end] = index.equal_range(DateAndNumber(payment.T, payment.PN)); it != end; ++it) {
    const FiledPayment& f = filed[it->second];
    if (it->second < first && f.T == payment.T && f.PN == payment.PN &&
        SamePurpose(CString(f.e.attribute("OS").value()), payment.OS))
      first = it->second;
  }
  return first < filed.size() ? &filed[first] : nullptr;
}

// The filed payment takes the statement's payer text: its element written anew in its
// place, as the payment writer writes it.
void TakePayerText(pugi::xml_node fp, FiledPayment& filed, const CString& payer) {
  PaymentRecord record;
  record.ReadNewXml(filed.e, nullptr);
  record.SS = payer;
  record.AppendXml(fp);
  const pugi::xml_node written = fp.insert_move_before(fp.last_child(), filed.e);
  fp.remove_child(filed.e);
  filed.e = written;
}

// The client's new payments appended to the payment list of its file's document, and the
// filed ones matched without a payer text given the statement's; the payments appended,
// or -1 when nothing changed. With withoutPayerTexts, a filed payment that would take the
// statement's payer text (its record read again with the reference books) stops the fill,
// which sets it and leaves the document half filled, for the fill under the file's lock.
int FillDocument(const std::vector<PaymentRecord>& statement, const PayerGroup& group, pugi::xml_node list,
                 bool* withoutPayerTexts = nullptr) {
  pugi::xml_node fp = list.child("FP");
  std::vector<FiledPayment> filed;
  for (pugi::xml_node e = fp.child("E"); e; e = e.next_sibling("E"))
    filed.push_back({e, xml_attr::StrictDate(e.attribute("T").value()), xml_attr::Int(e.attribute("PN").value())});
  // By date and number; the payments appended here are not matched.
  std::unordered_multimap<int64_t, size_t> index;
  index.reserve(filed.size());
  for (size_t j = 0; j < filed.size(); ++j)
    index.emplace(DateAndNumber(filed[j].T, filed[j].PN), j);
  bool changed = false;
  int added = 0;
  for (const uint32_t i : group.payments) {
    const PaymentRecord& payment = statement[i];
    FiledPayment* match = FirstFiledAs(filed, index, payment);
    if (!match) {
      if (!fp) fp = list.prepend_child("FP");
      payment.AppendXml(fp);
      ++added;
      changed = true;
    } else if (!*match->e.attribute("SS").value() && !payment.SS.IsEmpty()) {
      if (withoutPayerTexts) {
        *withoutPayerTexts = false;
        return -1;
      }
      TakePayerText(fp, *match, payment.SS);
      changed = true;
    }
  }
  return changed ? added : -1;
}

// Saves the file's document; one that names another INN than its file is saved by the
// list's writer, which corrects the INN and says so.
bool SaveContractDocument(const pugi::xml_document& doc, const CString& path, const CString& inn, _DOG_LIST& list) {
  const pugi::xml_node root = ContractListOf(doc);
  if (inn == root.attribute("INN").value()) return SaveXmlFile(doc, path);
  list.Clear();
  list.ReadXml(root);
  list.file = path;
  return list.SaveContracts();
}

// The client's new payments into its contract file, while its lock is held; the
// payments appended, or -1 when the file is not saved. The file is changed in its
// document: what it holds besides stays as it is.
int FillLockedFile(const std::vector<PaymentRecord>& statement, const PayerGroup& group, const CString& path,
                   _DOG_LIST& list, Unwritten& unwritten) {
  std::string text;
  pugi::xml_document doc;
  pugi::xml_node root;
  if (ReadWholeFile(path, text)) {
    if (LoadXmlBufferInPlace(doc, text)) root = ContractListOf(doc);
    if (!root) {
      unwritten.Add("%s: файл договоров не читается", group.inn);
      return -1;
    }
  } else if (FileExists(path)) {
    unwritten.Add("%s: файл договоров не читается", group.inn);
    return -1;
  } else {
    root = doc.append_child("DOG_LIST");
    XmlAddAttr(root, "INN", group.inn.GetString());
  }
  const int added = FillDocument(statement, group, root);
  if (added < 0) return -1;
  if (!SaveContractDocument(doc, path, group.inn, list)) {
    unwritten.Add("%s: файл договоров не записан", group.inn);
    return -1;
  }
  return added;
}

// What a walk's thread made of a client's file before its lock is taken: the file as it
// read it (its stamp) and the file the client's new payments make of it.
struct Prepared {
  bool ready = false;  // the fill was made: stamp and added (with bytes when it is not -1)
  FileStamp stamp;
  int added = -1;
  std::string bytes;
};

// The client's new payments filled into its file as read without its lock: the commit
// takes the lock and writes what was made only while the file is still the one read. A
// file that does not read, names another INN or has a payer text to take is left for the
// fill under the lock.
void PrepareClientFile(const std::vector<PaymentRecord>& statement, const PayerGroup& group, Prepared& made) {
  made.ready = false;
  made.bytes.clear();
  const CString path = ContractFilePath(group.inn);
  std::string text;
  const bool read = ReadWholeFile(path, text);
  if (!read && FileExists(path)) return;
  made.stamp = read ? StampOf(path, text) : FileStamp();
  pugi::xml_document doc;
  pugi::xml_node root;
  if (read) {
    if (!LoadXmlBufferInPlace(doc, text) || !(root = ContractListOf(doc)) || group.inn != root.attribute("INN").value())
      return;
  } else {
    root = doc.append_child("DOG_LIST");
    XmlAddAttr(root, "INN", group.inn.GetString());
  }
  bool withoutPayerTexts = true;
  made.added = FillDocument(statement, group, root, &withoutPayerTexts);
  if (!withoutPayerTexts) return;
  if (made.added >= 0) made.bytes = XmlFileText(doc);
  made.ready = true;
}

// Fills the client's file under its lock, with what the walk's thread made of it while the
// file is still the one it read; a file saved keeps its lock until the commit.
void FillClientFile(const std::vector<PaymentRecord>& statement, const PayerGroup& group, const Prepared& made,
                    _DOG_LIST& list, Filled& filled, Unwritten& unwritten) {
  const CString path = ContractFilePath(group.inn);
  FileLock& lock = filled.locks.emplace_back();
  if (!LockClientFile(lock, path, group.inn, kHolder)) {
    filled.locks.pop_back();
    unwritten.Add("%s: файл договоров открыт другим пользователем", group.inn);
    return;
  }
  int added = -1;
  if (made.ready && CheckAsRead(path, made.stamp) == SharedSave::kSaved) {
    added = made.added;
    if (added >= 0 && !WriteWholeFile(path, made.bytes)) {
      unwritten.Add("%s: файл договоров не записан", group.inn);
      added = -1;
    }
  } else {
    added = FillLockedFile(statement, group, path, list, unwritten);
  }
  if (added < 0) {
    lock.Unlock();
    filled.locks.pop_back();
    return;
  }
  filled.files.push_back({path.str(), group.inn, added});
}

// The files are put in place together, every few hundred and at the end, also when the
// run is cancelled: what was filled is written. Each file is read and filled ahead on the
// walk's threads, and locked, checked and written in order on this one.
int FillClientFiles(const std::vector<PaymentRecord>& statement, const std::vector<PayerGroup>& groups,
                    BulkProgress& progress, Unwritten& unwritten, bool& cancelled) {
  CString title;
  title.Format("Заполнение данных. %d позиций", static_cast<int>(groups.size()));
  progress.Title(title);
  _DOG_LIST list;
  Filled filled;
  int added = 0;
  constexpr size_t kFilesAhead = 64;
  const size_t threads = WalkThreads();
  std::vector<Prepared> slots(InOrderSlots(threads, kFilesAhead));
  cancelled = !RunInOrderOnIoThreads(
      groups.size(), [&](size_t i, size_t slot) { PrepareClientFile(statement, groups[i], slots[slot]); },
      [&](size_t i, size_t slot) {
        if (!progress.Continue()) return false;
        if (i % 500 == 0) progress.Count(CString(std::to_string(i)));
        FillClientFile(statement, groups[i], slots[slot], list, filled, unwritten);
        if (filled.locks.size() >= LocksPerCommit()) added += Commit(filled, unwritten);
        return true;
      },
      threads, kFilesAhead);
  return added + Commit(filled, unwritten);
}

// The placeholder enterprise of a payer that has no enterprise data file, named as the
// statement names the payer.
void AddPlaceholderEnterprise(const PayerGroup& group) {
  const CString& inn = group.inn;
  if (!EnterpriseFilesOf(inn).empty()) return;
  EnterpriseData site;
  site.N = "платеж отсутствующего контрагента";
  site.YN = group.name;
  site.INN = inn;
  site.___I = 0;
  site.S = _KOEF_DEFAULT.d_okato_reg;
  site.RN = _KOEF_DEFAULT.d_ter_rtn;
  const _OKTMO_REC municipality = OKTMO_SPR.FindMunicipality(_KOEF_DEFAULT.d_oktmo, false);
  site.M = municipality.M;
  site.O = municipality.O;
  SiteImport().Run(site);
}

void AddPlaceholderEnterprises(const std::vector<PayerGroup>& groups, BulkProgress& progress, bool& cancelled) {
  CString title;
  title.Format("Этап 4. %d позиций", static_cast<int>(groups.size()));
  progress.Title(title);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (!progress.Continue()) {
      cancelled = true;
      return;
    }
    if (i % 10 == 0) progress.Count(CString(std::to_string(i)));
    AddPlaceholderEnterprise(groups[i]);
  }
}

}  // namespace statement_transfer

bool SameStatementPayment(const PaymentRecord& filed, const PaymentRecord& statement) {
  return filed.T == statement.T && filed.PN == statement.PN && statement_transfer::SamePurpose(filed.OS, statement.OS);
}

int LoadStatementToContracts(const std::vector<PaymentRecord>& statement, BulkProgress& progress) {
  using namespace statement_transfer;
  int added = 0;
  if (statement.empty()) {
    AfxMessageBox("Данные отсутствуют.");
  } else {
    CreateFolderTree(_dog_patch);
    CreateFolderTree(_base_patch);
    CString title;
    title.Format("Обработка данных. %d позиций", static_cast<int>(statement.size()));
    progress.Open(title);
    Unwritten unwritten;
    bool cancelled = false;
    std::vector<PayerGroup> groups = GroupPayers(statement, progress, unwritten, cancelled);
    if (!cancelled) DropRepeats(statement, groups, progress, cancelled);
    if (!cancelled) added = FillClientFiles(statement, groups, progress, unwritten, cancelled);
    if (!cancelled) AddPlaceholderEnterprises(groups, progress, cancelled);
    progress.Close();
    ShowUnwrittenFiles("Платежи не записаны в договоры:", unwritten.lines);
  }
  CString text;
  text.Format("Добавлено %d платежей", added);
  AfxMessageBox(text);
  return added;
}
