#include "payments/settlement/payment_attribution.h"

#include <filesystem>

#include "payments/payer_list.h"
#include "platform/sys/file_system.h"
#include "settlement_fixture.h"

namespace {

constexpr char kFirst[] = "005200000001";
constexpr char kSecond[] = "005200000002";

class AttributionTest : public SettlementTest {
 protected:
  AttributionTest() {
    g_Payers.resize(2);
    g_Payers[0].INN = kFirst;
    g_Payers[1].INN = kSecond;
    PaymentRecord p = Payment(kStac, 100, 0, 0);
    p.GUID = "A1";
    p.PN = 15;
    g_Payers[0].payments.push_back(p);
    g_bPayersLoaded = 1;
  }
  ~AttributionTest() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
  }

  bool Saved(const char* key) const { return std::filesystem::exists(program_.file("base/FactPl/") + key + "_fpl.xml"); }
  static bool Free() { return g_Payers[0].holder == -1 && g_Payers[1].holder == -1; }
};

}  // namespace

TEST_F(AttributionTest, AttributeAndUndoFromEitherSide) {
  ASSERT_EQ(AttributePayment(1, 0, 0, 1, 1), 0);
  EXPECT_TRUE(Free());
  EXPECT_TRUE(Saved(kFirst));
  EXPECT_TRUE(Saved(kSecond));
  const PaymentRecord& source = g_Payers[0].payments[0];
  EXPECT_EQ(source.OD, 1);
  EXPECT_EQ(source.OPI, kSecond);
  ASSERT_EQ(g_Payers[1].payments.size(), 1u);
  const PaymentRecord& copy = g_Payers[1].payments[0];
  EXPECT_EQ(copy.OD, 2);
  EXPECT_EQ(copy.OPI, kFirst);
  EXPECT_EQ(copy.GUID, "A1");

  // Neither half of a pair is attributed again.
  EXPECT_EQ(AttributePayment(1, 0, 0, 1, 1), 9);
  EXPECT_EQ(AttributePayment(1, 1, 0, 0, 1), 9);
  EXPECT_EQ(AttributionMessage(9), "Платеж уже отнесен!");
  EXPECT_EQ(g_Payers[1].payments.size(), 1u);
  EXPECT_EQ(g_Payers[0].payments.size(), 1u);
  EXPECT_TRUE(Free());

  // Undone from the copy, which has a period the source lacks.
  g_Payers[1].payments[0].YR = 2019;
  g_Payers[1].payments[0].KV = 2;
  ASSERT_TRUE(g_Payers[1].Save());
  ASSERT_EQ(AttributePayment(1, 1, 0, -1, 0), 0);
  EXPECT_TRUE(g_Payers[1].payments.empty());
  EXPECT_EQ(g_Payers[0].payments[0].OD, 0);
  EXPECT_TRUE(g_Payers[0].payments[0].OPI.IsEmpty());
  EXPECT_EQ(g_Payers[0].payments[0].YR, 2019);
  EXPECT_EQ(g_Payers[0].payments[0].KV, 2);

  // Undone from the source.
  ASSERT_EQ(AttributePayment(1, 0, 0, 1, 1), 0);
  ASSERT_EQ(AttributePayment(1, 0, 0, -1, 0), 0);
  EXPECT_TRUE(g_Payers[1].payments.empty());
  EXPECT_EQ(g_Payers[0].payments[0].OD, 0);
  EXPECT_TRUE(Free());
}

TEST_F(AttributionTest, RefusalsAndTheirCodes) {
  // To the same payer: taken as recipient first, so held as the payer; nothing saved.
  EXPECT_EQ(AttributePayment(1, 0, 0, 0, 1), 5);
  EXPECT_TRUE(Free());
  EXPECT_FALSE(Saved(kFirst));
  EXPECT_EQ(AttributePayment(1, 2, 0, 1, 1), 1);
  EXPECT_EQ(AttributePayment(1, 0, 0, 2, 1), 2);
  EXPECT_EQ(AttributePayment(1, 0, 3, 1, 1), 4);
  EXPECT_TRUE(Free());

  // An undo of a payment that is not attributed drops nothing but saves the payer.
  EXPECT_EQ(AttributePayment(1, 0, 0, -1, 0), 6);
  EXPECT_EQ(g_Payers[0].payments[0].OD, 0);
  EXPECT_TRUE(Saved(kFirst));
  g_Payers[0].payments[0].OD = 1;
  g_Payers[0].payments[0].OPI = "009999999999";
  ASSERT_TRUE(g_Payers[0].Save());
  EXPECT_EQ(AttributePayment(1, 0, 0, -1, 0), 7);
  EXPECT_TRUE(g_Payers[0].payments[0].OPI.IsEmpty());

  // A recipient held by a window refuses both ways and stays held.
  g_Payers[1].holder = 0;
  EXPECT_EQ(AttributePayment(1, 0, 0, 1, 1), 3);
  EXPECT_EQ(g_Payers[1].holder, 0);
  g_Payers[0].payments[0].OD = 1;
  g_Payers[0].payments[0].OPI = kSecond;
  ASSERT_TRUE(g_Payers[0].Save());
  EXPECT_EQ(AttributePayment(1, 0, 0, -1, 0), 3);
  EXPECT_EQ(g_Payers[1].holder, 0);
  EXPECT_EQ(g_Payers[0].holder, -1);
  EXPECT_EQ(g_Payers[0].payments[0].OD, 1);  // nothing undone

  const std::pair<int, const char*> texts[] = {
      {1, "Ошибка индекса ПЛАТЕЛЬЩИКА!"}, {3, "Данные ПОЛУЧАТЕЛЯ блокированы!"},
      {8, "Платеж получателя не найден!"}, {11, "Не определенная Ошибка!"}, {0, ""}};
  for (const auto& [code, text] : texts) EXPECT_EQ(AttributionMessage(code), text) << code;
}

