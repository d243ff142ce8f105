/*
 * Runs clarification requests through AutoClarify and AutoClarifyFines and compares the U_ fields
 * they fill in. A table row becomes a record in Request, one call clarifies it, and
 * ExpectClarified checks the code, the municipality and the recipient. The recipient comes from
 * the global _PODRINFO and the fallback municipality from _KOEF_DEFAULT, so the fixture sets both
 * before the call.
 */
#include <gtest/gtest.h>

#include "payments/payment_record.h"
#include "payments_fixture.h"
#include "refbooks/podr_info.h"

namespace {

// The texts up to _M go into the request and fill goes into the call; the remaining fields are the
// expected outcome.
struct ClarifyCase {
  const char* _KB;
  const char* OS;
  const char* M;
  const char* _M;
  // When true, the municipality and recipient are filled in even if no table row matches.
  bool fill;
  bool matched;
  const char* U_KB;
  const char* U_M;  // nullptr: not looked at
};

class KbkCorrectionTest : public PaymentsTest {
 protected:
  KbkCorrectionTest() {
    UseRegionalFixture();
    _KOEF_DEFAULT.d_oktmo = "22603101001";  // its group P is 22603000
    _PODRINFO.inn_ubp = "5260000001";
    _PODRINFO.kpp_ubp = "526001001";
    _PODRINFO.ubp_name = "Управление";
  }
  // The record is global and outlives the fixture object.
  ~KbkCorrectionTest() override { _PODRINFO.Reset(); }

  static PaymentRecord Request(const ClarifyCase& c) {
    PaymentRecord r;
    // Kind 1 makes the record a request; after Clear, a record with a known code is refused.
    r.U = 1;
    r.DP = 1234.5;
    r._KB = c._KB;
    r.OS = c.OS;
    r.M = c.M;
    r._M = c._M;
    return r;
  }

  static void ExpectClarified(const PaymentRecord& r, const ClarifyCase& c, bool recipient) {
    EXPECT_EQ(r.U_KB, c.U_KB) << c._KB << " " << c.OS;
    if (c.U_M) {
      EXPECT_EQ(r.U_M, c.U_M) << c._KB << " " << c.OS;
    }
    // Without a recipient the amount has to stay 0 and the three texts empty, so a half-filled
    // clarification fails here.
    EXPECT_EQ(r.U_DP, recipient ? 1234.5 : 0.0) << c._KB;
    EXPECT_EQ(r.U_IP, recipient ? "5260000001" : "") << c._KB;
    EXPECT_EQ(r.U_KP, recipient ? "526001001" : "") << c._KB;
    EXPECT_EQ(r.U_NP, recipient ? "Управление" : "") << c._KB;
  }
};

const char kSettlement[] = "22607000106";  // group 22607100, OKATO 22207812001

}  // namespace

TEST_F(KbkCorrectionTest, EnvironmentalTable) {
  // Equal M and _M keep the full code 22607000106; with 22607000121 in _M the group 22607100 is
  // taken, and 22999000000 leaves the field empty.
  const ClarifyCase cases[] = {
      {"04811201030011000120", "", kSettlement, kSettlement, false, true, "04811201030016000120", kSettlement},
      {"04811201030010000120", "", kSettlement, "22607000121", false, true, "04811201030016000120", "22607100"},
      {"04811201020010000120", "", kSettlement, kSettlement, false, true, "04811201010016000120", kSettlement},
      {"04811201020016000120", "", kSettlement, kSettlement, false, true, "04811201010016000120", kSettlement},
      {"04811201040016000120", "", kSettlement, kSettlement, false, true, "04811201041016000120", kSettlement},
      {"04811201041016000120", "", kSettlement, "22999000000", false, true, "04811201041016000120", ""},
      // Another region than the system's: the clarified codes are dropped.
      {"04811201041016000120", "", "17605000101", "17605000101", false, true, "04811201041016000120", ""},
      // The fine codes take the group of the system's default municipality.
      {"04811502011010000140", "", kSettlement, "", false, true, "04811502011016000140", nullptr},
      {"04811502011010000140", "", "22000000000", "", false, true, "04811502011016000140", ""},
      {"18210101010010000110", "штраф по 04811502011016000140", kSettlement, "", false, true,
       "04811502011016000140", nullptr},
      // The general codes only on request; no match fills nothing unless asked.
      {"04811201000010000120", "", kSettlement, kSettlement, false, false, "", ""},
      {"18210101010010000110", "", kSettlement, kSettlement, true, false, "", "22607100"},
  };
  for (const ClarifyCase& c : cases) {
    PaymentRecord r = Request(c);
    // The second argument is 0, which keeps the general code 04811201000010000120 from matching;
    // the loop below passes 1.
    EXPECT_EQ(r.AutoClarify(c.fill, 0), c.matched) << c._KB;
    ExpectClarified(r, c, c.matched || c.fill);
  }
  // The general code matches under the prefixes 498, 048 and 000 and gives the same clarified code
  // for each.
  for (const char* code : {"49811201000010000120", "04811201000010000120", "00011201000010000120"}) {
    const ClarifyCase c = {code, "", kSettlement, kSettlement, false, true, "04811201041016000120", kSettlement};
    PaymentRecord r = Request(c);
    EXPECT_TRUE(r.AutoClarify(0, 1)) << code;
    ExpectClarified(r, c, true);
  }
  // The OKATO code of the clarified municipality comes from the directory.
  PaymentRecord r = Request(cases[0]);
  r.AutoClarify(0, 0);
  EXPECT_EQ(r.U_O, "22207812001");
}

