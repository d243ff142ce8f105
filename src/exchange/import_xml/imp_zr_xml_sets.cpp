#include "exchange/import_xml/imp_zr_xml_sets.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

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
  for (const FindEntry& entry : FindNames(folder + "\\*.xml"))
    if (!entry.isDirectory) paths.push_back(folder + "\\" + entry.name);
  return paths;
}

bool LoadCalcXmlFiles(std::vector<_VORUN_XML_EXPORT>& orgs, const std::vector<CString>& paths,
                      const ImpZrXmlChecks& checks, BulkProgress* progress) {
  orgs.clear();
  _VORUN_XML_EXPORT set;
  for (size_t n = 0; n < paths.size(); ++n) {
    if (progress) {
      progress->Step(paths[n], static_cast<int>(n) + 1);
      if (!progress->Continue()) return false;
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

// A report of an object key in one number: the key's index, year, quarter and number.
uint64_t ReportKey(uint32_t key, const PeriodData& period) {
  return (static_cast<uint64_t>(key) << 40) | (static_cast<uint64_t>(static_cast<uint16_t>(period.Y)) << 24) |
         (static_cast<uint64_t>(static_cast<uint8_t>(period.K)) << 16) | static_cast<uint16_t>(period.N);
}

// Every report of the organisation as (report key, object), sorted: the objects of one
// report lie together, ascending.
struct ReportIndex {
  std::vector<uint32_t> keyOf;  // per object
  std::vector<std::pair<uint64_t, size_t>> reports;

  explicit ReportIndex(const _VORUN_XML_EXPORT& org) {
    std::unordered_map<std::string, uint32_t> ids;
    for (const _ZERA_ITEM& object : org.zERA_v) {
      const auto id = ids.emplace(ObjectDuplicateKey(object.OBJ).str(), static_cast<uint32_t>(ids.size()));
      keyOf.push_back(id.first->second);
    }
    for (size_t j = 0; j < org.zERA_v.size(); ++j)
      for (const PeriodData& period : org.zERA_v[j].OBJ.OTP_v) reports.emplace_back(ReportKey(keyOf[j], period), j);
    std::sort(reports.begin(), reports.end());
  }

  // The last object other than j with the same key and report, -1 when none.
  long LastOther(size_t j, const PeriodData& period) const {
    const uint64_t key = ReportKey(keyOf[j], period);
    const auto first = std::lower_bound(reports.begin(), reports.end(), std::make_pair(key, size_t(0)));
    auto last = std::upper_bound(first, reports.end(), std::make_pair(key, SIZE_MAX));
    while (last != first && std::prev(last)->second == j) --last;
    return last == first ? -1 : static_cast<long>(std::prev(last)->second);
  }
};

}  // namespace imp_zr_xml_sets

void CheckCritical(std::vector<_VORUN_XML_EXPORT>& orgs) {
  using namespace imp_zr_xml_sets;
  for (_VORUN_XML_EXPORT& org : orgs) {
    const ReportIndex index(org);
    bool duplicate = false, noted = false;
    CString duplicateName;
    for (size_t j = 0; j < org.zERA_v.size(); ++j) {
      for (const PeriodData& period : org.zERA_v[j].OBJ.OTP_v) {
        if (!period.PARAM._notes.empty()) noted = true;
        // The last other object of the same report names the duplicate.
        const long other = index.LastOther(j, period);
        if (other < 0) continue;
        duplicate = true;
        duplicateName = org.zERA_v[static_cast<size_t>(other)].OBJ.N;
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

bool ReloadObjectFromFile(_VORUN_XML_EXPORT& org, _ZERA_ITEM& object, int period, const CString& path) {
  _VORUN_XML_EXPORT fresh;
  fresh._importRASCH(path);
  if (fresh.zERA_v.size() != 1) return false;
  object.OBJ = fresh.zERA_v.front().OBJ;
  for (const FileStamp& read : fresh.sources) org.KeepSource(read);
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
