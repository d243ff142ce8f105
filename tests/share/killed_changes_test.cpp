// The operations over several files killed at each of their steps in turn (a write, a
// flush, a rename, a link, a delete, a folder made or removed), until one runs through:
// once the next program takes a lock of their files, or starts on the tree (and opens the
// payer's documents), each change of them holds the old files or the new ones, and
// nothing of the killed one is left.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/own_file_print.h"
#include "common/path_keys.h"
#include "common/shared_change.h"
#include "contracts/client_payments.h"
#include "contracts/contract_rules.h"
#include "contracts/data/dog_index.h"
#include "contracts/data/dog_list.h"
#include "contracts/payment_distribution.h"
#include "documents/settlement/demand_batch.h"
#include "documents/settlement/document_list.h"
#include "exchange/engine/contract_import.h"
#include "exchange/engine/site_import.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "reports/sheet_header.h"
#include "share_refusals.h"
#include "share_workstations.h"
#include "sites/site_change.h"
#include "sites/site_file_aside.h"
#include "sites/site_objects.h"
#include "test_support.h"

namespace {

constexpr int32_t kChangeClock = 1700000000;
const char kOldInn[] = "007707083893";
const char kNewInn[] = "500100732259";
// The client whose invoice the old INN's payment paid.
const char kOtherInn[] = "772800000004";
const char kHolder[] = "Иванов";

CString SitePath(const char* inn, int number) { return _base_patch + MakeNumberedXmlName(inn, number); }

PeriodData Calculation(int16_t year, int32_t tag) {
  PeriodData period;
  period.Y = year;
  period.K = 1;
  period.UID = tag;
  return period;
}

void WriteSite(int number, const std::vector<PeriodData>& periods) {
  EnterpriseFile site;
  site.OBJ.INN = kOldInn;
  site.OBJ.___I = number;
  site.OBJ.N.Format("Площадка %d", number);
  site.OBJ.OTP_v = periods;
  site.path = SitePath(kOldInn, number);
  ASSERT_TRUE(site.SaveEnterpriseFile());
}

void WriteHistory(int number, int moment) {
  WriteBytes(NativePath(HistoryPathOf(kOldInn, number)),
             "<LOG><E T=\"" + std::to_string(moment) + "\" U=\"1\" Y=\"0\" K=\"0\" N=\"0\" C=\"5\"/></LOG>");
}

// The payer's document list: document 2 keeping its own file, which is there, and demand
// 7 of task type 12 of 2023 at stage 0, its letter not written yet.
void WriteDocuments(const TempDir& dir) {
  EnterprisePaymentData doc;
  doc.key = kOldInn;
  doc.I = 2;
  doc.T = 21;
  doc.D = Midnight(2024, 6, 15);
  doc.U = 1;
  doc.F = doc.DocFileName();
  EnterprisePaymentData demand;
  demand.key = kOldInn;
  demand.I = 3;
  demand.T = 4;
  demand.D = Midnight(2024, 6, 20);
  demand.T_I = 12;
  demand.T_Y = 2023;
  demand.EI = "7";
  DocumentList list;
  list.key = kOldInn;
  list.records = {doc, demand};
  ASSERT_TRUE(list.SaveDocList());
  WriteBytes(NativePath(doc.DocFilePath()), "прежний документ");
  WriteBytes(dir.file("letter.doc"), "новый документ");
}

// The other client's contract 7 whose invoice 3 the old INN's payment paid, assigned to it.
PaymentRecord WriteAssignedInvoice() {
  PaymentRecord payment;
  payment.PN = 55;
  payment.T = Midnight(2024, 3, 4);
  payment.DP = 1000;
  payment.OD = 2;
  payment.OPI = kOtherInn;
  payment.d_nom = 7;
  payment.d_type = 1;
  payment.d_data = Midnight(2024, 1, 10);
  payment.p_nom = 3;
  payment.p_data = Midnight(2024, 1, 20);
  payment.plat_inn = kOldInn;
  _PLATA_REC invoice;
  invoice.bn = 1;
  invoice.nom = 3;
  invoice.data = payment.p_data;
  invoice.sum = 1000;
  MarkInvoicePaidBy(invoice, payment);
  _DOG_REC contract;
  contract.nom = 7;
  contract.type = 1;
  contract.data = payment.d_data;
  contract.plata_v = {invoice};
  _DOG_LIST other;
  other.INN = kOtherInn;
  other.file = ContractFilePath(kOtherInn);
  other.dog_v = {contract};
  EXPECT_TRUE(other.SaveContracts());
  payment.plat_inn.Empty();  // a payment of the contract file knows no payer key
  return payment;
}

// The enterprise of two sites, the second without calculations, each with its history,
// its contract file with two contracts (the first with its own document) and a client
// payment assigned to another client's invoice, and its document list.
void MakeTree(const TempDir& dir) {
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateProgramFolders();
  WriteSite(1, {Calculation(2023, 11), Calculation(2024, 12)});
  WriteSite(2, {});
  for (int number : {1, 2}) WriteHistory(number, 100 * number);
  _DOG_LIST contracts;
  contracts.INN = kOldInn;
  contracts.file = ContractFilePath(kOldInn);
  for (int nom : {1, 2}) {
    _DOG_REC contract;
    contract.nom = nom;
    contract.data = Midnight(2024, 2, nom);
    contract.usl = nom == 1;
    if (contract.usl) contract.dfn = contract.DocFileName();
    contracts.dog_v.push_back(contract);
  }
  WriteBytes(NativePath(_dog_patch + contracts.dog_v[0].dfn), "свой договор");
  contracts.fp_v.push_back(WriteAssignedInvoice());
  ASSERT_TRUE(contracts.SaveContracts());
  dog_index.ReindexContracts(true);
  WriteDocuments(dir);
}

// The files of the data tree by their path below it, without lock files and the program's
// own temporary names.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const TempDir& dir) {
  Snapshot files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() + "base/")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.find("_lock") != std::string::npos || name.rfind(".~vorun", 0) == 0)
      continue;
    files[std::filesystem::relative(entry.path(), dir.path()).string()] = ReadBytes(entry.path().string());
  }
  return files;
}

