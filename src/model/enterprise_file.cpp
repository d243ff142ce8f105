#include "model/enterprise_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/action_log.h"
#include "common/codes.h"
#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/xml_file.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"
#include "model/orderings.h"
#include "refbooks/oktmo_spr.h"

EnterpriseFile g_CurEnterpriseFile;
EnterpriseFile g_ImportEnterpriseFile;

int32_t SiteNumberOfPath(const CString& filePath) {
  if (filePath.GetLength() < 8) return 0;
  const CString digits = filePath.Mid(filePath.GetLength() - 8, 4);
  int32_t number = 0;
  for (int i = 0; i < digits.GetLength() && IsDigit(digits[i]); ++i)
    number = number * 10 + (digits[i] - '0');
  return number;
}

namespace {

// "<key>_<four digits>" without ".xml".
const int kTitleLength = 17;
const int kKeyLength = 12;

// The site number of a data file named exactly "<key>_<four digits>.xml" (".xml" in any
// case); -1 for any other name, which the wildcard search may also find ("_1xyz.xml").
int32_t SiteNumberOfName(const CString& name, const char* key) {
  if (name.GetLength() != kTitleLength + 4 || name.Left(kKeyLength) != key ||
      name[kKeyLength] != '_' || name.Right(4).CompareNoCase(".xml") != 0)
    return -1;
  const CString digits = name.Mid(kKeyLength + 1, 4);
  return IsAllDigits(digits) ? std::atoi(digits) : -1;
}

// The search pattern of an enterprise's data files; empty for a key that cannot name one.
CString DataFilePattern(const char* key) {
  if (!IsSafePathKey(key, kKeyLength)) return CString();
  return _base_patch + key + "_????.xml";
}

// The names of the key's data files, exactly "<key>_NNNN.xml", in name order; none for a
// key that cannot name one.
std::vector<CString> DataFileNames(const char* key) {
  std::vector<CString> names;
  const CString pattern = DataFilePattern(key);
  if (pattern.IsEmpty()) return names;
  for (FindEntry& entry : FindNames(pattern))
    if (!entry.isDirectory && SiteNumberOfName(entry.name, key) >= 0) names.push_back(std::move(entry.name));
  return names;
}

// The first bytes a header is looked for in; a longer header is read in larger pieces.
const size_t kHeaderBytes = 2048;
const size_t kMostHeaderBytes = 1 << 20;
// The most room a thread keeps for the next file's text once it has read a file.
const size_t kMostKeptRoom = size_t{4} << 20;

// The end of the start tag of the first element OBJ in the text (past its ">"), with
// where the tag begins and whether it closes the element itself; npos when the text
// holds none.
size_t EndOfObjTag(const std::string& text, size_t& tagStart, bool& selfClosed) {
  for (size_t at = text.find("<OBJ"); at != std::string::npos; at = text.find("<OBJ", at + 1)) {
    const char after = at + 4 < text.size() ? text[at + 4] : '\0';
    if (after != ' ' && after != '\t' && after != '\r' && after != '\n' && after != '/' && after != '>') continue;
    // Past the quoted values, which may hold ">", to the ">" that ends the tag.
    for (size_t i = at + 4; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"' || c == '\'') {
        i = text.find(c, i + 1);
        if (i == std::string::npos) return i;
      } else if (c == '>') {
        tagStart = at;
        selfClosed = text[i - 1] == '/';
        return i + 1;
      }
    }
    return std::string::npos;
  }
  return std::string::npos;
}

// The attributes of the root and of OBJ of a header in the plain form a saved file has,
// with the quote that ends each text.
struct PlainHeader {
  XmlAttrText root[XmlAttrIndex::kMostAttrs], obj[XmlAttrIndex::kMostAttrs];
  const char* rootQuotes[XmlAttrIndex::kMostAttrs];
  const char* objQuotes[XmlAttrIndex::kMostAttrs];
  size_t rootCount = 0, objCount = 0;
};

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsPlainNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsPlainNameChar(char c) { return IsPlainNameStart(c) || (c >= '0' && c <= '9'); }

