#pragma once
// The payer protocol of the main window, without windows: a window takes one payer of
// the payer list into the working copy of its distance, acts on it and puts it back.
// Distance 0 and 1 belong to the registry windows of mode 0 and 1, distance 2 to the
// payer found by the main window's find. A take with an action marks the payer as held
// by a window (C_org::holder 0, the mark the registry's "Статус" shows) and the
// protocol remembers which distance took it, so that only that distance frees or saves
// it; a payer held by another is copied for viewing only. A take also takes the payer
// file's lock (C_org::GetLockFileName) and refreshes the payer from its file, so that
// the window works on what is stored now and no other program changes the file until
// the payer is released. Every operation refuses (with the loader's notice) while the
// payer list is still loading.

#include <cstdint>
#include <functional>
#include <vector>

#include "payments/c_org.h"
#include "payments/selection/payer_selection.h"
#include "platform/text/cstring.h"

inline constexpr int kPayerDistances = 3;
extern C_org g_FpWork[kPayerDistances];
extern std::vector<SelectionEntry> g_FpSelection[kPayerDistances];

// The busy mark of a payer a window took, whatever its distance.
inline int32_t DistanceMark(int16_t) { return 0; }
inline bool IsPayerDistance(int16_t distance) { return distance >= 0 && distance < kPayerDistances; }

// Steps 1 and 2 of a take: false after "Ошибка индекса плательщика!"; an action on a
// payer held by another is lowered to 0 after "4. Блокировано!", and so is one whose
// file lock another program holds ("Занят: ...") or whose file does not read or is gone.
// A take without an action (a payer selected for viewing) refreshes a payer nobody of
// this program holds from its file.
bool TakePayer(int16_t distance, int32_t payer, int32_t& action);
// The payer into the working copy of the distance.
void CopyPayerToWork(int16_t distance, int32_t payer);
// Frees the payer and, with save, saves the working copy as the payer's file and puts
// it into the list; does neither when another distance holds the payer. A payer taken
// without its file lock is not saved. False when it did nothing or the save failed:
// "Файл плательщика не записан: <path>", the working copy kept, the list and the file
// as they were.
bool ReleasePayer(int16_t distance, int32_t payer, bool save);
// Saves the working copy of the distance as the payer's file while the distance keeps
// the payer taken, so that a window can stay open when it fails; the list takes it once
// written. False after "Файл плательщика не записан: <path>", and without a word when
// the distance does not hold the payer with its file lock.
bool SaveWorkingCopy(int16_t distance, int32_t payer);
// Action 3: removes the payment, saves the file as ReleasePayer does, frees the payer
// and refreshes the working copy; false after "Ошибка индекса платежа!" or a failed save.
bool DeletePayerPayment(int16_t distance, int32_t payer, int32_t payment);

// A search of a registry window (request type 0, list 0 or 1): the payers that pass
// the request into the list of its mode, shown in the open window of that mode.
void FindRegistryPayers(const _REP_FILTER& request);
// An operation of the payer protocol: the payer taken and copied into the working copy
// of the distance, the open registry window of the distance refilled, and the action
// run there (1 payment properties, 2 payer card, 3 delete the payment, 4 split, 5, 6,
// 101, 102 a new payment of registry 0). The card of distance 2, which has no window,
// is the caller's: it runs right after the copy.
void RunPayerOperation(int16_t distance, int32_t payer, int32_t payment, int32_t action,
                       const std::function<void()>& distanceCard = {});

// Where a report request goes.
enum class ReportRoute { Standard, PayDocs, DistrictPlan, DocGroup, Unknown };
ReportRoute RouteOfReport(int number);
