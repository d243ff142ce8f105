/*
 * Files a payer's payments and accrual records under fixed budget code groups, totals them and
 * turns accruals into timeline rows. AddPayment puts a payment into the table's list and the one
 * group KbkGroupOfPayment picks, while AddAccrual cuts a record into a copy per charged kind. The
 * groups' row methods pass those copies through MergeTimelineRow. Rows carry the code that
 * KbkGroupTable::Clear gave the group, so a group emptied by its own clear() has none until the
 * table is cleared again.
 */
#include "payments/kbk_group.h"

#include "common/global_state.h"
#include "payments/kbk_codes.h"
#include "refbooks/oktmo_spr.h"

namespace kbk_group {

// The general code of the other kinds before the kinds had subcodes.
constexpr char kOtherKindsGeneral[] = "04811201050010000120";

struct GroupHead {
  const char* name;
  const char* kbk;
};

// Indexed by KbkGroupIndex, so the rows must stay in the order of that enum; Clear and
// KbkGroupOfPayment both rely on it.
constexpr GroupHead kHeads[kKbkGroupCount] = {
    {"ПНВОС", g_KbkGeneral},
    {"Стац.", g_KbkAirStationary},
    {"Передв.", g_KbkAirMobile},
    {"Сбросы", g_KbkDischarge},
    {"Отходы", g_KbkWaste},
    {"Ин.Виды", kKbkOtherKinds},
    {"ТКО", g_KbkMunicipalWaste},
    {"ПНГ", g_KbkAssociatedGas},
    {"Другие платежи", ""},
};

// The group of a payment kind that has one of its own; -1 for the others.
int GroupOfKind(PaymentKind kind) {
  // Kind numbers are not group indices: kind 6 goes to index 7 and kind 7 to index 6. Kinds 5 and
  // 100 get -1 and are left to the caller's comparison of codes.
  switch (kind) {
    case 1: return kGroupStationary;
    case 2: return kGroupMobile;
    case 3: return kGroupDischarge;
    case 4: return kGroupWaste;
    case 6: return kGroupAssociatedGas;
    case 7: return kGroupMunicipal;
    default: return -1;
  }
}

// The record reduced to one kind: its kind total and record total are the kind's sum
// and the amounts and extras of the other kinds are 0.
_ACCRUAL_REC KindCopy(const _ACCRUAL_REC& record, int group, double sum) {
  _ACCRUAL_REC copy = record;
  if (group != kGroupStationary) copy.VP = copy.VV = copy.VS = copy.decl_stac = 0;
  if (group != kGroupMobile) copy.P = copy.decl_pered = 0;
  if (group != kGroupDischarge) copy.SP = copy.SV = copy.SS = copy.decl_sbros = 0;
  if (group != kGroupWaste) copy.OL = copy.OS = copy.decl_othod = 0;
  copy.total = sum;
  // The group totals and timeline rows read payable; left whole, a record charged for two kinds
  // would count in full in both groups.
  copy.payable = sum;
  return copy;
}

// A timeline row of the code's accrual for the year.
_HIST_ITEM TimelineRow(const CString& kbk, const CString& oktmo, uint16_t year, double amount) {
  _HIST_ITEM row;
  row.year = year;
  row.oktmo = TimelineOktmo(oktmo);
  row.kbk = kbk;
  row.amount = amount;
  return row;
}

}  // namespace kbk_group

CString TimelineOktmo(const CString& oktmo) {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(oktmo, true);
  return found._stat != 0 ? found.P : oktmo;
}

void KbkGroup::clear() {
  kbk.Empty();
  name.Empty();
  counter1 = counter2 = 0;
  payments.clear();
  accruals.clear();
}

double KbkGroup::PaymentsTotal() const {
  double sum = 0;
  for (const PaymentRecord& p : payments) sum += p.DP - p.DS;
  return sum;
}

double KbkGroup::AccrualsTotal() const {
  double sum = 0;
  for (const _ACCRUAL_REC& r : accruals) sum += r.payable;
  return sum;
}

void KbkGroup::AddDeclarationRows(std::vector<_HIST_ITEM>& rows, const CString& oktmo,
                                  uint16_t year) const {
  for (const _ACCRUAL_REC& record : accruals) {
    _HIST_ITEM row = kbk_group::TimelineRow(kbk, oktmo, year, record.payable);
    row.note.Format("Декларация %dг. За исключением авансовых платежей: ", year);
    // The records of one group share code and OKTMO, so they end in a single row. Merging adds the
    // amount only: the note survives just when this row is the one appended.
    MergeTimelineRow(rows, row);
  }
}

