#include "reports/group_processing/group_maintenance.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

#include "common/bulk_progress.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "common/text_utils.h"
#include "model/enterprise_file.h"
#include "model/enterprise_titles.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "common/shared_file.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_catalog.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/predpr_kv_sum.h"

namespace group_maintenance {

constexpr int kCurrentCodeLength = 11;
constexpr int kFormerCodeLength = 13;
// The files the check reads ahead of its visits, per thread of the walk.
constexpr size_t kFilesAheadPerThread = 32;
// The landfill walk refreshes its counter this seldom.
constexpr size_t kLandfillCountStep = 500;

_ID_NAME_ITEM Entry(int32_t i, const CString& ni, const CString& nr = CString()) {
  _ID_NAME_ITEM item;
  item.i = i;
  item.ni = ni;
  item.nr = nr;
  return item;
}

// The number a code begins with, as "%.0f": a code typed in groups gives its first one.
CString LeadingNumber(const CString& code) {
  CString number;
  number.Format("%.0f", std::strtod(code, nullptr));
  return number;
}

// The length of LeadingNumber(code); a code of up to 15 digits alone is read exactly
// by strtod, so its number is its digits without their leading zeros.
int LeadingNumberLength(const CString& code) {
  const std::string& text = code.str();
  if (!text.empty() && text.size() <= 15 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? 1 : static_cast<int>(text.size() - first);
  }
  return LeadingNumber(code).GetLength();
}

// The waste rows of a site without a current code, in file order, with their periods:
// what the code check takes of a file (read = false for a file that did not read).
struct UncodedRow {
  CString F;
  int16_t Y, K;
};
struct SiteUncodedRows {
  bool read = false;
  int32_t site = 0;
  std::vector<UncodedRow> rows;
  CString INN, O;  // of a site without M, whose M the reader fills from O
};

// The first child of the name, as the period reader takes each of its sections.
pugi::xml_node FirstChildNamed(const pugi::xml_node& parent, const char* name) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (XmlSameName(child.name(), name)) return child;
  return pugi::xml_node();
}

// What the check takes of a data file, read as the enterprise reader reads it (the root
// VORUN, its OBJ, each OTP's year, quarter and first waste block, the rows through the
// waste block's own reader) without making the records of the sections it never looks
// at. False when the file does not read.
bool ReadUncodedRows(const CString& path, SiteUncodedRows& found) {
  // The slot's room is kept for the next file: memory one thread made is not handed to
  // another to free, which would make them wait on each other's heap.
  found.read = false;
  found.site = 0;
  found.rows.clear();
  found.INN.Empty();
  found.O.Empty();
  std::string text;
  if (!ReadWholeFile(path, text)) return false;
  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  const pugi::xml_node root = doc.first_child();
  if (!root || std::strcmp(root.name(), "VORUN") != 0) return false;
  found.read = true;
  const pugi::xml_node obj = root.child("OBJ");
  if (!obj) return true;
  const XmlAttrIndex site(obj);
  found.site = SiteNumberOfPath(path);
  if (!*site.attribute_text("M")) {
    XmlAttrStr("INN", &found.INN, site);
    XmlAttrStr("O", &found.O, site);
  }
  for (pugi::xml_node otp = obj.first_child(); otp; otp = otp.next_sibling()) {
    if (!XmlSameName(otp.name(), "OTP")) continue;
    const XmlAttrIndex period(otp);
    const pugi::xml_node ot = FirstChildNamed(otp, "OT");
    if (!ot) continue;
    WasteBlock block;
    block.read_new_xml(ot, XmlAttrInt16("_B", period));
    const int16_t year = XmlAttrInt16("Y", period), quarter = XmlAttrInt16("K", period);
    for (WasteRow& row : block.rows)
      if (row.F4.GetLength() != kCurrentCodeLength) found.rows.push_back({std::move(row.F), year, quarter});
  }
  return true;
}

