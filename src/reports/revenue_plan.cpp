/*
 * Keeps a plan of yearly and quarterly sums with their facts per district in an XML file that
 * several workstations may change. Load reads the file and remembers the rows as read; the setters
 * and the report facts then change the rows in memory. Save reads the file again under a lock,
 * lets PlanMerge apply just the differences from the remembered rows, writes the result and takes
 * it as the new starting point. Percentages and colours are not stored: Recalc derives them, so it
 * has to run again after figures are loaded or changed.
 */
#include "reports/revenue_plan.h"

#include <algorithm>

#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/keyed_book.h"
#include "common/locked_xml_change.h"
#include "common/number_format.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace revenue_plan {

// Guards the five-element percent and colour arrays as well as the plan and fact getters, which
// are called with the same column index.
bool ValidColumn(int k) { return k >= 0 && k <= 4; }

// YA is taken as stored and not summed from K1 to K4.
PlanYear ReadYear(const pugi::xml_node& node) {
  PlanYear y;
  XmlAttrLong("Y", &y.Y, node);
  XmlAttrDouble("YA", &y.YA, node);
  const char* plans[] = {"K1", "K2", "K3", "K4"};
  const char* facts[] = {"FK1", "FK2", "FK3", "FK4"};
  for (int q = 0; q < 4; ++q) {
    XmlAttrDouble(plans[q], &y.K[q], node);
    XmlAttrDouble(facts[q], &y.FK[q], node);
  }
  return y;
}

void WriteYear(pugi::xml_node parent, const PlanYear& y) {
  pugi::xml_node node = parent.append_child("YEAR");
  XmlAddAttr(node, "Y", y.Y);
  XmlAddDouble(node, "YA", y.YA);
  const char* plans[] = {"K1", "K2", "K3", "K4"};
  const char* facts[] = {"FK1", "FK2", "FK3", "FK4"};
  for (int q = 0; q < 4; ++q) XmlAddDouble(node, plans[q], y.K[q]);
  for (int q = 0; q < 4; ++q) XmlAddDouble(node, facts[q], y.FK[q]);
}

// The stored figures of a year: 0 the annual plan, 1 to 4 the quarters' plans, 5 to 8
// the quarters' facts.
constexpr int kFigures = 9;
// For example, 3 is K[2], the third quarter's plan, and 7 is FK[2], its fact. Nothing checks f, so
// callers keep it from 0 to 8.
double& Figure(PlanYear& y, int f) { return f == 0 ? y.YA : f <= 4 ? y.K[f - 1] : y.FK[f - 5]; }
double FigureOf(const PlanYear& y, int f) { return Figure(const_cast<PlanYear&>(y), f); }

// The same stored fields: the code and every year with its figures.
bool SameRow(const PlanDistrict& a, const PlanDistrict& b) {
  // Years are compared by position, so the same years in another order count as a different row.
  // The name is left out because the file does not hold it.
  if (a.M != b.M || a.years.size() != b.years.size()) return false;
  for (size_t k = 0; k < a.years.size(); ++k) {
    if (a.years[k].Y != b.years[k].Y) return false;
    for (int f = 0; f < kFigures; ++f)
      if (FigureOf(a.years[k], f) != FigureOf(b.years[k], f)) return false;
  }
  return true;
}

size_t CountOf(const std::vector<PlanDistrict>& rows, const CString& code) {
  return static_cast<size_t>(
      std::count_if(rows.begin(), rows.end(), [&](const PlanDistrict& d) { return d.M == code; }));
}

CString Describe(const PlanDistrict& row) { return row.name.IsEmpty() ? row.M : row.M + " " + row.name; }

// This program's rows applied to the rows as stored now. A row as read is found again by
// its code where one row of the code was read and at most one is stored, else by all its
// stored fields; a row added here goes to the end, or into the one stored row of its
// code that another workstation added meanwhile, or into the row of its code whose
// delete here is refused.
struct PlanMerge {
  // Both vectors are held by reference and must outlive the merge; stored is changed in place.
  const std::vector<PlanDistrict>& read;
  std::vector<PlanDistrict>& stored;
  RefusedRecords refused;
  std::vector<int> at;       // the stored row of each row as read, or -1
  std::vector<bool> byCode;  // whether the code alone names the row as read
  std::vector<bool> taken;   // the stored rows found

  PlanMerge(const std::vector<PlanDistrict>& readRows, std::vector<PlanDistrict>& storedRows)
      : read(readRows), stored(storedRows), at(readRows.size(), -1), byCode(readRows.size()),
        taken(storedRows.size(), false) {
    for (size_t i = 0; i < read.size(); ++i) {
      // Set before the search below, which reads it. With two rows of one code the code says
      // nothing about which is which, so all stored figures must match.
      byCode[i] = CountOf(read, read[i].M) == 1 && CountOf(stored, read[i].M) <= 1;
      at[i] = Take([&](const PlanDistrict& d) { return d.M == read[i].M && (byCode[i] || SameRow(d, read[i])); });
    }
  }

