#pragma once
// The texts the periods page shows of a period: the cells of its row in the period
// list, the caption over the page and the reading of the typed factor.

#include <vector>

#include "model/period_data.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"

// The columns of the period list.
enum : int {
  kColIndex = 0, kColYear, kColQuarter, kColNumber, kColEntered, kColLocked, kColStationary, kColMobile,
  kColDischarge, kColWaste, kColTko, kColStorm, kColTotal, kColSubdivision, kColDeclared, kColCorrection,
  kColPayable, kPeriodColumnCount
};

// "3" or "-" for the whole year, with "#" when the period is not to be exported.
CString QuarterCell(const PeriodData& period);
// The lock date as "dd.mm.yy" while the period is locked, else empty.
CString LockDateCell(const PeriodData& period);
// The declared amount as money while it is above 0, else empty.
CString DeclaredAmountCell(const PeriodData& period);
// Every cell of the row of a recalculated period, in column order.
std::vector<CString> PeriodRowCells(const PeriodData& period, int index);

// "Отчетный период: 2014 год 3 кв. № 2" and its shorter forms; null: "отсутствует".
CString ReportPeriodCaption(const PeriodData* period);

// A typed factor: "," read as ".", the leading number taken (0 when there is none),
// its magnitude kept.
double ParseFactor(const char* text);

// The face of the category labels: solid for categories 1 to 4, the grey gradient for
// none (5) or anything else.
struct CategoryFace {
  COLORREF face = 0;
  COLORREF end = 0;
  bool gradient = false;
  bool showsNoFactor5 = false;  // the box "Не применять коэф.5 ..." is shown
};
CategoryFace CategoryFaceOf(int category);
