// The rules of the contract windows without windows: stage schemes, typed sums,
// in-contract numbering, the VAT-invoice and lock states of payment documents, the
// release of another client's payment, opening a contract file, the bank directory and
// the number services shared by two programs on one contract folder.

#include "contracts/contract_rules.h"

#include <unistd.h>

#include "common/file_lock.h"
#include "contracts/client_payments.h"
#include "contracts/data/bank_directory.h"
#include "contracts/data/dog_index.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "refbooks/podr_info.h"
#include "contracts_test_base.h"

namespace {

// Runs the contract rules first on records alone, then on contract files that the tests write into
// the fixture's folder. kClient owns the contracts and kPayer is the other client whose payment
// settles one of their invoices, so a release has to deal with two files under two locks. The file
// tests save or write a file, call the rule, and then compare the bytes on disk, the lock files
// and the last message shown. The number test at the end also swaps the shared dog_index to play a
// second program.
const char kClient[] = "007701234567";
const char kPayer[] = "007702222222";

// A bn of 1 makes a bank-transfer document and 0 a cash receipt; the tests set the other fields
// they need.
_PLATA_REC Doc(int bn, int32_t nom) {
  _PLATA_REC doc;
  doc.bn = bn;
  doc.nom = nom;
  return doc;
}

class ContractRulesTest : public ContractsTest {};

}  // namespace

TEST_F(ContractRulesTest, StageSchemesShowZeroAndKeepSums) {
  const struct {
    int32_t oe;
    bool found;
    const char* shown;   // one character per sum: s1 s1a s1r s2a s2r s3a s3r
    const char* zeroed;
    bool total;
  } cases[] = {
      {1, true, "1000000", "0111111", true},  {2, true, "0110000", "1001111", true},
      {3, true, "0111100", "1000011", true},  {4, true, "0111111", "1000000", true},
      {7, true, "0000000", "1111111", false}, {0, true, "0000000", "0000000", false},
      {1, false, "0000000", "0000000", false},
  };
  // For schemes 1 to 4 and 7, zeroed is the exact opposite of shown. An oe of 0 or a type that was
  // not found also shows nothing but zeroes nothing, so sums already entered are not lost.
  for (const auto& c : cases) {
    const StageScheme scheme = StageSchemeOf(c.oe, c.found);
    for (int i = 0; i < kContractSums; ++i) {
      EXPECT_EQ(scheme.shown[i], c.shown[i] == '1') << c.oe << " " << i;
      EXPECT_EQ(scheme.zeroed[i], c.zeroed[i] == '1') << c.oe << " " << i;
    }
    EXPECT_EQ(scheme.total, c.total) << c.oe;
  }
  // Type 2 of the fixture runs scheme 2: the total sum and the later stages go.
  _DOG_REC dog;
  dog.type = 2;
  for (int i = 0; i < kContractSums; ++i) ContractSum(dog, i) = 10.0 * (i + 1);
  ApplyStageScheme(dog);
  // The sums were filled with 10, 20, 30 and so on up to 70. Scheme 2 keeps only s1a and s1r, the
  // second and third, so the total is 50.
  EXPECT_EQ(ContractSumTotal(dog), 20.0 + 30.0);
  dog.type = 99;  // unknown: nothing changes
  dog.s3r = 5;
  ApplyStageScheme(dog);
  EXPECT_EQ(dog.s3r, 5.0);
}

TEST_F(ContractRulesTest, TypedSums) {
  // A text that is no number, or a negative sum, keeps the old value, 99.
  const struct {
    const char* text;
    // True when ReadContractSum returns null; otherwise it returns a refusal. An empty text is
    // taken as 0, and a space or a non-breaking space between digits is skipped. The sign alone is
    // enough to refuse, even in " -0". The literal with \xA0 is written in two pieces because the
    // digits after it would otherwise be read as part of the hex escape.
    bool taken;
    double value;
  } cases[] = {{"7,25", true, 7.25},       {"-3", false, 99.0},       {"abc", false, 99.0},
               {"  12.5 руб", false, 99.0}, {"", true, 0.0},           {"1 500,50", true, 1500.5},
               {"12x000", false, 99.0},     {"1\xA0" "000", true, 1000.0}, {"1,5,0", false, 99.0},
               {"1e3", false, 99.0},        {"2-5", false, 99.0},
               {"-", false, 99.0},          {" -0", false, 99.0}};
  for (const auto& c : cases) {
    // Set anew for each case, so that a refused text which still changed the sum would show.
    double sum = 99.0;
    EXPECT_EQ(ReadContractSum(c.text, sum) == nullptr, c.taken) << c.text;
    EXPECT_EQ(sum, c.value) << c.text;
  }
}

