// The group-processing window with an INN list read, an OKTMO code and a substance
// chosen, a range of sums and a subdivision.

#include "platform/win/screen_registry.h"
#include "reports/group_processing/windows/group_wk_dlg.h"

namespace group_wk_screens {

void TakeGroupWindow(ScreenShot& shot) {
  CGroupWKdlg window;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& group = static_cast<CGroupWKdlg&>(shown);
    group.m_InnList.SetCheck(BST_CHECKED);
    group.m_InnPath.SetWindowText("/home/user/Документы/Перечень объектов 2024.xls");
    group.m_InnCount.SetWindowText("128");
    group.m_Oktmo.SetWindowText("22701000");
    group.m_OktmoName.SetWindowText("город Нижний Новгород");
    group.m_Subdivision.SetWindowText("2");
    group.m_Subst.SetWindowText("301");
    group.m_SubstName.SetWindowText("Азота диоксид (Двуокись азота; пероксид азота)");
    group.m_SumFrom.SetWindowText("1000");
    group.m_SumTo.SetWindowText("500000.50");
    group.m_Impact.SetCurSel(4);
    group.m_KvFrom.SetCurSel(4);
    group.m_KvTo.SetCurSel(3);
  });
}

}  // namespace group_wk_screens

REGISTER_SCREEN("group_wk_220", group_wk_screens::TakeGroupWindow);