// What a change left of itself in the tree: its records and copies, or those that end so.
std::vector<std::string> ChangeLeftovers(const TempDir& dir, const std::string& end) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".~vorun-change~", 0) == 0 && name.size() >= end.size() &&
        name.compare(name.size() - end.size(), end.size(), end) == 0)
      names.push_back(name);
  }
  return names;
}

// The names of a snapshot's files, for a message.
std::string Names(const Snapshot& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += " " + name + " (" + std::to_string(bytes.size()) + ")";
  return names;
}

// The files of a change of the operation that a file belongs to (by its path below the
// tree): each such group holds its old files or its new ones; "" for a file of none.
using UnitOf = std::function<std::string(const std::string& file)>;

Snapshot Restricted(const Snapshot& files, const UnitOf& unitOf, const std::string& unit) {
  Snapshot part;
  for (const auto& [name, bytes] : files)
    if (unitOf(name) == unit) part[name] = bytes;
  return part;
}

struct Scene {
  const char* name;
  std::function<void()> operation;
  UnitOf unitOf;
};

// The whole-enterprise change: each site is one change, the contracts another. The
// counter of issued numbers is no part of either: raised before each number is used, it
// may hold any number from the old to the new (a number skipped, never one issued twice);
// nor are the files it does not touch.
std::string SiteOrContracts(const std::string& file) {
  if (file.find("_dog.xml") != std::string::npos) return "contracts";
  const size_t key = file.find_last_of('/') + 1;
  if (file.compare(key, 12, kOldInn) != 0 && file.compare(key, 12, kNewInn) != 0) return "";
  return file.substr(key + 13, 4);
}

// The documents window's list as it shows it, and its document.
DocumentList ShownDocuments() {
  DocumentList list;
  list.key = kOldInn;
  list.knows_own_files = true;
  EXPECT_TRUE(list.LoadDocList(""));
  return list;
}

// The client's contract list as its window holds it: locked and read.
struct OpenContracts {
  explicit OpenContracts(const char* key) {
    EXPECT_EQ(OpenContractFile(key, kHolder, list, lock), ContractFileOpen::Opened);
  }
  _DOG_LIST list;
  FileLock lock;
};

SitesServices MergeServices() {
  SitesServices services;
  services.mergeSite = [](EnterpriseData& site) {
    SiteImport import;
    return import.Run(site) == IDOK;
  };
  services.mergeContract = [](_DOG_LIST& target, _DOG_REC& contract) {
    return MergeContractInto(target, contract, false) == IDOK;
  };
  services.now = [] { return CTime(kChangeClock); };
  return services;
}

