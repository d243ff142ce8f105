#pragma once
// CDlg_InvNodeProps: the modal dialog in which the tree adds a node or changes a node's
// number and name; the row of the node's kind is editable, the rows above show its
// ancestors, and OK checks that the number is free at its level.

#include <cstdint>

#include "inventory/air/air_inventory_edits.h"
#include "platform/win/dialog.h"
#include "ui/label_ctrl.h"

enum : UINT { IDD_INV_NODE_PROPS = 185 };
// The rows' number fields 1101-1104 and name fields 1111-1114, workshop to process.
enum : int { IDC_NODE_TITLE = 1100, IDC_NODE_NUMBER = 1101, IDC_NODE_NAME = 1111 };

class CDlg_InvNodeProps : public CDialog {
 public:
  explicit CDlg_InvNodeProps(CWnd* parent = nullptr);

  int m_nKind = 0;
  InvNodePath m_path;  // down to the node of the kind, the new node when adding
  AirInventoryYear* m_pYear = nullptr;
  bool m_bAdding = false;
  int32_t m_nNumber = 0;
  CString m_strName;
  bool m_bChanged = false;
  LinkLabel m_title;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnNumberChange(UINT id);
  void OnNameChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // The number the edited node has now, before the dialog's edit.
  int32_t CurrentNumber() const;
};
