// The merges of unconfirmed notices (kind 2), notices (kind 3) and refunds (kind 4).
// Each search runs over the documents stored when the call began, in list order.

#include <cstdint>

#include "common/action_log.h"
#include "common/message_pump.h"
#include "payments/c_org.h"
#include "payments/merge_lines.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"

namespace c_org_merge_notices {

// Bits that can be combined, naming the fields that Overwrite gives back when the imported
// document leaves them empty.
enum Keep : unsigned { kKeepOS = 1, kKeepNOTE = 2, kKeepNZ = 4 };

// An INN of zeros only is how a notice file writes none.
bool NoInn(const CString& inn) { return inn.IsEmpty() || inn.SpanIncluding("0") == inn; }

// The primary image is the payment as first received: a notice that takes the place of a
// stored document keeps what the document held there (a request's paid purpose, which
// this program's notices do not carry back), and fills only what it held nothing of.
void KeepPrimaryImage(PaymentRecord& merged, const PaymentRecord& stored) {
  RecordText PaymentRecord::*const image[] = {&PaymentRecord::_O,  &PaymentRecord::_M,  &PaymentRecord::_KB,
                                              &PaymentRecord::_OS, &PaymentRecord::_IP, &PaymentRecord::_KP,
                                              &PaymentRecord::_NP};
  // A stored image value wins over the imported one. For _IP a value made only of zeros counts as
  // absent: with nothing stored, "0000000000" becomes empty, while "0100" stays.
  for (RecordText PaymentRecord::*field : image)
    if (!(stored.*field).IsEmpty()) merged.*field = (stored.*field).Get();
    else if (field == &PaymentRecord::_IP && NoInn(merged._IP)) merged._IP = CString();
  if (stored._DP != 0.0) merged._DP = stored._DP;
}

// The stored document takes every field of the imported one, then each kept field
// that is now empty takes back its value (NZ together with DZ). What a notice file
// does not carry, or this program's own notices leave out (the payment's GUID, the
// request's identity and date, its period, the treasury mark, the file that carried
// it), stays as the request had it whenever the notice leaves it empty.
void Overwrite(PaymentRecord& s, const PaymentRecord& d, unsigned keep) {
  // The copy has to be taken before the assignment, which replaces every field including the kind
  // U. A stored request overwritten by a notice becomes kind 3 in the same place in the list.
  const PaymentRecord old = s;
  s = d;
  KeepPrimaryImage(s, old);
  if ((keep & kKeepOS) && s.OS.IsEmpty()) s.OS = old.OS;
  if ((keep & kKeepNOTE) && s.NOTE.IsEmpty()) s.NOTE = old.NOTE;
  // A request number without its own date would identify another request, so the two are restored
  // together.
  if ((keep & kKeepNZ) && s.NZ.IsEmpty()) {
    s.NZ = old.NZ;
    s.DZ = old.DZ;
  }
  // The same request number without a date takes the stored date back. This also covers two empty
  // numbers, which compare equal.
  if (s.NZ == old.NZ && s.DZ.GetTime() == 0) s.DZ = old.DZ;
  if (s.GUID.IsEmpty()) s.GUID = old.GUID;
  if (s.GUID_FK.IsEmpty()) s.GUID_FK = old.GUID_FK;
  // If the period text is restored, KV and YR come from the stored document too, even over
  // imported values, so that text and numbers describe one period. Otherwise each is filled only
  // where it is zero.
  if (s.NLP.IsEmpty() && !old.NLP.IsEmpty()) {
    // The period comes with its text.
    s.NLP = old.NLP;
    s.KV = old.KV;
    s.YR = old.YR;
  }
  if (s.KV == 0) s.KV = old.KV;
  if (s.YR == 0) s.YR = old.YR;
  if (s.TV.GetTime() == 0) s.TV = old.TV;
  // FN and FD belong together: a zero FN brings back both, while a set FN keeps the imported FD.
  if (s.FN == 0) {
    s.FN = old.FN;
    s.FD = old.FD;
  }
}

// A line of the form "тип: %d->%d" (kinds before and after an overwrite).
CString KindChangeLine(const char* literal, const CString& key, int before, const PaymentRecord& d,
                       double base) {
  CString line;
  line.Format(literal, CsvText(key).GetString(), before, static_cast<int>(d.U), static_cast<long>(d.PN),
              DateText(d.T).GetString(), d.DP, base);
  return line;
}

// A notice that carries only its primary image gets its current values from it, so the later
// comparisons do not work on blanks. With DP 0 and _DP 1500, DP becomes 1500; values already set
// stay.
void Normalise(PaymentRecord& d) {
  if (d.DP == 0.0) d.DP = d._DP;
  // The two arrays are paired by index: own[i] is filled from image[i]. A field added to one needs
  // its partner at the same position in the other.
  CString PaymentRecord::*const own[] = {&PaymentRecord::O,  &PaymentRecord::M,  &PaymentRecord::KB,
                                         &PaymentRecord::OS, &PaymentRecord::IP, &PaymentRecord::KP,
                                         &PaymentRecord::NP};
  RecordText PaymentRecord::*const image[] = {&PaymentRecord::_O,  &PaymentRecord::_M,  &PaymentRecord::_KB,
                                              &PaymentRecord::_OS, &PaymentRecord::_IP, &PaymentRecord::_KP,
                                              &PaymentRecord::_NP};
  for (size_t i = 0; i < std::size(own); ++i)
    if ((d.*own[i]).IsEmpty()) d.*own[i] = (d.*image[i]).Get();
}

}  // namespace c_org_merge_notices

