/*
 * Builds the time-stamped base name of an own exchange file, its leading number found by matching
 * the configured home region against the subject reference.
 */
#include "exchange/engine/exchange_file_name.h"

#include "refbooks/coef_ref.h"
#include "refbooks/region_old_ref.h"

int ExchangeRegionNumber() {
  const uint16_t home = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  // Both codes are cut to 16 bits before comparing, and the first match wins.
  for (const _REGION_REC& region : region_v)
    if (static_cast<uint16_t>(region.S) == home) return region.P;
  return 0;
}

CString ExchangeFileName(const CString& inn, int16_t year, int16_t quarter, CTime now) {
  CString name;
  // Any quarter above 4 means the whole year; region 7 is padded to "07".
  if (quarter > 4)
    name.Format("%.2d_рсч_%s_%d_год_%.2d-%.2d-%d_%.2d-%.2d-%.2d", ExchangeRegionNumber(), inn.GetString(), year,
                now.GetDay(), now.GetMonth(), now.GetYear(), now.GetHour(), now.GetMinute(), now.GetSecond());
  else
    name.Format("%.2d_рсч_%s_%d_%d_квартал_%.2d-%.2d-%d_%.2d-%.2d-%.2d", ExchangeRegionNumber(), inn.GetString(),
                year, quarter, now.GetDay(), now.GetMonth(), now.GetYear(), now.GetHour(), now.GetMinute(),
                now.GetSecond());
  return name;
}
