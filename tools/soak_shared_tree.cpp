// Several workstations on one data tree: worker processes change enterprise, payer,
// contract and archive files at random, edit and delete payments through the payer
// registry's protocol on payers that others merge notices into, add and delete
// settlement documents of shared payers, issue demand and notice numbers, drop treasury
// files into an archive they share, append to and delete from one site's history and scan
// the enterprise register, while the supervisor kills one with SIGKILL every few seconds,
// most often inside a save, and starts another in its place; one kill in two waits for a
// worker inside an operation over several files (the move of a calculation between sites,
// a site's change of number or INN, the whole-enterprise INN change). One kind of work holds
// two locks, one of them over a link so slow that its refreshes cannot end within the
// lease, which must keep back no refresh of the other. At the end the
// changes left are completed as a program starting on the tree completes them, and every
// file is read with its own reader and compared with the workers' journals.
//
//   soak_shared_tree --workers N --seconds T --kill-every K --tree DIR [--tree2 DIR2]
//                    [--journals JDIR] [--logs LDIR] [--fixtures DIR]
//
// DIR2 is a second path to DIR (another mount of the same share, or a link to it), which
// the odd-numbered workers use as a second workstation: their lock files name a machine
// of their own. The journals go to JDIR (default DIR/journal/), the programs' error files
// to LDIR (default JDIR/logs/ with --journals, else the tree's own), both of which can lie
// outside a share. The lease of the lock files is the programs' (VORUN_LOCK_LEASE_MS).
//
// Then come the operations of each worker slot and its waits for locks. The last line
// gives the faults found: torn=0 lost=0 stuck=0 duplicate=0 register=0. The exit code is
// 0 only when all of them are 0.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "documents/archive/c_arch.h"
#include "documents/archive/treasury_drop.h"
#include "documents/settlement/document_list.h"
#include "common/zip/zip_archive.h"
#include "exchange/bulk/period_bulk_lock.h"
#include "exchange/engine/contract_import.h"
#include "exchange/engine/site_import.h"
#include "model/enterprise_file.h"
#include "model/enterprise_register.h"
#include "payments/c_org.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/selection/payer_protocol.h"
#include "payments/treasury/uf_export.h"
#include "platform/office/document_viewer.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "refbooks/facility_edits.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "reports/revenue_plan.h"
#include "common/shared_change.h"
#include "sites/site_change.h"
#include "sites/site_file_aside.h"
#include "sites/site_objects.h"

namespace {

constexpr int kEnterprises = 50;
constexpr int kPayers = 200;
// The payers that the registry workers edit, which the notice merges often hit too.
constexpr int kSharedPayers = 20;
constexpr int kContracts = 20;
constexpr int kMaxWorkers = 32;
// A lock that stays refused this long past the lease counts as stuck.
std::chrono::milliseconds StuckAfter() { return std::chrono::milliseconds(LockLeaseMs()) + std::chrono::seconds(10); }
// The machine that the workers of the second workstation name in their lock files.
const char* const kSecondWorkstation = "soak-second-workstation";

enum Kind {
  kEnterprise, kPayer, kContract, kArchive, kScan, kRegistryEdit, kRegistryDelete, kDocList, kDemand, kNotice,
  kDrop, kArchiveMarks, kDemandLists, kNoticeExport, kStaleDocList, kHeldSite, kBulkLock, kRevenuePlan, kSiteImport,
  kHistory, kRefBook, kLandfillDelete, kLandfillStale, kPlanRowDelete, kPlanRowStale, kEmptySite, kSiteCalc,
  kRemoveEmpty, kFreshDrop, kCalcMove, kSiteRenumber, kInnChange, kPausedHolder, kSlowLink, kKinds
};
const char* const kKindNames[kKinds] = {"enterprise", "payer",    "contract", "archive", "scan",      "registry_edit",
                                        "registry_delete", "doc_list", "demand", "notice", "treasury_drop",
                                        "archive_marks", "demand_lists", "notice_export", "stale_doc_list",
                                        "held_site", "bulk_lock", "revenue_plan", "site_import", "history", "refbook",
                                        "landfill_delete", "landfill_stale", "plan_row_delete", "plan_row_stale",
                                        "empty_site", "site_calc", "remove_empty", "fresh_drop", "calc_move",
                                        "site_renumber", "inn_change", "paused_holder", "slow_link"};
// Document lists of payers that every worker changes, the demand tasks they share and
// the date of the notice numbers.
constexpr int kDocPayers = 12;
// The enterprises whose sites the held-site and bulk-lock workers share.
constexpr int kHeldSites = 8;
constexpr int kDemandTasks = 3;
// The payers that have a demand task, as every workstation's registry has them.
bool HasDemandTask(int payer, int task) { return (payer + task) % 3 != 0; }

struct Options {
  int workers = 4;
  int seconds = 60;
  int killEvery = 5;
  std::string tree;
  std::string tree2;     // empty: every worker on tree
  std::string journals;  // empty: DIR/journal/
  std::string logs;      // empty: JDIR/logs/ with --journals, else the tree's
  std::string fixtures;
};

// What the processes share: one anonymous mapping made before the first worker starts.
struct Slot {
  std::atomic<int> pid;
  std::atomic<int> serial;
  std::atomic<int> inSave;
  std::atomic<int> inChange;  // inside an operation over several files
  // Of the workers that ran in the slot: operations done, retries while another held a
  // lock, and the longest time from an operation's first attempt to its lock.
  std::atomic<long> ops;
  std::atomic<long> lockWaits;
  std::atomic<long> longestWaitMs;
  // Lock waits that went on past their own time for the lease of a holder that had
  // stopped refreshing its lock.
  std::atomic<long> leaseWaits;
  // When its worker stopped itself holding a lock (a steady clock's milliseconds), 0 while
  // it runs: the supervisor lets it go on once the lease is over; and when the slot's
  // workers last stopped so.
  std::atomic<long> stoppedAtMs;
  std::atomic<long> lastStopMs;
  std::atomic<long> lastSlowLinkMs;  // when its workers last held a lock over a slow link
};
struct Shared {
  std::atomic<int> stop;
  std::atomic<long> ops[kKinds];
  std::atomic<long> readFaults;  // a file that did not read while the workers ran
  std::atomic<long> scanFaults;  // a register scan that missed a data file
  std::atomic<long> lockWaits;   // lock attempts refused while another held it
  std::atomic<long> takeovers;   // locks taken over a lock file left behind
  std::atomic<long> stuckLocks;  // locks refused longer than StuckAfter()
  std::atomic<long> messages;    // message boxes other than "Занят"
  std::atomic<long> duplicateNumbers;  // a notice number whose file another worker wrote
  std::atomic<long> failedNotices;     // a notice file that could not be written
  std::atomic<long> staleGone;  // a document list's stale window found its document gone
  std::atomic<long> refusedSaves;      // site saves refused: the file changed since it was read
  std::atomic<long> refusedDeleted;    // stale edits refused: the record was deleted elsewhere
  std::atomic<long> sparedSites;       // sites the removal kept: calculated since the window's load
  std::atomic<long> completedChanges;  // changes of several files left by a killed worker, completed or taken back
  // Completions of such changes that found a file of theirs changed since the change read
  // it (kept, and the change taken back): under the locks every worker takes, none may.
  std::atomic<long> completionsOverNewer;
  std::atomic<long> leaseWaits;        // lock waits past their own time for a lease
  std::atomic<long> lostLockWrites;    // writes made under a lock its holder had lost while stopped
  std::atomic<long> lostLockRefusals;  // writes refused so ("Блокировка потеряна")
  std::atomic<long> slowLinkHolds;     // two locks held, one over a slow link
  std::atomic<long> liveLocksTaken;    // the other lock of such a holder taken, or its write refused
  std::atomic<long> endsAtMs;          // when the run ends, on the steady clock
  Slot slots[kMaxWorkers];
};
Shared* g_shared = nullptr;

std::string g_root;      // DIR (or DIR2 in a worker that uses it) with its closing "/"
std::string g_journals;  // JDIR or DIR/journal/
std::string g_logs;      // LDIR, or empty for the tree's own
std::string g_work;      // DIR/work/: the sources of archived documents
std::string g_notices;   // DIR/tree/notices/: one file per notice number issued

bool StartsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

// Counts a completion of a change of several files that met a file of the change changed
// since it was read, by its message.
void CountCompletionOverNewer(const char* text) {
  if (!std::strstr(text, "Файл сохранен после начала изменения") && !std::strstr(text, "Не удалось вернуть прежним"))
    return;
  g_shared->completionsOverNewer++;
  std::fprintf(stderr, "a completion over a newer file: %s\n", text);
}

// Message boxes answer at once; the holder of a refused lock is not news, nor is a stale
// edit refused, which is counted.
class QuietServices : public UiServices {
 public:
  int MessageBox(const char* text, const char*, unsigned type) override {
    if (StartsWith(text, "Запись удалена на другом рабочем месте") ||
        StartsWith(text, "Записи удалены на другом рабочем месте")) {
      g_shared->refusedDeleted++;
    } else if (StartsWith(text, "Прерванное изменение файлов завершено") ||
               StartsWith(text, "Прерванное изменение файлов отменено")) {
      g_shared->completedChanges++;
      CountCompletionOverNewer(text);
    } else if (StartsWith(text, "Блокировка потеряна")) {
      g_shared->lostLockRefusals++;
    } else if (!StartsWith(text, "Занят")) {
      g_shared->messages++;
      std::fprintf(stderr, "message: %s\n", text);
    }
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
  }
  void PumpMessages() override {}
};

long SteadyMs() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// The wait window of a lock whose holder has stopped refreshing it: each wait counted once
// for the worker's slot.
class CountedLeaseWaits : public LeaseWaitView {
 public:
  explicit CountedLeaseWaits(Slot& slot) : slot_(slot) { SetLeaseWaitView(this); }
  ~CountedLeaseWaits() override { SetLeaseWaitView(nullptr); }
  bool Waiting(const char*, int) override {
    if (!shown_) {
      g_shared->leaseWaits++;
      slot_.leaseWaits++;
    }
    shown_ = true;
    return true;
  }
  void Done() override { shown_ = false; }

 private:
  Slot& slot_;
  bool shown_ = false;
};

CString Key(const char* prefix, int i) {
  CString key;
  key.Format("%s%04d", prefix, i);
  return key;
}
CString EnterpriseKey(int i) { return Key("00770000", i); }
CString PayerKey(int i) { return Key("00520000", i); }
CString ClientKey(int i) { return Key("00780000", i); }
CString EnterprisePath(int i) { return _base_patch + EnterpriseKey(i) + "_0001.xml"; }
CString DocPayerKey(int i) { return Key("00530000", i); }
const CTime kNoticeDate(2024, 4, 2, 0, 0, 0);
// The date of the notices that report 12 exports, and of its files.
const CTime kExportNoticeDate(2024, 5, 6, 0, 0, 0);
// The institution whose archive takes the dropped treasury files, its groups made beforehand.
const char* const kDropKey = "007700009999";
const int kDropYears[2] = {2023, 2024};
std::string NoticePath(long number) { return g_notices + std::to_string(number) + ".txt"; }

std::string g_tree2;  // DIR2 with its closing "/", or empty

std::string WithSlash(const std::string& folder) { return folder + (folder.back() == '/' ? "" : "/"); }

// Points the process at the tree through the given path (DIR or DIR2), its error files
// kept apart when so asked.
void UseTree(const std::string& root) {
  g_root = root;
  g_work = root + "work/";
  g_notices = root + "tree/notices/";
  SetDefaultFolders((root + "tree/").c_str());
  if (!g_logs.empty()) g_LogFolder = g_logs.c_str();
}

uint64_t NameHash(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  uint64_t hash = 1469598103934665603ull;
  for (const std::string& name : names) {
    for (unsigned char c : name + "\n") hash = (hash ^ c) * 1099511628211ull;
  }
  return hash;
}
uint64_t GroupHash(const C_ARCH_GROUP& group) {
  std::vector<std::string> names;
  for (const C_ARCH_DOC& doc : group._G_DOC_v) names.push_back(doc._D_NAME.GetString());
  return NameHash(names);
}

// One journal per worker: "B" lines before a save, "C" lines once it returned true.
class Journal {
 public:
  void Open(const std::string& path) { fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); }
  void Line(const std::string& text) {
    const std::string line = text + "\n";
    if (fd_ >= 0 && write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) fd_ = -1;
  }

 private:
  int fd_ = -1;
};

std::string Join(std::initializer_list<std::string> parts) {
  std::string line;
  for (const std::string& part : parts) line += (line.empty() ? "" : " ") + part;
  return line;
}

// ---- The tree ----

// The subdivision's requisites that the notice export writes into its files.
bool PrepareNoticeExport() {
  _PODRINFO.Reset();
  _PODRINFO.ubp_name = "Управление Росприроднадзора";
  _PODRINFO.ubp_kod = "40012";
  _PODRINFO.kpp_ubp = "526001001";
  _PODRINFO.inn_ubp = "5260000001";
  _PODRINFO.ubp_ls = "04321000010";
  _PODRINFO.orfk_kod = "3200";
  _PODRINFO.orfk_name = "УФК по области";
  SavePodrInfo();
  _PODRINFO.Reset();
  LoadPodrInfo();
  return _PODRINFO.ubp_kod == "40012";
}


// The revenue plan: one district per worker slot, a year of it per save from this one on.
constexpr int kFirstPlanYear = 2001;
CString PlanDistrictCode(int slot) {
  CString code;
  code.Format("227%05d", slot);
  return code;
}

// An enterprise whose site file 1 does not read, a copy of its bytes and a declaration
// of that site to import, in the work folder.
const char* const kDamagedKey = "007700008888";
CString DamagedSitePath() { return _base_patch + kDamagedKey + "_0001.xml"; }
std::string DamagedCopy() { return g_work + "damaged_0001.xml"; }
std::string ImportSource() { return g_work + "import_0001.xml"; }

// The enterprise whose objects window removes the objects without calculations: its site
// 1 keeps its calculations, the sites of the pool (2 to 9) are made without, calculated,
// cleared and removed.
const char* const kPoolKey = "007700007777";
constexpr int kFirstPoolSite = 2;
constexpr int kPoolSites = 8;
CString PoolSitePath(int site) { return _base_patch + MakeNumberedXmlName(kPoolKey, site); }
// The enterprise that the operations over several files move between two INNs: its sites
// (numbers 1 to kMovingNumbers), their histories, its contracts and client payments. Its
// calculations (UID), history entries (PR), contracts (org_name) and payments (PN) are
// tagged, and none is ever added or removed: each stays in one live file.
const char* const kMovingKeys[2] = {"007700008881", "007700008882"};
constexpr int kMovingSites = 4;
constexpr int kMovingNumbers = 9;
constexpr int kMovingCalculations = 2;  // per site at first
constexpr size_t kMovingContracts = 2;  // the fixture's, with its two client payments
constexpr int kFirstMovingTag = 900001;
CString MovingSitePath(int key, int number) { return _base_patch + MakeNumberedXmlName(kMovingKeys[key], number); }
std::string ContractTag(int n) { return "soak-move-" + std::to_string(n); }
std::string HistoryTag(int site) { return "soak-move-site-" + std::to_string(site); }
// The year planned in the shared plan rows.
constexpr int16_t kSharedYear = 2024;
// The shared rows of the revenue plan: "228<version>", the per-slot districts "227...".
const char* const kSharedRowPrefix = "228";

