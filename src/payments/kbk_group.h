#pragma once
// A payer's money per municipality (OKTMO) and, within it, per budget classification
// code: a KbkGroup holds the payments and accrual records filed under one code, a
// KbkGroupTable the nine fixed groups of one OKTMO with the lists of everything filed
// into it.

#include <cstdint>
#include <vector>

#include "model/accrual_rec.h"
#include "payments/hist_item.h"
#include "payments/payment_record.h"
#include "platform/text/cstring.h"

class KbkGroup {
 public:
  CString kbk;   // 20 characters when set
  CString name;  // short name of the group
  int32_t counter1 = 0, counter2 = 0;  // kept for the group's users elsewhere
  std::vector<PaymentRecord> payments;
  std::vector<_ACCRUAL_REC> accruals;

  virtual ~KbkGroup() = default;
  void clear();
  // Sum of DP - DS over the payments.
  virtual double PaymentsTotal() const;
  // Sum of the record totals (payable) over the accrual records.
  virtual double AccrualsTotal() const;

  // One timeline row per accrual record, merged into rows by OKTMO and KBK: the full
  // record total with the declaration note, or a quarter of it.
  void AddDeclarationRows(std::vector<_HIST_ITEM>& rows, const CString& oktmo, uint16_t year) const;
  void AddQuarterShareRows(std::vector<_HIST_ITEM>& rows, const CString& oktmo, uint16_t year) const;
};

// The groups of a table, in their fixed order.
enum KbkGroupIndex {
  kGroupGeneral = 0,   // "ПНВОС"
  kGroupStationary,    // "Стац."
  kGroupMobile,        // "Передв."
  kGroupDischarge,     // "Сбросы"
  kGroupWaste,         // "Отходы"
  kGroupOtherKinds,    // "Ин.Виды"
  kGroupMunicipal,     // "ТКО"
  kGroupAssociatedGas, // "ПНГ"
  kGroupOther,         // "Другие платежи"
  kKbkGroupCount
};

struct KbkGroupTable {
  CString oktmo;  // key; the settlement pads it with "0" to 11 characters
  CString text2;
  uint32_t word1 = 0, word2 = 0;
  double amount1 = 0, amount2 = 0, amount3 = 0;  // the settlement documents' free amounts
  int32_t int1 = 0, int2 = 0;
  KbkGroup groups[kKbkGroupCount];
  std::vector<PaymentRecord> payments;  // everything filed, in filing order
  std::vector<_ACCRUAL_REC> accruals;

  KbkGroupTable() { Clear(); }
  // Empties everything and gives the nine groups their names and codes.
  void Clear();
  // Files the payment into the table's list and into exactly one group.
  void AddPayment(PaymentRecord payment);
  // Files the record into the table's list and a copy per charged kind into the
  // groups "Стац.", "Передв.", "Сбросы" and "Отходы".
  void AddAccrual(_ACCRUAL_REC record);
  // The payments of every group but "ПНГ"; "Другие платежи" only with withOther 1.
  double PaymentsTotal(int withOther) const;
  // Record totals over the table's list, so each filed record counts once.
  double AccrualsTotal() const;
};

// The group of a table into which a payment is filed: "ПНВОС" by its code, the groups
// of the kinds that have one by its kind, then "Ин.Виды" by either of its codes, else
// "Другие платежи".
KbkGroupIndex KbkGroupOfPayment(const PaymentRecord& payment);

// The formation code the directory keeps for a municipality (its P), else the code:
// the OKTMO under which the penalty timeline groups accruals and payments.
CString TimelineOktmo(const CString& oktmo);
// Adds the row's amount to the first row of the same OKTMO and KBK, or appends it.
void MergeTimelineRow(std::vector<_HIST_ITEM>& rows, const _HIST_ITEM& row);

// Adds each source table's three amounts to the first target table of its OKTMO key,
// or appends a copy of it when there is none.
void MergeKbkGroupTables(std::vector<KbkGroupTable>& target, const std::vector<KbkGroupTable>& source);