TEST_F(ContractRulesTest, NewContractKeepsTheClientsRequisitesOnly) {
  _DOG_REC current;
  current.nom = 5;
  current.kpp = "526001001";
  current.org_bank = "Банк";
  current.nt = "работы";
  current.s1 = 100;
  current.plata_v.resize(2);
  current.d = 1;
  current.EDO = 1;
  _USER_REC user;
  user.id = 4;
  user.name = "Петров";
  PodrInfo subdivision;
  subdivision.cod = 3;
  subdivision.suf = "НН";
  subdivision.suf_pko = "К";
  // The bank and the kpp come from the current contract, while its number, sums, work text,
  // documents and marks must not. The responsible person comes from the user, and the
  // subdivision's code and suffixes from the subdivision.
  const _DOG_REC dog = NewContractRecord(&current, user, subdivision, kClient);
  EXPECT_EQ(dog.nom, 0);
  EXPECT_EQ(dog.kpp, "526001001");
  EXPECT_EQ(dog.org_bank, "Банк");
  EXPECT_TRUE(dog.nt.IsEmpty());
  EXPECT_EQ(dog.s1, 0.0);
  EXPECT_TRUE(dog.plata_v.empty());
  EXPECT_EQ(dog.d, 0);
  EXPECT_EQ(dog.EDO, 0);
  EXPECT_EQ(dog.otv, "Петров");
  EXPECT_EQ(dog.iotv, 4);
  EXPECT_EQ(dog.pc, 3);
  EXPECT_EQ(dog.ps, "НН");
  EXPECT_EQ(dog.pps, "К");
  EXPECT_EQ(dog.type, 1);
  EXPECT_EQ(dog.group, 1);
  EXPECT_EQ(dog.inn, kClient);
}

TEST_F(ContractRulesTest, BankTransferDocumentsAreNumberedWithinTheirContract) {
  _DOG_REC contract;
  contract.plata_v = {Doc(1, 2), Doc(1, 3), Doc(0, 9), Doc(1, 7)};
  // Zero or less asks for the next number: the highest bank-transfer number is 7, so 8. The gap
  // from 4 to 6 is not filled, and the receipt numbered 9 does not count.
  EXPECT_EQ(NextPayDocNumber(contract, 0), 8);
  EXPECT_EQ(NextPayDocNumber(contract, -1), 8);
  // A positive argument is a wanted number: it comes back if it is free, as 4 does, and gives -1
  // if a bank-transfer document already has it.
  EXPECT_EQ(NextPayDocNumber(contract, 3), -1);
  EXPECT_EQ(NextPayDocNumber(contract, 4), 4);
  EXPECT_EQ(NextPayDocNumber(contract, 9), 9);  // cash receipts are numbered apart
  // With no documents the count starts at 1.
  EXPECT_EQ(NextPayDocNumber(_DOG_REC(), 0), 1);
}