bool PrepareDamagedSite(EnterpriseFile site) {
  site.OBJ.INN = kDamagedKey;
  site.OBJ.___I = 1;
  site.path = ImportSource().c_str();
  std::string bytes;
  if (!site.SaveEnterpriseFile() || !ReadWholeFile(ImportSource().c_str(), bytes)) return false;
  // Cut inside its first element, so that not even its header reads.
  bytes.resize(std::min<size_t>(bytes.size(), 60));
  return WriteWholeFile(DamagedSitePath(), bytes) && WriteWholeFile(DamagedCopy().c_str(), bytes);
}

// The region whose landfills the reference-book workers edit; its landfill file starts
// absent, the subject list and its municipalities come from the fixtures.
constexpr int16_t kLandfillSubject = 52;
std::string LandfillBookPath() { return std::string(_sprav_patch.GetString()) + "p52.xml"; }

bool PrepareLandfillBook(const std::string& fixtures) {
  for (const char* name : {"subj_rf.xml", "m52.xml"})
    if (!CopyFileTo((fixtures + "regional/" + name).c_str(), _sprav_patch + name, false)) return false;
  return true;
}

// The moving enterprise under its first INN: its sites with tagged calculations (each of a
// year of its own, so that no merge takes one for another) and histories, and copies of
// the fixture's contracts under numbers of their own.
bool PrepareMovingEnterprise(EnterpriseFile site, _DOG_LIST contracts) {
  if (contracts.dog_v.size() != kMovingContracts || contracts.fp_v.size() != kMovingContracts) return false;
  CreateFolderTree(_base_patch + "log\\");
  const PeriodData calculation = site.OBJ.OTP_v[0];
  int tag = kFirstMovingTag;
  for (int number = 1; number <= kMovingSites; ++number) {
    site.OBJ.INN = kMovingKeys[0];
    site.OBJ.___I = number;
    site.OBJ.RG = -1;  // no merge takes one site for another
    site.OBJ.OTP_v.clear();
    for (int k = 0; k < kMovingCalculations; ++k, ++tag) {
      site.OBJ.OTP_v.push_back(calculation);
      site.OBJ.OTP_v.back().UID = tag;
      site.OBJ.OTP_v.back().Y = static_cast<int16_t>(1900 + tag - kFirstMovingTag);
    }
    site.path = MovingSitePath(0, number);
    site.load_log();
    if (!site.SaveEnterpriseFile() || !site.log_action(5, 1, nullptr, HistoryTag(number).c_str())) return false;
  }
  contracts.INN = kMovingKeys[0];
  contracts.file = ContractFilePath(contracts.INN);
  for (size_t n = 0; n < contracts.dog_v.size(); ++n) {
    _DOG_REC& dog = contracts.dog_v[n];
    dog.inn = contracts.INN;
    dog.org_name = ContractTag(static_cast<int>(n)).c_str();
    dog.SetGroupFromType();
    ContractKey request{0, dog.type, dog.group, dog.pc, static_cast<uint16_t>(dog.data.GetYear()), dog.inn};
    dog.nom = dog_index.IssueContractNumber(request, nullptr);
    // Its cash receipts take numbers of their own too, which its merges issue again.
    for (_PLATA_REC& item : dog.plata_v) {
      if (item.bn != 0) continue;
      NumberKey receipt{0, static_cast<uint16_t>(item.data.GetYear()), dog.nom, dog.type, dog.pc, request.year};
      item.nom = dog_index.IssueCashReceiptNumber(receipt, nullptr);
    }
  }
  for (size_t n = 0; n < contracts.fp_v.size(); ++n) contracts.fp_v[n].PN = kFirstMovingTag + static_cast<int>(n);
  return contracts.SaveContracts();
}

bool PrepareTree(const Options& options) {
  DeleteFolderTree(g_root.c_str());
  for (const FindEntry& journal : FindFiles((g_journals + "*.txt").c_str()))
    DeleteFileAt((g_journals + journal.name.GetString()).c_str());
  const std::string program = g_root + "tree/";
  if (!CreateFolderTree(program.c_str()) || !CreateFolderTree(g_journals.c_str()) ||
      !CreateFolderTree(g_work.c_str()) || (!g_logs.empty() && !CreateFolderTree(g_logs.c_str())))
    return false;
  UseTree(g_root);
  for (const CString& folder : {_base_patch, _sprav_patch, _dog_patch, _pl_fact_patch, _archive_patch})
    CreateFolderTree(folder);
  const std::string fixtures = options.fixtures;
  // The contract types from the fixtures, the budget codes from the default data tree.
  if (!CopyFileTo((fixtures + "contracts/dogtype.xml").c_str(), _sprav_patch + "dogtype.xml", false) ||
      !CopyFileTo(VORUN_SOAK_REFERENCES "stuff.xml", _sprav_patch + "stuff.xml", false))
    return false;
  if (!CreateFolderTree(g_notices.c_str()) || !PrepareLandfillBook(fixtures)) return false;
  Journal setup;
  setup.Open(g_journals + "0.txt");

  EnterpriseFile site;
  if (!site.ReadEnterpriseXml((fixtures + "model/enterprise_golden_0003.xml").c_str(), false) ||
      site.OBJ.OTP_v.empty())
    return false;
  for (int i = 0; i < kEnterprises; ++i) {
    site.OBJ.INN = EnterpriseKey(i);
    site.OBJ.___I = 1;
    site.OBJ.OTP_v[0].UID = 0;
    site.path = EnterprisePath(i);
    if (!site.SaveEnterpriseFile()) return false;
    setup.Line(Join({"C", "E", std::to_string(i), "0"}));
  }

  const CString payerFolder = _pl_fact_patch;
  _pl_fact_patch = CString((fixtures + "payments/").c_str());
  C_org payer;
  const bool payerRead = payer.Load("005200000001");
  _pl_fact_patch = payerFolder;
  if (!payerRead) return false;
  for (int i = 0; i < kPayers; ++i) {
    payer.INN = PayerKey(i);
    if (!payer.Save()) return false;
  }

  // Each copy of the fixture's contracts takes numbers of its own.
  _DOG_LIST contracts;
  if (!contracts.LoadContracts((fixtures + "contracts/007701234567_dog.xml").c_str())) return false;
  dog_index.ReindexContracts(true);
  for (int i = 0; i < kContracts; ++i) {
    _DOG_LIST copy = contracts;
    copy.INN = ClientKey(i);
    copy.file = ContractFilePath(copy.INN);
    for (_DOG_REC& dog : copy.dog_v) {
      dog.inn = copy.INN;
      dog.SetGroupFromType();
      ContractKey request{0, dog.type, dog.group, dog.pc, static_cast<uint16_t>(dog.data.GetYear()), dog.inn};
      dog.nom = dog_index.IssueContractNumber(request, nullptr);
    }
    if (!copy.SaveContracts()) return false;
  }

  for (int i = 0; i < kEnterprises; ++i) {
    C_ARCH archive;
    archive._INN = EnterpriseKey(i);
    archive._NAME = "Архив предприятия";
    if (!archive._save()) return false;
    C_ARCH_GROUP group;
    group._G_TYPE = 1;
    group._G_YEAR = 2024;
    group._G_NAME = "Переписка";
    if (archive.add_GROUP(group) < 0) return false;
    setup.Line(Join({"C", "A", std::to_string(i), std::to_string(NameHash({}))}));
  }
  site.OBJ.INN = kPoolKey;
  site.OBJ.___I = 1;
  site.path = PoolSitePath(1);
  if (!site.SaveEnterpriseFile()) return false;
  if (!PrepareNoticeExport() || !PrepareDamagedSite(site) || !PrepareMovingEnterprise(site, contracts)) return false;
  C_ARCH drops;
  drops._INN = kDropKey;
  if (!drops._save()) return false;
  for (int32_t type : {ARCH_TYPE_STATEMENTS, ARCH_TYPE_SETTLEMENT_DOCS, ARCH_TYPE_NOTICES})
    for (int year : kDropYears) {
      C_ARCH_GROUP group;
      group._G_TYPE = type;
      group._G_YEAR = static_cast<int16_t>(year);
      group._G_NAME.Format("ФК %d %d", type, year);
      if (drops.add_GROUP(group) < 0) return false;
    }
  return true;
}

// The site whose history the history workers share, its log as read now; its folder is
// made by the first of them.
EnterpriseFile HistorySite() {
  CreateFolderTree(_base_patch + "log\\");
  EnterpriseFile site;
  site.OBJ.INN = EnterpriseKey(1);
  site.OBJ.___I = 1;
  site.load_log();
  return site;
}

// ---- A slow link to one lock file ----

// The lock file whose opens a worker holds up past the lease, as over a link that slow:
// each refresh of a lock opens its file. Named before it is switched on, read by the
// refresh's threads of the same worker.
std::atomic<bool> g_slowLink{false};
char g_slowLinkPath[PATH_MAX];

long SlowLinkMs() { return LockLeaseMs() + 1000L; }

}  // namespace

// Every open of the program goes through here: one of the slow lock file waits first.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (g_slowLink.load(std::memory_order_acquire) && std::strcmp(path, g_slowLinkPath) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(SlowLinkMs()));
  static const auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
  return next(path, flags, mode);
}

namespace {

// Slows the opens of the lock file of the file at the path while it lives.
class SlowLink {
 public:
  explicit SlowLink(const CString& file) {
    const std::string lock = NativePath(file + "_lock");
    std::snprintf(g_slowLinkPath, sizeof g_slowLinkPath, "%s", lock.c_str());
    g_slowLink.store(true, std::memory_order_release);
  }
  ~SlowLink() { g_slowLink.store(false, std::memory_order_release); }
  SlowLink(const SlowLink&) = delete;
  SlowLink& operator=(const SlowLink&) = delete;
};

// ---- One worker ----

class Worker {
 public:
  Worker(int slot, int serial) : slot_(g_shared->slots[slot]), serial_(serial), random_(serial) {
    journal_.Open(g_journals + std::to_string(serial) + ".txt");
  }

  void Run() {
    CountedLeaseWaits leaseWaits(slot_);
    dog_index.ReindexContracts(true);
    LoadPayerList();
    while (!g_shared->stop) {
      // While another stops holding the notice numbers, this one wants them often.
      const Kind kind = AnotherStopped() && Pick(2) == 0 ? kNotice : static_cast<Kind>(Pick(kKinds));
      const bool done = kind == kEnterprise       ? ChangeEnterprise()
                        : kind == kPayer          ? MergeNotice()
                        : kind == kContract       ? IssueContract()
                        : kind == kArchive        ? AddDocument()
                        : kind == kRegistryEdit   ? EditInRegistry()
                        : kind == kRegistryDelete ? DeleteInRegistry()
                        : kind == kDocList        ? ChangeDocumentList()
                        : kind == kDemand         ? IssueDemands()
                        : kind == kNotice         ? IssueNoticeNumber()
                        : kind == kDrop           ? DropTreasuryFiles(&Worker::KnownKindAndYear)
                        : kind == kArchiveMarks   ? MarkThenAddFromStaleCopy()
                        : kind == kDemandLists    ? IssueDemandsFromOwnList()
                        : kind == kNoticeExport   ? PrepareThenExportNotices()
                        : kind == kStaleDocList   ? ActOnStaleDocumentList()
                        : kind == kHeldSite       ? SaveHeldSite()
                        : kind == kBulkLock       ? LockPeriodsInBulk()
                        : kind == kRevenuePlan    ? SavePlanOfOwnDistrict()
                        : kind == kSiteImport     ? ImportOverDamagedSite()
                        : kind == kHistory        ? ChangeHistory()
                        : kind == kRefBook        ? EditLandfills()
                        : kind == kLandfillDelete ? DeleteSharedLandfill()
                        : kind == kLandfillStale  ? EditLandfillsFromStaleCopy()
                        : kind == kPlanRowDelete  ? DeleteSharedPlanRow()
                        : kind == kPlanRowStale   ? EditPlanRowFromStaleCopy()
                        : kind == kEmptySite      ? MakeSiteWithoutCalculations()
                        : kind == kSiteCalc       ? ChangeSiteCalculations()
                        : kind == kRemoveEmpty    ? RemoveObjectsWithoutCalculations()
                        : kind == kFreshDrop      ? DropTreasuryFiles(&Worker::FreshKindAndYear)
                        : kind == kCalcMove       ? MoveCalculationBetweenSites()
                        : kind == kSiteRenumber   ? RenumberMovingSite()
                        : kind == kInnChange      ? ChangeMovingInn()
                        : kind == kPausedHolder   ? IssueNoticeNumberAfterAPause()
                        : kind == kSlowLink       ? HoldTwoLocksOneOverASlowLink()
                                                  : ScanRegister();
      if (!done) continue;
      g_shared->ops[kind]++;
      slot_.ops++;
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool AnotherStopped() const {
    for (const Slot& slot : g_shared->slots)
      if (&slot != &slot_ && slot.stoppedAtMs != 0) return true;
    return false;
  }
  // A file that did not read while the workers ran.
  static void ReadFault(const CString& what) {
    std::fprintf(stderr, "not read while the workers ran: %s\n", what.GetString());
    g_shared->readFaults++;
  }
  std::string Version() { return std::to_string((static_cast<long>(serial_) << 20) | ++sequence_); }

  // A save marked for the supervisor, which prefers to kill inside one.
  template <class F>
  bool Saving(F&& save) {
    slot_.inSave = 1;
    const bool saved = save();
    slot_.inSave = 0;
    return saved;
  }

  // Counts a wait for another program's lock and sleeps a little; false once the
  // attempts since start have taken too long.
  bool WaitToRetry(std::chrono::steady_clock::time_point start, const std::string& what) {
    g_shared->lockWaits++;
    slot_.lockWaits++;
    if (std::chrono::steady_clock::now() - start > StuckAfter()) {
      std::fprintf(stderr, "refused longer than a lock's lease: %s\n", what.c_str());
      g_shared->stuckLocks++;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2 + Pick(10)));
    return true;
  }

  // An operation's lock had at last, its attempts begun at start.
  void LockHad(std::chrono::steady_clock::time_point start) {
    const long waited = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    for (long longest = slot_.longestWaitMs; waited > longest && !slot_.longestWaitMs.compare_exchange_weak(longest, waited);) {
    }
  }

  bool ChangeEnterprise() {
    const int i = Pick(kEnterprises);
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(EnterprisePath(i), false) || site.OBJ.OTP_v.empty()) {
      ReadFault(EnterprisePath(i));
      return false;
    }
    const std::string version = Version();
    site.OBJ.OTP_v[0].UID = std::stoi(version);
    site.OBJ.N.Format("Площадка %s", version.c_str());
    journal_.Line(Join({"B", "E", std::to_string(i), version}));
    if (!Saving([&] { return site.SaveEnterpriseFile(); })) return false;
    journal_.Line(Join({"C", "E", std::to_string(i), version}));
    return true;
  }

  // The payer list as the program loads it at start-up; it grows stale as the others
  // change the files. The payers with document lists follow the ones with payer files,
  // so that the registry's indices and report 230 work on one list.
  static void LoadPayerList() {
    g_Payers.assign(kPayers + kDocPayers, C_org());
    for (int i = 0; i < kPayers; ++i)
      if (!g_Payers[i].Load(PayerKey(i))) g_Payers[i].INN = PayerKey(i);
    for (int n = 0; n < kDocPayers; ++n) g_Payers[kPayers + n].INN = DocPayerKey(n);
    g_bPayersLoaded = 1;
  }
  static C_org& DocPayer(int n) { return g_Payers[static_cast<size_t>(kPayers + n)]; }

  // Half of the merges go to the payers the registry workers edit.
  int PickPayer() { return Pick(2) == 0 ? Pick(kSharedPayers) : Pick(kPayers); }

