/*
 * Holds the rules behind editing the air inventory: its years, the numbers and texts of its tree
 * nodes, and the physical fields of an emission source. A node is addressed by its kind and an
 * InvNodePath, which carries the pointers from the workshop down to it. StoreSourceField is the
 * entry for source values: it writes one field, recomputes speed or volume through SourceSpeed or
 * SourceVolume, and reports which of them to show again.
 */
#include "inventory/air/air_inventory_edits.h"

#include <cmath>

#include "model/orderings.h"

namespace air_inventory_edits {

// Turns a squared diameter into the area of a circle.
const double kQuarterPi = 0.7853981633974483;

template <typename Node>
Node MakeNode(int kind, const char* name) {
  Node node;
  node.kind = kind;
  node.I = 1;
  node.N = name;
  return node;
}

}  // namespace air_inventory_edits

int FindInventoryYear(const std::vector<AirInventoryYear>& years, int year) {
  for (size_t k = 0; k < years.size(); ++k)
    if (years[k].Y == year) return static_cast<int>(k);
  return -1;
}

// Unlike FindInventoryYear, this falls back to a row whenever there is one. With 2020, 2021, 2022
// the year 0 gives row 2, 2021 gives row 1 and an unknown 2015 gives row 0.
int YearRowToSelect(const std::vector<AirInventoryYear>& years, int year) {
  if (years.empty()) return -1;
  if (year == 0) return static_cast<int>(years.size()) - 1;
  int row = 0;
  for (size_t k = 0; k < years.size(); ++k)
    if (years[k].Y == year) row = static_cast<int>(k);
  return row;
}

bool AddInventoryYear(std::vector<AirInventoryYear>& years, int16_t year) {
  if (FindInventoryYear(years, year) >= 0) return false;
  years.push_back(NewInventoryYear(year));
  // The new year may land anywhere in the list, so row numbers held from before the call have to
  // be looked up again.
  SortAirInventoryYears(years);
  return true;
}

CString NodeItemText(const _SPR_ITEM& node) {
  CString text;
  text.Format("[%ld] %s", static_cast<long>(node.I), node.N.GetString());
  return text;
}

// The index kind - 1 relies on the four kinds being consecutive from 1 in the order of the table;
// NodeDefaultName depends on the same. Another kind gives an empty text.
CString NodeHeaderText(int kind, int32_t number) {
  static const char* const formats[] = {"Цех № %ld", "Участок № %ld", "Источник выброса № %ld",
                                        "Источник выделения № %ld"};
  CString text;
  if (kind >= kInvWorkshop && kind <= kInvProcess) text.Format(formats[kind - 1], static_cast<long>(number));
  return text;
}

const char* NodeDefaultName(int kind) {
  static const char* const names[] = {"цех", "участок", "источник", "процесс"};
  return kind >= kInvWorkshop && kind <= kInvProcess ? names[kind - 1] : "";
}

// The path must hold the node of the given kind and everything above it, as these pointers are
// read unchecked. For a site that means uch and ceh; vbr and vid may be null.
CString DeleteNodeQuestion(int kind, const InvNodePath& p) {
  CString text;
  const auto n = [](const _SPR_ITEM* node) { return static_cast<long>(node->I); };
  const auto s = [](const _SPR_ITEM* node) { return node->N.GetString(); };
  switch (kind) {
    case kInvWorkshop:
      text.Format("Удалить Цех № %ld - %s ?", n(p.ceh), s(p.ceh));
      break;
    case kInvSite:
      text.Format("Удалить Участок № %ld: %s ?\n\n - Цех № %ld: %s", n(p.uch), s(p.uch), n(p.ceh), s(p.ceh));
      break;
    case kInvSource:
      text.Format("Удалить Источник выброса № %ld: %s ?\n\n - Участок № %ld: %s\n - Цех № %ld: %s", n(p.vbr),
                  s(p.vbr), n(p.uch), s(p.uch), n(p.ceh), s(p.ceh));
      break;
    case kInvProcess:
      text.Format(
          "Удалить Источник выделения № %ld: %s ?\n\n - Источник выброса № %ld: %s\n - Участок № %ld: %s\n - Цех "
          "№ %ld: %s",
          n(p.vid), s(p.vid), n(p.vbr), s(p.vbr), n(p.uch), s(p.uch), n(p.ceh), s(p.ceh));
      break;
    default:
      break;
  }
  return text;
}

