/*
 * Builds the document numbers that the reports show for payment lines.
 */
#include "contract_reports/contract_report_lines.h"

#include "contracts/data/contract_types.h"

CString TypeSuffix(int32_t type) {
  const int found = FindContractType(type);
  if (found < 0 || dogovor_type_v[static_cast<size_t>(found)].s.IsEmpty()) return CString();
  return "-" + dogovor_type_v[static_cast<size_t>(found)].s;
}

// An invoice numbered 3 of contract 15 gives "15/3" plus any suffix. The contract's number and
// type must already be copied into the line, as ContractLine does.
CString LineDocumentNumber(const _PLATA_REC& line) {
  CString text;
  if (line.bn == 0)
    text.Format("%ld", static_cast<long>(line.nom));
  else
    text.Format("%ld/%ld%s", static_cast<long>(line.d_nom), static_cast<long>(line.nom),
                TypeSuffix(line.d_type).GetString());
  return text;
}
