#pragma once
// Dialog data exchange: DoDataExchange moves values between a dialog's members and
// its controls, in (UpdateData(TRUE)) or out (UpdateData(FALSE)); DDX_Control binds a
// control object to the control with that id.

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class CWnd;

// Raised when a field does not hold what its member needs; UpdateData answers FALSE.
struct DataExchangeFailure {};

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  // The control with the id; a missing one is a fault of the template.
  CWnd* PrepareCtrl(int id);
  // Tells the user, puts the focus back on the field and stops the exchange.
  [[noreturn]] void Fail(const char* message);

 private:
  CWnd* last_ = nullptr;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the radio group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value);