const char* SkipXmlBlanks(const char* p, const char* end) {
  while (p < end && IsXmlBlank(*p)) ++p;
  return p;
}

// The start tag "<name" at p on one line, closed by ">", whose attributes are
// name="text" pairs of ASCII names, each followed by a blank or the ">". The pairs point
// into the text, not yet ended. Past the ">"; null for any other form.
const char* ScanPlainTag(const char* p, const char* end, const char* name, XmlAttrText* attrs, const char** quotes,
                         size_t& count) {
  const size_t length = std::strlen(name);
  if (end - p < static_cast<ptrdiff_t>(length + 1) || *p != '<' || std::memcmp(p + 1, name, length) != 0)
    return nullptr;
  const char* tag = p;
  p += 1 + length;
  count = 0;
  while (p < end) {
    if (*p == '>') return std::memchr(tag, '\n', p - tag) ? nullptr : p + 1;
    if (!IsXmlBlank(*p)) return nullptr;
    p = SkipXmlBlanks(p, end);
    if (p == end || *p == '>') continue;
    if (!IsPlainNameStart(*p) || count == XmlAttrIndex::kMostAttrs) return nullptr;
    const char* attrName = p;
    while (p < end && IsPlainNameChar(*p)) ++p;
    if (end - p < 2 || p[0] != '=' || p[1] != '"') return nullptr;
    const char* text = p + 2;
    const char* quote = static_cast<const char*>(std::memchr(text, '"', end - text));
    if (!quote) return nullptr;
    attrs[count] = {attrName, text};
    quotes[count++] = quote;
    p = quote + 1;
  }
  return nullptr;
}

// Ends the names and texts of pairs that ScanPlainTag found: at the "=" after each
// name and at the quote after each text.
void EndPlainPairs(XmlAttrText* attrs, const char** quotes, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    const_cast<char*>(attrs[k].text)[-2] = '\0';
    *const_cast<char*>(quotes[k]) = '\0';
  }
}

// The header of a text that begins with an optional "<?xml ...?>" declaration, then
// only blanks between the plain start tags of the root VORUN and of the first OBJ of
// the text, and that holds no reference, tab, carriage return or null character up to
// the end of that tag: pugixml reads that beginning, closed, to exactly these names and
// texts. They are ended in place in the text. False for any other text, which is left
// as it was.
bool ReadPlainHeader(std::string& text, PlainHeader& header) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* p = begin;
  if (text.compare(0, 5, "<?xml") == 0 && text.size() > 5 && IsXmlBlank(text[5])) {
    const size_t close = text.find("?>", 5);
    if (close == std::string::npos) return false;
    p = begin + close + 2;
  }
  p = ScanPlainTag(SkipXmlBlanks(p, end), end, "VORUN", header.root, header.rootQuotes, header.rootCount);
  if (!p) return false;
  p = SkipXmlBlanks(p, end);
  if (text.find("<OBJ") != static_cast<size_t>(p - begin)) return false;
  p = ScanPlainTag(p, end, "OBJ", header.obj, header.objQuotes, header.objCount);
  if (!p) return false;
  for (char changed : {'&', '\t', '\r', '\0'})
    if (std::memchr(begin, changed, p - begin)) return false;
  EndPlainPairs(header.root, header.rootQuotes, header.rootCount);
  EndPlainPairs(header.obj, header.objQuotes, header.objCount);
  return true;
}

// The text of the first attribute of that name; "" when there is none.
const char* PlainAttrText(const XmlAttrText* attrs, size_t count, const char* name) {
  for (size_t k = 0; k < count; ++k)
    if (std::strcmp(attrs[k].name, name) == 0) return attrs[k].text;
  return "";
}

// What a header read gave: nothing, the plain header, or a document.
enum class HeaderRead { Failed, Plain, Document };