  // A notice merged into the payer's file as the treasury import does, retried while
  // another holds the file.
  bool MergeNotice() {
    const int i = PickPayer();
    const CString key = PayerKey(i);
    const std::string version = Version();
    PaymentRecord notice;
    notice.U = 3;
    notice.T = CTime(2024, 3, 1 + Pick(27), 0, 0, 0);
    notice.PN = 1 + Pick(9999);
    notice.DP = 100 + Pick(100000);
    notice.KB = "04811201010016000120";
    notice.M = "22701000";
    notice.NZ.Format("Z%s", version.c_str());
    notice.DZ = notice.T;
    notice.GUID.Format("soak%s", version.c_str());
    auto merge = [&](C_org& stored) {
      C_org imported;
      imported.INN = key;
      imported.payments.push_back(notice);
      CReportBuilder rep;
      stored.sinhr_data(imported, &rep, 0, 1, 0, 0);
      journal_.Line(Join({"B", "P", std::to_string(i), version}));
      slot_.inSave = 1;
      return true;
    };
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      const bool leftBehind = FileExists(g_Payers[i].GetLockFileName());
      const PayerChange result = ChangePayerFile(key, merge, "soak", false);
      slot_.inSave = 0;
      if (result == PayerChange::kSaved) {
        LockHad(start);
        if (leftBehind) g_shared->takeovers++;
        journal_.Line(Join({"C", "P", std::to_string(i), version}));
        return true;
      }
      if (result == PayerChange::kUnreadable) ReadFault(g_Payers[i].GetFileName());
      if (result != PayerChange::kBusy || !WaitToRetry(start, g_Payers[i].GetFileName().GetString())) return false;
    }
  }

