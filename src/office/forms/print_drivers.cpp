#include "office/forms/print_drivers.h"

#include "office/forms/form_pieces.h"
#include "office/forms/payment_calc_2019.h"
#include "office/forms/title_pages.h"

namespace print_drivers {

bool Yearly(const _DECL_CALC& decl) { return decl.items.front().K > 4; }
bool From2019(const _DECL_CALC& decl) { return decl.items.front().Y > 2018; }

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
    if (Yearly(decl) && From2019(decl)) PrintPaymentCalc2019(decl, charges);
    if (!decl.with_payments && i + 1 < n) DeclWord(decl)->GoToEnd();
  }
}
