#pragma once
// CDlg_RegDocs: one regulatory document of a landfill (its state-register entry with the
// orders that included and excluded it), edited on a copy that the facility card takes
// back when the dialog reports a change.

#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "refbooks/waste_facilities.h"
#include "ui/themed_button.h"

enum : UINT { IDD_REG_DOCS = 363 };
enum : int {
  IDC_REGDOC_EXCL_NUMBER = 1049, IDC_REGDOC_EXCL_DATE = 1048, IDC_REGDOC_DATE = 1046, IDC_REGDOC_NUMBER = 1047,
  IDC_REGDOC_GN = 1217,
};

class CDlg_RegDocs : public CDialog {
 public:
  explicit CDlg_RegDocs(CWnd* parent = nullptr);

  CThemeButton m_Ok, m_Cancel;
  CEdit m_ExclNumber;
  CDateTimeCtrl m_ExclDate, m_Date;
  CEdit m_Number, m_Gn;
  _WSO_PLACE doc;
  bool _changed = false;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void OnChangeGn();
  void OnChangeNumber();
  void OnChangeExclNumber();
  void OnDateChange(NMHDR* header, LRESULT* result);
  void OnExclDateChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id) const;
  // The picker's date into the field: 0 while the picker is empty.
  static void TakeDate(const CDateTimeCtrl& picker, CTime& field);
};
