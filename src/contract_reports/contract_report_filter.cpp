/*
 * Tests contracts and lines against the report filter and works out why a filter leaves nothing.
 * Reasons are sought in a fixed order, subdivision, then type, then person, and each step keeps
 * the conditions before it, so the first condition that empties the selection is the one named. An
 * empty reason means that some contract passes: NothingSelectedText then blames the period, while
 * SaidNoContractSelected shows nothing and lets its caller go on.
 */
#include "contract_reports/contract_report_filter.h"

#include <algorithm>
#include <set>

#include "common/period_dates.h"
#include "contract_reports/contract_base.h"
#include "contracts/data/contract_report_base.h"
#include "contracts/data/contract_types.h"
#include "platform/ui_services.h"

bool ContractReportFilter::HoldsDay(CTime time) const {
  // Both bounds are cut to their day, so a period ending on 31.03 at 00:00 still holds 31.03
  // 18:40. A period whose first day is after its last holds nothing.
  const CTime day = DayOf(time);
  return DayOf(from) <= day && day <= DayOf(to);
}

bool ContractReportFilter::HoldsPerson(int32_t id) const { return person == kAllEntries || id == person; }

bool ContractReportFilter::HoldsType(int32_t id) const { return type == kAllEntries || id == type; }

namespace contract_report_filter {

const char kNoData[] = "Данные отсутствуют!\n\n";

// One line of the person is enough, even when the contract itself belongs to someone else.
bool HoldsPersonOf(const ContractReportFilter& filter, const _DOG_REC& dog) {
  return filter.HoldsPerson(dog.iotv) ||
         std::any_of(dog.plata_v.begin(), dog.plata_v.end(),
                     [&](const _PLATA_REC& line) { return filter.HoldsPerson(line.iotv); });
}

// "0 (не указано), 2, 5": the subdivisions of the base's contracts.
CString Subdivisions(const ContractReportBase& base) {
  // The set drops repeated codes and lists them in ascending order.
  std::set<int32_t> codes;
  for (const _DOG_REC& dog : base.dog_v) codes.insert(dog.pc);
  CString text;
  for (int32_t code : codes) {
    if (!text.IsEmpty()) text += ", ";
    text.AppendFormat("%ld%s", static_cast<long>(code), code == 0 ? " (не указано)" : "");
  }
  return text;
}

CString TypeName(int32_t type) {
  const int found = FindContractType(type);
  return found < 0 ? CString("Тип договора не определен") : dogovor_type_v[static_cast<size_t>(found)].n;
}

// Why no contract of the base passes the subdivision, the type and the person; empty
// when some contract passes.
CString NoContractReason(const ContractReportBase& base, const ContractReportFilter& filter, FilterParts parts) {
  // none_of is true for an empty list, so without this check an empty base would be reported as
  // lacking the subdivision.
  if (base.dog_v.empty()) return "В базе нет договоров.";
  const auto none = [&](auto passes) { return std::none_of(base.dog_v.begin(), base.dog_v.end(), passes); };
  CString reason;
  if (none([&](const _DOG_REC& dog) { return filter.HoldsSubdivision(dog.pc); })) {
    reason.Format("Нет договоров подразделения %ld (поле «Подразделение»). Подразделения договоров базы: %s.",
                  static_cast<long>(filter.subdivision), Subdivisions(base).GetString());
    return reason;
  }
  // A report that ignores type and person must not be told that one of them was at fault.
  if (parts == FilterParts::SubdivisionAndPeriod) return reason;
  // Checked before the search by type, which would otherwise describe the missing choice as an
  // unknown type.
  if (filter.type == -1) return "Не выбран тип договора (поле «Договор»).";
  // A type found only in another subdivision counts as absent, which is why the text names the
  // subdivision unless all are taken.
  if (none([&](const _DOG_REC& dog) { return filter.HoldsSubdivision(dog.pc) && filter.HoldsType(dog.type); })) {
    reason.Format("Нет договоров типа «%s»", TypeName(filter.type).GetString());
    if (filter.subdivision != -1) reason.AppendFormat(" подразделения %ld", static_cast<long>(filter.subdivision));
    return reason + ".";
  }
  if (filter.person == -1) return "Не выбран исполнитель (поле «Исп.»).";
  if (none([&](const _DOG_REC& dog) {
        return filter.HoldsSubdivision(dog.pc) && filter.HoldsType(dog.type) && HoldsPersonOf(filter, dog);
      }))
    return "Нет договоров и документов выбранного исполнителя (поле «Исп.»).";
  return reason;
}

}  // namespace contract_report_filter

CString NothingSelectedText(const ContractReportBase& base, const ContractReportFilter& filter, FilterParts parts) {
  using namespace contract_report_filter;
  CString reason = NoContractReason(base, filter, parts);
  if (reason.IsEmpty())
    reason.Format("За период с %s по %s данных нет.", filter.from.Format("%d.%m.%Y").GetString(),
                  filter.to.Format("%d.%m.%Y").GetString());
  return kNoData + reason;
}

bool SaidNoContractSelected(const ContractReportBase& base, const ContractReportFilter& filter) {
  using namespace contract_report_filter;
  // Dates are not looked at, so false does not promise that the period holds any rows.
  const CString reason = NoContractReason(base, filter, FilterParts::All);
  if (reason.IsEmpty()) return false;
  AfxMessageBox(kNoData + reason);
  return true;
}
