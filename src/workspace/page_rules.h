#pragma once
// The rules of the workspace that need no window: the read-only rule over the user's
// role and the current period, the two captions, the period's total and the restore of a
// section from the site's file.

#include <cstdint>
#include <functional>

#include "model/enterprise_data.h"
#include "model/lk_decl_data.h"
#include "model/period_data.h"
#include "model/rep_filter.h"
#include "model/user_spr.h"
#include "platform/text/cstring.h"

struct PageLockRule {
  int lock = 0;               // 1: every page read-only
  bool setsControls = false;  // false: the role-bound controls are left as they are
  bool edit = false;          // the general page's section buttons
  bool lockBoxes = false;     // the periods page's "Заблокировать" and "Не выгружать"
};

// The current period of the site, or null when the index designates none.
const PeriodData* CurrentPeriod(const EnterpriseData& site, int32_t index);
PeriodData* CurrentPeriod(EnterpriseData& site, int32_t index);

PageLockRule ComputePageLock(const EnterpriseData& site, int32_t curPeriod, const _USER_REC* user);

// "Период: отсутствует", or "[KO] 2024 год, 2 кв., № 1" and its shorter forms.
CString FormatPeriodCaption(const EnterpriseData& site, int32_t curPeriod);
// The name (with " [пп № n]" for a site other than 0), CR LF, the address.
CString FormatEnterpriseCaption(const EnterpriseData& site);

// The amount of every section of the period, summed in the order the totals are shown.
double PeriodTotal(const PeriodData& period);

// "Восстановить сохраненные" of a section page: after the user's yes the section (a mode
// of `LoadEnterprisePeriod`) comes back from the open site's file and the page refreshes;
// the changed flag stays as it was either way.
void RestoreSavedSection(const PeriodData& period, int mode, const std::function<void()>& refresh);

// The main window's payer search for an enterprise: list 2, request 0, the INN as the
// title and, when it reads as a number above 0, without its leading zeros as the INN
// looked for; the default flags.
_REP_FILTER PayerSearchRequest(const CString& inn);

// A personal-account export after its collection gave `count` objects: nothing written
// for 0; else the collection's remarks are shown first with the question whether to go
// on, and the data set is written when the user agrees. The message that tells the user
// the outcome, empty when the user stopped.
CString LkExportOutcome(LkDeclData& data, int count);
