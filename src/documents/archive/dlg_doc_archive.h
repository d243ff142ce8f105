#pragma once
// CDlg_DocArchive: "Архив документов организации" (364). Shows one organisation's
// archive: its key, name and address, its document groups and the documents of the
// selected group; opens a group in the group window, creates one, opens a document,
// and (after F12, administrators only) deletes a group with its folder.

#include "documents/archive/c_arch.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/sel_list_ctrl.h"

struct _USER_REC;

enum : UINT { IDD_DOC_ARCHIVE = 364 };
enum : int {
  IDC_ARCH_INN = 1572, IDC_ARCH_NAME = 1168, IDC_ARCH_ADDR = 1169, IDC_ARCH_OPEN = 1574, IDC_ARCH_ADD = 1573,
  IDC_ARCH_DELETE = 1575, IDC_ARCH_GROUPS = 1576, IDC_ARCH_DOCS = 1580,
};

class CDlg_DocArchive : public CDialog {
 public:
  CDlg_DocArchive();
  ~CDlg_DocArchive() override;

  C_ARCH ARCH;
  _USER_REC* p_USER = nullptr;
  CString org_INN;
  bool del_visible = false;
  CButton m_Delete;
  CSelListCtrl m_Docs, m_Groups;
  CEdit m_Addr, m_Name, m_Inn;
  int group_index = -1;
  int doc_index = -1;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void FillGroupList(int selection);
  void FillDocList(int selection);
  void ShowOrgFields();
  void ViewDoc(int group, int doc);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnChangeName();
  void OnChangeAddress();
  void OnBtnAdd();
  void OnBtnDelete();
  void OnBtnOpen();
  void OnSelectGroup(NMHDR* header, LRESULT* result);
  void OnSelectDoc(NMHDR* header, LRESULT* result);
  void ToggleDeleteButton();
  // Runs the group window on the group (-1 a new one); true when it asked for a refresh.
  bool RunGroupWindow(int index);
};

// Opens the archive window for the organisation key, the name and address preset (the
// opener's enterprise) and the logged-in user.
void RunDocArchive(const CString& key, _USER_REC* user, const CString& name = CString(),
                   const CString& address = CString());
