// The rules of the payment windows without the windows: the amount typed by kind, the
// municipality of a block, the checks of OK, the conversions, the change of the amount,
// the split, the documents added by hand and the offset's availability text.

#include <gtest/gtest.h>

#include "../oktmo_rows.h"
#include "payments/c_org.h"
#include "payments/registry/payment_edit.h"
#include "payments/stuff_reference.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"

namespace {

const char kAirCode[] = "04811201010016000120";

// Fixed requisites of the own side. The conversions copy them into records, so a test can tell by
// value which fields were replaced.
PodrInfo Own() {
  PodrInfo own;
  own.inn_ubp = "5260000001";
  own.kpp_ubp = "526001001";
  own.ubp_name = "Управление";
  own.ubp_ls = "04321000000";
  return own;
}

// The kind decides where the typed amount goes. Kinds 1, 2 and 102 drop the sign, 6 and 101 keep
// it, and 4 stores the positive amount in DS and leaves DP alone. For U 0 the amount is taken only
// when UR is 1.
TEST(PaymentEdit, TypedAmountByKind) {
  const struct {
    int16_t U, UR;
    const char* typed;
    // This tells whether the kind is known, not whether an amount was stored: "сто" for kind 3
    // returns true and leaves DP at 10.
    bool known;
    double DP, DS;
  } cases[] = {
      {0, 0, "500", true, 10, 0},        // a treasury payment order keeps its amount
      {0, 1, " 1500,5 ", true, 1500.5, 0},
      {1, 0, "-300", true, 300, 0},       {2, 0, "-300", true, 300, 0},
      {102, 0, "-300", true, 300, 0},     {4, 0, "-200", true, 10, 200},
      {6, 0, "-200", true, -200, 0},      {101, 0, "-75.5", true, -75.5, 0},
      {7, 0, "100", false, 10, 0},        {3, 0, "сто", true, 10, 0},
      {6, 0, "12a34,56", true, 10, 0},   {6, 0, "1 000,50", true, 1000.5, 0},
      {1, 0, "1e-5", true, 10, 0},       {4, 0, "2-00", true, 10, 0},
  };
  for (const auto& c : cases) {
    PaymentRecord p;
    p.U = c.U;
    p.UR = c.UR;
    // The starting amount 10 is typed in no case, so a DP of 10 afterwards means it was not
    // touched.
    p.DP = 10;
    EXPECT_EQ(ApplyTypedAmount(p, c.typed), c.known) << c.U << " " << c.typed;
    EXPECT_DOUBLE_EQ(p.DP, c.DP) << c.U << " " << c.typed;
    EXPECT_DOUBLE_EQ(p.DS, c.DS) << c.U << " " << c.typed;
  }
}

// Spaces, including the no-break space, are removed and a comma serves as the decimal point, so "1
// 234,50" gives 1234.5. The whole text must be a plain number: exponents, an inner minus, a second
// separator or trailing letters refuse it. Empty text reads as 0. The "\xA0" literal is closed
// before "234" because the following digits would otherwise join the escape.
TEST(PaymentEdit, AmountTexts) {
  const struct {
    const char* text;
    bool reads;
    double value;  // 7 when the text is refused: the value stays
  } cases[] = {
      {"1 234,50", true, 1234.5}, {"1\xA0" "234,50", true, 1234.5}, {" -12.5 ", true, -12.5},
      {"", true, 0},              {"нет", false, 7},                 {" 12.5р", false, 7},
      {"12a34,56", false, 7},     {"1e3x", false, 7},                {"1e3", false, 7},
      {"1e-5", false, 7},         {"12-5", false, 7},                {"1,2.3", false, 7},
  };
  for (const auto& c : cases) {
    double value = 7;
    EXPECT_EQ(ReadAmountText(c.text, value), c.reads) << c.text;
    EXPECT_DOUBLE_EQ(value, c.value) << c.text;
  }
}

TEST(PaymentEdit, MunicipalityFromOkatoWhenOktmoIsEmpty) {
  OKTMO_SPR.clear();
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  subject.N = "Нижегородская область";
  _RAION district;
  district.N = "Район";
  district.M = "22702";
  district.O = "22402";
  district.oktmo_v.push_back(Municipality("22702000001", "22402000001", "Посёлок", "7", 1));
  subject.raion_v = {district};
  OKTMO_SPR.push_back(subject);
  // The code is passed by reference: left empty, it is filled from the municipality whose OKATO
  // matches, here "22402000001" to "22702000001".
  CString oktmo;
  _OKTMO_REC found = ResolveMunicipality(oktmo, "22402000001");
  EXPECT_EQ(oktmo, "22702000001");
  EXPECT_EQ(MunicipalityName(found), "Посёлок");
  EXPECT_EQ(found.P, "7");
  // An OKTMO that is set is looked up itself; what the directory lacks is shown so.
  oktmo = "99999999";
  found = ResolveMunicipality(oktmo, "22402000001");
  EXPECT_EQ(oktmo, "99999999");
  EXPECT_EQ(MunicipalityName(found), "НЕ ОПРЕДЕЛЕНО!");
  oktmo.Empty();
  ResolveMunicipality(oktmo, "");
  // With both codes empty there is nothing to look up, and the OKTMO must stay empty rather than
  // take some municipality's code.
  EXPECT_EQ(oktmo, "");
  // The directory is global, so the single subject added here must not remain for later tests.
  OKTMO_SPR.clear();
}

// A new document of each kind, complete but for the field the case changes.
TEST(PaymentEdit, ChecksOfANewDocument) {
  const StuffReference saved = g_StuffReference;
  const struct {
    int16_t U, UR;
    const char* M;
    const char* KB;
    int32_t PN;
    const char* OS;
    double DP, DS;
    const char* message;
    bool unknown;
  } cases[] = {
      // The municipality is chosen by its OKTMO: a document without OKATO is accepted.
      {0, 1, "22701000", kAirCode, 1, "Плата", 10, 0, "", false},
      {0, 1, "22701000001", kAirCode, 1, "Плата", 10, 0, "", false},
      {0, 1, "", kAirCode, 1, "Плата", 10, 0, "Необходимо указать ОКТМО!", false},
      {0, 1, "2270100", kAirCode, 1, "Плата", 10, 0, "Необходимо указать ОКТМО!", false},
      {0, 1, "2270100А", kAirCode, 1, "Плата", 10, 0, "Необходимо указать ОКТМО!", false},
      {0, 1, "22701000", "", 1, "Плата", 10, 0, "Необходимо указать КБК!", false},
      {0, 1, "22701000", kAirCode, 0, "Плата", 10, 0, "Необходимо указать Номер документа!", false},
      {0, 1, "22701000", kAirCode, 1, "", 10, 0, "Необходимо указать основание!", false},
      {0, 1, "22701000", kAirCode, 1, "Плата", 0, 0, "Необходимо указать сумму!", false},
      {0, 1, "22701000", kAirCode, 1, "Плата", -300, 0, "Сумма должна быть больше нуля!", false},
      {0, 0, "22701000", kAirCode, 1, "Плата", 0, 0, "Необходимо указать сумму!", false},
      {4, 0, "22701000", kAirCode, 1, "Возврат", 100, 0, "Необходимо указать сумму!", false},
      {4, 0, "22701000", kAirCode, 1, "Возврат", 0, 100, "", false},
      {6, 0, "22701000", kAirCode, 1, "РТН", 0, 0, "6. Необходимо указать сумму!", false},
      {6, 0, "22701000", "18210101011011000110", 1, "РТН", -5, 0, "КБК должен быть ПНВОС!", false},
      {6, 0, "22701000", kAirCode, 1, "РТН", -5, 0, "", false},
      {101, 0, "22701000", kAirCode, 1, "Списание", -5, 0, "", false},
      {101, 0, "22701000", kAirCode, 1, "Списание", 0, 0, "Необходимо указать сумму!", false},
      {7, 0, "22701000", kAirCode, 1, "Иное", 0, 0, "", true},
  };
  for (const auto& c : cases) {
    PaymentRecord p;
    p.bNewDoc = 1;
    p.U = c.U;
    p.UR = c.UR;
    p.O = "";
    p.M = c.M;
    p.KB = c.KB;
    p.PN = c.PN;
    p.OS = c.OS;
    p.DP = c.DP;
    p.DS = c.DS;
    // The flag starts as true, so the known kinds show that the function resets it.
    bool unknown = true;
    EXPECT_EQ(CheckPaymentProps(p, unknown), c.message) << c.U << " " << c.M << " " << c.message;
    EXPECT_EQ(unknown, c.unknown) << c.U;
  }
  g_StuffReference = saved;
}

// A changed treasury document whose refinement repeats its requisites is no request.
TEST(PaymentEdit, RefinementThatRepeatsTheCurrentRequisites) {
  const struct {
    const char* U_KB;
    const char* U_O;
    double U_DP;
    bool refused;
  } cases[] = {
      {kAirCode, "22401000000", 1000, true},
      {kAirCode, "22401000000", 900, false},
      {kAirCode, "22402000000", 1000, false},
      {"04811201041016000120", "22401000000", 1000, false},
      {"18210101011011000110", "22401000000", 1000, false},
  };
  for (const auto& c : cases) {
    PaymentRecord p;
    p.KB = kAirCode;
    p.O = "22401000000";
    p.DP = 1000;
    p.U_KB = c.U_KB;
    p.U_O = c.U_O;
    p.U_DP = c.U_DP;
    bool unknown = false;
    EXPECT_EQ(!CheckPaymentProps(p, unknown).IsEmpty(), c.refused) << c.U_KB << " " << c.U_O << " " << c.U_DP;
  }
  // The first three digits "100" mark a code whose repetition is allowed.
  PaymentRecord general;
  // Both codes are equal and the other fields are at their defaults, so nothing differs; only the
  // leading "100" keeps this from being refused.
  general.KB = general.U_KB = "10011201010016000120";
  bool unknown = true;
  EXPECT_EQ(CheckPaymentProps(general, unknown), "");
  EXPECT_FALSE(unknown);
}

// The conversion keeps the current code in KB and may ask for another in U_KB: a current
// "04811201020016000120" requests "04811201010016000120" and returns a message about it. A code
// that needs no replacement is requested unchanged and without a message.
TEST(PaymentEdit, CurrentDocumentToRequest) {
  const struct {
    const char* KB;
    const char* requested;
    bool message;
  } cases[] = {
      {"04811201020016000120", "04811201010016000120", true},
      {"04811201040016000120", "04811201041016000120", true},
      {kAirCode, kAirCode, false},
  };
  for (const auto& c : cases) {
    PaymentRecord p;
    p.U = 3;
    p.KB = c.KB;
    p.O = "22401000000";
    p.M = "22701000001";
    p.IP = "5260000002";
    p.KP = "526002002";
    p.NP = "Получатель";
    p.OS = "Плата";
    p.DP = 700;
    p.NU = "15";
    p.DU = p.DO = CTime(2024, 2, 1, 0, 0, 0);
    const CString message = ConvertToRequest(p, Own(), CTime(2024, 3, 5, 14, 30, 0));
    EXPECT_EQ(!message.IsEmpty(), c.message) << c.KB;
    EXPECT_EQ(p.KB, c.KB);
    EXPECT_EQ(p.U_KB, c.requested);
    // The underscored fields hold the record's requisites as they were before the conversion, the
    // primary image.
    EXPECT_EQ(p._KB, c.KB);
    EXPECT_EQ(p._DP, 700);
    EXPECT_EQ(p.U_DP, 700);
    EXPECT_EQ(p.U_NP, "");
    // The former recipient's INN moves to the requested side, while its name there is left empty
    // and NP now carries the own name.
    EXPECT_EQ(p.U_IP, "5260000002");
    EXPECT_EQ(p.NP, "Управление");
    EXPECT_EQ(p.U, 1);
    // The request date is the day only: 14:30 is dropped.
    EXPECT_EQ(p.DZ, CTime(2024, 3, 5, 0, 0, 0));
    // The number and dates of an earlier notice would be wrong on a new request, so they are
    // cleared; a time of 0 is the empty date.
    EXPECT_EQ(p.NU, "");
    EXPECT_EQ(p.DU.GetTime(), 0);
    EXPECT_EQ(p.DO.GetTime(), 0);
  }
  PaymentRecord other;
  // A record without a code has nothing to replace, so no message comes back.
  EXPECT_EQ(ConvertToRequest(other, Own(), CTime(2024, 3, 5, 0, 0, 0)), "");
}

// A record split asks the treasury for what it counts for, as its window shows it; a
// request that repeats its requisites is refused as for a record not split.
TEST(PaymentEdit, ASplitRecordRequestsWhatItKept) {
  PaymentRecord p;
  p.U = 0;
  p.KB = kAirCode;
  p.O = "22401000000";
  p.M = "22701000001";
  p.DP = 2100;
  p.DS = 800;
  ConvertToRequest(p, Own(), CTime(2024, 3, 5, 0, 0, 0));
  // 2100 less the 800 split off leaves 1300 to request, while the primary image below keeps the
  // full 2100.
  EXPECT_EQ(p.U_DP, 1300);
  EXPECT_EQ(p._DP, 2100);
  bool unknown = false;
  // The repetition is judged by the net amount: the requested 1300 equals what the record counts
  // for, although it differs from DP.
  EXPECT_EQ(CheckPaymentProps(p, unknown), "Преобразование документа в запрос.\n\nНеобходимо изменить реквизиты!");
  // Another code is a real change of the requisites, so the same amount is now accepted.
  p.U_KB = "04811201041016000120";
  EXPECT_EQ(CheckPaymentProps(p, unknown), "");
  // The notice that confirms the request keeps what the record kept, its parts' amounts
  // still split off; a request of the whole amount, as older requests were, keeps it too.
  for (const double requested : {1300.0, 2100.0}) {
    PaymentRecord notice = p;
    notice.U = 2;
    notice.U_DP = requested;
    ConfirmNotice(notice, Own());
    // For the request of 1300 the split part is added back, 1300 + 800 = 2100. The request of 2100
    // already includes it and must not have it added again. Either way DS stays, and the net
    // amount is 1300.
    EXPECT_EQ(notice.DP, 2100) << requested;
    EXPECT_EQ(notice.NetAmount(), 1300) << requested;
  }
}

TEST(PaymentEdit, ConfirmedNotice) {
  PaymentRecord p;
  p.U = 2;
  p.O = "22401000000";
  p.M = "22701000001";
  p.KB = kAirCode;
  p.IP = "5260000002";
  p.DP = 500;
  // A requested OKTMO without a requested OKATO; the pair moves only together, so this value is
  // expected not to reach M.
  p.U_M = "22702000001";
  p.U_KB = "04811201041016000120";
  p.U_OS = "Отходы";
  p.U_LS = "04321000009";
  p.U_DP = 450;
  p.DU = CTime(2024, 4, 2, 0, 0, 0);
  // Without a primary image the current requisites become it first.
  EXPECT_TRUE(ConfirmNotice(p, Own()));
  EXPECT_EQ(p._KB, kAirCode);
  EXPECT_EQ(p._IP, "5260000002");
  EXPECT_EQ(p._DP, 500);
  // An empty requested OKATO keeps the current municipality.
  EXPECT_EQ(p.O, "22401000000");
  EXPECT_EQ(p.M, "22701000001");
  EXPECT_EQ(p.KB, "04811201041016000120");
  EXPECT_EQ(p.OS, "Отходы");
  // The recipient becomes the own one, although no recipient was set on the requested side.
  EXPECT_EQ(p.IP, "5260000001");
  EXPECT_EQ(p.KP, "526001001");
  EXPECT_EQ(p.NP, "Управление");
  // Nothing is split off here, so the requested 450 simply replaces 500.
  EXPECT_EQ(p.DP, 450);
  // The requested fields are emptied once they have become the current ones; only the account U_LS
  // is kept.
  EXPECT_EQ(p.U_KB, "");
  EXPECT_EQ(p.U_M, "");
  EXPECT_EQ(p.U_OS, "");
  EXPECT_EQ(p.U_DP, 0);
  EXPECT_EQ(p.U_LS, "04321000009");
  // The date of the notice becomes the accepted date, and the kind moves from 2 to 3.
  EXPECT_EQ(p.DO, p.DU);
  EXPECT_EQ(p.U, 3);
  // With a primary image and a requested OKATO the image stays and the codes move.
  PaymentRecord q;
  q.U = 2;
  // Values in the underscored fields mark an image that already exists. Overwriting it would lose
  // the first requisites, so the function returns false and leaves _DP at 1.
  q._DP = 1;
  q._IP = "1";
  q.U_O = "22402000001";
  q.U_M = "22702000001";
  EXPECT_FALSE(ConfirmNotice(q, Own()));
  EXPECT_EQ(q._DP, 1);
  EXPECT_EQ(q.O, "22402000001");
  EXPECT_EQ(q.M, "22702000001");
}

TEST(PaymentEdit, RefinementClearedRefundAndNotice) {
  PaymentRecord p;
  p.U = 2;
  p.KB = kAirCode;
  p.O = "22401000000";
  p.M = "22701000001";
  p.IP = "005260000019";
  p.KP = "2";
  p.NP = "3";
  p.DP = 40;
  p.DS = 15;  // split off into a part of its own
  PrepareTreasuryRefund(p);
  EXPECT_EQ(p.U_KB, kAirCode);
  // The recipient is named by the INN, not the payer key.
  EXPECT_EQ(p.U_IP, "5260000019");
  EXPECT_EQ(p.U_M, "22701000001");
  EXPECT_EQ(p.U_NP, "3");
  // 40 less the 15 split off gives 25.
  EXPECT_EQ(p.U_DP, 25) << "what the payment counts for goes back, not its parts too";
  p.U_OS = "Назначение";
  // The requested codes, recipient and amount are cleared, but the text in U_OS is kept.
  ClearRefinement(p);
  EXPECT_EQ(p.U_KB, "");
  EXPECT_EQ(p.U_O, "");
  EXPECT_EQ(p.U_NP, "");
  EXPECT_EQ(p.U_DP, 0);
  EXPECT_EQ(p.U_OS, "Назначение");
  p.NU = "7";
  p.DU = p.PU = CTime(2024, 1, 1, 0, 0, 0);
  // The notice becomes a request again, kind 2 to 1, and loses the number and dates it had
  // received.
  ConvertNoticeToRequest(p);
  EXPECT_EQ(p.U, 1);
  EXPECT_EQ(p.NU, "");
  EXPECT_EQ(p.DU.GetTime(), 0);
  EXPECT_EQ(p.PU.GetTime(), 0);
}

TEST(PaymentEdit, RefinementAccountFromTheReferenceOrTheOwnOne) {
  // The reference is global: it is copied here and put back at the end, so that the entries below
  // do not reach other tests.
  const StuffReference saved = g_StuffReference;
  g_StuffReference.kbk = {{kAirCode, "04321000777", "Выбросы", 0}, {"04811201041016000120", "", "Отходы", 0}};
  g_StuffReference.per = {{"", "", "за _y", 1}};
  EXPECT_EQ(RefinementAccount(kAirCode, Own()), "04321000777");
  // The code is listed but its account is empty, so the account of the own side is used instead.
  EXPECT_EQ(RefinementAccount("04811201041016000120", Own()), "04321000000");
  g_StuffReference = saved;
}

// The previous amount remembers the value before the first change, with 0 meaning unchanged. Going
// 1000 to 800 stores 1000; a further change to 900 keeps that 1000; typing 1000 again restores the
// amount and resets the memory to 0.
TEST(PaymentEdit, ChangeOfTheAmount) {
  const struct {
    double current, previous, typed, wantCurrent, wantPrevious;
  } cases[] = {
      {1000, 0, 800, 800, 1000},
      {800, 1000, 1000, 1000, 0},
      {800, 1000, 900, 900, 1000},
      {1000, 0, 0, 0, 1000},
  };
  for (const auto& c : cases) {
    double current = c.current, previous = c.previous;
    ChangeAmount(current, previous, c.typed);
    EXPECT_EQ(current, c.wantCurrent) << c.current << " " << c.typed;
    EXPECT_EQ(previous, c.wantPrevious) << c.current << " " << c.typed;
  }
}

// A split leaves the parent's DP alone and adds the part to its DS, so the limit for the next part
// is DP less DS: 1000 - 300 = 700. The part starts with its own ID and a DS of 0, and points to
// the parent through PID.
TEST(PaymentEdit, SplitKeepsIdentifiersAndRefusesAmountsOutsideTheRest) {
  PaymentRecord parent;
  parent.DP = 1000;
  parent.GUID = "g1";
  parent.GUID_FK = "fk1";
  parent.KB = kAirCode;
  PaymentRecord part;
  ASSERT_TRUE(SplitOffPart(parent, 300, part));
  // The parent had no ID; the first split gives it one of 32 characters, because the part needs
  // something to refer to.
  EXPECT_EQ(parent.ID.GetLength(), 32);
  EXPECT_EQ(parent.DS, 300);
  EXPECT_EQ(SplitLimit(parent), 700);
  EXPECT_EQ(part.DP, 300);
  EXPECT_EQ(part.DS, 0);
  EXPECT_EQ(part.PID, parent.ID);
  EXPECT_EQ(part.ID.GetLength(), 32);
  EXPECT_NE(part.ID, parent.ID);
  EXPECT_EQ(part.GUID, "g1");
  EXPECT_EQ(part.GUID_FK, "fk1");
  EXPECT_EQ(part.KB, kAirCode);
  const CString id = parent.ID;
  PaymentRecord second;
  ASSERT_TRUE(SplitOffPart(parent, 200, second));
  // A new ID on the second split would cut the first part off from its parent.
  EXPECT_EQ(parent.ID, id);
  EXPECT_EQ(parent.DS, 500);
  // What is left may go whole; nothing, less than nothing or more is refused.
  for (double amount : {0.0, -50.0, 500.01, 1000.0}) {
    PaymentRecord refused;
    refused.DP = 77;
    EXPECT_FALSE(SplitOffPart(parent, amount, refused)) << amount;
    EXPECT_EQ(parent.DS, 500) << amount;
    // A refusal leaves the output record untouched as well as the parent.
    EXPECT_EQ(refused.DP, 77) << amount;
  }
  PaymentRecord rest;
  EXPECT_TRUE(SplitOffPart(parent, 500, rest));
  EXPECT_EQ(SplitLimit(parent), 0);
  // The parts are found by the parent's ID; a payment without one has none.
  std::vector<PaymentRecord> list = {PaymentRecord(), parent, part, second, rest};
  EXPECT_EQ(PartsOf(list, 1), (std::vector<size_t>{2, 3, 4}));
  // The first record has neither ID nor PID, and the parent has no PID either; matching empty with
  // empty would wrongly make them parts of each other.
  EXPECT_TRUE(PartsOf(list, 0).empty());
  // The list has five records, so position 9 lies outside it and gives an empty result instead of
  // an access past the end.
  EXPECT_TRUE(PartsOf(list, 9).empty());
}

TEST(PaymentEdit, DocumentsAddedByHand) {
  C_org payer;
  payer.INN = "007707083893";
  payer.N = "ООО Альфа";
  payer.KPP = "770701001";
  const CTime january(2024, 1, 20, 10, 0, 0);
  // The kind asked for is not always the one stored: 102 becomes U 0 with UR 1. For a date in
  // January 2024 the advance gets quarter 1 and the year 2023. The recipient is the own side.
  const PaymentRecord advance = NewPaymentDocument(102, payer, Own(), january);
  EXPECT_EQ(advance.U, 0);
  EXPECT_EQ(advance.UR, 1);
  EXPECT_EQ(advance.KV, 1);
  EXPECT_EQ(advance.YR, 2023);
  EXPECT_EQ(advance.IP, "5260000001");
  EXPECT_EQ(advance.NP, "Управление");
  EXPECT_EQ(advance.bNewDoc, 1);
  const PaymentRecord refund = NewPaymentDocument(4, payer, Own(), january);
  EXPECT_EQ(refund.U, 4);
  EXPECT_EQ(refund.YR, 0);
  // A refund turns the direction round, so the payer becomes the recipient. The twelve-digit key
  // "007707083893" loses its padding there.
  EXPECT_EQ(refund.IP, "7707083893") << "the INN, not the payer key";
  EXPECT_EQ(refund.KP, "770701001");
  EXPECT_EQ(refund.NP, "ООО Альфа");
  // For these kinds the organisation stays the payer and the own side is the recipient; plat_inn
  // keeps the padded key, unlike the recipient's INN of a refund.
  for (uint16_t kind : {6, 101}) {
    const PaymentRecord own = NewPaymentDocument(kind, payer, Own(), january);
    EXPECT_EQ(own.U, kind);
    EXPECT_EQ(own.N, "ООО Альфа");
    EXPECT_EQ(own.K, "770701001");
    EXPECT_EQ(own.plat_inn, "007707083893");
    EXPECT_EQ(own.KP, "526001001");
  }
  const PaymentRecord other = NewPaymentDocument(7, payer, Own(), january);
  EXPECT_EQ(other.U, 7);
  // A kind without rules of its own gets its number and no payer data.
  EXPECT_EQ(other.N, "");
  const struct {
    uint16_t kind;
    int16_t role;
    bool allowed;
  } rights[] = {{102, 3, true}, {102, 0, true}, {4, 3, false}, {4, 2, true}, {6, 1, true}, {101, 4, false}};
  // The role limits depend on the kind: role 3 may add an advance, 102, but not a refund, 4, which
  // role 2 may add.
  for (const auto& r : rights) EXPECT_EQ(MayAddPaymentDocument(r.kind, r.role), r.allowed) << r.kind << " " << r.role;
}

// The text lists the kinds that have at least one entry; the counts themselves do not appear.
// Positions 1 to 5 of the array are kinds 1 to 5 and position 7 is kind 6, while 0 and 6 are not
// offered. So {3, 1, 0, 1, 0, 0, 5, 0} gives "1 3": the 3 and the 5 stand in positions that are
// passed over.
TEST(PaymentEdit, OffsetAvailability) {
  const struct {
    std::array<size_t, 8> entries;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 2}, "Доступно: 6"},
      {{3, 1, 0, 1, 0, 0, 5, 0}, "Доступно: 1 3"},
      {{0, 1, 1, 1, 1, 1, 0, 1}, "Доступно: 1 2 3 4 5 6"},
      {{}, "Доступно:"},
  };
  for (const auto& c : cases) EXPECT_EQ(OffsetKindsAvailable(c.entries), c.text);
}

}  // namespace
