// The merge of a payer file held in memory into its copy on disk: records of kinds
// 0 to 3 are added to the disk copy or update it; nothing of the disk copy is dropped.

#include <cstdint>

#include "payments/c_org.h"

namespace stored_file_merge {

// W takes every field of R, then keeps its own OS, GUID and GUID_FK where they are set.
void ReplaceKeeping(PaymentRecord& w, const PaymentRecord& r) {
  const CString os = w.OS, guid = w.GUID, guidFk = w.GUID_FK;
  w = r;
  if (!os.IsEmpty()) w.OS = os;
  if (!guid.IsEmpty()) w.GUID = guid;
  if (!guidFk.IsEmpty()) w.GUID_FK = guidFk;
}

PaymentRecord* FindFirst(std::vector<PaymentRecord>& list, auto&& match) {
  for (PaymentRecord& w : list)
    if (match(w)) return &w;
  return nullptr;
}

}  // namespace stored_file_merge

void C_org::MergeIntoStoredFile(int32_t& status, int32_t& count, bool saveWhenMissing) {
  namespace sm = stored_file_merge;
  status = 0;
  count = 0;
  C_org copy;
  if (!copy.Load(INN)) {
    status = 1;
    count = static_cast<int32_t>(payments.size());
    if (saveWhenMissing) {
      for (PaymentRecord& r : payments) r.FillPeriod();
      if (!Save()) status = 2;
    }
    return;
  }
  bool changed = false;
  auto append = [&](const PaymentRecord& r) {
    copy.payments.push_back(r);
    changed = true;
    ++count;
  };
  for (const PaymentRecord& r : payments) {
    std::vector<PaymentRecord>& list = copy.payments;
    switch (r.U) {
      case 0: {
        // An empty GUID names nothing: a record without one is stored when its date,
        // number and amount are not stored yet.
        PaymentRecord* w = r.GUID.IsEmpty()
            ? sm::FindFirst(list, [&](const PaymentRecord& x) {
                return x.U == 0 && x.GUID.IsEmpty() && x.T == r.T && x.PN == r.PN && x.DP == r.DP;
              })
            : sm::FindFirst(list, [&](const PaymentRecord& x) { return x.GUID == r.GUID; });
        if (!w) append(r);
        break;
      }
      case 1: {
        PaymentRecord* w = nullptr;
        if (!r.GUID.IsEmpty()) w = sm::FindFirst(list, [&](const PaymentRecord& x) { return x.GUID == r.GUID; });
        if (!w)
          w = sm::FindFirst(list, [&](const PaymentRecord& x) { return x.NZ == r.NZ && x.DZ == r.DZ && x.T == r.T; });
        if (!w) {
          append(r);
        } else if (w->U == 1) {
          if (w->DZ < r.DZ) *w = r;
          changed = true;
        }
        break;
      }
      case 2:
      case 3: {
        const bool notice = r.U == 3;
        auto passA = [&](const PaymentRecord& x) {
          return x.NZ == r.NZ && x.DZ == r.DZ && (!notice || r.DZ.GetTime() != 0 || x.NU == r.NU);
        };
        if (sm::FindFirst(list, passA)) {
          PaymentRecord* w = sm::FindFirst(list, [&](const PaymentRecord& x) {
            return passA(x) && (x.U == 1 || (notice && x.U == 2));
          });
          if (w) {
            sm::ReplaceKeeping(*w, r);
            changed = true;
            ++count;
          }
          break;
        }
        PaymentRecord* w = sm::FindFirst(list, [&](const PaymentRecord& x) {
          if (x.T != r.T || x.DP != r.DP || x.PN != r.PN) return false;
          return notice ? !(x.NZ == r.NZ && x.DZ == r.DZ) : (x.U != 0 && x.U != 3);
        });
        if (w) {
          sm::ReplaceKeeping(*w, r);
          changed = true;
          ++count;
          break;
        }
        if (notice && r.DP == 0.0) {
          w = sm::FindFirst(list, [&](const PaymentRecord& x) { return x.T == r.T && x.PN == r.PN; });
          if (w) {
            if (!r.KB.IsEmpty() && r.KB != w->KB) {
              w->U = r.U;
              w->GUID_FK = r.GUID_FK;
              w->KB = r.KB;
              changed = true;
            }
            if (!r.O.IsEmpty() && r.O != w->O) {
              w->U = r.U;
              w->GUID_FK = r.GUID_FK;
              w->O = r.O;
              changed = true;
            }
            break;
          }
        }
        append(r);
        break;
      }
      default: break;  // refunds and the other kinds stay out of the disk copy
    }
  }
  if (!changed) return;
  for (PaymentRecord& w : copy.payments) w.FillPeriod();
  if (!copy.Save()) status = 2;
}
