/*
 * Reads a statement line by line and turns its operations into payments. ParseLine keeps the date
 * and totals and collects the operations; ORG_v changes only when ConvertToPayments runs, which
 * then empties the operations. A statement read and converted twice adds its payments once,
 * because AddPayment drops repeats, though items_converted counts them both times.
 */
#include "payments/treasury/vipiska_data.h"

#include "payments/treasury/treasury_slots.h"

namespace vipiska_data {

int16_t KindOfCode(const CString& code) {
  static const struct { const char* code; int16_t kind; } kKinds[] = {
      {"PP", 0}, {"UF", 3}, {"SF", 9}, {"UN", 10}, {"SP", 11}, {"RC", 12}};
  for (const auto& k : kKinds)
    if (code.CompareNoCase(k.code) == 0) return k.kind;
  // An unknown or empty code gets the same kind as "PP".
  return 0;
}

bool SamePayment(const PaymentRecord& a, const PaymentRecord& b) {
  // The GUID alone does not decide: two operations with one GUID but different KB stay two
  // payments.
  return a.GUID.CompareNoCase(b.GUID) == 0 && a.PN == b.PN && a.T == b.T && a.DP == b.DP && a.DS == b.DS &&
         a.DPO == b.DPO && a.M.CompareNoCase(b.M) == 0 && a.KB.CompareNoCase(b.KB) == 0;
}

}  // namespace vipiska_data

bool VipiskaData::ReadTreasuryVtFile(const CString& path, uint16_t fromArchive) {
  source_path = path;
  return ReadTreasuryText(
      path, fromArchive != 0,
      [&](const TreasuryFields& h) {
        format_id = h[1];
        fk_field3 = h[3];
      },
      [&](TreasuryFields& f) { ParseLine(f); });
}

void VipiskaData::ParseLine(TreasuryFields& f) {
  if (f.empty()) return;
  const size_t n = f.size();
  if (IsTreasuryTag(f, "VT")) {
    if (n < 4) return;
    const CTime d = TreasuryDate(f[3]);
    // A VT line whose date does not read leaves the earlier date standing.
    if (d.GetTime() != 0) date = d;
  } else if (IsTreasuryTag(f, "VTSUM")) {
    if (n < 11) return;
    for (int i = 0; i < 10; ++i) totals[i] = TreasuryAmount(f[static_cast<size_t>(i) + 1]);
  } else if (IsTreasuryTag(f, "VTOPER")) {
    // The tag, 17 values and the empty last field make 19.
    if (n != 19) {
      CString text;
      text.Format("err VTOPER size: %d != 19", static_cast<int>(n));
      return TreasuryMessage(text);
    }
    static const SlotList kSlots = MakeSlots({{1, 17}});
    _VTOPER_REC op;
    FillSlots(op, f, kSlots);
    VTOPER_v.push_back(std::move(op));
  }
}

void VipiskaData::ConvertToPayments() {
  items_converted += static_cast<int32_t>(VTOPER_v.size());
  for (const _VTOPER_REC& op : VTOPER_v) {
    PaymentRecord p;
    p.SS = op.s[2];
    p.U = vipiska_data::KindOfCode(op.s[2]);
    p.GUID = op.s[1];
    p.PN = op.n3;
    p.T = op.d4;
    p.U_O = op.s[5];
    p.U_M = op.s[6];
    p.DU = op.d7;
    p.DP = op.a8;
    p.DS = op.a9;
    p.DPO = op.a10;
    p._KB = op.s[12];
    p.KB = op.s[13];
    p.M = op.s[15];
    p.IP = op.s[16];
    p.KP = op.s[17];
    // The date is taken at conversion, so statements read together before it all get the last date
    // read.
    p.TV = date;
    AddPayment(p);
  }
  VTOPER_v.clear();
}

bool VipiskaData::AddPayment(PaymentRecord p) {
  for (C_org& group : ORG_v) {
    if (group.INN != p.plat_inn) continue;
    for (const PaymentRecord& q : group.payments)
      if (vipiska_data::SamePayment(q, p)) return false;
    group.payments.push_back(std::move(p));
    return true;
  }
  C_org group;
  group.clear();
  // The key and the name are copied before the payment is moved from.
  group.INN = p.plat_inn;
  group.N = p.N;
  group.payments.push_back(std::move(p));
  ORG_v.push_back(std::move(group));
  ++payers_added;
  return true;
}
