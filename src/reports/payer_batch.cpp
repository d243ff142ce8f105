// The batch changes of the payers chosen in the registry: attributes, object
// categories, payment periods and tasks. Each changed payer is taken, changed and
// saved once; the final box counts what was saved and names the payers that were
// held elsewhere or could not be saved.

#include <iterator>

#include "common/period_dates.h"
#include "payments/c_org.h"
#include "payments/payer_file_change.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "platform/ui_services.h"

namespace payer_batch {

// Resets the builder and hands every chosen payer (by key, in the order of the
// request's keys; keys without a payer are skipped) to the treatment.
template <class Treat>
void ForEachChosen(CReportBuilder& b, const _REP_FILTER& request, Treat treat) {
  b.clear();
  b.number = request.req_no;
  b.title = request.title;
  const PayerKeyIndex index;
  PayerFileChange change;
  for (const CString& key : request.list_v) {
    const int32_t i = index.Find(key);
    if (i >= 0) treat(g_Payers[static_cast<size_t>(i)], i, change);
  }
  b.note_text = change.ProblemText();
}

// Saves a taken payer that the treatment changed; counts it when the save went through.
void SaveCounted(CReportBuilder& b, PayerFileChange& change, int32_t i, bool changed, int32_t count = 1) {
  if (changed) change.MarkChanged(i);
  if (change.Save(i) && changed) b.counters[0] += count;
}

// An attribute set to the request's value on every payer that holds another.
void SetAttribute(CReportBuilder& b, const _REP_FILTER& request, int16_t C_org::*field, int16_t value) {
  ForEachChosen(b, request, [&](C_org& payer, int32_t i, PayerFileChange& change) {
    if (payer.*field == value || !change.Take(i)) return;
    const bool changed = payer.*field != value;
    payer.*field = value;
    SaveCounted(b, change, i, changed);
  });
}

// The category of the highest of the bits 2, 4, 8 and 16; 0 without one.
int CategoryOfBits(uint16_t bits) {
  for (int k = 4; k >= 1; --k)
    if (bits & (1u << k)) return k;
  return 0;
}

bool NeedsPeriod(const PaymentRecord& p) {
  return p.KbkPaymentKind() != 0 && !p.GivenAway() && !(p.KV != 0 && p.YR != 0);
}

bool MatchesTask(const TaskRecord& t, const _REP_FILTER& request) {
  return t.IT == request.t_id && t.YT == static_cast<int16_t>(request.t_year) &&
         t.DS.GetTime() == request.n_spare5;
}

}  // namespace payer_batch

void CReportBuilder::SetPayerSize(_REP_FILTER request) {
  payer_batch::SetAttribute(*this, request, &C_org::PS, static_cast<int16_t>(request.size_set));
}

void CReportBuilder::SetFederalControl(_REP_FILTER request) {
  payer_batch::SetAttribute(*this, request, &C_org::F, static_cast<int16_t>(request.ctrl_fed));
}

void CReportBuilder::SetNonCommercial(_REP_FILTER request) {
  payer_batch::SetAttribute(*this, request, &C_org::NC, static_cast<int16_t>(request.noncommerc));
}

void CReportBuilder::SetRegionalControl(_REP_FILTER request) {
  payer_batch::SetAttribute(*this, request, &C_org::RK, static_cast<int16_t>(request.ctrl_reg));
}

void CReportBuilder::SetObjectCategory(_REP_FILTER request) {
  const int k = payer_batch::CategoryOfBits(request.kat_set);
  int16_t C_org::*const fields[] = {&C_org::K1, &C_org::K2, &C_org::K3, &C_org::K4};
  const bool on = request.no_errors != 0;
  payer_batch::ForEachChosen(*this, request, [&](C_org& payer, int32_t i, PayerFileChange& change) {
    if (k == 0) return;
    int16_t C_org::*const field = fields[k - 1];
    auto wanted = [&]() -> int16_t {
      if (on && payer.*field == 0) return static_cast<int16_t>(k);
      if (!on && payer.*field != 0) return 0;
      return payer.*field;
    };
    if (wanted() == payer.*field || !change.Take(i)) return;
    const int16_t value = wanted();
    const bool changed = value != payer.*field;
    payer.*field = value;
    payer_batch::SaveCounted(*this, change, i, changed);
  });
}

void CReportBuilder::DeterminePaymentPeriods(_REP_FILTER request) {
  payer_batch::ForEachChosen(*this, request, [&](C_org& payer, int32_t i, PayerFileChange& change) {
    bool needed = false;
    for (const PaymentRecord& p : payer.payments) needed = needed || payer_batch::NeedsPeriod(p);
    if (!needed || !change.Take(i)) return;
    int32_t found = 0;
    for (PaymentRecord& p : payer.payments)
      if (payer_batch::NeedsPeriod(p) && p.FillPeriod()) ++found;
    payer_batch::SaveCounted(*this, change, i, found > 0, found);
  });
}

void CReportBuilder::SetPayerTask(_REP_FILTER request) {
  TaskRecord task;
  task.IT = request.t_id;
  task.YT = static_cast<int16_t>(request.t_year);
  task.DS = DayOf(CTime(request.n_spare5));
  task.DE = DayOf(CTime(request.n_spare6));
  task.DI = DayOf(CTime(request.n_spare7));
  payer_batch::ForEachChosen(*this, request, [&](C_org& payer, int32_t i, PayerFileChange& change) {
    for (const TaskRecord& t : payer.tasks)
      if (t.IT == task.IT && t.YT == task.YT) return;
    if (!change.Take(i)) return;
    payer_batch::SaveCounted(*this, change, i, payer.AddTask(task));
  });
}

void CReportBuilder::RemovePayerTask(_REP_FILTER request) {
  const bool doneGiven = request.n_spare7 != 0;
  payer_batch::ForEachChosen(*this, request, [&](C_org& payer, int32_t i, PayerFileChange& change) {
    bool matched = false;
    for (const TaskRecord& t : payer.tasks) matched = matched || payer_batch::MatchesTask(t, request);
    if (!matched || !change.Take(i)) return;
    // Each task changed is saved on its own; the payer is taken again for the next.
    for (size_t k = 0; k < payer.tasks.size(); ++k) {
      TaskRecord& t = payer.tasks[k];
      if (!payer_batch::MatchesTask(t, request)) continue;
      if (t.DS.GetTime() != 0 && !doneGiven) {
        payer.tasks.erase(payer.tasks.begin() + static_cast<std::ptrdiff_t>(k));
        payer_batch::SaveCounted(*this, change, i, true);
        return;
      }
      if (!doneGiven) continue;
      t.DI = CTime(0);
      payer_batch::SaveCounted(*this, change, i, true);
      if (!change.Take(i)) return;
    }
    // Taken again after the last change and changed no more: only released.
    change.Drop(i);
  });
}

void CReportBuilder::ShowBatchResult() {
  CString text;
  text.Format("Обработка завершена!\n\n%s\n\n обработано: %ld", title.GetString(), static_cast<long>(counters[0]));
  text += note_text;
  AfxMessageBox(text, MB_OK);
}
