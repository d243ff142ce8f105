#include "payments/state_register/egr_rec.h"

#include <algorithm>

bool OkvedMainFirst(const _OKVED_ITEM& a, const _OKVED_ITEM& b) { return a.main > b.main; }

void _EGR_sort_okved(std::vector<_OKVED_ITEM>& items) {
  std::stable_sort(items.begin(), items.end(), OkvedMainFirst);
}

CString JoinOkved(const std::vector<_OKVED_ITEM>& items) {
  CString text;
  for (const _OKVED_ITEM& item : items) text += item.code + ";";
  return text;
}

namespace egr_rec {

void AppendPart(CString& text, const char* format, const CString& part) {
  if (part.IsEmpty()) return;
  CString piece;
  piece.Format(format, part.GetString());
  text += piece;
}

// A house, building or flat written as "-" means none.
bool Dashed(const CString& part) { return part.Find('-') >= 0; }

}  // namespace egr_rec

void _EGR_REC::make_address() {
  using egr_rec::AppendPart;
  using egr_rec::Dashed;
  address.Empty();
  phone.Empty();
  if (addresses.empty()) return;
  const _EGR_ADR& a = addresses.front();
  if (a.index.Find("000000") < 0) AppendPart(address, "%s, ", a.index);
  for (const CString* part : {&a.region_name, &a.district, &a.city, &a.settlement, &a.street})
    AppendPart(address, "%s, ", *part);
  if (!Dashed(a.house)) AppendPart(address, " %s, ", a.house);
  if (!Dashed(a.building)) AppendPart(address, "корп. %s, ", a.building);
  if (!Dashed(a.flat))
    AppendPart(address, a.flat.Find('.') >= 0 || a.flat.Find(' ') >= 0 ? "%s, " : "к. %s, ", a.flat);
  address.Replace(" Область, ", " Об., ");
  address.Replace(" ОБЛАСТЬ, ", " ОБЛ., ");
  address.Replace(", ГОРОД ", ", Г. ");
  address.Replace(", Город ", ", г. ");
  address.Trim();
  AppendPart(phone, "(%s)", a.phone_code);
  AppendPart(phone, " %s", a.phone);
  AppendPart(phone, " ф.: %s", a.fax);
  phone.Trim();
}