// The header of a file: its text up to the end of the OBJ start tag, so that the
// periods are neither read nor parsed and a damaged period leaves the header readable.
// A header in the plain form of a saved file is read from its tags; any other is that
// text with the open elements closed, parsed alone. The document is taken only when the
// parsed OBJ is the tag cut at, the last node of the root and empty; otherwise, and for
// a file without such a tag, the whole file is parsed as for a full load. The cut text
// is read in place: it is kept in text as long as the header or the document.
HeaderRead LoadHeader(pugi::xml_document& doc, const char* filePath, std::string& text, PlainHeader& plain) {
  const auto whole = [](bool loaded) { return loaded ? HeaderRead::Document : HeaderRead::Failed; };
  size_t cut = std::string::npos, tag = 0;
  bool selfClosed = false;
  for (size_t size = kHeaderBytes; cut == std::string::npos; size *= 8) {
    if (!ReadFileStart(filePath, size, text)) return HeaderRead::Failed;
    if (ReadPlainHeader(text, plain)) return HeaderRead::Plain;
    cut = EndOfObjTag(text, tag, selfClosed);
    if (cut != std::string::npos) break;
    if (text.size() < size) return whole(LoadXmlBuffer(doc, text.data(), text.size()));  // the whole file
    if (size >= kMostHeaderBytes) return whole(LoadXmlFile(doc, filePath));
  }
  text.resize(cut);
  text += selfClosed ? "</VORUN>" : "</OBJ></VORUN>";
  if (doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
    const pugi::xml_node root = doc.first_child();
    const pugi::xml_node obj = root.child("OBJ");
    if (std::strcmp(root.name(), "VORUN") == 0 && obj && obj.offset_debug() == static_cast<ptrdiff_t>(tag + 1) &&
        !obj.first_child() && !obj.next_sibling())
      return HeaderRead::Document;
  }
  return whole(LoadXmlFile(doc, filePath));
}

// The root and OBJ of a loaded document into the file, cleared but for its path.
bool ReadVorunDocument(EnterpriseFile& file, const pugi::xml_document& doc, bool headerOnly,
                       const YearQuarterSet* onlyPeriods) {
  pugi::xml_node root = doc.first_child();
  if (!root || std::strcmp(root.name(), "VORUN") != 0) return false;
  file.V = root.attribute("V").value();
  pugi::xml_node obj = root.child("OBJ");
  if (obj && file.OBJ.read_new_OBJ(obj, headerOnly, onlyPeriods)) {
    file.OBJ.path = file.path;
    file.OBJ.___I = SiteNumberOfPath(file.path);
  }
  return true;
}

// The full load of the file's whole text into the file, cleared but for its path; the
// text is parsed in place.
bool ReadWholeText(EnterpriseFile& file, std::string& text, const YearQuarterSet* onlyPeriods) {
  // Only a file read whole may be saved again: its stamp is taken before the parse
  // changes the text.
  FileStamp stamp = onlyPeriods ? FileStamp() : StampOf(file.path, text);
  pugi::xml_document doc;
  if (!doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8) ||
      !ReadVorunDocument(file, doc, false, onlyPeriods))
    return false;
  file.OBJ.stamp = std::move(stamp);
  return true;
}

}  // namespace

bool EnterpriseFile::ReadEnterpriseXml(const char* filePath, bool headerOnly) {
  if (!headerOnly) {
    if (!ReadForWalk(filePath, nullptr)) return false;
    translate_O();
    return true;
  }
  CString given = filePath;  // the caller may pass this object's own path
  Clear();
  path = std::move(given);
  std::string text;  // the header or the whole file, read in place
  PlainHeader plain;
  pugi::xml_document doc;
  const HeaderRead read = LoadHeader(doc, path, text, plain);
  if (read == HeaderRead::Failed) return false;
  if (read == HeaderRead::Plain) {
    V = PlainAttrText(plain.root, plain.rootCount, "V");
    OBJ.read_OBJ_header(XmlAttrIndex(plain.obj, plain.objCount));  // OBJ is cleared above
    OBJ.path = path;
    OBJ.___I = SiteNumberOfPath(path);
    return true;
  }
  return ReadVorunDocument(*this, doc, true, nullptr);
}