TEST_F(AttributionTest, CounterpartsOfAPair) {
  ASSERT_EQ(AttributePayment(1, 0, 0, 1, 1), 0);
  PaymentRecord second = g_Payers[1].payments[0];
  second.OS = "вторая копия";
  g_Payers[1].payments.push_back(second);
  ASSERT_TRUE(g_Payers[1].Save());
  int32_t recipient = -1, counterpart = -1;
  ASSERT_TRUE(FindAttributionCounterpart(0, 0, recipient, counterpart, 3));
  EXPECT_EQ(recipient, 1);
  EXPECT_EQ(counterpart, 1);  // the last match
  ASSERT_EQ(AttributePayment(1, 0, 0, -1, 0), 0);
  ASSERT_EQ(g_Payers[1].payments.size(), 1u);
  EXPECT_EQ(g_Payers[1].payments[0].OS, "вторая копия");  // the first one went

  // A kopeck off is no counterpart at any level; the undo drops the record from the pair.
  g_Payers[1].payments.clear();
  ASSERT_TRUE(g_Payers[1].Save());
  ASSERT_EQ(AttributePayment(1, 0, 0, 1, 1), 0);
  g_Payers[1].payments[0].DP = 99.99;
  ASSERT_TRUE(g_Payers[1].Save());
  for (int16_t level = 0; level <= 3; ++level)
    EXPECT_FALSE(FindAttributionCounterpart(0, 0, recipient, counterpart, level)) << level;
  EXPECT_EQ(recipient, 1);
  EXPECT_EQ(counterpart, -1);
  EXPECT_EQ(AttributePayment(1, 0, 0, -1, 0), 8);
  EXPECT_EQ(g_Payers[0].payments[0].OD, 0);
  EXPECT_EQ(g_Payers[1].payments.size(), 1u);

  // The relaxed passes: another date within a day, then a copy whose source lost its mark.
  g_Payers[1].payments[0].DP = 100;
  g_Payers[1].payments[0].T = CTime(g_Payers[1].payments[0].T.GetTime() + 86400);
  g_Payers[0].payments[0].OD = 1;
  g_Payers[0].payments[0].OPI = kSecond;
  g_Payers[1].payments[0].GUID = "B2";
  EXPECT_FALSE(FindAttributionCounterpart(0, 0, recipient, counterpart, 1));
  EXPECT_TRUE(FindAttributionCounterpart(0, 0, recipient, counterpart, 2));
  g_Payers[0].payments[0].OD = 0;
  EXPECT_FALSE(FindAttributionCounterpart(1, 0, recipient, counterpart, 2));
  EXPECT_TRUE(FindAttributionCounterpart(1, 0, recipient, counterpart, 3));
  EXPECT_EQ(recipient, 0);
  EXPECT_EQ(counterpart, 0);
  EXPECT_EQ(FindPayerByKey(kSecond), 1);
  EXPECT_EQ(FindPayerByKey("5200000002"), -1);
}

// Another program changed both files after this one loaded them: the attribution works
// on what they hold now, and when one of the two cannot be saved neither file changes.
TEST_F(AttributionTest, WorksOnTheStoredFilesAndSavesBothOrNeither) {
  ASSERT_TRUE(g_Payers[0].Save());
  C_org other;
  ASSERT_TRUE(other.Load(kFirst));
  PaymentRecord earlier = Payment(kStac, 40, 0, 0);
  earlier.GUID = "B1";
  other.payments.insert(other.payments.begin(), earlier);
  ASSERT_TRUE(other.Save());
  C_org recipient;
  recipient.INN = kSecond;
  recipient.payments.push_back(earlier);
  ASSERT_TRUE(recipient.Save());

  // The payment chosen is the first one this program loaded; the file now holds it second.
  ASSERT_EQ(AttributePayment(1, 0, 0, 1, 1), 0);
  C_org first, second;
  ASSERT_TRUE(first.Load(kFirst));
  ASSERT_TRUE(second.Load(kSecond));
  ASSERT_EQ(first.payments.size(), 2u);
  EXPECT_EQ(first.payments[0].OD, 0);
  EXPECT_EQ(first.payments[1].GUID, "A1");
  EXPECT_EQ(first.payments[1].OD, 1);
  ASSERT_EQ(second.payments.size(), 2u);
  EXPECT_EQ(second.payments[1].GUID, "A1");
  EXPECT_EQ(g_Payers[0].payments.size(), 2u);

  // The recipient's file cannot be written: the payer's undone attribution is put back.
  const std::string secondFile = program_.file("base/FactPl/") + kSecond + "_fpl.xml";
  // Its name a link: it reads, and its save is refused.
  std::filesystem::rename(secondFile, secondFile + ".real");
  std::filesystem::create_symlink(secondFile + ".real", secondFile);
  g_Payers[1] = second;
  EXPECT_EQ(AttributePayment(1, 0, 1, -1, 0), 10);
  EXPECT_EQ(AttributionMessage(10), "Файл плательщика не записан: " + secondFile);
  ASSERT_TRUE(first.Load(kFirst));
  EXPECT_EQ(first.payments[1].OD, 1);
  EXPECT_EQ(g_Payers[0].payments[1].OD, 1);
  EXPECT_TRUE(Free());
}
