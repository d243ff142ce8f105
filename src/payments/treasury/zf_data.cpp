/*
 * Reads files of two sender systems, whose lines differ in layout, into one pair of lists and
 * converts these by index into payments of kind 1. The header has to come first, since its sender
 * field picks the parser for the lines after it. Element i of ZF_v belongs to element i of ZFPP_v
 * by position alone, so one refused line makes the lengths differ and the conversion then drops
 * everything read. Both lists are emptied either way, while ORG_v keeps its payers.
 */
#include "payments/treasury/zf_data.h"
#include "platform/sys/file_system.h"

#include "common/codes.h"
#include "payments/treasury/bd_data.h"
#include "payments/treasury/treasury_payers.h"
#include "payments/treasury/treasury_slots.h"

namespace zf_data {

const SlotList& ZfSlots(bool sed, size_t count) {
  // With the tag and the empty last field, 31 slots make 33 fields and 33 slots make 35. The third
  // layout has no slot 12, so its field 12 goes to slot 13.
  static const SlotList kSufd = MakeSlots({{1, 31}});
  static const SlotList kSufd35 = MakeSlots({{1, 33}});
  static const SlotList kSed = MakeSlots({{1, 11}, {13, 31}});
  if (sed) return kSed;
  return count == 35 ? kSufd35 : kSufd;
}

// The ZF_PP forms: counts 41 to 43 and the СЭД layout, 44, 45.
const SlotList& ZfppSlots(size_t count) {
  // The shortest form lacks slots 23, 25 and 26: field 23 goes to slot 24 and field 24 to slot 27.
  // The 44-field form lacks slot 26 only.
  static const SlotList k41 = MakeSlots({{1, 22}, {24, 24}, {27, 43}});
  static const SlotList k44 = MakeSlots({{1, 25}, {27, 43}});
  static const SlotList k45 = MakeSlots({{1, 43}});
  return count == 45 ? k45 : count == 44 ? k44 : k41;
}

_ZFPP_REC FromPaymentLine(const _PL_REC& pl) {
  // Moves the values of a ZF_PL line to the slots of a ZF_PP line. These are exactly the ones
  // ConvertZfToPayments reads, so a further slot used there needs its source here, or it stays
  // unset for ZF_PL lines.
  _ZFPP_REC pp;
  pp.n1 = pl.n3;
  pp.d2 = pl.d4;
  pp.a3 = pl.a8;
  pp.s[8] = pl.s[15];
  pp.s[10] = pl.s[17];
  pp.s[11] = pl.s[19];
  pp.s[12] = pl.s[21];
  pp.s[15] = pl.s[33];
  pp.s[16] = pl.s[34];
  pp.s[17] = pl.s[23];
  pp.s[18] = pl.s[27];
  pp.s[19] = pl.s[29];
  pp.s[27] = pl.s[9];
  pp.s[29] = pl.s[37];
  pp.s[30] = pl.s[38];
  pp.s[43] = pl.s[1];
  return pp;
}

// The text as read when it reads as 0, "_" when empty, else empty.
CString ZeroMark(const CString& text) {
  // An empty text gives "_", "000" stays "000" and "7701" gives an empty mark. The notice export
  // puts a mark that is set in place of the payment's own value, after removing the "_".
  if (text.IsEmpty()) return "_";
  return ReadsAsZero(text) ? text : CString();
}

}  // namespace zf_data

void _ZF_REC::Set(int slot, const CString& value) {
  // The slots listed go to typed members and leave their place in s untouched, so the date of slot
  // 3 is found in d3 and not in s[3].
  switch (slot) {
    case 3: d3 = TreasuryDate(value); break;
    case 20: d20 = TreasuryDate(value); break;
    case 23: d23 = TreasuryDate(value); break;
    case 22: n22 = TreasuryInt(value); break;
    case 30: a30 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}

void _ZFPP_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 1: n1 = TreasuryInt(value); break;
    case 4: n4 = TreasuryInt(value); break;
    case 24: n24 = TreasuryInt(value); break;
    case 2: d2 = TreasuryDate(value); break;
    case 5: d5 = TreasuryDate(value); break;
    case 6: d6 = TreasuryDate(value); break;
    case 22: d22 = TreasuryDate(value); break;
    case 39: d39 = TreasuryDate(value); break;
    case 42: d42 = TreasuryDate(value); break;
    case 3: a3 = TreasuryAmount(value); break;
    case 40: a40 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}

bool _ZF_DATA::ReadTreasuryZfFile(const CString& path) {
  source_path = path;
  return ReadTreasuryText(
      path, false,
      [&](const TreasuryFields& h) {
        format_id = h[1];
        sender_system = h[2];
        // Lowered because the names it is compared with below are in lower case. Lines of any
        // other sender are passed over without a message.
        sender_system.MakeLower();
        sender_version = h[3];
      },
      [&](TreasuryFields& f) {
        if (sender_system == "сэд") ParseZfLineSed(f);
        else if (sender_system == "суфд") ParseZfLineSufd(f);
      });
}

