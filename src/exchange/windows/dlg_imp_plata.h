#pragma once
// CDlg_ImpPlata: "Импорт платежа", the import of one payment of an imported contract
// into the contract of its key. It does the work while it opens and ends itself: IDOK
// when the payment was written, else IDCANCEL.

#include "contracts/data/dog_list.h"
#include "platform/win/dialog.h"

enum : UINT { IDD_IMP_PLATA = 287 };

class CDlg_ImpPlata : public CDialog {
 public:
  explicit CDlg_ImpPlata(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  _PLATA_REC _plata;  // the imported payment with the key of its contract
  CString _holder;    // who holds the contract file's lock meanwhile: the user
};
