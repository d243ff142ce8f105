/*
 * Runs lists of imported payers through MergeImportedPayers and statement records through
 * CheckStatementAgainstPayers, then compares the global g_Payers, the payer files on disk and the
 * returned report. The import looks a payer up by its padded key, merges it into what its file
 * holds now and saves it; a payer it cannot change is named in the report. The statement check
 * matches single records instead and adds a correction when told to. Both calls empty the list
 * they are given, so a second call needs a new one.
 */
#include "payments/payer_import.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "merge_support.h"
#include "payments/payer_list.h"
#include "payments_fixture.h"

namespace payer_import_test {

// g_Payers belongs to the whole program, so it is emptied on both sides of a test to keep payers
// from leaking into the next.
class PayerImportTest : public PaymentsTest {
 protected:
  PayerImportTest() { g_Payers.clear(); }
  ~PayerImportTest() override { g_Payers.clear(); }

  // The names of the log folder's files that begin with the prefix.
  std::vector<std::string> LogFiles(const std::string& prefix) const {
    std::vector<std::string> names;
    // directory_iterator throws on a missing folder; a test that logged nothing gets an empty list
    // instead.
    if (!std::filesystem::exists(program_.file("log"))) return names;
    for (const auto& entry : std::filesystem::directory_iterator(program_.file("log"))) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }
};

C_org Imported(const char* key, std::vector<PaymentRecord> docs) {
  C_org payer = MergePayer(std::move(docs));
  // The key stays exactly as given, padded or not, since the padding is the work of the import.
  payer.INN = key;
  return payer;
}

}  // namespace payer_import_test

using payer_import_test::Imported;
using payer_import_test::PayerImportTest;

