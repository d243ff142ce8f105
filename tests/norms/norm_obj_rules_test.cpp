// The rules of the norms windows that need no window: rights, a new object, the choice
// lists and row texts of the object card, typed numbers, report periods, yearly entries,
// and the waste grid of an object's part of a technical report.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "common/global_state.h"
#include "norms/norm_obj_rules.h"
#include "platform/sys/file_system.h"
#include "norms/teho_grid.h"
#include "refbooks/coef_ref.h"
#include "refbooks/podr_info.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"

namespace norm_obj_rules_test {

_NORM_OBJ Obj(int32_t R) {
  _NORM_OBJ obj;
  obj.R = R;
  return obj;
}

TEST(NormRights, OnlyAdministratorAndNormsEdit) {
  EXPECT_FALSE(CanEditNorms(nullptr));
  for (int16_t role = 1; role <= 5; ++role) {
    _USER_REC user;
    user.rol = role;
    EXPECT_EQ(CanEditNorms(&user), role == ROLE_ADMIN || role == ROLE_NORMS) << role;
  }
}

// New objects of an enterprise whose norm file lies in a folder of the test's own.
class NewNormObjectTest : public ::testing::Test {
 protected:
  NewNormObjectTest() : saved_(_norm_patch) { _norm_patch = (dir_.path() + "norm/").c_str(); }
  ~NewNormObjectTest() override { _norm_patch = saved_; }
  std::string File() const { return dir_.path() + "norm/007707083893_nrm.xml"; }
  // The store of the file as a window opens it.
  static _NORM_STORE Opened() {
    _NORM_STORE store;
    store.ReadNorms("007707083893");
    return store;
  }
  static void Save(const std::vector<int32_t>& numbers) {
    _NORM_STORE store = Opened();
    for (int32_t n : numbers) store.OBJ_v.push_back(Obj(n));
    ASSERT_TRUE(store.SaveNorms());
  }
  static int32_t Issue(_NORM_STORE& store, int32_t proposal = -1) {
    const std::optional<_NORM_OBJ> obj = NewNormObject(store, EnterpriseData(), proposal, nullptr);
    EXPECT_TRUE(obj.has_value());
    EXPECT_EQ(obj ? obj->R : -2, proposal);
    return proposal;
  }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

TEST_F(NewNormObjectTest, NumberFromTheProposalOrAfterTheGreatest) {
  const struct {
    std::vector<int32_t> numbers;
    int32_t proposal, expected;
  } cases[] = {
      {{}, -1, 0},        // none proposed: 0
      {{0}, -1, 1},       // 0 taken: the greatest plus 1
      {{3, 5}, 7, 7},     // free proposal kept
      {{7, 12, 3}, 7, 13},  // taken proposal: the greatest plus 1
  };
  for (const auto& c : cases) {
    DeleteFileAt(File().c_str());
    Save(c.numbers);
    _NORM_STORE store = Opened();
    EXPECT_EQ(Issue(store, c.proposal), c.expected);
  }
}

// Two windows opened on one file, each adding an object in turn, get two numbers; the
// one whose copy is still the file saves its object.
TEST_F(NewNormObjectTest, TwoWindowsOnOneFileGetDifferentNumbers) {
  Save({0, 1});
  _NORM_STORE first = Opened(), second = Opened();
  const int32_t number = Issue(first);
  EXPECT_EQ(number, 2);
  first.OBJ_v.push_back(Obj(number));
  EXPECT_TRUE(first.SaveNorms());
  EXPECT_EQ(Issue(second), 3);
  // A number given to a card that was cancelled is not given again either.
  EXPECT_EQ(Issue(first), 4);
  _NORM_STORE third = Opened();
  EXPECT_EQ(Issue(third), 5);
  EXPECT_TRUE(boxes_.texts.empty());
}

// Deleting the object of the highest number keeps the number in the file (LR); a file
// without the attribute reads its highest from the objects and is written without it.
TEST_F(NewNormObjectTest, TheLastObjectDeletedKeepsItsNumber) {
  Save({0, 1, 2});
  EXPECT_EQ(ReadBytes(File()).find("LR="), std::string::npos);
  _NORM_STORE store = Opened();
  store.OBJ_v.pop_back();
  ASSERT_TRUE(store.SaveNorms());
  EXPECT_NE(ReadBytes(File()).find("LR=\"2\""), std::string::npos);
  _NORM_STORE reopened = Opened();
  EXPECT_EQ(reopened.OBJ_v.size(), 2u);
  EXPECT_EQ(Issue(reopened), 3);
  reopened.OBJ_v.clear();
  ASSERT_TRUE(reopened.SaveNorms());
  _NORM_STORE empty = Opened();
  EXPECT_EQ(Issue(empty), 4);
}

// An object of the largest number, as a damaged or hand-made file holds it: a taken
// proposal gets no number below it, a free one stays free to take.
TEST_F(NewNormObjectTest, NoNumberPastTheLargest) {
  Save({3, INT32_MAX});
  const std::string stored = ReadBytes(File());
  _NORM_STORE store = Opened();
  int32_t proposal = 3;
  EXPECT_FALSE(NewNormObject(store, EnterpriseData(), proposal, nullptr));
  EXPECT_EQ(ReadBytes(File()), stored);
  const std::string said = "Нет свободного регистрационного номера объекта: " + ShownPath(File().c_str()).str();
  EXPECT_EQ(boxes_.texts, std::vector<std::string>{said});
  EXPECT_EQ(Issue(store, 5), 5);
}

// A file that does not read gives no number and stays as it is.
TEST_F(NewNormObjectTest, AnUnreadableFileGivesNoNumber) {
  WriteBytes(File(), "<NORM");
  _NORM_STORE store;
  store.INN = "007707083893";
  int32_t proposal = -1;
  EXPECT_FALSE(NewNormObject(store, EnterpriseData(), proposal, nullptr));
  EXPECT_EQ(ReadBytes(File()), "<NORM");
  ASSERT_EQ(boxes_.texts.size(), 1u);
  EXPECT_EQ(boxes_.texts[0], "Файл нормативов не прочитан: " + ShownPath(File().c_str()).str());
}

TEST_F(NewNormObjectTest, DefaultsOfAnEmptySiteRecordAndOfAFullOne) {
  const KoefDefault savedDefaults = _KOEF_DEFAULT;
  const int32_t savedPodr = _PODRINFO.id;
  _KOEF_DEFAULT.d_oktmo = "28701000";
  _KOEF_DEFAULT.d_okato_reg = 28;
  _PODRINFO.id = 42;
  _USER_REC user;
  user.name = "Иванова М.П.";
  int32_t proposal = -1;
  _NORM_STORE store = Opened();
  _NORM_OBJ obj = NewNormObject(store, EnterpriseData(), proposal, &user).value();
  EXPECT_EQ(obj.A, "Адрес");
  EXPECT_EQ(obj.N, "Объект");
  EXPECT_EQ(obj.M, "28701000");
  EXPECT_EQ(obj.S, 28);
  EXPECT_EQ(obj.UI, 42);
  EXPECT_EQ(obj.RI, "Иванова М.П.");
  EXPECT_FALSE(obj._changed);
  EnterpriseData site;
  site.A = "ул. Мира, 1";
  site.N = "Цех";
  site.M = "45380000";
  site.S = 77;
  obj = NewNormObject(store, site, proposal, nullptr).value();
  EXPECT_EQ(obj.A, "ул. Мира, 1");
  EXPECT_EQ(obj.N, "Цех");
  EXPECT_EQ(obj.M, "45380000");
  EXPECT_EQ(obj.S, 77);
  EXPECT_TRUE(obj.RI.IsEmpty());
  _KOEF_DEFAULT = savedDefaults;
  _PODRINFO.id = savedPodr;
}

TEST(RegNumberTaken, AnObjectKeepsItsOwnNumber) {
  _NORM_STORE store;
  store.OBJ_v = {Obj(5), Obj(6)};
  EXPECT_FALSE(RegNumberTaken(store, 5, 0));
  EXPECT_TRUE(RegNumberTaken(store, 5, 1));
  EXPECT_TRUE(RegNumberTaken(store, 6, -1));
  EXPECT_FALSE(RegNumberTaken(store, 7, -1));
}

TEST(NormTexts, NumbersDatesAndTypedNumbers) {
  EXPECT_EQ(RegNumberText(0), "0000");
  EXPECT_EQ(RegNumberText(12345), "12345");
  EXPECT_EQ(NormDayText(Midnight(2023, 3, 5), false), "05.03.23");
  EXPECT_EQ(NormDayText(Midnight(2023, 3, 5), true), "05.03.2023");
  const struct {
    const char* text;
    double value;
  } numbers[] = {{"2 048,5", 2048.5}, {"1 234,5", 1234.5}, {"12.25", 12.25}, {"га", 0}, {"", 0}, {"2е2", 200}};
  for (const auto& n : numbers) EXPECT_DOUBLE_EQ(ReadNormNumber(n.text), n.value) << n.text;
}

TEST(ReportPeriod, StartBeforeEndAndAtMostOneYearApart) {
  const struct {
    CTime S, E;
    bool valid;
  } cases[] = {
      {Midnight(2021, 5, 1), Midnight(2021, 5, 1), false},
      {Midnight(2021, 6, 1), Midnight(2021, 5, 1), false},
      {Midnight(2021, 1, 1), Midnight(2022, 12, 31), true},
      {Midnight(2021, 12, 31), Midnight(2023, 1, 1), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportPeriodValid(c.S, c.E), c.valid) << c.S.Format("%d.%m.%Y");
}

TEST(ShareYears, CalendarYearsClippedToThePermit) {
  _PNOOLR_REC permit;
  permit.S = Midnight(2022, 7, 1);
  permit.E = Midnight(2024, 6, 30);
  _PNOOLR_OBJ share;
  FillShareYears(share, &permit);
  EXPECT_EQ(share.period_S, permit.S);
  EXPECT_EQ(share.period_E, permit.E);
  EXPECT_EQ(share.years[0].S, Midnight(2022, 7, 1));
  EXPECT_EQ(share.years[0].E, Midnight(2022, 12, 31));
  EXPECT_DOUBLE_EQ(share.years[0].share, 184.0 / 365);
  EXPECT_DOUBLE_EQ(share.years[1].share, 1.0);
  EXPECT_EQ(share.years[2].E, Midnight(2024, 6, 30));
  EXPECT_DOUBLE_EQ(share.years[2].share, 182.0 / 366);
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(share.years[k].S.GetTime(), 0);
    EXPECT_EQ(share.years[k].share, 0);
  }
  FillShareYears(share, nullptr);
  EXPECT_EQ(share.period_S.GetTime(), 0);
  for (const _PNOOLR_YEAR& year : share.years) EXPECT_EQ(year.share, 0);
}

// A store with two permits, the first with two reports, and an object with a share of
// the first permit that has a part of its first report.
_NORM_STORE ChoiceStore() {
  _NORM_STORE store;
  for (int p = 0; p < 2; ++p) {
    _PNOOLR_REC permit;
    permit.ID.Format("permit%d", p);
    permit.N = 10 + p;
    permit.N_SUF = p == 0 ? "-Р" : "";
    permit.S = Midnight(2022, 1, 1);
    permit.E = Midnight(2026, 12, 31);
    store.PNOOLR_v.push_back(permit);
  }
  for (int r = 0; r < 2; ++r) {
    _TEHO_REC report;
    report.ID.Format("report%d", r);
    report.S = Midnight(2022 + r, 1, 1);
    report.E = Midnight(2022 + r, 12, 31);
    report.DR = r == 0 ? Midnight(2023, 2, 1) : CTime();
    store.PNOOLR_v[0].TEHO_v.push_back(report);
  }
  _NORM_OBJ obj;
  _PNOOLR_OBJ share;
  share.ID = "PERMIT0";  // identifiers compare without regard to case
  _TO_OBJ part;
  part.ID = "report0";
  share.TO_OBJ_v.push_back(part);
  obj.PNOOLR_OBJ_v.push_back(share);
  store.OBJ_v.push_back(obj);
  return store;
}

TEST(CardChoices, PermitsNotYetSharedAndReportsWithoutAPart) {
  const _NORM_STORE store = ChoiceStore();
  const _NORM_OBJ& obj = store.OBJ_v[0];
  const std::vector<_ID_NAME_ITEM> permits = PermitChoices(store, obj);
  ASSERT_EQ(permits.size(), 2u);
  EXPECT_EQ(permits[0].i, -1);
  EXPECT_EQ(permits[0].ni, "Данные без отнесения к ПНООЛР");
  EXPECT_EQ(permits[1].i, 1);
  EXPECT_EQ(permits[1].ni, "№11 с 01.01.2022 по 31.12.2026");
  const std::vector<_ID_NAME_ITEM> reports = ReportChoices(store, obj, obj.PNOOLR_OBJ_v[0]);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].ni, "Данные без отнесения к ТО ПНООЛР № 10-Р");
  EXPECT_EQ(reports[1].i, 1);
  EXPECT_EQ(reports[1].ni, "ТО с 01.01.2023 по 31.12.2023  ПНООЛР № 10-Р");
  const std::vector<_ID_NAME_ITEM> unlinked = ReportChoices(store, obj, _PNOOLR_OBJ());
  ASSERT_EQ(unlinked.size(), 1u);
  EXPECT_EQ(unlinked[0].ni, "Данные без отнесения к ТО ПНООЛР № 0");
}

