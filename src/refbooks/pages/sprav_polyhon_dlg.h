#pragma once
// CSpravPolyhonDlg: the waste placement objects (landfills) of the subject, searchable,
// with the facility card to edit one and a command to add one; every change is written
// at once. On the reference-book window's tab it only shows and edits; in the single-page
// host it chooses the landfill of a waste row (`p_row`) and ends the host with 1. Its
// first row stands for the enterprise's own territory.

#include <memory>

#include "model/waste_row.h"
#include "refbooks/oktmo_spr.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_SPRAV_POLYHON = 159 };
enum : int {
  IDC_POLYHON_SEARCH = 1178, IDC_POLYHON_SUBJECT = 1114, IDC_POLYHON_LIST = 1055, IDC_POLYHON_ADD = 1085,
  IDC_POLYHON_EDIT = 1088, IDC_POLYHON_SPEC = 1174, IDC_POLYHON_COEF = 1172, IDC_POLYHON_SERVICE = 1202,
};

class CSpravPolyhonDlg : public CChildPageDlg {
 public:
  explicit CSpravPolyhonDlg(CWnd* parent = nullptr);

  bool _picker = false;
  WasteRow* p_row = nullptr;
  CEdit m_Search;
  CThemeButton m_Confirm, m_Edit, m_Add;
  CButton m_Spec, m_Coef;
  CComboBox m_Subject;
  CSelListCtrl m_list;
  CImageList m_images;

  // Rebuilds the list: the rows the search text finds, the landfill of that number
  // selected (none for a negative number), 1172 ticked for a nonzero flag.
  void FillPolyhon(CString search, int16_t number, int16_t flag);
  void Refresh();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

 protected:
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  void OnSelect(NMHDR* header, LRESULT* result);
  void OnChangeSearch();
  void OnEdit();
  void OnAdd();
  void OnService();
  DECLARE_MESSAGE_MAP()

 private:
  // The subject chosen in the combo box, null when none.
  _SUBJ* SelectedSubject();
  int SelectedNumber() const;
  int m_nReported = 0;  // the row of the last selection notification
};

// The page as the single-page host makes it for a waste row's choice of landfill.
std::unique_ptr<CChildPageDlg> MakeSpravPolyhonPage(const CRefBookHostDlg* host);
