#pragma once
// The plain rules of the stationary-source inventory window: the skeleton of a new
// year, the years list, the texts of tree nodes and delete questions, the number checks
// of the node dialog and the gas-air mixture's speed and volume of an emission source.

#include <cstdint>
#include <vector>

#include "model/air_inventory.h"
#include "platform/text/cstring.h"

// A node and the nodes above it; the pointers below the node's own level stay null.
struct InvNodePath {
  AirInvCeh* ceh = nullptr;
  AirInvUch* uch = nullptr;
  AirInvVbr* vbr = nullptr;
  AirInvVid* vid = nullptr;
};

// The index of the first entry of the year, -1 when none.
int FindInventoryYear(const std::vector<AirInventoryYear>& years, int year);
// The row the years list selects after a refill: the last entry of the year (0 when none
// is), the last row for year 0; -1 for an empty list.
int YearRowToSelect(const std::vector<AirInventoryYear>& years, int year);
// Adds the new year's skeleton and sorts the list by year; false, changing nothing, when
// the year is there.
bool AddInventoryYear(std::vector<AirInventoryYear>& years, int16_t year);

// "[%ld] %s" with the node's number and name.
CString NodeItemText(const _SPR_ITEM& node);
// "Цех № %ld" ... "Источник выделения № %ld".
CString NodeHeaderText(int kind, int32_t number);
// The default name of a new node of the kind.
const char* NodeDefaultName(int kind);
// The question before a node of the kind is deleted, naming it and its ancestors.
CString DeleteNodeQuestion(int kind, const InvNodePath& path);
// The substances the grid lists for a node of the tree (its kind says which record it
// heads): a process's own, else the totals of every process below the node (one row per
// code, quarters summed).
std::vector<AirInvSubst> NodeSubstances(const _SPR_ITEM& node);

// The node dialog's check of the number typed for the node of the kind: "" when it is
// accepted, else the message. `current` is the edited node's number before the edit.
CString CheckNodeNumber(int kind, const InvNodePath& path, const AirInventoryYear* year, bool adding,
                        int32_t number, int32_t current);

// The gas-air mixture of an emission source: the speed from the volume and the mouth,
// the volume from the speed and the mouth, by source type.
double SourceSpeed(const AirInvVbr& source);
double SourceVolume(const AirInvVbr& source);

// The fields of the emission-source page in which a typed value is stored.
enum class SourceField { K, H, R, D, L, S, X1, Y1, X2, Y2, PS, TC, V, W };
// What else the page rewrites after storing a field.
enum class SourceTwin { None, Speed, Volume };
// Stores the typed value (K as its integer part) and recomputes the speed or the volume
// where the field decides them.
SourceTwin StoreSourceField(AirInvVbr& source, SourceField field, double value);
