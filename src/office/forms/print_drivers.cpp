#include "office/forms/print_drivers.h"

#include <algorithm>
#include <iterator>

#include "office/forms/cplat182.h"
#include "office/forms/discharge_forms.h"
#include "office/forms/form_common.h"
#include "office/forms/othod182.h"
#include "office/forms/payment_calc_2018.h"
#include "office/forms/payment_calc_2019.h"
#include "office/forms/peredv182.h"
#include "office/forms/section182.h"
#include "office/forms/stationary_forms.h"
#include "office/forms/title_pages.h"
#include "office/forms/waste_forms.h"

namespace print_drivers {

bool Yearly(const _DECL_CALC& decl) { return decl.items.front().K > 4; }
bool From2019(const _DECL_CALC& decl) { return decl.items.front().Y > 2018; }

// The section drivers' walk: the form of every item whose section has rows, a new
// section before each once one has printed.
template <typename HasRows, typename Form>
bool PrintSection(_DECL_CALC& decl, HasRows hasRows, Form form) {
  if (!WordConnected(decl)) {
    ShowWordMissing();
    return false;
  }
  bool printed = false;
  for (size_t i = 0; i < decl.items.size(); ++i) {
    if (!hasRows(decl.items[i])) continue;
    if (i > 0 && printed) DeclWord(decl)->GoToEnd();
    if (form(static_cast<int32_t>(i))) printed = true;
  }
  return printed;
}

// Discharges or storm water: the yearly form of the period's year.
bool PrintWaterSection(_DECL_CALC& decl, bool storm) {
  return PrintSection(
      decl, [storm](const _DECL_OBJ_CALC& item) { return !(storm ? item.LV : item.VD).rows.empty(); },
      [&](int32_t i) {
        if (!Yearly(decl)) return PrintSbros182(decl, i, storm);
        return From2019(decl) ? PrintDischargeForm2019(decl, i, storm) : PrintDischargeForm2018(decl, i, storm);
      });
}

}  // namespace print_drivers

void PrintTitleForms(_DECL_CALC& decl) {
  if (!WordConnected(decl)) return ShowWordMissing();
  if (decl.items.empty()) return;
  const _DECL_OBJ_CALC& first = decl.items.front();
  if (first.K > 4) PrintTitlePageYear(decl, first);
  else PrintTitlePageQuarter(decl, first);
}

void PrintPaymentCalcForms(_DECL_CALC& decl) {
  using namespace print_drivers;
  if (!WordConnected(decl)) return ShowWordMissing();
  const size_t n = decl.items.size();
  for (size_t i = 0; i < n; ++i) {
    const std::vector<_ACCRUAL_REC>& charges = decl.items[i].charges;
    if (decl.with_payments && charges.empty()) continue;
    if (!Yearly(decl)) PrintCplat182(decl, charges);
    else if (From2019(decl)) PrintPaymentCalc2019(decl, charges);
    else PrintPaymentCalc2018(decl, charges);
    if (!decl.with_payments && i + 1 < n) DeclWord(decl)->GoToEnd();
  }
}

bool PrintStationaryForms(_DECL_CALC& decl) {
  using namespace print_drivers;
  return PrintSection(
      decl, [](const _DECL_OBJ_CALC& item) { return !item.ST.rows.empty(); },
      [&](int32_t i) {
        if (!Yearly(decl)) return PrintStac182(decl, i);
        return From2019(decl) ? PrintStationaryForm2019(decl, i) : PrintStationaryForm2018(decl, i);
      });
}

bool PrintMobileForms(_DECL_CALC& decl) {
  return print_drivers::PrintSection(
      decl, [](const _DECL_OBJ_CALC& item) { return !item.PR.rows.empty(); },
      [&](int32_t i) { return PrintPeredv182(decl, i); });
}

bool PrintDischargeForms(_DECL_CALC& decl) { return print_drivers::PrintWaterSection(decl, false); }

bool PrintStormWaterForms(_DECL_CALC& decl) { return print_drivers::PrintWaterSection(decl, true); }

void PrintWasteForms(_DECL_CALC& decl) {
  using namespace print_drivers;
  if (!WordConnected(decl)) return ShowWordMissing();
  size_t total = 0;
  for (const _DECL_OBJ_CALC& item : decl.items) total += item.waste_groups.size() + item.waste_groups_89.size();
  size_t done = 0;
  auto next = [&] {
    if (++done < total) DeclWord(decl)->GoToEnd();
  };
  for (_DECL_OBJ_CALC& item : decl.items) {
    for (WasteGroup& group : item.waste_groups) {
      const _WSO_REC& site = group.place;
      if (!Yearly(decl))
        PrintOthod182(decl, group.block, item, site.i == 0, site.razm_spec != 0, site);
      else if (From2019(decl))
        PrintWasteForm2019(decl, group, item, site.i == 0, site.razm_spec != 0, site);
      else
        PrintWasteForm2018(decl, group, item, site.i == 0, site.razm_spec != 0, site);
      next();
    }
    for (WasteGroup& group : item.waste_groups_89) {
      const _WSO_REC& site = group.place;
      PrintWasteForm2019(decl, group, item, site.i == 0, site.razm_spec != 0, site);
      next();
    }
  }
}

void PrintFullReport(_DECL_CALC& decl, bool separatorAfterPrintedOnly) {
  PrintTitleForms(decl);
  DeclWord(decl)->GoToEnd();
  PrintPaymentCalcForms(decl);
  const bool waste = decl.n_waste_groups != 0 || decl.n_waste_groups_89 != 0;
  const bool present[] = {decl.n_stationary != 0, decl.n_mobile != 0, decl.n_discharge != 0, decl.n_storm != 0,
                          waste};
  bool (*const drivers[])(_DECL_CALC&) = {PrintStationaryForms, PrintMobileForms, PrintDischargeForms,
                                          PrintStormWaterForms};
  if (std::find(std::begin(present), std::end(present), true) != std::end(present)) {
    DeclWord(decl)->GoToEnd();
    DeclWord(decl)->SetOrientationAtEnd(1);
  }
  for (size_t i = 0; i < std::size(drivers); ++i) {
    if (!present[i]) continue;
    const bool printed = drivers[i](decl);
    const bool later = std::find(present + i + 1, std::end(present), true) != std::end(present);
    if (later && (printed || !separatorAfterPrintedOnly)) DeclWord(decl)->GoToEnd();
  }
  if (waste) PrintWasteForms(decl);
  if (decl.form_flag_3) FillTitlePageCounts(decl);
}
