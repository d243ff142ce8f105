// Synchronisation of imported items with the base: links, new files, period marking,
// the identifier pass, the reset, and the rules of each source kind.

#include <gtest/gtest.h>

#include "exchange/engine/vorun_xml_export.h"
#include "test_support.h"

namespace object_sync_test {

const char* const kInn = "007701234567";

// An item or base record of kInn with the given source kind and number; M and A set so
// that the rules' comparisons agree unless a test changes them.
_ZERA_ITEM Obj(int32_t kind, int32_t number) {
  _ZERA_ITEM item;
  item.OBJ.INN = kInn;
  item.OBJ.srcKind = kind;
  item.OBJ.___I = number;
  item.OBJ.M = "45286560000";
  item.OBJ.A = "ул. Лесная, 1";
  return item;
}

// A period whose mobile-source total is `amount` (no recalculation touches it in the
// marking, and the calculation-XML rule does not recalculate).
PeriodData Period(int16_t year, int16_t quarter, double amount) {
  PeriodData period;
  period.Y = year;
  period.K = quarter;
  period.PRB.S = amount;
  return period;
}

TEST(ObjectSync, MarkingPeriodsAgainstTheBase) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Obj(kSourceCalcXml, -1)};
  set.baseOBJ_v = {Obj(kSourceOwnXml, 1)};
  PeriodData locked = Period(2021, 4, 7);
  locked._B = 1;
  locked._D = Midnight(2022, 1, 10);
  set.zERA_v[0].OBJ.OTP_v = {Period(2021, 1, 100.02), Period(2021, 2, 100.005), Period(2021, 3, 5), locked};
  set.baseOBJ_v[0].OBJ.OTP_v = {Period(2021, 1, 100), Period(2021, 2, 100), Period(2021, 3, 5)};
  EXPECT_EQ(set._markPeriods(0, 0), 0);  // not linked
  ASSERT_EQ(set._linkOBJ(0, 0), 1);
  EXPECT_EQ(set.zERA_v[0].OBJ.sinhrI, 1);
  EXPECT_EQ(set._markPeriods(0, 0), 2);
  const auto& periods = set.zERA_v[0].OBJ.OTP_v;
  EXPECT_EQ(periods[0]._impMark, 1);  // 0.02 apart
  EXPECT_EQ(periods[1]._impMark, 0);  // 0.005 apart
  EXPECT_EQ(periods[2]._impMark, 0);
  EXPECT_EQ(periods[3]._impMark, 1);  // new, already locked: its date stays
  EXPECT_EQ(periods[3]._D, Midnight(2022, 1, 10));
  EXPECT_EQ(periods[0]._B, 1);
  EXPECT_GT(periods[0]._D.GetTime(), 0);

  set._ClearSinhrOBJ(-1);
  set._linkOBJ(0, 0);
  set.zERA_v[0].OBJ.OTP_v.pop_back();
  EXPECT_EQ(set._markPeriods(0, 1), 0);  // only new periods, and all are in the base

  EXPECT_EQ(set._linkOBJ(0, 1), 0);  // a base index at the list's size
  EXPECT_EQ(set._linkOBJ(-1, 0), 0);
}

TEST(ObjectSync, ResetAndIdentifierPass) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Obj(kSourceOwnXml, 3), Obj(kSourcePacket, 4)};
  set.baseOBJ_v = {Obj(kSourceOwnXml, 3), Obj(kSourceOwnXml, 4)};
  set._linkOBJ(0, 0);
  set._linkOBJ(1, 1);
  set._ClearSinhrOBJ(-1);
  EXPECT_EQ(set.zERA_v[0].OBJ.___I, 3);   // own-file items keep their numbers
  EXPECT_EQ(set.zERA_v[1].OBJ.___I, -1);  // others lose them
  EXPECT_EQ(set.baseOBJ_v[1].OBJ.sinhrPos, -1);
  EXPECT_EQ(set.zERA_v[0].OBJ.sinhrI, -1);

  // Linked but bringing nothing: a differing ID_WSO revives the item, an empty one not.
  set._linkOBJ(0, 0);
  set._linkOBJ(1, 1);
  for (auto& item : set.zERA_v) {
    item.OBJ.bSinhr = 0;
    item.OBJ.bImported = 1;
  }
  set.zERA_v[0].OBJ.ID_WSO = "ab";
  set.baseOBJ_v[0].OBJ.ID_WSO = "AC";
  set.zERA_v[1].OBJ.ID_EO = "x";
  set.baseOBJ_v[1].OBJ.ID_EO = "X";
  set._checkIDs();
  EXPECT_EQ(set.zERA_v[0].OBJ.bSinhr, 1);
  EXPECT_EQ(set.zERA_v[0].OBJ.bImported, 0);
  EXPECT_EQ(set.zERA_v[1].OBJ.bSinhr, 0);  // equal but for case

  set._ClearSinhrOBJ(5);  // a bad position changes nothing
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.sinhrPos, 0);
  set._ClearSinhrOBJ(0);
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.sinhrPos, -1);
  EXPECT_EQ(set.baseOBJ_v[1].OBJ.sinhrPos, 1);
}

