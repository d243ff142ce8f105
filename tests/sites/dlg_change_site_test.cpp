// The site change: one site under another INN or number, kept or set aside, its refusals
// and failures, and the whole enterprise merged into the right INN through the hooks.

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/client_payments.h"
#include "contracts/data/dog_list.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "sites/site_change.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_change_site.h"
#include "sites_test_support.h"

namespace {

using D = WinTestDriver;

constexpr int32_t kClock = 1700000000;
const char kOtherInn[] = "500100732259";  // passes the INN check
const char kBadValue[] = "Не корректное значение.";

class ChangeSite : public ::testing::Test {
 protected:
  ChangeSite() {
    tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"");
    tree.WriteSite(kSitesInn, 2, "770701001", "45000000001", "Цех № 2");
    LoadEnterpriseFile(kSitesInn, g_SiteList);
    GetSitesServices().now = [] { return CTime(kClock); };
  }

  // Runs the window on the site; the action types and presses. Gives the result.
  int Run(int site, const std::function<void(CDialog&)>& act) {
    CDlg_ChangeSite change;
    change.m_site = g_SiteList.at(site);
    driver.OnModal(IDD_CHANGE_SITE, act);
    const int result = static_cast<int>(change.DoModal());
    changed = change._bChanged;
    return result;
  }

  std::string Aside(const char* name) const { return std::string(name) + "_" + std::to_string(kClock); }

  SitesTree tree;
  FakeSitesHost host;
  WinTestDriver driver;
  MessageRecorder boxes;
  int changed = -1;
};

TEST_F(ChangeSite, NewNumberWritesTheFileAndSetsTheOldOneAside) {
  EXPECT_EQ(Run(0,
                [](CDialog& w) {
                  D::Retype(&w, IDC_CHANGE_NUMBER, "9999");
                  D::Click(&w, IDOK);
                }),
            IDOK);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{Aside("007707083893_0001.xml"), "007707083893_0002.xml",
                                                         "007707083893_9999.xml"}));
  EnterpriseFile moved;
  ASSERT_TRUE(moved.ReadEnterpriseXml(_base_patch + "007707083893_9999.xml", false));
  EXPECT_EQ(moved.OBJ.N, "ООО \"Заря\"");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ChangeSite, CopyKeepsTheOldFileWithItsHistory) {
  tree.WriteHistory(kSitesInn, 2, {100});
  Run(1, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_INN, kOtherInn);
    D::Click(&w, IDC_CHANGE_COPY);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{"007707083893_0001.xml", "007707083893_0002.xml",
                                                         "500100732259_0002.xml"}));
  EXPECT_EQ(tree.LogFiles(), std::vector<std::string>{"007707083893_0002_log.xml"});
}

// The history goes with its site, so that a site given the old number later starts
// without it; one left under the new number keeps its entries among the moved ones.
TEST_F(ChangeSite, TheHistoryGoesWithTheSiteAndJoinsOneLeftThere) {
  tree.WriteHistory(kSitesInn, 1, {100, 300});
  tree.WriteHistory(kSitesInn, 9999, {200});
  Run(0, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_NUMBER, "9999");
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(SitesTree::History(kSitesInn, 9999), (std::vector<int>{100, 200, 300}));
  EXPECT_EQ(tree.LogFiles(), (std::vector<std::string>{Aside("007707083893_0001_log.xml"), "007707083893_9999_log.xml"}));
  EXPECT_TRUE(boxes.texts.empty());
}

// A history that does not read is never written over: the site stays as it is.
TEST_F(ChangeSite, AnUnreadableHistoryKeepsTheSiteWhereItIs) {
  tree.WriteHistory(kSitesInn, 1, {100});
  WriteBytes(NativePath(HistoryPathOf(kSitesInn, 1)), "<LOG><E");
  Run(0, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_NUMBER, "3");
    D::Click(&w, IDOK);
    w.EndDialog(-5);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"История изменений не прочитана:\n" +
                                                  ShownPath(HistoryPathOf(kSitesInn, 1)).str()});
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{"007707083893_0001.xml", "007707083893_0002.xml"}));
  EXPECT_EQ(tree.LogFiles(), std::vector<std::string>{"007707083893_0001_log.xml"});
}

