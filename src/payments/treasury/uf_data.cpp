/*
 * Sorts the tagged lines of a notice file into three lists and later joins them by index into
 * payments. ParseUfLine appends each UF, UFPP and UFPP_N line to its own list, so element i of all
 * three makes one notice and nothing but the position ties them together. A line refused for its
 * size is missing from its list, and the unequal lengths then stop the conversion of everything
 * read so far. Conversion empties the three lists on both paths, while ORG_v and the counters go
 * on growing from file to file.
 */
#include "payments/treasury/uf_data.h"
#include "platform/sys/file_system.h"

#include "common/codes.h"
#include "payments/treasury/treasury_payers.h"
#include "payments/treasury/treasury_slots.h"

namespace uf_data {

// The UF forms by field count (the tag and the empty last field counted).
const SlotList& UfSlots(size_t count) {
  // The ranges are the slots that the fields after the tag fill in order. The 36-field form lacks
  // slot 4, so its field 4 goes to slot 5; the 35-field form lacks slot 12 as well. Another count
  // would fall to the last form, hence the check for 35 to 37 in ParseUfLine.
  static const SlotList k37 = MakeSlots({{1, 35}});
  static const SlotList k36 = MakeSlots({{1, 3}, {5, 35}});
  static const SlotList k35 = MakeSlots({{1, 3}, {5, 11}, {13, 35}});
  return count == 37 ? k37 : count == 36 ? k36 : k35;
}

const SlotList& AllSlots(int last) {
  static const SlotList k18 = MakeSlots({{1, 18}});
  static const SlotList k12 = MakeSlots({{1, 12}});
  return last == 18 ? k18 : k12;
}

// Kind 2 keeps the payment's own requisites from the paid document and the refined
// ones in the U_ fields; kind 3 the refined ones as its own and the paid in the _ fields.
void FillRequisites(PaymentRecord& p, const _UFPP_REC& pp, const _UFPP_N_REC& ppn) {
  // Index i means the same requisite in all five arrays, so a new one needs a place in each and a
  // higher bound in both loops.
  CString* own[] = {&p.NP, &p.IP, &p.KP, &p.O, &p.KB, &p.OS};
  RecordText* refined[] = {&p.U_NP, &p.U_IP, &p.U_KP, &p.U_O, &p.U_KB, &p.U_OS};
  RecordText* paid[] = {&p._NP, &p._IP, &p._KP, &p._O, &p._KB, &p._OS};
  const CString ppText[] = {pp.s[7], pp.s[8], pp.s[9], pp.s[10], pp.s[11], pp.s[15]};
  const CString ppnText[] = {ppn.s[2], ppn.s[3], ppn.s[4], ppn.s[5], ppn.s[7], ppn.s[11]};
  // The caller has to set U before this call, as the branch depends on it.
  if (p.U == 2) {
    for (int i = 0; i < 6; ++i) {
      *own[i] = ppText[i];
      *refined[i] = ppnText[i];
    }
    p.DP = pp.a14;
    p.U_DP = ppn.a10;
  } else {
    for (int i = 0; i < 6; ++i) {
      *own[i] = ppnText[i];
      *paid[i] = ppText[i];
    }
    p.DP = ppn.a10;
    p._DP = pp.a14;
  }
}

}  // namespace uf_data

bool _UF_DATA::ReadTreasuryUfFile(const CString& path, uint16_t fromArchive) {
  return ReadTreasuryFileInto(*this, path, fromArchive != 0, [&](TreasuryFields& f) { ParseUfLine(f); });
}

void _UF_DATA::ParseUfLine(TreasuryFields& f) {
  if (f.empty()) return;
  const size_t n = f.size();
  if (IsTreasuryTag(f, "UF")) {
    if (n < 35) return TreasuryMessage("err UF size < 35");
    if (n > 37) return TreasuryMessage("err UF size >= 36");
    _UF_REC uf;
    FillSlots(uf, f, uf_data::UfSlots(n));
    file_date = uf.d35;
    UF_v.push_back(std::move(uf));
  } else if (IsTreasuryTag(f, "UFPP")) {
    if (n < 19) return TreasuryMessage("err UFPP size");
    _UFPP_REC pp;
    FillSlots(pp, f, uf_data::AllSlots(18));
    UFPP_v.push_back(std::move(pp));
  } else if (IsTreasuryTag(f, "UFPP_N")) {
    if (n < 13) return TreasuryMessage("err UFPP_N size");
    _UFPP_N_REC ppn;
    FillSlots(ppn, f, uf_data::AllSlots(12));
    UFPP_N_v.push_back(std::move(ppn));
  }
}

void _UF_DATA::ConvertUfNotices(CReportBuilder* rep, CString keyFilter, int32_t pnFilter, CTime dateFilter) {
  const size_t count = UF_v.size();
  if (UFPP_v.size() != count || UFPP_N_v.size() != count) {
    CString text;
    text.Format("Ошибка формата!\n\nФайл: %s\n\nКоличество UF = %d не равно UFPP = %d не равно UFPP_N = %d",
                ShownPath(source_path).GetString(), static_cast<int>(count), static_cast<int>(UFPP_v.size()),
                static_cast<int>(UFPP_N_v.size()));
    TreasuryMessage(text);
  } else {
    items_converted += static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
      const _UF_REC& uf = UF_v[i];
      const _UFPP_REC& pp = UFPP_v[i];
      PaymentRecord p;
      p.plat_inn = PadInnLeft(uf.s[20]);
      p.N = uf.s[19];
      p.K = uf.s[21];
      p.BS = uf.s[23];
      p.GUID = pp.s[2];
      p.GUID_FK = uf.s[1];
      p.NZ = uf.s[17];
      p.DZ = uf.d18;
      p.NU = uf.s[2];
      p.DU = uf.d3;
      p.PU = uf.d29;
      p.DO = uf.d35;
      p.T = pp.d6;
      p.PN = pp.n5;
      p.NOTE_UF = pp.s[18];
      // A notice whose slot 35 holds a date counts as confirmed, one without as unconfirmed.
      p.U = p.DO.GetTime() != 0 ? 3 : 2;
      uf_data::FillRequisites(p, pp, UFPP_N_v[i]);
      p.FillPeriod();
      // The key compared is the one PadInnLeft returned, so the filter has to be given in that
      // form too. Notices filtered out are still counted in items_converted.
      if (!keyFilter.IsEmpty() && keyFilter != p.plat_inn) continue;
      if (pnFilter != 0 && pnFilter != p.PN) continue;
      if (dateFilter.GetYear() > 2000 && dateFilter != p.T) continue;
      add_pl(p, rep);
    }
  }
  // Emptied after a mismatch too, or the leftover lines would shift the pairs of the next file.
  UF_v.clear();
  UFPP_v.clear();
  UFPP_N_v.clear();
}

bool _UF_DATA::add_pl(PaymentRecord p, CReportBuilder* rep) {
  return AddTreasuryPayment(ORG_v, payers_added, std::move(p), rep, false);
}