TEST_F(KbkCorrectionTest, AClarificationUnderWayIsLeftAlone) {
  PaymentRecord r = Request({"04811201030011000120", "", kSettlement, kSettlement, true, false, "", ""});
  r.U_KB = "04811201010016000120";
  // Both arguments are on, yet a filled U_KB stops the call before it touches the municipality or
  // the amount.
  EXPECT_FALSE(r.AutoClarify(1, 1));
  EXPECT_EQ(r.U_KB, "04811201010016000120");
  EXPECT_TRUE(r.U_M.IsEmpty());
  EXPECT_EQ(r.U_DP, 0.0);
  r.Clear();
  r._KB = "04811201030011000120";  // not a request
  EXPECT_FALSE(r.AutoClarify(1, 1));
  EXPECT_TRUE(r.U_KB.IsEmpty());
}

TEST_F(KbkCorrectionTest, FinesTables) {
  // The first two identifiers part after 18810152, at 19 against 20, and give different codes. The
  // purpose also decides whether a code matches: 18811630000016000140 is refused with Госпошлина,
  // while 18810807140011000110 needs that word. A trailing space counts: 18811301991016000130 with
  // one merely loses it, and without one becomes 18811503010016000140.
  const ClarifyCase cases[] = {
      // The identifier's prefix in the purpose splits the traffic fine code.
      {"", "УИН 18810152190000001234", kSettlement, "", false, true, "18811610122010002140", "22603000"},
      {"18811630000016000140", "УИН 1881015220000001", kSettlement, "", false, true, "18811601121010001140",
       "22603000"},
      {"18811630000016000140", "Оплата", kSettlement, "", false, true, "", "22603000"},
      {"18811630000016000140", "Госпошлина", kSettlement, "", false, false, "", ""},
      {"18810807140011000110", "ГОСПОШЛИНА", kSettlement, "", false, true, "18810807141011000110", nullptr},
      {"18810807140011000110", "Штраф", kSettlement, "", false, false, "", ""},
      {"18811301991016000130 ", "", kSettlement, "", false, true, "18811301991016000130", nullptr},
      {"18811301991016000130", "", kSettlement, "", false, true, "18811503010016000140", nullptr},
      {"18811630012016000140", "", kSettlement, "", false, true, "18811630012010000140", nullptr},
      {"", "штраф ГИБДД", kSettlement, "", false, true, "", "22603000"},
      {"", "ст.12.9 КоАП 52 АВ штраф", kSettlement, "", false, true, "", "22603000"},
      {"", "оплата", kSettlement, "", true, false, "", "22603000"},
      // The second table: the code in its own form or with 192 in front.
      {"19210806000010012110", "", kSettlement, kSettlement, false, true, "18810806000010012110", "22607100"},
      {"18810806000018007110", "", "22000000000", kSettlement, false, true, "18810806000018007110", ""},
      {"19211640000016039140", "", kSettlement, "22607000121", false, true, "18811640000016039140",
       "22607100"},
      {"18811640000016040140", "", kSettlement, "", false, false, "", ""},
      {"18810806000010019110", "", kSettlement, "", false, false, "", ""},
  };
  for (const ClarifyCase& c : cases) {
    PaymentRecord r = Request(c);
    EXPECT_EQ(r.AutoClarifyFines(c.fill), c.matched) << c._KB << " " << c.OS;
    // A match can leave U_KB empty, as for Оплата, and still fill the recipient, so the flag
    // follows matched and not the code.
    ExpectClarified(r, c, c.matched || c.fill);
  }
}

TEST_F(KbkCorrectionTest, FinesNoteForTheTreasury) {
  // The note is BSP and BIKP joined by a semicolon. It appears for 52-01/0042 but not with 00
  // after the hyphen, without a hyphen or for the bare 52.
  const struct {
    const char* NZ;
    const char* note;
  } cases[] = {{"52-01/0042", "40101;042202001"}, {"52-00/0042", ""}, {"5201/0042", ""}, {"52", ""}};
  for (const auto& c : cases) {
    PaymentRecord r;
    r.NZ = c.NZ;
    r.BSP = "40101";
    r.BIKP = "042202001";
    r.AutoClarifyFines(0);
    EXPECT_EQ(r.NOTE_UF, c.note) << c.NZ;
  }
}