TEST_F(ContractRulesTest, InvoiceControlsByDocument) {
  const struct {
    int bn, act, bn_pp;
    double sum_bn;
    int sf;
    // For a bank transfer, entry needs the act, the paid mark and a paid sum together; a cash
    // receipt needs only the act. The issued flag follows sf alone, so an invoice already issued
    // shows even where entry is closed.
    bool entry, issued;
  } cases[] = {
      {1, 1, 1, 0.0, 0, false, false},    {1, 1, 1, 1500.0, 0, true, false}, {1, 1, 0, 1500.0, 0, false, false},
      {1, 0, 1, 1500.0, 0, false, false}, {0, 1, 0, 0.0, 0, true, false},    {0, 0, 0, 0.0, 0, false, false},
      {1, 0, 1, 1500.0, 1, false, true},  {1, 1, 1, 1500.0, 1, true, true},
  };
  for (const auto& c : cases) {
    _PLATA_REC doc = Doc(c.bn, 1);
    doc.act = c.act;
    doc.bn_pp = c.bn_pp;
    doc.sum_bn = c.sum_bn;
    doc.sf = c.sf;
    const InvoiceControls controls = InvoiceControlsOf(doc);
    EXPECT_EQ(controls.entry, c.entry) << c.bn << c.act << c.bn_pp << c.sum_bn << c.sf;
    EXPECT_EQ(controls.issued, c.issued) << c.bn << c.act << c.bn_pp << c.sum_bn << c.sf;
  }
}

TEST_F(ContractRulesTest, LockedControlsOfPaymentDocuments) {
  // The bound that documents and acts are compared with: 12 June lies after it and 1 May before
  // it.
  const CTime dateMin = Midnight(2024, 6, 10);
  const CTime recent = Midnight(2024, 6, 12), old = Midnight(2024, 5, 1);
  const struct {
    bool isNew;
    int bn, bn_pp, act;
    CTime data, act_data;
    // The locks add up. A new document locks only the paid mark, even with an old date. A saved
    // one adds the executor and the quantity, and an old date adds the document date. Payment, a
    // cash receipt or an act each add their own set, and an act dated before the bound locks the
    // act and its date as well.
    unsigned locked;
  } cases[] = {
      {true, 1, 0, 0, old, CTime(), kPdPaid},
      {false, 1, 0, 0, recent, CTime(), kPdPaid | kPdExecutor | kPdQuantity},
      {false, 1, 0, 0, old, CTime(), kPdPaid | kPdExecutor | kPdQuantity | kPdDocDate},
      {false, 1, 1, 0, recent, CTime(),
       kPdPaid | kPdExecutor | kPdQuantity | kPdSum | kPdOrderNumber | kPdOrderDate | kPdDocDate},
      {false, 0, 0, 0, recent, CTime(), kPdPaid | kPdExecutor | kPdQuantity | kPdSum},
      {false, 1, 0, 1, recent, recent, kPdPaid | kPdExecutor | kPdQuantity | kPdSum | kPdOrderDate | kPdDocDate},
      {false, 1, 0, 1, recent, old,
       kPdPaid | kPdExecutor | kPdQuantity | kPdSum | kPdOrderDate | kPdDocDate | kPdAct | kPdActDate},
  };
  for (const auto& c : cases) {
    _PLATA_REC doc = Doc(c.bn, 1);
    doc.bn_pp = c.bn_pp;
    doc.act = c.act;
    doc.data = c.data;
    doc.act_data = c.act_data;
    // The whole mask is compared, so a control locked without need fails the test just as a
    // missing lock does.
    EXPECT_EQ(PayDocLocks(doc, c.isNew, dateMin), c.locked) << c.isNew << c.bn << c.bn_pp << c.act;
  }
}

