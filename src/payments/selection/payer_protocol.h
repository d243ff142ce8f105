#pragma once
// The payer protocol of the main window, without windows: a window takes one payer of
// the payer list into the working copy of its distance, acts on it and puts it back.
// Distance 0 and 1 belong to the registry windows of mode 0 and 1, distance 2 to the
// payer found by the main window's find. A take with an action marks the payer with
// its distance (C_org::holder = 100 + distance), so that only that distance frees or
// saves it; a payer marked by another is copied for viewing only. Every operation
// refuses (with the loader's notice) while the payer list is still loading.

#include <cstdint>
#include <vector>

#include "payments/c_org.h"
#include "payments/selection/payer_selection.h"
#include "platform/text/cstring.h"

inline constexpr int kPayerDistances = 3;
extern C_org g_FpWork[kPayerDistances];
extern std::vector<SelectionEntry> g_FpSelection[kPayerDistances];

inline int32_t DistanceMark(int16_t distance) { return 100 + distance; }
inline bool IsPayerDistance(int16_t distance) { return distance >= 0 && distance < kPayerDistances; }

// Steps 1 and 2 of a take: false after "Ошибка индекса плательщика!"; an action on a
// payer held by another is lowered to 0 after "4. Блокировано!".
bool TakePayer(int16_t distance, int32_t payer, int32_t& action);
// The payer into the working copy of the distance.
void CopyPayerToWork(int16_t distance, int32_t payer);
// Frees the payer and, with save, puts the working copy back and saves the payer's
// file; does neither when another distance holds the payer. False when it did nothing.
bool ReleasePayer(int16_t distance, int32_t payer, bool save);
// Action 3: frees the payer, removes the payment, saves the file and refreshes the
// working copy; false after "Ошибка индекса платежа!".
bool DeletePayerPayment(int16_t distance, int32_t payer, int32_t payment);

// Where a report request goes.
enum class ReportRoute { Standard, PayDocs, DistrictPlan, DocGroup, Unknown };
ReportRoute RouteOfReport(int number);