// One case per rule decision: the item (index 0 unless `pos`), the base, and what the
// rule gives: linked to a base index, new with a number, or given up.
TEST(ObjectSync, RulesBySourceKind) {
  enum Result { kGiveUp, kLinked, kNew };
  struct Case {
    const char* what;
    std::vector<_ZERA_ITEM> items;
    std::vector<_ZERA_ITEM> base;
    int byId;
    Result result;
    int32_t value;  // the base index linked, or the new number
    size_t pos = 0;
  };
  auto with = [](_ZERA_ITEM item, auto change) {
    change(item.OBJ);
    return item;
  };
  std::vector<Case> cases;
  cases.push_back({"own file, no base of the INN", {Obj(1, 4)}, {}, 0, kNew, 4});
  cases.push_back({"own file, base without its number", {Obj(1, 4)}, {Obj(1, 1)}, 0, kNew, 4});
  cases.push_back({"own file, same number", {Obj(1, 4)}, {Obj(1, 1), Obj(1, 4)}, 0, kLinked, 1});
  cases.push_back({"own file, address differs", {with(Obj(1, 4), [](auto& o) { o.A = "другой"; })}, {Obj(1, 4)}, 0,
                   kGiveUp, 0});
  cases.push_back({"own file, address differs by identifier",
                   {with(Obj(1, 4), [](auto& o) { o.A = "другой"; })}, {Obj(1, 4)}, 1, kLinked, 0});
  cases.push_back({"own file, two object codes",
                   {with(Obj(1, 4), [](auto& o) { o.KO = "a1"; })},
                   {with(Obj(1, 4), [](auto& o) { o.KO = "b2"; })}, 0, kGiveUp, 0});
  cases.push_back({"own file, identifier equal but for case, M differs in character 8",
                   {with(Obj(1, 4), [](auto& o) { o.ID_EO = "abc"; })},
                   {with(Obj(1, 9), [](auto& o) {
                     o.ID_EO = "ABC";
                     o.M = "45286561000";
                   })},
                   1, kGiveUp, 0});
  cases.push_back({"own file, identifier", {with(Obj(1, 4), [](auto& o) { o.ID_EO = "abc"; })},
                   {with(Obj(1, 9), [](auto& o) { o.ID_EO = "ABC"; })}, 1, kLinked, 0});
  cases.push_back({"own file, number used by another item", {Obj(1, 4), Obj(1, 4)}, {Obj(1, 1)}, 0, kGiveUp, 0});
  cases.push_back({"calculation XML, RG -1 and a free base record", {Obj(2, -1)}, {Obj(1, 1)}, 0, kGiveUp, 0});
  cases.push_back({"calculation XML, by RG", {with(Obj(2, -1), [](auto& o) { o.RG = 12; })},
                   {Obj(1, 1), with(Obj(1, 3), [](auto& o) { o.RG = 12; })}, 0, kLinked, 1});
  cases.push_back({"calculation XML, no base files", {Obj(1, 2), Obj(2, -1), Obj(1, 5)}, {}, 0, kNew, 6, 1});
  cases.push_back({"calculation XML, no base of the INN, items 3 and 7",
                   {Obj(2, -1), Obj(1, 3), Obj(1, 7)}, {}, 0, kNew, 8});
  cases.push_back({"calculation XML, every base record taken",
                   {Obj(2, -1)}, {with(Obj(1, 6), [](auto& o) { o.sinhrPos = 5; })}, 0, kNew, 7});
  cases.push_back({"packet, empty identifiers and equal M", {Obj(4, -1)}, {Obj(1, 2)}, 0, kLinked, 0});
  cases.push_back({"packet, empty identifiers, M differs",
                   {with(Obj(4, -1), [](auto& o) { o.M = "1"; })}, {Obj(1, 2)}, 0, kGiveUp, 0});
  cases.push_back({"packet, object code, M differs in character 5",
                   {with(Obj(4, -1), [](auto& o) {
                     o.KO = "K";
                     o.M = "45296560000";
                   })},
                   {with(Obj(1, 2), [](auto& o) { o.KO = "K"; })}, 0, kGiveUp, 0});
  cases.push_back({"personal account, placeholder code against none",
                   {with(Obj(5, -1), [](auto& o) { o.KO = "аа-0000-000000-п"; })}, {Obj(1, 2)}, 0, kLinked, 0});
  cases.push_back({"personal account, no match", {with(Obj(5, -1), [](auto& o) { o.N = "другой"; })},
                   {Obj(1, 2)}, 0, kGiveUp, 0});
  cases.push_back({"workbook", {Obj(3, -1)}, {Obj(1, 2)}, 0, kGiveUp, 0});

  for (Case& c : cases) {
    _VORUN_XML_EXPORT set;
    set.zERA_v = c.items;
    set.baseOBJ_v = c.base;
    const int pos = static_cast<int>(c.pos);
    const int got = set._sinhrOBJ(pos, c.byId);
    const EnterpriseData& item = set.zERA_v[c.pos].OBJ;
    SCOPED_TRACE(c.what);
    switch (c.result) {
      case kGiveUp:
        EXPECT_EQ(got, 0);
        EXPECT_EQ(item.bSinhr, 0);
        break;
      case kLinked:
        EXPECT_EQ(got, 1);
        EXPECT_EQ(set.baseOBJ_v[static_cast<size_t>(c.value)].OBJ.sinhrPos, pos);
        EXPECT_EQ(item.sinhrI, set.baseOBJ_v[static_cast<size_t>(c.value)].OBJ.___I);
        EXPECT_EQ(item.bNewOBJ, 0);  // merged into the linked file, never written over it
        break;
      case kNew:
        EXPECT_EQ(got, 1);
        EXPECT_EQ(item.bNewOBJ, 1);
        EXPECT_EQ(item.sinhrI, c.value);
        EXPECT_EQ(item.___I, c.value);
        break;
    }
  }

  // A linked personal-account item loses the placeholder code and takes the file's number.
  _VORUN_XML_EXPORT set;
  set.zERA_v = {with(Obj(5, -1), [](auto& o) { o.KO = "АА-0000-000000-П"; })};
  set.baseOBJ_v = {Obj(1, 2)};
  ASSERT_EQ(set._sinhrOBJ(0, 0), 1);
  EXPECT_TRUE(set.zERA_v[0].OBJ.KO.IsEmpty());
  EXPECT_EQ(set.zERA_v[0].OBJ.___I, 2);
  EXPECT_EQ(set._sinhrOBJ(1, 0), 0);
  EXPECT_EQ(set._sinhrOBJ(-1, 0), 0);
}

