// The import dispatcher: a file goes to the reader of its kind, known by its extension
// or by the root element of an XML file.

#include <strings.h>

#include <string>

#include "common/xml_file.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace exchange_import {

// The format must hold exactly one %s, which receives the path as shown to the user. In quiet mode
// nothing appears, so the caller learns of a failure from the result alone.
void Tell(bool quiet, const char* format, const CString& path) {
  if (quiet) return;
  CString text;
  text.Format(format, ShownPath(path).GetString());
  AfxMessageBox(text, MB_OK);
}

bool ReadOwnFile(_VORUN_XML_EXPORT& set, pugi::xml_node root, const CString& path, bool quiet) {
  if (set._importEXP(root, path)) return true;
  Tell(quiet, "Данные файла не прочитаны, импорт отменен:\n%s", path);
  return false;
}

// Takes no root: _importRASCH gets only the path, unlike _importEXP, which works on the tree
// already parsed.
bool ReadCalcXml(_VORUN_XML_EXPORT& set, pugi::xml_node, const CString& path, bool quiet) {
  if (set._importRASCH(path)) return true;
  Tell(quiet, "Файл не является расчетом платы, импорт отменен:\n%s", path);
  return false;
}

// Adds no message of its own, because quiet is handed on and _importLK21 reports an empty response
// itself.
bool ReadLk21(_VORUN_XML_EXPORT& set, pugi::xml_node, const CString& path, bool quiet) {
  return set._importLK21(path, quiet);
}

// A workbook that does not read adds no item; the reader has named it.
bool ReadWorkbook(_VORUN_XML_EXPORT& set, pugi::xml_node, const CString& path, bool) {
  // Success is judged by growth of the item list: 3 items before and 3 after means the workbook
  // was refused.
  const size_t before = set.zERA_v.size();
  set.ReadCalcWorkbook(path);
  return set.zERA_v.size() > before;
}

// By kind: workbook, own exchange file, calculation XML, packet, personal-account response.
ExchangeFileReader g_readers[5] = {ReadWorkbook, ReadOwnFile, ReadCalcXml, nullptr, ReadLk21};
// While this is null, imports run without a wait window.
ImportWaitWindowMaker g_waitMaker = nullptr;

// The kind's numeric value is the index, so the order of g_readers must follow ExchangeFileKind.
ExchangeFileReader ReaderOf(ExchangeFileKind kind) { return g_readers[static_cast<int>(kind)]; }

bool EndsWithNoCase(const CString& path, const char* end) {
  const int n = static_cast<int>(std::char_traits<char>::length(end));
  return path.GetLength() >= n && path.Right(n).CompareNoCase(end) == 0;
}

ImportResult RunReader(ExchangeFileKind kind, _VORUN_XML_EXPORT& set, pugi::xml_node root, const CString& path,
                       bool quiet) {
  // An empty slot gives Ignored without a message. Packets start that way until
  // SetExchangeFileReader installs a reader for them.
  const ExchangeFileReader reader = ReaderOf(kind);
  if (!reader) return ImportResult::Ignored;
  return reader(set, root, path, quiet) ? ImportResult::Taken : ImportResult::Refused;
}

ImportResult ReadXmlFile(_VORUN_XML_EXPORT& set, const CString& path, int allowExp, int allowRasch, int allowPtk,
                         bool quiet) {
  // Parsed in place: the document's texts stay in the file's bytes, which outlive it here;
  // the file as read is kept first, for the removal of the sources.
  std::string text;
  pugi::xml_document doc;
  const bool read = ReadWholeFile(path, text);
  // The stamp must be taken before the parse, since parsing in place overwrites the bytes in text.
  const FileStamp stamp = StampOf(path, text);
  if (!read || !LoadXmlBufferInPlace(doc, text)) {
    Tell(quiet, "Ошибка чтения файла:\n%s", path);
    return ImportResult::Unreadable;
  }
  const pugi::xml_node root = doc.document_element();
  // Each root element with the caller's permission for it; "response" has no flag and is accepted
  // whenever the file is XML.
  const struct {
    const char* root;
    bool allowed;
    ExchangeFileKind kind;
  } routes[] = {
      {"EXP_VORUN", allowExp != 0, ExchangeFileKind::OwnXml},
      {"RASCH", allowRasch != 0, ExchangeFileKind::CalcXml},
      {"DATA_PACKET_NI", allowPtk != 0, ExchangeFileKind::Packet},
      {"response", true, ExchangeFileKind::Lk21},
  };
  for (const auto& route : routes) {
    if (strcasecmp(root.name(), route.root) != 0) continue;
    // A known root that the caller has not allowed ends the search silently, whereas a root
    // outside the table is reported and gives OtherRoot.
    if (!route.allowed) return ImportResult::Ignored;
    const ImportResult result = RunReader(route.kind, set, root, path, quiet);
    // Only a file whose data was taken is remembered as a source; a refused one must not be listed
    // for removal.
    if (result == ImportResult::Taken) set.KeepSource(stamp);
    return result;
  }
  Tell(quiet, "Файл не содержит данных для импорта:\n%s", path);
  return ImportResult::OtherRoot;
}

// The workbook through its reader, the file as it was before the reading kept.
ImportResult ReadWorkbookFile(_VORUN_XML_EXPORT& set, const CString& path, bool quiet) {
  std::string bytes;
  const bool read = ReadWholeFile(path, bytes);
  const ImportResult result = RunReader(ExchangeFileKind::Workbook, set, pugi::xml_node(), path, quiet);
  // The reader opens the path itself, so it may succeed even if the bytes could not be read here;
  // without them no stamp is kept.
  if (read && result == ImportResult::Taken) set.KeepSource(StampOf(path, bytes));
  return result;
}

}  // namespace exchange_import

// Hands back the reader it replaces, so a caller can restore it later. Passing null switches the
// kind off.
ExchangeFileReader SetExchangeFileReader(ExchangeFileKind kind, ExchangeFileReader reader) {
  ExchangeFileReader& slot = exchange_import::g_readers[static_cast<int>(kind)];
  const ExchangeFileReader previous = slot;
  slot = reader;
  return previous;
}

void SetImportWaitWindowMaker(ImportWaitWindowMaker maker) { exchange_import::g_waitMaker = maker; }

// Checks existence, then the extension, and only then opens anything. The allow flags for XML
// kinds are applied later, in ReadXmlFile, once the root is known.
ImportResult _VORUN_XML_EXPORT::_import(CString path, int allowXls, int allowExp, int allowRasch, int allowPtk,
                                        bool quiet) {
  using namespace exchange_import;
  if (!FileExists(path)) {
    Tell(quiet, "Файл не найден:\n%s", path);
    return ImportResult::Missing;
  }
  const bool xml = EndsWithNoCase(path, ".xml");
  const bool book = EndsWithNoCase(path, ".xls") || EndsWithNoCase(path, ".xlsx") || EndsWithNoCase(path, ".ods");
  if (!xml && !(book && allowXls)) return ImportResult::Ignored;
  // Carries quiet mode to member readers that take no such argument, such as ReadCalcWorkbook; it
  // is reset before returning.
  quietImport = quiet;
  std::unique_ptr<ImportWaitWindow> wait;
  // The maker must return a window, as the result is used without a null check.
  if (!quiet && g_waitMaker) {
    wait = g_waitMaker();
    wait->Show("Импорт данных");
  }
  const ImportResult result = xml ? ReadXmlFile(*this, path, allowExp, allowRasch, allowPtk, quiet)
                                  : ReadWorkbookFile(*this, path, quiet);
  if (wait) wait->Close();
  quietImport = false;
  return result;
}
