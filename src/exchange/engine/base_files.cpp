// The base's own files for an exchange data set: every data file of an INN, and its
// contract file. INNs from imported files pass the common key check before they form
// a search pattern.

#include <algorithm>
#include <cstdlib>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

namespace base_files {

// The four digits before ".xml".
int32_t SiteNumberOf(const CString& path) { return std::atoi(path.Mid(path.GetLength() - 8, 4)); }

}  // namespace base_files

bool _VORUN_XML_EXPORT::_loadINN(CString inn, bool objects, bool contracts, bool payers) {
  using namespace base_files;
  expOBJ_sel = objects;
  expDOG = contracts;
  expFPL = payers;
  if (objects) {
    for (const CString& path : EnterpriseFilesOf(inn)) {
      _ZERA_ITEM item;
      if (!item.ReadEnterpriseXml(path, false)) continue;
      item.OBJ.___I = SiteNumberOf(path);
      zERA_v.push_back(std::move(item));
    }
  }
  if (contracts && IsSafePathKey(inn)) {
    CString pattern;
    pattern.Format("%s%s_dog.xml", _dog_patch.GetString(), inn.GetString());
    for (const FindEntry& entry : FindNames(pattern)) {
      _DOG_LIST list;
      if (list.LoadContracts(_dog_patch + entry.name)) DOG_v.push_back(std::move(list));
    }
  }
  return true;
}

void _VORUN_XML_EXPORT::_loadBase() {
  using namespace base_files;
  baseOBJ_v.clear();
  std::vector<CString> inns;
  for (const _ZERA_ITEM& item : zERA_v)
    if (std::find(inns.begin(), inns.end(), item.OBJ.INN) == inns.end()) inns.push_back(item.OBJ.INN);
  for (const CString& inn : inns) {
    for (const CString& path : EnterpriseFilesOf(inn)) {
      _ZERA_ITEM base;
      if (!base.ReadEnterpriseXml(path, false)) continue;
      base.OBJ.set_S_from_M();
      const bool listed = std::any_of(baseOBJ_v.begin(), baseOBJ_v.end(), [&](const _ZERA_ITEM& b) {
        return b.OBJ.INN == base.OBJ.INN && b.OBJ.___I == base.OBJ.___I;
      });
      if (!listed) baseOBJ_v.push_back(std::move(base));
    }
  }
}