const Scene kScenes[] = {
    {"the move of a calculation",
     [] {
       std::vector<EnterpriseFile> objects;
       LoadEnterpriseFiles(kOldInn, objects);
       MoveCalculation(objects, 0, 0, 1, -1);
       CString failure;
       (void)SaveTransfer(objects, 1, 0, failure);
     },
     [](const std::string&) { return std::string("all"); }},
    {"the change of a site's number",
     [] { ChangeOneSite(SitePath(kOldInn, 1), kOldInn, 9, false, CTime(kChangeClock)); },
     [](const std::string&) { return std::string("all"); }},
    {"the set-aside of a site without calculations",
     [] { SetSiteFileAside(SitePath(kOldInn, 2), CTime(kChangeClock), WithoutCalculations()); },
     [](const std::string&) { return std::string("all"); }},
    {"the whole-enterprise INN change", [] { ChangeEnterpriseInn(kOldInn, kNewInn, MergeServices()); },
     SiteOrContracts},
    {"the import of a document's own file in its place",
     [] {
       DocumentList list = ShownDocuments();
       EnterprisePaymentData changed = list.records.at(0);
       std::string bytes;
       ASSERT_TRUE(changed.ImportedOwnFile(CString(_base_patch + "..\\..\\letter.doc"), "doc", changed.F, bytes));
       bool gone = false;
       FileStamp found;
       ASSERT_TRUE(list.ChangeOwnFile(list.records[0], changed, true, &bytes, gone, found, CTime(kChangeClock)));
     },
     [](const std::string&) { return std::string("all"); }},
    {"the delete of a document with its own file",
     [] {
       DocumentList list = ShownDocuments();
       bool gone = false, kept = false;
       ASSERT_TRUE(list.DeleteShownDocument(list.records.at(0), gone, kept, nullptr, CTime(kChangeClock)));
     },
     [](const std::string&) { return std::string("all"); }},
    {"the import of a contract's own document",
     [] {
       OpenContracts client(kOldInn);
       const _DOG_REC& contract = client.list.dog_v.at(0);
       ASSERT_EQ(ImportOwnFile(contract, _base_patch + "..\\..\\letter.doc", client.list.file, CTime(kChangeClock)),
                 OwnFileImport::Copied);
     },
     [](const std::string&) { return std::string("all"); }},
    {"the release of a client payment's assignment",
     [] {
       OpenContracts payer(kOldInn);
       RefillPaymentLinkTexts(payer.list);
       ASSERT_TRUE(ReleaseAssignment(payer.list.fp_v.at(0), payer.list, kHolder));
     },
     [](const std::string&) { return std::string("all"); }},
    {"the letter of a demand with its move to stage 1",
     [] {
       const CString folder = _base_patch + "Xml_Rep/Т_202312_200624";
       CreateFolderTree(folder);
       DocumentList list = ShownDocuments();
       CString failure;
       SetReportDay(CTime(kChangeClock));
       ASSERT_EQ(WriteDemandLetter(list, list.records.at(1), 0, folder,
                                   [](EnterprisePaymentData&, const CString& path) {
                                     if (!WriteWholeFile(path, "требование")) std::printf("the letter was not written\n");
                                   },
                                   failure),
                 DemandLetter::kWritten);
     },
     [](const std::string&) { return std::string("all"); }},
    {"the release with the save of the invoice it paid",
     [] {
       OpenContracts client(kOtherInn);
       _DOG_REC& contract = client.list.dog_v.at(0);
       const _PLATA_REC paid = contract.plata_v.at(0);
       ReleaseInvoice(contract.plata_v[0]);
       FileLock other;
       CString path;
       ASSERT_TRUE(LockReleasedPayment(paid, other, kHolder, path));
       ASSERT_TRUE(SaveReleasingPayment(client.list, paid, kOtherInn, contract.nom, contract.data, path));
     },
     [](const std::string&) { return std::string("all"); }},
};

// Runs the operation in a child killed at the step; whether it ran through.
bool RanThrough(const std::function<void()>& operation, int step) {
  const pid_t child = fork();
  if (child == 0) {
    g_refusals.killAtStep = step;
    operation();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return !WIFSIGNALED(status);
}

// The next program: one that starts on the tree, or one that takes the locks of the
// operation's files, from a different one at each step.
void ComeNext(const TempDir& dir, const Snapshot& before, const Snapshot& after, int step) {
  if (step % 2 == 0) {
    CompleteLeftChanges();
    // The payer's documents folder, as the documents window opens it.
    CompleteLeftChangesIn(DocFolderOfKey(kOldInn));
    return;
  }
  std::vector<std::string> files;
  for (const Snapshot* snapshot : {&before, &after})
    for (const auto& [name, bytes] : *snapshot)
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) files.push_back(name);
  for (size_t i = 0; i < files.size(); ++i) {
    FileLock lock;
    if (LockSharedFile(lock, (dir.path() + files[(i + static_cast<size_t>(step)) % files.size()]).c_str()))
      lock.Unlock();
  }
}

