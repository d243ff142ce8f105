#include "app/build_region.h"

#include <cstdlib>

#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"
#include "refbooks/coef_ref.h"

BuildRegion LoadBuildRegion(const char* programFolder) {
  BuildRegion region;
  const CString ini = CString(programFolder) + "vorun.ini";
  if (!FileExists(ini)) return region;
  region.name = GetPrivateProfileString("REGION", "name", "", ini);
  const CString code = GetPrivateProfileString("REGION", "code", "", ini);
  const long value = std::atol(code);
  if (value > 0 && value < 100) region.code = static_cast<int16_t>(value);
  region.oktmo = GetPrivateProfileString("REGION", "oktmo", "", ini);
  return region;
}

void ApplyBuildRegion(const BuildRegion& region) {
  if (region.code > 0) _KOEF_DEFAULT.d_okato_reg = region.code;
  if (!region.oktmo.IsEmpty()) _KOEF_DEFAULT.d_oktmo = region.oktmo;
}