void _ZF_DATA::ParseZfLineSufd(TreasuryFields& f) {
  if (f.empty()) return;
  const size_t n = f.size();
  if (IsTreasuryTag(f, "ZF")) {
    if (n < 32) return TreasuryMessage("err ZF size");
    if (n > 35) return TreasuryMessage("Не поддерживаемый размер блока ZF!");
    _ZF_REC zf;
    FillSlots(zf, f, zf_data::ZfSlots(false, n));
    ZF_v.push_back(std::move(zf));
  } else if (IsTreasuryTag(f, "ZF_PP")) {
    if (n < 41) return TreasuryMessage("err ZF_PP size");
    if (n > 45) return TreasuryMessage("Не поддерживаемый размер блока ZF_PP!");
    _ZFPP_REC pp;
    FillSlots(pp, f, zf_data::ZfppSlots(n));
    ZFPP_v.push_back(std::move(pp));
  } else if (IsTreasuryTag(f, "ZF_PL")) {
    if (n > 46) return TreasuryMessage("Не верный формат! ZF_PL > 46");
    if (n < 44) return TreasuryMessage("Не верный формат! ZF_PL < 44");
    _PL_REC pl;
    pl.Fill(f);
    // Goes to the same list as a ZF_PP line, so either of the two completes the pair of a ZF line.
    ZFPP_v.push_back(zf_data::FromPaymentLine(pl));
  }
}

void _ZF_DATA::ParseZfLineSed(TreasuryFields& f) {
  if (f.empty()) return;
  const size_t n = f.size();
  if (IsTreasuryTag(f, "ZF")) {
    // The tag and 30 values make 31, so the empty last field may be absent. A shorter line is
    // skipped silently and shows only as unequal counts at conversion.
    if (n < 31) return;
    _ZF_REC zf;
    FillSlots(zf, f, zf_data::ZfSlots(true, n));
    ZF_v.push_back(std::move(zf));
  } else if (IsTreasuryTag(f, "ZF_PP")) {
    if (n < 41) return TreasuryMessage("err ZF_PP size");
    _ZFPP_REC pp;
    // The 41-field form is used however many fields the line has.
    FillSlots(pp, f, zf_data::ZfppSlots(41));
    ZFPP_v.push_back(std::move(pp));
  }
}

void _ZF_DATA::ConvertZfToPayments(CReportBuilder* rep) {
  if (ZF_v.size() != ZFPP_v.size()) {
    CString text;
    text.Format("Ошибка формата!\n\nФайл: %s\n\nКоличество ZF = %d не равно ZF_PP = %d", ShownPath(source_path).GetString(),
                static_cast<int>(ZF_v.size()), static_cast<int>(ZFPP_v.size()));
    TreasuryMessage(text);
  } else {
    items_converted += static_cast<int32_t>(ZF_v.size());
    for (size_t i = 0; i < ZF_v.size(); ++i) {
      const _ZF_REC& zf = ZF_v[i];
      const _ZFPP_REC& pp = ZFPP_v[i];
      PaymentRecord p;
      p.plat_inn = PadInnLeft(pp.s[8]);
      // Taken from the text as read, before padding, since the mark depends on whether the field
      // was empty or zero.
      p.I_ = zf_data::ZeroMark(pp.s[8]);
      p.N = pp.s[10];
      // Where a value comes in two versions, the ZF line gives the plain member and the payment
      // document the one with the leading underscore.
      p.KB = zf.s[26];
      p._KB = pp.s[29];
      p.K = zf.s[15];
      p.K_ = zf_data::ZeroMark(zf.s[15]);
      p.BS = pp.s[11];
      p.BIK = pp.s[12];
      p.BSP = pp.s[18];
      p.BIKP = pp.s[19];
      p.O = zf.s[29];
      p._O = pp.s[30];
      p.OS = zf.s[31];
      p._OS = pp.s[27];
      p.IP = zf.s[24];
      p._IP = pp.s[15];
      p.KP = zf.s[25];
      p._KP = pp.s[16];  // the payment order's recipient's KPP
      p.NP = zf.s[4];
      p._NP = pp.s[17];
      p.GUID = pp.s[43];
      p.GUID_FK = zf.s[1];
      p.NZ = zf.s[2];
      p.DZ = zf.d3;
      p.DP = zf.a30;
      p._DP = pp.a3;
      p.T = pp.d2;
      p.PN = pp.n1;
      p.U = 1;
      p.FillPeriod();
      p.NormalizeCodes();
      add_pl(p, rep);
    }
  }
  ZF_v.clear();
  ZFPP_v.clear();
}

bool _ZF_DATA::add_pl(PaymentRecord p, CReportBuilder* rep) {
  return AddTreasuryPayment(ORG_v, payers_added, std::move(p), rep, false);
}
