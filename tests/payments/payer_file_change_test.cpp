// A payer file changed by two programs that loaded it: each change goes to what is
// stored now, a busy or unwritable file is said and nothing is lost.

#include "payments/payer_file_change.h"

#include <filesystem>

#include "common/file_lock.h"
#include "payments/c_org.h"
#include "payments/payer_list.h"
#include "payments/payments_fixture.h"

namespace {

constexpr char kKey[] = "007707083893";

PaymentRecord Payment(int number, double amount) {
  PaymentRecord payment;
  payment.U = 0;
  payment.PN = number;
  payment.DP = amount;
  payment.T = CTime(2024, 3, number, 0, 0, 0);
  return payment;
}

class PayerFileChangeTest : public PaymentsTest {
 protected:
  PayerFileChangeTest() {
    C_org payer;
    payer.INN = kKey;
    payer.N = "ООО Альфа";
    payer.payments.push_back(Payment(1, 100));
    EXPECT_TRUE(payer.Save());
  }
  static C_org Stored() {
    C_org payer;
    EXPECT_TRUE(payer.Load(kKey));
    return payer;
  }
  static C_org Loaded() { return Stored(); }
};

TEST_F(PayerFileChangeTest, TwoLoadedCopiesChangingInTurnKeepBothChanges) {
  C_org first = Loaded(), second = Loaded();
  first.holder = 0;
  first.work1 = 7;
  auto addPayment = [](C_org& payer) {
    payer.payments.push_back(Payment(2, 200));
    return true;
  };
  ASSERT_EQ(ChangePayerFile(kKey, addPayment, "второй", true, &second), PayerChange::kSaved);
  // The first copy, loaded before, writes its note over what the second stored.
  auto setNote = [](C_org& payer) {
    payer.P = "Примечание";
    return true;
  };
  ASSERT_EQ(ChangePayerFile(kKey, setNote, "первый", true, &first), PayerChange::kSaved);
  const C_org stored = Stored();
  EXPECT_EQ(stored.payments.size(), 2u);
  EXPECT_EQ(stored.P, "Примечание");
  // The list's copy takes what is stored and keeps its own fields.
  EXPECT_EQ(first.payments.size(), 2u);
  EXPECT_EQ(first.holder, 0);
  EXPECT_EQ(first.work1, 7);
  // A change with nothing to save still refreshes the copy.
  C_org third;
  third.INN = kKey;
  EXPECT_EQ(ChangePayerFile(kKey, [](C_org&) { return false; }, "третий", true, &third), PayerChange::kUnchanged);
  EXPECT_EQ(third.payments.size(), 2u);
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_FALSE(FileExists(third.GetLockFileName()));
}

TEST_F(PayerFileChangeTest, BusyUnreadableAndUnwritableFilesStayAsTheyWere) {
  C_org listed = Loaded();
  const std::string before = ReadBytes(PayerFile(kKey));
  auto change = [](C_org& payer) {
    payer.payments.clear();
    return true;
  };
  {
    FileLock other;
    ASSERT_TRUE(other.TryLockNamed(listed.GetLockFileName(), "Рабочее место 2"));
    EXPECT_EQ(ChangePayerFile(kKey, change, "я", true, &listed), PayerChange::kBusy);
    EXPECT_EQ(messages_.texts, std::vector<std::string>{"Занят: Рабочее место 2"});
    other.Unlock();
  }
  EXPECT_EQ(ReadBytes(PayerFile(kKey)), before);

  WriteBytes(PayerFile(kKey), "<FP INN=\"007707083893\"");
  EXPECT_EQ(ChangePayerFile(kKey, change, "я", false, &listed), PayerChange::kUnreadable);
  EXPECT_EQ(ReadBytes(PayerFile(kKey)), "<FP INN=\"007707083893\"");

  // A folder in the file's place: the save of a payer never written fails, its copy
  // keeps its payment.
  ASSERT_TRUE(DeleteFileAt(PayerFile(kKey).c_str()));
  ASSERT_TRUE(CreateFolderTree(PayerFile(kKey).c_str()));
  C_org fresh;
  fresh.INN = kKey;
  fresh.payments.push_back(Payment(1, 100));
  EXPECT_EQ(ChangePayerFile(kKey, change, "я", false, &fresh), PayerChange::kNotSaved);
  EXPECT_EQ(fresh.payments.size(), 1u);
  EXPECT_FALSE(FileExists(listed.GetLockFileName()));
  EXPECT_EQ(PayerNotSavedText(listed), "Файл плательщика не записан: " + PayerFile(kKey));
  // Save itself keeps the mark of an unsaved change.
  listed.modified = 1;
  EXPECT_FALSE(listed.Save());
  EXPECT_EQ(listed.modified, 1);
}

// Another program moves the payer's file away (report 539 to LIKV): the copy read before
// is refused, by the change and by a report's take, and the file is not written back;
// only a payer never written is created.
TEST_F(PayerFileChangeTest, AFileGoneIsNotWrittenBackFromTheCopyReadBefore) {
  g_Payers = {Loaded()};
  C_org listed = Loaded();
  const std::string moved = PayerFolder() + "LIKV/" + kKey + "_fpl.xml";
  ASSERT_TRUE(CreateFolderTree((PayerFolder() + "LIKV").c_str()));
  std::filesystem::rename(PayerFile(kKey), moved);
  auto addPayment = [](C_org& payer) {
    payer.payments.push_back(Payment(2, 200));
    return true;
  };
  EXPECT_EQ(ChangePayerFile(kKey, addPayment, "я", true, &listed), PayerChange::kUnreadable);
  EXPECT_EQ(PayerNotReadText(listed), "Файл плательщика не найден: " + PayerFile(kKey));
  {
    PayerFileChange report;
    EXPECT_FALSE(report.Take(0));
    EXPECT_EQ(report.ProblemText(), "\n\nФайл плательщика не найден: " + PayerFile(kKey));
  }
  EXPECT_FALSE(FileExists(PayerFile(kKey).c_str()));
  EXPECT_FALSE(FileExists(listed.GetLockFileName()));
  EXPECT_EQ(listed.payments.size(), 1u);
  C_org created;
  created.INN = "007700000070";
  EXPECT_EQ(ChangePayerFile(created.INN, addPayment, "я", true, &created), PayerChange::kSaved);
  EXPECT_TRUE(FileExists(created.GetFileName()));
  EXPECT_TRUE(messages_.texts.empty());
  g_Payers.clear();
}

}  // namespace
