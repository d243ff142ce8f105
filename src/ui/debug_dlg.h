#pragma once
// CDebugDlg: the modeless debug window ("Отладка") that lists the trace entries sent while
// it exists, in a list that asks for its cells on demand; a chosen entry's text is shown
// in full above the list. ShowDebugWindow makes it on first use and shows it.

#include "common/action_log.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/list_ctrl.h"

enum : UINT { IDD_DEBUG = 333 };
enum : int { IDC_DEBUG_TEXT = 1040, IDC_DEBUG_LIST = 1041, IDC_DEBUG_CLEAR = 1042 };

class CDebugDlg : public CDialog, public DebugTraceList {
 public:
  CDebugDlg();
  ~CDebugDlg() override;

  CEdit m_text;
  CListCtrl m_list;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void SetListCount(int count) override;

 protected:
  void OnGetDispInfo(NMHDR* header, LRESULT* result);
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnClear();
  void OnDestroy();
  DECLARE_MESSAGE_MAP()
};

// Creates the debug window when there is none, shows it and restores it when minimised.
// The window frees itself when it is destroyed.
void ShowDebugWindow();
