#pragma once
// What the import wizard's lists show: the imported objects that its filters let
// through, the texts of their rows and of their periods' rows, the counters, and the
// entries of its error and object list windows.

#include <vector>

#include "common/id_name_item.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/text/cstring.h"

struct WizardFilter {
  CString inn;   // part of the INN
  CString name;  // part of the object name, blanks and case aside
  bool notSynced = false;      // "Не синхр.": only unlinked objects
  bool toImport = false;       // "Для импорта": only linked objects not yet imported
  bool withErrors = false;     // "С ошибками": objects with a period that has errors or notes
  bool withoutErrors = false;  // "Без ошибок": objects of INNs none of whose periods has errors
};

// The indices of the objects the filter lets through, in list order.
std::vector<int> ListedObjects(const _VORUN_XML_EXPORT& set, const WizardFilter& filter);

// "Тип", "Статус" and "->ПП" of an imported object's row.
CString ObjectKindText(const EnterpriseData& item);
CString ObjectStatusText(const EnterpriseData& item);
CString ObjectLinkText(const EnterpriseData& item);

// The texts of a period's row after "#": year, quarter (a blank for the whole year),
// number, amount, declared amount, balance (empty within 0.01), notes and errors
// ("%d  |  %d", empty without either) and the subdivision (empty for 0).
struct WizardPeriodRow {
  CString year, quarter, number, amount, declared, balance, problems, subdivision;
};
WizardPeriodRow PeriodRowTexts(const PeriodData& period);
// The row of a period of the base, with its amounts computed again as the periods page
// computes them: a copy of the period is recalculated for the enterprise.
WizardPeriodRow BasePeriodRowTexts(const EnterpriseData& object, const PeriodData& period);
// The section totals of an imported period summed again from its rows.
void SumPeriodSections(PeriodData& period);

// Over the listed rows: marked objects, all objects of the set, the periods of the
// listed objects and the marked ones among them.
struct WizardCounters {
  long markedObjects = 0, objects = 0, periods = 0, markedPeriods = 0;
};
WizardCounters CountListed(const _VORUN_XML_EXPORT& set, const std::vector<int>& rows);

// "#": a row's number from 1 with the INN, name and address of its object.
std::vector<_ID_NAME_ITEM> ObjectListEntries(const _VORUN_XML_EXPORT& set, const std::vector<int>& rows);