TEST_F(ChangeSite, RefusalsLeaveEveryFileAndTheWindowOpen) {
  const std::vector<std::string> before = tree.DataFiles();
  const struct {
    const char* inn;
    const char* number;
    const char* message;
  } cases[] = {
      {kSitesInn, "10000", kBadValue},
      {"7707083893", "1", kBadValue},
      {kSitesInn, "2", "Такая площадка уже существует!"},
  };
  for (const auto& c : cases) {
    boxes.texts.clear();
    boxes.answers = {IDNO};
    const int result = Run(0, [&](CDialog& w) {
      D::Retype(&w, IDC_CHANGE_INN, c.inn);
      D::Retype(&w, IDC_CHANGE_NUMBER, c.number);
      D::Click(&w, IDOK);
      EXPECT_TRUE(w.IsWindowVisible());
      w.EndDialog(-5);
    });
    EXPECT_EQ(result, -5) << c.number;
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), c.message) << c.inn << " " << c.number;
    EXPECT_EQ(tree.DataFiles(), before);
  }
}

TEST_F(ChangeSite, TypedAndRestoredValuesChangeNothing) {
  EXPECT_EQ(Run(0,
                [](CDialog& w) {
                  D::Retype(&w, IDC_CHANGE_NUMBER, "4");
                  D::Retype(&w, IDC_CHANGE_NUMBER, "1");
                  D::Click(&w, IDOK);
                }),
            IDCANCEL);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(tree.DataFiles().size(), 2u);
}

TEST_F(ChangeSite, AFailedInnCheckAsksAndNoGoesOnWithTheInnAsTyped) {
  const char kAsk[] = "Введенный ИНН не КОРРЕКТЕН!\n\nОтменить операцию?";
  boxes.AnswerTo(kAsk, IDYES);
  EXPECT_EQ(Run(0,
                [](CDialog& w) {
                  D::Retype(&w, IDC_CHANGE_INN, "111111111111");
                  D::Click(&w, IDOK);
                  w.EndDialog(-5);
                }),
            -5);
  boxes.AnswerTo(kAsk, IDNO);
  Run(0, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_INN, "111111111111");
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kAsk, kAsk}));
  EXPECT_TRUE(FileExists(_base_patch + "111111111111_0001.xml"));
}

TEST_F(ChangeSite, SettingFilesAsideNeedsRoleOneOrThree) {
  host.user.rol = 2;
  Run(0, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_NUMBER, "3");
    D::Click(&w, IDOK);
    w.EndDialog(-5);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  EXPECT_EQ(tree.DataFiles().size(), 2u);
}

TEST_F(ChangeSite, AFailedWriteKeepsTheOldFile) {
  SiteChange result;
  {
    FileSizeLimit full(16);
    result = ChangeOneSite(g_SiteList[0].path, kSitesInn, 3, false, CTime(kClock));
  }
  EXPECT_EQ(result, SiteChange::writeFailed);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{"007707083893_0001.xml", "007707083893_0002.xml"}));
}