  template <class Fits>
  int Take(const Fits& fits) {
    for (size_t s = 0; s < stored.size(); ++s)
      if (!taken[s] && fits(stored[s])) {
        taken[s] = true;
        return static_cast<int>(s);
      }
    return -1;
  }

  // The codes and figures in which the row differs from the row as read, into the target.
  static void TakeChanges(const PlanDistrict& was, const PlanDistrict& row, PlanDistrict& target) {
    // Figures untouched here are not copied, so another workstation's changes to them survive: FK1
    // changed here and FK2 there are both kept. Where both changed the same figure, the one from
    // here wins.
    if (row.M != was.M) target.M = row.M;
    const PlanYear none;
    for (const PlanYear& year : row.years) {
      const PlanYear* before = was.FindYear(year.Y);
      for (int f = 0; f < kFigures; ++f) {
        // A year that was not in the row as read is compared with a default PlanYear, so it
        // reaches the target only through figures that differ from the defaults.
        if (FigureOf(year, f) == FigureOf(before ? *before : none, f)) continue;
        PlanYear* y = target.FindYear(year.Y);
        if (!y) {
          y = &target.years.emplace_back();
          y->Y = year.Y;
        }
        Figure(*y, f) = FigureOf(year, f);
      }
    }
  }

  // The figures of a row added here into a stored row of its code.
  static void Join(const PlanDistrict& row, PlanDistrict& target) {
    // Comparing with an empty row means that figures left at their defaults do not overwrite
    // stored ones.
    PlanDistrict none;
    none.M = row.M;
    TakeChanges(none, row, target);
  }

  void Apply(const std::vector<PlanDistrict>& rows) {
    std::vector<bool> kept(read.size(), false);
    std::vector<const PlanDistrict*> added;
    for (const PlanDistrict& row : rows) {
      const size_t i = static_cast<size_t>(row.read);
      // A second row with the same read index is treated as added, since the first already stands
      // for the row as read. Without a file read is empty, so every row lands here.
      if (row.read < 0 || i >= read.size() || kept[i]) {
        added.push_back(&row);
        continue;
      }
      kept[i] = true;
      // A row not edited here is left to the file, even if another workstation changed or deleted
      // it.
      if (SameRow(read[i], row)) continue;
      if (at[i] >= 0) TakeChanges(read[i], row, stored[static_cast<size_t>(at[i])]);
      else (byCode[i] ? refused.gone : refused.changed).push_back(Describe(row));
    }
    // A row deleted here goes only as it was read: one another workstation changed
    // since stays, and that is said.
    std::vector<bool> dropped(stored.size(), false);
    std::vector<size_t> stays;  // the rows as read whose delete is refused
    for (size_t i = 0; i < read.size(); ++i) {
      if (kept[i]) continue;
      // The cast of -1 gives a meaningless index, so s is used only after at[i] is checked.
      const size_t s = static_cast<size_t>(at[i]);
      if (at[i] >= 0 && SameRow(stored[s], read[i])) dropped[s] = true;
      else if (at[i] >= 0) stays.push_back(i);
      else if (!byCode[i]) refused.changed.push_back(Describe(read[i]));
    }
    // A row added here under the code of one whose delete is refused joins the row that
    // stays, so that the district is not held twice.
    std::vector<PlanDistrict> rowsAdded;
    for (const PlanDistrict* row : added) {
      const auto same = std::find_if(stays.begin(), stays.end(), [&](size_t i) { return read[i].M == row->M; });
      if (same == stays.end()) {
        Add(*row, rowsAdded);
        continue;
      }
      Join(*row, stored[static_cast<size_t>(at[*same])]);
      refused.joined.push_back(Describe(*row));
      // Each staying row absorbs one added row; what remains in stays is reported as kept.
      stays.erase(same);
    }
    for (const size_t i : stays) refused.kept.push_back(Describe(read[i]));
    std::vector<PlanDistrict> rowsNow;
    for (size_t s = 0; s < stored.size(); ++s)
      if (!dropped[s]) rowsNow.push_back(std::move(stored[s]));
    for (PlanDistrict& row : rowsAdded) rowsNow.push_back(std::move(row));
    // The indexes in at refer to the old vector from here on, so Apply can run once per merge.
    stored = std::move(rowsNow);
  }

