#include "exchange/engine/vorun_xml_export.h"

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
  for (uint8_t& check : chk) check = 1;
}

// Walks the source from its last item: an item joins every group of its INN; an INN
// of no group starts a new group, appended, named after the item.
void SplitByINN(std::vector<_VORUN_XML_EXPORT>& groups, _VORUN_XML_EXPORT& source) {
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
}