TEST_F(ContractRulesTest, FrozenControlsAndTheRightToThePaymentOrder) {
  _PLATA_REC doc = Doc(1, 1);
  EXPECT_EQ(PayDocFrozen(doc, true, ROLE_PNVOS), 0u);
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_ACCOUNTANT), kPdNumber | kPdKind);
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_ADMIN), kPdNumber | kPdKind);
  // This role also loses the order number and date of a saved document, in step with
  // MayChangePaymentOrder below.
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_PNVOS), kPdNumber | kPdKind | kPdOrderNumber | kPdOrderDate);
  doc.bn = 0;
  // A saved cash receipt freezes its date too, even for the administrator.
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_ADMIN), kPdNumber | kPdKind | kPdDocDate);
  doc.sf = 1;
  const unsigned all = kPdSum | kPdOrderNumber | kPdPaidSum | kPdBasis | kPdQuantity | kPdPaid | kPdAct |
                       kPdOrderDate | kPdDocDate | kPdActDate | kPdNumber | kPdKind;
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_ADMIN), all);
  // Once a VAT invoice is issued, the executor is the one control checked here that stays open.
  EXPECT_EQ(PayDocFrozen(doc, false, ROLE_ADMIN) & kPdExecutor, 0u);
  for (int16_t role : {int16_t(ROLE_ADMIN), int16_t(ROLE_ACCOUNTANT)}) EXPECT_TRUE(MayChangePaymentOrder(false, role));
  for (int16_t role : {int16_t(ROLE_PNVOS), int16_t(ROLE_NORMS), int16_t(ROLE_CONTROL), int16_t(0)}) {
    EXPECT_FALSE(MayChangePaymentOrder(false, role));
    // On a new document these roles may fill in the payment order; the limit applies to saved
    // ones.
    EXPECT_TRUE(MayChangePaymentOrder(true, role));
  }
}

TEST_F(ContractRulesTest, BasisTextTakesTheClientsNameAndAddress) {
  _DOG_REC contract;
  contract.org_name = "ООО \"Заря\"";
  contract.org_fact_adr = "г. Бор";
  // The name mark occurs twice in the template, so each occurrence has to be replaced and not just
  // the first.
  EXPECT_EQ(PayDocBasisText("Работы для ###НАЗВ_ОРГ###, ###АДР_ОРГ_Ф###; ###НАЗВ_ОРГ###", contract),
            "Работы для ООО \"Заря\", г. Бор; ООО \"Заря\"");
}

namespace {

// The client kClient's contract 5 of 2024 whose invoice 2 was paid by a payment of kPayer.
class ReleaseTest : public ContractRulesTest {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, so it has to be called by hand before the contract
    // folder is used.
    ContractRulesTest::SetUp();
    paid = Doc(1, 2);
    paid.data = Midnight(2024, 3, 1);
    paid.bn_pp = 1;
    paid.nom_pp = 77;
    paid.data_pp = Midnight(2024, 3, 4);
    paid.ei = kPayer;
    _DOG_LIST payer;
    payer.INN = kPayer;
    payer.file = ContractFilePath(kPayer);
    PaymentRecord assigned;
    assigned.OD = 1;
    assigned.OPI = kClient;
    assigned.d_nom = 5;
    assigned.d_type = 1;
    assigned.d_data = contractDate;
    assigned.d_pc = 1;
    assigned.d_ps = "НН";
    assigned.PN = 77;
    assigned.T = paid.data_pp;
    assigned.p_nom = 2;
    assigned.p_data = paid.data;
    assigned.DP = 1000;
    PaymentRecord other = assigned;
    // Same order number, date and contract as the first payment, so a release that ignored the
    // document number would clear both.
    other.p_nom = 3;  // another document of the same contract
    payer.fp_v = {assigned, other};
    ASSERT_TRUE(payer.SaveContracts());
    client.INN = kClient;
    client.file = ContractFilePath(kClient);
    ASSERT_TRUE(client.SaveContracts());
  }
  // The release as the payment window and its opener make it: the payer's file locked at
  // OK, then the client's file, whose lock its contract list holds, saved with the release.
  bool Release() {
    FileLock own, other;
    EXPECT_TRUE(own.Lock(client.file, "Иванов"));
    CString path;
    // The && keeps the order: if the payer's file cannot be locked, nothing is saved. The lock in
    // other is held until the save is over, so that nobody changes the payer's file between the
    // two steps, and path carries that file's name from one to the other.
    const bool saved = LockReleasedPayment(paid, other, "Иванов", path) &&
                       SaveReleasingPayment(client, paid, kClient, 5, contractDate, path);
    other.Unlock();
    own.Unlock();
    return saved;
  }
  // Reads the file again from disk, so the checks see what was written and not what is in memory.
  _DOG_LIST ReadPayer() {
    _DOG_LIST payer;
    EXPECT_TRUE(payer.LoadContracts(ContractFilePath(kPayer)));
    return payer;
  }
  _PLATA_REC paid;
  _DOG_LIST client;
  const CTime contractDate = Midnight(2024, 2, 1);
};

}  // namespace