// M filled from O as the reader's walk fills it, on the main thread: an O that the
// directory does not know goes to the error file.
void TranslateO(const SiteUncodedRows& found) {
  if (found.O.IsEmpty()) return;
  EnterpriseFile file;
  file.OBJ.INN = found.INN;
  file.OBJ.O = found.O;
  file.translate_O();
}

bool HasSpace(const pugi::xml_node& row, const char* name) {
  return std::string(row.attribute(name).value()).find(' ') != std::string::npos;
}

// Whether a waste row of the data file holds a code with a space, by a bare parse of the
// file (as the enterprise reader parses it): the other files are never read in full.
// A file that does not parse is left to the reader.
bool MayHaveSpacedCodes(const CString& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return true;
  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return true;
  for (pugi::xml_node period : doc.child("VORUN").child("OBJ").children("OTP"))
    for (pugi::xml_node row : period.child("OT").children("E"))
      if (HasSpace(row, "F4") || HasSpace(row, "F")) return true;
  return false;
}

}  // namespace group_maintenance

std::vector<_ID_NAME_ITEM> CheckWasteCodes(const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                                           GroupJob& job) {
  using namespace group_maintenance;
  std::vector<_ID_NAME_ITEM> entries;
  std::vector<CString> unmatched;
  // The current catalogue is asked once per former code of the run.
  std::unordered_map<std::string, bool> mapped;
  const size_t n = keys_v.size();
  // The titles key by key; a file's path is made on the thread that reads it.
  const std::vector<std::vector<CString>> titles = TitlesOfKeys(files_v, keys_v);
  std::vector<const CString*> titleOf;
  std::vector<size_t> keyOf;
  for (size_t k = 0; k < n; ++k)
    for (const CString& title : titles[k]) {
      titleOf.push_back(&title);
      keyOf.push_back(k);
    }
  // What the check takes of each file, in slots that the walk's threads fill and reuse;
  // each file's rows are copied into the key's own lists on this thread, where the key's
  // entries are made in order.
  const size_t threads = WalkThreads(), ahead = kFilesAheadPerThread * threads;
  std::vector<SiteUncodedRows> slots(InOrderSlots(threads, ahead));
  struct KeySite {
    int32_t site;
    size_t first, count;  // its rows in keyRows
  };
  std::vector<KeySite> keySites;
  std::vector<UncodedRow> keyRows;
  std::vector<CString> notRead;  // the current key's files that are there and did not read
  const auto visitKey = [&](size_t i) {
    if (!job.Poll()) return false;
    CString text;
    text.Format("ИНН: %s", ShownInn(keys_v[i]).GetString());
    job.Progress().Title(text);
    text.Format("%d / %d", static_cast<int>(i), static_cast<int>(n));
    job.Progress().Count(text);
    // The key's sites that read, in site order, as the loader orders them.
    std::stable_sort(keySites.begin(), keySites.end(),
                     [](const KeySite& a, const KeySite& b) { return a.site < b.site; });
    for (const KeySite& site : keySites)
      for (size_t r = site.first; r < site.first + site.count; ++r) {
        const UncodedRow& row = keyRows[r];
        if (LeadingNumberLength(row.F) == kFormerCodeLength) {
          const auto known = mapped.try_emplace(row.F.str(), false);
          if (known.second) known.first->second = FindFkko(row.F, 0).find_ok != 0;
          if (!known.first->second) AddUniqueString(unmatched, row.F);
          continue;
        }
        CString code, place;
        code.Format("НЕ ФККО: \"%s\"", row.F.GetString());
        place.Format("ИНН %s ПП %ld %d/%d", ShownInn(keys_v[i]).GetString(), static_cast<long>(site.site), row.Y,
                     row.K);
        entries.push_back(Entry(0, code, place));
      }
    keySites.clear();
    keyRows.clear();
    job.Unread().insert(job.Unread().end(), notRead.begin(), notRead.end());
    notRead.clear();
    return true;
  };
  size_t nextKey = 0;  // the first key not yet visited
  const auto visitKeysUpTo = [&](size_t end) {
    for (; nextKey < end; ++nextKey)
      if (!visitKey(nextKey)) return false;
    return true;
  };
  RunInOrderOnIoThreads(
      titleOf.size(), [&](size_t f, size_t slot) { ReadUncodedRows(TitlePath(*titleOf[f]), slots[slot]); },
      [&](size_t f, size_t slot) {
        if (!visitKeysUpTo(keyOf[f])) return false;
        const SiteUncodedRows& found = slots[slot];
        if (found.read) {
          TranslateO(found);
          keySites.push_back({found.site, keyRows.size(), found.rows.size()});
          keyRows.insert(keyRows.end(), found.rows.begin(), found.rows.end());
        } else {
          const CString path = TitlePath(*titleOf[f]);
          if (FileExists(path)) notRead.push_back(path);
        }
        return true;
      },
      threads, ahead) &&
      visitKeysUpTo(n);
  // The former catalogue is asked once per code, after the walk.
  for (size_t j = 0; j < unmatched.size(); ++j) {
    CString code;
    code.Format("%s Нет в ФККО 2014", unmatched[j].GetString());
    entries.push_back(Entry(static_cast<int32_t>(j), code, FindFkkoOld(unmatched[j]).N));
  }
  return entries;
}