// Another workstation corrects the site while the window is open: the new file is the
// site as stored then, with its correction, under the new number.
TEST_F(ChangeSite, TheNewFileIsTheSiteAsStoredNow) {
  EXPECT_EQ(Run(0,
                [this](CDialog& w) {
                  tree.ChangeElsewhere(kSitesInn, 1, [](EnterpriseData& site) { site.A = "ул. Новая, 5"; });
                  D::Retype(&w, IDC_CHANGE_NUMBER, "3");
                  D::Click(&w, IDOK);
                }),
            IDOK);
  for (const std::string& name : {std::string("007707083893_0003.xml"), Aside("007707083893_0001.xml")}) {
    EnterpriseFile file;
    ASSERT_TRUE(file.ReadEnterpriseXml(_base_patch + name.c_str(), false)) << name;
    EXPECT_EQ(file.OBJ.A, "ул. Новая, 5") << name;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// The site set aside or renumbered elsewhere while the window is open: nothing is written.
TEST_F(ChangeSite, ASiteGoneElsewhereIsSaidAndNotMadeAgain) {
  const CString path = _base_patch + "007707083893_0001.xml";
  Run(0, [&](CDialog& w) {
    ASSERT_TRUE(MoveFileTo(path, _base_patch + "007707083893_0007.xml"));
    D::Retype(&w, IDC_CHANGE_NUMBER, "3");
    D::Click(&w, IDOK);
    EXPECT_TRUE(w.IsWindowVisible());
    w.EndDialog(-5);
  });
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>{"Файл предприятия удален на другом рабочем месте: " + ShownPath(path).str()});
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{"007707083893_0002.xml", "007707083893_0007.xml"}));
}

// The whole-enterprise change with merge hooks that write the merged site or contract
// file, and refuse the site number or the contract number given.
class ChangeEnterprise : public ChangeSite {
 protected:
  ChangeEnterprise() {
    GetSitesServices().mergeSite = [this](EnterpriseData& site) {
      if (site.___I == refusedSite) return false;
      EnterpriseFile merged;
      merged.OBJ = site;
      merged.path = _base_patch + merged.EnterpriseFileName();
      return merged.SaveEnterpriseFile();
    };
    GetSitesServices().mergeContract = [this](_DOG_LIST& target, _DOG_REC& contract) {
      if (contract.nom == refusedContract) return false;
      target.dog_v.push_back(contract);
      return true;
    };
    _DOG_LIST contracts;
    contracts.INN = kSitesInn;
    contracts.file = ContractFilePath(kSitesInn);
    for (int nom : {1, 2}) {
      _DOG_REC contract;
      contract.nom = nom;
      contract.data = Midnight(2024, 2, nom);
      contracts.dog_v.push_back(contract);
    }
    PaymentRecord payment;
    payment.PN = 55;
    contracts.fp_v.push_back(payment);
    EXPECT_TRUE(contracts.SaveContracts());
  }

  int RunWholeEnterprise(const char* inn) {
    return Run(0, [inn](CDialog& w) {
      D::Retype(&w, IDC_CHANGE_INN, inn);
      D::Click(&w, IDC_CHANGE_WRONG_INN);
      D::Click(&w, IDOK);
    });
  }

  int refusedSite = -1;
  int refusedContract = -1;
};

TEST_F(ChangeEnterprise, EverythingMergedMovesTheFilesAsideAndThePaymentsAlong) {
  tree.WriteHistory(kSitesInn, 1, {100});
  tree.WriteHistory(kSitesInn, 2, {200});
  EXPECT_EQ(RunWholeEnterprise(kOtherInn), IDOK);
  EXPECT_EQ(SitesTree::History(kOtherInn, 1), std::vector<int>{100});
  EXPECT_EQ(SitesTree::History(kOtherInn, 2), std::vector<int>{200});
  EXPECT_EQ(tree.LogFiles(), (std::vector<std::string>{Aside("007707083893_0001_log.xml"),
                                                        Aside("007707083893_0002_log.xml"),
                                                        "500100732259_0001_log.xml", "500100732259_0002_log.xml"}));
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{Aside("007707083893_0001.xml"),
                                                         Aside("007707083893_0002.xml"), "500100732259_0001.xml",
                                                         "500100732259_0002.xml"}));
  EXPECT_FALSE(FileExists(ContractFilePath(kSitesInn)));
  EXPECT_TRUE(FileExists(ContractFilePath(kSitesInn) + "_" + std::to_string(kClock).c_str()));
  _DOG_LIST merged;
  ASSERT_TRUE(merged.LoadContracts(ContractFilePath(kOtherInn)));
  EXPECT_EQ(merged.dog_v.size(), 2u);
  ASSERT_EQ(merged.fp_v.size(), 1u);
  EXPECT_EQ(merged.fp_v[0].PN, 55);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("Промплощадок перенесено: 2, не перенесено: 0"), std::string::npos);
}

