/*
 * Checks how a PeriodData is written to an OTP element and read back, mostly by a round trip
 * through text: Written saves a period, ReadBack parses the result into a new one. The cases fix
 * which values are left out, replaced or ignored on the way, and which fields live only in memory.
 */
#include "model/period_data.h"

#include <gtest/gtest.h>

#include "xml_text.h"

namespace {

std::string Written(const PeriodData& period) {
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("OBJ");
  period.write_OTP(&parent);
  return ElementText(parent.first_child());
}

// A failed read is reported, but the period is still returned, so the caller's own checks run as
// well.
PeriodData ReadBack(const std::string& text) {
  ParsedElement otp(text.c_str());
  PeriodData period;
  EXPECT_TRUE(period.read_OTP(otp.node()));
  return period;
}

}  // namespace

TEST(PeriodDataTest, EmptyPeriodWritesHeaderAndParameters) {
  PeriodData period;
  period.Y = 2020;
  period.K = 5;
  // These header attributes are written even when they are 0, and PARAM is written even when it is
  // empty.
  EXPECT_EQ(Written(period),
            "<OTP Y=\"2020\" K=\"5\" PR=\"0\" VK=\"0\" IE=\"0\" IV=\"0\" UG=\"0\" UO=\"0\">\n"
            "<PARAM />\n</OTP>\n");
  EXPECT_EQ(period.k_protected, 1.0);
}

TEST(PeriodDataTest, FactorReadsAsOneWhenNotPositive) {
  struct Case {
    double vk;
    const char* written;
    double read;
  } cases[] = {{1.0, nullptr, 1.0}, {0.0, "VK=\"0\"", 1.0}, {-2, "VK=\"-2\"", 1.0}, {0.5, "VK=\"0.5\"", 0.5}};
  for (const Case& c : cases) {
    PeriodData period;
    period.VK = c.vk;
    const std::string text = Written(period);
    EXPECT_EQ(text.find("VK=") != std::string::npos, c.written != nullptr) << c.vk;
    if (c.written) {
      EXPECT_NE(text.find(c.written), std::string::npos);
    }
    EXPECT_EQ(ReadBack(text).VK, c.read);
  }
}

TEST(PeriodDataTest, LockKeepsCoefficientsAndUserAboveOne) {
  PeriodData period;
  period._V = 2.5;
  period._UID = 1;
  period._D = CTime(2021, 2, 3, 0, 0, 0);
  // Without _B the coefficient does not survive the round trip, so 2.5 comes back as 0.
  EXPECT_EQ(ReadBack(Written(period))._V, 0);

  period._B = 1;
  const std::string locked = Written(period);
  EXPECT_NE(locked.find("_B=\"1\" _D=\"03.02.2021\" _V=\"2.5\" _A=\"0\""), std::string::npos);
  const PeriodData back = ReadBack(locked);
  EXPECT_EQ(back._V, 2.5);
  // User 1 is not kept even under the lock and comes back as 0.
  EXPECT_EQ(back._UID, 0);
  EXPECT_EQ(back._D, period._D);
}

TEST(PeriodDataTest, ParameterRules) {
  ParsedElement otp(
      "<OTP Y=\"2020\" K=\"1\"><PARAM SI=\"1500000000\" SI1=\"1500000000\" AST=\"1\">"
      "<ERR N=\"a\" I=\"5\"/><ERR N=\"b\" I=\"5\"/><OP O=\"1\" M=\"2\"/></PARAM></OTP>");
  PeriodData period;
  ASSERT_TRUE(period.read_OTP(otp.node()));
  const PeriodParams& params = period.PARAM;
  // SI above 1000000000 is dropped to 0, while the same number in SI1 stays; AST is ignored
  // because HVA is not set.
  EXPECT_EQ(params.SI, 0);
  EXPECT_EQ(params.SI1, 1500000000.0);
  EXPECT_EQ(params.AST, 0);
  // Reading keeps both errors although they share I=5; only add_ERR can merge repeats.
  ASSERT_EQ(params.ERR.size(), 2u);
  EXPECT_EQ(params.ERR[1].N, "b");
  ASSERT_EQ(params.OP.size(), 1u);
  EXPECT_EQ(params.OP[0].M, "2");
  EXPECT_EQ(params.OP[0].subject, -1);
  EXPECT_EQ(params.OP[0].VP, 0);
}

TEST(PeriodDataTest, AddErrAndNotes) {
  struct Case {
    int code;
    bool unique;
    size_t count;
  } cases[] = {{5, true, 1}, {0, true, 2}, {5, false, 2}};
  for (const Case& c : cases) {
    PeriodParams params;
    params.add_ERR(c.code, "e", 3, CTime(), c.unique);
    params.add_ERR(c.code, "e", 3, CTime(), c.unique);
    EXPECT_EQ(params.ERR.size(), c.count) << c.code << c.unique;
  }
  PeriodParams params;
  params.add_note(5, "n", 1, CTime());
  params.add_note(5, "n", 1, CTime());
  EXPECT_EQ(params._notes.size(), 2u);
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("OTP");
  params.write_PARAM(&parent);
  // Notes are not merged and do not reach the file, so two of them still give an empty PARAM.
  EXPECT_EQ(ElementText(parent.first_child()), "<PARAM />\n");
}

TEST(PeriodDataTest, CopyKeepsRuntimeFields) {
  PeriodData period;
  period._impMark = 1;
  period.total = 5;
  period.inn = "001655012345";
  period.ST.kor_total = 2;
  const PeriodData copy = period;
  EXPECT_EQ(copy._impMark, 1);
  EXPECT_EQ(copy.total, 5);
  EXPECT_EQ(copy.inn, "001655012345");
  EXPECT_EQ(copy.ST.kor_total, 2);
  // The copy was made first, so clearing the source resets the runtime fields there alone.
  period.clear();
  EXPECT_EQ(period._impMark, 0);
  EXPECT_TRUE(period.inn.IsEmpty());
}