bool EnterpriseFile::ReadForWalk(const char* filePath, const YearQuarterSet* onlyPeriods) {
  CString given = filePath;  // the caller may pass this object's own path
  Clear();
  path = std::move(given);
  // The whole file, read in place into the room the thread kept from its last file: the
  // records copy what they hold, so the text is needed only while the file is read.
  thread_local std::string text;
  const bool read = ReadWholeFile(path, text) && ReadWholeText(*this, text, onlyPeriods);
  if (text.capacity() > kMostKeptRoom) std::string().swap(text);
  return read;
}

bool EnterpriseFile::translate_O() {
  if (!OBJ.M.IsEmpty() || OBJ.O.IsEmpty()) return false;
  const _OKTMO_REC found = [&] {
    const auto held = HoldSubjectReads();  // a walk's threads may be reading subjects
    return OKTMO_SPR.FindMunicipalityByOkato(OBJ.O, false);
  }();
  if (found._stat != 0) {
    OBJ.M = found.M;
    return true;
  }
  CString error;
  error.Format("TRANSL_O INN=%s O=%s", OBJ.INN.GetString(), OBJ.O.GetString());
  WriteErrorLog(320, 0, error);
  return false;
}

namespace {

// Writes a refused save of the file to the error file.
void LogRefusedEnterpriseSave(const EnterpriseFile& file) {
  if (file.lastSave == SharedSave::kFailed) LogEnterpriseSaveFailure(file.path);
  else if (file.lastSave == SharedSave::kChanged) WriteErrorLog(0, 0, "CLIENT_EDITION " + file.SaveFailureText(""));
}

}  // namespace

bool EnterpriseFile::EnterpriseFileBytes(std::string& bytes) {
  if (path.IsEmpty()) return false;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("VORUN");
  root.append_attribute("V").set_value(g_VersionText.GetString());
  if (!OBJ.write_OBJ(&root, 0, 0, 0, 0, false, CTime())) return false;
  bytes = XmlFileText(doc);
  return true;
}

bool EnterpriseFile::SaveEnterpriseFile() {
  lastSave = SharedSave::kFailed;
  std::string bytes;
  return EnterpriseFileBytes(bytes) && SaveEnterpriseFileBytes(bytes);
}

bool EnterpriseFile::SaveEnterpriseFileBytes(std::string_view bytes) {
  CreateFolder(_base_patch);
  lastSave = SaveSharedFile(path, bytes, OBJ.stamp);
  LogRefusedEnterpriseSave(*this);
  return lastSave == SharedSave::kSaved;
}

SharedTogether SaveEnterpriseFilesTogether(const std::vector<EnterpriseFile*>& files) {
  SharedTogether outcome;
  std::vector<SharedFileWrite> writes;
  for (EnterpriseFile* file : files) file->lastSave = SharedSave::kFailed;
  for (size_t i = 0; i < files.size(); ++i) {
    std::string bytes;
    if (!files[i]->EnterpriseFileBytes(bytes)) {
      outcome.result = SharedSave::kFailed;
      outcome.refused = i;
      return outcome;
    }
    writes.push_back({files[i]->path, std::move(bytes), &files[i]->OBJ.stamp});
  }
  CreateFolder(_base_patch);
  outcome = SaveSharedFilesTogether(writes);
  if (outcome.result == SharedSave::kSaved) {
    for (EnterpriseFile* file : files) file->lastSave = SharedSave::kSaved;
    return outcome;
  }
  EnterpriseFile& refused = *files[outcome.refused];
  refused.lastSave = outcome.result;
  LogRefusedEnterpriseSave(refused);
  return outcome;
}

CString EnterpriseFile::SaveFailureText(const char* failedText) const {
  return ChangedElsewhere() ? ChangedElsewhereText("Файл предприятия", path) : CString(failedText);
}

bool SaveApplyingAgain(EnterpriseFile& file, const EnterpriseFileChange& change) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    if (file.SaveEnterpriseFile()) return true;
    if (!file.ChangedElsewhere() || attempt == kAttempts) return false;
    // Only a fresh read that took the change replaces the job's copy.
    EnterpriseFile fresh;
    if (!fresh.ReadEnterpriseXml(file.path, false)) return false;
    fresh.OBJ.bMainSite = file.OBJ.bMainSite;
    const bool changed = change(fresh);
    fresh.log_path = file.log_path;
    fresh.bLog = file.bLog;
    fresh.history = std::move(file.history);
    file = std::move(fresh);
    if (!changed) return true;
  }
}

