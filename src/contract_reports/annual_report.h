#pragma once
// "Годовой отчет": one calendar year of the contracts month by month, for every
// responsible person and, inside the person, for every contract type, with the office's
// totals above.

#include <array>
#include <cstdint>
#include <vector>

#include "contracts/data/contract_report_base.h"

// The figures of one month.
struct _YEAR_MONTH_SUMS {
  int16_t month = 0;  // 1 to 12; 0: not set
  double opl_all = 0.0;  // "оплачено всего:"
  double act_sum = 0.0;  // "закрыто актом:"
  double opl_nal = 0.0;  // "оплачено нал:"
  double vyst_bn = 0.0;  // "выставлено безнал:"
  double opl_bn = 0.0;   // "оплачено безнал:"

  void Clear() { *this = _YEAR_MONTH_SUMS{}; }
};

// One contract type inside one person's block.
struct _YEAR_TYPE_ROW {
  int32_t type = 0;
  CString name;
  std::array<_YEAR_MONTH_SUMS, 12> months{};  // January to December
  std::array<int32_t, 12> cnt{};              // contracts concluded in each month

  void Clear() { *this = _YEAR_TYPE_ROW{}; }
  // The five sums into the month the block names; a block of no month adds nothing.
  void AddMonthSums(const _YEAR_MONTH_SUMS& sums);
  // One more contract in the month of its date.
  void CountContract(const _DOG_REC& dog);
  // The sums of every month of the other row; the counters stay.
  void AddAllSums(const _YEAR_TYPE_ROW& other);
};

// One responsible person's block.
struct _YEAR_OTV_GROUP {
  CString otv;
  int32_t iotv = 0;
  std::vector<_YEAR_TYPE_ROW> rows;  // in order of first appearance

  // The line's figures of the year in the row of its contract type (d_type).
  void AddPaymentLine(const _PLATA_REC& line, int16_t year);
  // The contract in the row of its type.
  void AddContract(const _DOG_REC& dog);
  void SumTypeRows(_YEAR_TYPE_ROW& total) const;
  void Clear() { *this = _YEAR_OTV_GROUP{}; }

 private:
  _YEAR_TYPE_ROW& RowOf(int32_t type);
};

// The person blocks of the year: the lines of the filter's person, type (3000 every one,
// -1 none) and subdivision (-1 every one) dated in the year, then the persons' contracts
// of the year of every type and subdivision.
std::vector<_YEAR_OTV_GROUP> CollectAnnualGroups(const ContractReportBase& base, int16_t year, int16_t userId,
                                                 int32_t typeId, int32_t subdivision);

// The workbook of the year, after saying what the filter left nothing of when no
// contract passes the person, the type and the subdivision.
void MakeAnnualReport(const ContractReportBase& base, int16_t year, int16_t userId, int32_t typeId,
                      int32_t subdivision);
