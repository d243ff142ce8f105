// The accrual timeline of a settlement year for the penalty calculation.

#include "payments/settlement/kbk_summary.h"

namespace penalty_timeline {

// The groups whose accruals the penalty calculation weighs, in their order.
constexpr int kTimelineGroups[] = {kGroupStationary, kGroupDischarge, kGroupWaste, kGroupMunicipal};

}  // namespace penalty_timeline

bool SettlementYear::BuildPenaltyTimeline(std::vector<_HIST_ITEM>& quarter_rows, std::vector<_HIST_ITEM>& decl_rows,
                                          int16_t advance_by_declaration) const {
  using namespace penalty_timeline;
  quarter_rows.clear();
  decl_rows.clear();
  const uint16_t y = static_cast<uint16_t>(year);
  const SettlementQuarter& previousDeclaration = quarters[4];
  if (advance_by_declaration != 0 && year > 2016) {
    for (const KbkGroupTable& table : previousDeclaration.tables) {
      for (int g : kTimelineGroups) table.groups[g].AddQuarterShareRows(quarter_rows, table.oktmo, y);
    }
  } else {
    for (const KbkGroupTable& table : previousDeclaration.tables) {
      for (const PaymentRecord& p : table.payments) {
        _HIST_ITEM row;
        row.amount = (p.DP - p.DS) * 0.25;  // what was paid, net of splits and refunds
        // Keyed like the declaration rows and the payment lines, by the budget formation
        // (an older code finds its successor's), so that the payments meet these advances.
        row.oktmo = TimelineOktmo(p.M);
        row.kbk = p.KB;
        row.year = y;
        MergeTimelineRow(quarter_rows, row);
      }
    }
  }
  for (const KbkGroupTable& table : quarters[3].tables) {
    for (int g : kTimelineGroups) table.groups[g].AddDeclarationRows(decl_rows, table.oktmo, y);
  }
  return true;
}