TEST_F(ReleaseTest, ClearsOnlyThePaymentOfTheDocument) {
  ASSERT_TRUE(Release());
  const _DOG_LIST payer = ReadPayer();
  ASSERT_EQ(payer.fp_v.size(), 2u);
  EXPECT_EQ(payer.fp_v[0].OD, 0);
  EXPECT_TRUE(payer.fp_v[0].OPI.IsEmpty());
  EXPECT_EQ(payer.fp_v[0].d_nom, 0);
  EXPECT_EQ(payer.fp_v[0].p_nom, 0);
  // Only the assignment is cleared; the payment keeps its sum and can be assigned again.
  EXPECT_EQ(payer.fp_v[0].DP, 1000.0);
  EXPECT_EQ(payer.fp_v[1].OD, 1);
  EXPECT_EQ(payer.fp_v[1].p_nom, 3);
  EXPECT_FALSE(FileExists((ContractFilePath(kPayer) + "_lock").GetString()));
  EXPECT_TRUE(FileExists(ContractFilePath(kPayer).GetString()));
}

TEST_F(ReleaseTest, HeldFileAndBadKeysChangeNothing) {
  const std::string path = ContractFolder() + kPayer + "_dog.xml";
  const std::string before = ReadBytes(path);
  {
    FileLock other;
    ASSERT_TRUE(other.Lock(ContractFilePath(kPayer), "Сидоров"));
    EXPECT_FALSE(Release());
    EXPECT_EQ(messages.texts.back(), "Занят: Сидоров");
  }
  paid.ei = "../../etc/x";
  EXPECT_TRUE(Release());
  // A key that cannot name a contract file gives a message but does not stop the client's save, so
  // Release is still true. The same holds for a well-formed key that has no file. Only a held or
  // unwritable file makes it false.
  EXPECT_EQ(messages.texts.back(), "Ошибка в ИНН: ../../etc/x");
  paid.ei = "005555555555";  // no file: the mark goes all the same
  EXPECT_TRUE(Release());
  EXPECT_EQ(messages.texts.back(), "Предупреждение: внешний контрагент отсутствует!");
  // One comparison for the three cases: none of them may touch the payer's file.
  EXPECT_EQ(ReadBytes(path), before);
}

// The other client's file is read through a link, which no save writes through.
void MakeUnwritable(const CString& path, const std::string& elsewhere) {
  ASSERT_TRUE(MoveFileTo(path, elsewhere.c_str()));
  ASSERT_EQ(symlink(elsewhere.c_str(), NativePath(path).c_str()), 0);
}

// Neither file is written when one cannot be: the document stays paid in the client's
// file as the payment stays assigned in the payer's.
TEST_F(ReleaseTest, AFileThatCannotBeWrittenKeepsTheAssignment) {
  const std::string elsewhere = program.file("elsewhere.xml");
  MakeUnwritable(ContractFilePath(kPayer), elsewhere);
  const std::string before = ReadBytes(elsewhere);
  const std::string clientBefore = ReadBytes(NativePath(client.file));
  // Makes the list in memory differ from the file. Without a change to save, equal bytes
  // afterwards would not prove that the client's file was left alone.
  client.dog_v.emplace_back().nom = 5;  // the document's change that the save carries
  EXPECT_FALSE(Release());
  EXPECT_EQ(messages.texts.back(), "Файл договоров не сохранен: " + ContractFilePath(kPayer).str());
  EXPECT_EQ(ReadBytes(elsewhere), before);
  EXPECT_EQ(ReadBytes(NativePath(client.file)), clientBefore);
  EXPECT_FALSE(FileExists((ContractFilePath(kPayer) + "_lock").GetString()));
}

