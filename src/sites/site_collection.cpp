/*
 * Adds the period of each ticked site to one declaration, and builds the filter and the lock
 * report that go with it. The pass works through globals: a loaded site replaces
 * g_CurEnterpriseFile, g_CurPeriodIndex then points into its periods, and the page and the log act
 * on that pair. Loading, finding the period, selecting, locking, logging and calculating must
 * therefore keep this order. Nothing here puts the former current file back afterwards.
 */
#include "sites/site_collection.h"

#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/path_keys.h"
#include "model/enterprise_file.h"
#include "refbooks/oktmo_spr.h"
#include "workspace/card_rules.h"
#include "workspace/card_settings.h"

namespace site_collection {

// Loads the site's data file into the current enterprise file; false (the current file
// unchanged) when its key cannot name a file or the file does not load.
bool LoadCurrentSite(const EnterpriseData& site) {
  if (!IsSafePathKey(site.INN) || !IsSafeSiteNumber(site.___I)) return false;
  // Read into a local and moved over only on success, so a half-read file never becomes the
  // current one.
  EnterpriseFile loaded;
  if (!loaded.ReadEnterpriseXml(_base_patch + MakeNumberedXmlName(site.INN, site.___I), false)) return false;
  g_CurEnterpriseFile = std::move(loaded);
  return true;
}

}  // namespace site_collection

CString SubjectFilterOf(const EnterpriseData& site) {
  const int subject = OKTMO_SPR.SubjCodeFromCode(site.M);
  CString code;
  if (subject > 0) code.Format("%d", subject);
  return code;
}

CString LockedReportText(const SiteCollectRequest& request, const SiteCollectResult& result) {
  if (result.lockedHere.empty()) return CString();
  CString text;
  // Quarter 5 of 2024 gives the heading for the year 2024 alone; quarter 3 names both the quarter
  // and the year.
  if (request.quarter > 4) text.Format("Отчет за %d год заблокирован.\n", request.year);
  else text.Format("Отчет за %d квартал %d года заблокирован.\n", request.quarter, request.year);
  for (const LockedSitePeriod& period : result.lockedHere) {
    CString line;
    line.Format("\nпп № %ld, отчет № %d", static_cast<long>(period.site), period.number);
    text += line;
  }
  return text;
}

bool SiteMatchesCodeFilter(const EnterpriseData& site, const CString& filter) {
  CString code = site.K;
  if (code.IsEmpty()) code.Format("%d", static_cast<int>(OKTMO_SPR.SubjCodeFromCode(site.M)));
  // Filter "77" accepts "7701" and refuses "7", which is too short; an empty filter accepts any
  // code.
  return code.GetLength() >= filter.GetLength() && code.Left(filter.GetLength()) == filter;
}

SiteCollectResult CollectSiteDeclarations(std::vector<EnterpriseData>& sites, const SiteCollectRequest& request,
                                          SitePeriodPage& page, _DECL_CALC& decl,
                                          const std::function<bool()>& keepGoing,
                                          const std::function<void(int)>& progress) {
  SiteCollectResult result;
  const bool filtered = request.filter.GetLength() > 1;
  bool lockRefused = false;
  for (size_t i = 0; i < sites.size(); ++i) {
    if (!sites[i]._bMark) continue;
    if (filtered && !SiteMatchesCodeFilter(sites[i], request.filter)) continue;
    // Pumped before keepGoing is asked, so that a stop the user has just requested can take effect
    // before the next file loads.
    PumpPendingMessages();
    if (!keepGoing()) {
      result.stopped = true;
      return result;
    }
    progress(static_cast<int>(i));
    if (!site_collection::LoadCurrentSite(sites[i])) continue;
    // The flags and the index belong to the previous site; -1 stays when this site has no such
    // period.
    g_bDataChanged = 0;
    g_bHeaderChanged = 0;
    g_CurPeriodIndex = -1;
    // A reference into the current file, not the list entry, so a lock the page sets shows in the
    // steps below.
    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    // The supervising office as the general page shows it for the site's subject.
    ApplyRegionalOffice(site, g_CardSettings);
    const int32_t index =
        site.find_OTP(static_cast<int16_t>(request.year), static_cast<int16_t>(request.quarter), 0xFFFF);
    if (index < 0) continue;
    g_CurPeriodIndex = index;
    page.SelectPeriod();
    bool lockedHere = false;
    if (site.OTP_v[index]._B == 0 && !lockRefused) {
      lockedHere = page.SetPeriodLock(true);
      lockRefused = !lockedHere;
      if (lockedHere) result.lockedHere.push_back({site.___I, site.OTP_v[index].N});
    }
    if (request.historyKind != 5 || lockedHere) {
      g_CurEnterpriseFile.load_log();
      g_CurEnterpriseFile.log_action(request.historyKind, request.userId, &site.OTP_v[index], "");
    }
    // Taken after the lock attempt, so that locked counts periods locked just now as well as
    // earlier.
    const PeriodData period = site.OTP_v[index];
    if (period._B != 0) ++result.locked;
    decl.CalcDeclaration(site, period.Y, period.K, period.N, 0, false);
    ++result.reported;
  }
  return result;
}
