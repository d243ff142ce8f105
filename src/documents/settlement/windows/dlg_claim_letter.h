#pragma once
// CDlg_ClaimLetter: "Письмо - требование" (360), the claim letter of a settlement
// document: seven paragraphs with their switches and the signer. Writes straight into
// the caller's document when saved or when the letter is written.

#include "platform/win/dialog.h"

class EnterprisePaymentData;

enum : UINT { IDD_CLAIM_LETTER = 360 };
enum : int { IDC_CL_FIRST_PARAGRAPH = 1550, IDC_CL_POSITION = 1565, IDC_CL_NAME = 1230, IDC_CL_WRITE = 1564 };

// The check box and the edit of paragraph n (1 to 7): 1551 and 1550, 1553 and 1552 ...
inline int ClaimParagraphBox(int n) { return IDC_CL_FIRST_PARAGRAPH + 2 * (n - 1) + 1; }
inline int ClaimParagraphEdit(int n) { return IDC_CL_FIRST_PARAGRAPH + 2 * (n - 1); }

class CDlg_ClaimLetter : public CDialog {
 public:
  explicit CDlg_ClaimLetter(CWnd* parent = nullptr);

  EnterprisePaymentData* p_doc = nullptr;
  bool m_bChanged = false;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // The controls into the document, once something was changed.
  void _storeControls();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnControlChange(UINT id);
  void OnBtnWrite();
};
