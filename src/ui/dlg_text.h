#pragma once
// CDlg_Text: the modal window in which the user reads and edits one text ("Текст").

#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/themed_button.h"

enum : UINT { IDD_TEXT = 245 };
enum : int { IDC_TEXT_EDIT = 1167 };

class CDlg_Text : public CDialog {
 public:
  explicit CDlg_Text(CWnd* parent = nullptr);

  CEdit m_edit;
  CThemeButton m_btnCancel;
  CThemeButton m_btnOK;
  // 1 once the user has edited the text; not cleared between two showings.
  BYTE m_bChanged = 0;
  // Set by the caller before DoModal, taken back after IDOK when m_bChanged is 1.
  CString m_strText;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 protected:
  void OnChangeText();
  DECLARE_MESSAGE_MAP()
};
