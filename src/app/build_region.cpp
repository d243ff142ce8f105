#include "app/build_region.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/text_utils.h"
#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "refbooks/coef_ref.h"

namespace build_region {

// The INN prefix of the setting when it is two digits; else that of the region's code.
CString InnPrefix(CString text, int16_t code) {
  text.Trim();
  if (text.GetLength() == 2 && IsAllDigits(text)) return text;
  if (!text.IsEmpty() || code <= 0) return CString();
  CString fromCode;
  fromCode.Format("%02d", code);
  return fromCode;
}

// The INNs of the list of 10 or 12 digits; anything else is no INN and is passed over.
std::vector<CString> PayeeInns(const CString& list) {
  std::vector<CString> inns;
  for (CString inn : SplitSemicolonList(list)) {
    inn.Trim();
    if ((inn.GetLength() == 10 || inn.GetLength() == 12) && IsAllDigits(inn)) inns.push_back(inn);
  }
  return inns;
}

}  // namespace build_region

BuildRegion LoadBuildRegion(const char* programFolder) {
  BuildRegion region;
  const CString ini = CString(programFolder) + "vorun.ini";
  if (!FileExists(ini)) return region;
  region.name = GetPrivateProfileString("REGION", "name", "", ini);
  const CString code = GetPrivateProfileString("REGION", "code", "", ini);
  const long value = std::atol(code);
  if (value > 0 && value < 100) region.code = static_cast<int16_t>(value);
  region.oktmo = GetPrivateProfileString("REGION", "oktmo", "", ini);
  region.innPrefix = build_region::InnPrefix(GetPrivateProfileString("REGION", "inn_prefix", "", ini), region.code);
  region.payeeInns = build_region::PayeeInns(GetPrivateProfileString("REGION", "payee_inns", "", ini));
  return region;
}

void ApplyBuildRegion(const BuildRegion& region) {
  if (region.code > 0) _KOEF_DEFAULT.d_okato_reg = region.code;
  if (!region.oktmo.IsEmpty()) _KOEF_DEFAULT.d_oktmo = region.oktmo;
  InnSearchPrefix = region.innPrefix;
  InnSearchIgnoredInns = region.payeeInns;
}
