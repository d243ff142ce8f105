#include "inventory/air/methods/windows/air_method_pages.h"

#include "inventory/air/calc_module_page.h"
#include "inventory/air/methods/windows/dlg_boiler_house.h"

void RegisterAirMethodPages() { RegisterCalcModulePage(1, &MakeBoilerHousePage); }
