// The merges of settlement documents (kinds 0, 102 and 7) and of requests (kind 1).
// A GUID identifies a stored document only when both documents carry one: a rule that
// changes or replaces a stored document by its GUID needs two set GUIDs, while a plain
// repeat (every compared field equal) is recognised without one.

#include <cstdint>

#include "payments/c_org.h"
#include "payments/merge_lines.h"
#include "payments/report_builder.h"

namespace c_org_merge_kinds {

// The lines of the treasury-date pass: TV, key, PN, T and a tail.
CString StampLine(const char* literal, const CString& key, const PaymentRecord& d) {
  // Literals with only four %-fields are fine here: the surplus last argument, M, is then ignored
  // by the formatting.
  CString line;
  line.Format(literal, DateText(d.TV).GetString(), CsvText(key).GetString(), static_cast<long>(d.PN),
              DateText(d.T).GetString(), CsvText(d.M).GetString());
  return line;
}

}  // namespace c_org_merge_kinds

// Adds the date TV to one stored document and never appends the imported one. It tries settlement
// documents first, then notices, and writes a "not found" line when neither search settles the
// matter. The document is a copy because its codes may be normalised on the way.
bool C_org::StampTreasuryDate(PaymentRecord d, CReportBuilder* rep, bool reportMismatch) {
  const size_t n = payments.size();
  if (n == 0) return false;
  bool normalised = false;
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 0 || s.T != d.T || s.PN != d.PN || s.GUID != d.GUID) continue;
    // The amount may equal either the current DP or a nonzero DPO. With DP 700 and DPO 1000, an
    // imported 1000 still matches.
    if (!(s.DP == d.DP || (s.DPO != 0.0 && s.DPO == d.DP))) continue;
    if (s.K != d.K || s.KB != d.KB) continue;
    bool agree = s.M == d.M;
    // M is compared in full first. Only on a difference are the imported codes normalised, at most
    // once per call, and then the first 8 characters are enough: 45382000 agrees with 45382000001.
    if (!agree) {
      if (!normalised) d.NormalizeCodes();
      normalised = true;
      agree = s.M.Left(8) == d.M.Left(8);
    }
    if (!agree) {
      if (reportMismatch)
        rep->texts_a.push_back(c_org_merge_kinds::StampLine("2. ПРОПУСК дата ФК: %s; ИНН: %s; пп № %ld; от: %s;M: %s\n", INN, d));
      continue;
    }
    if (d.TV.GetTime() == 0) continue;
    // A date that is already set is kept, and the search ends there without a line, so a repeated
    // import changes nothing.
    if (s.TV.GetTime() != 0) return false;
    s.TV = d.TV;
    rep->texts_a.push_back(c_org_merge_kinds::StampLine("Уст. дата ФК: %s; ИНН: %s; пп № %ld; от: %s\n", INN, d));
    rep->amounts[kDocsChanged] += 1;
    return true;
  }
  // A payment that a notice has replaced is stored as kind 3, so it is looked for there by its
  // primary image: _M and _KB must equal the imported codes or be empty. Notices with DZ set are
  // passed over.
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 3 || s.T != d.T || s.PN != d.PN || s.DZ.GetTime() != 0) continue;
    if (s.DP != d.DP) {
      // With no DPO there is no second amount to compare, so the differing DP rules this notice
      // out; the line reports it and the search goes on.
      if (s.DPO == 0.0) {
        rep->texts_a.push_back(c_org_merge_kinds::StampLine("2.1. У. ПРОПУСК дата ФК: %s; ИНН: %s; пп № %ld; от: %s \n", INN, d));
        continue;
      }
      if (s.DPO != d.DP) {
        rep->texts_a.push_back(c_org_merge_kinds::StampLine("2.11. У. ПРОПУСК дата ФК: %s; ИНН: %s; пп № %ld; от: %s \n", INN, d));
        continue;
      }
    }
    if (!(s._M.IsEmpty() || s._M == d.M) || s.K != d.K || !(s._KB.IsEmpty() || s._KB == d.KB) ||
        d.TV.GetTime() == 0)
      continue;
    if (s.TV.GetTime() != 0) return false;
    s.TV = d.TV;
    rep->texts_a.push_back(c_org_merge_kinds::StampLine("У. Уст. дата ФК: %s; ИНН: %s; пп № %ld; от: %s \n", INN, d));
    rep->amounts[kDocsChanged] += 1;
    return true;
  }
  CString line;
  line.Format("НЕ НАЙДЕН: %s; ИНН: %s; пп № %ld; от: %s;сумма: %f; М: %s\n", DateText(d.TV).GetString(),
              CsvText(INN).GetString(), static_cast<long>(d.PN), DateText(d.T).GetString(), d.DP,
              CsvText(d.M).GetString());
  rep->texts_a.push_back(line);
  return false;
}

