#include "payments/payer_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "payments_fixture.h"

namespace {

std::thread::id g_stepThread;
int g_stepCalls = 0;

void CountStep(const C_org&) {
  g_stepThread = std::this_thread::get_id();
  ++g_stepCalls;
}

class PayerListTest : public PaymentsTest {
 protected:
  PayerListTest() {
    g_stepCalls = 0;
    SetPayerLoadStep(CountStep);
  }
  ~PayerListTest() override {
    StopPayerLoader();
    SetPayerLoadStep(nullptr);
    g_Payers.clear();
  }

  // Polls as the user-interface thread does until the list is complete.
  void WaitForPayers() {
    for (int i = 0; i < 20000 && !TakeLoadedPayers(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(g_bPayersLoaded.load(), 1);
  }

  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const C_org& payer : g_Payers) keys.push_back(payer.INN.str());
    return keys;
  }
};

std::string PayerText(const std::string& inn) {
  return "<FP INN=\"" + inn + "\"><E T=\"01.02.2021\" DP=\"100\" M=\"22607444001\" /></FP>";
}

}  // namespace

TEST_F(PayerListTest, LoaderTakesThePayerFilesItCanKeep) {
  UseRegionalFixture();
  _KOEF_DEFAULT.d_okato_reg = 77;
  WriteBytes(PayerFile("005200000001"), PayerText("005200000001"));
  WriteBytes(PayerFolder() + "readme.xml", PayerText("005200000009"));
  WriteBytes(PayerFolder() + "05200000002_fpl.xml", PayerText("05200000002"));
  WriteBytes(PayerFile("005200000003"), "<FP INN=\"005200000003\"");
  // Files that name another payer, or no key, stand under their own file's key.
  WriteBytes(PayerFile("005200000004"), PayerText("5200000044"));
  WriteBytes(PayerFile("005200000005"), PayerText("../x"));
  WriteBytes(PayerFile("005200000006"), PayerText("005200000001"));
  WriteBytes(PayerFolder() + "abcdefghijkl_fpl.xml", PayerText("005200000008"));
  // A folder of a payer file's name is no payer and no unread file.
  std::filesystem::create_directory(PayerFolder() + "005200000007_fpl.xml");
  StartPayerLoader();
  WaitForPayers();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"005200000001", "005200000004", "005200000005", "005200000006"}));
  EXPECT_EQ(PayersLoadedSoFar(), 4);
  const std::string errors = ErrorFiles();
  EXPECT_NE(errors.find("005200000004_fpl.xml: file names 005200000044, key kept"), std::string::npos);
  EXPECT_NE(errors.find("005200000005_fpl.xml: file names 00000000../x, key kept"), std::string::npos);
  // What the loader thread may not do is done on this thread after the hand-over.
  EXPECT_EQ(g_stepCalls, 4);
  EXPECT_EQ(g_stepThread, std::this_thread::get_id());
  const PaymentRecord& payment = g_Payers[0].payments.at(0);
  EXPECT_EQ(payment.S, 77);
  EXPECT_EQ(payment.M, "22607000106");
  EXPECT_EQ(payment.plat_inn, "005200000001");
  EXPECT_TRUE(CheckPayersLoaded());
  // The malformed file is said, once.
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_NE(messages_.texts[0].find("005200000003_fpl.xml"), std::string::npos);
}

TEST_F(PayerListTest, MissingFolderGivesAnEmptyCompleteList) {
  std::filesystem::remove_all(PayerFolder());
  g_Payers.resize(3);
  StartPayerLoader();
  WaitForPayers();
  EXPECT_TRUE(g_Payers.empty());
  EXPECT_EQ(PayersLoadedSoFar(), 0);
}

