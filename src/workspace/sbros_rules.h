#pragma once
// The rules of the water-discharges page that need no window: the grid's cell texts and
// colours, the status line, the order of the rows, the outlet names and the commands
// that change every row of the discharges block.

#include <cstdint>

#include "model/discharge_block.h"
#include "model/period_data.h"
#include "platform/base_types.h"
#include "platform/win/win_types.h"
#include "platform/text/cstring.h"
#include "workspace/grid_number.h"

// The grid's columns.
enum : int {
  kSbColIndex = 0, kSbColName, kSbColOutlet, kSbColOutletName, kSbColVolume, kSbColConc, kSbColBackground,
  kSbColPurification, kSbColMass, kSbColMassRest, kSbColP1, kSbColV1, kSbColM1, kSbColP2, kSbColV2, kSbColM2,
  kSbColP3, kSbColV3, kSbColM3, kSbColPay, kSbColDeclared, kSbColKor, kSbColPayable, kSbColumnCount
};

inline constexpr COLORREF kSbGrey = RGB(200, 200, 200);
inline constexpr COLORREF kSbGreen = RGB(200, 255, 100);

// "Сброс, м3/кв" up to 2015, "Сброс, м3/год" from 2016.
const char* DischargeVolumeCaption(int year);
// The text of a cell of the row.
CString DischargeCellText(const DischargeRow& row, int index, int column);
// The background of a cell; false when the grid's own stays.
bool DischargeCellColor(const DischargeBlock& block, const DischargeRow& row, int column, COLORREF* color);
// The field that a typed number goes into, null for a column that takes none.
double* DischargeEditField(DischargeRow& row, int column);
// The status line for the current row, empty without one.
CString DischargeStatusLine(const DischargeBlock& block, int gridRows, int current);
// Sorts by outlet, then pollutant code.
void SortDischargeRows(DischargeBlock& block);
// Gives every row of the outlet the name (trimmed), or, for an empty name, the outlet's
// first non-empty name.
void SyncOutletName(DischargeBlock& block, int32_t outlet, const CString& name);
// "Очистить значения": the mass, the first permit's norms and the calculation's inputs.
void ClearDischargeValues(DischargeBlock& block);
// "Заполнить: из ПДС -> Всего": M from the first permit's ПДС, divided by 4 when asked.
void FillMassFromPds(DischargeBlock& block, bool quarter);
// The delete question of the row ("--" for a pollutant the reference does not know).
CString DischargeDeleteQuestion(const DischargeRow& row, int index);
// The ПЭК mode on: permit #1 "ПЭК", from 2019 over the period's calendar year.
void ApplyPekMode(DischargeBlock& block, int year);
// The card changed something that matters to the row.
bool DischargeCardChanged(const DischargeRow& before, const DischargeRow& after);
