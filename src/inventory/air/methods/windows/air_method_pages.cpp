/*
 * Ties the module numbers 1 to 5 to the functions that make their pages. The numbers must agree
 * with those used elsewhere, such as the 1 CDlg_BoilerHouse gives its base and the 3
 * WritePaintDefaults puts in IM.
 */
#include "inventory/air/methods/windows/air_method_pages.h"

#include "inventory/air/calc_module_page.h"
#include "inventory/air/methods/windows/dlg_boiler_house.h"
#include "inventory/air/methods/windows/dlg_filling_station.h"
#include "inventory/air/methods/windows/dlg_metal_machining.h"
#include "inventory/air/methods/windows/dlg_paint_coating.h"
#include "inventory/air/methods/windows/dlg_welding.h"

void RegisterAirMethodPages() {
  RegisterCalcModulePage(1, &MakeBoilerHousePage);
  RegisterCalcModulePage(2, &MakeWeldingPage);
  RegisterCalcModulePage(3, &MakePaintCoatingPage);
  RegisterCalcModulePage(4, &MakeFillingStationPage);
  RegisterCalcModulePage(5, &MakeMetalMachiningPage);
}
