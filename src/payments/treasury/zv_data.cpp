#include "payments/treasury/zv_data.h"
#include "platform/sys/file_system.h"

#include "common/codes.h"
#include "common/legal_forms.h"
#include "payments/treasury/treasury_payers.h"
#include "payments/treasury/treasury_slots.h"
#include "refbooks/region_old_ref.h"

namespace zv_data {

// Fills a block's record when the line has the block's values (count includes the
// tag and the last field), else shows the block's message with the count.
template <class Record>
void TakeBlock(std::vector<Record>& list, const TreasuryFields& f, int values, const char* message) {
  if (static_cast<int>(f.size()) < values + 1) {
    CString text;
    text.Format(message, static_cast<int>(f.size()));
    return TreasuryMessage(text);
  }
  Record record;
  FillSlots(record, f, MakeSlots({{1, values}}));
  list.push_back(std::move(record));
}

// The text as read when it is not empty and reads as 0, "_" when empty, else empty.
CString KppMark(const CString& kpp) {
  if (kpp.IsEmpty()) return "_";
  return ReadsAsZero(kpp) ? kpp : CString();
}

}  // namespace zv_data

void _ZV_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 3: d3 = TreasuryDate(value); break;
    case 19: d19 = TreasuryDate(value); break;
    case 24: d24 = TreasuryDate(value); break;
    default: s[slot] = value;
  }
}

void _ZVDOC_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 6: a6 = TreasuryAmount(value); break;
    case 8: a8 = TreasuryAmount(value); break;
    case 7: n7 = TreasuryInt(value); break;
    case 9: n9 = TreasuryInt(value); break;
    case 10: n10 = TreasuryInt(value); break;
    default: s[slot] = value;
  }
}

void _ZVDOCOSN_REC::Set(int slot, const CString& value) {
  if (slot == 3) d3 = TreasuryDate(value);
  else s[slot] = value;
}

bool _ZV_DATA::ReadTreasuryZvFile(const CString& path) {
  return ReadTreasuryFileInto(*this, path, false, [&](TreasuryFields& f) { ParseZvLine(f); });
}

void _ZV_DATA::ParseZvLine(TreasuryFields& f) {
  if (f.empty()) return;
  if (IsTreasuryTag(f, "ZV")) zv_data::TakeBlock(ZV_v, f, 24, "err ZV size %d != 24");
  else if (IsTreasuryTag(f, "ZVDOC")) zv_data::TakeBlock(ZVDOC_v, f, 11, "err ZVDOC size %d != 11");
  else if (IsTreasuryTag(f, "ZVDOCOSN")) zv_data::TakeBlock(ZVDOCOSN_v, f, 3, "err ZVDOCOSN size %d != 3");
  else if (IsTreasuryTag(f, "ZVDOCPOL")) zv_data::TakeBlock(ZVDOCPOL_v, f, 8, "err ZVDOCPOL size %d != 8");
}

void _ZV_DATA::ConvertZvToPayments(CReportBuilder* rep) {
  const size_t count = ZV_v.size();
  if (ZVDOC_v.size() != count || ZVDOCOSN_v.size() != count || ZVDOCPOL_v.size() != count) {
    CString text;
    text.Format("Ошибка формата!\n\nФайл: %s\n\nКоличество строк в блоках различно", ShownPath(source_path).GetString());
    TreasuryMessage(text);
  } else {
    items_converted += static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
      const _ZV_REC& zv = ZV_v[i];
      const _ZVDOC_REC& doc = ZVDOC_v[i];
      const _ZVDOCOSN_REC& osn = ZVDOCOSN_v[i];
      const _ZVDOCPOL_REC& pol = ZVDOCPOL_v[i];
      PaymentRecord p;
      p.plat_inn = PadInnLeft(pol.s[2]);
      if (ReadsAsZero(p.plat_inn)) p.I_ = p.plat_inn;
      p.N = FormSob_ToShort(pol.s[1]);
      p.KB = doc.s[2];
      p.K = pol.s[3];
      p.K_ = zv_data::KppMark(pol.s[3]);
      p.O = doc.s[5];
      p.S = static_cast<int16_t>(SubjCodeFromCodeR(p.O));
      p.DS = doc.a8;
      p.T = zv.d24.GetTime() != 0 ? zv.d24 : zv.d19.GetTime() != 0 ? zv.d19 : zv.d3;
      p.PN = TreasuryInt(zv.s[2]);
      // An unset basis date gives an empty date text, not the start of the epoch.
      p.OS.Format("%s № %s от %s", osn.s[1].GetString(), osn.s[2].GetString(), DateField(osn.d3).GetString());
      p.IP = pol.s[2];
      p.KP = pol.s[3];
      p.NP = pol.s[1];
      p.GUID_FK = zv.s[1];
      p.U = 4;
      add_pl(p, rep);
    }
  }
  ZV_v.clear();
  ZVDOC_v.clear();
  ZVDOCOSN_v.clear();
  ZVDOCPOL_v.clear();
}

bool _ZV_DATA::add_pl(PaymentRecord p, CReportBuilder* rep) {
  return AddTreasuryPayment(ORG_v, payers_added, std::move(p), rep, true);
}
