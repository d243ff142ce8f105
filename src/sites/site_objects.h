#pragma once
// The objects of an enterprise (its site data files) and their calculations (periods):
// the amounts the objects windows show, and the changes their commands make.

#include <vector>

#include "model/enterprise_file.h"
#include "model/period_data.h"
#include "platform/text/cstring.h"

// The charge of a period as the transfer shows it: stationary less its corrections,
// mobile, both waters net of corrections and the waste of OT, net (no TKO).
double CalcCharge(const PeriodData& period);
// "САЛЬДО" of a calculation: the computed less the declared amount, "%.2f", when
// something was declared and the two differ by more than 1.00; else empty.
CString BalanceText(const PeriodData& period);
// "ОШИБКА" of an imported report: "<notes>  |  <errors>", empty when it has neither.
CString MessageCountText(const PeriodData& period);
// The first period of the same year, quarter and report number, -1 when none.
int FindSamePeriod(const EnterpriseData& object, const PeriodData& period);
// Every period of the year and quarter (any report number) removed from the object,
// which is then saved; the number removed. A file that could not be written is said,
// keeps its periods and counts none.
int RemovePeriods(EnterpriseFile& object, int16_t year, int16_t quarter);
// The notes other than code 17 join the errors of an imported report; the notes empty.
void NotesToErrors(PeriodData& period);
// Adds a copy of the period to the object, replacing `replaced` (-1: none), sorted.
void AddCalculation(EnterpriseData& object, const PeriodData& period, int replaced);
// The calculation moved from one object to another (its replaced period, -1 for none).
void MoveCalculation(std::vector<EnterpriseFile>& objects, int source, int period, int receiver, int replaced);
// Saves the receiver and the source of a move together, whole or not at all, after a
// failure and after a kill alike: false with what was refused in *failure, both files then
// as they were (unless it says that the move is left for the next program to complete).
[[nodiscard]] bool SaveTransfer(std::vector<EnterpriseFile>& objects, int receiver, int source, CString& failure);
