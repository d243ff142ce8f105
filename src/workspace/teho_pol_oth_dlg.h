#pragma once
// CTehoPolOthDlg: "Потребитель отхода", the consumer of a waste of a technical report and
// the chain of intermediaries behind it, as a tree of up to five levels below the
// consumer. Each party is edited in the party dialog in consumer mode. The caller takes
// m_Kontrag back after IDOK.

#include "norms/norm_store.h"
#include "platform/win/dialog.h"
#include "platform/win/tree_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_TEHO_POL_OTH = 356 };
enum : int { IDC_POL_TREE = 1535, IDC_POL_ADD = 1532, IDC_POL_EDIT = 1533, IDC_POL_DELETE = 1534 };

class CTehoPolOthDlg : public CDialog {
 public:
  explicit CTehoPolOthDlg(CWnd* parent = nullptr);

  _NORM_STORE* p_GLOB_NORM = nullptr;
  _KONTRAG m_Kontrag;  // the consumer with its intermediaries
  BYTE m_bChanged = 0;
  // Set by the caller for a user who may only look: nothing can be changed and OK ends
  // with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CTreeCtrl m_Tree;
  CThemeButton m_btnAdd, m_btnEdit, m_btnDelete, m_btnOK, m_btnCancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { CheckAndClose(); }
  void OnCancel() override;

  void FillTree();
  void CheckAndClose();
  void OnBtnAddLevel();
  void OnBtnEditParty();
  void OnBtnDelLevel();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The records along the path of a node, found by the positions of its ancestors.
  struct Path {
    int level = 0;
    int pos[6] = {};
    _KONTR_K1* k1 = nullptr;
    _KONTR_K2* k2 = nullptr;
    _KONTR_K3* k3 = nullptr;
    _KONTR_K4* k4 = nullptr;
  };
  template <class List>
  void AddLevelItems(List& list, HTREEITEM parent);
  HTREEITEM AddNode(_KONTR_REC& rec, HTREEITEM parent);
  _KONTR_REC* Selected() const;
  bool FindPath(HTREEITEM item, Path& path);
  // The party dialog in consumer mode on a party, against the counterparty; true on IDOK.
  bool RunParty(_KONTR_REC& party, const _KONTR_REC& counterparty);
  _KONTR_REC Enterprise() const;
  bool ConsumerEmpty() const;
  void Select(const _KONTR_REC& rec);
};
