#include "model/orderings.h"

#include <algorithm>
#include <utility>

#include "common/number_format.h"

namespace {

template <typename Node>
void SortByNumber(std::vector<Node>& list) {
  std::sort(list.begin(), list.end(), [](const Node& a, const Node& b) { return a.I < b.I; });
}

}  // namespace

void SortEnterpriseList(std::vector<EnterpriseData>& list) {
  std::sort(list.begin(), list.end(),
            [](const EnterpriseData& a, const EnterpriseData& b) { return a.___I < b.___I; });
}

void SortEnterpriseFiles(std::vector<EnterpriseFile>& list) {
  std::sort(list.begin(), list.end(), [](const EnterpriseFile& a, const EnterpriseFile& b) {
    return a.OBJ.___I < b.OBJ.___I;
  });
}

// Compares the fields themselves: for years from 1970 and quarters 1 to 5 this is the
// order of the periods' first moments (month K of year Y, plus N seconds), without
// converting any local time.
void SortPeriods(std::vector<PeriodData>& list) {
  std::sort(list.begin(), list.end(), [](const PeriodData& a, const PeriodData& b) {
    if (a.Y != b.Y) return a.Y < b.Y;
    if (a.K != b.K) return a.K < b.K;
    return a.N < b.N;
  });
}

void SortStationaryRows(std::vector<StationaryEmissionRow>& rows) {
  const auto key = [](const StationaryEmissionRow& r) { return static_cast<double>(r.NI) * 10000 + r.C; };
  std::sort(rows.begin(), rows.end(),
            [&](const StationaryEmissionRow& a, const StationaryEmissionRow& b) { return key(a) < key(b); });
}

void SortAirInventoryYears(std::vector<AirInventoryYear>& list) {
  std::sort(list.begin(), list.end(),
            [](const AirInventoryYear& a, const AirInventoryYear& b) { return a.Y < b.Y; });
}

void SortAirInvCeh(std::vector<AirInvCeh>& list) { SortByNumber(list); }
void SortAirInvUch(std::vector<AirInvUch>& list) { SortByNumber(list); }
void SortAirInvVbr(std::vector<AirInvVbr>& list) { SortByNumber(list); }
void SortAirInvVid(std::vector<AirInvVid>& list) { SortByNumber(list); }

void SortWasteRowsByClass(std::vector<WasteRow>& list) {
  std::sort(list.begin(), list.end(),
            [](const WasteRow& a, const WasteRow& b) { return a.O < b.O; });
}

// The codes are read once, then the rows are put in the order of their codes. A code
// is read as the original's C library reads a number: "nan" is 0, never a value that
// compares neither less nor greater and so breaks the sort.
void SortWasteRowsByCode(std::vector<WasteRow>& list) {
  std::vector<std::pair<double, size_t>> keys;
  keys.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(AtofDecimal(list[i].F), i);
  std::sort(keys.begin(), keys.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<WasteRow> sorted;
  sorted.reserve(list.size());
  for (const auto& key : keys) sorted.push_back(std::move(list[key.second]));
  list = std::move(sorted);
}

void EnterpriseData::sort_OTP() { SortPeriods(OTP_v); }