// A site or a contract that does not merge keeps its file in place, and a contract that
// does not merge takes back those merged before it: every contract stays in the old
// client's file alone.
TEST_F(ChangeEnterprise, AFailedMergeKeepsItsFileInPlace) {
  refusedSite = 2;
  refusedContract = 2;
  boxes.answers = {IDOK, IDOK};
  RunWholeEnterprise(kOtherInn);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{Aside("007707083893_0001.xml"), "007707083893_0002.xml",
                                                         "500100732259_0001.xml"}));
  EXPECT_TRUE(FileExists(ContractFilePath(kSitesInn)));
  EXPECT_FALSE(FileExists(ContractFilePath(kOtherInn)));
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "NO");
  EXPECT_NE(boxes.texts[1].find("Договоров перенесено: 0, не перенесено: 2."), std::string::npos) << boxes.texts[1];
}

// A site that another workstation changes while its merge window is open is merged again
// from the file as stored: its change goes with it, and it is in one live file only.
TEST_F(ChangeEnterprise, ASiteChangedDuringItsMergeIsMergedAgainFromTheFileAsStored) {
  const auto merge = GetSitesServices().mergeSite;
  int merges = 0;
  GetSitesServices().mergeSite = [&](EnterpriseData& site) {
    if (site.___I == 2 && merges++ == 0)
      tree.ChangeElsewhere(kSitesInn, 2, [](EnterpriseData& other) { other.A = "ул. Новая, 5"; });
    return merge(site);
  };
  EXPECT_EQ(RunWholeEnterprise(kOtherInn), IDOK);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{Aside("007707083893_0001.xml"),
                                                         Aside("007707083893_0002.xml"), "500100732259_0001.xml",
                                                         "500100732259_0002.xml"}));
  EnterpriseFile merged;
  ASSERT_TRUE(merged.ReadEnterpriseXml(_base_patch + "500100732259_0002.xml", false));
  EXPECT_EQ(merged.OBJ.A, "ул. Новая, 5");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("Промплощадок перенесено: 2, не перенесено: 0, файлов отложено: 2."),
            std::string::npos)
      << boxes.texts[0];
}

// One that changes at every merge stays under the old INN, and no merge of it is written.
TEST_F(ChangeEnterprise, ASiteChangedAtEveryMergeStaysUnderTheOldInnAlone) {
  const auto merge = GetSitesServices().mergeSite;
  int merges = 0;
  GetSitesServices().mergeSite = [&](EnterpriseData& site) {
    if (site.___I == 2)
      tree.ChangeElsewhere(kSitesInn, 2, [&](EnterpriseData& other) { other.A.Format("ул. Новая, %d", ++merges); });
    return merge(site);
  };
  EXPECT_EQ(RunWholeEnterprise(kOtherInn), IDOK);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{Aside("007707083893_0001.xml"), "007707083893_0002.xml",
                                                         "500100732259_0001.xml"}));
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("Промплощадок перенесено: 1, не перенесено: 1, файлов отложено: 1."),
            std::string::npos)
      << boxes.texts[0];
  EXPECT_NE(boxes.texts[0].find("Изменены на другом рабочем месте и оставлены на месте:\n" +
                                ShownPath(_base_patch + "007707083893_0002.xml").str()),
            std::string::npos)
      << boxes.texts[0];
}

// The new client's list is held from the first contract merged until it is saved, so that
// no list of that client opened elsewhere between two merges keeps a contract of both files.
TEST_F(ChangeEnterprise, TheNewClientsListIsHeldFromTheFirstMergeToItsSave) {
  const auto merge = GetSitesServices().mergeContract;
  GetSitesServices().mergeContract = [&](_DOG_LIST& target, _DOG_REC& contract) {
    FileLock elsewhere;
    EXPECT_FALSE(elsewhere.TryLock(ContractFilePath(kOtherInn), "Петрова")) << contract.nom;
    elsewhere.Unlock();
    return merge(target, contract);
  };
  RunWholeEnterprise(kOtherInn);
  _DOG_LIST merged;
  ASSERT_TRUE(merged.LoadContracts(ContractFilePath(kOtherInn)));
  EXPECT_EQ(merged.dog_v.size(), 2u);
  EXPECT_FALSE(FileExists(ContractFilePath(kSitesInn)));
}