TEST(KilledChanges, EveryStepEndsWithTheOldFilesOrTheNew) {
  MessageRecorder boxes;
  // The gate of a lock that a child killed as it took the lock is free after a short lease.
  setenv("VORUN_LOCK_LEASE_MS", "100", 1);
  for (const Scene& scene : kScenes) {
    Snapshot before, after;
    {
      TempDir dir;
      MakeTree(dir);
      before = TakeSnapshot(dir);
      ASSERT_TRUE(RanThrough(scene.operation, 0));
      after = TakeSnapshot(dir);
    }
    ASSERT_NE(before, after) << scene.name;
    bool ranThrough = false;
    int step = 1;
    for (; !ranThrough && step < 2000; ++step) {
      SCOPED_TRACE(std::string(scene.name) + ", killed at step " + std::to_string(step));
      TempDir dir;
      MakeTree(dir);
      ranThrough = RanThrough(scene.operation, step);
      ComeNext(dir, before, after, step);
      const Snapshot now = TakeSnapshot(dir);
      std::set<std::string> units;
      for (const Snapshot* snapshot : std::initializer_list<const Snapshot*>{&before, &after, &now})
        for (const auto& [name, bytes] : *snapshot) units.insert(scene.unitOf(name));
      bool whole = true;
      for (const std::string& unit : units) {
        if (unit.empty()) continue;  // a file judged by no change
        const Snapshot part = Restricted(now, scene.unitOf, unit);
        const bool either = part == Restricted(before, scene.unitOf, unit) || part == Restricted(after, scene.unitOf, unit);
        EXPECT_TRUE(either) << unit << ": " << Names(part);
        whole = whole && either;
      }
      const std::vector<std::string> left = ChangeLeftovers(dir, step % 2 == 0 ? "" : ".rec");
      EXPECT_EQ(left, std::vector<std::string>{});
      if (!whole || !left.empty()) break;
    }
    EXPECT_TRUE(ranThrough) << scene.name;
    std::printf("%s: killed at each of %d steps\n", scene.name, step - 2);
  }
  unsetenv("VORUN_LOCK_LEASE_MS");
}


// An own file that the office saves on another workstation between the kill and the next
// program: an operation, and the file it saves there when the file is there.
struct OfficeScene {
  const char* name;
  std::function<void()> operation;
  std::function<CString()> ownFile;
};

const OfficeScene kOfficeScenes[] = {
    {"the import of a document's own file in its place", kScenes[4].operation,
     [] { return ShownDocuments().records.at(0).DocFilePath(); }},
    {"the import of a contract's own document", kScenes[6].operation,
     [] {
       _DOG_LIST list;
       EXPECT_TRUE(list.LoadContracts(ContractFilePath(kOldInn)));
       return _dog_patch + list.dog_v.at(0).dfn;
     }},
};

// The same operations killed at each step, and the own file saved by the office on
// another workstation before the next program comes: that save is kept, whatever the
// change had made of the file, and every other file is its old one or its new one.
TEST(KilledChanges, AnOwnFileTheOfficeSavedBeforeTheCompletionIsKept) {
  MessageRecorder boxes;
  setenv("VORUN_LOCK_LEASE_MS", "100", 1);
  const std::string saved = "сохранен офисом";
  for (const OfficeScene& scene : kOfficeScenes) {
    Snapshot before, after;
    {
      TempDir dir;
      MakeTree(dir);
      before = TakeSnapshot(dir);
      ASSERT_TRUE(RanThrough(scene.operation, 0));
      after = TakeSnapshot(dir);
    }
    bool ranThrough = false;
    int step = 1;
    for (; !ranThrough && step < 2000; ++step) {
      SCOPED_TRACE(std::string(scene.name) + ", killed at step " + std::to_string(step));
      TempDir dir;
      MakeTree(dir);
      const CString own = scene.ownFile();
      ranThrough = RanThrough(scene.operation, step);
      const bool officeSaved = FileExists(own);
      if (officeSaved) WriteBytes(NativePath(own), saved);
      ComeNext(dir, before, after, step);
      const std::string ownName = std::filesystem::relative(NativePath(own), dir.path()).string();
      bool whole = true;
      for (const auto& [name, bytes] : TakeSnapshot(dir)) {
        const bool kept = name == ownName && officeSaved ? bytes == saved
                                                         : (before.count(name) && before.at(name) == bytes) ||
                                                               (after.count(name) && after.at(name) == bytes);
        EXPECT_TRUE(kept) << name << " (" << bytes.size() << ")";
        whole = whole && kept;
      }
      if (officeSaved && !FileExists(own)) {
        ADD_FAILURE() << "the office's save was moved away from " << ownName;
        whole = false;
      }
      const std::vector<std::string> left = ChangeLeftovers(dir, step % 2 == 0 ? "" : ".rec");
      EXPECT_EQ(left, std::vector<std::string>{});
      if (!whole || !left.empty()) break;
    }
    EXPECT_TRUE(ranThrough) << scene.name;
    std::printf("%s, the office saving meanwhile: killed at each of %d steps\n", scene.name, step - 2);
  }
  unsetenv("VORUN_LOCK_LEASE_MS");
}

