// Finding a period of a site and merging an imported record of the same enterprise.

#include "model/enterprise_data.h"

#include <iterator>
#include <utility>

namespace {

template <typename Field>
void FillIfZero(Field& to, const Field& from) {
  if (to == 0) to = from;
}

// Appends the rows; with take they are moved out of from, and an empty list takes
// the other's whole, without a new block for them.
template <typename Row>
void AppendRows(std::vector<Row>& to, std::vector<Row>& from, bool take) {
  if (take && to.empty())
    to.swap(from);
  else if (take)
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  else
    to.insert(to.end(), from.begin(), from.end());
}

// The first permit is taken whole when the receiving block has none; the storm-water
// block keeps its own permit date.
template <typename Block>
void FillPermitR(Block& to, const Block& from, bool withDate) {
  if (to.R) return;
  to.R = from.R;
  to.RN = from.RN;
  if (withDate) to.RD = from.RD;
  to.RS = from.RS;
  to.RE = from.RE;
  to.ID = from.ID;
  to.NER = from.NER;
}

template <typename Block>
void FillPermitR2(Block& to, const Block& from, bool withDate) {
  if (to.R2) return;
  to.R2 = from.R2;
  to.R2N = from.R2N;
  if (withDate) to.R2D = from.R2D;
  to.R2S = from.R2S;
  to.R2E = from.R2E;
  to.ID2 = from.ID2;
}

void FillPermitR3(DischargeBlock& to, const DischargeBlock& from) {
  if (to.R3) return;
  to.R3 = from.R3;
  to.R3N = from.R3N;
  to.R3D = from.R3D;
  to.R3S = from.R3S;
  to.R3E = from.R3E;
  to.ID3 = from.ID3;
}

// Adds an imported period to the receiving one: empty header fields and permits are
// filled, the sums added, every row and error appended (moved with take).
void AddSections(PeriodData& to, PeriodData& from, bool take) {
  FillIfZero(to.IV, from.IV);
  FillIfZero(to.IE, from.IE);
  if (to.VK == 0.0) to.VK = from.VK;
  to.PARAM.SI += from.PARAM.SI;
  to.PARAM.SI1 += from.PARAM.SI1;
  AppendRows(to.PARAM.ERR, from.PARAM.ERR, take);

  FillIfZero(to.OT.MSP, from.OT.MSP);
  FillPermitR(to.OT, from.OT, true);
  FillPermitR2(to.OT, from.OT, true);
  AppendRows(to.OT.rows, from.OT.rows, take);

  FillPermitR(to.ST, from.ST, true);
  FillPermitR2(to.ST, from.ST, true);
  AppendRows(to.ST.rows, from.ST.rows, take);

  AppendRows(to.PRB.rows, from.PRB.rows, take);

  FillPermitR(to.VD, from.VD, true);
  FillPermitR2(to.VD, from.VD, true);
  FillPermitR3(to.VD, from.VD);
  AppendRows(to.VD.rows, from.VD.rows, take);

  FillPermitR(to.LV, from.LV, false);
  FillPermitR2(to.LV, from.LV, false);
  AppendRows(to.LV.rows, from.LV.rows, take);

  FillIfZero(to.UG, from.UG);
  FillIfZero(to.UO, from.UO);
}

PeriodData* FindSamePeriod(std::vector<PeriodData>& periods, const PeriodData& key) {
  for (PeriodData& period : periods)
    if (period.Y == key.Y && period.K == key.K && period.N == key.N) return &period;
  return nullptr;
}

// merge_OBJ; with take the imported periods and rows are moved, not copied.
int32_t MergeRecord(EnterpriseData& to, EnterpriseData& imported, uint8_t accumulate, bool take) {
  if (to.INN != imported.INN) return 0;
  if (!imported.ID_EO.IsEmpty()) to.ID_EO = imported.ID_EO;
  if (!imported.ID_WO.IsEmpty()) to.ID_WO = imported.ID_WO;
  if (!imported.ID_WSO.IsEmpty()) to.ID_WSO = imported.ID_WSO;

  int32_t count = 0;
  for (PeriodData& period : imported.OTP_v) {
    period.inn = to.INN;
    if (!period._impMark) continue;
    ++count;
    PeriodData* same = FindSamePeriod(to.OTP_v, period);
    if (!same) {
      if (take)
        to.OTP_v.push_back(std::move(period));
      else
        to.OTP_v.push_back(period);
    } else if (accumulate) {
      FillIfZero(same->NKK, period.NKK);
      FillIfZero(same->VKA, period.VKA);
      FillIfZero(same->KT, period.KT);
      AddSections(*same, period, take);
    } else {
      // The replacing period keeps the receiving period's file names when it has none.
      if (period.PARAM.LF.IsEmpty()) period.PARAM.LF = same->PARAM.LF;
      if (period.PARAM.LF1.IsEmpty()) period.PARAM.LF1 = same->PARAM.LF1;
      if (take)
        *same = std::move(period);
      else
        *same = period;
    }
  }
  if (count) to.sort_OTP();
  return count;
}

}  // namespace

int32_t EnterpriseData::find_OTP(int16_t year, int16_t quarter, uint16_t number) const {
  int32_t found = -1;
  int highest = -1;
  for (size_t i = 0; i < OTP_v.size(); ++i) {
    const PeriodData& period = OTP_v[i];
    if (period.Y != year || period.K != quarter) continue;
    if (number != 0xFFFF && static_cast<uint16_t>(period.N) == number) return static_cast<int32_t>(i);
    if (period.N > highest) {
      highest = period.N;
      found = static_cast<int32_t>(i);
    }
  }
  return found;
}

int32_t EnterpriseData::merge_OBJ(EnterpriseData& imported, uint8_t accumulate) {
  return MergeRecord(*this, imported, accumulate, false);
}

int32_t EnterpriseData::merge_OBJ(EnterpriseData&& imported, uint8_t accumulate) {
  return MergeRecord(*this, imported, accumulate, true);
}