TEST_F(ChangeEnterprise, AnUnreadableContractFileOfTheNewInnTakesNoPayments) {
  _DOG_LIST paymentsOnly;
  ASSERT_TRUE(paymentsOnly.LoadContracts(ContractFilePath(kSitesInn)));
  paymentsOnly.dog_v.clear();
  ASSERT_TRUE(paymentsOnly.SaveContracts());
  const std::string broken = "<DOG_LIST><DOG";
  WriteBytes(NativePath(ContractFilePath(kOtherInn)), broken);
  boxes.answers = {IDOK, IDOK};
  RunWholeEnterprise(kOtherInn);
  EXPECT_EQ(ReadBytes(NativePath(ContractFilePath(kOtherInn))), broken);
  EXPECT_TRUE(FileExists(ContractFilePath(kSitesInn)));
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Файл договоров не прочитан: " + ShownPath(ContractFilePath(kOtherInn)).str());
  EXPECT_NE(boxes.texts[1].find("Файл договоров оставлен на месте."), std::string::npos);
}

// A contract list of either client open elsewhere holds its lock: the payments do not
// move past it and the old file stays in place.
TEST_F(ChangeEnterprise, AContractListOpenElsewhereKeepsThePaymentsWhereTheyAre) {
  for (const char* held : {kOtherInn, kSitesInn}) {
    SCOPED_TRACE(held);
    tree.WriteSite(kSitesInn, 1, "770701001", "45000000001", "ООО \"Заря\"");
    tree.WriteSite(kSitesInn, 2, "770701001", "45000000001", "Цех № 2");
    _DOG_LIST target;
    target.INN = kOtherInn;
    target.file = ContractFilePath(kOtherInn);
    ASSERT_TRUE(target.SaveContracts());
    const std::string before = ReadBytes(NativePath(ContractFilePath(kSitesInn)));
    FileLock lock;
    ASSERT_TRUE(lock.Lock(ContractFilePath(held), "Петрова"));
    boxes.texts.clear();
    boxes.answers = {IDOK, IDOK};
    RunWholeEnterprise(kOtherInn);
    lock.Unlock();
    EXPECT_EQ(ReadBytes(NativePath(ContractFilePath(kSitesInn))), before);
    _DOG_LIST merged;
    ASSERT_TRUE(merged.LoadContracts(ContractFilePath(kOtherInn)));
    EXPECT_TRUE(merged.fp_v.empty());
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts[0], "Занят: Петрова");
    EXPECT_NE(boxes.texts.back().find("Файл договоров оставлен на месте."), std::string::npos);
  }
}

// The payment of one client assigned to the invoice of another (the contract list's choice).
void AssignToOther(_DOG_LIST& payer, size_t payment, const char* key, _DOG_LIST& other, size_t contract) {
  PaymentRecord choice;
  RecordChoice(choice, other.dog_v.at(contract), other.dog_v.at(contract).plata_v.at(0));
  ASSERT_TRUE(AssignToInvoice(payer.fp_v.at(payment), key, choice, other, static_cast<int>(contract), 0));
}

_PLATA_REC UnpaidInvoice(double sum) {
  _PLATA_REC invoice;
  invoice.bn = 1;
  invoice.nom = 1;
  invoice.data = Midnight(2024, 2, 20);
  invoice.sum = sum;
  return invoice;
}