  // The registry's take of a payer for an action, retried while another holds its file;
  // the payment shown is the soak notice of the view read just before.
  bool TakeForRegistry(int i, int32_t action) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      int32_t granted = action;
      if (TakePayer(0, i, granted) && granted == action) {
        LockHad(start);
        return true;
      }
      if (!WaitToRetry(start, "payer " + std::to_string(i))) return false;
    }
  }

  // The payer as the registry shows it on selection, and one of the soak notices in it.
  int32_t ShowPayer(int i) {
    C_org shown;
    if (!shown.Load(PayerKey(i))) return -1;
    g_FpWork[0] = shown;
    std::vector<int32_t> notices;
    for (size_t k = 0; k < shown.payments.size(); ++k)
      if (shown.payments[k].GUID.Left(4) == "soak") notices.push_back(static_cast<int32_t>(k));
    return notices.empty() ? -1 : notices[static_cast<size_t>(Pick(static_cast<int>(notices.size())))];
  }

  // The properties of a payment edited and confirmed in the registry.
  bool EditInRegistry() {
    const int i = Pick(kSharedPayers);
    const int32_t shown = ShowPayer(i);
    if (shown < 0) return false;
    const CString guid = g_FpWork[0].payments[static_cast<size_t>(shown)].GUID;
    if (!TakeForRegistry(i, 1)) return false;
    CopyPayerToWork(0, i);
    C_org& work = g_FpWork[0];
    PaymentRecord* edited = nullptr;
    for (PaymentRecord& payment : work.payments)
      if (payment.GUID == guid) edited = &payment;
    if (!edited) {
      ReleasePayer(0, i, false);
      return false;
    }
    const std::string version = Version();
    edited->NOTE.Format("R%s", version.c_str());
    journal_.Line(Join({"B", "R", guid.GetString(), version}));
    const bool saved = Saving([&] { return ReleasePayer(0, i, true); });
    if (!saved) return false;
    journal_.Line(Join({"C", "R", guid.GetString(), version}));
    return true;
  }

  // A soak notice deleted from the registry, as its "Удалить" button does.
  bool DeleteInRegistry() {
    const int i = Pick(kSharedPayers);
    const int32_t shown = ShowPayer(i);
    if (shown < 0) return false;
    const CString guid = g_FpWork[0].payments[static_cast<size_t>(shown)].GUID;
    journal_.Line(Join({"B", "X", std::to_string(i), guid.GetString()}));
    slot_.inSave = 1;
    RunPayerOperation(0, i, shown, 3);
    slot_.inSave = 0;
    for (const PaymentRecord& payment : g_Payers[static_cast<size_t>(i)].payments)
      if (payment.GUID == guid) return false;
    journal_.Line(Join({"C", "X", std::to_string(i), guid.GetString()}));
    return true;
  }

  bool IssueContract() {
    const int i = Pick(kContracts);
    const std::string version = Version();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      _DOG_REC contract;
      contract.inn = ClientKey(i);
      contract.type = 1 + Pick(2);
      contract.data = CTime(2024, 1 + Pick(12), 1 + Pick(28), 0, 0, 0);
      contract.nt.Format("soak %s", version.c_str());
      journal_.Line(Join({"B", "D", std::to_string(i), version}));
      if (Saving([&] { return ImportContract(contract, false, "soak") == IDOK; })) {
        LockHad(start);
        journal_.Line(Join({"C", "D", std::to_string(i), version, std::to_string(contract.nom)}));
        return true;
      }
      if (!WaitToRetry(start, "contracts of client " + std::to_string(i))) return false;
    }
  }

  bool AddDocument() {
    const int i = Pick(kEnterprises);
    C_ARCH archive;
    if (!archive._load(EnterpriseKey(i), 1) || archive._GROUP_v.size() != 1) {
      ReadFault("the archive of " + EnterpriseKey(i));
      return false;
    }
    return AddDocumentTo(archive._GROUP_v[0], i);
  }

  // A document added to the group of enterprise i as the group window adds it ("A" lines).
  bool AddDocumentTo(C_ARCH_GROUP& group, int i) {
    const std::string version = Version();
    const std::string source = g_work + version + ".txt";
    const int fd = open(source.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string content = "document " + version + "\n" + std::string(static_cast<size_t>(Pick(20000)), 'x');
    const bool written = fd >= 0 && write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    if (fd >= 0) close(fd);
    if (!written) return false;
    C_ARCH_DOC doc;
    doc._D_SRC_PATH = source.c_str();
    doc._D_NAME.Format("doc %s", version.c_str());
    std::vector<std::string> names;
    for (const C_ARCH_DOC& held : group._G_DOC_v) names.push_back(held._D_NAME.GetString());
    names.push_back(doc._D_NAME.GetString());
    journal_.Line(Join({"B", "A", std::to_string(i), std::to_string(NameHash(names))}));
    const bool added = Saving([&] { return group.add_DOC(doc, true, false); });
    unlink(source.c_str());
    if (!added) return false;
    journal_.Line(Join({"C", "A", std::to_string(i), std::to_string(GroupHash(group))}));
    return true;
  }

  // A line of the fields of a treasury file, the numbered ones set.
  static std::string Fields(const std::string& tag, int count, const std::map<int, std::string>& set) {
    std::string line = tag + "|";
    for (int i = 1; i <= count; ++i) line += (set.count(i) ? set.at(i) : "") + "|";
    return line + "\r\n";
  }

  // A treasury file of the kind (statement, settlement documents, notices) and year with
  // a document of its own, so that no two files of the soak are the same.
  static std::string TreasuryText(int kind, int year, const std::string& id) {
    const std::string day = "15.03." + std::to_string(year);
    const std::string head = "FK|TX|VORUN|1|\r\nFROM|1|40012|Управление|\r\n";
    if (kind == 0) return head + "VT|a|b|" + day + "|\r\n" + Fields("VTOPER", 17, {{1, id}, {2, "PP"}, {3, "1"}, {8, "100,00"}});
    if (kind == 1) return head + "BD|x|" + day + "|\r\n" + Fields("BDPD", 49, {{1, "1"}, {2, day}, {11, "7701234567"}, {46, id}});
    return head + Fields("UF", 35, {{1, id}, {2, "1"}, {3, day}, {20, "7701234567"}, {35, day}}) +
           Fields("UFPP", 18, {{2, "pp"}}) + Fields("UFPP_N", 12, {});
  }

  // A kind (statement, settlement documents, notices) and a year of the groups made beforehand.
  std::pair<int, int> KnownKindAndYear() { return {Pick(3), kDropYears[Pick(2)]}; }
  // A kind and year that no group has at first: they change every few seconds, the same
  // for every worker, so that drops on several workstations make that group at once. The
  // years are those of the dates the files can hold (2000 to 2037) but the two made
  // beforehand, each kind of each taken for six seconds: ten minutes and more in all.
  std::pair<int, int> FreshKindAndYear() {
    const int fresh = static_cast<int>(std::time(nullptr) / 6 % 108);
    const int year = 2000 + fresh / 3;
    return {fresh % 3, year >= kDropYears[0] ? year + 2 : year};
  }

  // Treasury files of the kinds and years picked dropped on the treasury window, as it
  // archives them. "T" lines name the drop by its version; the closing one holds how
  // many it archived.
  bool DropTreasuryFiles(std::pair<int, int> (Worker::*pick)()) {
    const std::string version = Version();
    const std::string folder = g_work + "drop" + version + "/";
    if (!CreateFolderTree(folder.c_str())) return false;
    const char* const extensions[3] = {".vt1", ".bd1", ".uf1"};
    const int count = 2 + Pick(10);
    std::vector<CString> paths;
    for (int n = 0; n < count; ++n) {
      const auto [kind, year] = (this->*pick)();
      const std::string name = "t" + version + "_" + std::to_string(n);
      const std::string path = folder + name + extensions[kind];
      if (!WriteWholeFile(path.c_str(), TreasuryText(kind, year, name))) return false;
      paths.push_back(path.c_str());
    }
    class Quiet : public TreasuryDropProgress {
      void Step(const CString&) override {}
    } quiet;
    journal_.Line(Join({"B", "T", version, std::to_string(count)}));
    TreasuryDropCounts counts;
    Saving([&] {
      counts = ArchiveTreasuryFiles(SortTreasuryFiles(paths), kDropKey, 1, false, quiet);
      return true;
    });
    DeleteFolderTree(folder.c_str());
    const int archived = counts.archived[0] + counts.archived[1] + counts.archived[2];
    journal_.Line(Join({"C", "T", version, std::to_string(archived)}));
    return archived == count;
  }

  // What window 308 does: a document added to, or one of the soak's deleted from, the
  // list of a payer that the other workers change too. "L" lines journal additions by
  // their EI, "X" lines deletions.
  bool ChangeDocumentList() { return ChangeDocumentListOf(Pick(kDocPayers), Pick(3) == 0, ""); }

  // An addition to the list, or a deletion of one of the soak's documents: the one of
  // the EI given, or any when it is empty.
  bool ChangeDocumentListOf(int i, bool remove, const CString& only) {
    DocumentList list;
    list.key = DocPayerKey(i);
    const std::string version = Version();
    std::string removed;
    const bool saved = Saving([&] {
      return list.ChangeStoredList(
          [&](DocumentList& stored) {
            std::vector<EnterprisePaymentData>& records = stored.records;
            if (remove) {
              std::vector<size_t> own;
              for (size_t k = 0; k < records.size(); ++k)
                if (records[k].EI.Left(4) == "soak" && (only.IsEmpty() || records[k].EI == only)) own.push_back(k);
              if (own.empty()) return false;
              const size_t k = own[static_cast<size_t>(Pick(static_cast<int>(own.size())))];
              removed = records[k].EI.Mid(4).GetString();
              journal_.Line(Join({"B", "X", std::to_string(i), removed}));
              records.erase(records.begin() + static_cast<long>(k));
              return true;
            }
            EnterprisePaymentData doc;
            doc.I = stored.IssueDocId();
            doc.T = 20;
            doc.EI.Format("soak%s", version.c_str());
            journal_.Line(Join({"B", "L", std::to_string(i), version}));
            records.push_back(doc);
            return true;
          },
          &failure_);
    });
    if (!saved) return false;
    journal_.Line(Join({"C", remove ? "X" : "L", std::to_string(i), remove ? removed : version}));
    return true;
  }

  // What window 308 left open does: it shows a list, another workstation deletes the
  // document it shows and adds one (a list numbered by its largest id gave the freed id
  // again), and the window then deletes or edits the document it showed, found again as
  // the window finds it. A document found gone changes nothing ("stale_gone"), nor does
  // a delete of one changed since it was shown. Edits set R, journalled by the document's
  // EI ("W" lines).
  bool ActOnStaleDocumentList() {
    const int i = Pick(kDocPayers);
    DocumentList window;
    window.key = DocPayerKey(i);
    if (!window.LoadDocList("")) return false;
    int row = -1;
    for (size_t k = 0; k < window.records.size(); ++k)
      if (window.records[k].EI.Left(4) == "soak") row = static_cast<int>(k);
    if (row < 0) return false;
    const EnterprisePaymentData shown = window.records[static_cast<size_t>(row)];
    if (Pick(2) == 0 && ChangeDocumentListOf(i, true, shown.EI)) ChangeDocumentListOf(i, false, "");
    const bool remove = Pick(2) == 0;
    const std::string version = Version(), ei = shown.EI.Mid(4).GetString();
    bool gone = false, kept = false;
    journal_.Line(remove ? Join({"B", "X", std::to_string(i), ei}) : Join({"B", "W", ei, version}));
    EnterprisePaymentData edited = shown;
    edited.R.Format("W%s", version.c_str());
    const bool saved = Saving([&] {
      return remove ? window.DeleteShownDocument(shown, gone, kept, &failure_)
                    : window.ChangeShownDocument(shown, edited, gone, &failure_);
    });
    if (gone) g_shared->staleGone++;
    if (!saved) return gone || kept;
    journal_.Line(remove ? Join({"C", "X", std::to_string(i), ei}) : Join({"C", "W", ei, version}));
    return true;
  }

  // What report 230 does for the shared payers with a task that other workers number
  // too; each demand entered is journalled with its number ("N" lines).
  bool IssueDemands() {
    return RunDemandReport([](int) { return true; });
  }

  // Report 230 on the task, this program's list showing it with the payers that have it
  // and that shows takes.
  bool RunDemandReport(const std::function<bool(int payer)>& shows) {
    // The workers number the same few tasks at a time, as offices run one report together.
    const int task = 1 + static_cast<int>(std::time(nullptr) / 3 % 100000) + Pick(kDemandTasks);
    for (int n = 0; n < kDocPayers; ++n) {
      C_org& payer = DocPayer(n);
      payer.tasks.clear();
      if (!HasDemandTask(n, task) || !shows(n)) continue;
      TaskRecord record;
      record.IT = task;
      record.YT = 2024;
      payer.tasks.push_back(record);
    }
    _REP_FILTER request;
    request.req_no = 230;
    request.t_id = task;
    request.t_year = 2024;
    request.subst_code = 1;
    CReportBuilder report;
    Saving([&] {
      report.CollectDemandDocuments(request);
      return true;
    });
    for (int n = 0; n < kDocPayers; ++n) {
      if (!HasDemandTask(n, task)) continue;
      DocumentList list;
      list.key = DocPayerKey(n);
      list.LoadDocList("");
      for (const EnterprisePaymentData& doc : list.records)
        if (doc.T_I == task && doc.T_Y == 2024)
          journal_.Line(Join({"C", "N", list.key.GetString(), std::to_string(task), doc.EI.GetString()}));
    }
    return report.counters[1] > 0;
  }

  // What report 11 does: a notice number of the date issued under the shared numbering,
  // reserved before the file that carries it is written ("U" lines).
  bool IssueNoticeNumber() {
    NoticeNumberLock numbers;
    if (!numbers.Lock("soak")) return false;
    const CString number = _UF_NUMBERS::NextNoticeNumber(kNoticeDate, 1);
    bool written = false;
    if (Saving([&] { return numbers.Reserve(); })) {
      journal_.Line(Join({"B", "U", number.GetString(), number.GetString()}));
      // The file names its writer, so that a number another worker took shows.
      const std::string path = NoticePath(std::atol(number)), mark = std::to_string(serial_);
      written = Saving([&] { return WriteNewFile(path.c_str(), std::string(number.GetString()) + " " + mark); });
      std::string found;
      if (!written && ReadWholeFile(path.c_str(), found) && found.substr(found.find(' ') + 1) != mark) {
        std::fprintf(stderr, "notice number %s taken twice\n", number.GetString());
        g_shared->duplicateNumbers++;
      } else if (!written) {
        std::fprintf(stderr, "notice file %s not written\n", path.c_str());
        g_shared->failedNotices++;
      }
    }
    numbers.Unlock();
    if (written) journal_.Line(Join({"C", "U", number.GetString(), number.GetString()}));
    return written;
  }

  // A workstation that stops (a suspended laptop, a stopped process) past the lease while it
  // holds the notice numbers' counter, and goes on: by then another may have taken the lock
  // over and issued the number it read. Its write is to be refused; one made while its
  // lock file was another's, or gone, counts as a write under a lost lock. It stops only
  // where the run lasts long enough for the lease to pass, and a slot's workers once in
  // four leases at most, so that the others work meanwhile.
  bool IssueNoticeNumberAfterAPause() {
    const long now = SteadyMs();
    if (g_shared->endsAtMs - now < LockLeaseMs() + 3000 || now - slot_.lastStopMs < 4L * LockLeaseMs()) return false;
    NoticeNumberLock numbers;
    if (!numbers.Lock("soak")) return false;
    const CString lockPath = NoticeNumbersPath() + "_lock";
    std::string own, before, after;
    ReadWholeFile(lockPath, own);
    const CString number = _UF_NUMBERS::NextNoticeNumber(kNoticeDate, 1);
    slot_.lastStopMs = slot_.stoppedAtMs = SteadyMs();
    raise(SIGSTOP);
    ReadWholeFile(lockPath, before);
    const bool reserved = Saving([&] { return numbers.Reserve(); });
    ReadWholeFile(lockPath, after);
    if (reserved && (before != own || after != own)) {
      std::fprintf(stderr, "notice number %s written under a lock lost while stopped\n", number.GetString());
      g_shared->lostLockWrites++;
    }
    numbers.Unlock();
    return reserved;
  }

  // A workstation whose link to one of its two lock files is slow, every open of that file
  // held up past the lease, so that no refresh of it ends in time: it holds the notice
  // numbers' counter over the slow link and an enterprise file's lock over the others for
  // a lease and a half. The other lock is refreshed on its own schedule meanwhile: its
  // lock file stays its own and a write under it (the file's own bytes again) is made; one
  // taken, or refused, counts as a live lock taken. The counter's lock is lost: its write
  // is to be refused, and one made while its lock file was another's counts as a write
  // under a lost lock. Once in eight leases a slot, where the run lasts long enough.
  bool HoldTwoLocksOneOverASlowLink() {
    const long now = SteadyMs();
    if (g_shared->endsAtMs - now < 3L * LockLeaseMs() + 3000 || now - slot_.lastSlowLinkMs < 8L * LockLeaseMs())
      return false;
    const CString kept = EnterprisePath(Pick(kEnterprises));
    FileLock keptLock;
    if (!keptLock.TryLock(kept, "soak slow link")) return false;
    NoticeNumberLock numbers;
    if (!numbers.Lock("soak slow link")) {
      keptLock.Unlock();
      return false;
    }
    slot_.lastSlowLinkMs = now;
    g_shared->slowLinkHolds++;
    const CString numbersLock = NoticeNumbersPath() + "_lock";
    std::string ownNumbers, ownKept, bytes;
    ReadWholeFile(numbersLock, ownNumbers);
    ReadWholeFile(kept + "_lock", ownKept);
    const CString number = _UF_NUMBERS::NextNoticeNumber(kNoticeDate, 1);
    {
      SlowLink slow(NoticeNumbersPath());
      std::this_thread::sleep_for(std::chrono::milliseconds(3L * LockLeaseMs() / 2));
    }
    std::string keptNow;
    ReadWholeFile(kept + "_lock", keptNow);
    const bool keptWritten =
        ReadWholeFile(kept, bytes) && Saving([&] { return WriteWholeFile(kept, bytes); });
    if (keptNow != ownKept || !keptWritten) {
      std::fprintf(stderr, "the lock of %s, refreshed on time, was %s while its holder lived\n", kept.GetString(),
                   keptNow != ownKept ? "taken" : "refused");
      g_shared->liveLocksTaken++;
    }
    keptLock.Unlock();
    std::string before, after;
    ReadWholeFile(numbersLock, before);
    const bool reserved = Saving([&] { return numbers.Reserve(); });
    ReadWholeFile(numbersLock, after);
    if (reserved && (before != ownNumbers || after != ownNumbers)) {
      std::fprintf(stderr, "notice number %s written under a lock lost over a slow link\n", number.GetString());
      g_shared->lostLockWrites++;
    }
    numbers.Unlock();
    return true;
  }

  // What a group window open since before does: another program appends a note and sets
  // a mark on a document ("M" lines name the group and the document's stored file), then
  // this program adds a document from its older copy of the group, which must keep them.
  bool MarkThenAddFromStaleCopy() {
    const int i = Pick(kEnterprises);
    C_ARCH stale, fresh;
    if (!stale._load(EnterpriseKey(i), 1) || !fresh._load(EnterpriseKey(i), 1) || stale._GROUP_v.size() != 1 ||
        fresh._GROUP_v.size() != 1) {
      ReadFault("the archive of " + EnterpriseKey(i));
      return false;
    }
    C_ARCH_GROUP& group = fresh._GROUP_v[0];
    if (group._G_DOC_v.empty()) return false;
    const CString file = group._G_DOC_v[static_cast<size_t>(Pick(static_cast<int>(group._G_DOC_v.size())))]._D_FILE;
    const std::string version = Version();
    const std::string mark = std::to_string(i) + ":" + file.GetString();
    journal_.Line(Join({"B", "M", mark, version}));
    const bool marked = Saving([&] {
      return group.ChangeDocs([&] {
        for (C_ARCH_DOC& doc : group._G_DOC_v)
          if (doc._D_FILE == file) {
            doc._D_NOTE += CString(" n") + version.c_str();
            doc._D_ST1 = 1 - doc._D_ST1;
            return group._save();
          }
        return false;
      });
    });
    if (!marked) return false;
    journal_.Line(Join({"C", "M", mark, version}));
    return AddDocumentTo(stale._GROUP_v[0], i);
  }

  // Report 230 as a workstation whose start-up list shows the task with only some of the
  // payers: workers of even serials see the even payers, the others the odd ones.
  bool IssueDemandsFromOwnList() {
    return RunDemandReport([this](int payer) { return (payer + serial_) % 2 == 0; });
  }

  // What report 11 leaves behind on another workstation: a notice prepared in a payer's
  // file ("Q" lines: payer, GUID_FK of the notice); then report 12 from this program's
  // start-up list, which must export it with the rest and count it.
  bool PrepareThenExportNotices() {
    const int i = Pick(kPayers);
    const std::string version = Version();
    const CString guid = CString("exp") + version.c_str();
    const auto prepare = [&](C_org& stored) {
      PaymentRecord notice;
      notice.U = 2;
      notice.T = CTime(2024, 3, 1, 0, 0, 0);
      notice.DP = 100;
      notice.DZ = notice.T;
      notice.DU = kExportNoticeDate;
      notice.NU = version.c_str();
      notice.GUID_FK = guid;
      notice.GUID.Format("guid%s", version.c_str());
      stored.payments.push_back(notice);
      slot_.inSave = 1;
      return true;
    };
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      const PayerChange result = ChangePayerFile(PayerKey(i), prepare, "soak", false);
      slot_.inSave = 0;
      if (result == PayerChange::kSaved) {
        LockHad(start);
        break;
      }
      if (result == PayerChange::kUnreadable) ReadFault(g_Payers[i].GetFileName());
      if (result != PayerChange::kBusy || !WaitToRetry(start, g_Payers[i].GetFileName().GetString())) return false;
    }
    _REP_FILTER request;
    request.req_no = 12;
    request.title = "soak";
    request.post_from = kExportNoticeDate;
    request.no_errors = 50;
    request.n_spare2 = kExportNoticeDate.GetTime();
    request.n_spare3 = kExportNoticeDate.GetTime();
    CReportBuilder report;
    Saving([&] {
      report.Fill_ExportNew(request);
      return true;
    });
    // A payer the export found taken stays for a later one, as does an export stopped.
    if (report.count_text.Find("Выгрузка уведомлений завершена.") != 0 || report.count_text.Find(PayerKey(i)) >= 0)
      return false;
    journal_.Line(Join({"C", "Q", std::to_string(i), guid.GetString()}));
    return true;
  }

  // What a site window does: the file read when the site was opened, held a while, then
  // saved with the user's change. The change is this save's version appended to the
  // chain of versions in T (";H<version>"); a period 2020/1 that a bulk lock locked meanwhile the user
  // unlocks, its lock's id taken into the chain (";K<id>"), so that the bulk worker has
  // something to lock again. A save the program refuses (the file changed since it was
  // read) is counted and changes nothing.
  bool SaveHeldSite() {
    const int i = Pick(kHeldSites);
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(EnterprisePath(i), false) || site.OBJ.OTP_v.size() < 2) {
      ReadFault(EnterprisePath(i));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + Pick(30)));
    const std::string version = Version();
    PeriodData& period = site.OBJ.OTP_v[1];
    if (period._B != 0) {
      site.OBJ.T.AppendFormat(";K%ld", static_cast<long>(period._UID));
      period._B = 0;
      period._UID = 0;
    }
    site.OBJ.T.AppendFormat(";H%s", version.c_str());
    journal_.Line(Join({"B", "H", std::to_string(i), version}));
    if (!Saving([&] { return site.SaveEnterpriseFile(); })) {
      if (site.ChangedElsewhere()) g_shared->refusedSaves++;
      return false;
    }
    journal_.Line(Join({"C", "H", std::to_string(i), version}));
    return true;
  }

  // The bulk lock of the data-exchange window over the held sites' period 2020/1, one
  // enterprise at a time so that each lock put in place is journalled ("K" lines) by
  // the id it gives the period.
  bool LockPeriodsInBulk() {
    const int i = Pick(kHeldSites);
    const std::string version = Version();
    BulkProgress progress;
    journal_.Line(Join({"B", "K", std::to_string(i), version}));
    BulkLockCounts counts;
    Saving([&] {
      counts = LockPeriods({EnterpriseKey(i)}, {2020, 1, 2020, 1}, std::stoi(version), progress);
      return true;
    });
    if (counts.locked == 0) return false;
    journal_.Line(Join({"C", "K", std::to_string(i), version}));
    return true;
  }

  // Report 143's plan window on this slot's district: the plan read when it opened, held
  // a while, then a year past the district's last one given this save's version as its
  // plan and saved, while the other slots save theirs into the same file.
  bool SavePlanOfOwnDistrict() {
    const int slot = static_cast<int>(&slot_ - g_shared->slots);
    RevenuePlan plan;
    if (!LoadPlan(plan)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + Pick(30)));
    const std::string version = Version();
    PlanDistrict* district = plan.FindDistrict(PlanDistrictCode(slot));
    if (!district) {
      district = &plan.districts.emplace_back();
      district->M = PlanDistrictCode(slot);
    }
    int year = kFirstPlanYear;
    for (const PlanYear& y : district->years) year = std::max(year, y.Y + 1);
    district->SetYearPlan(year, std::stod(version));
    plan.changed = true;
    journal_.Line(Join({"B", "V", std::to_string(slot), version}));
    if (!Saving([&] { return plan.Save(); })) return false;
    journal_.Line(Join({"C", "V", std::to_string(slot), version}));
    return true;
  }

  // A declaration of site 1 imported while that site's file does not read: refused
  // every time, the file left as it is.
  bool ImportOverDamagedSite() {
    EnterpriseFile source;
    if (!source.ReadEnterpriseXml(ImportSource().c_str(), false)) {
      ReadFault(ImportSource().c_str());
      return false;
    }
    SiteImport import;
    return Saving([&] { return import.Run(source.OBJ) == IDCANCEL; });
  }

  // What the site's actions and its history window do to the log of the site that every
  // worker shares: an entry appended ("G" lines, by the version in its text), or one of
  // this worker's own entries, chosen in the log as read a while before, deleted as the
  // window deletes it ("Y" lines).
  bool ChangeHistory() {
    EnterpriseFile site = HistorySite();
    if (!site.bLog) return false;
    if (Pick(3) == 0) return DeleteOwnHistoryEntry(site);
    const std::string version = Version();
    journal_.Line(Join({"B", "G", "0", version}));
    if (!Saving([&] { return site.log_action(20, serial_, nullptr, ("soak" + version).c_str()); })) return false;
    journal_.Line(Join({"C", "G", "0", version}));
    return true;
  }

  bool DeleteOwnHistoryEntry(EnterpriseFile& site) {
    std::vector<HistoryRecord> own;
    for (const HistoryRecord& entry : site.history)
      if (entry.PR.Left(4) == "soak" && (std::atol(entry.PR.Mid(4)) >> 20) == serial_) own.push_back(entry);
    if (own.empty()) return false;
    const HistoryRecord chosen = own[static_cast<size_t>(Pick(static_cast<int>(own.size())))];
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + Pick(30)));
    const std::string version = chosen.PR.Mid(4).GetString();
    journal_.Line(Join({"B", "Y", "0", version}));
    size_t missing = 0;
    if (!Saving([&] { return site.delete_log_entries({chosen}, &missing); })) return false;
    journal_.Line(Join({"C", "Y", "0", version}));
    return true;
  }

  // What the landfill page of an administrator does to region 52: its lists read once at
  // the first edit, then either a landfill added, named by a tag of this program's ("FA"
  // lines journal the number the file gave it), or one of this program's own landfills
  // given a new address, the save's version ("FC" lines). Each save applies only this
  // program's change to the file as it is then.
  bool EditLandfills() {
    _SUBJ* held = HeldLandfills();
    if (!held) return false;
    _SUBJ& subject = *held;
    const std::string version = Version();
    const std::string prefix = OwnLandfillPrefix();
    const std::vector<size_t> own = LandfillsTagged(subject, prefix);
    if (own.empty() || Pick(3) == 0) return AddLandfill(subject, prefix + version);
    const size_t pick = PickOf(own);
    const std::string tag = subject.polyhon_v[pick].n.GetString();
    const std::vector<_WSO_REC> before = subject.polyhon_v;
    subject.polyhon_v[pick].a = version.c_str();
    journal_.Line(Join({"B", "FC", tag, version}));
    if (!Saving([&] { return OKTMO_SPR.SavePolyhon(subject); })) {
      subject.polyhon_v = before;
      return false;
    }
    journal_.Line(Join({"C", "FC", tag, version}));
    return true;
  }

  // Region 52 as this program holds it: read at its first edit, and again from the file
  // after each save of its own.
  static _SUBJ* HeldLandfills() {
    if (!OKTMO_SPR._loadSubjRf() || !OKTMO_SPR._loadOktmoSpr(kLandfillSubject)) {
      ReadFault("the landfills of region 52");
      return nullptr;
    }
    return OKTMO_SPR.GetSubject(kLandfillSubject);
  }
  std::string OwnLandfillPrefix() const { return "w" + std::to_string(serial_) + "n"; }
  // The places of the landfills whose tag begins with the prefix.
  static std::vector<size_t> LandfillsTagged(const _SUBJ& subject, const std::string& prefix) {
    std::vector<size_t> tagged;
    for (size_t k = 0; k < subject.polyhon_v.size(); ++k)
      if (std::string(subject.polyhon_v[k].n.GetString()).rfind(prefix, 0) == 0) tagged.push_back(k);
    return tagged;
  }
  static const _WSO_REC* LandfillOf(const _SUBJ& subject, const std::string& tag) {
    for (const _WSO_REC& landfill : subject.polyhon_v)
      if (landfill.n == tag.c_str()) return &landfill;
    return nullptr;
  }
  size_t PickOf(const std::vector<size_t>& places) { return places[static_cast<size_t>(Pick(static_cast<int>(places.size())))]; }

  // The landfill page deleting, from its lists as held, one of the landfills every worker
  // shares (tags "s<version>"), or adding one when it holds none. "FD" lines journal the
  // delete, closed once the file no longer holds it.
  bool DeleteSharedLandfill() {
    _SUBJ* subject = HeldLandfills();
    if (!subject) return false;
    const std::vector<size_t> shared = LandfillsTagged(*subject, "s");
    if (shared.empty()) return AddLandfill(*subject, "s" + Version());
    const size_t pick = PickOf(shared);
    const std::string tag = subject->polyhon_v[pick].n.GetString();
    const std::vector<_WSO_REC> before = subject->polyhon_v;
    subject->polyhon_v.erase(subject->polyhon_v.begin() + static_cast<long>(pick));
    journal_.Line(Join({"B", "FD", tag, "0"}));
    Saving([&] {
      SaveSubjectLandfills(*subject, before);
      return true;
    });
    if (LandfillOf(*subject, tag)) return false;
    journal_.Line(Join({"C", "FD", tag, "0"}));
    return true;
  }

  // The landfill page left open since its last save: one shared landfill and one of this
  // program's own given the save's version as their address ("FE" and "FC" lines), saved
  // as the page saves both facility lists. The program refuses the shared one when
  // another deleted it meanwhile ("Запись удалена на другом рабочем месте") and saves the
  // own one.
  bool EditLandfillsFromStaleCopy() {
    _SUBJ* subject = HeldLandfills();
    if (!subject) return false;
    const std::vector<size_t> own = LandfillsTagged(*subject, OwnLandfillPrefix());
    const std::vector<size_t> shared = LandfillsTagged(*subject, "s");
    if (own.empty()) return AddLandfill(*subject, OwnLandfillPrefix() + Version());
    if (shared.empty()) return false;
    const FacilityLists before = KeepFacilities(*subject);
    _WSO_REC& mine = subject->polyhon_v[PickOf(own)];
    _WSO_REC& theirs = subject->polyhon_v[PickOf(shared)];
    const std::string ownTag = mine.n.GetString(), sharedTag = theirs.n.GetString(), version = Version();
    mine.a = theirs.a = version.c_str();
    journal_.Line(Join({"B", "FE", sharedTag, version}));
    journal_.Line(Join({"B", "FC", ownTag, version}));
    Saving([&] {
      SaveSubjectFacilities(*subject, before);
      return true;
    });
    const _WSO_REC* edited = LandfillOf(*subject, sharedTag);
    if (edited && edited->a == version.c_str()) journal_.Line(Join({"C", "FE", sharedTag, version}));
    edited = LandfillOf(*subject, ownTag);
    if (!edited || edited->a != version.c_str()) return false;
    journal_.Line(Join({"C", "FC", ownTag, version}));
    return true;
  }

  // ---- The shared rows of the revenue plan ----

  // The plan as stored now; false after a read fault when the file is there and does not read.
  static bool LoadPlan(RevenuePlan& plan) {
    if (plan.Load() || !FileExists(RevenuePlan::FilePath())) return true;
    ReadFault(RevenuePlan::FilePath());
    return false;
  }
  static std::vector<size_t> SharedPlanRows(const RevenuePlan& plan) {
    std::vector<size_t> rows;
    for (size_t k = 0; k < plan.districts.size(); ++k)
      if (plan.districts[k].M.Left(3) == kSharedRowPrefix) rows.push_back(k);
    return rows;
  }
  // A shared row added to the plan, its year planned at 1 ("VA" lines).
  void AddPlanRow(RevenuePlan& plan, const std::string& code) {
    PlanDistrict& row = plan.districts.emplace_back();
    row.M = code.c_str();
    row.SetYearPlan(kSharedYear, 1);
    plan.changed = true;
    journal_.Line(Join({"B", "VA", code, "0"}));
  }

  // Report 143's plan window deleting one of the shared rows of the plan as read now, or
  // adding one when there is none. "VD" lines journal the delete, closed once the plan
  // saved no longer holds it.
  bool DeleteSharedPlanRow() {
    RevenuePlan plan;
    if (!LoadPlan(plan)) return false;
    const std::vector<size_t> rows = SharedPlanRows(plan);
    if (rows.empty()) return AddSharedPlanRow(plan);
    const size_t pick = PickOf(rows);
    const std::string code = plan.districts[pick].M.GetString();
    plan.districts.erase(plan.districts.begin() + static_cast<long>(pick));
    plan.changed = true;
    journal_.Line(Join({"B", "VD", code, "0"}));
    if (!Saving([&] { return plan.Save(); }) || plan.FindDistrict(code.c_str())) return false;
    journal_.Line(Join({"C", "VD", code, "0"}));
    return true;
  }

  bool AddSharedPlanRow(RevenuePlan& plan) {
    const std::string code = kSharedRowPrefix + Version();
    AddPlanRow(plan, code);
    if (!Saving([&] { return plan.Save(); }) || !plan.FindDistrict(code.c_str())) return false;
    journal_.Line(Join({"C", "VA", code, "0"}));
    return true;
  }

  // The plan window left open since its last save: one shared row given the save's
  // version as its plan of the year ("VE" lines) and a shared row added, saved together.
  // The program refuses the edit of a row another deleted meanwhile and saves the added one.
  bool EditPlanRowFromStaleCopy() {
    if (!stalePlanRead_) {
      stalePlanRead_ = LoadPlan(stalePlan_);
      return false;
    }
    const std::vector<size_t> rows = SharedPlanRows(stalePlan_);
    if (rows.empty()) {
      stalePlanRead_ = false;
      return false;
    }
    PlanDistrict& row = stalePlan_.districts[PickOf(rows)];
    const std::string code = row.M.GetString(), version = Version(), added = kSharedRowPrefix + Version();
    row.SetYearPlan(kSharedYear, std::stod(version));
    journal_.Line(Join({"B", "VE", code, version}));
    AddPlanRow(stalePlan_, added);
    // A save not made leaves the copy changed: the window reads the plan again.
    stalePlanRead_ = Saving([&] { return stalePlan_.Save(); });
    if (!stalePlanRead_) return false;
    const PlanDistrict* edited = stalePlan_.FindDistrict(code.c_str());
    const PlanYear* year = edited ? edited->FindYear(kSharedYear) : nullptr;
    if (year && year->YA == std::stod(version)) journal_.Line(Join({"C", "VE", code, version}));
    if (!stalePlan_.FindDistrict(added.c_str())) return false;
    journal_.Line(Join({"C", "VA", added, "0"}));
    return true;
  }

  bool AddLandfill(_SUBJ& subject, const std::string& tag) {
    _WSO_REC landfill;
    landfill.subj = subject.S;
    landfill.i = NextPolyhonNumber(subject);
    landfill.use = 1;
    landfill.n = tag.c_str();
    landfill.o = "22401000000";
    landfill.M = "22701000001";
    journal_.Line(Join({"B", "FA", tag, "0"}));
    uint16_t number = 0;
    if (!Saving([&] { return (number = AddSubjectLandfill(subject, landfill)) != 0; })) return false;
    journal_.Line(Join({"C", "FA", tag, std::to_string(number)}));
    return true;
  }

  // ---- The objects window of the pool's enterprise ----

  // A new site without calculations at a number of the pool that no file has, written
  // as a new site is: only as a new file ("SN" lines).
  bool MakeSiteWithoutCalculations() {
    const int number = kFirstPoolSite + Pick(kPoolSites);
    if (FileExists(PoolSitePath(number))) return false;
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(PoolSitePath(1), false)) {
      ReadFault(PoolSitePath(1));
      return false;
    }
    site.OBJ.___I = number;
    site.OBJ.OTP_v.clear();
    site.path = PoolSitePath(number);
    const std::string version = Version();
    journal_.Line(Join({"B", "SN", std::to_string(number), version}));
    if (!Saving([&] { return site.SaveEnterpriseFile(); })) return false;
    journal_.Line(Join({"C", "SN", std::to_string(number), version}));
    return true;
  }

  // The first calculation of site 1, which the pool's calculations copy.
  static bool PoolCalculation(PeriodData& calculation) {
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(PoolSitePath(1), false) || site.OBJ.OTP_v.empty()) {
      ReadFault(PoolSitePath(1));
      return false;
    }
    calculation = site.OBJ.OTP_v[0];
    return true;
  }

  // What a site window does to a site of the pool it opened a while ago: a calculation
  // (site 1's first) tagged by its UID added to a site without ("S" lines, the site as their
  // version), or the calculations of one with them deleted ("SX" lines), so that it can
  // be removed again. A save the program refuses (the file changed or set aside since it
  // was read) changes nothing.
  bool ChangeSiteCalculations() {
    const CString path = PoolSitePath(kFirstPoolSite + Pick(kPoolSites));
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(path, false)) return false;  // not made, or just set aside
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + Pick(30)));
    const std::string number = std::to_string(site.OBJ.___I);
    std::vector<std::string> tags;
    if (site.OBJ.OTP_v.empty()) {
      PeriodData calculation;
      if (!PoolCalculation(calculation)) return false;
      calculation.UID = std::stoi(Version());
      site.OBJ.OTP_v.push_back(calculation);
      tags.push_back(std::to_string(calculation.UID));
      journal_.Line(Join({"B", "S", tags[0], number}));
    } else {
      for (const PeriodData& calculation : site.OBJ.OTP_v) tags.push_back(std::to_string(calculation.UID));
      site.OBJ.OTP_v.clear();
      for (const std::string& tag : tags) journal_.Line(Join({"B", "SX", tag, "0"}));
    }
    const bool added = tags.size() == 1 && site.OBJ.OTP_v.size() == 1;
    if (!Saving([&] { return site.SaveEnterpriseFile(); })) {
      if (site.ChangedElsewhere()) g_shared->refusedSaves++;
      return false;
    }
    for (const std::string& tag : tags) journal_.Line(Join({"C", added ? "S" : "SX", tag, added ? number : "0"}));
    return true;
  }

  // "Удалить объекты без расчетов" of the objects window on its load of the enterprise's
  // sites, open a while: from the last, each site of the load without calculations
  // (never the only one) set aside as the window sets it aside, judged again in the file
  // read under its lock, so that one calculated since is spared.
  bool RemoveObjectsWithoutCalculations() {
    std::vector<EnterpriseFile> window;
    LoadEnterpriseFiles(kPoolKey, window);
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + Pick(30)));
    int removed = 0;
    for (int k = static_cast<int>(window.size()) - 1; k >= 0; --k) {
      if (window.size() < 2 || !window[static_cast<size_t>(k)].OBJ.OTP_v.empty()) continue;
      const std::string number = std::to_string(window[static_cast<size_t>(k)].OBJ.___I), version = Version();
      journal_.Line(Join({"B", "SR", number, version}));
      SiteAside result = SiteAside::busy;
      Saving([&] {
        result = SetSiteFileAside(window[static_cast<size_t>(k)].path, CTime::GetCurrentTime(), WithoutCalculations());
        return true;
      });
      if (result == SiteAside::done || result == SiteAside::gone) window.erase(window.begin() + k);
      if (result == SiteAside::done) {
        journal_.Line(Join({"C", "SR", number, version}));
        ++removed;
      }
      if (result == SiteAside::refused) g_shared->sparedSites++;
    }
    return removed > 0;
  }

  // ---- The operations over several files on the moving enterprise ----

  // Marked for the supervisor, which waits for one in every second kill.
  template <class F>
  bool Changing(F&& change) {
    slot_.inChange = 1;
    const bool made = Saving(change);
    slot_.inChange = 0;
    return made;
  }

  // The objects window's transfer: a calculation of one site moved to another site of the
  // same INN, both files saved as one change.
  bool MoveCalculationBetweenSites() {
    std::vector<EnterpriseFile> sites;
    LoadEnterpriseFiles(kMovingKeys[Pick(2)], sites);
    if (sites.size() < 2) return false;
    const int source = Pick(static_cast<int>(sites.size()));
    const int receiver = (source + 1 + Pick(static_cast<int>(sites.size()) - 1)) % static_cast<int>(sites.size());
    const int calculations = static_cast<int>(sites[static_cast<size_t>(source)].OBJ.OTP_v.size());
    if (calculations == 0) return false;
    MoveCalculation(sites, source, Pick(calculations), receiver, -1);
    CString failure;
    return Changing([&] { return SaveTransfer(sites, receiver, source, failure); });
  }

  // The site change: a site of either INN to a number that neither has, with its history;
  // so no two sites of the two share a number, which an INN change would merge into one.
  bool RenumberMovingSite() {
    const std::vector<CString> paths = EnterpriseFilesOf(kMovingKeys[Pick(2)]);
    if (paths.empty()) return false;
    const CString& path = paths[static_cast<size_t>(Pick(static_cast<int>(paths.size())))];
    const int key = Pick(2), number = 1 + Pick(kMovingNumbers);
    if (FileExists(MovingSitePath(0, number)) || FileExists(MovingSitePath(1, number))) return false;
    return Changing([&] {
      return ChangeOneSite(path, kMovingKeys[key], number, false, CTime::GetCurrentTime()) == SiteChange::done;
    });
  }

  // The whole-enterprise INN change to the other INN, through the merges of the exchange.
  bool ChangeMovingInn() {
    const int from = Pick(2);
    if (EnterpriseFilesOf(kMovingKeys[from]).empty() && !FileExists(ContractFilePath(kMovingKeys[from])))
      return false;
    SitesServices services;
    services.mergeSite = [](EnterpriseData& site) {
      SiteImport import;
      return import.Run(site) == IDOK;
    };
    services.mergeContract = [](_DOG_LIST& target, _DOG_REC& contract) {
      return MergeContractInto(target, contract, false) == IDOK;
    };
    EnterpriseChangeReport report;
    Changing([&] {
      report = ChangeEnterpriseInn(kMovingKeys[from], kMovingKeys[1 - from], services);
      return true;
    });
    return report.sitesMerged > 0 || report.contractFileSetAside;
  }

  bool ScanRegister() {
    if (!ScanEnterpriseRegister({})) return false;
    // The pool's and the moving enterprise's sites come and go while the scan reads; the
    // other files stay.
    const auto others = std::count_if(g_EnterpriseRegister.begin(), g_EnterpriseRegister.end(),
                                      [](const EnterpriseData& record) {
                                        return record.INN != kPoolKey && record.INN != kMovingKeys[0] &&
                                               record.INN != kMovingKeys[1];
                                      });
    if (others != kEnterprises) g_shared->scanFaults++;
    return true;
  }

  Slot& slot_;
  int serial_;
  CString failure_;  // the last refusal of a document list
  RevenuePlan stalePlan_;  // the plan window left open, as read at its last save
  bool stalePlanRead_ = false;
  long sequence_ = 0;
  std::mt19937 random_;
  Journal journal_;
};

