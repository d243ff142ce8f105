/*
 * A flag per thread, raised for the life of a scope object, makes SetReferenceName leave names
 * untouched.
 */
#include "calc/amounts_only_recalc.h"

#include "common/text_utils.h"

namespace {

thread_local bool t_amountsOnly = false;

}  // namespace

// Keeping the earlier value lets scopes nest: the inner one's end leaves the outer in force.
AmountsOnlyRecalc::AmountsOnlyRecalc() : previous_(t_amountsOnly) { t_amountsOnly = true; }
AmountsOnlyRecalc::~AmountsOnlyRecalc() { t_amountsOnly = previous_; }

bool RecalcFillsNames() { return !t_amountsOnly; }

void SetReferenceName(CString& name, const CString* entryName) {
  if (t_amountsOnly) return;
  if (entryName) AssignTextBeforeSemicolon(name, *entryName);
  else SetTextIfChanged(name, "--");
}