LandfillCodes CollectLandfillCodes(const std::vector<CString>& files_v, GroupJob& job) {
  using namespace group_maintenance;
  LandfillCodes codes;
  std::vector<int32_t> used;
  EnterpriseFile file;
  const size_t n = files_v.size();
  for (size_t i = 0; i < n; ++i) {
    if (!job.Poll()) {
      codes.cancelled = true;
      return codes;
    }
    if (i % kLandfillCountStep == 0) {
      CString count;
      count.Format("%d/%d", static_cast<int>(i), static_cast<int>(n));
      job.Progress().Count(count);
    }
    if (!file.ReadEnterpriseXml(TitlePath(files_v[i]), false)) {
      codes.allRead = false;
      continue;
    }
    for (const PeriodData& period : file.OBJ.OTP_v)
      for (const WasteRow& row : period.OT.rows)
        if (row.PI != 0 && AddUniqueInt(used, row.PI)) codes.entries.push_back(Entry(row.PI, row.place_name));
  }
  return codes;
}

int PruneLandfills(_SUBJ& subject, const std::vector<_ID_NAME_ITEM>& used) {
  const size_t before = subject.polyhon_v.size();
  std::erase_if(subject.polyhon_v, [&](const _WSO_REC& landfill) {
    return std::none_of(used.begin(), used.end(), [&](const _ID_NAME_ITEM& entry) { return entry.i == landfill.i; });
  });
  return static_cast<int>(before - subject.polyhon_v.size());
}

bool RemoveSpaces(CString& text) { return text.Remove(' ') > 0; }