TEST_F(PayerImportTest, UnknownPayersAreSkippedWhenOnlyExistingOnesMayChange) {
  for (uint16_t existingOnly : {1, 0}) {
    // Two ways to forbid new payers are tried: existingOnly 1 with mode 0, then existingOnly 0
    // with mode 1.
    const uint16_t mode = existingOnly ? 0 : 1;
    std::vector<C_org> list{Imported(kMergeKey, {MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a")})};
    const CReportBuilder rep = MergeImportedPayers(list, 0, existingOnly, 1, 1, mode);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(g_Payers.empty());
    EXPECT_EQ(rep.number, 16);
    EXPECT_EQ(rep.counters[kOrgNew], 0);
    EXPECT_FALSE(std::filesystem::exists(PayerFile(kMergeKey)));
  }
}

TEST_F(PayerImportTest, NewAndKnownPayersAreMergedAndSaved) {
  C_org known = Imported("005200000002", {MergeDoc(0, Midnight(2019, 1, 1), 1, 5.0, "k")});
  g_Payers.push_back(known);
  g_Payers.push_back(known);  // a key listed twice merges into the first
  g_Payers[1].N = "второй";
  // The keys come with ten digits and are padded on the way in, so 5200000002 finds the listed
  // 005200000002.
  std::vector<C_org> list{Imported("5200000001", {MergeDoc(0, Midnight(2019, 3, 1), 1, 10.0, "a")}),
                          Imported("5200000002", {MergeDoc(0, Midnight(2019, 3, 2), 2, 20.0, "b")})};
  const CReportBuilder rep = MergeImportedPayers(list, 7, 0, 1, 1, 0);
  ASSERT_EQ(g_Payers.size(), 3u);
  EXPECT_EQ(g_Payers[0].payments.size(), 2u);
  EXPECT_EQ(g_Payers[1].payments.size(), 1u);
  EXPECT_EQ(g_Payers[2].INN, kMergeKey);
  EXPECT_EQ(rep.counters[kOrgNew], 1);
  // Every merged payer counts as processed, the new one among them; the known one that
  // received a payment counts as changed.
  EXPECT_EQ(rep.counters[kOrgProcessed], 2);
  EXPECT_EQ(rep.counters[kOrgChanged], 1);
  // -1 means that nobody holds the payer, so the merge has to release what it took.
  for (const C_org& payer : g_Payers) EXPECT_EQ(payer.holder, -1);
  C_org saved;
  ASSERT_TRUE(saved.Load("005200000002"));
  EXPECT_EQ(saved.payments.size(), 2u);
  ASSERT_TRUE(saved.Load(kMergeKey));
  EXPECT_EQ(saved.payments.size(), 1u);
  EXPECT_EQ(LogFiles("fpl_0007_").size(), 1u);
}

TEST_F(PayerImportTest, AFileMissingFromTheListIsReloadedAndMergedInto) {
  C_org onDisk = Imported(kMergeKey, {MergeDoc(0, Midnight(2018, 5, 1), 1, 1.0, "old")});
  onDisk.N = "Завод";
  ASSERT_TRUE(onDisk.Save());
  std::vector<C_org> list{Imported(kMergeKey, {MergeDoc(0, Midnight(2019, 3, 1), 2, 10.0, "new")})};
  MergeImportedPayers(list, 0, 0, 1, 1, 0);
  EXPECT_EQ(LogFiles("0504_0000_").size(), 1u);
  EXPECT_NE(ErrorFiles().find("005200000001 find: reload!"), std::string::npos);
  ASSERT_EQ(g_Payers.size(), 1u);
  // One payment comes from the file and one from the import; without the reload the list would
  // hold just the new one.
  EXPECT_EQ(g_Payers[0].payments.size(), 2u);
  // The imported payer carries no name, and an empty one must not replace the stored name.
  EXPECT_EQ(g_Payers[0].N, "Завод");
}

TEST_F(PayerImportTest, UnknownOkatoAndUnsafeKeys) {
  C_org unknownOkato = Imported(kMergeKey, {});
  unknownOkato.O = "99999999999";
  std::vector<C_org> list{unknownOkato};
  MergeImportedPayers(list, 0, 0, 1, 1, 0);
  EXPECT_EQ(LogFiles("0256_0000_").size(), 1u);
  EXPECT_NE(ErrorFiles().find("TRANSL_O INN=005200000001 O=99999999999"), std::string::npos);
  ASSERT_EQ(g_Payers.size(), 1u);
  // An OKATO that the directory does not know leaves the municipality empty but does not stop the
  // payer from being added.
  EXPECT_TRUE(g_Payers[0].M.IsEmpty());

  g_Payers.clear();
  // Removing the folder lets the check below prove that the refused keys wrote no payer file at
  // all.
  std::filesystem::remove_all(PayerFolder());
  std::vector<C_org> unsafe;
  for (const char* key : {"../x", "12*", "1234567890123"})
    unsafe.push_back(Imported(key, {MergeDoc(0, Midnight(2019, 3, 1), 1, 1.0)}));
  CReportBuilder rep = MergeImportedPayers(unsafe, 0, 0, 1, 1, 0);
  EXPECT_TRUE(g_Payers.empty());
  EXPECT_FALSE(std::filesystem::exists(PayerFolder()));
  EXPECT_FALSE(LogFiles("0504_0001_").empty());
  const std::string errors = ErrorFiles();
  // The texts show the key after padding: ../x gets eight zeros to reach twelve characters, while
  // the thirteen digits are already too long and stay as they are.
  const std::vector<std::string> skipped = {"00000000../x: недопустимый ИНН плательщика, документы не загружены",
                                            "00000000012*: недопустимый ИНН плательщика, документы не загружены",
                                            "1234567890123: недопустимый ИНН плательщика, документы не загружены"};
  for (const std::string& text : skipped) EXPECT_NE(errors.find(text), std::string::npos) << text;
  ASSERT_EQ(rep.skipped.size(), skipped.size());
  for (size_t i = 0; i < skipped.size(); ++i) EXPECT_EQ(std::string(rep.skipped[i]), skipped[i]);
  // The summary the user reads names them.
  messages_.texts.clear();
  rep.Make_Rep();
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_NE(messages_.texts[0].find("\nПропущено: 3\n - " + skipped[0] + "\n"), std::string::npos)
      << messages_.texts[0];
}

TEST_F(PayerImportTest, StatementCheckMarksEachRecord) {
  PaymentRecord exact = MergeDoc(0, Midnight(2019, 3, 1), 1, 100.0, "abc");
  exact.M = "22701000001";
  exact.KB = "04811201010016000120";
  exact.K = "520101001";
  PaymentRecord differs = MergeDoc(0, Midnight(2019, 3, 2), 2, 200.0, "def");
  differs.M = "22701000";
  differs.KB = "04811201010016000120";
  PaymentRecord notice = MergeDoc(3, Midnight(2019, 3, 3), 3, 300.0);
  notice.GUID_FK = "n1";
  notice.DO = Midnight(2019, 3, 4);
  notice.KB = "04811201010016000120";
  C_org stored = Imported(kMergeKey, {exact, differs, notice});
  for (PaymentRecord& p : stored.payments) p.plat_inn = kMergeKey;
  g_Payers.push_back(stored);

  auto statement = [&]() {
    PaymentRecord r1 = exact;
    r1.GUID = "ABC";  // the letter case of a GUID plays no part
    // With K blank here, the 520101001 expected in the result can have come from the stored
    // payment alone.
    r1.K = "";
    r1.TV = Midnight(2019, 3, 10);
    PaymentRecord r2 = differs;
    r2.DP = 250.0;
    r2.M = "22637000";
    r2.TV = Midnight(2019, 3, 11);
    // N1 corresponds to the stored notice's GUID_FK, n1. The amount stands in DPO and not in DP,
    // and the code and municipality are those the -300 is booked to.
    PaymentRecord r3 = MergeDoc(3, Midnight(2019, 3, 3), 3, 0.0, "N1");
    r3.DPO = -300.0;
    r3.KB = "04811201030016000120";
    r3.M = "22637000";
    // The statement arrives under another INN than the stored payer's: the records themselves are
    // matched, and plat_inn in the result names the owner found.
    return std::vector<C_org>{Imported("005200000009", {r1, r2, r3})};
  };

  std::vector<C_org> list = statement();
  CReportBuilder rep = CheckStatementAgainstPayers(list, 0, 4);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(rep.number, 18);
  // The period runs from the earliest to the latest TV; the notice has none set and does not widen
  // it.
  EXPECT_EQ(rep.count_text, "с 10.03.2019 по 11.03.2019");
  ASSERT_EQ(rep.groups.size(), 4u);
  ASSERT_EQ(rep.groups[0].payments.size(), 3u);
  const PaymentRecord& m1 = rep.groups[0].payments[0];
  EXPECT_EQ(m1.work, kMatchExact);
  EXPECT_EQ(m1.K, "520101001");
  EXPECT_EQ(m1.plat_inn, kMergeKey);
  const PaymentRecord& m2 = rep.groups[0].payments[1];
  EXPECT_EQ(m2.work, kMatchDiffers);
  // The amount is written from stored to statement, but the OKTMO the other way round, with the
  // statement's value first.
  EXPECT_EQ(m2._OS, "ИЗМ. СУММЫ: с 200.000000 на 250.000000  ИЗМ. ОКТМО 22637000 != 22701000");
  EXPECT_EQ(rep.groups[0].payments[2].work, kMatchNotApplied);
  EXPECT_EQ(rep.groups[1].payments.size(), 1u);
  EXPECT_EQ(rep.groups[2].payments.size(), 1u);
  // The second argument was 0, so the correction is reported and the list keeps its three
  // payments.
  EXPECT_EQ(g_Payers[0].payments.size(), 3u);

  list = statement();
  rep = CheckStatementAgainstPayers(list, 1, 4);
  EXPECT_EQ(rep.groups[0].payments[2].work, kMatchApplied);
  ASSERT_EQ(g_Payers[0].payments.size(), 4u);
  const PaymentRecord& copy = g_Payers[0].payments[3];
  // The added copy takes its amount from DPO, not from the DP of 0 in the statement.
  EXPECT_EQ(copy.DP, -300.0);
  EXPECT_EQ(copy.KB, "04811201030016000120");
  EXPECT_EQ(copy.M, "22637000");
  EXPECT_EQ(g_Payers[0].modified, 0) << "saved, not only marked";
  C_org saved;
  ASSERT_TRUE(saved.Load(kMergeKey));
  EXPECT_EQ(saved.payments.size(), 4u);

  // One date for every record gives the period as one date.
  std::vector<C_org> oneDay{Imported("005200000009", {exact})};
  oneDay[0].payments[0].TV = Midnight(2019, 3, 10);
  EXPECT_EQ(CheckStatementAgainstPayers(oneDay, 0, 4).count_text, "10.03.2019");
}

// The correction that the statement check applies goes to the payer's file as stored
// now: what another program added since the list was loaded stays, and a second check
// finds the correction stored instead of adding it again.
TEST_F(PayerImportTest, AnAppliedCorrectionIsSavedOverWhatAnotherProgramStored) {
  PaymentRecord notice = MergeDoc(3, Midnight(2019, 3, 3), 3, 300.0);
  notice.GUID_FK = "n1";
  notice.DO = Midnight(2019, 3, 4);
  notice.KB = "04811201010016000120";
  notice.plat_inn = kMergeKey;
  C_org file = Imported(kMergeKey, {notice});
  ASSERT_TRUE(file.Save());
  // Loading here, before the other program saves, leaves this copy one payment behind the file.
  g_Payers = {C_org()};
  ASSERT_TRUE(g_Payers[0].Load(kMergeKey));
  C_org other;
  ASSERT_TRUE(other.Load(kMergeKey));
  other.payments.push_back(MergeDoc(0, Midnight(2019, 5, 1), 9, 50.0, "other"));
  ASSERT_TRUE(other.Save());
  auto statement = [] {
    PaymentRecord r = MergeDoc(3, Midnight(2019, 3, 3), 3, 0.0, "N1");
    r.DPO = -300.0;
    r.KB = "04811201030016000120";
    r.M = "22637000";
    return std::vector<C_org>{Imported("005200000009", {r})};
  };
  // The order matters: the first pass stores the correction, and the second has to find it and
  // report an exact match.
  for (const int expected : {kMatchApplied, kMatchExact}) {
    std::vector<C_org> list = statement();
    const CReportBuilder rep = CheckStatementAgainstPayers(list, 1, 4);
    EXPECT_EQ(rep.groups[0].payments[0].work, expected);
    C_org stored;
    ASSERT_TRUE(stored.Load(kMergeKey));
    // The notice, the other program's payment and the correction make three, after the second pass
    // as well.
    ASSERT_EQ(stored.payments.size(), 3u);
    EXPECT_EQ(stored.payments[1].GUID, "other");
    EXPECT_EQ(stored.payments[2].DP, -300.0);
    EXPECT_EQ(g_Payers[0].payments.size(), 3u) << "the list holds what is stored";
    EXPECT_EQ(g_Payers[0].holder, -1);
    EXPECT_EQ(rep.note_text, "");
  }
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(PayerImportTest, ShortCodesAreRemovedAndSavedOnlyWhenFound) {
  PaymentRecord empty = MergeDoc(0, Midnight(2019, 3, 1), 1, 1.0);
  PaymentRecord seventeen = MergeDoc(0, Midnight(2019, 3, 1), 2, 2.0);
  // Seventeen characters are enough to stay; the payment without a code is the one removed.
  seventeen.KB = "04811201010016000";
  C_org payer = Imported(kMergeKey, {empty, seventeen});
  EXPECT_TRUE(payer.RemoveShortKbkPayments());
  ASSERT_EQ(payer.payments.size(), 1u);
  EXPECT_EQ(payer.payments[0].PN, 2);
  EXPECT_TRUE(std::filesystem::exists(PayerFile(kMergeKey)));
  // Deleting the file makes a second save visible: the next call finds nothing to remove, still
  // returns true and leaves no file. The result therefore does not tell whether something was
  // removed.
  std::filesystem::remove(PayerFile(kMergeKey));
  EXPECT_TRUE(payer.RemoveShortKbkPayments());
  EXPECT_FALSE(std::filesystem::exists(PayerFile(kMergeKey)));
}

// A payer file cut in half does not load: no import of payer records writes over it
// (whether it may create payers or only change known ones, with or without the
// attributes), a payer made afresh does not save over it, and the summary names it.
TEST_F(PayerImportTest, ACutPayerFileIsLeftByteForByteAndNamed) {
  std::vector<PaymentRecord> docs;
  for (int i = 1; i <= 9; ++i) docs.push_back(MergeDoc(0, Midnight(2019, 3, i), i, 10.0 * i, "d"));
  C_org whole = Imported(kMergeKey, docs);
  whole.N = "Завод";
  whole.A = "ул. Заводская, 1";
  ASSERT_TRUE(whole.Save());
  const std::string full = ReadBytes(PayerFile(kMergeKey));
  const std::string cut = full.substr(0, full.size() / 2);
  WriteBytes(PayerFile(kMergeKey), cut);
  const struct {
    uint16_t existingOnly, withAttrs, mode;
  } options[] = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 1}};
  for (const auto& o : options) {
    C_org category = Imported(kMergeKey, {});
    // The import brings a category and no payments, so even a change this small must not touch the
    // file.
    category.K2 = 2;
    std::vector<C_org> list{category};
    CReportBuilder rep = MergeImportedPayers(list, 0, o.existingOnly, o.withAttrs, 0, o.mode);
    EXPECT_EQ(ReadBytes(PayerFile(kMergeKey)), cut);
    EXPECT_TRUE(g_Payers.empty());
    EXPECT_EQ(rep.counters[kOrgNew], 0);
    // The rows that may not create a payer are checked for unchanged bytes but not for a named
    // file.
    if (o.existingOnly || o.mode == 1) continue;
    ASSERT_EQ(rep.unread_files.size(), 1u);
    const std::string named = rep.unread_files[0].str();
    EXPECT_EQ(NativePath(named.c_str()), PayerFile(kMergeKey));
    messages_.texts.clear();
    rep.Make_ImportSummary();
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_NE(messages_.texts[0].find("Не прочитаны и не изменены файлы: 1 (" + named),
              std::string::npos)
        << messages_.texts[0];
    EXPECT_NE(messages_.texts[0].find("Полный список: "), std::string::npos);
  }
  C_org fresh;
  fresh.INN = kMergeKey;
  fresh.K2 = 2;
  EXPECT_FALSE(fresh.Save());
  EXPECT_EQ(ReadBytes(PayerFile(kMergeKey)), cut);
  EXPECT_NE(ErrorFiles().find("не прочитан и не перезаписан"), std::string::npos);
}

// The list's copy was loaded before another program added a payment to the file: the
// merge goes into the file as stored. A payer open in a window keeps its mark and its
// file, one that cannot be saved stays as it was; both are named in the summary.
TEST_F(PayerImportTest, MergesIntoTheStoredFileAndNamesWhatItCouldNotChange) {
  // One key for each outcome: changed by another program, open in a window, and impossible to
  // save.
  const char* const keys[] = {"005200000002", "005200000003", "005200000004"};
  for (const char* key : keys) {
    g_Payers.push_back(Imported(key, {MergeDoc(0, Midnight(2019, 1, 1), 1, 5.0, "k")}));
    ASSERT_TRUE(g_Payers.back().Save());
  }
  C_org other;
  ASSERT_TRUE(other.Load(keys[0]));
  other.payments.push_back(MergeDoc(0, Midnight(2019, 2, 1), 9, 9.0, "other"));
  ASSERT_TRUE(other.Save());
  // 0 stands for a window that holds the payer; the merge must skip it and leave the mark.
  g_Payers[1].holder = 0;
  // The third file's name a link: it reads, and its save is refused.
  std::filesystem::rename(PayerFile(keys[2]), PayerFile(keys[2]) + ".real");
  std::filesystem::create_symlink(PayerFile(keys[2]) + ".real", PayerFile(keys[2]));
  std::vector<C_org> list;
  for (const char* key : keys) list.push_back(Imported(key, {MergeDoc(0, Midnight(2019, 3, 2), 2, 20.0, "b")}));
  const CReportBuilder rep = MergeImportedPayers(list, 0, 0, 1, 1, 0);
  C_org stored;
  ASSERT_TRUE(stored.Load(keys[0]));
  // These are the payments k, other and b; the list's older copy held just the first.
  EXPECT_EQ(stored.payments.size(), 3u);
  EXPECT_EQ(g_Payers[0].payments.size(), 3u);
  ASSERT_TRUE(stored.Load(keys[1]));
  EXPECT_EQ(stored.payments.size(), 1u);
  EXPECT_EQ(g_Payers[1].holder, 0);
  // The failed save must not leave the merged payment in the list, or list and file would differ.
  EXPECT_EQ(g_Payers[2].payments.size(), 1u);
  EXPECT_EQ(rep.note_text, std::string("\n\nЗаняты, не изменены: 005200000003\n\nНе сохранены: 005200000004"));
}