TEST(CardRows, PermitAndReportTextsAndTheirAbsence) {
  _NORM_STORE store = ChoiceStore();
  const ShareRowTexts share = ShareRow(store, store.OBJ_v[0].PNOOLR_OBJ_v[0]);
  EXPECT_EQ(share.number, "10-Р");
  EXPECT_EQ(share.start, "01.01.22");
  EXPECT_EQ(share.end, "31.12.26");
  const PartRowTexts part = PartRow(store, store.OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v[0]);
  EXPECT_EQ(part.registered, "01.02.23");
  EXPECT_EQ(part.start, "01.01.22");
  const PartRowTexts unlinked = PartRow(store, _TO_OBJ());
  EXPECT_EQ(unlinked.registered, "---");
  EXPECT_EQ(unlinked.start, "---");
  EXPECT_EQ(unlinked.end, "---");
  store.PNOOLR_v.erase(store.PNOOLR_v.begin());  // the permit removed from the store
  const ShareRowTexts removed = ShareRow(store, store.OBJ_v[0].PNOOLR_OBJ_v[0]);
  EXPECT_EQ(removed.number, "--");
  EXPECT_EQ(removed.start, "--");
  EXPECT_EQ(removed.end, "--");
}

// A catalogue of one waste listing an older code of each link kind 0 to 3.
class TehoGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::swap(saved_, FKKO_SPR);
    _FKKO_REC lamps;
    lamps.F4 = "47110101521";
    lamps.N = "Лампы ртутные";
    for (int kind = 0; kind <= 3; ++kind) {
      _FKKO_OF old;
      old.F.Format("353301001%d321", kind);
      old.L = kind;
      lamps.of_v.push_back(old);
    }
    FKKO_SPR.fkko2017_v.push_back(lamps);
    FKKO_SPR.fkko2002_v.emplace_back();  // the old catalogue counts as read
  }
  void TearDown() override { std::swap(saved_, FKKO_SPR); }
  FkkoCatalog saved_;
};