TEST(ObjectSync, OwnFileItemsAreRecalculatedAndSumsChecked) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Obj(kSourceOwnXml, 1)};
  PeriodData period = Period(2021, 1, 0);
  period.PARAM.ERR.push_back(PeriodError());
  set.zERA_v[0].OBJ.OTP_v = {period};
  set._sinhrOBJ(0, 0);
  const PeriodData& read = set.zERA_v[0].OBJ.OTP_v[0];
  EXPECT_TRUE(read.PARAM.ERR.empty());
  EXPECT_EQ(read.PARAM.LF, "zera");

  // The calculation XML is not recalculated: a declared sum 1.5 off gets error 1, 0.5
  // off, or exactly 1.0 off, nothing.
  for (const double declared : {101.5, 100.5, 101.0}) {
    _VORUN_XML_EXPORT calc;
    calc.zERA_v = {Obj(kSourceCalcXml, -1)};
    PeriodData p = Period(2021, 1, 100);
    p.PARAM.SI = declared;
    calc.zERA_v[0].OBJ.OTP_v = {p};
    calc._sinhrOBJ(0, 0);
    const auto& errors = calc.zERA_v[0].OBJ.OTP_v[0].PARAM.ERR;
    if (declared == 101.5) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].I, 1);
      EXPECT_EQ(errors[0].N, "Сумма импортированного расчета: 101.50 cумма в базе: 100.00");
    } else {
      EXPECT_TRUE(errors.empty()) << declared;
    }
  }
}

}  // namespace object_sync_test