// The opposite direction: the payment's window does the release, and it is the invoice's file, the
// client's, that refuses the write.
TEST_F(ContractRulesTest, ReleasingAPaymentWhoseInvoiceFileCannotBeWrittenKeepsIt) {
  PaymentRecord pay;
  pay.OD = 2;
  pay.OPI = kClient;
  pay.plat_inn = kPayer;
  pay.PN = 17;
  pay.T = Midnight(2024, 3, 10);
  pay.d_nom = 5;
  pay.d_type = 1;
  pay.d_pc = 1;
  pay.d_data = Midnight(2024, 1, 15);
  _PLATA_REC invoice;
  invoice.bn = 1;
  // Writes the payer's key, order number and date into the invoice, the fields by which the
  // release finds it again.
  MarkInvoicePaidBy(invoice, pay);
  _DOG_LIST client;
  client.INN = kClient;
  client.file = ContractFilePath(kClient);
  _DOG_REC contract;
  contract.nom = 5;
  contract.type = 1;
  contract.pc = 1;
  contract.data = pay.d_data;
  contract.plata_v = {invoice};
  client.dog_v = {contract};
  ASSERT_TRUE(client.SaveContracts());
  const std::string elsewhere = program.file("elsewhere.xml");
  MakeUnwritable(client.file, elsewhere);
  const std::string before = ReadBytes(elsewhere);
  _DOG_LIST payer;
  payer.INN = kPayer;
  payer.file = ContractFilePath(kPayer);
  // The payer's list exists only in memory and is never saved here, so a payer's file found on
  // disk later could only come from the release.
  payer.fp_v = {pay};
  // The payer's list is held, as the window that releases the payment holds it.
  FileLock payerLock;
  ASSERT_TRUE(payerLock.Lock(payer.file, "Иванов"));
  EXPECT_FALSE(ReleaseAssignment(payer.fp_v[0], payer, "Иванов"));
  payerLock.Unlock();
  EXPECT_EQ(messages.texts.back(), "Файл договоров не сохранен: " + client.file.str());
  // The record in memory stays assigned too, so the window goes on showing what the client's file
  // still says.
  EXPECT_EQ(payer.fp_v[0].OD, 2);
  EXPECT_EQ(payer.fp_v[0].OPI, kClient);
  EXPECT_EQ(ReadBytes(elsewhere), before);
  EXPECT_FALSE(FileExists(payer.file)) << "the payer's side is not written alone";
  EXPECT_FALSE(FileExists((client.file + "_lock").GetString()));
}

TEST_F(ContractRulesTest, OpeningAContractFileLocksItWhetherOrNotItExists) {
  const CString path = ContractFilePath(kClient);
  const std::string file = ContractFolder() + kClient + "_dog.xml", lockPath = file + "_lock";
  {
    _DOG_LIST list;
    FileLock lock;
    EXPECT_EQ(OpenContractFile(kClient, "Иванов", list, lock), ContractFileOpen::Opened);
    // A client with no file yet opens as an empty list, with its path and key filled in, so that a
    // first contract can be saved to it.
    EXPECT_TRUE(list.dog_v.empty());
    EXPECT_EQ(list.file, path);
    EXPECT_EQ(list.INN, kClient);
    EXPECT_EQ(HolderInLockFile(lockPath), "Иванов");
    // A second program finds it taken, the file not yet made.
    _DOG_LIST second;
    FileLock secondLock;
    EXPECT_EQ(OpenContractFile(kClient, "Петров", second, secondLock), ContractFileOpen::Busy);
    EXPECT_EQ(messages.texts.back(), "Занят: Иванов");
    // Frees the client's file; otherwise the damaged file further down would be reported as busy
    // and not as unreadable.
    lock.Unlock();
  }
  _DOG_LIST list;
  FileLock lock;
  EXPECT_EQ(OpenContractFile("12/../1", "Иванов", list, lock), ContractFileOpen::BadKey);
  EXPECT_EQ(messages.texts.back(), "Ошибка в ИНН: 12/../1");
  // Cut off inside a tag, so the text cannot be parsed. It must be reported as unreadable and not
  // pass for a client without contracts, whose next save would overwrite it.
  WriteBytes(file, "<DOG_LIST><DOG nom=");
  EXPECT_EQ(OpenContractFile(kClient, "Иванов", list, lock), ContractFileOpen::Unreadable);
  EXPECT_EQ(messages.texts.back(), "Файл договоров не прочитан: " + ShownPath(path).str());
  EXPECT_TRUE(list.dog_v.empty());
}

