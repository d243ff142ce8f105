#include "exchange/import_xml/imp_zr_xml_transfer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calc/period_amounts.h"
#include "calc/period_recalc.h"
#include "common/action_log.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "model/enterprise_file.h"
#include "exchange/engine/source_copy.h"
#include "platform/sys/system_info.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace imp_zr_xml_transfer {

bool HasNote(const EnterpriseData& object) {
  for (const PeriodData& period : object.OTP_v)
    if (!period.PARAM._notes.empty()) return true;
  return false;
}

// The sums the window's report list shows, added up.
double BaseAmount(const PeriodData& period) {
  return period.ST.SL + period.ST.SV + period.ST.SS + period.PRB.S + period.VD.amount(0) + period.LV.amount(0) +
         period.OT.line_sum(0, 0);
}

// The latest report of the year and quarter in the current enterprise file, -1 when none.
int LatestOfQuarter(const EnterpriseData& base, const PeriodData& imported) {
  int found = -1;
  for (size_t k = 0; k < base.OTP_v.size(); ++k) {
    const PeriodData& period = base.OTP_v[k];
    if (period.Y != imported.Y || period.K != imported.K) continue;
    if (found < 0 || period.N > base.OTP_v[static_cast<size_t>(found)].N) found = static_cast<int>(k);
  }
  return found;
}

// Copies the source under a name no file has yet; the copy's path, empty when it failed.
CString CopySource(const CString& source, const CString& inn, const PeriodData& base) {
  const ImpZrXmlServices& services = GetImpZrXmlServices();
  const CString folder = _ex_data_patch + inn + "\\";
  const long tick = services.tick ? services.tick() : static_cast<long>(GetTickCount());
  const CString name = CopySourceFile(source, folder, g_CurEnterpriseFile.OBJ.INN, base, services.now(), tick);
  return name.IsEmpty() ? CString() : folder + name;
}

// One report that reached the base, against the base's report of its quarter.
void ReconcileReport(PeriodData& imported, const EnterpriseData& object, int32_t userId) {
  if (!g_CurEnterpriseFile.ReadEnterpriseXml(imported.PARAM._baseFile, false)) return;
  g_bDataChanged = 0;
  g_bHeaderChanged = 0;
  g_CurPeriodIndex = -1;
  const int current = LatestOfQuarter(g_CurEnterpriseFile.OBJ, imported);
  if (current < 0) return;
  g_CurPeriodIndex = current;
  PeriodData& base = g_CurEnterpriseFile.OBJ.OTP_v[static_cast<size_t>(current)];
  base._B = 1;
  base._D = GetImpZrXmlServices().now();
  base._UID = userId;
  const double baseAmount = BaseAmount(base);
  RecalcPeriod(imported, object.M, object.S);
  const double importedAmount = PeriodDeclaredAmount(imported, false, 1);
  // Only this report's own difference replaces the base report's errors.
  if (base.PARAM.LF.IsEmpty() && std::fabs(importedAmount - baseAmount) > 1.0) {
    CString text;
    text.Format("Сумма импортированного расчета: %.2f отличается от суммы в базе: %.2f", importedAmount, baseAmount);
    imported.PARAM.add_ERR(1, text, 0, CTime(), false);
    base.PARAM.ERR = imported.PARAM.ERR;
  }
  const CString& source = imported.PARAM._srcFile;
  if (!source.IsEmpty() && FileExists(source)) {
    // Both INNs come from files and become part of the copy's path.
    if (!IsSafePathKey(object.INN) || !IsSafePathKey(g_CurEnterpriseFile.OBJ.INN)) {
      DebugTrace("PostImport: ИНН не годится для имени копии", 0, 0);
    } else {
      const CString copy = CopySource(source, object.INN, base);
      if (copy.IsEmpty())
        AfxMessageBox("Ошибка копирования файла!");
      else if (base.PARAM.LF.IsEmpty())
        base.PARAM.LF = copy;
      else
        base.PARAM.LF1 = copy;
    }
  }
  // A base file that could not be written is neither locked nor names the copy: the
  // report stays in the window with a note, and its source is not removed.
  if (!g_CurEnterpriseFile.SaveEnterpriseFile()) {
    CString text;
    text.Format("Ошибка записи файла %s", g_CurEnterpriseFile.path.GetString());
    imported.PARAM.add_note(0, g_CurEnterpriseFile.SaveFailureText(text), userId, GetImpZrXmlServices().now());
    imported.PARAM._baseFile.Empty();
  }
}

