#pragma once
// CDlgHistory: the history of the open site's actions ("История изменений"), with five
// filters (user, year, quarter, number, action). Viewing is for roles 1 and 3, deleting
// entries for role 1; the window shows g_CurEnterpriseFile's history as the log holds it
// when it opens and deletes entries from the log as it is then.

#include "model/user_spr.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_HISTORY = 163 };
enum : int {
  IDC_HISTORY_USER = 1301, IDC_HISTORY_YEAR = 1302, IDC_HISTORY_QUARTER = 1303, IDC_HISTORY_NUMBER = 1304,
  IDC_HISTORY_ACTION = 1305, IDC_HISTORY_LIST = 1306, IDC_HISTORY_TEXT = 1307, IDC_HISTORY_EXIT = 1308,
  IDC_HISTORY_DELETE = 1309,
};

class CDlgHistory : public CDialog {
 public:
  CDlgHistory(CWnd* parent, int16_t role);

  CEdit m_Text;
  CThemeButton m_Exit, m_Delete;
  CComboBox m_User, m_Year, m_Quarter, m_Number, m_Action;
  CSelListCtrl m_List;

  // The filters: -1 (10000 for the action) lets every entry through.
  int32_t m_FilterUser = -1;
  int16_t m_FilterYear = -1, m_FilterQuarter = -1, m_FilterNumber = -1;
  int32_t m_FilterAction = 10000;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Removes the selected entry (Yes) or every listed entry (No), for role 1 only.
  void OnBtnDelete();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void FillFilters();
  void FillList();
  void OnFilterChange(UINT id);
  void OnUserChange() { OnFilterChange(IDC_HISTORY_USER); }
  void OnYearChange() { OnFilterChange(IDC_HISTORY_YEAR); }
  void OnQuarterChange() { OnFilterChange(IDC_HISTORY_QUARTER); }
  void OnNumberChange() { OnFilterChange(IDC_HISTORY_NUMBER); }
  void OnActionChange() { OnFilterChange(IDC_HISTORY_ACTION); }
  void OnSelect(NMHDR* header, LRESULT* result);

  int16_t m_Role;
};

// Opening from a page: writes the action-log line and runs the window for roles 1 and
// 3; other roles (and nobody logged in) get "Отсутствуют необходимые права.".
void ShowHistoryWindow(const _USER_REC* user, CWnd* parent);
