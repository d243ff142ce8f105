/*
 * Decides which base record or new site each imported object goes to, and sets the flags the
 * import and the lists rely on. SyncAllObjects does it for the whole set in a fixed order: clear
 * the links, link and mark each object, then compare identifiers. LinkByHand and MakeNewSite do it
 * for one object.
 */
#include "exchange/wizard/wizard_sync.h"

#include <algorithm>

#include "common/message_pump.h"
#include "platform/sys/ctime.h"

// A pass over every object: the recalculations on the way keep their messages to
// themselves.
void SyncAllObjects(_VORUN_XML_EXPORT& set, const WizardSyncOptions& options) {
  const int32_t batch = g_bBatchMode;
  g_bBatchMode = 1;
  set._ClearSinhrOBJ(-1);
  for (size_t i = 0; i < set.zERA_v.size(); ++i) {
    const int pos = static_cast<int>(i);
    set._sinhrOBJ(pos, options.byId ? 1 : 0);
    const int marked = set._markPeriods(pos, options.onlyNew ? 1 : 0);
    EnterpriseData& item = set.zERA_v[i].OBJ;
    // A linked object with no period to bring has nothing left to import. A new site is exempt,
    // because it still has to be created.
    if (marked == 0 && item.sinhrI >= 0 && !item.bNewOBJ) {
      item.bSinhr = 0;
      item.bImported = 1;
    }
  }
  // Must follow the loop, which would otherwise overwrite the marks set here.
  if (options.generalInfo) set._checkIDs();
  g_bBatchMode = batch;
}

CString LinkWarning(const EnterpriseData& item, const EnterpriseData& base) {
  const CString oktmo = item.M != base.M ? CString("ОКТМО объектов различаются!") : CString();
  const CString ids = !item.ID_EO.IsEmpty() && !base.ID_EO.IsEmpty() && item.ID_EO.CompareNoCase(base.ID_EO) != 0
                          ? CString("ID_EO объектов различаются!")
                          : CString();
  CString text = oktmo.IsEmpty() ? ids : oktmo + " \n" + ids;
  if (!text.IsEmpty()) text += " \n\nПродолжить?";
  return text;
}

void LinkByHand(_VORUN_XML_EXPORT& set, int i, int j, bool onlyNew) {
  if (!set._linkOBJ(i, j)) return;
  set._markPeriods(i, onlyNew ? 1 : 0);
  set.zERA_v[static_cast<size_t>(i)].OBJ.bImported = 0;
  set.baseOBJ_v[static_cast<size_t>(j)].OBJ.bChanged = 1;
}

// Numbers promised to unsaved sites count too, so two sites made in a row differ. Base sites 0 and
// 2 with a pending 3 give 4; the gap at 1 is not filled.
int32_t NextNewSiteNumber(const _VORUN_XML_EXPORT& set, const CString& inn) {
  int32_t greatest = -1;
  for (const _ZERA_ITEM& base : set.baseOBJ_v)
    if (base.OBJ.INN == inn) greatest = std::max(greatest, base.OBJ.___I);
  for (const _ZERA_ITEM& item : set.zERA_v)
    if (item.OBJ.INN == inn) greatest = std::max(greatest, item.OBJ.sinhrI);
  return greatest + 1;
}

void MakeNewSite(_VORUN_XML_EXPORT& set, int i) {
  EnterpriseData& item = set.zERA_v.at(static_cast<size_t>(i)).OBJ;
  const int32_t number = NextNewSiteNumber(set, item.INN);
  item.sinhrI = number;
  item.___I = number;
  item.bNewOBJ = 1;
  item.bSinhr = 1;
  for (PeriodData& period : item.OTP_v) period._impMark = 1;
}

void MarkPeriod(PeriodData& period) {
  period._impMark = 1;
  // A period already locked keeps its earlier _D.
  if (period._B != 0) return;
  period._B = 1;
  period._D = CTime::GetCurrentTime();
}
