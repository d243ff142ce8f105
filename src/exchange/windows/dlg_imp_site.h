#pragma once
// CDlg_ImpSite: "Импорт промплощадки", the import of one site read from an exchange
// file. It does the whole import while it opens and ends itself, so it is never seen:
// IDOK after a save (and after the refusal of a period that exists), IDCANCEL when
// nothing was written. The caller reads the notes and file paths left in the periods.

#include "exchange/engine/site_import.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog.h"

enum : UINT { IDD_IMP_SITE = 288 };

class CDlg_ImpSite : public CDialog, public SiteImport {
 public:
  explicit CDlg_ImpSite(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  EnterpriseFile* p_OBJ = nullptr;  // the imported site; not owned
};
