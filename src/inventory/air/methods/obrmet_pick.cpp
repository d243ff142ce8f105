/*
 * Flattens the machining tree into rows for a choice list, each carrying the four numbers that
 * FindObrMetPath needs to find the entry again.
 */
#include "inventory/air/methods/obrmet_pick.h"

#include "inventory/air/methods/obrmet_tables.h"

std::vector<ObrMetPickRow> ObrMetPickRows(int32_t process, const CString& filter) {
  std::vector<ObrMetPickRow> rows;
  CString wanted = filter;
  wanted.MakeUpper();
  for (const ObrMetProcess& p : obrmet_v) {
    if (process > 0 && p.I != process) continue;
    for (const ObrMetOperation& o : p.operations)
      for (const ObrMetEquipment& e : o.equipment)
        for (const ObrMetCharacteristic& c : e.characteristics) {
          if (!wanted.IsEmpty()) {
            CString names;
            names.Format("%s#%s#%s#%s", p.N.GetString(), o.N.GetString(), e.N.GetString(), c.N.GetString());
            // The names are searched as one joined string, so a filter may span levels, such as
            // "lathe#steel". MakeUpper changes only this copy; the row's text keeps its case.
            if (names.MakeUpper().Find(wanted) < 0) continue;
          }
          ObrMetPickRow row{p.I, o.I, e.I, c.I, ""};
          row.text.Format("%s (%s)", e.N.GetString(), c.N.GetString());
          rows.push_back(row);
        }
  }
  return rows;
}
