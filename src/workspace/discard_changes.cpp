/*
 * Returns a site to its stored file, yet keeps the list of periods held in memory and rolls back
 * only the open one. The state flags of the session are carried over to the fresh record before it
 * replaces the old one.
 */
#include "workspace/discard_changes.h"

#include <utility>

#include "model/enterprise_file.h"
#include "platform/ui_services.h"

bool DiscardSiteChanges(EnterpriseData& site, int32_t currentPeriod) {
  EnterpriseFile stored;
  if (!stored.ReadEnterpriseXml(site.path, false)) {
    AfxMessageBox("Ошибка загрузки файла");
    return false;
  }
  EnterpriseData fresh = std::move(stored.OBJ);
  std::vector<PeriodData> periods = std::move(site.OTP_v);
  if (currentPeriod >= 0 && currentPeriod < static_cast<int32_t>(periods.size())) {
    const PeriodData& open = periods[currentPeriod];
    const int32_t at = fresh.find_OTP(open.Y, open.K, static_cast<uint16_t>(open.N));
    // A period with no stored counterpart keeps its edits.
    if (at >= 0 && fresh.OTP_v[at].N == open.N) periods[currentPeriod] = fresh.OTP_v[at];
  }
  fresh.OTP_v = std::move(periods);
  fresh.bMainSite = site.bMainSite;
  fresh.bSinhr = site.bSinhr;
  fresh.objRef = site.objRef;
  fresh.sinhrI = site.sinhrI;
  fresh.bImported = site.bImported;
  fresh.bNewOBJ = site.bNewOBJ;
  fresh.sinhrPos = site.sinhrPos;
  // The mark stays because the other periods were not reloaded.
  fresh.bChanged = site.bChanged;
  site = std::move(fresh);
  return true;
}
