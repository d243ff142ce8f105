#include "payments/penalty_block.h"

#include <cstdint>

#include "common/action_log.h"
#include "common/number_format.h"
#include "payments/kbk_codes.h"
#include "platform/sys/ctime.h"
#include "refbooks/oktmo_spr.h"

namespace penalty_block {

CString KindName(const CString& kbk) {
  switch (KbkKindFromCode(kbk)) {
    case 1: return "Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами";
    case 3: return "Плата за сбросы загрязняющих веществ в водные объекты";
    case 4: return "Плата за размещение отходов производства и потребления";
    case 5: return "Плата за иные виды негативного воздействия на окружающую среду";
    case 7: return "ТКО";
    default: break;
  }
  CString text;
  text.Format("КБК %s не определено. C_AS2_History::push_org_pl", kbk.GetString());
  DebugTrace(text, 0, 0);
  return text;
}

}  // namespace penalty_block

void PenaltyBlock::Clear() {
  oktmo.Empty();
  kbk.Empty();
  nach_rows.clear();
  pl_rows.clear();
  rows.clear();
  peni_total = final_balance = 0.0;
}

void PenaltyBlock::ComputePenalty(double rate) {
  peni_total = 0.0;
  double accrued = 0.0;
  double paid = 0.0;
  for (size_t i = 0; i < rows.size(); ++i) {
    _HIST_ITEM& row = rows[i];
    if (row.kind == kRowAccrual) accrued += row.amount;
    if (row.kind == kRowPayment) paid += row.amount;
    row.nach_cum = accrued;
    row.pl_cum = paid;
    row.balance = accrued - paid;
    if (row.kind == kRowClosing) final_balance = row.balance;
    if (i > 0) {
      const _HIST_ITEM& previous = rows[i - 1];
      row.days = static_cast<int32_t>(LocalDayNumber(row.date) - LocalDayNumber(previous.date));
      row.debt = previous.balance < 0 ? 0.0 : previous.balance;
    }
    row.peni = Round2(row.days * row.debt * rate * (1.0 / 30000.0));
    peni_total += row.peni;
  }
  budget_name = OKTMO_SPR.FindMunicipality(oktmo, true).head_N;
  kind_name = penalty_block::KindName(kbk);
}