TEST_F(ContractRulesTest, OpenedFileWritesTheFoundersStatuteCapitalised) {
  _DOG_LIST list;
  list.INN = kClient;
  list.file = ContractFilePath(kClient);
  _DOG_REC dog;
  dog.nom = 1;
  dog.type = 1;
  dog.data = Midnight(2024, 1, 1);
  dog.org_ruk_osn = "устава";
  list.dog_v = {dog};
  ASSERT_TRUE(list.SaveContracts());
  FileLock lock;
  ASSERT_EQ(OpenContractFile(kClient, "Иванов", list, lock), ContractFileOpen::Opened);
  // The contract was saved with the word in lower case, and the list that was opened must hold it
  // with a capital.
  EXPECT_EQ(list.dog_v.at(0).org_ruk_osn, "Устава");
}

namespace {

class BankTest : public ContractRulesTest {
 protected:
  // Replaces the whole bank directory file, so one test can try several contents in turn.
  void Directory(const std::string& xml) { WriteBytes(program.file("base/sprav/base.xml"), xml); }
  _DOG_REC dog;
};

}  // namespace

TEST_F(BankTest, LooksUpTheFirstBankOfTheCode) {
  Directory(
      "<?xml version=\"1.0\" encoding=\"windows-1251\"?><biks>"
      "<bik bik=\"042202603\" name=\"Первый\" ks=\"30101810900000000603\"/>"
      "<bik bik=\"042202603\" name=\"Второй\" ks=\"1\"/>"
      "<bik bik=\"042202000\" name=\"\" namemini=\"Краткое\" ks=\"222\"/>"
      "<bik bik=\"042202111\" name=\"Без счета\"/>"
      "<bik bik=\"042202999\" name=\"\" namemini=\"\" ks=\"3\"/></biks>");
  const struct {
    // The first entry of a code wins over a later one, an empty name falls back to namemini, and a
    // missing ks gives an empty account.
    const char* bik;
    const char* bank;
    const char* ks;
  } found[] = {{"042202603", "Первый", "30101810900000000603"}, {"042202000", "Краткое", "222"},
               {"042202111", "Без счета", ""}};
  for (const auto& c : found) {
    dog.org_bik = c.bik;
    // An old account is put in before each lookup, to show that a bank without one clears it and
    // does not leave the previous bank's account.
    dog.org_ksh = "старый";
    EXPECT_TRUE(FillBankFromDirectory(dog)) << c.bik;
    EXPECT_EQ(dog.org_bank, c.bank);
    EXPECT_EQ(dog.org_ksh, c.ks);
  }
  dog.org_bank = "прежний";
  // The first code is in the directory but has neither name, which counts as not found, just like
  // the unknown second code.
  for (const char* bik : {"042202999", "049999999"}) {
    dog.org_bik = bik;
    EXPECT_FALSE(FillBankFromDirectory(dog));
    EXPECT_EQ(messages.texts.back(), "Банк не найден!");
  }
  EXPECT_EQ(dog.org_bank, "прежний");
  // Two messages in all, both from the failed lookups, so the three successful ones were silent.
  EXPECT_TRUE(messages.texts.size() == 2);
}

