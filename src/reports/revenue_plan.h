#pragma once
// The revenue plan by municipal district: per budget recipient (an OKTMO code) and
// year the planned receipts of the year and its quarters and the actual receipts of
// the quarters, kept in the reference folder's rep_143_data.xml. The percentages of
// execution and the cell colours are computed for one year at a time and never stored.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/base_types.h"
#include "platform/text/cstring.h"

class CReportBuilder;
struct ReportRow;

// The colours of the fact and percentage cells (0x00BBGGRR).
inline constexpr COLORREF kPlanNoData = 0x0080FFFF;  // light yellow: no plan or no fact
inline constexpr COLORREF kPlanBehind = 0x000000FF;  // red: below 100 %
inline constexpr COLORREF kPlanMet = 0x0064FFC8;     // light green

// One year of one recipient. Column k is 0 for the whole year, 1 to 4 for a quarter.
struct PlanYear {
  PlanYear();

  int32_t Y = 0;
  double YA = 0;        // planned receipts of the year
  double K[4] = {};     // K1..K4, planned receipts of the quarters
  double adjPlan[5] = {};
  double FK[4] = {};    // FK1..FK4, actual receipts of the quarters
  double percent[5] = {};
  COLORREF colour[5];

  double Plan(int k) const { return k == 0 ? YA : K[k - 1]; }
  // The fact of the year is always the sum of the quarters.
  double Fact(int k) const { return k == 0 ? FK[0] + FK[1] + FK[2] + FK[3] : FK[k - 1]; }
};

// One budget recipient.
struct PlanDistrict {
  CString M;
  std::vector<PlanYear> years;
  CString name;  // shown, looked up from the municipality reference; never stored
  int read = -1;  // its place in the plan as last read or saved; -1 for one added since

  // The first record of the year, or null.
  PlanYear* FindYear(int year);
  const PlanYear* FindYear(int year) const;

  // The values of a year for the grid: 0 (the window colour for a colour) when the
  // district has no record of the year, 0 for a column outside 0 to 4.
  double PlanOf(int year, int k) const;
  double FactOf(int year, int k) const;
  double PercentOf(int year, int k) const;
  COLORREF ColourOf(int year, int k) const;

  // The annual plan, split into four quarters; true when the plan changed.
  bool SetYearPlan(int year, double value);
  // One quarter's plan (1 to 4) with the annual plan their sum; true when it changed.
  bool SetQuarterPlan(int year, int quarter, double value);
  // The adjusted plans, percentages and colours of the year's records, the plan counted
  // at P per cent of itself (P outside 0.1 to 100 counts as 100).
  void Recalc(int year, double P);
};

class RevenuePlan {
 public:
  double PR_PLAN = 0;  // "План, % от факта"
  std::vector<PlanDistrict> districts;
  bool changed = false;

  // The file's path in the reference folder.
  static CString FilePath();
  // Replaces the plan by the file's; false (and an empty plan) when the file is
  // missing, does not parse or has no REP143 root. The plan read is the one later
  // changes are measured against.
  bool Load();
  // Applies what this program changed since it read or saved the plan (rows added or
  // removed, codes, figures, the percentage) to the file as it is then, under its lock,
  // and writes it; without a file the whole plan is written. A row is found again by its
  // code where the code names one row, else by all its stored fields; a change of a row
  // no longer there, and a removal of one another workstation changed, is refused and
  // said, the others saved (a row added here under the code of one whose removal is
  // refused joins the row that stays, said too). The plan is then the file as saved. A held lock ("Занят:
  // ..."), a file that does not read (or holds an attribute twice) and a failed write
  // ("Ошибка сохранения справочника!") are said, leave the plan marked changed and give
  // false.
  [[nodiscard]] bool Save();

  // The first district of the code, or null.
  PlanDistrict* FindDistrict(const CString& code);

  // The row's quarter sums (ReportRow::amount[0..3]) as the facts of the year of the
  // district named by text[5]; false when no district has that code.
  bool ApplyFactRow(int year, const ReportRow& row);
  // The facts of report 17 for its year: every district's record of the year is
  // zeroed first, so a district that met no payment shows 0 rather than an earlier
  // refresh's facts; a row of an unknown code is reported and skipped.
  void ApplyReportFacts(const CReportBuilder& report);

 private:
  // The plan of the REP143 element; false (and an empty plan) without one.
  bool Read(const pugi::xml_node& root);
  void Write(pugi::xml_document& doc) const;
  void RememberAsRead();

  double readPercent_ = 0;  // the plan as last read or saved
  std::vector<PlanDistrict> readDistricts_;
};

// A municipality's name as the plan shows it: "м/р" and "рп" for the long words.
CString PlanDisplayName(const CString& name);
