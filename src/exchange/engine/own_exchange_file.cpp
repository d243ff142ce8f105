// The own exchange file: root EXP_VORUN with the subdivision record and the blocks of
// enterprises (BLOC_OBJ), payer files (BLOC_FPL), the empty BLOC_TORG, contract files
// (BLOC_DOG) and waste-norm stores (BLOC_NORM). What stands inside a block is written
// and read by the record's own element writer and reader.

#include <algorithm>
#include <atomic>

#include "common/free_name.h"
#include "common/global_state.h"
#include "common/xml_file.h"
#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"

namespace own_exchange_file {

// The first day of the quarter's first month; December for quarter 5 and above.
CTime QuarterStart(int year, int quarter) {
  const int month = quarter >= 5 ? 12 : 3 * quarter - 2;
  return CTime(year, month, 1, 0, 0, 0);
}

// The subdivision's name (its user's when it has none) without the characters that
// cannot stand in a file name.
CString SubdivisionText() {
  CString text = _PODRINFO.name.IsEmpty() ? _PODRINFO.user : _PODRINFO.name;
  for (const char c : {' ', '"', '\'', '\\', '/', '*', '+', '.'}) text.Remove(c);
  return text;
}

// The file's path without ".xml": the name given, else the time and the subdivision.
CString ExportStem(const CString& name) {
  CString stem;
  if (!name.IsEmpty()) {
    stem.Format("%sXml_rep\\%s", _base_patch.GetString(), name.GetString());
  } else {
    stem.Format("%sXml_rep\\exp_%s_%s", _base_patch.GetString(),
                CTime::GetCurrentTime().Format("%Y%m%d_%H%M%S").GetString(), SubdivisionText().GetString());
  }
  return stem;
}

// The enterprises of the block, in the file's order. Each reads from its own element
// alone, and building the many rows of a large file is most of its import, so the file
// is cut in equal shares, one for each processor up to eight, each read on a thread of
// its own: each thread's allocations then come to about the same size on each import,
// and the memory freed by one import serves the next. False when one does not read.
bool ReadEnterprises(pugi::xml_node block, std::vector<_ZERA_ITEM>& items) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node element : block.children("OBJ")) elements.push_back(element);
  items.resize(elements.size());
  if (elements.empty()) return true;
  const size_t parts = std::min({size_t(8), UsableProcessors(), elements.size()});
  const size_t share = (elements.size() + parts - 1) / parts;
  std::atomic<bool> failed{false};
  RunEachOnItsOwnThread(parts, [&](size_t part) {
    for (size_t i = part * share; i < std::min(elements.size(), (part + 1) * share); ++i)
      if (!items[i].OBJ.read_OBJ(elements[i], false)) failed = true;
  });
  return !failed;
}