// Any nonzero merge_mode turns the call into a treasury-date pass that adds no document. Otherwise
// the stored documents decide first, and only an undecided document is counted and appended.
bool C_org::sinhr_R(PaymentRecord&& d, CReportBuilder* rep, uint16_t merge_mode, bool known_new) {
  rep->amounts[kDocsProcessed] += 1;
  if (merge_mode != 0) return StampTreasuryDate(d, rep, true);
  if (!payments.empty() && !known_new)
    if (const std::optional<bool> decided = MergeWithStored(d, rep)) return *decided;
  // The counting and the line come before push_back, because the move leaves d unusable for the
  // report and the emptiness test must see the list without the new document.
  CountNewR(d, rep, !payments.empty());
  payments.push_back(std::move(d));
  return true;
}

void C_org::CountNewR(const PaymentRecord& d, CReportBuilder* rep, bool logged) const {
  rep->amounts[kDocsNew] += 1;
  if (logged) AddDocLine(rep, "%s;Р;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
}

// An empty result means no stored document settled the matter and the caller appends. False means
// a repeat to be dropped, true means a stored document was changed in place.
std::optional<bool> C_org::MergeWithStored(PaymentRecord& d, CReportBuilder* rep) {
  const size_t n = payments.size();
  // Correction of the amount of the same document; without GUIDs only a repeat.
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 0 || s.PN != d.PN || s.T != d.T || s.GUID != d.GUID) continue;
    // Two empty GUIDs also compare equal above, so a document without a GUID but with the same
    // number, date and amount is recognised as a repeat here.
    if (s.DP == d.DP) return false;
    if (!SameGuid(s.GUID, d.GUID)) continue;
    double kept = 0.0;
    // FindAmountCorrection either refuses, and the search goes on, or sets the amount to keep. If
    // that is the stored amount, nothing changes.
    if (!FindAmountCorrection(d.DP, s.DP, &kept)) {
      rep->texts_a.push_back(RefusedCorrectionLine("Р", INN, d, s.DP));
      continue;
    }
    if (kept == s.DP) return false;
    // Written before s.DP is overwritten, so that the line shows the old stored amount beside the
    // imported one.
    AddDocLine(rep, "%s;Р;ИСК.СУММА тип: %d; пп № %ld; от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
    rep->texts_a.push_back(KeptCorrectionLine(kept));
    s.DP = kept;
    rep->amounts[kDocsChanged] += 1;
    return true;
  }
  // Documents with OD 2 are compared only among themselves, by amount, date and number; any
  // difference leads to a new document.
  if (d.OD == 2) {
    for (size_t i = 0; i < n; ++i) {
      const PaymentRecord& s = payments[i];
      if (s.OD == 2 && s.DP == d.DP && s.T == d.T && s.PN == d.PN) return false;
    }
  } else {
    for (size_t i = 0; i < n; ++i) {
      PaymentRecord& s = payments[i];
      // The number is not compared, so a shared GUID finds the document even after its date or BS
      // was altered. Both are taken over, though an empty BS does not erase a stored one; the
      // stored amount stays.
      if (s.U == 0 && SameGuid(s.GUID, d.GUID)) {
        if (s.T == d.T && s.BS == d.BS) return false;
        rep->amounts[kDocsChanged] += 1;
        if (!d.BS.IsEmpty()) s.BS = d.BS;
        s.T = d.T;
        AddDocLine(rep, "%s;Р;ИЗМЕНЕНО 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return true;
      }
      // The payment may already live on as a notice, recognised by its primary image _O and _DP.
      // It must not be added again, but it can still supply an OS that the notice lacks.
      if (s.U == 3 && s._O == d.O && s._DP == d.DP && s.T == d.T && s.PN == d.PN && s.DP == d.DP) {
        if (!s.OS.IsEmpty() || d.OS.IsEmpty()) return false;
        s.OS = d.OS;
        rep->amounts[kDocsChanged] += 1;
        AddDocLine(rep, "%s;Р;КОРР.OS У;тип: %d;пп № %ld;от: %s; сумма имп: %f;сумма база: %f\n", d, s.DP);
        return true;
      }
    }
  }
  return std::nullopt;
}

// A second form of the settlement merge. Under one GUID a differing amount simply replaces the
// stored one, without the FindAmountCorrection check that sinhr_R goes through.
bool C_org::sinhr_R2(PaymentRecord d, CReportBuilder* rep, uint16_t merge_mode) {
  rep->amounts[kDocsProcessed] += 1;
  // The treasury-date pass without the line of a disagreeing OKTMO.
  if (merge_mode != 0) return StampTreasuryDate(d, rep, false);
  if (payments.empty()) {
    rep->amounts[kDocsNew] += 1;
    payments.push_back(d);
    return true;
  }
  for (PaymentRecord& s : payments) {
    if (s.U != 0 || s.T != d.T || s.PN != d.PN || !SameLatinNoCase(s.GUID, d.GUID)) continue;
    // With both GUIDs empty, only a repeat that also agrees in amount, KB and OS is dropped. A
    // differing document is not a correction, so the search continues and may end in a new record.
    if (d.GUID.IsEmpty()) {
      if (s.DP == d.DP && SameLatinNoCase(s.KB, d.KB) && SameLatinNoCase(s.OS, d.OS)) {
        AddDocLine(rep, "%s;Р;ПРОПУСК 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
        return false;
      }
      continue;
    }
    if (s.DP == d.DP) {
      AddDocLine(rep, "%s;Р;ПРОПУСК 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return false;
    }
    s.DP = d.DP;
    // The stored amount has already been replaced, so both amounts in this line are the imported
    // one.
    AddDocLine(rep, "%s;Р;ИЗМЕНЕНО 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
    return true;
  }
  rep->amounts[kDocsNew] += 1;
  AddDocLine(rep, "%s;Р;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
  payments.push_back(std::move(d));
  return true;
}

bool C_org::sinhr_RX(PaymentRecord d, CReportBuilder* rep) {
  rep->amounts[kDocsProcessed] += 1;
  if (payments.empty()) {
    rep->amounts[kDocsNew] += 1;
    payments.push_back(d);
    return true;
  }
  for (const PaymentRecord& s : payments) {
    // No GUID is used here: a repeat needs date, number, amount, KB, K and the period KV and YR
    // all to agree. The kind of the stored document is not compared.
    if (s.T == d.T && s.PN == d.PN && s.DP == d.DP && SameLatinNoCase(s.KB, d.KB) &&
        SameLatinNoCase(s.K, d.K) && s.KV == d.KV && s.YR == d.YR) {
      AddDocLine(rep, "%s;Р;ПРОПУСК 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return false;
    }
  }
  rep->amounts[kDocsNew] += 1;
  AddDocLine(rep, "%s;Р;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
  payments.push_back(std::move(d));
  return true;
}

// Only counts the document and stores nothing. The true still makes sinhr_data treat the payer as
// changed.
bool C_org::sinhr_K7(PaymentRecord, CReportBuilder* rep, uint16_t) {
  rep->amounts[kKind7Counted] += 1;
  return true;
}

// Three searches run from the strongest identity to the weakest: GUID, then request number with
// dates, then a notice that already covers the payment. The first match decides; without one the
// request is appended.
bool C_org::sinhr_Z(PaymentRecord d, CReportBuilder* rep) {
  rep->amounts[kRequestsProcessed] += 1;
  const size_t n = payments.size();
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 1 || !SameGuid(s.GUID, d.GUID)) continue;
    // Only a later request date replaces the stored request, and then as a whole. An equal or
    // earlier date counts as a repeat.
    if (d.DZ > s.DZ) {
      rep->amounts[kRequestsChanged] += 1;
      s = d;
      AddDocLine(rep, "%s;З;ИЗМЕНЕН 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
      return true;
    }
    AddDocLine(rep, "%s;З;ПРОПУСК 1;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const PaymentRecord& s = payments[i];
    // The kind is not tested, so a request that has since become a notice and kept its NZ and DZ
    // is found as well and is not added a second time.
    if (s.NZ == d.NZ && s.DZ == d.DZ && s.T == d.T) {
      AddDocLine(rep, "%s;З;ПРОПУСК 2;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return false;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    PaymentRecord& s = payments[i];
    if (s.U != 3 || s.DP != d.DP || s.T != d.T || s.PN != d.PN) continue;
    // An empty request number on either side does not rule out the notice; two different numbers
    // do. A matched notice takes only a missing OS from the request.
    if (!(d.NZ.IsEmpty() || s.NZ.IsEmpty() || s.NZ == d.NZ)) continue;
    if (s.OS.IsEmpty() && !d.OS.IsEmpty()) {
      s.OS = d.OS;
      AddDocLine(rep, "%s;З;КОРР.OS У;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
      return true;
    }
    AddDocLine(rep, "%s;З;ПРОПУСК 31;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, s.DP);
    return false;
  }
  rep->amounts[kRequestsNew] += 1;
  payments.push_back(d);
  AddDocLine(rep, "%s;З;НОВЫЙ;тип: %d;пп № %ld;от: %s;сумма имп: %f;сумма база: %f\n", d, d.DP);
  return true;
}
