#include "reports/revenue_plan.h"

#include <pugixml.hpp>

#include "common/global_state.h"
#include "common/number_format.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "payments/report_builder.h"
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

bool RevenuePlan::Load() {
  PR_PLAN = 0;
  districts.clear();
  changed = false;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, FilePath())) return false;
  const pugi::xml_node root = doc.child("REP143");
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

bool RevenuePlan::Save() {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("REP143");
  XmlAddDouble(root, "PR_PLAN", PR_PLAN);
  for (const PlanDistrict& district : districts) {
    pugi::xml_node node = root.append_child("OKTMO");
    XmlAddAttr(node, "M", district.M.GetString());
    for (const PlanYear& y : district.years) revenue_plan::WriteYear(node, y);
  }
  if (SaveXmlFile(doc, FilePath(), "", XmlLineEnd::None)) {
    changed = false;
    return true;
  }
  AfxMessageBox("Ошибка сохранения справочника!");
  return false;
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