template <class T>
void AppendAll(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace own_exchange_file

// Complete identifiers count in `complete`; an item that received new ones is saved
// first, so that the base keeps what leaves in the file, and counts in `given`. An item
// whose file cannot be saved is not exported (its identifiers would be unknown to the
// base).
bool _VORUN_XML_EXPORT::prepare_export(_ZERA_ITEM& item, int& complete, int& given) {
  if (!item.OBJ.make_IDs()) {
    ++complete;
    return true;
  }
  if (!SaveApplyingAgain(item, [](_ZERA_ITEM& fresh) { return fresh.OBJ.make_IDs(); })) return false;
  ++given;
  return true;
}

// Whether a period lies in the export's limit: the period range, or changed since
// dtChanged. A period without a quarter becomes a year period on the way.
bool _VORUN_XML_EXPORT::has_period_to_export(EnterpriseData& obj) const {
  using own_exchange_file::QuarterStart;
  const bool byRange = dtChanged.GetTime() == 0;
  const CTime from = QuarterStart(Y1, K1);
  const CTime to = QuarterStart(Y2, K2);
  for (PeriodData& period : obj.OTP_v) {
    if (!byRange) {
      if (period.DI >= dtChanged) return true;
      continue;
    }
    if (period.K < 1) period.K = 5;
    const CTime start = QuarterStart(period.Y, period.K);
    if (start >= from && start <= to) return true;
  }
  return false;
}

bool _VORUN_XML_EXPORT::_export(CString name, bool quiet) {
  using namespace own_exchange_file;
  CreateFolder(_base_patch + "Xml_rep\\");
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("EXP_VORUN");
  XmlAddAttr(root, "V", g_VersionText);
  _PODRINFO.WriteXml(root);
  int complete = 0;
  int given = 0;
  if (expOBJ_all || expOBJ_sel) {
    pugi::xml_node block = root.append_child("BLOC_OBJ");
    for (_ZERA_ITEM& item : zERA_v) {
      if (expOBJ_all) {
        if (prepare_export(item, complete, given)) item.OBJ.write_OBJ(&block, 0, 0, 0, 0, true, CTime());
        continue;
      }
      const bool inLimit = has_period_to_export(item.OBJ);
      if (expOBJ_need && !inLimit) continue;
      if (prepare_export(item, complete, given))
        item.OBJ.write_OBJ(&block, static_cast<int16_t>(Y1), static_cast<int16_t>(K1), static_cast<int16_t>(Y2),
                           static_cast<int16_t>(K2), true, dtChanged);
    }
  }
  if (expFPL) {
    pugi::xml_node block = root.append_child("BLOC_FPL");
    for (C_org& payer : FPL_v) payer.WriteXml(block);
  }
  if (expTORG) root.append_child("BLOC_TORG");
  if (expDOG) {
    pugi::xml_node block = root.append_child("BLOC_DOG");
    for (_DOG_LIST& list : DOG_v) list.WriteXml(block, dogID, true);
  }
  if (expNORM) {
    pugi::xml_node block = root.append_child("BLOC_NORM");
    for (_NORM_STORE& store : NORM_v) store._writeXML(block);
  }
  // A name another export took (the same one of the day, or of the same second on another
  // workstation) gives "<name>_2.xml" and so on: no export replaces another.
  const CString stem = ExportStem(name);
  const CString path = WriteUnderFreeName([&](int n) { return NumberedName(stem, n, ".xml"); }, XmlFileText(doc));
  if (path.IsEmpty()) return false;
  if (!quiet) {
    CString text;
    text.Format("Экспорт данных завершен.\n\nФайл:\n%s\n\nID = %d\nNID = %d", ShownPath(path).GetString(), complete, given);
    AfxMessageBox(text, MB_OK);
  }
  return true;
}

bool _VORUN_XML_EXPORT::_importEXP(pugi::xml_node root, CString path) {
  using own_exchange_file::AppendAll;
  if (!root) return false;
  // The file's blocks are read aside and join the lists only when every element read.
  _VORUN_XML_EXPORT read;
  XmlAttrStr("V", &read.V, root);
  read.PODR.ReadXml(root);
  if (!own_exchange_file::ReadEnterprises(root.child("BLOC_OBJ"), read.zERA_v)) return false;
  for (_ZERA_ITEM& item : read.zERA_v) {
    item.OBJ.set_S_from_M();
    item.V = read.V;
    for (PeriodData& period : item.OBJ.OTP_v) period.PARAM._srcFile = path;
    const CString fileName = item.EnterpriseFileName();
    if (!fileName.IsEmpty()) item.path = _base_patch + fileName;
  }
  for (pugi::xml_node element : root.child("BLOC_FPL").children("FP"))
    if (!read.FPL_v.emplace_back().ReadXml(element, nullptr)) return false;
  for (pugi::xml_node element : root.child("BLOC_DOG").children("DOG_LIST"))
    if (!read.DOG_v.emplace_back().ReadXml(element)) return false;
  for (pugi::xml_node element : root.child("BLOC_NORM").children("NORM"))
    if (!read.NORM_v.emplace_back()._readXML(element)) return false;
  V = read.V;
  PODR = read.PODR;
  AppendAll(zERA_v, read.zERA_v);
  AppendAll(FPL_v, read.FPL_v);
  AppendAll(DOG_v, read.DOG_v);
  AppendAll(NORM_v, read.NORM_v);
  return true;
}
