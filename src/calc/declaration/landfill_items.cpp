/*
 * Moves each waste group whose place has a nonzero i out of its item into a new one that takes its
 * code, address and registration number from the place.
 */
#include "calc/declaration/decl_calc.h"

void _DECL_CALC::split_landfill_items() {
  // Fixed before the loop: appended items hold such a group too and would be split again without
  // end.
  const size_t count = items.size();
  for (size_t n = 0; n < count; ++n) {
    // Backwards, so an erase leaves the indexes still to visit unchanged.
    for (size_t k = items[n].waste_groups.size(); k-- > 0;) {
      // Taken anew each time: the push below may move the items.
      std::vector<WasteGroup>& groups = items[n].waste_groups;
      const _WSO_REC& place = groups[k].place;
      if (place.i == 0) continue;  // the own territory
      _DECL_OBJ_CALC landfill;
      landfill.kind_arg = items[n].kind_arg;
      landfill.copy_header(items[n]);
      landfill.waste_groups.push_back(groups[k]);
      landfill.name.Format("%s, %s", items[n].name.GetString(), place.n.GetString());
      landfill.address = place.a;
      landfill.O = place.o;
      landfill.M = place.M;
      landfill.RG = place.goro_v.empty() ? place.GRORO : place.goro_v.back().GN;
      landfill.is_landfill_item = 1;
      groups.erase(groups.begin() + k);
      items.push_back(std::move(landfill));
    }
  }
}
