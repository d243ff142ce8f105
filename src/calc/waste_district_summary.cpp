#include "calc/waste_district_summary.h"

#include <string>
#include <string_view>

namespace waste_district_summary {

const size_t kNone = static_cast<size_t>(-1);

double* SlotSum(WasteRow& kind, uint16_t slot) {
  switch (slot) {
    case 1: return &kind.M1;
    case 2: return &kind.M2;
    case 3: return &kind.M3;
    case 4: return &kind.M4;
    case 5: return &kind.M5;
    default: return nullptr;
  }
}

// The first sum of a kind just added is the value itself.
void AddToSlot(WasteRow& kind, uint16_t slot, double value, bool first) {
  if (double* sum = SlotSum(kind, slot)) *sum = first ? value : *sum + value;
}

std::string KindKey(const CString& code, int16_t category) {
  std::string key = code.str();
  key += '\t';
  key += static_cast<char>(category & 0xFF);
  key += static_cast<char>((category >> 8) & 0xFF);
  return key;
}

// The first five characters of a text, without a copy.
std::string_view Head5(const CString& text) { return std::string_view(text.str()).substr(0, 5); }

// An index entry stands while its position still holds its key (matches); otherwise,
// and for a key it lacks while the list grew behind it, the index is made again from the
// list (the first position of each key wins).
template <class Item, class KeyOf, class Matches>
size_t Lookup(std::unordered_map<std::string, size_t>& index, const std::vector<Item>& items, const std::string& key,
              KeyOf keyOf, Matches matches) {
  auto found = index.find(key);
  if (found != index.end() && found->second < items.size() && matches(items[found->second])) return found->second;
  if (found == index.end() && index.size() == items.size()) return kNone;
  index.clear();
  for (size_t i = 0; i < items.size(); ++i) index.emplace(keyOf(items[i]), i);
  found = index.find(key);
  return found == index.end() ? kNone : found->second;
}

}  // namespace waste_district_summary

using namespace waste_district_summary;

void WasteDistrictRow::clear() {
  district.Empty();
  kinds.clear();
  kindIndex_.clear();
}

size_t WasteDistrictRow::FindKind(const WasteRow& row) {
  return Lookup(
      kindIndex_, kinds, KindKey(row.F, row.O), [](const WasteRow& k) { return KindKey(k.F, k.O); },
      [&row](const WasteRow& k) { return k.O == row.O && k.F == row.F; });
}

size_t WasteDistrictRow::kind_of(const WasteRow& row, bool& added) {
  const size_t at = FindKind(row);
  added = at == kNone;
  if (!added) return at;
  WasteRow kind;  // made anew: as a row cleared
  kind.F = row.F;
  kind.O = row.O;
  kind.fkko_name = row.fkko_name;
  kind.class_text = row.class_text;
  kindIndex_[KindKey(kind.F, kind.O)] = kinds.size();
  kinds.push_back(std::move(kind));
  return kinds.size() - 1;
}

void WasteDistrictRow::add_row(const WasteRow& row, uint16_t slot) {
  bool added;
  const size_t at = kind_of(row, added);
  AddToSlot(kinds[at], slot, row.OS + row.OP, added);
}

void WasteDistrictRow::merge_rows(std::vector<WasteRow> rows, uint16_t slot) {
  for (const WasteRow& row : rows) add_row(row, slot);
}

void WasteDistrictShare::add_row(const CString& oktmo, const WasteRow& row, uint16_t slot) {
  const std::string_view district = Head5(oktmo);
  size_t at = 0;
  while (at < kinds.size() && !(kinds[at].first->O == row.O && kinds[at].first->F == row.F &&
                                Head5(kinds[at].district) == district))
    ++at;
  if (at == kinds.size()) kinds.push_back({oktmo.Left(5), &row});
  additions.push_back({static_cast<uint32_t>(at), slot, row.OS + row.OP});
}

size_t WasteDistrictSummary::FindDistrict(const CString& district) {
  return Lookup(
      districtIndex_, rows, district.str(), [](const WasteDistrictRow& r) { return std::string(Head5(r.district)); },
      [&district](const WasteDistrictRow& r) { return Head5(r.district) == district.str(); });
}

size_t WasteDistrictSummary::DistrictOf(const CString& oktmo) {
  const CString district = oktmo.Left(5);
  const size_t at = FindDistrict(district);
  if (at != kNone) return at;
  WasteDistrictRow row;
  row.district = district;
  districtIndex_[district.str()] = rows.size();
  rows.push_back(std::move(row));
  return rows.size() - 1;
}

void WasteDistrictSummary::add_group(WasteGroup group, uint16_t slot) {
  WasteDistrictRow& row = rows[DistrictOf(group.place.M)];
  if (slot >= 1 && slot <= 5) row.merge_rows(std::move(group.block.rows), slot);
}

void WasteDistrictSummary::add_share(const WasteDistrictShare& share) {
  // Of each kind of the share: its district, its place there, and whether it is new and
  // not yet added to.
  struct Placed {
    size_t district, kind;
    bool fresh;
  };
  std::vector<Placed> placed;
  placed.reserve(share.kinds.size());
  for (const WasteDistrictShare::Kind& kind : share.kinds) {
    Placed p;
    p.district = DistrictOf(kind.district);
    p.kind = rows[p.district].kind_of(*kind.first, p.fresh);
    placed.push_back(p);
  }
  for (const WasteDistrictShare::Addition& addition : share.additions) {
    Placed& p = placed[addition.kind];
    AddToSlot(rows[p.district].kinds[p.kind], addition.slot, addition.value, p.fresh);
    p.fresh = false;
  }
}
