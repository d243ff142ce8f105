#pragma once
// CDlg_ChangeSite: "Изменить площадку", a site's data file under another INN and number
// ("Копировать" keeps the old file), or the whole enterprise of a wrong INN merged into
// the right one ("Обработать ошибочный ИНН"). The caller sets m_site, runs the window
// and reads _bChanged: 1 when data files were changed.

#include <cstdint>

#include "model/enterprise_file.h"
#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"

enum : UINT { IDD_CHANGE_SITE = 290 };
enum : int { IDC_CHANGE_WRONG_INN = 1032, IDC_CHANGE_COPY = 1031, IDC_CHANGE_NUMBER = 302, IDC_CHANGE_INN = 1572 };

class CDlg_ChangeSite : public CDialog {
 public:
  explicit CDlg_ChangeSite(CWnd* parent = nullptr);

  CButton m_WrongInn, m_Copy;
  CEdit m_Number, m_Inn;
  // The site as listed: its old INN, number and file path.
  EnterpriseData m_site;
  // The site's file, taking the new INN and number as they are typed.
  EnterpriseFile m_file;
  uint8_t _bChanged = 0;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void OnChangeInn();
  void OnChangeNum();
  void OnChkWrongInn();
  // The whole-enterprise change to the INN typed; false when the INN is refused.
  bool _changeInn();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void ChangeOneSiteFile();
};
