/*
 * Resets an exchange data set, remembers the files it was read from and divides it by INN.
 * KeepSource holds one stamp per file in sources, and RemoveSourceAsRead deletes only files listed
 * there. SplitByINN hands these stamps on, so a group can remove its sources as the undivided set
 * could.
 */
#include "exchange/engine/vorun_xml_export.h"

#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

void _VORUN_XML_EXPORT::_clear() {
  V.Empty();
  INN.Empty();
  YN.Empty();
  expOBJ_all = expOBJ_sel = expOBJ_need = 0;
  Y1 = K1 = Y2 = K2 = 0;
  dtChanged = CTime();
  expDOG = expNORM = expTORG = expFPL = expFPL_pay = 0;
  zERA_v.clear();
  NORM_v.clear();
  FPL_v.clear();
  baseOBJ_v.clear();
  DOG_v.clear();
  PODR.Reset();
  importErrors.clear();
  sources.clear();
  for (uint8_t& check : chk) check = 1;
}

void _VORUN_XML_EXPORT::KeepSource(const FileStamp& read) {
  for (FileStamp& kept : sources)
    if (kept.IsOf(read.path)) {
      kept = read;
      return;
    }
  sources.push_back(read);
}

// A path that was never kept is not touched and gives false without a message, as does a file
// already gone.
bool _VORUN_XML_EXPORT::RemoveSourceAsRead(const CString& path) const {
  for (const FileStamp& read : sources) {
    if (!read.IsOf(path)) continue;
    if (DeleteFileAsRead(read)) return true;
    if (FileExists(path)) AfxMessageBox(ChangedElsewhereText("Файл загрузки", path) + "\nФайл не удален.", MB_OK);
    return false;
  }
  return false;
}

// Walks the source from its last item: an item joins every group of its INN; an INN
// of no group starts a new group, appended, named after the item.
void SplitByINN(std::vector<_VORUN_XML_EXPORT>& groups, _VORUN_XML_EXPORT& source) {
  // Items A1, B1, A2 give group A with A2, A1, then group B.
  for (size_t i = source.zERA_v.size(); i-- > 0;) {
    const _ZERA_ITEM& item = source.zERA_v[i];
    bool matched = false;
    for (_VORUN_XML_EXPORT& group : groups) {
      if (group.INN != item.OBJ.INN) continue;
      group.zERA_v.push_back(item);
      matched = true;
    }
    if (matched) continue;
    _VORUN_XML_EXPORT group;
    group.INN = item.OBJ.INN;
    group.YN = item.OBJ.YN;
    group.zERA_v.push_back(item);
    groups.push_back(std::move(group));
  }
  source.zERA_v.clear();
  // Every group, earlier ones included, gets all the stamps, even of files that gave it no item.
  for (_VORUN_XML_EXPORT& group : groups)
    for (const FileStamp& read : source.sources) group.KeepSource(read);
}
