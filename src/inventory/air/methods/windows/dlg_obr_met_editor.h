#pragma once
// CDlg_ObrMetEditor: "Редактирование справочника", the editor of the machining method
// tree: one list per level, elements added, changed and deleted in place, numbers kept
// unique among siblings, the method file written when the user agrees on leaving.

#include "inventory/air/methods/windows/dlg_obr_met_item_props.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_OBR_MET_EDITOR = 281 };
enum : int {
  IDC_OME_LIST = 1600,  // five lists, processes (level 1) to substances (level 5)
  IDC_OME_ADD = 1610, IDC_OME_PROPS = 1611, IDC_OME_DELETE = 1612,
};

class CDlg_ObrMetEditor : public CDialog, public ObrMetItemOwner {
 public:
  explicit CDlg_ObrMetEditor(CWnd* parent = nullptr);

  int32_t m_nSelected[5] = {0, 0, 0, 0, 0};  // the number last selected at each level
  int m_nCurrentLevel = 1;                   // the level of the list that last had the focus
  uint8_t m_bAddMode = 0;
  uint8_t m_bChanged = 0;
  CThemeButton m_btnClose, m_btnProps, m_btnAdd, m_btnDelete;
  CSelListCtrl m_lists[5];

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool AcceptItemCode(int level, int32_t number) override;

  // Fills the list of the level (and, through the selection, those below).
  void FillList(int level);
  void EditItem(int level);
  void DeleteItem(int level);
  void PlaceButtons(int level);
  void OnBtnAdd();
  void OnBtnProps();
  void OnBtnDelete();
  void OnSelectRow(UINT id, NMHDR* header, LRESULT* result);
  void OnListFocus(UINT id, NMHDR* header, LRESULT* result);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

 private:
  template <class F>
  bool WithSiblings(int level, F&& act);
  // Selects the first row whose first column reads as the number.
  void SelectNumber(int level, int32_t number);
  // Drops the edits in memory: the tables are read from the file again.
  void DiscardEdits();
};
