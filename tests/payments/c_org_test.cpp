/*
 * Exercises a single payer: its file on disk, the key that names the file, and the questions asked
 * of its documents, tasks and attributes. The PaymentsTest cases write a file, run Load or Save
 * and compare bytes or folder listings, while the COrgTest cases build the payer in memory. The
 * key ties the parts together, as it is padded to twelve digits for the file name, the lock name
 * and the saved INN. Several tests reuse one payer, so later checks rest on what the earlier call
 * left in it.
 */
#include "payments/c_org.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "payments_fixture.h"

namespace fs = std::filesystem;

namespace {

// Save puts exactly this text before the element, line end included; the saved files are compared
// byte for byte.
const char kHeader[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n";

// The four dates are set alike, so a case need not know which of them HasDocumentOnDate reads for
// its kind.
PaymentRecord Payment(int16_t kind, CTime date) {
  PaymentRecord p;
  p.U = kind;
  p.T = p.DZ = p.DU = p.DO = date;
  return p;
}

}  // namespace

// The ten digits are padded with zeros on the left, 5200000001 to 005200000001, and Save writes
// the long form back even though the file held the short one.
TEST_F(PaymentsTest, TenDigitInnReadsAndWritesAsTheKey) {
  WriteBytes(PayerFile("005200000001"), "<FP INN=\"5200000001\" N=\"Завод\" />");
  C_org payer;
  ASSERT_TRUE(payer.Load("5200000001"));
  EXPECT_EQ(payer.INN, "005200000001");
  ASSERT_TRUE(payer.Save());
  EXPECT_EQ(ReadBytes(PayerFile("005200000001")),
            std::string(kHeader) + "<FP INN=\"005200000001\" N=\"Завод\" />\n");
  // An element without INN gives the key of zeros.
  pugi::xml_document doc;
  // The payer still holds 005200000001 from the load above. ReadXml does not keep it: a missing
  // INN is padded to twelve zeros.
  doc.load_string("<FP />");
  ASSERT_TRUE(payer.ReadXml(doc.first_child(), nullptr));
  EXPECT_EQ(payer.INN, "000000000000");
}

// A copied file names another payer, or no key: the payer keeps the key it was loaded
// by, so its save and its payments stay with its own file.
TEST_F(PaymentsTest, FileNamingAnotherInnKeepsTheLoadingKey) {
  const std::string other = std::string(kHeader) + "<FP INN=\"005555555555\" N=\"Другой\" />\n";
  WriteBytes(PayerFile("005555555555"), other);
  // The entity reads as a plain &, so the second name is 0&5200000001: twelve characters long like
  // a proper key, but not all digits.
  for (const char* named : {"005555555555", "0&amp;5200000001"}) {
    SCOPED_TRACE(named);
    WriteBytes(PayerFile("005200000001"), std::string("<FP INN=\"") + named + "\"><E U=\"1\" /></FP>");
    C_org payer;
    ASSERT_TRUE(payer.Load("5200000001"));
    EXPECT_EQ(payer.INN, "005200000001");
    ASSERT_EQ(payer.payments.size(), 1u);
    // The payments take the loading key too, not the one named in the file.
    EXPECT_EQ(payer.payments[0].plat_inn, "005200000001");
    EXPECT_EQ(payer.GetLockFileName(), _pl_fact_patch + "_lock_005200000001_fpl.xml");
    EXPECT_TRUE(payer.Save());
    EXPECT_EQ(ReadBytes(PayerFile("005555555555")), other);
    EXPECT_NE(ReadBytes(PayerFile("005200000001")).find("INN=\"005200000001\""), std::string::npos);
  }
  EXPECT_NE(ErrorFiles().find("file names 005555555555, key kept"), std::string::npos);
}

TEST_F(PaymentsTest, FileNamesOfThePaddedKey) {
  C_org payer;
  payer.INN = "5200000001";
  EXPECT_EQ(payer.GetFileName(), _pl_fact_patch + "005200000001_fpl.xml");
  EXPECT_EQ(payer.GetLockFileName(), _pl_fact_patch + "_lock_005200000001_fpl.xml");
  // The names are made from a padded copy; asking for them leaves INN at its ten digits.
  EXPECT_EQ(payer.INN, "5200000001");
}

TEST_F(PaymentsTest, KeysThatAreNoPayerKeysTouchNoFile) {
  fs::create_directories(program_.file("base/Data"));
  // Payer 000000000012 does have a data file, so a false from HasDataFiles for "12*" or "12 "
  // comes from the key and not from an empty folder. Plain "12" finds the file at the end of the
  // test.
  WriteBytes(program_.file("base/Data/000000000012_0001.xml"), "<VORUN />");
  WriteBytes(program_.file("base/x_fpl.xml"), "<FP INN=\"1\" />");
  const std::vector<std::string> before = TreeListing();
  // Path parts, a wildcard, thirteen digits (one too many) and a trailing blank. Load refuses each
  // but leaves it in INN as given, so the calls below work with that very key.
  for (const char* key : {"..\\x", "../x", "12*", "1234567890123", "12 "}) {
    C_org payer;
    EXPECT_FALSE(payer.Load(key)) << key;
    EXPECT_EQ(payer.INN, key);
    EXPECT_TRUE(payer.GetFileName().IsEmpty()) << key;
    EXPECT_TRUE(payer.GetLockFileName().IsEmpty()) << key;
    EXPECT_FALSE(payer.HasDataFiles()) << key;
    EXPECT_FALSE(payer.Save()) << key;
  }
  // Equal listings show that the refused saves left neither a file nor a folder behind.
  EXPECT_EQ(TreeListing(), before);
  C_org payer;
  payer.INN = "12";
  EXPECT_TRUE(payer.HasDataFiles());
}

TEST_F(PaymentsTest, LoadFailuresKeepOnlyTheKey) {
  // Three ways to fail: an element of another name, an element cut off before its end, and, for
  // the third key, no file.
  WriteBytes(PayerFile("000000000001"), "<ORG INN=\"1\" N=\"x\" />");
  WriteBytes(PayerFile("000000000002"), "<FP INN=\"2\"");
  C_org payer;
  // Filled beforehand so that the first failed load has old data to clear.
  payer.N = "old";
  payer.payments.resize(2);
  payer.work1 = 7;
  for (const char* key : {"000000000001", "000000000002", "000000000003"}) {
    EXPECT_FALSE(payer.Load(key)) << key;
    EXPECT_EQ(payer.INN, key);
    EXPECT_TRUE(payer.N.IsEmpty());
    EXPECT_TRUE(payer.payments.empty());
    EXPECT_EQ(payer.holder, -1);
  }
  EXPECT_EQ(payer.work1, 7);  // the windows' working values survive a clear
}

TEST_F(PaymentsTest, FailedSaveLeavesTheOldFile) {
  WriteBytes(PayerFile("005200000001"), ReadBytes(FixturePath("payments/005200000001_fpl.xml")));
  C_org payer;
  ASSERT_TRUE(payer.Load("005200000001"));
  payer.N = "Новое имя";
  payer.modified = 1;
  bool saved;
  {
    // The limit object lives only inside this block, which is why saved is declared outside. The
    // comparison and the second Save run without the limit.
    FileSizeLimit limit(400);
    saved = payer.Save();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadBytes(PayerFile("005200000001")),
            ReadBytes(FixturePath("payments/005200000001_fpl.xml")));
  // The folder is made when missing (one level).
  fs::remove_all(PayerFolder());
  EXPECT_TRUE(payer.Save());
  EXPECT_EQ(payer.modified, 0);
  EXPECT_TRUE(fs::exists(PayerFile("005200000001")));
}

// Both ends of the range count: June 1 and June 30 are found, July 1 is not. An empty start lifts
// the range, so July 1 is found although the end is June 30. Kind 4 is found even without a date.
TEST(COrgTest, DocumentOnDateByKind) {
  const CTime june1(2021, 6, 1, 0, 0, 0), june30(2021, 6, 30, 0, 0, 0), july1(2021, 7, 1, 0, 0, 0);
  const struct {
    int16_t kind;
    CTime date;
    CTime start;
    bool found;
  } cases[] = {
      {0, june30, june1, true},  {0, july1, june1, false}, {0, june1, june1, true},
      {1, june30, june1, true},  {2, july1, june1, false}, {3, june30, june1, true},
      {4, CTime(), june1, true}, {0, july1, CTime(), true},
  };
  for (const auto& c : cases) {
    C_org payer;
    payer.payments.push_back(Payment(c.kind, c.date));
    EXPECT_EQ(payer.HasDocumentOnDate(c.kind, c.start, june30), c.found) << c.kind;
    // Another kind is asked for, so the document must not be found even where its date fits.
    EXPECT_FALSE(payer.HasDocumentOnDate(c.kind == 0 ? 1 : 0, c.start, june30));
  }
}

TEST(COrgTest, TasksAreNumberedAboveTheHighest) {
  C_org payer;
  TaskRecord task;
  for (int type = 1; type <= 3; ++type) {
    task.IT = type;
    task.YT = 2022;
    ASSERT_TRUE(payer.AddTask(task));
    EXPECT_EQ(payer.tasks.back().I, type);
  }
  task.IT = 2;
  EXPECT_FALSE(payer.AddTask(task));  // one task per type and year
  EXPECT_TRUE(payer.DeleteTask(2));
  EXPECT_FALSE(payer.DeleteTask(2));
  task.YT = 2023;
  // With task 2 deleted the numbers 1 and 3 are left. The new task gets 4, one above the highest,
  // and the free 2 is not used again.
  ASSERT_TRUE(payer.AddTask(task));
  EXPECT_EQ(payer.tasks.back().I, 4);
  ASSERT_EQ(payer.tasks.size(), 3u);
  EXPECT_EQ(payer.tasks[1].I, 3);

  // A date in DI makes FindTask report the task as done. Both outputs are overwritten: they start
  // at -1, and the failed search for 2021 sets done back to 0.
  payer.tasks[0].DI = CTime(2022, 5, 1, 0, 0, 0);
  int16_t done = -1, marked = -1;
  EXPECT_TRUE(payer.FindTask(1, 2022, done, marked));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(marked, 0);
  EXPECT_FALSE(payer.FindTask(1, 2021, done, marked));
  EXPECT_EQ(done, 0);
}

TEST(COrgTest, NameAttributesAndStatus) {
  C_org payer;
  // The payer's own N comes first, then the N of a payment, and with neither the name is empty.
  EXPECT_EQ(payer.GetName(), "");
  payer.payments.resize(1);
  payer.payments[0].N = "ИП Иванов";
  EXPECT_EQ(payer.GetName(), "ИП Иванов");
  payer.N = "ООО Ромашка";
  EXPECT_EQ(payer.GetName(), "ООО Ромашка");

  const CTime jan(2022, 1, 1, 0, 0, 0), feb(2022, 2, 1, 0, 0, 0);
  // The imported date is January in each row. Against an equal payer date the new text is taken;
  // against February only an empty stored text is filled. Blanks at the ends are cut before
  // comparing, so " Адрес" is stored trimmed though the call returns false, and a text of blanks
  // replaces nothing.
  const struct {
    const char *stored, *imported;
    CTime payerDate;
    bool taken;
    const char* after;
  } cases[] = {
      {"Адрес", " Новый ", jan, true, "Новый"}, {"Адрес", "Новый", feb, false, "Адрес"},
      {"", "Новый", feb, true, "Новый"},        {"Адрес", "   ", jan, false, "Адрес"},
      {" Адрес", "Адрес ", jan, false, "Адрес"},
  };
  for (const auto& c : cases) {
    payer.DS = c.payerDate;
    CString stored = c.stored, imported = c.imported;
    EXPECT_EQ(payer.update_attr(stored, imported, jan), c.taken) << c.stored << "|" << c.imported;
    EXPECT_EQ(stored, c.after);
  }
  for (int16_t status : {0, 5}) {
    payer.S = status;
    EXPECT_TRUE(payer.IsActive());
  }
  payer.S = 1;
  EXPECT_FALSE(payer.IsActive());
}

TEST(COrgTest, PaymentInYearAndQuarter) {
  C_org payer;
  PaymentRecord fixed;
  fixed.YR = 2020;
  fixed.KV = 2;
  PaymentRecord guessed;
  guessed.T = CTime(2021, 7, 10, 0, 0, 0);  // counts for the second quarter of 2021
  // The last argument allows a payment without YR and KV to be placed by its date T. A payment
  // that has them is not moved by it: the 2020 one stays in quarter 2 even with true.
  payer.payments = {fixed, guessed};
  EXPECT_TRUE(payer.HasPaymentInYear(2020, false));
  EXPECT_TRUE(payer.HasPaymentInQuarter(2020, 2, false));
  EXPECT_FALSE(payer.HasPaymentInQuarter(2020, 3, true));
  EXPECT_FALSE(payer.HasPaymentInYear(2021, false));
  EXPECT_TRUE(payer.HasPaymentInYear(2021, true));
  EXPECT_TRUE(payer.HasPaymentInQuarter(2021, 2, true));
  EXPECT_FALSE(payer.HasPaymentInQuarter(2021, 3, true));
}
