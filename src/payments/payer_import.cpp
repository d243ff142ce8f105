/*
 * Brings imported payers together with g_Payers in one of two ways. The merge looks up each payer
 * by its padded key, adds it where the arguments allow, and then takes, merges and saves it before
 * going on to the next. The statement check indexes the stored payments by GUID and sets the work
 * code of matching imported records; it writes a file only to add the corrected copy of a notice.
 * Both collect the payers they could not take or save in a PayerFileChange, whose text goes into
 * the report, and both empty the imported list. Payers are known by list position throughout, so
 * g_Payers may grow meanwhile but not be reordered.
 */
#include "payments/payer_import.h"

#include <string>
#include <unordered_map>

#include "common/action_log.h"
#include "common/codes.h"
#include "common/path_keys.h"
#include "payments/merge_lines.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"

namespace payer_import {

// Positions of the payer list by key; the first of equal keys is kept.
std::unordered_map<std::string, size_t> IndexPayersByKey() {
  std::unordered_map<std::string, size_t> index;
  index.reserve(g_Payers.size());
  for (size_t i = 0; i < g_Payers.size(); ++i) index.emplace(g_Payers[i].INN.GetString(), i);
  return index;
}

std::string LatinLowerKey(const CString& text) {
  std::string key(text.GetString());
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

// Payer positions, ascending, under a case-blind GUID.
using GuidIndex = std::unordered_map<std::string, std::vector<size_t>>;

void AddToIndex(GuidIndex& index, const CString& guid, size_t payer) {
  std::vector<size_t>& payers = index[LatinLowerKey(guid)];
  // A payer's payments are indexed one after another, so comparing with the last entry is enough:
  // two payments of payer 4 under one GUID leave a single 4.
  if (payers.empty() || payers.back() != payer) payers.push_back(payer);
}

CString DifferenceText(double storedAmount, double importedAmount, const PaymentRecord& s,
                       const PaymentRecord& r) {
  CString text;
  // Amounts read from stored to imported, while the codes below put the imported value first.
  // Callers come here after SameCodes has failed, so at least one part is written.
  if (storedAmount != importedAmount) text.Format("ИЗМ. СУММЫ: с %f на %f ", storedAmount, importedAmount);
  if (r.M != s.M) text.AppendFormat(" ИЗМ. ОКТМО %s != %s", r.M.GetString(), s.M.GetString());
  if (r.KB != s.KB) text.AppendFormat(" ИЗМ. КБК %s != %s", r.KB.GetString(), s.KB.GetString());
  return text;
}

bool SameCodes(double storedAmount, double importedAmount, const PaymentRecord& s, const PaymentRecord& r) {
  // Looser than DifferenceText: M counts by its first 8 characters and KB without Latin case, so
  // "12345678" and "12345678001" agree here. Once another field differs, though, the text names
  // that M difference too. Amounts must be exactly equal.
  return storedAmount == importedAmount && s.M.Left(8) == r.M.Left(8) && SameLatinNoCase(s.KB, r.KB);
}

}  // namespace payer_import

bool C_org::FillOktmoFromOkato() {
  bool changed = false;
  // An M that is already set is kept; the lookup only fills an empty one. A failed lookup is
  // logged and does not count as a change.
  if (M.IsEmpty() && !O.IsEmpty()) {
    const _OKTMO_REC found = OKTMO_SPR.FindMunicipalityByOkato(O, false);
    if (found._stat != 0) {
      M = found.M;
      changed = true;
    } else {
      CString text;
      text.Format("TRANSL_O INN=%s O=%s", INN.GetString(), O.GetString());
      WriteErrorLog(256, 0, text);
    }
  }
  for (PaymentRecord& payment : payments)
    if (payment.NormalizeCodes() != 0) changed = true;
  return changed;
}

bool C_org::MatchStatementDocument(PaymentRecord& r, uint16_t) {
  for (const PaymentRecord& s : payments) {
    // The GUID alone is not enough: date and number must agree as well. The first payment that
    // passes decides, even if a later one would match exactly.
    if (s.U != 0 || s.T != r.T || s.PN != r.PN || !SameLatinNoCase(s.GUID, r.GUID)) continue;
    r.plat_inn = s.plat_inn;
    if (payer_import::SameCodes(s.DP, r.DP, s, r)) {
      r.K = s.K;
      r.work = kMatchExact;
    } else {
      r._OS = payer_import::DifferenceText(s.DP, r.DP, s, r);
      r.work = kMatchDiffers;
    }
    return false;
  }
  return false;
}

bool C_org::MatchStatementNotice(PaymentRecord& r, uint16_t apply) {
  const PaymentRecord* remembered = nullptr;
  for (const PaymentRecord& s : payments) {
    // A stored notice is compared by its GUID_FK, and its DP is set against the imported DPO, not
    // the imported DP.
    if (s.U != 3 || s.DO.GetTime() == 0 || !SameLatinNoCase(s.GUID_FK, r.GUID)) continue;
    r.plat_inn = s.plat_inn;
    if (payer_import::SameCodes(s.DP, r.DPO, s, r)) {
      r.K = s.K;
      r.work = kMatchExact;
      return false;
    }
    // The stored amount with its sign turned, as 500.00 against -500.00, is a correction that may
    // still have to be added. The search goes on, because an earlier run may have added the copy:
    // its DP of -500.00 then matches exactly and nothing is added twice.
    if (s.DP > 0 && s.DP == -r.DPO) {
      remembered = &s;
      continue;
    }
    r._OS = payer_import::DifferenceText(s.DP, r.DPO, s, r);
    r.K = s.K;
    r.work = kMatchDiffers;
    return false;
  }
  if (r.plat_inn.IsEmpty() || !remembered) return false;
  if (!apply) {
    r.work = kMatchNotApplied;
    return false;
  }
  // The copy keeps the remaining fields of the remembered payment, GUID_FK among them, so the next
  // check finds it under the same GUID.
  PaymentRecord copy = *remembered;
  copy.DP = r.DPO;
  copy.KB = r.KB;
  copy.M = r.M;
  payments.push_back(copy);
  modified = 1;
  r.work = kMatchApplied;
  return true;
}

bool C_org::RemoveShortKbkPayments() {
  bool removed = false;
  // Runs from the end so that an erase shifts only payments already looked at.
  for (size_t i = payments.size(); i > 0; --i) {
    if (payments[i - 1].KB.GetLength() >= 17) continue;
    payments.erase(payments.begin() + static_cast<long>(i - 1));
    removed = true;
  }
  // With nothing removed the file is not written and the result is true.
  return !removed || Save();
}

CReportBuilder MergeImportedPayers(std::vector<C_org>& imported, uint32_t number, uint16_t existingOnly,
                                   uint16_t withAttrs, uint16_t withDocs, uint16_t mode) {
  CReportBuilder rep;
  rep.number = 16;
  // In this mode withDocs is passed as the check's apply flag; the other switches are not used.
  if (mode == 2) return CheckStatementAgainstPayers(imported, withDocs, number);
  std::unordered_map<std::string, size_t> index = payer_import::IndexPayersByKey();
  // Each payer changes under its file lock, merged into its file as stored now; one
  // held by a window or another program, and one not saved, is named in the summary.
  PayerFileChange change;
  for (C_org& payer : imported) {
    payer.FillOktmoFromOkato();
    RunPayerLoadStep(payer);
    const CString key = PadInnLeft(payer.INN);
    // The key becomes part of the payer's file name, so it is checked before any path is built
    // from it.
    if (!IsSafePathKey(key, 12)) {
      CString text;
      text.Format("%s: недопустимый ИНН плательщика, документы не загружены", key.GetString());
      WriteErrorLog(504, 1, text);
      rep.skipped.push_back(text);
      continue;
    }
    payer.INN = key;
    size_t target = 0;
    bool isNew = false;
    const auto found = index.find(key.GetString());
    if (found != index.end()) {
      target = found->second;
    } else if (!existingOnly && mode != 1) {
      C_org fresh;
      fresh.INN = key;
      if (FileExists(fresh.GetFileName())) {
        // A file that is there but does not read is left as it is and named.
        if (!C_org().Load(key)) {
          rep.unread_files.push_back(fresh.GetFileName());
          continue;
        }
        CString text;
        text.Format("%s find: reload!", key.GetString());
        WriteErrorLog(504, 0, text);
      }
      rep.counters[kOrgNew] += 1;
      // Take works on list positions, so a new payer must stand in the list first. Only its key is
      // set here; Take then reads the file if there is one. Indexing it lets a second imported
      // payer of the same key merge into it.
      g_Payers.push_back(fresh);
      target = g_Payers.size() - 1;
      index.emplace(key.GetString(), target);
      isNew = true;
    } else {
      continue;
    }
    const int32_t taken = static_cast<int32_t>(target);
    if (!change.Take(taken)) continue;
    rep.counters[kOrgProcessed] += 1;
    C_org& stored = g_Payers[target];
    // sinhr_data stands first so that it also runs for a new payer; isNew then has the payer saved
    // even when the merge reports no change.
    if (stored.sinhr_data(payer, &rep, withAttrs, withDocs, isNew ? 1 : 0, mode) || isNew) change.MarkChanged(taken);
    (void)change.Save(taken);  // a failed save is among those the summary names
  }
  rep.note_text = change.ProblemText();
  MakeCsvName("fpl", number, rep.texts_a);
  MakeCsvName("fp", number, rep.texts_b);
  imported.clear();
  return rep;
}

namespace payer_import {

// A statement notice matched against the payer of the list. The corrected copy that
// apply adds goes to the payer taken from its file as stored now and is saved there at
// once; a payer that cannot be taken, or whose save fails (named in the summary), leaves
// the record not applied.
void MatchNotice(PayerFileChange& change, size_t position, PaymentRecord& r, uint16_t apply, GuidIndex& notices) {
  const PaymentRecord before = r;
  // A trial run with apply 0 on the list's copy, which adds nothing, so a file is locked only when
  // there is a correction to add.
  g_Payers[position].MatchStatementNotice(r, 0);
  if (!apply || r.work != kMatchNotApplied) return;
  const int32_t index = static_cast<int32_t>(position);
  if (!change.Take(index)) return;
  // Undoes the trial's marks, then matches again, because the payer just read from its file may
  // already hold the correction or no longer hold the notice.
  r = before;
  C_org& taken = g_Payers[position];
  if (!taken.MatchStatementNotice(r, apply)) {
    change.Drop(index);
    return;
  }
  // Copied before Save, since a failed save replaces the payer's payments with those read earlier.
  const CString guid = taken.payments.back().GUID_FK;
  change.MarkChanged(index);
  if (!change.Save(index)) {
    r.work = kMatchNotApplied;
    return;
  }
  AddToIndex(notices, guid, position);
}

}  // namespace payer_import

CReportBuilder CheckStatementAgainstPayers(std::vector<C_org>& imported, uint16_t apply, uint32_t number) {
  CReportBuilder rep;
  rep.number = 18;
  std::vector<KbkGroupTable> blocks(4);
  payer_import::GuidIndex documents, notices;
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    for (const PaymentRecord& s : g_Payers[i].payments) {
      if (s.U == 0) payer_import::AddToIndex(documents, s.GUID, i);
      if (s.U == 3 && s.DO.GetTime() != 0) payer_import::AddToIndex(notices, s.GUID_FK, i);
    }
  }
  PayerFileChange change;
  CTime first, last;
  for (C_org& payer : imported) {
    for (PaymentRecord& r : payer.payments) {
      if (r.TV.GetTime() != 0) {
        // A zero time means no date yet; without that test, no record date would be earlier than
        // the start value.
        if (first.GetTime() == 0 || r.TV < first) first = r.TV;
        if (r.TV > last) last = r.TV;
      }
      // Records already given a work code or a payer key are left as they are.
      if (r.work != kMatchNone || !r.plat_inn.IsEmpty()) continue;
      if (r.U != 0 && r.U != 3) continue;
      payer_import::GuidIndex& index = r.U == 0 ? documents : notices;
      const auto found = index.find(payer_import::LatinLowerKey(r.GUID));
      if (found == index.end()) continue;
      // The first payer of the list that matches keeps the record.
      const std::vector<size_t> candidates = found->second;
      for (size_t position : candidates) {
        C_org& stored = g_Payers[position];
        if (r.U == 0)
          stored.MatchStatementDocument(r, apply);
        else
          payer_import::MatchNotice(change, position, r, apply, notices);
        if (r.work != kMatchNone || !r.plat_inn.IsEmpty()) break;
      }
    }
  }
  for (C_org& payer : imported) {
    for (const PaymentRecord& r : payer.payments) {
      // Block 0 takes every record, and blocks 1 to 3 repeat those not applied, differing and
      // reported. Exact and applied matches therefore show in block 0 alone.
      blocks[0].AddPayment(r);
      if (r.work == kMatchNotApplied) blocks[1].AddPayment(r);
      if (r.work == kMatchDiffers) blocks[2].AddPayment(r);
      if (r.work == kMatchReported) blocks[3].AddPayment(r);
    }
  }
  if (first == last)
    rep.count_text.Format("%s", DateText(first).GetString());
  else
    rep.count_text.Format("с %s по %s", DateText(first).GetString(), DateText(last).GetString());
  for (KbkGroupTable& block : blocks) rep.groups.push_back(block);
  rep.note_text = change.ProblemText();
  MakeCsvName("vip", number, rep.texts_a);
  imported.clear();
  return rep;
}
