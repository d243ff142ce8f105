#pragma once
// CSpravTorgDlg: the waste-receiving organisations of the subject, filtered by a text,
// each opened in the facility card. The administrator's F12 mode adds and deletes them
// and saves the card's changes; every change is written at once. In the single-page
// host it chooses an organisation for the caller's record (`p_choice`) and ends the
// host with 1.

#include <memory>

#include "platform/win/combo_box.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "refbooks/oktmo_spr.h"
#include "ui/child_page_dlg.h"
#include "ui/label_ctrl.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_SPRAV_TORG = 278 };
enum : int {
  IDC_TORG_FILTER = 1179, IDC_TORG_LABEL = 1070, IDC_TORG_SUBJECT = 1114, IDC_TORG_LIST = 1056,
  IDC_TORG_EDIT = 1312, IDC_TORG_ADD = 1311, IDC_TORG_DELETE = 1313,
};

class CSpravTorgDlg : public CChildPageDlg {
 public:
  explicit CSpravTorgDlg(CWnd* parent = nullptr);

  _WSO_REC* p_choice = nullptr;
  bool _picker = false;
  bool _admin = false;
  LinkLabel m_label;
  CEdit m_Filter;
  CSelListCtrl m_list;
  CComboBox m_Subject;
  CThemeButton m_Confirm, m_Edit, m_Add, m_Delete;
  CImageList m_images;

  void FillList(CString filter, CString inn, CString oktmo);
  void Refresh();
  void ToggleAdmin();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;

  void OnEdit();
  void OnAdd();
  void OnDelete();

 protected:
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  void OnChangeFilter();
  DECLARE_MESSAGE_MAP()

 private:
  _SUBJ* SelectedSubject();
};

// The page as the single-page host makes it for the choice of an organisation.
std::unique_ptr<CChildPageDlg> MakeSpravTorgPage(const CRefBookHostDlg* host);
