#include "refbooks/pages/pollutant_card_dlg.h"

#include "platform/win/edit.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pollutant_page_rules.h"

CPollutantCardDlg::CPollutantCardDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CPollutantCardDlg::PreTranslateMessage(MSG* msg) {
  // Enter in an edit presses the default button; elsewhere Enter and Escape are the controls'.
  if ((IsKey(msg, VK_RETURN) && !IsEnterInEdit(msg)) || IsKey(msg, VK_ESCAPE)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CPollutantCardDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_CHANGE && HasFocus(*this, LOWORD(wParam))) OnFieldChange(LOWORD(wParam));
  return CDialog::OnCommand(wParam, lParam);
}

void CPollutantCardDlg::LimitText(int id, int limit) {
  static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(static_cast<UINT>(limit));
}

void CPollutantCardDlg::OnQuotedText(const CString& text, CString& field) {
  field = ApostrophesToQuotes(text);
  _changed = true;
}
