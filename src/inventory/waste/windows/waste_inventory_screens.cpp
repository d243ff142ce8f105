// The screens of the waste inventory: the window with a source of each module and the
// norms window, over example books (two wastes, one norm, one landfill of region 52)
// put in place of the loaded ones while each picture is taken.

#include <utility>

#include "inventory/waste/oth_norms.h"
#include "inventory/waste/windows/dlg_waste_source_page.h"
#include "inventory/waste/windows/inv_oth_1_ist.h"
#include "inventory/waste/windows/oth_inv_dlg.h"
#include "inventory/waste/windows/oth_norm_dlg.h"
#include "platform/win/screen_registry.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"

namespace waste_inventory_screens {

// Holds the loaded books for as long as the object lives. It must be declared before the window
// that uses the examples, so that it is destroyed after that window.
class ExampleBooks {
 public:
  // Swapping with the new, still empty members saves the loaded books without copying them and
  // leaves the globals ready for the example entries.
  ExampleBooks() {
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    std::swap(savedNorms_, oth_norm_v);
    const struct {
      const char* code;
      const char* name;
      int16_t kind;
      const char* classText;
    } wastes[] = {{"73310001724", "Мусор от офисных и бытовых помещений организаций несортированный", 4, "IV класс"},
                  {"40211001624", "Спецодежда из хлопчатобумажного и смешанных волокон, утратившая свойства", 4,
                   "IV класс"}};
    for (const auto& w : wastes) {
      _FKKO_REC rec;
      rec.F4 = w.code;
      rec.N = w.name;
      rec.O = w.kind;
      FKKO_SPR.fkko2017_v.push_back(rec);
      _FKKO_P rate;
      rate.ind = w.kind;
      rate.name = w.classText;
      FKKO_SPR.othod_p_v.push_back(rate);
    }
    // Region 52 and landfill 1 are the values that the computed waste in ExampleInventory carries
    // in PS and PI.
    _REGION_REC region;
    region.S = 52;
    region.raion_v.emplace_back();
    _WSO_REC landfill;
    landfill.i = 1;
    landfill.o = "22237804001";
    landfill.n = "Полигон ТКО у с. Безводное";
    region.polyhon_v.push_back(landfill);
    region_v.push_back(region);

    OthNormRec office;
    office.I = 4;
    office.N = "Уборка офисных помещений";
    office.R = "сотрудник";
    office.V = 2;
    office.V1 = 3;
    office.P = 0.5;
    office.P1 = 0.8;
    office.F4 = "73310001724";
    office.O = 4;
    // A copy of the office norm that differs only in number, name and waste code, so both have the
    // same unit and values.
    OthNormRec clothes = office;
    clothes.I = 5;
    clothes.N = "Замена спецодежды";
    clothes.F4 = "40211001624";
    OthNormType type;
    type.I = 2;
    type.N = "Административные помещения";
    type.E_v = {office, clothes};
    // This type gets no sources, so selecting it in the norms window leaves the third list empty.
    OthNormType other;
    other.I = 3;
    other.N = "Производственные помещения";
    OthNormDoc doc;
    doc.I = 1;
    doc.N = "Нормативы образования отходов предприятия";
    doc.TYPE_v = {type, other};
    oth_norm_v = {doc};
  }
  // The same swaps put the loaded books back; the example entries end up in the members and go
  // with them.
  ~ExampleBooks() {
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    std::swap(savedNorms_, oth_norm_v);
  }

 private:
  FkkoCatalog savedCatalog_;
  std::vector<_REGION_REC> savedRegions_;
  std::vector<OthNormDoc> savedNorms_;
};

// Gives all four quarters the same mass. O is 4, like the kind of both example catalog entries
// that FindFkko searches.
WasteRow Waste(const char* code, double mass) {
  WasteRow row;
  row.clear();
  row.F4 = code;
  row.O = 4;
  row.M1 = row.M2 = row.M3 = row.M4 = mass;
  return row;
}

// A year of three sources: hand entry with two wastes, hand entry without, the norms.
std::vector<WasteInventoryYear> ExampleInventory() {
  WasteInventoryYear year;
  year.Y = 2024;
  WasteSourceRec office;
  office.I = 1;
  office.N = "Уборка офисных помещений";
  WasteRow computed = Waste("40211001624", 0.12);
  computed.C2 = 1;
  computed.V2 = 0.4;
  computed.P2 = 0.3;
  computed.PI = 1;
  computed.PS = 52;
  office.E_v = {Waste("73310001724", 1.25), computed};
  WasteSourceRec store;
  store.I = 2;
  store.N = "Склад";
  WasteSourceRec norms;
  norms.I = 3;
  norms.N = "Уборка офисных помещений";
  norms.IM = 1;
  // The numbers 1, 2 and 4 name the example document, its first type and the office norm, so the
  // norms page finds its norm.
  norms.IT = 1;
  norms.IY = 2;
  norms.IE = 4;
  norms.N1 = norms.N2 = norms.N3 = norms.N4 = 12;
  norms.E_v = {Waste("73310001724", 0)};
  year.IST_v = {office, store, norms};
  return {year};
}

// With fromPage the window is set up as the waste page opens it, with payment controls and year
// 2024. Without it _year stays 0 and the first item is shown.
void TakeWindow(ScreenShot& shot, int source, bool fromPage) {
  ExampleBooks books;
  COthInvDlg window;
  window._oth_inv = ExampleInventory();
  window._show_pay = fromPage ? 1 : 0;
  window._year = fromPage ? 2024 : 0;
  shot.TakeModal(window, [source](CDialog& dialog) {
    // The window opens on its last source; selecting another row here switches the page through
    // the usual notification.
    static_cast<COthInvDlg&>(dialog).m_sources.SelectItem(source);
  });
}

void TakeNorms(ScreenShot& shot) {
  ExampleBooks books;
  COthNormDlg window;
  // The numbers of the office norm in the example table; the window turns them into rows as it
  // fills its lists.
  window._doc = 1;
  window._type = 2;
  window._source = 4;
  shot.TakeModal(window);
}

}  // namespace waste_inventory_screens

// Source 1 is the one without wastes, so the picture shows the entry page with an empty list.
REGISTER_SCREEN("oth_inventory", [](ScreenShot& shot) { waste_inventory_screens::TakeWindow(shot, 1, false); });
// Source 0 has two wastes, and the last of them, the computed one, is selected.
REGISTER_SCREEN("oth_source_page", [](ScreenShot& shot) { waste_inventory_screens::TakeWindow(shot, 0, true); });
// Source 2 has IM 1, which opens the norms page.
REGISTER_SCREEN("oth_norm_page", [](ScreenShot& shot) { waste_inventory_screens::TakeWindow(shot, 2, true); });
REGISTER_SCREEN("oth_norms", waste_inventory_screens::TakeNorms);
