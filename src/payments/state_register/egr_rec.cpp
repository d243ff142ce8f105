#include "payments/state_register/egr_rec.h"

#include <algorithm>

bool OkvedMainFirst(const _OKVED_ITEM& a, const _OKVED_ITEM& b) { return a.main > b.main; }

void _EGR_sort_okved(std::vector<_OKVED_ITEM>& items) {
  std::stable_sort(items.begin(), items.end(), OkvedMainFirst);
}

CString JoinOkved(const std::vector<_OKVED_ITEM>& items) {
  CString text;
  for (const _OKVED_ITEM& item : items) AppendOkved(text, item.code);
  return text;
}

void AppendOkved(CString& list, const CString& code) {
  list += code;
  list += ';';
}

namespace egr_rec {

// The part between a prefix and a suffix, when there is one; plain appends, as the
// import composes an address for every entry of an extract.
void AppendPart(CString& text, const char* prefix, const CString& part, const char* suffix) {
  if (part.IsEmpty()) return;
  text += prefix;
  text += part;
  text += suffix;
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
  // Room for every part with its separators and prefixes, so the text is not regrown.
  int room = 40;
  for (const CString* part : {&a.index, &a.region_name, &a.district, &a.city, &a.settlement, &a.street, &a.house,
                              &a.building, &a.flat})
    room += part->GetLength();
  address.str().reserve(static_cast<size_t>(room));
  if (a.index.Find("000000") < 0) AppendPart(address, "", a.index, ", ");
  for (const CString* part : {&a.region_name, &a.district, &a.city, &a.settlement, &a.street})
    AppendPart(address, "", *part, ", ");
  if (!Dashed(a.house)) AppendPart(address, " ", a.house, ", ");
  if (!Dashed(a.building)) AppendPart(address, "корп. ", a.building, ", ");
  if (!Dashed(a.flat))
    AppendPart(address, a.flat.Find('.') >= 0 || a.flat.Find(' ') >= 0 ? "" : "к. ", a.flat, ", ");
  address.Replace(" Область, ", " Об., ");
  address.Replace(" ОБЛАСТЬ, ", " ОБЛ., ");
  address.Replace(", ГОРОД ", ", Г. ");
  address.Replace(", Город ", ", г. ");
  address.Trim();
  AppendPart(phone, "(", a.phone_code, ")");
  AppendPart(phone, " ", a.phone, "");
  AppendPart(phone, " ф.: ", a.fax, "");
  phone.Trim();
}
