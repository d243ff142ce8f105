#pragma once
// COthodTkoDlg: the optional page "3.1 ТКО (в разработке)": the municipal solid waste
// block (TKO) of the current period, its rows added through the waste catalogue and
// shown by name, code and class, with the block's permit #1 above the grid. It takes no
// typed input; a locked period makes it read-only like the waste page.

#include <memory>

#include "model/period_data.h"
#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_TKO_GRID = 1047, IDC_TKO_PERMIT = 1069, IDC_TKO_RN = 1045, IDC_TKO_RD = 1054, IDC_TKO_RS = 1044,
  IDC_TKO_RE = 1043, IDC_TKO_FROM = 1071, IDC_TKO_TO = 1072, IDC_TKO_VALID = 1077, IDC_TKO_ADD = 1050,
  IDC_TKO_DELETE = 1051, IDC_TKO_SAVE = 1049,
};

class COthodTkoDlg : public CChildPageDlg {
 public:
  explicit COthodTkoDlg(CWnd* parent);

  CVirtualGridCtrl m_Grid;
  CRefBookHostDlg m_RefBook;
  PeriodData* m_pPeriod = nullptr;
  CButton m_Permit;
  CEdit m_RN;
  CDateTimeCtrl m_RD, m_RS, m_RE;
  CThemeButton m_Add, m_Delete, m_Save;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void UpdatePage();
  void UpdatePermitPanel();
  void RefreshRows(int row = -1);
  void MovePage(int left, int top, int right, int bottom);
  void SetPageLock(bool locked);
  void ForgetPeriod();

  void OnGetCellText(NMHDR* header, LRESULT* result);
  void OnSetEditText(NMHDR* header, LRESULT* result);
  void OnGridIgnored(NMHDR* header, LRESULT* result);
  void OnAdd();
  void OnDelete();
  void OnSave();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void UpdatePageContents();
  bool m_bLocked = false;
};

std::unique_ptr<WorkspacePage> MakeTkoPage(CWnd* parent);