TEST_F(TehoGridTest, OlderCodesFillTheCodeOrShowTheirMarks) {
  for (int kind = 0; kind <= 3; ++kind) {
    _TO_OBJ part;
    _OOT_REC& row = part.OOT_v.emplace_back();
    row.F.Format("353301001%d321", kind);
    RefreshTehoRow(row);
    EXPECT_EQ(row.F4, kind == 0 ? "47110101521" : "") << kind;
    EXPECT_EQ(row.fkko_name, "Лампы ртутные");
    const CString marks = CString("***").Left(kind);
    EXPECT_EQ(TehoCellText(part, 0, TO_COL_NAME), marks + "Лампы ртутные") << kind;
    EXPECT_EQ(TehoCellText(part, 0, TO_COL_CODE), CString("47110101521") + marks) << kind;
  }
}

TEST_F(TehoGridTest, PermitNameUnknownCodeAndAmounts) {
  _TO_OBJ part;
  _OOT_REC& row = part.OOT_v.emplace_back();
  row.F4 = "47110101521";
  row.SN = "Лампы из проекта";
  row.OR = 5;
  RefreshTehoRow(row);
  EXPECT_EQ(TehoCellText(part, 0, TO_COL_NAME), "Лампы из проекта");
  EXPECT_EQ(row.fkko_name, "Лампы ртутные");
  EXPECT_EQ(TehoCellText(part, 0, TO_COL_NUMBER), "1");
  EXPECT_EQ(TehoCellText(part, 0, TO_COL_START_MASS), "5");
  EXPECT_EQ(TehoCellText(part, 0, TO_COL_START_OBJECT), "");
  EXPECT_EQ(TehoCellText(part, 1, TO_COL_NAME), "");
  _OOT_REC unknown;
  unknown.F4 = "99999999999";
  RefreshTehoRow(unknown);
  EXPECT_EQ(unknown.fkko_name, "99999999999 НЕ НАЙДЕН!");
}

TEST(TehoCells, TypedCellsAndFields) {
  _OOT_REC row;
  row.OR = 5;
  double before = -1;
  EXPECT_TRUE(StoreTehoCell(row, TO_COL_START_MASS, "0", before));
  EXPECT_EQ(before, 5);
  EXPECT_EQ(row.OR, 0);
  EXPECT_TRUE(StoreTehoCell(row, TO_COL_START_OBJECT, "12ab", before));
  EXPECT_EQ(row.ON1, 12);
  EXPECT_TRUE(StoreTehoCell(row, TO_COL_NORM, "1,25", before));
  EXPECT_DOUBLE_EQ(row.ON, 1.25);
  EXPECT_FALSE(StoreTehoCell(row, TO_COL_CODE, "1", before));
  const struct {
    const char* text;
    double value;
  } fields[] = {{"3,2е1", 32}, {" 1,5е2 ", 150}, {"-4", 0}, {"x", 0}};
  for (const auto& f : fields) EXPECT_DOUBLE_EQ(ReadTehoNumber(f.text), f.value) << f.text;
}

}  // namespace norm_obj_rules_test