// The casts trust node.kind, so it must agree with the node's real type. A process has its own
// list, while the upper levels collect theirs. The caller gets a separate vector, and adding or
// removing rows in it leaves the tree alone.
std::vector<AirInvSubst> NodeSubstances(const _SPR_ITEM& node) {
  std::vector<AirInvSubst> rows;
  switch (node.kind) {
    case kInvWorkshop: static_cast<const AirInvCeh&>(node).collect_substances(rows); break;
    case kInvSite: static_cast<const AirInvUch&>(node).collect_substances(rows); break;
    case kInvSource: static_cast<const AirInvVbr&>(node).collect_substances(rows); break;
    case kInvProcess: rows = static_cast<const AirInvVid&>(node).E_v; break;
    default: break;
  }
  return rows;
}

// An empty result means the number is accepted. A missing year or path pointer is reported as a
// structure error, a number below 1 or one already taken as a wrong value. The path is needed down
// to the node's own level even when adding.
CString CheckNodeNumber(int kind, const InvNodePath& path, const AirInventoryYear* year, bool adding,
                        int32_t number, int32_t current) {
  const CString structure = "Ошибка структуры данных";
  const CString wrong = "Не корректное значение.";
  if (!year) return structure;
  if (number < 1) return wrong;
  const uint8_t add = adding ? 1 : 0;
  bool free = true;
  switch (kind) {
    case kInvWorkshop:
      if (!path.ceh) return structure;
      free = year->CEH_number_free(current, number, add);
      break;
    case kInvSite:
      if (!path.ceh || !path.uch) return structure;
      free = year->UCH_number_free(path.ceh->I, current, number, add);
      break;
    case kInvSource:
      if (!path.ceh || !path.uch || !path.vbr) return structure;
      // Asked without a parent's number, whereas a site is checked with its workshop's number and
      // a process with its source's.
      free = year->VBR_number_free(current, number, add);
      break;
    case kInvProcess:
      if (!path.ceh || !path.uch || !path.vbr || !path.vid) return structure;
      free = year->VID_number_free(path.vbr->I, current, number, add);
      break;
    default:
      break;
  }
  return free ? CString() : wrong;
}

// Volume divided by the opening's area: a circle for types 0, 3 and 4, a rectangle S by L for type
// 1. W 2 with D 1 gives 2 / 0.7854, about 2.55. A missing dimension or volume gives 0 and avoids
// dividing by zero. Types 2 and 5 have no area here, so the stored speed comes back.
double SourceSpeed(const AirInvVbr& s) {
  switch (s.T) {
    case 0:
    case 3:
    case 4:
      return s.W > 0 && s.D > 0 ? s.W / (std::pow(s.D, 2) * air_inventory_edits::kQuarterPi) : 0.0;
    case 1:
      return s.W > 0 && s.L > 0 && s.S > 0 ? s.W / (s.S * s.L) : 0.0;
    case 2:
    case 5:
      return s.V;
    default:
      return 0.0;
  }
}

// The inverse of SourceSpeed over the same areas: D 2 and V 3 give 4 * 3 * 0.7854, about 9.42. For
// types 2 and 5 it returns the stored volume, so assigning the result changes nothing.
double SourceVolume(const AirInvVbr& s) {
  switch (s.T) {
    case 0:
    case 3:
    case 4:
      return std::pow(s.D, 2) * s.V * air_inventory_edits::kQuarterPi;
    case 1:
      return s.V * s.S * s.L;
    case 2:
    case 5:
      return s.W;
    default:
      return 0.0;
  }
}

// A new size or volume moves the speed, and a new speed moves the volume. For type 1 with W 6, S 1
// and L 2, setting L to 3 makes V 2; setting V to 4 then makes W 12.
SourceTwin StoreSourceField(AirInvVbr& s, SourceField field, double value) {
  switch (field) {
    // The fraction is cut off, not rounded: 3.9 is stored as 3.
    case SourceField::K: s.K = static_cast<int32_t>(value); return SourceTwin::None;
    case SourceField::H: s.H = value; return SourceTwin::None;
    case SourceField::R: s.R = value; return SourceTwin::None;
    case SourceField::X1: s.X1 = value; return SourceTwin::None;
    case SourceField::Y1: s.Y1 = value; return SourceTwin::None;
    case SourceField::X2: s.X2 = value; return SourceTwin::None;
    case SourceField::Y2: s.Y2 = value; return SourceTwin::None;
    case SourceField::PS: s.PS = value; return SourceTwin::None;
    case SourceField::TC: s.TC = value; return SourceTwin::None;
    case SourceField::D: s.D = value; break;
    case SourceField::L: s.L = value; break;
    case SourceField::S: s.S = value; break;
    case SourceField::W: s.W = value; break;
    case SourceField::V:
      // Stored first, because SourceVolume reads the speed from s.
      s.V = value;
      s.W = SourceVolume(s);
      return SourceTwin::Volume;
  }
  // Reached by D, L, S and W through their break, after the new value is in place. An unknown type
  // sets the speed to 0 here.
  s.V = SourceSpeed(s);
  return SourceTwin::Speed;
}