// Two site files on a share whose locks each client keeps to itself, saved together.
class PausedChange : public LocalRangeLocks {
 protected:
  PausedChange() {
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateProgramFolders();
    for (int number : {1, 2}) {
      WriteBytes(NativePath(SitePath(kOldInn, number)), "прежняя площадка");
      read[number - 1] = StampNow(SitePath(kOldInn, number));
    }
  }
  ~PausedChange() override {
    g_refusals.afterCall = nullptr;
    g_refusals.madeFirst = nullptr;
  }

  // Saves the site files together with the bytes of the workstation, over the files as
  // read before.
  SharedTogether Save(const std::string& whose) {
    FileStamp read1 = read[0], read2 = read[1];
    return SaveSharedFilesTogether(
        {{SitePath(kOldInn, 1), whose + " 1", &read1}, {SitePath(kOldInn, 2), whose + " 2", &read2}});
  }

  std::string Site(int number) const { return ReadBytes(NativePath(SitePath(kOldInn, number))); }

  FileStamp read[2];
};

// A workstation that saves two site files together stops in its check of the second,
// past its lease; another takes both locks, saves and is killed as it renames the second.
// The first goes on: it touches neither the other's copies nor its records, and the next
// program completes the other's change.
TEST_F(PausedChange, AHolderGoingOnAfterItsTakerWasKilledLeavesTheTakersChangeWhole) {
  PausingWorkstation paused("ws-paused", [&] {
    MessageRecorder boxes;
    bool stopped = false;
    const std::string second = NativePath(SitePath(kOldInn, 2));
    g_refusals.afterCall = [&](const char* call, const char* path) {
      if (!stopped && std::string(call) == "read" && second == path) {
        stopped = true;
        StopHere();
      }
    };
    const SharedTogether made = Save("первое место");
    return made.result == SharedSave::kSaved ? 1 : 0;
  });
  ASSERT_TRUE(paused.Stopped());
  PausingWorkstation taker("ws-taker", [&] {
    MessageRecorder boxes;
    const std::string second = NativePath(SitePath(kOldInn, 2));
    g_refusals.madeFirst = [second](const char* target) {
      if (second == target) raise(SIGKILL);
    };
    (void)Save("второе место");
    return 0;
  });
  EXPECT_EQ(taker.Ended(), -1) << "the taker was not killed at its second rename";
  EXPECT_EQ(Site(1), "второе место 1");
  paused.GoOn();
  EXPECT_EQ(paused.Ended(), 0) << "saved over the taker's change";
  MessageRecorder boxes;
  CompleteLeftChanges();
  EXPECT_EQ(Site(1), "второе место 1");
  EXPECT_EQ(Site(2), "второе место 2");
  EXPECT_EQ(ChangeLeftovers(dir, ""), std::vector<std::string>{});
}

// A first print killed before the office saved leaves its empty file under the name, and
// its lock: the next print takes the name over and prints anew, where before it opened the
// empty file as the document; while a print still holds the name, the file is not opened
// either.
TEST(KilledChanges, AFirstPrintKilledBeforeTheOfficeSavedIsPrintedAnew) {
  MessageRecorder boxes;
  TempDir dir;
  SetDefaultFolders(CString(dir.path().c_str()));
  CreateProgramFolders();
  const CString own = _dog_patch + "2024_1_0.doc";
  const pid_t child = fork();
  if (child == 0) {
    OwnFilePrint print;
    if (print.Take(own) == OwnFilePrint::Start::print) raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(FileExists(own));
  OwnFilePrint next;
  EXPECT_EQ(next.Take(own), OwnFilePrint::Start::print);
  OwnFilePrint meanwhile;
  EXPECT_EQ(meanwhile.Take(own), OwnFilePrint::Start::elsewhere);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Файл документа создается на другом рабочем месте:\n\n" +
                                                  ShownPath(own).str()});
  WriteBytes(NativePath(own), "сохранен");  // as the office saves
  EXPECT_TRUE(next.Saved());
  EXPECT_EQ(meanwhile.Take(own), OwnFilePrint::Start::open);
  EXPECT_FALSE(FileExists(own + "_lock"));
}

}  // namespace