  void Add(const PlanDistrict& row, std::vector<PlanDistrict>& added) {
    // A code that was also read here, such as one deleted and added again, does not join and
    // becomes a new row.
    const int same = CountOf(read, row.M) == 0 && CountOf(stored, row.M) == 1
                         ? Take([&](const PlanDistrict& d) { return d.M == row.M; })
                         : -1;
    if (same < 0) added.push_back(row);
    else Join(row, stored[static_cast<size_t>(same)]);
  }
};

}  // namespace revenue_plan

PlanYear::PlanYear() {
  for (COLORREF& c : colour) c = GetSysColor(COLOR_WINDOW);
}

// The pointer goes into the years vector and is invalid once a year is added.
PlanYear* PlanDistrict::FindYear(int year) {
  for (PlanYear& y : years)
    if (y.Y == year) return &y;
  return nullptr;
}

const PlanYear* PlanDistrict::FindYear(int year) const { return const_cast<PlanDistrict*>(this)->FindYear(year); }

double PlanDistrict::PlanOf(int year, int k) const {
  const PlanYear* y = FindYear(year);
  return y && revenue_plan::ValidColumn(k) ? y->Plan(k) : 0;
}

double PlanDistrict::FactOf(int year, int k) const {
  const PlanYear* y = FindYear(year);
  return y && revenue_plan::ValidColumn(k) ? y->Fact(k) : 0;
}

double PlanDistrict::PercentOf(int year, int k) const {
  const PlanYear* y = FindYear(year);
  return y && revenue_plan::ValidColumn(k) ? y->percent[k] : 0;
}

COLORREF PlanDistrict::ColourOf(int year, int k) const {
  // A bad column gives 0, which is black, while a missing year gives the window colour.
  if (!revenue_plan::ValidColumn(k)) return 0;
  const PlanYear* y = FindYear(year);
  return y ? y->colour[k] : GetSysColor(COLOR_WINDOW);
}

bool PlanDistrict::SetYearPlan(int year, double value) {
  if (year == 0) return false;
  PlanYear* y = FindYear(year);
  // An unchanged total returns early, so quarters that were set unevenly are not levelled.
  if (y && y->YA == value) return false;
  PlanYear added;
  if (!y) {
    added.Y = year;
    y = &added;
  }
  y->YA = RoundMoney(value);
  const double quarter = RoundMoney(y->YA * 0.25);
  y->K[0] = y->K[1] = y->K[2] = quarter;
  // The last quarter takes the remainder, so the four add up to the year: 133.33 with quarters
  // rounded to 33.33 leaves 33.34.
  y->K[3] = RoundMoney(y->YA - 3 * quarter);
  if (y == &added) years.push_back(added);
  return true;
}

bool PlanDistrict::SetQuarterPlan(int year, int quarter, double value) {
  if (year == 0 || quarter < 1 || quarter > 4) return false;
  PlanYear* y = FindYear(year);
  if (y && y->K[quarter - 1] == value) return false;
  if (!y) {
    years.emplace_back();
    y = &years.back();
    y->Y = year;
  }
  y->K[quarter - 1] = value;
  // The year follows its quarters: with four quarters of 250, setting one to 300 makes YA 1050.
  y->YA = y->K[0] + y->K[1] + y->K[2] + y->K[3];
  return true;
}

void PlanDistrict::Recalc(int year, double P) {
  // Also keeps zero out of the division below.
  if (P < 0.1 || P > 100) P = 100;
  if (year == 0) return;
  for (PlanYear& y : years) {
    if (y.Y != year) continue;
    for (int k = 0; k < 5; ++k) {
      const double plan = y.Plan(k);
      const double fact = y.Fact(k);
      // With P = 80 a plan of 400 becomes 500, so a fact of 450 is 90 percent and gets
      // kPlanBehind.
      y.adjPlan[k] = plan * 100 / P;
      y.percent[k] = y.adjPlan[k] <= 0.01 ? 0 : RoundMoney(fact * 100 / y.adjPlan[k]);
      if (plan == 0 || fact == 0)
        y.colour[k] = kPlanNoData;
      else
        y.colour[k] = y.percent[k] < 100 ? kPlanBehind : kPlanMet;
    }
  }
}

CString RevenuePlan::FilePath() {
  CString path;
  path.Format("%srep_143_data.xml", _sprav_patch.GetString());
  return path;
}

bool RevenuePlan::Read(const pugi::xml_node& root) {
  // Clearing comes first, so reading an empty node is also the way to reset the plan.
  PR_PLAN = 0;
  districts.clear();
  if (!root) return false;
  XmlAttrDouble("PR_PLAN", &PR_PLAN, root);
  for (const pugi::xml_node& node : root.children("OKTMO")) {
    PlanDistrict district;
    XmlAttrStr("M", &district.M, node);
    if (district.M.IsEmpty()) continue;
    for (const pugi::xml_node& yearNode : node.children("YEAR")) {
      PlanYear y = revenue_plan::ReadYear(yearNode);
      // Save rebuilds the file from the rows read, so years skipped here are not written back.
      if (y.Y > 2000) district.years.push_back(y);
    }
    districts.push_back(std::move(district));
  }
  return true;
}

