#include "exchange/import_xml/imp_zr_xml_sets.h"

#include <map>
#include <string>
#include <tuple>

#include "common/file_utils.h"
#include "platform/sys/file_system.h"

void ApplyImpZrXmlChecks(_VORUN_XML_EXPORT& set, const ImpZrXmlChecks& checks) {
  set.chk[1] = checks.kbk ? 1 : 0;
  set.chk[2] = checks.body ? 1 : 0;
  set.chk[5] = checks.egrul ? 1 : 0;
}

std::vector<CString> CalcXmlFolderFiles(const CString& folder, bool subfolders) {
  std::vector<CString> paths;
  if (subfolders) {
    WalkDirectory(folder + "\\", ".xml", paths, false);
    return paths;
  }
  for (const FindEntry& entry : FindFiles(folder + "\\*.xml"))
    if (!entry.isDirectory) paths.push_back(folder + "\\" + entry.name);
  return paths;
}

bool LoadCalcXmlFiles(std::vector<_VORUN_XML_EXPORT>& orgs, const std::vector<CString>& paths,
                      const ImpZrXmlChecks& checks, BatchProgress* progress) {
  orgs.clear();
  _VORUN_XML_EXPORT set;
  for (size_t n = 0; n < paths.size(); ++n) {
    if (progress) {
      progress->Step(paths[n], static_cast<int>(n) + 1);
      if (progress->Cancelled()) return false;
    }
    // The set is not cleared between files: every file adds to it.
    ApplyImpZrXmlChecks(set, checks);
    set._importRASCH(paths[n]);
  }
  SplitByINN(orgs, set);
  CheckCritical(orgs);
  return true;
}

CString ObjectDuplicateKey(const EnterpriseData& object) {
  CString name = object.N;
  name.MakeUpper();
  for (char c : {' ', '.', '\'', '"'}) name.Remove(c);
  return name + object.M + object.O + object.K;
}

namespace imp_zr_xml_sets {

void NoteEveryReport(_VORUN_XML_EXPORT& org, int32_t code, const CString& text) {
  for (_ZERA_ITEM& object : org.zERA_v)
    for (PeriodData& period : object.OBJ.OTP_v) period.PARAM.add_note(code, text, 0, CTime());
}

// The objects of each key and report period, ascending and each once.
using ReportKey = std::tuple<std::string, int, int, int>;

std::map<ReportKey, std::vector<size_t>> ObjectsByReport(const _VORUN_XML_EXPORT& org) {
  std::map<ReportKey, std::vector<size_t>> index;
  for (size_t j = 0; j < org.zERA_v.size(); ++j) {
    const CString key = ObjectDuplicateKey(org.zERA_v[j].OBJ);
    for (const PeriodData& period : org.zERA_v[j].OBJ.OTP_v) {
      std::vector<size_t>& objects = index[ReportKey(key.str(), period.K, period.Y, period.N)];
      if (objects.empty() || objects.back() != j) objects.push_back(j);
    }
  }
  return index;
}

}  // namespace imp_zr_xml_sets

void CheckCritical(std::vector<_VORUN_XML_EXPORT>& orgs) {
  using namespace imp_zr_xml_sets;
  for (_VORUN_XML_EXPORT& org : orgs) {
    const auto index = ObjectsByReport(org);
    bool duplicate = false, noted = false;
    CString duplicateName;
    for (size_t j = 0; j < org.zERA_v.size(); ++j) {
      const EnterpriseData& object = org.zERA_v[j].OBJ;
      const CString key = ObjectDuplicateKey(object);
      for (const PeriodData& period : object.OTP_v) {
        if (!period.PARAM._notes.empty()) noted = true;
        const std::vector<size_t>& same = index.at(ReportKey(key.str(), period.K, period.Y, period.N));
        // The last other object of the same report names the duplicate.
        for (auto other = same.rbegin(); other != same.rend(); ++other) {
          if (*other == j) continue;
          duplicate = true;
          duplicateName = org.zERA_v[*other].OBJ.N;
          break;
        }
      }
    }
    if (duplicate) {
      CString text;
      text.Format("Дублирование наименований объектов: %s", duplicateName.GetString());
      NoteEveryReport(org, 14, text);
    } else if (noted) {
      NoteEveryReport(org, 15, "Для загрузки устраните критические ошибки!");
    }
  }
}

bool OrgMatchesFilter(const _VORUN_XML_EXPORT& org, const CString& filter) {
  if (filter.IsEmpty()) return true;
  CString text;
  text.Format("%s#%s", org.YN.GetString(), org.INN.GetString());
  text.MakeUpper();
  CString wanted = filter;
  wanted.MakeUpper();
  return text.Find(wanted) >= 0;
}

bool ReloadObjectFromFile(_ZERA_ITEM& object, int period, const CString& path) {
  _VORUN_XML_EXPORT fresh;
  fresh._importRASCH(path);
  if (fresh.zERA_v.size() != 1) return false;
  object.OBJ = fresh.zERA_v.front().OBJ;
  std::vector<PeriodData>& periods = object.OBJ.OTP_v;
  if (period >= 0 && static_cast<size_t>(period) < periods.size()) periods[static_cast<size_t>(period)].PARAM._srcFile = path;
  return true;
}

std::vector<_ID_NAME_ITEM> PeriodMessageEntries(const PeriodData& period) {
  std::vector<_ID_NAME_ITEM> entries;
  int number = 0;
  for (const PeriodError& note : period.PARAM._notes) {
    _ID_NAME_ITEM entry;
    entry.i = ++number;
    entry.ni.Format("ОШИБКА: %s", note.N.GetString());
    entries.push_back(entry);
  }
  number = 0;
  for (const PeriodError& error : period.PARAM.ERR) {
    _ID_NAME_ITEM entry;
    entry.i = ++number;
    entry.ni = error.N;
    entries.push_back(entry);
  }
  return entries;
}