void KbkGroup::AddQuarterShareRows(std::vector<_HIST_ITEM>& rows, const CString& oktmo,
                                   uint16_t year) const {
  for (const _ACCRUAL_REC& record : accruals) {
    // Records of 1000 and 600 add 250 and 150, a single row of 400 when rows had none for this
    // code and OKTMO.
    MergeTimelineRow(rows, kbk_group::TimelineRow(kbk, oktmo, year, 0.25 * record.payable));
  }
}

void KbkGroupTable::Clear() {
  oktmo.Empty();
  text2.Empty();
  word1 = word2 = 0;
  amount1 = amount2 = amount3 = 0;
  int1 = int2 = 0;
  for (int i = 0; i < kKbkGroupCount; ++i) {
    groups[i].clear();
    groups[i].name = kbk_group::kHeads[i].name;
    groups[i].kbk = kbk_group::kHeads[i].kbk;
  }
  payments.clear();
  accruals.clear();
}

KbkGroupIndex KbkGroupOfPayment(const PaymentRecord& payment) {
  using namespace kbk_group;
  const CString& code = payment.KB;
  // Tested before the kind, because GroupOfKind has no group for the general kind 100 and the
  // payment would end in kGroupOther.
  if (code == kHeads[kGroupGeneral].kbk) return kGroupGeneral;
  const int group = GroupOfKind(payment.KbkPaymentKind());
  if (group >= 0) return static_cast<KbkGroupIndex>(group);
  return code == kOtherKindsGeneral || code == kHeads[kGroupOtherKinds].kbk ? kGroupOtherKinds : kGroupOther;
}

void KbkGroupTable::AddPayment(PaymentRecord payment) {
  // The list takes its copy first, since the next line moves the payment's contents into the
  // group.
  payments.push_back(payment);
  groups[KbkGroupOfPayment(payment)].payments.push_back(std::move(payment));
}

void KbkGroupTable::AddAccrual(_ACCRUAL_REC record) {
  accruals.push_back(record);
  struct KindSum {
    int group;
    double sum, extra;
  };
  const KindSum kinds[] = {
      {kGroupStationary, record.VP + record.VV + record.VS, record.decl_stac},
      {kGroupMobile, record.P, record.decl_pered},
      {kGroupDischarge, record.SP + record.SV + record.SS, record.decl_sbros},
      {kGroupWaste, record.OL + record.OS, record.decl_othod},
  };
  for (const KindSum& k : kinds) {
    // With VP 10, VV 5 and P 20 the stationary group gets a copy of 15 and the mobile one a copy
    // of 20. A positive extra with a zero sum still files a copy, payable 0; a record with neither
    // in these four kinds stays in the table's list alone.
    if (k.extra > 0 || k.sum > 0)
      groups[k.group].accruals.push_back(kbk_group::KindCopy(record, k.group, k.sum));
  }
}

double KbkGroupTable::PaymentsTotal(int withOther) const {
  double sum = 0;
  // Relies on the enum order: indices 0 to 6 are summed, so moving a group across kGroupMunicipal
  // changes the total.
  for (int i = kGroupGeneral; i <= kGroupMunicipal; ++i) sum += groups[i].PaymentsTotal();
  if (withOther == 1) sum += groups[kGroupOther].PaymentsTotal();
  return sum;
}

double KbkGroupTable::AccrualsTotal() const {
  double sum = 0;
  for (const _ACCRUAL_REC& r : accruals) sum += r.payable;
  return sum;
}

void MergeTimelineRow(std::vector<_HIST_ITEM>& rows, const _HIST_ITEM& row) {
  for (_HIST_ITEM& existing : rows) {
    // The year is not compared: a row of another year is added to the existing one, which keeps
    // its own year.
    if (existing.oktmo == row.oktmo && existing.kbk == row.kbk) {
      existing.amount += row.amount;
      return;
    }
  }
  rows.push_back(row);
}

void MergeKbkGroupTables(std::vector<KbkGroupTable>& target, const std::vector<KbkGroupTable>& source) {
  for (const KbkGroupTable& s : source) {
    KbkGroupTable* found = nullptr;
    for (KbkGroupTable& t : target) {
      if (t.oktmo == s.oktmo) {
        found = &t;
        break;
      }
    }
    if (found == nullptr) {
      // A later source table with the same key finds this copy and adds just its three amounts;
      // its groups and lists are not carried over.
      target.push_back(s);
      continue;
    }
    found->amount1 += s.amount1;
    found->amount2 += s.amount2;
    found->amount3 += s.amount3;
  }
}