// Searches by GUID_FK, then by request number and date, then by payment date, number and amount.
// The first decisive match ends the call, so the weaker searches run only when the stronger ones
// left the document open.
bool C_org::sinhr_NU(PaymentRecord d, CReportBuilder* rep) {
  namespace mn = c_org_merge_notices;
  rep->amounts[kUnconfirmedProcessed] += 1;
  const size_t n = payments.size();
  if (!d.GUID_FK.IsEmpty()) {
    for (size_t i = 0; i < n; ++i) {
      PaymentRecord& s = payments[i];
      if (s.U != 2 || !SameLatinNoCase(s.GUID_FK, d.GUID_FK) || s.T != d.T || s.PN != d.PN ||
          !SameLatinNoCase(s.NU, d.NU))
        continue;
      // The same amount under the same GUID_FK is a plain repeat and is dropped without a line or
      // a change count.
      if (s.DP == d.DP) return false;
      double kept = 0.0;
      if (!FindAmountCorrection(d.DP, s.DP, &kept)) {
        rep->texts_a.push_back(RefusedCorrectionLine("НУ", INN, d, s.DP));
        continue;
      }
      if (kept == s.DP) return false;
      AddDocLine(rep, "%s;НУ;ИСК.СУММА тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      rep->texts_a.push_back(KeptCorrectionLine(kept));
      s.DP = kept;
      rep->amounts[kUnconfirmedChanged] += 1;
      return true;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.T != d.T || s.PN != d.PN || s.NZ != d.NZ || s.DZ != d.DZ) continue;
    if (s.U == 1) {
      // The request becomes an unconfirmed notice in place instead of gaining a second record for
      // the same payment. Its OS survives if the notice brings none.
      mn::Overwrite(s, d, mn::kKeepOS);
      rep->amounts[kUnconfirmedChanged] += 1;
      AddDocLine(rep, "%s;НУ;ИЗМЕНЕНО 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
    if (s.U == 2) {
      // Only a later DU replaces an unconfirmed notice; with an equal or earlier one the stored
      // version stays.
      if (!(d.DU > s.DU)) return false;
      mn::Overwrite(s, d, mn::kKeepOS);
      rep->amounts[kUnconfirmedChanged] += 1;
      AddDocLine(rep, "%s;НУ;ИЗМЕНЕНО 2;тип: %d; пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
    // A confirmed notice is not replaced by an unconfirmed one. If U_DP equals its full or net
    // amount it can only receive a missing OS; if not, the search moves on.
    if (s.U == 3 && (d.U_DP == s.DP || d.U_DP == s.NetAmount())) {
      if (!s.OS.IsEmpty() || d.OS.IsEmpty()) return false;
      s.OS = d.OS;
      rep->amounts[kUnconfirmedChanged] += 1;
      AddDocLine(rep, "%s;НУ;ИЗМЕНЕНО 3 тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.T != d.T || s.PN != d.PN || s.DP != d.DP) continue;
    // A settlement document with the same date, number and amount blocks the import. The operator
    // is told unless the program runs in batch mode, where a message box would hold up the run.
    if (s.U == 0) {
      if (!g_bBatchMode) {
        CString text;
        text.Format("Свойства неподтвержденного уведомления в расчетном документе!\nИНН:%s\nПП: %ld\nОт: %s",
                    d.plat_inn.GetString(), static_cast<long>(d.PN), DateText(d.T).GetString());
        AfxMessageBox(text, MB_OK);
      }
      return false;
    }
    if (s.U == 1) {
      // The request number or date differs here, since full agreement was handled in the search
      // above. Only a newer imported request date lets the notice replace the stored request.
      if (!(d.DZ > s.DZ)) continue;
      mn::Overwrite(s, d, mn::kKeepOS);
      rep->amounts[kUnconfirmedChanged] += 1;
      AddDocLine(rep, "%s;НУ;ИЗМЕНЕНО 4;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
    if (s.U == 2) {
      if (!(d.DU > s.DU)) return false;
      mn::Overwrite(s, d, mn::kKeepOS);
      rep->amounts[kUnconfirmedChanged] += 1;
      AddDocLine(rep, "%s;НУ;ИЗМЕНЕНО 5;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
    if (s.U == 3) return false;
  }
  rep->amounts[kUnconfirmedNew] += 1;
  payments.push_back(d);
  AddDocLine(rep, "%s;НУ;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
  return true;
}

// Returns 0 when the stored documents stay as they are, and 1 or 2 when one was added or changed;
// sinhr_doc treats 1 and 2 alike. The searches go from a full match of the request down to the
// bare payment, and their order decides which rule applies.
int C_org::sinhr_U(PaymentRecord d, CReportBuilder* rep) {
  namespace mn = c_org_merge_notices;
  rep->amounts[kNoticesProcessed] += 1;
  // Has to come before the searches, which compare DP, KB and M: a notice with only image values
  // would otherwise miss its stored counterpart.
  mn::Normalise(d);
  const size_t n = payments.size();
  // Repeat or amount correction of a notice of the same request.
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 3 || !SameLatinNoCase(s.NZ, d.NZ) || s.DZ != d.DZ || s.PN != d.PN || s.KB != d.KB ||
        s.M != d.M || s.T != d.T || s.GUID_FK != d.GUID_FK)
      continue;
    if (s.DP == d.DP) {
      AddDocLine(rep, "%s;У;ПРОПУСК 111;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return 0;
    }
    double kept = 0.0;
    // A refused correction is reported but does not end the call: the later searches may still
    // find a place for the notice, or it is added as new.
    if (!FindAmountCorrection(d.DP, s.DP, &kept)) {
      rep->texts_a.push_back(RefusedCorrectionLine("У", INN, d, s.DP));
      continue;
    }
    if (kept == s.DP) return 0;
    AddDocLine(rep, "%s;У;ИСК.СУММА тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
    rep->texts_a.push_back(KeptCorrectionLine(kept));
    s.DP = kept;
    return 2;
  }
  if (!d.NZ.IsEmpty()) {
    for (size_t i = 0; i < n; ++i) {
      PaymentRecord& s = payments[i];
      // Beside payment date and number, either the same request number or the same request date is
      // enough, provided the stored document has a request number at all.
      if (s.T != d.T || s.PN != d.PN || s.NZ.IsEmpty() || !(s.NZ == d.NZ || s.DZ == d.DZ)) continue;
      if (s.DP != d.DP) {
        double kept = 0.0;
        // With differing amounts only an unconfirmed notice can be matched, and only if
        // FindAmountCorrection accepts the pair. Other kinds are passed over.
        if (s.U != 2 || !FindAmountCorrection(d.DP, s.DP, &kept)) continue;
        // The replacement is built in a copy, so that OS, the amount and the primary image can
        // still be drawn from the stored record before it is overwritten.
        PaymentRecord notice = d;
        if (s.OS.IsEmpty()) s.OS = notice.OS;
        if (notice.OS.IsEmpty()) notice.OS = s.OS;
        // If the stored amount is the one to keep, the notice takes it over; otherwise the
        // notice's own amount stands.
        if (kept == s.DP) notice.DP = kept;
        mn::KeepPrimaryImage(notice, s);
        rep->amounts[kNoticesChanged] += 1;
        // The old kind must be read before the assignment below; the line then shows, for example,
        // 2->3.
        const int before = s.U;
        s = notice;
        rep->texts_a.push_back(mn::KindChangeLine(
            "%s;У;ИЗМЕНЕНО 0;тип: %d->%d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", INN, before, d, s.DP));
        return 1;
      }
      if (s.U == 1 || s.U == 2) {
        mn::Overwrite(s, d, mn::kKeepOS | mn::kKeepNOTE);
        rep->amounts[kNoticesChanged] += 1;
        AddDocLine(rep, "%s;У;ИЗМЕНЕНО 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return 2;
      }
      if (s.U == 3) {
        // A later notice date replaces the stored notice. Failing that, the same notice number
        // means a repeat, and a different number lets the search go on.
        if (d.DU > s.DU) {
          mn::Overwrite(s, d, mn::kKeepOS);
          rep->amounts[kNoticesChanged] += 1;
          AddDocLine(rep, "%s;У;ИЗМЕНЕНО 3;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
          return 2;
        }
        if (s.NU == d.NU) {
          AddDocLine(rep, "%s;У;ПРОПУСК 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
          return 0;
        }
      }
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      PaymentRecord& s = payments[i];
      // A stored request number is matched by the notice's number and date: this
      // program's notices leave the request out when the administrator stays the same.
      if (s.T != d.T || s.PN != d.PN || s.NU != d.NU || s.DU != d.DU) continue;
      // If the notice has no number, NU agrees merely because both sides are empty. That is too
      // weak to claim a document that carries a request number, so such a document is left alone.
      if (!s.NZ.IsEmpty() && d.NU.IsEmpty()) continue;
      if (s.U == 1 || s.U == 2) {
        // The notice names no request here, so the stored NZ and DZ are kept along with OS and
        // NOTE; otherwise the link to the request would be lost.
        mn::Overwrite(s, d, mn::kKeepOS | mn::kKeepNOTE | mn::kKeepNZ);
        rep->amounts[kNoticesChanged] += 1;
        AddDocLine(rep, "%s;У;ИЗМЕНЕНО 4;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return 2;
      }
      if (s.U == 3) {
        AddDocLine(rep, "%s;У;ПРОПУСК 3;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return 0;
      }
    }
  }
  const unsigned keepAll = mn::kKeepOS | mn::kKeepNOTE | mn::kKeepNZ;
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    // The last search ignores the request and relies on the payment itself: date, number, amount,
    // KB and GUID_FK must all agree.
    if (s.T != d.T || s.PN != d.PN || s.DP != d.DP || s.KB != d.KB || s.GUID_FK != d.GUID_FK) continue;
    if (s.U == 0) {
      // A settlement document is taken over only if the notice's primary image names the same KB
      // and O as the payment. Otherwise both stay as separate records.
      if (d._KB != s.KB || d._O != s.O) continue;
      PaymentRecord notice = d;
      // The payment's GUID moves into the notice, so that a later import of the same settlement
      // document still finds this record through MergeWithStored.
      notice.GUID = s.GUID;
      if (notice.KV == 0 && s.KV != 0) notice.KV = s.KV;
      if (notice.YR == 0 && s.YR != 0) notice.YR = s.YR;
      mn::Overwrite(s, notice, keepAll);
      rep->texts_a.push_back(mn::KindChangeLine(
          "%s;У;ИЗМЕНЕНО 6;тип: %d->%d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", INN, 0, d, s.DP));
      return 2;
    }
    if (s.U == 1 || s.U == 2) {
      mn::Overwrite(s, d, keepAll);
      rep->amounts[kNoticesChanged] += 1;
      AddDocLine(rep, "%s;У;ИЗМЕНЕНО 7;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return 2;
    }
    if (s.U == 3) {
      // As above, a later date replaces and the same number is a repeat. A notice with another
      // number and no later date matches neither, so two notices for one payment can stand side by
      // side.
      if (d.DU > s.DU) {
        mn::Overwrite(s, d, keepAll);
        rep->amounts[kNoticesChanged] += 1;
        AddDocLine(rep, "%s;У;ИЗМЕНЕНО 811;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return 2;
      }
      if (s.NU == d.NU) {
        AddDocLine(rep, "%s;У;ПРОПУСК 4;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return 0;
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const PaymentRecord& s = payments[i];
    // Such a pair is only traced and the notice is still appended below. For example, a stored
    // payment of 1000 meets a notice with DP 400 and _DP 1000.
    if (s.U == 0 && s.T == d.T && s.PN == d.PN && s.DP != d.DP && s.DP == d._DP)
      DebugTrace("если сумма не равна (Т.е. это уточнение с выделением суммы)", 0, 0);
  }
  rep->amounts[kNoticesNew] += 1;
  payments.push_back(d);
  AddDocLine(rep, "%s;У;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f; сумма база: %f\n", d, d.DP);
  return 1;
}

// A second form of the notice merge with the same return values. Amounts are not checked with
// FindAmountCorrection, and OS is the one field kept by flag.
int C_org::sinhr_U2(PaymentRecord d, CReportBuilder* rep) {
  namespace mn = c_org_merge_notices;
  rep->amounts[kNoticesProcessed] += 1;
  mn::Normalise(d);
  const unsigned keep = mn::kKeepOS;
  for (PaymentRecord& s : payments) {
    if (s.U != 3 || s.T != d.T || s.PN != d.PN || !SameLatinNoCase(s.GUID_FK, d.GUID_FK)) continue;
    // The first notice with the same date, number and GUID_FK decides. Stored 500 against imported
    // 700 is overwritten if GUID_FK is set; without it, or with a zero imported amount, the notice
    // is skipped.
    if (!d.GUID_FK.IsEmpty() && d.DP != 0.0 && s.DP != d.DP) {
      mn::Overwrite(s, d, keep);
      rep->amounts[kNoticesChanged] += 1;
      AddDocLine(rep, "%s;У;ИЗМЕНЕНО 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return 2;
    }
    AddDocLine(rep, "%s;У;ПРОПУСК 11;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
    return 0;
  }
  struct Pass {
    int16_t kind;
    bool byRequest;
    const char* literal;
  };
  // The order is a ranking: each pass goes through the whole list before the next begins, so a
  // request found by its number wins over an unconfirmed notice that stands earlier in the list.
  const Pass passes[] = {
      {1, true, "%s;У;ИЗМЕНЕНО 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n"},
      {2, true, "%s;У;ИЗМЕНЕНО 3;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n"},
      {2, false, "%s;У;ИЗМЕНЕНО 4;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n"},
  };
  for (const Pass& pass : passes) {
    // A pass whose key is empty in the imported notice is skipped, because blank numbers would
    // match unrelated documents.
    if ((pass.byRequest ? d.NZ : d.NU).IsEmpty()) continue;
    for (PaymentRecord& s : payments) {
      if (s.U != pass.kind || s.T != d.T || s.PN != d.PN) continue;
      if (pass.byRequest ? (s.NZ != d.NZ || s.DZ != d.DZ) : (s.NU != d.NU || s.DU != d.DU)) continue;
      mn::Overwrite(s, d, keep);
      rep->amounts[kNoticesChanged] += 1;
      AddDocLine(rep, pass.literal, d, s.DP);
      return 2;
    }
  }
  rep->amounts[kNoticesNew] += 1;
  // The list grows only after the searches have ended, since push_back may move the elements and
  // invalidate references into it.
  payments.push_back(d);
  AddDocLine(rep, "%s;У;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f; сумма база: %f\n", d, d.DP);
  return 1;
}

// Refunds are only added or skipped; a stored refund is never altered.
int C_org::sinhr_V(PaymentRecord d, CReportBuilder* rep) {
  rep->counters[kRefundsProcessed] += 1;
  const size_t n = payments.size();
  for (size_t i = 0; i < n; ++i) {
    const PaymentRecord& s = payments[i];
    if (s.U != 4) continue;
    // Without GUID_FK a repeat is recognised by DS, date and number together. With one, GUID_FK
    // alone decides, so two refunds with equal dates and numbers but different values are both
    // stored.
    if (d.GUID_FK.IsEmpty() && s.DS == d.DS && s.T == d.T && s.PN == d.PN) {
      AddDocLine(rep, "%s;В;ПРОПУСК 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return 0;
    }
    if (!d.GUID_FK.IsEmpty() && s.GUID_FK == d.GUID_FK) {
      AddDocLine(rep, "%s;В;ПРОПУСК 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return 0;
    }
  }
  rep->counters[kRefundsNew] += 1;
  payments.push_back(d);
  AddDocLine(rep, "%s;В;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
  return 1;
}