void LogEnterpriseSaveFailure(const char* path) {
  CString error;
  error.Format("CLIENT_EDITION Ошибка записи файла %s", path);
  WriteErrorLog(0, 0, error);
}

CString EnterpriseFile::EnterpriseFileName() const {
  if (!IsSafePathKey(OBJ.INN, kKeyLength) || !IsSafeSiteNumber(OBJ.___I)) return CString();
  CString name;
  name.Format("%s_%.4d.xml", OBJ.INN.GetString(), OBJ.___I);
  return name;
}

namespace {

// How far a walk's reads run ahead of its visitor, per thread: enough that a file that
// takes long to read, or a thread that waits for the processor, holds up no other thread,
// and that the visitor's thread may read files while it waits for its turn's.
constexpr size_t kFilesAheadPerThread = 32;

// The site files of an enterprise, ordered by site number, each read as a walk reads it
// (any thread may do this); `read` says which did.
struct EnterpriseSiteFiles {
  std::vector<CString> names;
  std::vector<EnterpriseFile> files;
  std::vector<char> read;
  // The sites given to a walk's visitor; cleared with the next read into this slot, which
  // the thread that read them makes, so that their records are freed there.
  std::vector<EnterpriseData> loaded;
};

// A site file found by the search: its key and site number.
struct FoundSite {
  CString key;
  int32_t number = 0;
};
// The sites of an enterprise found by the search, in its order, before they are sorted.
using FoundSites = std::vector<FoundSite>;

void AddFoundSite(const CString& name, const char* key, FoundSites& found) {
  const int32_t number = SiteNumberOfName(name, key);
  if (number >= 0) found.push_back({key, number});
}

// The found sites ordered by site number, each read as a walk reads it (any thread may do
// this), with only the periods of the set when one is given.
void ReadFoundSites(FoundSites found, const YearQuarterSet* onlyPeriods, EnterpriseSiteFiles& sites) {
  sites.names.clear();
  sites.files.clear();
  sites.read.clear();
  sites.loaded.clear();
  std::sort(found.begin(), found.end(), [](const FoundSite& a, const FoundSite& b) { return a.number < b.number; });
  sites.files.resize(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    sites.names.push_back(MakeNumberedXmlName(found[i].key, found[i].number));
    sites.read.push_back(sites.files[i].ReadForWalk(_base_patch + sites.names[i], onlyPeriods));
  }
}

void ReadEnterpriseSiteFiles(const char* key, EnterpriseSiteFiles& sites) {
  FoundSites found;
  const CString pattern = DataFilePattern(key);
  if (!pattern.IsEmpty())
    for (const FindEntry& entry : FindNames(pattern))
      if (!entry.isDirectory) AddFoundSite(entry.name, key, found);
  ReadFoundSites(std::move(found), nullptr, sites);
}

// The data files of the keys, the folder searched once: each key's sites as the search of
// that key alone finds them, in the same order; none for a key that cannot name a file.
std::vector<FoundSites> FindSitesOfKeys(const std::vector<CString>& keys) {
  std::unordered_map<std::string, size_t> slotOf;
  for (size_t k = 0; k < keys.size(); ++k)
    if (IsSafePathKey(keys[k], kKeyLength)) slotOf.emplace(keys[k].GetString(), slotOf.size());
  std::vector<FoundSites> byKey(slotOf.size());
  for (const FindEntry& entry : FindNames(_base_patch + "*_????.xml")) {
    if (entry.isDirectory || entry.name.GetLength() != kTitleLength + 4) continue;
    const CString key = entry.name.Left(kKeyLength);
    const auto slot = slotOf.find(key.GetString());
    if (slot != slotOf.end()) AddFoundSite(entry.name, key, byKey[slot->second]);
  }
  std::vector<FoundSites> sites(keys.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    const auto slot = slotOf.find(keys[k].GetString());
    if (slot != slotOf.end()) sites[k] = byKey[slot->second];
  }
  return sites;
}

// A file that did not read written to the error file and named in `unread`, on the
// main thread.
void TellUnreadSite(const EnterpriseSiteFiles& sites, size_t i, std::vector<CString>* unread) {
  CString error;
  error.Format("Ошибка загрузки файла %s", sites.files[i].path.GetString());
  WriteErrorLog(0, 0, error);
  if (unread) unread->push_back(sites.names[i]);
}

void TellUnreadSites(const EnterpriseSiteFiles& sites, std::vector<CString>* unread) {
  for (size_t i = 0; i < sites.files.size(); ++i)
    if (!sites.read[i]) TellUnreadSite(sites, i, unread);
}

// The read sites into the list, the first the main site; translate, on the main thread
// only, fills each M from O, file by file among the unread files' messages.
int ListReadSites(EnterpriseSiteFiles& sites, std::vector<EnterpriseData>& list, bool translate,
                  std::vector<CString>* unread) {
  list.clear();
  list.reserve(sites.files.size());
  for (size_t i = 0; i < sites.files.size(); ++i) {
    EnterpriseFile& file = sites.files[i];
    if (!sites.read[i]) {
      if (translate) TellUnreadSite(sites, i, unread);
      continue;
    }
    if (translate) file.translate_O();
    file.OBJ.bMainSite = 0;
    list.push_back(std::move(file.OBJ));
  }
  if (!list.empty()) list.front().bMainSite = 1;
  return static_cast<int>(list.size());
}

// Whether every read site has its M, so that its list may be made on a walk's thread.
bool ListableOnAnyThread(const EnterpriseSiteFiles& sites) {
  for (size_t i = 0; i < sites.files.size(); ++i)
    if (sites.read[i] && sites.files[i].NeedsTranslation()) return false;
  return true;
}

}  // namespace