// Runs under ThreadSanitizer too (make check-tsan).
TEST_F(PayerListTest, RequestsAreRefusedWhileTwoThousandFilesLoad) {
  const int kFiles = 2000;
  for (int i = 1; i <= kFiles; ++i) {
    char key[13];
    std::snprintf(key, sizeof key, "%012d", 520000000 + i);
    std::ofstream(PayerFile(key), std::ios::binary) << PayerText(key);
  }
  StartPayerLoader();
  std::vector<int> counts;
  while (!CheckPayersLoaded()) {
    counts.push_back(PayersLoadedSoFar());
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ASSERT_EQ(g_Payers.size(), static_cast<size_t>(kFiles));
  const std::vector<std::string> keys = Keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), static_cast<size_t>(kFiles));
  EXPECT_EQ(PayersLoadedSoFar(), kFiles);
  EXPECT_EQ(g_stepCalls, kFiles);
  // One refusal per request asked too early, each with the count reached so far.
  ASSERT_FALSE(messages_.texts.empty());
  ASSERT_EQ(messages_.texts.size(), counts.size());
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  for (size_t i = 0; i < counts.size(); ++i) {
    const std::string& text = messages_.texts[i];
    const int shown = std::atoi(text.c_str() + text.find(": ") + 2);
    EXPECT_LE(shown, counts[i]);
    EXPECT_EQ(text.rfind("Загрузка данных еще не завершена!\n\n - пока загружено: ", 0), 0u);
    EXPECT_NE(text.find(" предприятий\n\nПовторите запрос позже ..."), std::string::npos);
  }
}

// Runs under ThreadSanitizer too (make check-tsan): the loader thread reads files that
// another program keeps saving, and never sees one half written.
TEST_F(PayerListTest, LoaderReadsEveryFileWhileAnotherProgramSavesThem) {
  const int kFiles = 100;
  auto save = [](int round) {
    for (int i = 1; i <= kFiles; ++i) {
      C_org payer;
      char key[13];
      std::snprintf(key, sizeof key, "%012d", 520000000 + i);
      payer.INN = key;
      for (int n = 0; n <= round % 5; ++n) {
        PaymentRecord payment;
        payment.T = CTime(2021, 2, 1, 0, 0, 0);
        payment.DP = 100 + n;
        payer.payments.push_back(payment);
      }
      ASSERT_TRUE(payer.Save());
    }
  };
  save(0);
  OtherProgram other(save);
  ASSERT_TRUE(other.WaitForRounds(1));
  for (int pass = 0; pass < 3; ++pass) {
    StartPayerLoader();
    WaitForPayers();
    ASSERT_EQ(g_Payers.size(), static_cast<size_t>(kFiles)) << pass;
    for (const C_org& payer : g_Payers) EXPECT_FALSE(payer.payments.empty()) << payer.INN.str();
  }
  EXPECT_TRUE(messages_.texts.empty());
}

// A payer file that is there and does not read is said once, at the take-over, with
// its path and the error file that lists it; a name of no payer key is not.
TEST_F(PayerListTest, UnreadablePayerFilesAreSaidOnceAtTheTakeOver) {
  WriteBytes(PayerFile("005200000001"), PayerText("005200000001"));
  WriteBytes(PayerFile("005200000003"), "<FP INN=\"005200000003\"><E T=\"01.02");
  WriteBytes(PayerFolder() + "abcdefghijkl_fpl.xml", PayerText("005200000008"));
  StartPayerLoader();
  WaitForPayers();
  EXPECT_TRUE(TakeLoadedPayers());
  ASSERT_EQ(messages_.texts.size(), 1u);
  const std::string& text = messages_.texts[0];
  EXPECT_NE(text.find("Не прочитаны и не изменены файлы: 1 ("), std::string::npos);
  EXPECT_NE(text.find("005200000003_fpl.xml)"), std::string::npos);
  EXPECT_EQ(text.find("abcdefghijkl"), std::string::npos);
  EXPECT_NE(ErrorFiles().find("005200000003_fpl.xml\n"), std::string::npos);
}
