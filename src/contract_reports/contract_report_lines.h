#pragma once
// The payment lines the contract reports select, and the texts they show of a line.

#include <cstdint>
#include <vector>

#include "contracts/data/contract_report_base.h"

// A day as the contract reports show it, "dd.mm.yyyy".
inline CString DayText(CTime time) { return time.Format("%d.%m.%Y"); }

// "-" and the suffix of the contract type when the type is known and has one; "".
CString TypeSuffix(int32_t type);
// The number of the line's payment document: a cash receipt's own number; an invoice's
// "contract/number" and the type suffix.
CString LineDocumentNumber(const _PLATA_REC& line);

// A copy of the line with its contract's number, type, date and client (the INN, and
// the name in rep_text).
inline _PLATA_REC ContractLine(const _DOG_REC& dog, const _PLATA_REC& line) {
  _PLATA_REC copy = line;
  copy.d_nom = dog.nom;
  copy.d_type = dog.type;
  copy.d_inn = dog.inn;
  copy.d_data = dog.data;
  copy.rep_text = dog.org_name;
  return copy;
}

// Copies of the lines, in base order, of the contracts takesContract(dog) takes that
// takesLine(line) takes, each with its contract's number, type, date and client (the
// INN, and the name in rep_text).
template <class TakesContract, class TakesLine>
std::vector<_PLATA_REC> CollectLines(const ContractReportBase& base, TakesContract takesContract, TakesLine takesLine) {
  std::vector<_PLATA_REC> lines;
  for (const _DOG_REC& dog : base.dog_v) {
    if (!takesContract(dog)) continue;
    for (const _PLATA_REC& line : dog.plata_v)
      if (takesLine(line)) lines.push_back(ContractLine(dog, line));
  }
  return lines;
}