// ---- The supervisor ----

struct Run {
  int nextSerial = 1;
  long kills = 0;
  long killsInSave = 0;
  long killsInChange = 0;  // inside an operation over several files
  long crashes = 0;  // workers that ended on their own before the stop
  std::set<int> killedSerials;
  std::set<int> killedPids;
};

void StartWorker(int slot, Run& run) {
  const int serial = run.nextSerial++;
  g_shared->slots[slot].inSave = 0;
  g_shared->slots[slot].inChange = 0;
  g_shared->slots[slot].stoppedAtMs = 0;
  g_shared->slots[slot].serial = serial;
  const pid_t pid = fork();
  if (pid == 0) {
    if (slot % 2 == 1 && !g_tree2.empty()) {
      UseTree(g_tree2);
      setenv("VORUN_LOCK_MACHINE", kSecondWorkstation, 1);
    }
    QuietServices quiet;
    SetUiServices(&quiet);
    // As the program does when it starts on the tree.
    CompleteLeftChanges();
    Worker(slot, serial).Run();
    _exit(0);
  }
  g_shared->slots[slot].pid = pid;
}

// A worker inside an operation over several files, waited for up to two seconds and then
// given a moment more, so that the kill lands anywhere in it; -1 when none began.
int SlotInChange(int workers, std::mt19937& random) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    for (int slot = 0; slot < workers; ++slot) {
      if (!g_shared->slots[slot].inChange) continue;
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
      return slot;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return -1;
}

