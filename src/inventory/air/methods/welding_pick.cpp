/*
 * Flattens the welding tree in svar_v into one row per material, each with its process number,
 * since a material is looked up by both numbers.
 */
#include "inventory/air/methods/welding_pick.h"

#include "inventory/air/methods/welding_tables.h"

std::vector<WeldingPickRow> WeldingPickRows(int32_t process, const CString& filter) {
  std::vector<WeldingPickRow> rows;
  CString wanted = filter;
  wanted.MakeLower();
  for (const SvarProcess& p : svar_v) {
    if (process >= 1 && p.I != process) continue;
    for (const SvarMaterial& m : p.material_v) {
      if (!wanted.IsEmpty()) {
        CString text;
        // Material "Ab" of process "Cd" becomes "Ab#Cd", so the filter "b#c" matches too.
        text.Format("%s#%s", m.N.GetString(), p.N.GetString());
        if (text.MakeLower().Find(wanted) < 0) continue;
      }
      rows.push_back({p.I, m.I, m.N});
    }
  }
  return rows;
}
