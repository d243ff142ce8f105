#pragma once
// CDlg_Number: the modal window that asks for one whole number within bounds
// ("Добавить"); DoModal returns the number, or -1 when the user cancels.

#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"

enum : UINT { IDD_NUMBER = 142 };
enum : int { IDC_NUMBER_EDIT = 1056, IDC_NUMBER_PROMPT = 1057 };

class CDlg_Number : public CDialog {
 public:
  explicit CDlg_Number(CWnd* parent = nullptr);

  // The first line of the prompt and the bounds: minimum <= value < maximum.
  void SetPrompt(const char* prompt, int minimum, int maximum);
  // Shown when the window opens; negative: none.
  void SetInitialValue(int value) { m_nInitial = value; }

  CStatic m_prompt;
  CEdit m_edit;
  CString m_strPrompt = "Введите число.";
  int m_nValue = 0;
  int m_nMin = 0;
  int m_nMax = 10000;
  int m_nInitial = -1;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
};
