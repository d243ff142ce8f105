// The plain rules of the inventory window: new years, node texts and checks, the
// emission source's speed and volume.

#include <gtest/gtest.h>

#include <cmath>

#include "inventory/air/air_inventory_edits.h"

namespace {

// Gives a workshop whose sites carry only a kind and a number. They hold no sources until a test
// pushes some, and every other member keeps its default value.
AirInvCeh Workshop(int32_t number, std::vector<int32_t> sites) {
  AirInvCeh ceh;
  ceh.kind = kInvWorkshop;
  ceh.I = number;
  for (int32_t site : sites) {
    AirInvUch uch;
    uch.kind = kInvSite;
    uch.I = site;
    ceh.UCH_v.push_back(uch);
  }
  return ceh;
}

TEST(InventoryYears, NewYearHoldsTheFourLevelSkeleton) {
  const AirInventoryYear year = NewInventoryYear(2024);
  EXPECT_EQ(year.Y, 2024);
  EXPECT_EQ(year._B, 0);
  // A fresh year is more than an empty list: each level gets exactly one child, so a tree built
  // from it has a node to select at every depth down to the process.
  ASSERT_EQ(year.CEH_v.size(), 1u);
  const AirInvCeh& ceh = year.CEH_v[0];
  ASSERT_EQ(ceh.UCH_v.size(), 1u);
  ASSERT_EQ(ceh.UCH_v[0].VBR_v.size(), 1u);
  ASSERT_EQ(ceh.UCH_v[0].VBR_v[0].VID_v.size(), 1u);
  const AirInvVid& vid = ceh.UCH_v[0].VBR_v[0].VID_v[0];
  // The four levels are read through their common base, so one loop covers them. The order
  // matters: kinds run 1 to 4 from workshop to process, and names follows the same order.
  const _SPR_ITEM* nodes[] = {&ceh, &ceh.UCH_v[0], &ceh.UCH_v[0].VBR_v[0], &vid};
  const char* names[] = {"цех", "участок", "источник", "процесс"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(nodes[k]->kind, k + 1);
    EXPECT_EQ(nodes[k]->I, 1);
    EXPECT_EQ(nodes[k]->N, names[k]);
  }
  EXPECT_EQ(vid.IM, 0);
  EXPECT_TRUE(vid.E_v.empty());
}

TEST(InventoryYears, AddKeepsTheListSortedAndRefusesAYearThere) {
  // The starting list is ascending with a gap, so 2022 has to be inserted in the middle; appending
  // it would fail the order checks.
  std::vector<AirInventoryYear> years = {NewInventoryYear(2019), NewInventoryYear(2024)};
  ASSERT_TRUE(AddInventoryYear(years, 2022));
  ASSERT_EQ(years.size(), 3u);
  EXPECT_EQ(years[0].Y, 2019);
  EXPECT_EQ(years[1].Y, 2022);
  EXPECT_EQ(years[2].Y, 2024);
  // A duplicate is refused by the return value, and the list stays as it was.
  EXPECT_FALSE(AddInventoryYear(years, 2024));
  EXPECT_EQ(years.size(), 3u);
  EXPECT_EQ(YearRowToSelect(years, 2022), 1);
  // Year 0 picks the last row, here 2 of rows 0 to 2, which is the newest year because the list is
  // ascending. An unknown year such as 2030 falls back to row 0, and an empty list gives -1.
  EXPECT_EQ(YearRowToSelect(years, 0), 2);
  EXPECT_EQ(YearRowToSelect(years, 2030), 0);
  EXPECT_EQ(YearRowToSelect({}, 0), -1);
  EXPECT_EQ(FindInventoryYear(years, 2024), 2);
  // Unlike YearRowToSelect, the search has no fallback row: a missing year is -1.
  EXPECT_EQ(FindInventoryYear(years, 2020), -1);
}

TEST(InventoryNodes, DeleteQuestionsNameTheNodeAndItsAncestors) {
  AirInventoryYear year = NewInventoryYear(2024);
  AirInvCeh& ceh = year.CEH_v[0];
  // The path holds pointers into the nested vectors of the year, so the number set through it
  // below changes the year itself. Growing one of those vectors while the path is in use could
  // leave it dangling.
  InvNodePath path{&ceh, &ceh.UCH_v[0], &ceh.UCH_v[0].VBR_v[0], &ceh.UCH_v[0].VBR_v[0].VID_v[0]};
  // The other levels all have number 1, so a 7 shows at once if a text takes its number from the
  // wrong level.
  path.vbr->I = 7;
  EXPECT_EQ(DeleteNodeQuestion(kInvWorkshop, path), "Удалить Цех № 1 - цех ?");
  // Ancestors are listed from the nearest one up, each as header and name. A workshop has none, so
  // its question above ends without a list.
  EXPECT_EQ(DeleteNodeQuestion(kInvSite, path), "Удалить Участок № 1: участок ?\n\n - Цех № 1: цех");
  EXPECT_EQ(DeleteNodeQuestion(kInvSource, path),
            "Удалить Источник выброса № 7: источник ?\n\n - Участок № 1: участок\n - Цех № 1: цех");
  EXPECT_EQ(DeleteNodeQuestion(kInvProcess, path),
            "Удалить Источник выделения № 1: процесс ?\n\n - Источник выброса № 7: источник\n - Участок № 1: "
            "участок\n - Цех № 1: цех");
  EXPECT_EQ(NodeItemText(*path.vbr), "[7] источник");
  EXPECT_EQ(NodeHeaderText(kInvSource, 7), "Источник выброса № 7");
}

TEST(InventoryNodes, NumberChecksByLevel) {
  AirInventoryYear year;
  year.CEH_v = {Workshop(1, {1, 2}), Workshop(2, {5})};
  AirInvVbr source;
  source.kind = kInvSource;
  source.I = 4;
  // Source 4 sits under workshop 2, so its refusal for a source of workshop 1 shows that source
  // numbers are compared across workshops.
  year.CEH_v[1].UCH_v[0].VBR_v.push_back(source);
  AirInvCeh& first = year.CEH_v[0];
  AirInvUch& site2 = first.UCH_v[1];
  AirInvVbr mine;
  mine.I = 3;
  first.UCH_v[0].VBR_v.push_back(mine);
  // Taken only after the push, which may move the sources. The references first and site2 stay
  // valid, since the workshop and site vectors do not grow.
  AirInvVbr& own = first.UCH_v[0].VBR_v[0];
  const CString wrong = "Не корректное значение.";
  const struct {
    int kind;
    InvNodePath path;
    bool adding;
    int32_t number;
    // An empty text means the number is accepted.
    CString expected;
  } cases[] = {
      {kInvSite, {&first, &site2}, false, 1, wrong},           // taken in its workshop
      {kInvSite, {&first, &site2}, false, 5, ""},              // only another workshop's
      {kInvSite, {&first, &site2}, false, 2, ""},              // its own number
      {kInvSite, {&first, &site2}, true, 2, wrong},            // adding: every site counts
      {kInvSite, {&first, &site2}, false, 0, wrong},
      {kInvSource, {&first, &first.UCH_v[0], &own}, false, 4, wrong},  // over the whole year
      {kInvSource, {&first, &first.UCH_v[0], &own}, false, 3, ""},
      {kInvWorkshop, {&first}, false, 2, wrong},
      {kInvWorkshop, {&first}, true, 3, ""},
      {kInvSite, {&first}, false, 3, "Ошибка структуры данных"},
      {9, {}, false, 3, ""},
  };
  for (const auto& c : cases) {
    // The number the node has now, which lets an unchanged number pass when editing. The site case
    // without a site takes the workshop's number, and kind 9 with an empty path gives 0. A source
    // case must have its vbr set, as it is read without a check.
    const int32_t current = c.kind == kInvSite && c.path.uch ? c.path.uch->I
                            : c.kind == kInvSource           ? c.path.vbr->I
                            : c.path.ceh                     ? c.path.ceh->I
                                                             : 0;
    EXPECT_EQ(CheckNodeNumber(c.kind, c.path, &year, c.adding, c.number, current), c.expected)
        << c.kind << " " << c.number;
  }
  // Number 5 is free, yet without a year there is nothing to compare it with, so the structure
  // error is expected.
  EXPECT_EQ(CheckNodeNumber(kInvWorkshop, {&first}, nullptr, false, 5, 1), "Ошибка структуры данных");
}

TEST(InventoryNodes, UpperNodesListTheTotalsOfTheirProcesses) {
  AirInventoryYear year = NewInventoryYear(2024);
  AirInvVbr& vbr = year.CEH_v[0].UCH_v[0].VBR_v[0];
  AirInvSubst a;
  a.I = 301;
  a.G1 = 0.1;
  a.G3 = 0.2;
  a.M1 = 1;
  AirInvSubst b = a;
  b.I = 337;
  vbr.VID_v[0].E_v = {a, b};
  // The copy is made before the push, so it does not depend on storage that the push may move.
  AirInvVid second = vbr.VID_v[0];
  second.I = 2;
  second.E_v = {a};
  second.E_v[0].G2 = 0.25;
  vbr.VID_v.push_back(second);
  const std::vector<AirInvSubst> rows = NodeSubstances(year.CEH_v[0].UCH_v[0]);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].I, 301);
  EXPECT_DOUBLE_EQ(rows[0].sum_M(), 2.0);
  // Quarters are summed over the processes before the largest is taken: 0.2, 0.25 and 0.4 give
  // 0.4. Adding the peak of each process would give 0.2 + 0.25 = 0.45.
  EXPECT_DOUBLE_EQ(rows[0].max_G(), 0.4);  // the third quarter summed beats 0.25
  EXPECT_EQ(rows[1].I, 337);
}

