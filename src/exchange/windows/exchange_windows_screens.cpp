// The import work dialogs end while they open; their pictures show the template.

#include "exchange/windows/dlg_imp_dogovor.h"
#include "exchange/windows/dlg_imp_plata.h"
#include "exchange/windows/dlg_imp_site.h"
#include "platform/win/screen_registry.h"

namespace exchange_windows_screens {

void TakeTemplate(ScreenShot& shot, UINT id) {
  CDialog shown(id, nullptr);
  shot.TakeModal(shown);
}

}  // namespace exchange_windows_screens

REGISTER_SCREEN("dlg_imp_site", [](ScreenShot& shot) { exchange_windows_screens::TakeTemplate(shot, IDD_IMP_SITE); });
REGISTER_SCREEN("dlg_imp_dogovor",
                [](ScreenShot& shot) { exchange_windows_screens::TakeTemplate(shot, IDD_IMP_DOGOVOR); });
REGISTER_SCREEN("dlg_imp_plata", [](ScreenShot& shot) { exchange_windows_screens::TakeTemplate(shot, IDD_IMP_PLATA); });