int LoadEnterpriseFile(const char* key, std::vector<EnterpriseData>& list, std::vector<CString>* unread) {
  EnterpriseSiteFiles sites;
  ReadEnterpriseSiteFiles(key, sites);
  return ListReadSites(sites, list, true, unread);
}

bool ForEachFileLoaded(const std::vector<CString>& paths, const YearQuarterSet* onlyPeriods,
                       const LoadedFileVisitor& visit, std::vector<CString>* unread,
                       const LoadedFilePrepare& prepare, size_t ahead) {
  const size_t threads = WalkThreads();
  if (ahead == 0) ahead = kFilesAheadPerThread * threads;
  std::vector<EnterpriseFile> files(InOrderSlots(threads, ahead));
  std::vector<char> read(files.size()), prepared(files.size());
  return RunInOrderOnIoThreads(
      paths.size(),
      [&](size_t i, size_t slot) {
        EnterpriseFile& file = files[slot];
        if (paths[i].IsEmpty()) file.Clear();
        read[slot] = !paths[i].IsEmpty() && file.ReadForWalk(paths[i], onlyPeriods);
        prepared[slot] = read[slot] && prepare && !file.NeedsTranslation();
        if (prepared[slot]) prepare(i, file);
      },
      [&](size_t i, size_t slot) {
        EnterpriseFile& file = files[slot];
        if (read[slot]) {
          file.translate_O();
          if (prepare && !prepared[slot]) prepare(i, file);
        } else if (unread && !paths[i].IsEmpty() && FileExists(paths[i])) {
          unread->push_back(paths[i].Mid(paths[i].ReverseFind('\\') + 1));
        }
        return visit(i, file, read[slot] != 0);
      },
      threads, ahead);
}

bool ForEachEnterpriseLoaded(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                             const EnterpriseVisitor& visit, std::vector<CString>* unread,
                             const std::function<void(size_t)>& alongside) {
  return ForEachEnterprisePrepared(
      keys, onlyPeriods, {},
      [&](size_t, const CString& key, std::vector<EnterpriseData>& sites) { return visit(key, sites); }, unread,
      alongside);
}

