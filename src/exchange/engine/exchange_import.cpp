// The import dispatcher: a file goes to the reader of its kind, known by its extension
// or by the root element of an XML file.

#include <strings.h>

#include <string>

#include "common/xml_file.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/file_system.h"

namespace exchange_import {

void ReadOwnFile(_VORUN_XML_EXPORT& set, pugi::xml_node root, const CString& path) { set._importEXP(root, path); }

void ReadCalcXml(_VORUN_XML_EXPORT& set, pugi::xml_node, const CString& path) { set._importRASCH(path); }

void ReadWorkbook(_VORUN_XML_EXPORT& set, pugi::xml_node, const CString& path) { set.ReadCalcWorkbook(path); }

// By ExchangeFileKind: workbook, own file, calculation XML, packet, response.
ExchangeFileReader g_readers[5] = {ReadWorkbook, ReadOwnFile, ReadCalcXml, nullptr, nullptr};
ImportWaitWindowMaker g_waitMaker = nullptr;

ExchangeFileReader ReaderOf(ExchangeFileKind kind) { return g_readers[static_cast<int>(kind)]; }

bool EndsWithNoCase(const CString& path, const char* end) {
  const int n = static_cast<int>(std::char_traits<char>::length(end));
  return path.GetLength() >= n && path.Right(n).CompareNoCase(end) == 0;
}

void ReadXmlFile(_VORUN_XML_EXPORT& set, const CString& path, int allowExp, int allowRasch, int allowPtk) {
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, path)) return;
  const pugi::xml_node root = doc.first_child();
  const char* name = root.name();
  // Each name is tested on its own: a reader's result does not stop the others.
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
    if (strcasecmp(name, route.root) != 0 || !route.allowed) continue;
    if (ExchangeFileReader reader = ReaderOf(route.kind)) reader(set, root, path);
  }
}

}  // namespace exchange_import

ExchangeFileReader SetExchangeFileReader(ExchangeFileKind kind, ExchangeFileReader reader) {
  ExchangeFileReader& slot = exchange_import::g_readers[static_cast<int>(kind)];
  const ExchangeFileReader previous = slot;
  slot = reader;
  return previous;
}

void SetImportWaitWindowMaker(ImportWaitWindowMaker maker) { exchange_import::g_waitMaker = maker; }

void _VORUN_XML_EXPORT::_import(CString path, int allowXls, int allowExp, int allowRasch, int allowPtk,
                                bool quiet) {
  using namespace exchange_import;
  if (!FileExists(path)) return;
  quietImport = quiet;
  std::unique_ptr<ImportWaitWindow> wait;
  if (!quiet && g_waitMaker) {
    wait = g_waitMaker();
    wait->Show("Импорт данных");
  }
  if (EndsWithNoCase(path, ".xml")) {
    ReadXmlFile(*this, path, allowExp, allowRasch, allowPtk);
  } else if ((EndsWithNoCase(path, ".xls") || EndsWithNoCase(path, ".xlsx") || EndsWithNoCase(path, ".ods")) &&
             allowXls) {
    if (ExchangeFileReader reader = ReaderOf(ExchangeFileKind::Workbook)) reader(*this, pugi::xml_node(), path);
  }
  if (wait) wait->Close();
  quietImport = false;
}
