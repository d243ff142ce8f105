#pragma once
// CDlg_SubstanceProps: the modal dialog "Свойства вещества": the gross emission of one
// substance per quarter and for the year, its maximum emission per quarter and overall,
// and the process note. It edits a copy and writes it into the substance only on OK.

#include "inventory/quarter_rows.h"
#include "model/air_inventory.h"
#include "platform/win/dialog.h"
#include "ui/themed_button.h"

enum : UINT { IDD_SUBSTANCE_PROPS = 239 };
enum : int {
  IDC_SUBST_CODE = 1301, IDC_SUBST_NAME = 1302, IDC_SUBST_ANNUAL = 1188, IDC_SUBST_M1 = 1190,
  IDC_SUBST_MAX = 1194, IDC_SUBST_G1 = 1195, IDC_SUBST_NOTE = 1167,
};

class CDlg_SubstanceProps : public CDialog {
 public:
  explicit CDlg_SubstanceProps(CWnd* parent = nullptr);

  AirInvSubst* m_pSubst = nullptr;  // receives the edited values on OK
  CString m_strNote;
  bool m_bChanged = false;
  AirInvSubst m_edited;  // the values being edited
  CThemeButton m_btnOK, m_btnCancel;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnValueChange(UINT id);
  void OnNoteChange();
  DECLARE_MESSAGE_MAP()

 private:
  QuarterRowFields GrossRow();
  QuarterRowFields MaximumRow();
};