bool ForEachEnterprisePrepared(const std::vector<CString>& keys, const YearQuarterSet* onlyPeriods,
                               const EnterprisePrepare& prepare, const PlacedEnterpriseVisitor& visit,
                               std::vector<CString>* unread, const std::function<void(size_t)>& alongside) {
  const std::vector<FoundSites> found = FindSitesOfKeys(keys);
  const size_t threads = WalkThreads(), ahead = kFilesAheadPerThread * threads;
  std::vector<EnterpriseSiteFiles> slots(InOrderSlots(threads, ahead));
  std::vector<char> listed(slots.size());
  return RunInOrderOnIoThreads(
      keys.size(),
      [&](size_t k, size_t slot) {
        EnterpriseSiteFiles& sites = slots[slot];
        ReadFoundSites(found[k], onlyPeriods, sites);
        listed[slot] = ListableOnAnyThread(sites);
        if (listed[slot] && ListReadSites(sites, sites.loaded, false, nullptr) > 0 && prepare)
          prepare(k, sites.loaded);
        if (alongside) alongside(k);
      },
      [&](size_t k, size_t slot) {
        EnterpriseSiteFiles& sites = slots[slot];
        if (listed[slot])
          TellUnreadSites(sites, unread);
        else if (ListReadSites(sites, sites.loaded, true, unread) > 0 && prepare)
          prepare(k, sites.loaded);
        return sites.loaded.empty() || visit(k, keys[k], sites.loaded);
      },
      threads, ahead);
}

int LoadEnterpriseFiles(const char* key, std::vector<EnterpriseFile>& list) {
  list.clear();
  CString padded = key;
  while (padded.GetLength() < kKeyLength) padded = "0" + padded;
  for (const CString& name : DataFileNames(padded)) {
    EnterpriseFile file;
    if (file.ReadEnterpriseXml(_base_patch + name, false)) list.push_back(std::move(file));
  }
  SortEnterpriseFiles(list);
  return static_cast<int>(list.size());
}

std::vector<CString> EnterpriseFilesOf(const CString& key) {
  std::vector<CString> paths;
  for (const CString& name : DataFileNames(key)) paths.push_back(_base_patch + name);
  return paths;
}

std::vector<CString> EnterpriseFilesOfKeys(const std::vector<CString>& keys) {
  std::map<std::string, std::vector<CString>> byKey;
  for (const FindEntry& entry : FindNames(_base_patch + "*_????.xml")) {
    if (entry.isDirectory || entry.name.GetLength() != kTitleLength + 4) continue;
    const CString key = entry.name.Left(kKeyLength);
    if (SiteNumberOfName(entry.name, key) >= 0) byKey[key.GetString()].push_back(_base_patch + entry.name);
  }
  std::vector<CString> paths;
  for (const CString& key : keys) {
    if (!IsSafePathKey(key, kKeyLength)) continue;
    const auto found = byKey.find(key.GetString());
    if (found != byKey.end()) paths.insert(paths.end(), found->second.begin(), found->second.end());
  }
  return paths;
}

namespace {

int FindPeriodIndex(const std::vector<PeriodData>& periods, int16_t year, int16_t quarter,
                    int16_t number) {
  for (size_t i = 0; i < periods.size(); ++i) {
    const PeriodData& p = periods[i];
    if (p.Y == year && p.K == quarter && p.N == number) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

bool EnterpriseData::LoadEnterprisePeriod(int16_t year, int16_t quarter, int16_t number,
                                          int mode) {
  EnterpriseFile saved;
  if (!saved.ReadEnterpriseXml(path, false)) {
    AfxMessageBox("Ошибка загрузки файла");
    return false;
  }
  const int from = FindPeriodIndex(saved.OBJ.OTP_v, year, quarter, number);
  const int to = FindPeriodIndex(OTP_v, year, quarter, number);
  if (from < 0 || to < 0) return false;
  const PeriodData& source = saved.OBJ.OTP_v[from];
  PeriodData& target = OTP_v[to];
  switch (mode) {
    case 0: target = source; break;
    case 1: target.ST = source.ST; break;
    case 2: target.PRB = source.PRB; break;
    case 3: target.VD = source.VD; break;
    case 4: target.LV = source.LV; break;
    case 5: target.OT = source.OT; break;
    default: break;
  }
  return true;
}