namespace group_maintenance {

// A file read again this often after another program changed it between its read and
// its commit is left as that program saved it and named as failed.
constexpr int kReadsOfOneFile = 5;

// Takes the spaces out of the waste codes of the file; true when there was one.
bool CleanCodes(EnterpriseFile& file) {
  bool changed = false;
  for (PeriodData& period : file.OBJ.OTP_v)
    for (WasteRow& row : period.OT.rows) {
      changed |= RemoveSpaces(row.F4);
      changed |= RemoveSpaces(row.F);
    }
  return changed;
}

// The clean-up's saves, put in place a batch at a time, each only while its file is still
// the file read: one that another program saved meanwhile is read and cleaned again.
class CleanupSaves {
 public:
  explicit CleanupSaves(WasteCodeCleanup& cleanup) : cleanup_(cleanup) {}
  // Reads the file with its own object (the main window's open file stays as it is),
  // cleans its codes and saves it when one had a space.
  void Clean(const CString& path) {
    EnterpriseFile file;
    if (!file.ReadEnterpriseXml(path, false)) {
      cleanup_.unread.push_back(path);
      return;
    }
    if (!CleanCodes(file)) return;
    if (!file.SaveEnterpriseFile()) {
      cleanup_.failed.push_back(file.path);
      return;
    }
    if (saves_.Full()) Commit();
  }
  // Puts the waiting files in place; those changed meanwhile wait to be cleaned again.
  void Commit() {
    for (const SharedBulkSaves::Outcome& outcome : saves_.Commit()) {
      if (outcome.result == SharedSave::kSaved) ++cleanup_.corrected;
      else if (outcome.result == SharedSave::kFailed) cleanup_.failed.push_back(outcome.path);
      else again_.push_back(outcome.path);
    }
  }
  // Cleans again each file changed meanwhile, until every one is in place or has been
  // read too often; with `last`, committing what waits on the way.
  void CleanChangedAgain(bool last) {
    for (;;) {
      if (last) Commit();
      if (again_.empty()) return;
      std::vector<CString> again = std::move(again_);
      again_.clear();
      for (const CString& path : again) {
        if (++reads_[path.str()] >= kReadsOfOneFile) cleanup_.failed.push_back(path);
        else Clean(path);
      }
      if (!last) return;
    }
  }

 private:
  WasteCodeCleanup& cleanup_;
  SharedBulkSaves saves_;
  std::vector<CString> again_;
  std::unordered_map<std::string, int> reads_;
};

// Cleans each file that may have a spaced code, until the end or a cancel; what was saved
// before a cancel is put in place.
void CleanFiles(const std::vector<CString>& files_v, GroupJob& job, WasteCodeCleanup& cleanup) {
  CleanupSaves saves(cleanup);
  const size_t n = files_v.size();
  for (size_t i = 0; i < n; ++i) {
    const bool going = job.Poll();
    CString count;
    count.Format("%d из %d", static_cast<int>(i), static_cast<int>(n));
    job.Progress().Count(count);
    if (!going) {
      cleanup.cancelled = true;
      break;
    }
    const CString path = TitlePath(files_v[i]);
    if (MayHaveSpacedCodes(path)) saves.Clean(path);
    saves.CleanChangedAgain(false);
  }
  saves.CleanChangedAgain(true);
}

}  // namespace group_maintenance

WasteCodeCleanup CleanWasteCodes(const std::vector<CString>& files_v, GroupJob& job) {
  WasteCodeCleanup cleanup;
  group_maintenance::CleanFiles(files_v, job, cleanup);
  return cleanup;
}

CategoryRecords CollectCategoryRecords(const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                                       GroupJob& job) {
  CategoryRecords records;
  std::vector<_KT_ITEM> seen;
  const std::vector<std::vector<CString>> titles = TitlesOfKeys(files_v, keys_v);
  for (const std::vector<CString>& ofKey : titles)
    for (const EnterpriseFile& file : ReadSitesOfTitles(ofKey, &job.Unread())) {
      C_org record;
      record.clear();
      if (!job.Poll()) {
        records.cancelled = true;
        return records;
      }
      CString count;
      count.Format("%ld", static_cast<long>(records.payers.size()));
      job.Progress().Count(count);
      const EnterpriseData& site = file.OBJ;
      record.INN = site.INN;
      int16_t* flags[] = {&record.K1, &record.K2, &record.K3, &record.K4};
      if (site.KT < 1 || site.KT > 4) continue;
      *flags[site.KT - 1] = site.KT;
      const bool known = std::any_of(seen.begin(), seen.end(), [&](const _KT_ITEM& pair) {
        return pair.INN == site.INN && pair.KT == site.KT;
      });
      if (known) continue;
      _KT_ITEM pair;
      pair.INN = site.INN;
      pair.KT = site.KT;
      seen.push_back(pair);
      records.payers.push_back(record);
    }
  return records;
}
