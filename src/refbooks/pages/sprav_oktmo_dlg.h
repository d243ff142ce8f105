#pragma once
// CSpravOktmoDlg: the municipalities of a subject from the OKTMO directory with filters
// by OKTMO code (current or former), by OKATO code and by name; the tab "ОКТМО" of the
// reference-book window, and the picker of host kind 11, which hands its caller a new
// record of the chosen municipality.

#include <memory>
#include <vector>

#include "platform/win/combo_box.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "refbooks/oktmo_spr.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_OKTMO = 357 };
enum : int {
  IDC_OKTMO_CODE = 1462, IDC_OKTMO_OKATO = 1461, IDC_OKTMO_NAME = 1178, IDC_OKTMO_SUBJECT = 1114,
  IDC_OKTMO_LIST = 1160, IDC_OKTMO_DISTRICTS = 1088, IDC_OKTMO_SHOWN_NAME = 1637, IDC_OKTMO_SHOWN_CODE = 1635,
  IDC_OKTMO_SHOWN_MORE = 1636,
};

class CSpravOktmoDlg : public CChildPageDlg {
 public:
  CSpravOktmoDlg();

  _OKTMO_REC* p_choice = nullptr;
  bool _picker = false;
  bool _fix_subj = false;
  CImageList m_images;
  std::vector<_OKTMO_REC> m_rows;
  CEdit m_more, m_code, m_name;
  CThemeButton m_districts, m_ok;
  CEdit m_filterName, m_filterOkato, m_filterOktmo;
  CSelListCtrl m_list;
  CComboBox m_subject;

  void FillList(CString oktmo, CString okato, CString name, CString okatoCode, CString select);
  void Refresh();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnDistricts();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnGetDispInfo(NMHDR* header, LRESULT* result);
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnChangeOktmo();
  void OnChangeOkato();
  void OnChangeName();
  void OnSetFocusOktmo();
  void OnSetFocusOkato();
  void OnSetFocusName();
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  _SUBJ* SelectedSubject();
  // The field's text when it may filter (empty, or three characters and more).
  bool FilterText(int id, CString& text) const;
  void ClearFields(int keep);
  CString CellText(const _OKTMO_REC& row, int column) const;
  int m_unreadSubject = -1;  // the subject whose book was said not to read
};

std::unique_ptr<CChildPageDlg> MakeSpravOktmoPage(const CRefBookHostDlg* host);