TEST(SourcePage, SpeedAndVolumeByType) {
  // Pi divided by 4, so the area of a round outlet is pi4 times D squared: for D = 2 it is about
  // 3.1416, and volume 1 gives speed 0.3183.
  const double pi4 = 0.7853981633974483;
  struct Step {
    SourceField field;
    double value;
    // Names the partner of the stored field: storing V answers Volume, storing W or a dimension
    // answers Speed. Type 2 answers the same way although its V and W do not change each other.
    SourceTwin twin;
    double speed, volume;
  };
  const struct {
    int type;
    AirInvVbr start;
    std::vector<Step> steps;
  } cases[] = {
      {0, {}, {{SourceField::W, 1, SourceTwin::Speed, 0, 1}, {SourceField::D, 2, SourceTwin::Speed, 1 / (4 * pi4), 1},
               {SourceField::D, 0, SourceTwin::Speed, 0, 1}}},
      {1, {}, {{SourceField::L, 4, SourceTwin::Speed, 0, 0}, {SourceField::S, 0.25, SourceTwin::Speed, 0, 0},
               {SourceField::V, 3, SourceTwin::Volume, 3, 3}}},
      {2, {}, {{SourceField::W, 2, SourceTwin::Speed, 0, 2}, {SourceField::V, 5, SourceTwin::Volume, 5, 2},
               {SourceField::W, 7, SourceTwin::Speed, 5, 7}}},
      {4, {}, {{SourceField::D, 1, SourceTwin::Speed, 0, 0}, {SourceField::V, 2, SourceTwin::Volume, 2, 2 * pi4}}},
  };
  for (const auto& c : cases) {
    // One source goes through all steps of a case, so each step builds on the previous ones. In
    // type 1, L = 4 and S = 0.25 make an area of 1, and V = 3 then gives W = 3. A zero dimension
    // gives speed 0 instead of a division by zero.
    AirInvVbr source = c.start;
    source.T = c.type;
    for (const Step& step : c.steps) {
      EXPECT_EQ(StoreSourceField(source, step.field, step.value), step.twin) << c.type;
      EXPECT_NEAR(source.V, step.speed, 1e-15) << c.type;
      EXPECT_NEAR(source.W, step.volume, 1e-15) << c.type;
    }
  }
  AirInvVbr other;
  other.T = 1;
  EXPECT_EQ(StoreSourceField(other, SourceField::K, 3.9), SourceTwin::None);
  // K holds whole numbers: 3.9 is cut to 3, not rounded, and no partner field follows.
  EXPECT_EQ(other.K, 3);
  // For a type without a rule both results are 0, even with W and D filled in.
  other.T = 9;
  other.W = 1;
  other.D = 1;
  EXPECT_EQ(SourceSpeed(other), 0.0);
  EXPECT_EQ(SourceVolume(other), 0.0);
}

}  // namespace
