#pragma once
// CSpravOkatoDlg: the settlements of one subject from the older regional reference with
// a filter by OKATO code and by name, the picker of host kind 6; and CDlg_OkatoProps,
// the property box in which a settlement is renamed, its subject's file written at once.

#include <memory>
#include <utility>
#include <vector>

#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/image_list.h"
#include "refbooks/region_old_ref.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;

enum : UINT { IDD_SPRAV_OKATO = 224, IDD_OKATO_PROPS = 265 };
enum : int {
  IDC_OKATO_CODE = 1461, IDC_OKATO_NAME = 1178, IDC_OKATO_SUBJECT = 1114, IDC_OKATO_LIST = 1160,
  IDC_OKATO_PROPS = 1088, IDC_PROPS_CODE = 1013, IDC_PROPS_NAME = 1004,
};

class CSpravOkatoDlg : public CChildPageDlg {
 public:
  CSpravOkatoDlg();

  _OKATO_REC* p_choice = nullptr;
  bool _picker = false;
  bool _fix_subj = false;
  CImageList m_images;
  CEdit m_code, m_name;
  CSelListCtrl m_list;
  CComboBox m_subject;
  CThemeButton m_props, m_ok;

  void FillList(CString code, CString name, CString select);
  void Refresh();
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnProperties();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelChangeSubject();
  void OnChangeCode();
  void OnChangeName();
  void OnSetFocusCode();
  void OnSetFocusName();
  LRESULT OnRefChosen(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The district and settlement of each row, so that a rename edits the listed one.
  std::vector<std::pair<size_t, size_t>> m_rowPlaces;
  _REGION_REC* SelectedSubject();
  void FilterFrom(int id, bool byCode);
};

class CDlg_OkatoProps : public CDialog {
 public:
  explicit CDlg_OkatoProps(CWnd* parent = nullptr);

  CEdit m_code, m_name;
  _OKATO_REC rec;
  bool _changed = false;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnChangeName();
  DECLARE_MESSAGE_MAP()
};

std::unique_ptr<CChildPageDlg> MakeSpravOkatoPage(const CRefBookHostDlg* host);