// True when a report of the window still names the file as its source.
bool StillCarried(const std::vector<_VORUN_XML_EXPORT>& orgs, const CString& path) {
  for (const _VORUN_XML_EXPORT& org : orgs)
    for (const _ZERA_ITEM& object : org.zERA_v)
      for (const PeriodData& period : object.OBJ.OTP_v)
        if (period.PARAM._srcFile == path) return true;
  return false;
}

}  // namespace imp_zr_xml_transfer

ImpZrXmlServices& GetImpZrXmlServices() {
  static ImpZrXmlServices services;
  return services;
}

bool MayImportCalcXml(const _USER_REC* user) { return user && (user->rol == 1 || user->rol == 3); }

void StampTransfer(EnterpriseData& object, int32_t userId, CTime now) {
  for (PeriodData& period : object.OTP_v) {
    period.PARAM.UID = userId;
    period.PARAM.LD = now;
  }
}

bool TransferMarkedOrgs(std::vector<_VORUN_XML_EXPORT>& orgs, int32_t userId, BulkProgress* progress) {
  ImpZrXmlServices& services = GetImpZrXmlServices();
  for (size_t i = 0; i < orgs.size(); ++i) {
    if (OrgMark(orgs[i]) != 1) continue;
    if (progress) {
      if (!progress->Continue()) return false;
      CString number;
      number.Format("%d", static_cast<int>(i));
      progress->Step(number, static_cast<int>(i));
    }
    for (_ZERA_ITEM& object : orgs[i].zERA_v) {
      StampTransfer(object.OBJ, userId, services.now());
      if (imp_zr_xml_transfer::HasNote(object.OBJ) || !services.mergeSite) continue;
      services.mergeSite(object);
    }
  }
  return true;
}

void TakeLoadMarks(EnterpriseData& object) {
  for (PeriodData& period : object.OTP_v)
    if (period.PARAM._baseFile.IsEmpty() && !period.PARAM._loadMark.IsEmpty())
      period.PARAM._baseFile = period.PARAM._loadMark;
}

bool PostImport(std::vector<_VORUN_XML_EXPORT>& orgs, bool remove, int32_t userId, BulkProgress* progress) {
  for (size_t i = 0; i < orgs.size(); ++i) {
    if (progress) {
      if (!progress->Continue()) return false;
      if (i % 100 == 0) {
        CString number;
        number.Format("%d", static_cast<int>(i));
        progress->Step(number, static_cast<int>(i));
      }
    }
    for (_ZERA_ITEM& object : orgs[i].zERA_v)
      for (PeriodData& period : object.OBJ.OTP_v)
        if (period.PARAM._notes.empty() && !period.PARAM._baseFile.IsEmpty())
          imp_zr_xml_transfer::ReconcileReport(period, object.OBJ, userId);
  }
  if (remove) RemoveImported(orgs);
  return true;
}

void RemoveImported(std::vector<_VORUN_XML_EXPORT>& orgs) {
  EnterpriseFile& loaded = g_CurEnterpriseFile;
  for (size_t i = orgs.size(); i-- > 0;) {
    std::vector<_ZERA_ITEM>& objects = orgs[i].zERA_v;
    bool keep = false;
    for (size_t j = objects.size(); j-- > 0;) {
      std::vector<PeriodData>& periods = objects[j].OBJ.OTP_v;
      std::set<CString> sources;
      for (size_t k = periods.size(); k-- > 0;) {
        const PeriodParams& params = periods[k].PARAM;
        if (!params._notes.empty()) keep = true;
        if (params._baseFile.IsEmpty()) continue;
        if (!loaded.ReadEnterpriseXml(params._baseFile, false)) {
          keep = true;
          continue;
        }
        if (!params._srcFile.IsEmpty()) sources.insert(params._srcFile);
        periods.erase(periods.begin() + static_cast<long>(k));
      }
      if (periods.empty()) objects.erase(objects.begin() + static_cast<long>(j));
      if (keep) continue;
      for (const CString& source : sources)
        if (!imp_zr_xml_transfer::StillCarried(orgs, source)) orgs[i].RemoveSourceAsRead(source);
    }
    if (objects.empty()) orgs.erase(orgs.begin() + static_cast<long>(i));
  }
}
