#pragma once
// The import wizard under the test driver: the wizard's data tree, a main-window host
// with a user of the role a test sets, and the window run with an action once it is shown.

#include <functional>

#include "exchange/imp_wizard_fixture.h"
#include "exchange/windows/dlg_imp_wizard.h"
#include "platform/win/list_ctrl.h"
#include "platform/win/test_driver.h"
#include "workspace/workspace_host.h"

class WizardHost : public IdleWorkspaceHost {
 public:
  WizardHost() : previous_(g_WorkspaceHost) {
    user.id = 21;
    user.rol = 1;
    g_WorkspaceHost = this;
  }
  ~WizardHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  _USER_REC user;

 private:
  WorkspaceHost* previous_;
};

class WizardWindowTest : public WizardTree {
 protected:
  // Runs the window over its set; the action gets it once it is initialised.
  INT_PTR Run(CDlg_ImpWizard& wizard, const std::function<void(CDlg_ImpWizard&)>& act) {
    driver.OnModal(IDD_IMP_WIZARD, [&](CDialog& shown) {
      act(static_cast<CDlg_ImpWizard&>(shown));
      if (shown.GetSafeHwnd()) shown.EndDialog(IDOK);
    });
    return wizard.DoModal();
  }
  static CString Cell(CListCtrl& list, int row, int column) { return list.GetItemText(row, column); }
  static UINT State(CListCtrl& list, int row) { return list.GetItemState(row, LVIS_STATEIMAGEMASK) >> 12; }

  WizardHost host;
  WinTestDriver driver;
};
