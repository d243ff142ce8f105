/*
 * Normalises the texts typed for a registry search and checks that its criteria combine.
 */
#include "payments/registry/registry_request.h"

#include <cstdlib>

CString RegistryInnPrefix(CString text) {
  text.Trim();
  // "0077" becomes "77", while "000" reads as 0 and stays whole.
  if (text.GetLength() != 12 && std::atoll(text) > 0) text.TrimLeft('0');
  return text;
}

bool InnPrefixTooLong(const CString& prefix) { return prefix.GetLength() > 12; }

double RegistryAmount(CString text) {
  text.Replace(",", ".");
  text.Trim();
  return std::atof(text);
}

CString RegistryCriteriaError(const _REP_FILTER& request) {
  if (!request.ul && !request.ip) return "Не верные параметры поиска!\n\nЮр.Лица, ИП";
  // Payers and non-payers may be ticked together only when np_year is given.
  if (request.nonpayers && request.payers && request.np_year == 0)
    return "Не верные параметры поиска!\n\nПлательщики/не плательщики!";
  // At least one of the three control boxes must be ticked.
  if (!request.ctrl_fed && !request.ctrl_reg && !request.ctrl_none)
    return "Не верная комбинация признака контроля (б/кат./Федеральный, Региональный)";
  if (request.status == 0) return "Не указан статус предприятий (действующее, ликвидированное) для поиска!";
  return "";
}