void KillOne(int workers, Run& run, std::mt19937& random) {
  const int changing = run.kills % 2 == 1 ? SlotInChange(workers, random) : -1;
  int slot = changing >= 0 ? changing : std::uniform_int_distribution<int>(0, workers - 1)(random);
  // One stopped holding a lock is left to go on, so that it writes after its pause.
  if (g_shared->slots[slot].stoppedAtMs != 0 && workers > 1) slot = (slot + 1) % workers;
  Slot& s = g_shared->slots[slot];
  // Waits a little for a save to begin, so that most kills land inside one.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (!s.inSave && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::microseconds(50));
  const bool inside = s.inSave != 0, inChange = s.inChange != 0;
  const pid_t pid = s.pid;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ++run.kills;
  if (inside) ++run.killsInSave;
  if (inChange) ++run.killsInChange;
  run.killedSerials.insert(s.serial);
  run.killedPids.insert(pid);
  StartWorker(slot, run);
}

// Lets a worker that stopped itself go on, once the lease is over (or at once when asked).
void LetStoppedGoOn(int workers, bool now) {
  for (int slot = 0; slot < workers; ++slot) {
    Slot& s = g_shared->slots[slot];
    const long stopped = s.stoppedAtMs;
    if (stopped == 0 || (!now && SteadyMs() - stopped < LockLeaseMs() + 1500)) continue;
    s.stoppedAtMs = 0;
    kill(s.pid, SIGCONT);
  }
}

void Supervise(const Options& options, Run& run) {
  std::mt19937 random(12345);
  g_shared->endsAtMs = SteadyMs() + 1000L * options.seconds;
  for (int slot = 0; slot < options.workers; ++slot) StartWorker(slot, run);
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::seconds(options.seconds);
  auto nextKill = start + std::chrono::seconds(options.killEvery);
  while (std::chrono::steady_clock::now() < end) {
    for (int slot = 0; slot < options.workers; ++slot) {
      int status = 0;
      if (waitpid(g_shared->slots[slot].pid, &status, WNOHANG) > 0) {
        std::fprintf(stderr, "worker %d ended by itself (status %d)\n", g_shared->slots[slot].serial.load(), status);
        ++run.crashes;
        StartWorker(slot, run);
      }
    }
    if (options.killEvery > 0 && std::chrono::steady_clock::now() >= nextKill) {
      KillOne(options.workers, run, random);
      nextKill += std::chrono::seconds(options.killEvery);
    }
    LetStoppedGoOn(options.workers, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  g_shared->stop = 1;
  LetStoppedGoOn(options.workers, true);
  for (int slot = 0; slot < options.workers; ++slot) {
    int status = 0;
    waitpid(g_shared->slots[slot].pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++run.crashes;
  }
}

// ---- The checks ----

struct Journals {
  std::map<std::string, std::set<std::string>> committed;  // "E 3" -> versions
  std::map<std::string, std::set<std::string>> pending;    // of killed workers only
  std::vector<std::vector<std::string>> contracts;         // C D lines' fields
  std::vector<std::vector<std::string>> demands;           // C N lines: payer, task, number
};

Journals ReadJournals(const Run& run) {
  Journals j;
  for (const FindEntry& entry : FindFiles((g_journals + "*.txt").c_str())) {
    const int serial = std::atoi(entry.name.GetString());
    std::string text;
    ReadWholeFile((g_journals + entry.name.GetString()).c_str(), text);
    std::istringstream lines(text);
    std::map<std::string, std::string> open;  // the last begun save of each file
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream in(line);
      std::string phase, kind, index, version, extra;
      in >> phase >> kind >> index >> version >> extra;
      const std::string file = kind + " " + index;
      if (phase == "B") {
        open[file] = version;
        continue;
      }
      j.committed[file].insert(version);
      open.erase(file);
      if (kind == "D") j.contracts.push_back({index, version, extra});
      if (kind == "N") j.demands.push_back({index, version, extra});
    }
    if (run.killedSerials.count(serial))
      for (const auto& [file, version] : open) j.pending[file].insert(version);
  }
  return j;
}

struct Faults {
  long torn = 0, lost = 0, stuck = 0, duplicate = 0, registerMismatch = 0;
  long staleTemps = 0, leftLocks = 0, leftMarkers = 0;  // markers: the takeover markers that stay
  long unindexed = 0;  // stored files of killed drops that no index names
  // Of lost and duplicate: records back after their delete, calculations only in a site
  // file set aside or in two live ones, and second groups of one kind and year.
  long landfillsBack = 0, planRowsBack = 0, calculationsAside = 0, calculationsTwice = 0, secondGroups = 0;
  // Of the moving enterprise: a calculation in two live site files, a contract (or a client
  // payment) in the files of both INNs, a history under a number no site has; and the
  // records of changes of several files still there once those left were completed.
  long movedTwice = 0, contractsTwice = 0, historiesAlone = 0, changesLeft = 0;
  // Of lost: completions of those changes that found a file changed since (and kept it).
  long overNewer = 0;
};

// A lock file, or the gate of one: a file made exclusively that a killed worker may leave
// before it became the lock file.
bool IsLockName(const CString& name) { return name.Right(5) == "_lock" || name.Right(6) == "_lock~"; }

// A file that does not read, or reads without what every save leaves in it, named.
void Torn(Faults& f, const std::string& what) {
  std::fprintf(stderr, "torn: %s\n", what.c_str());
  ++f.torn;
}

bool Allowed(const Journals& j, const std::string& file, const std::string& version) {
  auto holds = [&](const auto& map) {
    const auto found = map.find(file);
    return found != map.end() && found->second.count(version);
  };
  return holds(j.committed) || holds(j.pending);
}

void CheckEnterprises(const Journals& j, Faults& f) {
  for (int i = 0; i < kEnterprises; ++i) {
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(EnterprisePath(i), false) || site.OBJ.OTP_v.empty()) {
      Torn(f, EnterprisePath(i).str());
      continue;
    }
    if (!Allowed(j, "E " + std::to_string(i), std::to_string(site.OBJ.OTP_v[0].UID))) ++f.lost;
  }
}

// The held sites: every held save committed is in its file's chain, and every bulk lock
// committed is either the period's lock now or in the chain as unlocked by a later save.
void CheckHeldSites(const Journals& j, Faults& f) {
  for (int i = 0; i < kHeldSites; ++i) {
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(EnterprisePath(i), false) || site.OBJ.OTP_v.size() < 2) {
      Torn(f, "held site " + std::string(EnterprisePath(i).GetString()));
      continue;
    }
    const std::string chain = std::string(site.OBJ.T.GetString()) + ";";
    const PeriodData& period = site.OBJ.OTP_v[1];
    const auto check = [&](const char* kind, const char* mark, const auto& held) {
      const auto found = j.committed.find(std::string(kind) + " " + std::to_string(i));
      if (found == j.committed.end()) return;
      for (const std::string& version : found->second)
        if (chain.find(";" + std::string(mark) + version + ";") == std::string::npos && !held(version)) {
          std::fprintf(stderr, "site %d lost the %s change %s\n", i, kind, version.c_str());
          ++f.lost;
        }
    };
    check("H", "H", [](const std::string&) { return false; });
    check("K", "K", [&](const std::string& version) {
      return period._B != 0 && std::to_string(period._UID) == version;
    });
  }
}

// Every landfill a worker added is in the file once, or not at all once its delete was
// journalled (tags are never added twice, so one there is back), no two landfills share
// a number, each own one changed holds its last committed address (or a later one of a
// killed save) and each shared one edited from a stale copy one of its edits.
void CheckLandfills(const Journals& j, Faults& f) {
  const std::string path = LandfillBookPath();
  pugi::xml_document doc;
  if (FileExists(path.c_str()) && !LoadXmlFile(doc, path.c_str())) {
    Torn(f, path);
    return;
  }
  std::map<std::string, int> count;
  std::map<std::string, std::string> address;
  std::set<int> numbers;
  for (pugi::xml_node e : doc.child("SPRAV").child("TAB").children("E")) {
    const std::string tag = e.attribute("n").value();
    if (!numbers.insert(e.attribute("i").as_int()).second) {
      std::fprintf(stderr, "landfill number %d given twice\n", e.attribute("i").as_int());
      ++f.duplicate;
    }
    ++count[tag];
    address[tag] = e.attribute("a").value();
  }
  for (const auto& [file, versions] : j.committed) {
    const std::string kind = file.substr(0, file.find(' ')), tag = file.substr(file.find(' ') + 1);
    const bool deleted = j.committed.count("FD " + tag), deleting = Allowed(j, "FD " + tag, "0");
    if (kind == "FD" && count[tag] > 0) {
      std::fprintf(stderr, "landfill %s back after its delete\n", tag.c_str());
      ++f.lost;
      ++f.landfillsBack;
    } else if (kind == "FA" && !deleted && count[tag] != 1 && !(deleting && count[tag] == 0)) {
      std::fprintf(stderr, "landfill %s is there %d times\n", tag.c_str(), count[tag]);
      ++f.lost;
    }
    if (kind == "FE" && count[tag] > 0 && !Allowed(j, file, address[tag])) {
      std::fprintf(stderr, "landfill %s lost its stale edit (holds \"%s\")\n", tag.c_str(), address[tag].c_str());
      ++f.lost;
    }
    if (kind != "FC") continue;
    long last = 0;
    for (const std::string& version : versions) last = std::max(last, std::stol(version));
    const std::string& now = address[tag];
    const auto pending = j.pending.find(file);
    const bool later = pending != j.pending.end() && pending->second.count(now) && std::stol(now) > last;
    if (now != std::to_string(last) && !later) {
      std::fprintf(stderr, "landfill %s lost its address %ld (holds %s)\n", tag.c_str(), last, now.c_str());
      ++f.lost;
    }
  }
}

// Every committed notice is in its payer's file unless a registry deletion took it;
// every payment whose properties were edited holds one of the edits.
void CheckPayers(const Journals& j, Faults& f) {
  for (int i = 0; i < kPayers; ++i) {
    C_org payer;
    if (!payer.Load(PayerKey(i))) {
      Torn(f, "payer " + std::to_string(i));
      continue;
    }
    std::map<std::string, std::string> notes;  // GUID -> NOTE
    for (const PaymentRecord& r : payer.payments) notes[r.GUID.GetString()] = r.NOTE.GetString();
    const std::string deleted = "X " + std::to_string(i);
    const auto found = j.committed.find("P " + std::to_string(i));
    if (found != j.committed.end()) {
      for (const std::string& version : found->second) {
        const std::string guid = "soak" + version;
        if (!notes.count(guid) && !Allowed(j, deleted, guid)) {
          std::fprintf(stderr, "payer %d lost notice %s\n", i, guid.c_str());
          ++f.lost;
        }
      }
    }
    for (const auto& [guid, note] : notes) {
      const std::string edits = "R " + guid;
      if (!j.committed.count(edits)) continue;
      if (note.empty() || note[0] != 'R' || !Allowed(j, edits, note.substr(1))) {
        std::fprintf(stderr, "payer %d lost the edit of %s (note \"%s\")\n", i, guid.c_str(), note.c_str());
        ++f.lost;
      }
    }
  }
}

void CheckContracts(const Journals& j, Faults& f) {
  std::set<std::string> notes, numbers;
  for (int i = 0; i < kContracts; ++i) {
    _DOG_LIST list;
    if (!list.LoadContracts(ContractFilePath(ClientKey(i)))) {
      Torn(f, "contracts of client " + std::to_string(i));
      continue;
    }
    for (_DOG_REC& dog : list.dog_v) {
      dog.SetGroupFromType();
      notes.insert(std::to_string(i) + " " + dog.nt.GetString());
      CString number;
      number.Format("%d/%d/%d/%d", dog.group, dog.pc, dog.data.GetYear(), dog.nom);
      if (!numbers.insert(number.GetString()).second) {
        std::fprintf(stderr, "duplicate contract number %s\n", number.GetString());
        ++f.duplicate;
      }
    }
  }
  for (const std::vector<std::string>& c : j.contracts)
    if (!notes.count(c[0] + " soak " + c[1])) ++f.lost;
}

// Every stored document reads as a one-entry ZIP archive; the index is checked with the
// group it names.
void CheckArchives(const Journals& j, Faults& f) {
  for (int i = 0; i < kEnterprises; ++i) {
    C_ARCH archive;
    if (!archive._load(EnterpriseKey(i), 1) || archive._GROUP_v.size() != 1) {
      Torn(f, "the archive of " + std::string(EnterpriseKey(i).GetString()));
      continue;
    }
    const C_ARCH_GROUP& group = archive._GROUP_v[0];
    if (!Allowed(j, "A " + std::to_string(i), std::to_string(GroupHash(group)))) ++f.lost;
    for (const FindEntry& entry : FindFiles(group._G_FOLDER + "*")) {
      if (entry.isDirectory || entry.name == "index_group.xml" || entry.name.Left(7) == ".~vorun" ||
          IsLockName(entry.name))
        continue;
      ZipHandle zip = ZipOpenArchive(group._G_FOLDER + entry.name);
      ZipEntryInfo info;
      const bool whole = zip && ZipGetEntryInfo(zip, -1, &info) == kZipOk && info.index == 1;
      ZipCloseArchive(zip);
      if (!whole) {
        std::fprintf(stderr, "torn document %s\n", (group._G_FOLDER + entry.name).GetString());
        ++f.torn;
      }
    }
  }
}

// The version of the drop that a dropped file's name ("t<version>_<n>.vt1") gives.
std::string DropOfName(const std::string& name) {
  const size_t cut = name.find('_');
  return name.size() > 1 && name[0] == 't' && cut != std::string::npos ? name.substr(1, cut - 1) : std::string();
}

