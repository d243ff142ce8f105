#pragma once
// What the penalties window shows of a penalty calculation: the rows of its years and
// quarters lists, of the debit and credit lines, of the penalty rows and of one row's
// day-by-day calculation; the period a new calculation takes; the rate as typed.

#include <cstdint>
#include <vector>

#include "documents/settlement/act_lists.h"

struct _HIST_ITEM;
struct PenaltyBlock;

// "#", "Год", accrued, paid, balance (empty when equal) and "ППБ": the whole-year
// block's accruals when the advances follow the declaration and the year is from
// 2017, else its payments.
std::vector<ListRow> PenaltyYearRows(const KbkSummary& summary, int16_t advanceByDeclaration);
// The four quarters of the year index: "Квартал", accrued, paid, balance and the
// advance (a quarter of the whole-year block) on quarters 1 to 3.
std::vector<ListRow> PenaltyQuarterRows(const KbkSummary& summary, int year);
// "ОКТМО", "КБК", date, amount, basis of each line; the advance lines left out when
// skipAdvances is set.
std::vector<ListRow> PenaltyLineRows(const std::vector<_HIST_ITEM>& lines, bool skipAdvances);
// "#", "ОКТМО", budget recipient, "КБК", its name, penalty, arrears.
std::vector<ListRow> PenaltyRowRows(const std::vector<PenaltyBlock>& rows);
// The day-by-day lines of penalty row i, a debit line's date, amount and basis in the
// debit columns and any other in the credit columns; none for i out of range.
std::vector<ListRow> PenaltyDetailRows(const std::vector<PenaltyBlock>& rows, int i);

// A new calculation's document period: as a new act's, with neither year before 2016.
void ApplyNewPenaltyPeriod(EnterprisePaymentData& doc, CTime now);
// The rate typed in the window: blanks trimmed, a leading "-" and a closing "%" dropped,
// "," read as "."; the empty text is 0. False, with rate unchanged, for a text that is no
// number ("abc", "7,5 годовых", "1e-5").
bool ReadPenaltyRate(const CString& text, double& rate);
