#include "reports/revenue_plan.h"

#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/locked_xml_change.h"
#include "common/number_format.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/report_builder.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace revenue_plan {

bool ValidColumn(int k) { return k >= 0 && k <= 4; }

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

// A district row as the file's order names it: its code and how many rows of that code
// come before it (a plan may hold one code twice).
struct RowKey {
  CString M;
  int ordinal = 0;
};

// The row of the key, or null.
template <class Rows>
auto FindRow(Rows& districts, const RowKey& key) -> decltype(districts.data()) {
  int ordinal = 0;
  for (auto& district : districts)
    if (district.M == key.M && ordinal++ == key.ordinal) return &district;
  return nullptr;
}

std::vector<RowKey> RowKeys(const std::vector<PlanDistrict>& districts) {
  std::vector<RowKey> keys;
  for (size_t i = 0; i < districts.size(); ++i) {
    RowKey key{districts[i].M, 0};
    for (size_t k = 0; k < i; ++k) key.ordinal += districts[k].M == key.M;
    keys.push_back(key);
  }
  return keys;
}

// The stored figures of a year: 0 the annual plan, 1 to 4 the quarters' plans, 5 to 8
// the quarters' facts.
constexpr int kFigures = 9;
double& Figure(PlanYear& y, int f) { return f == 0 ? y.YA : f <= 4 ? y.K[f - 1] : y.FK[f - 5]; }

// One change this program made to the plan, by key: a row added or gone, one figure of
// a row's year, the percentage.
struct PlanEdit {
  enum Kind { kPercent, kDropRow, kAddRow, kFigure } kind;
  RowKey row;
  int32_t Y = 0;
  int figure = 0;
  double value = 0;
};

// What turns the plan as read into the plan as it is now, drops first (the later rows
// of a code before the earlier), then additions, then figures.
std::vector<PlanEdit> EditsSince(double readPercent, const std::vector<PlanDistrict>& readRows, double percent,
                                 const std::vector<PlanDistrict>& rows) {
  std::vector<PlanEdit> edits;
  if (percent != readPercent) edits.push_back({PlanEdit::kPercent, {}, 0, 0, percent});
  const std::vector<RowKey> readKeys = RowKeys(readRows), keys = RowKeys(rows);
  for (size_t i = readKeys.size(); i-- > 0;)
    if (!FindRow(rows, readKeys[i])) edits.push_back({PlanEdit::kDropRow, readKeys[i]});
  for (size_t i = 0; i < keys.size(); ++i) {
    const PlanDistrict* before = FindRow(readRows, keys[i]);
    if (!before) edits.push_back({PlanEdit::kAddRow, keys[i]});
    for (PlanYear year : rows[i].years) {
      const PlanYear* readYear = before ? before->FindYear(year.Y) : nullptr;
      PlanYear was = readYear ? *readYear : PlanYear();
      for (int f = 0; f < kFigures; ++f)
        if (Figure(year, f) != Figure(was, f)) edits.push_back({PlanEdit::kFigure, keys[i], year.Y, f, Figure(year, f)});
    }
  }
  return edits;
}

// The row of the key in the plan, added (after the rows of its code) when it is not there.
PlanDistrict& RowOf(std::vector<PlanDistrict>& districts, const RowKey& key) {
  while (!FindRow(districts, key)) districts.emplace_back().M = key.M;
  return *FindRow(districts, key);
}

void ApplyEdits(RevenuePlan& plan, const std::vector<PlanEdit>& edits) {
  for (const PlanEdit& edit : edits) {
    switch (edit.kind) {
      case PlanEdit::kPercent:
        plan.PR_PLAN = edit.value;
        break;
      case PlanEdit::kDropRow:
        if (PlanDistrict* row = FindRow(plan.districts, edit.row))
          plan.districts.erase(plan.districts.begin() + (row - plan.districts.data()));
        break;
      case PlanEdit::kAddRow:
        RowOf(plan.districts, edit.row);
        break;
      case PlanEdit::kFigure: {
        PlanDistrict& row = RowOf(plan.districts, edit.row);
        PlanYear* year = row.FindYear(edit.Y);
        if (!year) {
          year = &row.years.emplace_back();
          year->Y = edit.Y;
        }
        Figure(*year, edit.figure) = edit.value;
        break;
      }
    }
  }
}

}  // namespace revenue_plan

PlanYear::PlanYear() {
  for (COLORREF& c : colour) c = GetSysColor(COLOR_WINDOW);
}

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
  if (!revenue_plan::ValidColumn(k)) return 0;
  const PlanYear* y = FindYear(year);
  return y ? y->colour[k] : GetSysColor(COLOR_WINDOW);
}

bool PlanDistrict::SetYearPlan(int year, double value) {
  if (year == 0) return false;
  PlanYear* y = FindYear(year);
  if (y && y->YA == value) return false;
  PlanYear added;
  if (!y) {
    added.Y = year;
    y = &added;
  }
  y->YA = RoundMoney(value);
  const double quarter = RoundMoney(y->YA * 0.25);
  y->K[0] = y->K[1] = y->K[2] = quarter;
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
  y->YA = y->K[0] + y->K[1] + y->K[2] + y->K[3];
  return true;
}

void PlanDistrict::Recalc(int year, double P) {
  if (P < 0.1 || P > 100) P = 100;
  if (year == 0) return;
  for (PlanYear& y : years) {
    if (y.Y != year) continue;
    for (int k = 0; k < 5; ++k) {
      const double plan = y.Plan(k);
      const double fact = y.Fact(k);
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
  const bool saved =
      ChangeXmlUnderLock(path, XmlLineEnd::None, "Ошибка сохранения справочника!", [&](pugi::xml_document& doc) {
        if (doc.first_child() && !doc.child("REP143")) return "Файл не прочитан: " + ShownPath(path);
        // Without a file every row this program holds is its own.
        const bool none = !stored.Read(doc.child("REP143"));
        const std::vector<PlanDistrict> noRows;
        ApplyEdits(stored, none ? EditsSince(0, noRows, PR_PLAN, districts)
                                : EditsSince(readPercent_, readDistricts_, PR_PLAN, districts));
        doc.reset();
        stored.Write(doc);
        return CString();
      });
  if (!saved) return false;
  PR_PLAN = stored.PR_PLAN;
  districts = std::move(stored.districts);
  RememberAsRead();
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
  for (int q = 0; q < 4; ++q) y->FK[q] = row.amount[q];
  return true;
}

void RevenuePlan::ApplyReportFacts(const CReportBuilder& report) {
  const int year = report.counters[0];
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