// The archive of the drops: it holds the groups made beforehand and no kind and year
// twice; each group's index reads and names only whole stored files of one entry, the
// file's own; every finished drop has as many files indexed as it archived. A stored file that no index names is left only by a killed drop, between its
// flush and its index: it is counted, not a fault, unless its drop finished.
void CheckDrops(const Journals& j, Faults& f) {
  C_ARCH archive;
  if (!archive._load(kDropKey, 1)) {
    Torn(f, "the archive of the drops");
    return;
  }
  std::map<std::pair<int32_t, int>, int> groups;  // (kind, year) -> groups
  for (const C_ARCH_GROUP& group : archive._GROUP_v)
    if (++groups[{group._G_TYPE, group._G_YEAR}] == 2) {
      std::fprintf(stderr, "a second group of kind %d and year %d\n", group._G_TYPE, group._G_YEAR);
      ++f.duplicate;
      ++f.secondGroups;
    }
  for (int32_t type : {ARCH_TYPE_STATEMENTS, ARCH_TYPE_SETTLEMENT_DOCS, ARCH_TYPE_NOTICES})
    for (int year : kDropYears)
      if (!groups.count({type, year})) Torn(f, "no drop group of kind " + std::to_string(type) + " and year " + std::to_string(year));
  std::map<std::string, int> indexed;  // drop version -> files
  for (const C_ARCH_GROUP& group : archive._GROUP_v) {
    std::set<std::string> named;
    for (const C_ARCH_DOC& doc : group._G_DOC_v) {
      named.insert(doc._D_FILE.GetString());
      ZipHandle zip = ZipOpenArchive(group._G_FOLDER + doc._D_FILE);
      ZipEntryInfo info;
      const bool whole = zip && ZipGetEntryInfo(zip, -1, &info) == kZipOk && info.index == 1 &&
                         ZipGetEntryInfo(zip, 0, &info) == kZipOk && doc._D_SRC_NAME == info.name;
      ZipCloseArchive(zip);
      if (!whole) {
        std::fprintf(stderr, "indexed document torn or missing: %s\n", (group._G_FOLDER + doc._D_FILE).GetString());
        ++f.torn;
      }
      ++indexed[DropOfName(doc._D_SRC_NAME.GetString())];
    }
    for (const FindEntry& entry : FindFiles(group._G_FOLDER + "*")) {
      if (entry.isDirectory || entry.name == "index_group.xml" || entry.name.Left(7) == ".~vorun" ||
          IsLockName(entry.name) || named.count(entry.name.GetString()))
        continue;
      ZipHandle zip = ZipOpenArchive(group._G_FOLDER + entry.name);
      ZipEntryInfo info;
      const bool whole = zip && ZipGetEntryInfo(zip, 0, &info) == kZipOk;
      const std::string drop = whole ? DropOfName(info.name) : std::string();
      ZipCloseArchive(zip);
      if (!whole) {
        std::fprintf(stderr, "torn document %s\n", (group._G_FOLDER + entry.name).GetString());
        ++f.torn;
      } else if (j.committed.count("T " + drop)) {
        std::fprintf(stderr, "a finished drop left %s unindexed\n", (group._G_FOLDER + entry.name).GetString());
        ++f.lost;
      } else {
        ++f.unindexed;
      }
    }
  }
  for (const auto& [file, versions] : j.committed) {
    if (file.rfind("T ", 0) != 0) continue;
    const int archived = std::atoi(versions.begin()->c_str());
    if (indexed[file.substr(2)] != archived) {
      std::fprintf(stderr, "drop %s archived %d, indexed %d\n", file.c_str() + 2, archived, indexed[file.substr(2)]);
      ++f.lost;
    }
  }
}

bool Holds(const Journals& j, const std::map<std::string, std::set<std::string>> Journals::*map,
           const std::string& file, const std::string& version) {
  const auto found = (j.*map).find(file);
  return found != (j.*map).end() && found->second.count(version);
}

// Each list holds every soak document whose addition was journalled and whose deletion
// was not begun, none whose deletion was journalled, and no id twice.
void CheckDocumentLists(const Journals& j, Faults& f) {
  for (int i = 0; i < kDocPayers; ++i) {
    DocumentList list;
    list.key = DocPayerKey(i);
    if (!list.LoadDocList("") && FileExists(list.DocListFileName())) {
      Torn(f, list.DocListFileName().GetString());
      continue;
    }
    const std::string added = "L " + std::to_string(i), deleted = "X " + std::to_string(i);
    std::set<std::string> held;
    std::set<int32_t> ids;
    for (const EnterprisePaymentData& doc : list.records) {
      if (!ids.insert(doc.I).second) {
        std::fprintf(stderr, "document id %d twice in %s\n", doc.I, list.DocListFileName().GetString());
        ++f.duplicate;
      }
      if (doc.EI.Left(4) != "soak") continue;
      const std::string version = doc.EI.Mid(4).GetString();
      held.insert(version);
      if (!Allowed(j, added, version) || Holds(j, &Journals::committed, deleted, version)) ++f.lost;
    }
    const auto found = j.committed.find(added);
    if (found == j.committed.end()) continue;
    for (const std::string& version : found->second)
      if (!held.count(version) && !Allowed(j, deleted, version)) {
        std::fprintf(stderr, "document soak%s lost from %s\n", version.c_str(), list.DocListFileName().GetString());
        ++f.lost;
      }
  }
}

// Every soak document whose edit was journalled holds one of the edits journalled for it
// (a stale window that wrote over another document, or edited one deleted, loses one).
void CheckDocumentEdits(const Journals& j, Faults& f) {
  for (int i = 0; i < kDocPayers; ++i) {
    DocumentList list;
    list.key = DocPayerKey(i);
    list.LoadDocList("");
    for (const EnterprisePaymentData& doc : list.records) {
      if (doc.EI.Left(4) != "soak") continue;
      const std::string edits = "W " + std::string(doc.EI.Mid(4).GetString()), note = doc.R.GetString();
      const bool edited = !note.empty() && note[0] == 'W';
      if ((edited && !Allowed(j, edits, note.substr(1))) || (!edited && j.committed.count(edits))) {
        std::fprintf(stderr, "document %s of %s lost its edit (R \"%s\")\n", doc.EI.GetString(),
                     list.DocListFileName().GetString(), note.c_str());
        ++f.lost;
      }
    }
  }
}

// The shared site's history holds every entry whose append was journalled and whose
// deletion was not begun, none whose deletion was journalled, none that no append began
// and none twice.
void CheckHistory(const Journals& j, Faults& f) {
  EnterpriseFile site = HistorySite();
  if (!site.read_log() && FileExists(site.log_path)) {
    Torn(f, site.log_path.GetString());
    return;
  }
  std::set<std::string> held;
  for (const HistoryRecord& entry : site.history) {
    if (entry.PR.Left(4) != "soak") continue;
    const std::string version = entry.PR.Mid(4).GetString();
    if (!held.insert(version).second) {
      std::fprintf(stderr, "history entry %s twice\n", entry.PR.GetString());
      ++f.duplicate;
    }
    if (!Allowed(j, "G 0", version) || Holds(j, &Journals::committed, "Y 0", version)) {
      std::fprintf(stderr, "history entry %s back or never written\n", entry.PR.GetString());
      ++f.lost;
    }
  }
  const auto found = j.committed.find("G 0");
  if (found == j.committed.end()) return;
  for (const std::string& version : found->second)
    if (!held.count(version) && !Allowed(j, "Y 0", version)) {
      std::fprintf(stderr, "history entry soak%s lost\n", version.c_str());
      ++f.lost;
    }
}

// Every demand journalled is in its list, and no task has one number twice.
void CheckDemands(const Journals& j, Faults& f) {
  std::map<std::pair<int32_t, std::string>, int> numbers;  // (task, number) -> documents
  std::set<std::string> held;                               // "payer task number"
  for (int i = 0; i < kDocPayers; ++i) {
    DocumentList list;
    list.key = DocPayerKey(i);
    list.LoadDocList("");
    for (const EnterprisePaymentData& doc : list.records) {
      if (doc.T_I == 0) continue;
      if (++numbers[{doc.T_I, doc.EI.GetString()}] == 2) {
        std::fprintf(stderr, "demand number %s of task %d twice\n", doc.EI.GetString(), doc.T_I);
        ++f.duplicate;
      }
      held.insert(Join({list.key.GetString(), std::to_string(doc.T_I), doc.EI.GetString()}));
    }
  }
  for (const std::vector<std::string>& d : j.demands)
    if (!held.count(Join({d[0], d[1], d[2]}))) ++f.lost;
}

// Every note appended to an archive document is still in it, whatever stale copies of
// the group were saved after it.
void CheckArchiveMarks(const Journals& j, Faults& f) {
  for (const auto& [file, versions] : j.committed) {
    if (file.rfind("M ", 0) != 0) continue;
    const size_t cut = file.find(':');
    C_ARCH archive;
    const std::string stored = file.substr(cut + 1);
    const C_ARCH_DOC* doc = nullptr;
    if (archive._load(EnterpriseKey(std::atoi(file.c_str() + 2)), 1) && archive._GROUP_v.size() == 1)
      for (const C_ARCH_DOC& held : archive._GROUP_v[0]._G_DOC_v)
        if (held._D_FILE == stored.c_str()) doc = &held;
    const std::string note = doc ? " " + std::string(doc->_D_NOTE.GetString()) + " " : std::string();
    for (const std::string& version : versions)
      if (note.find(" n" + version + " ") == std::string::npos) {
        std::fprintf(stderr, "archive document %s lost its note n%s\n", file.c_str() + 2, version.c_str());
        ++f.lost;
      }
  }
}

// Whether a notice file has a UF line of the notice number (its second field).
bool HoldsNotice(const std::string& text, const std::string& number) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("UF|", 0) == 0 && line.find('|', 3) != std::string::npos &&
        line.compare(line.find('|', 3) + 1, number.size() + 1, number + "|") == 0)
      return true;
  return false;
}

// Every notice prepared before an export that finished is stamped in its payer's file
// and is in the export file the stamp names.
void CheckNoticeExports(const Journals& j, Faults& f) {
  const CString folder = _base_patch + "Xml_Rep\\" + kExportNoticeDate.Format("%d%m%Y") + "_new\\";
  for (const auto& [file, guids] : j.committed) {
    if (file.rfind("Q ", 0) != 0) continue;
    C_org payer;
    if (!payer.Load(PayerKey(std::atoi(file.c_str() + 2)))) {
      Torn(f, "payer of " + file);
      continue;
    }
    for (const std::string& guid : guids) {
      const PaymentRecord* notice = nullptr;
      for (const PaymentRecord& p : payer.payments)
        if (p.GUID_FK == guid.c_str()) notice = &p;
      std::string text;
      const bool exported = notice && notice->FN != 0 && notice->FD == kExportNoticeDate &&
                            ReadWholeFile(MakeUfFileName(folder, notice->FD, notice->FN), text) &&
                            HoldsNotice(text, notice->NU.GetString());
      if (!exported) {
        std::fprintf(stderr, "notice %s of payer %s missing from its export\n", guid.c_str(), file.c_str() + 2);
        ++f.lost;
      }
    }
  }
}

// Every notice number journalled has its file; the counter is at least the largest.
void CheckNoticeNumbers(const Journals& j, Faults& f) {
  long largest = 0;
  for (const auto& [file, versions] : j.committed) {
    if (file.rfind("U ", 0) != 0) continue;
    const long number = std::atol(file.c_str() + 2);
    largest = std::max(largest, number);
    if (!FileExists(NoticePath(number).c_str())) ++f.lost;
  }
  _UF_NUMBERS::Clear();
  NoticeNumberLock numbers;
  if (!numbers.Lock("check")) {
    ++f.stuck;
    return;
  }
  const CString next = _UF_NUMBERS::NextNoticeNumber(kNoticeDate, 1);
  numbers.Unlock();
  if (std::atol(next) <= largest) ++f.duplicate;
  f.duplicate += g_shared->duplicateNumbers;
}

// Each slot's district holds the plan of every save committed, each in a year of its own.
void CheckRevenuePlan(const Journals& j, Faults& f) {
  RevenuePlan plan;
  if (!plan.Load() && FileExists(RevenuePlan::FilePath())) {
    Torn(f, RevenuePlan::FilePath().str());
    return;
  }
  for (int slot = 0; slot < kMaxWorkers; ++slot) {
    const auto found = j.committed.find("V " + std::to_string(slot));
    if (found == j.committed.end()) continue;
    std::set<std::string> held;
    if (const PlanDistrict* district = plan.FindDistrict(PlanDistrictCode(slot)))
      for (const PlanYear& y : district->years) held.insert(std::to_string(static_cast<long>(y.YA)));
    for (const std::string& version : found->second)
      if (!held.count(version)) {
        std::fprintf(stderr, "the plan of slot %d lost the save %s\n", slot, version.c_str());
        ++f.lost;
      }
  }
}

// The shared rows of the plan: each one added is there once, or not at all once its
// delete was journalled (codes are never added twice, so one there is back), and each
// one edited from a stale copy holds one of its edits.
void CheckPlanRows(const Journals& j, Faults& f) {
  RevenuePlan plan;
  if (!plan.Load() && FileExists(RevenuePlan::FilePath())) return;  // counted torn with the plan
  std::map<std::string, int> count;
  std::map<std::string, std::string> planned;  // code -> the plan of the year
  for (const PlanDistrict& row : plan.districts) {
    const std::string code = row.M.GetString();
    ++count[code];
    if (const PlanYear* year = row.FindYear(kSharedYear)) planned[code] = std::to_string(static_cast<long>(year->YA));
  }
  for (const auto& [file, versions] : j.committed) {
    const std::string kind = file.substr(0, file.find(' ')), code = file.substr(file.find(' ') + 1);
    if (kind == "VD" && count[code] > 0) {
      std::fprintf(stderr, "plan row %s back after its delete\n", code.c_str());
      ++f.lost;
      ++f.planRowsBack;
    } else if (kind == "VA" && count[code] != 1 && !(count[code] == 0 && Allowed(j, "VD " + code, "0"))) {
      std::fprintf(stderr, "plan row %s is there %d times\n", code.c_str(), count[code]);
      ++(count[code] > 1 ? f.duplicate : f.lost);
    } else if (kind == "VE" && count[code] > 0 && !Allowed(j, file, planned[code])) {
      std::fprintf(stderr, "plan row %s lost its stale edit (plans %s)\n", code.c_str(), planned[code].c_str());
      ++f.lost;
    }
  }
}

// The pool's calculations: each one added and not deleted is in one live site file, not
// only in a file set aside nor in two; none deleted is back (tags are never added twice).
void CheckPoolSites(const Journals& j, Faults& f) {
  std::map<std::string, int> live, aside;  // tag -> files
  for (const FindEntry& entry : FindFiles(_base_patch + kPoolKey + "_*")) {
    if (entry.isDirectory || entry.name.Find("_lock") >= 0 || entry.name.Left(7) == ".~vorun") continue;
    EnterpriseFile site;
    if (!site.ReadEnterpriseXml(_base_patch + entry.name, false)) {
      std::fprintf(stderr, "site file %s does not read\n", entry.name.GetString());
      ++f.torn;
      continue;
    }
    std::map<std::string, int>& files = entry.name.Right(4) == ".xml" ? live : aside;
    for (const PeriodData& calculation : site.OBJ.OTP_v) ++files[std::to_string(calculation.UID)];
  }
  for (const auto& [file, versions] : j.committed) {
    const std::string kind = file.substr(0, file.find(' ')), tag = file.substr(file.find(' ') + 1);
    if (kind == "SX" && live[tag] > 0) {
      std::fprintf(stderr, "calculation %s back after its delete\n", tag.c_str());
      ++f.lost;
    }
    if (kind != "S" || Allowed(j, "SX " + tag, "0")) continue;
    if (live[tag] == 0) {
      std::fprintf(stderr, "calculation %s %s\n", tag.c_str(), aside[tag] ? "only in a site file set aside" : "lost");
      ++f.lost;
      if (aside[tag]) ++f.calculationsAside;
    } else if (live[tag] > 1) {
      std::fprintf(stderr, "calculation %s in %d site files\n", tag.c_str(), live[tag]);
      ++f.duplicate;
      ++f.calculationsTwice;
    }
  }
}

