#pragma once
// CDlg_ImpDogovor: "Импорт договора", the import of one contract read from an exchange
// file into its client's contract file, its payments after it, or into a list of the
// client that the caller holds under its lock (nothing written then). It does the work
// while it opens and ends itself: IDOK when the contract went in, else IDCANCEL.

#include <cstdint>

#include "contracts/data/dog_list.h"
#include "platform/win/dialog.h"

enum : UINT { IDD_IMP_DOGOVOR = 286 };

class CDlg_ImpDogovor : public CDialog {
 public:
  explicit CDlg_ImpDogovor(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  _DOG_REC _dog;           // the imported contract, its inn the client's key
  uint8_t _sinhrInfo = 0;  // the imported requisites overwrite the existing ones
  CString _holder;         // who holds the contract file's lock meanwhile: the user
  _DOG_LIST* _target = nullptr;  // the client's list the caller holds, or null; not owned
};