void RevenuePlan::Write(pugi::xml_document& doc) const {
  pugi::xml_node root = doc.append_child("REP143");
  XmlAddDouble(root, "PR_PLAN", PR_PLAN);
  for (const PlanDistrict& district : districts) {
    pugi::xml_node node = root.append_child("OKTMO");
    XmlAddAttr(node, "M", district.M.GetString());
    for (const PlanYear& y : district.years) revenue_plan::WriteYear(node, y);
  }
}

void RevenuePlan::RememberAsRead() {
  readPercent_ = PR_PLAN;
  // Numbering comes before the copy: PlanMerge uses read as an index into readDistricts_.
  for (size_t i = 0; i < districts.size(); ++i) districts[i].read = static_cast<int>(i);
  readDistricts_ = districts;
  changed = false;
}

bool RevenuePlan::Load() {
  pugi::xml_document doc;
  const bool read = LoadXmlFile(doc, FilePath()) && Read(doc.child("REP143"));
  if (!read) Read(pugi::xml_node());
  RememberAsRead();
  return read;
}

bool RevenuePlan::Save() {
  using namespace revenue_plan;
  const CString path = FilePath();
  RevenuePlan stored;
  RefusedRecords refused;
  const bool saved =
      ChangeXmlUnderLock(path, XmlLineEnd::None, "Ошибка сохранения справочника!", [&](pugi::xml_document& doc) {
        // An empty document passes; a foreign root or a doubled attribute stops the save before
        // anything is rebuilt.
        if ((doc.first_child() && !doc.child("REP143")) || HoldsAnAttributeTwice(doc))
          return "Файл не прочитан: " + ShownPath(path);
        // Without a file every row this program holds is its own.
        const bool none = !stored.Read(doc.child("REP143"));
        const std::vector<PlanDistrict> noRows;
        // The percentage is replaced only if it was changed here, so a change made elsewhere
        // stands.
        if (PR_PLAN != (none ? 0 : readPercent_)) stored.PR_PLAN = PR_PLAN;
        PlanMerge merge(none ? noRows : readDistricts_, stored.districts);
        merge.Apply(districts);
        refused = std::move(merge.refused);
        // Write appends a root, so the old one has to go first.
        doc.reset();
        stored.Write(doc);
        return CString();
      });
  // On failure the rows and the remembered state stay as they were, so the same changes can be
  // saved again.
  if (!saved) return false;
  PR_PLAN = stored.PR_PLAN;
  // Replaces the vector, so pointers from FindDistrict end here. Rows taken from the file carry no
  // name, percentages or calculated colours.
  districts = std::move(stored.districts);
  RememberAsRead();
  refused.Say(path);
  return true;
}

PlanDistrict* RevenuePlan::FindDistrict(const CString& code) {
  for (PlanDistrict& district : districts)
    if (district.M == code) return &district;
  return nullptr;
}

bool RevenuePlan::ApplyFactRow(int year, const ReportRow& row) {
  PlanDistrict* district = FindDistrict(row.text[5]);
  if (!district) return false;
  PlanYear* y = district->FindYear(year);
  if (!y) {
    district->years.emplace_back();
    y = &district->years.back();
    y->Y = year;
  }
  // Assigns and does not add: of two report rows with one code the later stays.
  for (int q = 0; q < 4; ++q) y->FK[q] = row.amount[q];
  return true;
}

void RevenuePlan::ApplyReportFacts(const CReportBuilder& report) {
  const int year = report.counters[0];
  // The year's facts are cleared first, so a district absent from the report does not keep old
  // ones.
  for (PlanDistrict& district : districts) {
    PlanYear* y = district.FindYear(year);
    if (!y) continue;
    for (double& fact : y->FK) {
      if (fact != 0) changed = true;
      fact = 0;
    }
  }
  for (const ReportRow& row : report.rows) {
    if (ApplyFactRow(year, row)) {
      changed = true;
      continue;
    }
    // A row whose code is not in the plan is shown to the user and adds no district.
    CString text;
    text.Format("Y = %d, M = %s, d1 = %f, d2 = %f", year, row.text[5].GetString(), row.amount[0], row.amount[1]);
    AfxMessageBox(text);
  }
}

CString PlanDisplayName(const CString& name) {
  CString shown = name;
  shown.Replace("муниципальный район", "м/р");
  shown.Replace("рабочий поселок", "рп");
  return shown;
}
