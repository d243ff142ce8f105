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

void WasteDistrictRow::merge_rows(std::vector<WasteRow> rows, uint16_t slot) {
  for (WasteRow& row : rows) {
    const double value = row.OS + row.OP;
    const size_t at = FindKind(row);
    if (at != kNone) {
      if (double* sum = SlotSum(kinds[at], slot)) *sum += value;
      continue;
    }
    WasteRow kind;
    kind.clear();
    kind.F = std::move(row.F);
    kind.O = row.O;
    kind.fkko_name = std::move(row.fkko_name);
    kind.class_text = std::move(row.class_text);
    if (double* sum = SlotSum(kind, slot)) *sum = value;
    kindIndex_[KindKey(kind.F, kind.O)] = kinds.size();
    kinds.push_back(std::move(kind));
  }
}

size_t WasteDistrictSummary::FindDistrict(const CString& district) {
  return Lookup(
      districtIndex_, rows, district.str(), [](const WasteDistrictRow& r) { return std::string(Head5(r.district)); },
      [&district](const WasteDistrictRow& r) { return Head5(r.district) == district.str(); });
}

void WasteDistrictSummary::add_group(WasteGroup group, uint16_t slot) {
  const CString district = group.place.M.Left(5);
  const bool counted = slot >= 1 && slot <= 5;
  size_t at = FindDistrict(district);
  if (at == kNone) {
    WasteDistrictRow row;
    row.clear();
    row.district = district;
    districtIndex_[district.str()] = rows.size();
    at = rows.size();
    rows.push_back(std::move(row));
  }
  if (counted) rows[at].merge_rows(std::move(group.block.rows), slot);
}