TEST_F(BankTest, RefusalsReadNothing) {
  dog.org_bank = "прежний";
  // Eight and ten digits, one either side of the nine required. The directory does not exist yet,
  // so this message also shows that the code is checked before the file is opened.
  for (const char* bik : {"04220260", "0422026031"}) {
    dog.org_bik = bik;
    EXPECT_FALSE(FillBankFromDirectory(dog));
    EXPECT_EQ(messages.texts.back(), "БИК не корректен!");
  }
  dog.org_bik = "042202603";
  EXPECT_FALSE(FillBankFromDirectory(dog));  // no file yet
  EXPECT_EQ(messages.texts.back(), "Справочник БИК: base.xml\n\nНе найден или поврежден!");
  Directory("<biks><bik bik=\"042202603\"");
  EXPECT_FALSE(FillBankFromDirectory(dog));
  EXPECT_EQ(messages.texts.back(), "Справочник БИК: base.xml\n\nНе найден или поврежден!");
  // Well-formed XML with the right entry under the wrong root: it gets its own message, and the
  // entry is not used.
  Directory("<banks><bik bik=\"042202603\" name=\"Первый\"/></banks>");
  EXPECT_FALSE(FillBankFromDirectory(dog));
  EXPECT_EQ(messages.texts.back(), "Узел biks не найден!");
  EXPECT_EQ(dog.org_bank, "прежний");
}

TEST_F(ContractRulesTest, TwoIndexesOnOneFolderNeverIssueOneNumber) {
  dog_index.ReindexContracts(true);
  // The other program's index, read before this one issued anything.
  const _DOG_INDEX other = dog_index;
  auto issueAndSave = [](const char* client, int32_t sfNumber) {
    // One lock serves all three requests and lives until the lambda returns, after the save.
    // Released earlier, it would let another program take a number that no file shows yet.
    ContractNumberLock numbers;
    // The leading 0 asks for the next free number; a typed number would go in its place.
    ContractKey request{0, 1, 1, 1, 2024, client};
    const int32_t number = RequestContractNumber(request, numbers, "Иванов");
    _DOG_LIST list;
    list.INN = client;
    list.file = ContractFilePath(client);
    _DOG_REC dog;
    dog.nom = number;
    dog.type = 1;
    dog.pc = 1;
    dog.data = Midnight(2024, 5, 1);
    _PLATA_REC doc;
    doc.bn = 0;
    NumberKey receipt{0, 2024, number, 1, 1, 2024};
    doc.nom = RequestCashReceiptNumber(receipt, numbers, "Иванов");
    doc.data = Midnight(2024, 5, 2);
    NumberKey invoice{sfNumber, 2024, number, 1, 1, 2024};
    doc.sf_nom = RequestInvoiceNumber(invoice, numbers, "Иванов");
    // A refused request returns -1, so the document is marked as having an invoice only when a
    // number was really given.
    doc.sf = doc.sf_nom > 0 ? 1 : 0;
    doc.sf_data = Midnight(2024, 5, 3);
    dog.plata_v = {doc};
    list.dog_v = {dog};
    EXPECT_TRUE(list.SaveContracts());
    return doc;
  };
  const _PLATA_REC first = issueAndSave(kClient, 0);
  EXPECT_EQ(dog_index.dog_v.at(0).nom, 1);
  EXPECT_EQ(first.nom, 1);
  EXPECT_EQ(first.sf_nom, 1);
  // From here the index knows nothing of the first contract. If numbers were issued from memory
  // alone, 1 would be given out again.
  dog_index = other;  // the second program
  const _PLATA_REC second = issueAndSave(kPayer, 0);
  // Receipt 2 although it belongs to a different contract: unlike bank-transfer documents,
  // receipts are not counted within one contract.
  EXPECT_EQ(second.nom, 2);
  EXPECT_EQ(second.sf_nom, 2);
  EXPECT_EQ(dog_index.dog_v.size(), 2u);
  EXPECT_EQ(dog_index.dog_v[1].nom, 2);
  // A typed number the other program issued is refused, and the lock is free again.
  ContractNumberLock numbers;
  NumberKey taken{1, 2024, 9, 1, 1, 2024};
  // The request names contract 9, which has no documents, and number 1 is still refused, so the
  // check goes beyond the contract.
  EXPECT_EQ(RequestInvoiceNumber(taken, numbers, "Иванов"), -1);
  EXPECT_EQ(messages.texts.back(), "Такой номер уже существует! (С.ф.)");
  // The lock object is still in scope here, so the refusal itself must have removed the lock file.
  EXPECT_FALSE(FileExists((_dog_patch + "dog_index_lock").GetString()));
}