// Each tag of the moving enterprise counted once; one missing is lost, one seen twice or
// more a duplicate (counted in `twice` too).
void CountTags(const std::map<std::string, int>& seen, const std::vector<std::string>& tags, const char* what,
               Faults& f, long& twice) {
  for (const std::string& tag : tags) {
    const auto found = seen.find(tag);
    const int count = found == seen.end() ? 0 : found->second;
    if (count == 1) continue;
    std::fprintf(stderr, "%s %s in %d live files\n", what, tag.c_str(), count);
    if (count == 0) {
      ++f.lost;
    } else {
      ++f.duplicate;
      ++twice;
    }
  }
}

// The moving enterprise: every calculation in one live site file of its two INNs, every
// contract and client payment in one of their contract files, every history entry in one
// history, and each history beside a site of its number.
void CheckMovingEnterprise(Faults& f) {
  std::map<std::string, int> calculations, contracts, histories;
  for (int key = 0; key < 2; ++key) {
    for (const CString& path : EnterpriseFilesOf(kMovingKeys[key])) {
      EnterpriseFile site;
      if (!site.ReadEnterpriseXml(path, false)) {
        Torn(f, path.GetString());
        continue;
      }
      for (const PeriodData& calculation : site.OBJ.OTP_v) ++calculations[std::to_string(calculation.UID)];
    }
    _DOG_LIST list;
    if (FileExists(ContractFilePath(kMovingKeys[key])) && !list.LoadContracts(ContractFilePath(kMovingKeys[key])))
      Torn(f, ContractFilePath(kMovingKeys[key]).GetString());
    for (const _DOG_REC& dog : list.dog_v) ++contracts[dog.org_name.GetString()];
    for (const PaymentRecord& payment : list.fp_v) ++contracts[std::to_string(payment.PN)];
    for (const FindEntry& entry : FindFiles(_base_patch + "log\\" + kMovingKeys[key] + "_????_log.xml")) {
      EnterpriseFile site;
      site.OBJ.INN = kMovingKeys[key];
      site.OBJ.___I = std::atoi(entry.name.Mid(13, 4).GetString());
      if (!FileExists(MovingSitePath(key, site.OBJ.___I))) {
        std::fprintf(stderr, "history %s under a number no site has\n", entry.name.GetString());
        ++f.lost;
        ++f.historiesAlone;
      }
      site.load_log();
      for (const HistoryRecord& record : site.history) ++histories[record.PR.GetString()];
    }
  }
  std::vector<std::string> tags;
  for (int tag = kFirstMovingTag; tag < kFirstMovingTag + kMovingSites * kMovingCalculations; ++tag)
    tags.push_back(std::to_string(tag));
  CountTags(calculations, tags, "calculation", f, f.movedTwice);
  tags.clear();
  for (int n = 0; n < static_cast<int>(kMovingContracts); ++n) {
    tags.push_back(ContractTag(n));
    tags.push_back(std::to_string(kFirstMovingTag + n));
  }
  CountTags(contracts, tags, "contract or payment", f, f.contractsTwice);
  tags.clear();
  for (int site = 1; site <= kMovingSites; ++site) tags.push_back(HistoryTag(site));
  long historiesTwice = 0;
  CountTags(histories, tags, "history entry", f, historiesTwice);
}

// Completes the changes of several files that killed workers left, as the program does
// when it starts on the tree; a record still there then is a change that cannot be made.
void CompleteChangesLeft(Faults& f) {
  CompleteLeftChanges();
  for (const CString& folder : {_base_patch, _base_patch + "log\\", _dog_patch})
    for (const FindEntry& entry : FindFiles(folder + ".~vorun-change~*.rec")) {
      std::fprintf(stderr, "a change of several files left: %s%s\n", folder.GetString(), entry.name.GetString());
      ++f.stuck;
      ++f.changesLeft;
    }
}

// The completions over a newer file that the workers and the final completion met.
void CheckCompletionsOverNewer(Faults& f) {
  f.overNewer = g_shared->completionsOverNewer;
  f.lost += f.overNewer;
}

// The damaged site file as it was made, and no other file of its enterprise.
void CheckDamagedSite(Faults& f) {
  std::string now, made;
  ReadWholeFile(DamagedSitePath(), now);
  ReadWholeFile(DamagedCopy().c_str(), made);
  const size_t files = FindFiles(_base_patch + kDamagedKey + "_*.xml").size();
  if (now != made || files != 1) {
    std::fprintf(stderr, "the damaged site file was written over or joined by another (%zu files)\n", files);
    ++f.lost;
  }
}

// The entries of the tree, listed before any is looked at: taking the locks over makes and
// removes folders beside them.
std::vector<std::filesystem::directory_entry> TreeEntries() {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(g_root + "tree/", error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    entries.push_back(*it);
  return entries;
}

// Whether the name is a lock file's: F + "_lock", or "_lock_" + F (a payer's).
bool IsLockFileName(const CString& name) { return name.Right(5) == "_lock" || name.Left(6) == "_lock_"; }

// The length of the lock file's name that a claim's name begins with (its gate is that name
// with "~", a takeover's marker the name with "~" and a token); 0 for any other name.
int ClaimedLock(const CString& name) {
  const int tilde = name.Find('~');
  return tilde > 0 && IsLockFileName(name.Left(tilde)) ? tilde : 0;
}

// The takeover markers in the tree (folders named as a lock file with "~" and a token,
// not within another claim), each with the lock file it was made for.
std::vector<std::pair<CString, CString>> Markers() {
  std::vector<std::pair<CString, CString>> markers;
  std::error_code error;
  const CString tree = (g_root + "tree").c_str();
  for (const auto& entry : TreeEntries()) {
    const std::filesystem::path& path = entry.path();
    const CString name = path.filename().c_str();
    const int lock = ClaimedLock(name);
    if (lock == 0 || lock + 1 == name.GetLength() || !entry.is_directory(error)) continue;
    bool within = false;
    for (std::filesystem::path up = path.parent_path(); up.string().size() > static_cast<size_t>(tree.GetLength());
         up = up.parent_path())
      within = within || ClaimedLock(up.filename().c_str()) > 0;
    if (!within) markers.emplace_back(path.c_str(), (path.parent_path() / name.Left(lock).GetString()).c_str());
  }
  return markers;
}

// Temporary files only of killed workers; lock files, and gates of lock files that killed
// workers were making, only free ones or ones free once their lease is over. Takeover
// markers left by killed workers are cleared by the next taker of their lock: the lock is
// taken once, and any marker that stays is counted.
void CheckLeftovers(const Run& run, Faults& f) {
  const std::vector<std::filesystem::directory_entry> entries = TreeEntries();
  std::error_code error;
  const auto take = [&](const CString& lockPath) {
    FileLock lock;
    if (lock.WaitLockNamed(lockPath, "check", static_cast<int>(StuckAfter().count()), false)) {
      lock.Unlock();
    } else {
      std::fprintf(stderr, "a lock left behind is not free: %s\n", lockPath.GetString());
      ++f.stuck;
    }
  };
  const auto free = [&](const CString& lockPath) {
    ++f.leftLocks;
    take(lockPath);
  };
  for (const auto& entry : entries) {
    const CString path = entry.path().c_str();
    const CString name = entry.path().filename().c_str();
    if (ClaimedLock(entry.path().parent_path().filename().c_str()) > 0) continue;  // within a gate or a marker
    const bool folder = entry.is_directory(error);
    const CString gated = path.Left(path.GetLength() - 1);
    // A gate is a claim folder, or a file where exclusive creates reach the server.
    if (ClaimedLock(name) + 1 == name.GetLength()) {
      if (!FileExists(gated)) free(gated);
    } else if (folder) {
      continue;
    } else if (name.Left(7) == ".~vorun" && name.Right(4) == ".tmp") {
      const int pid = LocalTempFileProgram(name);
      if (run.killedPids.count(pid)) {
        ++f.staleTemps;
      } else {
        std::fprintf(stderr, "temporary file of a live worker: %s\n", path.GetString());
        ++f.torn;
      }
    } else if (IsLockFileName(name)) {
      // One left by a killed worker of the other workstation is free once its lease is over.
      free(path);
    }
  }
  for (const auto& [marker, lockPath] : Markers()) take(lockPath);
  for (const auto& [marker, lockPath] : Markers()) {
    std::fprintf(stderr, "a takeover's marker stays: %s\n", marker.GetString());
    ++f.leftMarkers;
    ++f.stuck;
  }
}

// The register of a fresh scan against each data file read on its own.
void CheckRegister(Faults& f) {
  size_t poolSites = FindFiles(_base_patch + kPoolKey + "_????.xml").size();
  for (const char* key : kMovingKeys) poolSites += EnterpriseFilesOf(key).size();
  if (!ScanEnterpriseRegister({}) || g_EnterpriseRegister.size() != kEnterprises + poolSites) {
    ++f.registerMismatch;
    return;
  }
  for (const EnterpriseData& record : g_EnterpriseRegister) {
    EnterpriseFile site;
    const CString path = _base_patch + MakeNumberedXmlName(record.INN, record.___I);
    if (!site.ReadEnterpriseXml(path, true) || site.OBJ.N != record.N || site.OBJ.A != record.A ||
        site.OBJ.___I != record.___I)
      ++f.registerMismatch;
  }
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--workers") options.workers = std::atoi(value.c_str());
    else if (name == "--seconds") options.seconds = std::atoi(value.c_str());
    else if (name == "--kill-every") options.killEvery = std::atoi(value.c_str());
    else if (name == "--tree") options.tree = value;
    else if (name == "--tree2") options.tree2 = value;
    else if (name == "--journals") options.journals = value;
    else if (name == "--logs") options.logs = value;
    else if (name == "--fixtures") options.fixtures = value;
    else return false;
  }
  if (argc % 2 == 0) return false;
  if (options.fixtures.empty()) {
    const char* env = std::getenv("VORUN_TEST_FIXTURES");
    options.fixtures = env ? env : VORUN_SOAK_FIXTURES;
  }
  if (options.fixtures.back() != '/') options.fixtures += '/';
  return !options.tree.empty() && options.workers >= 1 && options.workers <= kMaxWorkers && options.seconds >= 1 &&
         options.killEvery >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: soak_shared_tree --workers N --seconds T --kill-every K --tree DIR [--tree2 DIR2] "
                 "[--journals JDIR] [--logs LDIR] [--fixtures DIR]\n");
    return 2;
  }
  if (!options.logs.empty()) g_logs = WithSlash(options.logs);
  else if (!options.journals.empty()) g_logs = WithSlash(options.journals) + "logs/";
  UseTree(WithSlash(options.tree));
  if (!options.tree2.empty()) g_tree2 = WithSlash(options.tree2);
  g_journals = options.journals.empty() ? g_root + "journal/" : WithSlash(options.journals);
  // The documents the workers show are made beside the journals, not in the temporary folder.
  SetShownDocumentFolder((g_journals + "shown/").c_str());
  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return 2;
  g_shared = new (memory) Shared();
  QuietServices quiet;
  SetUiServices(&quiet);
  if (!PrepareTree(options)) {
    std::fprintf(stderr, "the tree could not be prepared in %s\n", g_root.c_str());
    return 2;
  }
  Run run;
  Supervise(options, run);

  const Journals journals = ReadJournals(run);
  Faults f;
  CompleteChangesLeft(f);
  CheckEnterprises(journals, f);
  CheckHeldSites(journals, f);
  CheckHistory(journals, f);
  CheckPayers(journals, f);
  CheckContracts(journals, f);
  CheckArchives(journals, f);
  CheckDrops(journals, f);
  CheckLeftovers(run, f);
  CheckDocumentLists(journals, f);
  CheckDocumentEdits(journals, f);
  CheckDemands(journals, f);
  CheckNoticeNumbers(journals, f);
  CheckArchiveMarks(journals, f);
  CheckNoticeExports(journals, f);
  CheckRevenuePlan(journals, f);
  CheckDamagedSite(f);
  CheckRegister(f);
  CheckLandfills(journals, f);
  CheckPlanRows(journals, f);
  CheckPoolSites(journals, f);
  CheckMovingEnterprise(f);
  CheckCompletionsOverNewer(f);
  f.torn += g_shared->readFaults;
  f.stuck += g_shared->stuckLocks;
  f.lost += g_shared->lostLockWrites + g_shared->liveLocksTaken;
  f.registerMismatch += g_shared->scanFaults;

  long total = 0;
  std::printf("operations:");
  for (int k = 0; k < kKinds; ++k) {
    std::printf(" %s=%ld", kKindNames[k], g_shared->ops[k].load());
    total += g_shared->ops[k];
  }
  std::printf("\n");
  for (int slot = 0; slot < options.workers; ++slot) {
    const Slot& s = g_shared->slots[slot];
    std::printf("worker %d (%s): operations=%ld lock_waits=%ld lease_waits=%ld longest_lock_wait_ms=%ld\n", slot,
                slot % 2 == 1 && !g_tree2.empty() ? "second workstation, DIR2" : "first workstation, DIR", s.ops.load(),
                s.lockWaits.load(), s.leaseWaits.load(), s.longestWaitMs.load());
  }
  std::printf("kills=%ld inside_save=%ld inside_change=%ld crashes=%ld lock_waits=%ld takeovers=%ld left_locks=%ld left_markers=%ld "
              "stale_temps=%ld messages=%ld unindexed_drops=%ld stale_gone=%ld refused_site_saves=%ld "
              "failed_notices=%ld refused_deleted=%ld spared_sites=%ld completed_changes=%ld lease_waits=%ld "
              "refused_lost_locks=%ld lease_ms=%d\n",
              run.kills, run.killsInSave, run.killsInChange, run.crashes, g_shared->lockWaits.load(), g_shared->takeovers.load(),
              f.leftLocks, f.leftMarkers, f.staleTemps, g_shared->messages.load(), f.unindexed,
              g_shared->staleGone.load(), g_shared->refusedSaves.load(), g_shared->failedNotices.load(), g_shared->refusedDeleted.load(),
              g_shared->sparedSites.load(), g_shared->completedChanges.load(), g_shared->leaseWaits.load(),
              g_shared->lostLockRefusals.load(), LockLeaseMs());
  std::printf("slow_link_holds=%ld live_locks_taken=%ld\n", g_shared->slowLinkHolds.load(),
              g_shared->liveLocksTaken.load());
  std::printf("landfills_back=%ld plan_rows_back=%ld calculations_set_aside=%ld calculations_held_twice=%ld "
              "second_groups=%ld moved_calculations_twice=%ld contracts_in_two_files=%ld histories_without_site=%ld "
              "changes_left=%ld completions_over_newer=%ld lost_lock_writes=%ld\n",
              f.landfillsBack, f.planRowsBack, f.calculationsAside, f.calculationsTwice, f.secondGroups, f.movedTwice,
              f.contractsTwice, f.historiesAlone, f.changesLeft, f.overNewer, g_shared->lostLockWrites.load());
  std::printf("torn=%ld lost=%ld stuck=%ld duplicate=%ld register=%ld\n", f.torn, f.lost, f.stuck, f.duplicate,
              f.registerMismatch);
  const bool clean = f.torn == 0 && f.lost == 0 && f.stuck == 0 && f.duplicate == 0 && f.registerMismatch == 0 &&
                     run.crashes == 0 && total > 0;
  return clean ? 0 : 1;
}
