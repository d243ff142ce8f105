// The site history of an opened enterprise file.
#include <cstring>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "model/enterprise_file.h"
#include "model/xml_attrs.h"
#include "platform/sys/file_system.h"

namespace {

// Actions recorded even when the period's amount did not change: deleting, locking,
// unlocking, exporting, a municipality change.
bool RecordedAlways(int32_t code) {
  const int32_t codes[] = {3, 5, 6, 18, 19, 20};
  for (int32_t c : codes)
    if (c == code) return true;
  return false;
}

// The period's amount now; the solid municipal waste is not counted.
double PeriodAmount(const PeriodData& p) {
  return p.ST.SL + p.ST.SV + p.ST.SS + p.PRB.S + p.VD.SL + p.VD.SV + p.VD.SS + p.LV.SL + p.LV.SV +
         p.LV.SS + p.OT.line_sum(0, 0);
}

}  // namespace

void EnterpriseFile::load_log() {
  bLog = false;
  log_path.Empty();
  if (!DirectoryExists(_base_patch + "log")) return;
  if (!IsSafePathKey(OBJ.INN, 12) || !IsSafeSiteNumber(OBJ.___I)) return;
  bLog = true;
  log_path.Format("%slog\\%s_%.4d_log.xml", _base_patch.GetString(), OBJ.INN.GetString(),
                  OBJ.___I);
  read_log();
}

bool EnterpriseFile::read_log() {
  history.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, log_path)) return false;
  for (pugi::xml_node e : doc.first_child().children("E")) {
    HistoryRecord entry;
    int32_t moment = 0;
    XmlAttrInt("T", &moment, e);
    entry.T = moment;
    XmlAttrInt("U", &entry.U, e);
    entry.Y = XmlAttrInt16("Y", e);
    entry.K = XmlAttrInt16("K", e);
    entry.N = XmlAttrInt16("N", e);
    XmlAttrDouble("P", &entry.P, e);
    XmlAttrDouble("S", &entry.S, e);
    XmlAttrInt("C", &entry.C, e);
    XmlAttrStr("PR", &entry.PR, e);
    history.push_back(entry);
  }
  return true;
}

// An empty list is written too, so that deleting every entry stays deleted.
bool EnterpriseFile::save_log() {
  if (!bLog) return false;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("LOG");
  for (const HistoryRecord& entry : history) {
    pugi::xml_node e = root.append_child("E");
    XmlAddAttr(e, "T", entry.T.GetTime());
    XmlAddAttr(e, "U", entry.U);
    XmlAddAttr(e, "Y", entry.Y);
    XmlAddAttr(e, "K", entry.K);
    XmlAddAttr(e, "N", entry.N);
    if (entry.P) XmlAddDouble(e, "P", entry.P);
    if (entry.S) XmlAddDouble(e, "S", entry.S);
    XmlAddAttr(e, "C", entry.C);
    if (!entry.PR.IsEmpty()) XmlAddAttr(e, "PR", entry.PR);
  }
  return SaveXmlFile(doc, log_path, "", XmlLineEnd::CrLf);
}

void EnterpriseFile::log_action(int32_t code, int32_t user, const PeriodData* period,
                                const char* text) {
  if (!bLog) return;
  HistoryRecord entry;
  entry.T = CTime::GetCurrentTime();
  entry.C = code;
  entry.U = user;
  entry.PR = text;
  if (period) {
    entry.Y = period->Y;
    entry.K = period->K;
    entry.N = period->N;
    entry.P = period->total;
    entry.S = PeriodAmount(*period);
  }
  if (entry.P == entry.S && !RecordedAlways(code)) return;
  history.push_back(entry);
  save_log();
}