// The assignments the old INN shares with a third client move with its contracts and
// payments: the third client's invoice that a moved payment paid, and the third client's
// payment assigned to a moved invoice, are each released where they are now, the
// invoice unpaid again in its file.
TEST_F(ChangeEnterprise, AssignmentsWithAnotherClientAreReleasedUnderTheNewInn) {
  const char kThirdInn[] = "007701234567";
  _DOG_LIST ours, third;
  ASSERT_TRUE(ours.LoadContracts(ContractFilePath(kSitesInn)));
  ours.dog_v.at(0).plata_v = {UnpaidInvoice(300)};
  ours.fp_v.at(0).DP = 100;
  ours.fp_v.at(0).T = Midnight(2024, 3, 1);
  third.INN = kThirdInn;
  third.file = ContractFilePath(kThirdInn);
  _DOG_REC contract;
  contract.nom = 5;
  contract.data = Midnight(2024, 1, 10);
  contract.plata_v = {UnpaidInvoice(100)};
  third.dog_v = {contract};
  PaymentRecord payment;
  payment.PN = 77;
  payment.DP = 300;
  payment.T = Midnight(2024, 3, 2);
  payment.plat_inn = kThirdInn;
  third.fp_v = {payment};
  AssignToOther(ours, 0, kThirdInn, third, 0);
  AssignToOther(third, 0, kSitesInn, ours, 0);
  ASSERT_TRUE(ours.SaveContracts());
  ASSERT_TRUE(third.SaveContracts());

  EXPECT_EQ(RunWholeEnterprise(kOtherInn), IDOK);
  boxes.texts.clear();
  _DOG_LIST moved;
  ASSERT_TRUE(moved.LoadContracts(ContractFilePath(kOtherInn)));
  ASSERT_TRUE(third.LoadContracts(ContractFilePath(kThirdInn)));
  // Each release from its client's list, held as the contract list window holds it.
  const auto release = [](_DOG_LIST& list) {
    FileLock held;
    EXPECT_TRUE(held.Lock(list.file, "Иванов"));
    EXPECT_TRUE(ReleaseAssignment(list.fp_v.at(0), list, "Иванов"));
    held.Unlock();
  };
  release(moved);
  ASSERT_TRUE(third.LoadContracts(ContractFilePath(kThirdInn)));
  release(third);
  EXPECT_EQ(boxes.texts, std::vector<std::string>());
  ASSERT_TRUE(moved.LoadContracts(ContractFilePath(kOtherInn)));
  ASSERT_TRUE(third.LoadContracts(ContractFilePath(kThirdInn)));
  EXPECT_EQ(moved.dog_v.at(0).plata_v.at(0).bn_pp, 0);
  EXPECT_EQ(third.dog_v.at(0).plata_v.at(0).bn_pp, 0);
  EXPECT_EQ(moved.fp_v.at(0).OD, 0);
  EXPECT_EQ(third.fp_v.at(0).OD, 0);
}

TEST_F(ChangeEnterprise, TenDigitsArePadded) {
  boxes.answers = {IDNO, IDOK};
  RunWholeEnterprise("5001007322");
  EXPECT_TRUE(FileExists(_base_patch + "005001007322_0001.xml"));
}

TEST_F(ChangeEnterprise, TheSameInnOrABadLengthChangesNothing) {
  boxes.answers = {IDNO, IDNO};
  EXPECT_EQ(RunWholeEnterprise(kSitesInn), IDCANCEL);
  Run(0, [](CDialog& w) {
    D::Retype(&w, IDC_CHANGE_INN, "50010073");
    D::Click(&w, IDC_CHANGE_WRONG_INN);
    D::Click(&w, IDOK);
    w.EndDialog(-5);
  });
  EXPECT_EQ(boxes.texts.back(), kBadValue);
  EXPECT_EQ(tree.DataFiles(), (std::vector<std::string>{"007707083893_0001.xml", "007707083893_0002.xml"}));
}

TEST_F(ChangeSite, WholeEnterpriseWaitsForTheMergeWindows) {
  Run(0, [](CDialog& w) {
    EXPECT_FALSE(w.GetDlgItem(IDC_CHANGE_WRONG_INN)->IsWindowEnabled());
    w.EndDialog(IDCANCEL);
  });
}

}  // namespace
