#pragma once
// CSpravOkvedDlg: the OKVED2 classifier with a search by code and by description; the
// tab "ОКВЭД2" of the reference-book window, and the picker of host kind 12, which
// writes the chosen code into the caller's text.

#include <memory>

#include "platform/text/cstring.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_OKVED = 377 };
enum : int { IDC_OKVED_LIST = 1055, IDC_OKVED_CODE = 1052, IDC_OKVED_NAME = 1053, IDC_OKVED_TEXT = 1066 };

class CSpravOkvedDlg : public CChildPageDlg {
 public:
  CSpravOkvedDlg();

  CString* p_text = nullptr;  // the caller's text; null on the window's tab
  BYTE _picker = 0;

  CSelListCtrl m_list;
  CThemeButton m_ok;

  void FillList(const CString& code, const CString& name);
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnChangeCode();
  void OnChangeName();
  void OnSetFocusCode();
  void OnSetFocusName();
  void OnItemChanged(NMHDR* header, LRESULT* result);
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Empties the other search field; a list narrowed by it is listed whole again.
  void ClearOtherField(int id);
  // Confirms unless the list is empty; false when it is (the message is shown).
  bool PostChosen();
};

std::unique_ptr<CChildPageDlg> MakeSpravOkvedPage(const CRefBookHostDlg* host);
