#pragma once
// CDlg_EnterpriseDocs: "Документы предприятия" (308), the settlement documents of one
// payer: lists them, makes new ones of four kinds, opens each in the window of its type,
// deletes them, prints them and keeps a document in an own file of the user's. Every
// change is written at once to the payer's document list as the file holds it then.

#include <functional>
#include <memory>
#include <string>

#include "documents/settlement/document_list.h"
#include "model/user_spr.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CSettlementDlg;

enum : UINT { IDD_ENTERPRISE_DOCS = 308 };
enum : int {
  IDC_ED_LIST = 1406, IDC_ED_PROPERTIES = 1038, IDC_ED_DELETE = 1039, IDC_ED_PRINT = 1043, IDC_ED_NEW_ACT = 1040,
  IDC_ED_NEW_KBK_ACT = 1041, IDC_ED_NEW_DEMAND = 1042, IDC_ED_NEW_PENALTIES = 1044, IDC_ED_KEEP_FILE = 1268,
  IDC_ED_FILE = 1266, IDC_ED_IMPORT = 1050, IDC_ED_OLD_DEMAND = 1037, IDC_ED_ACT = 1045,
};

class CDlg_EnterpriseDocs : public CDialog {
 public:
  explicit CDlg_EnterpriseDocs(CWnd* parent = nullptr);

  DocumentList m_list;            // its key set by the caller
  _USER_REC* p_USER = nullptr;    // the logged-in user, the executor of new documents
  int m_nSelected = -1;           // the document of the selected row
  // The date of new documents; tests set their own.
  std::function<CTime()> now = [] { return CTime::GetCurrentTime(); };

  CSelListCtrl m_Docs;
  CThemeButton m_Properties, m_Delete, m_Print, m_NewAct, m_NewKbkAct, m_NewDemand, m_NewPenalties, m_OK, m_Cancel;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Refills the list and selects the row, the last one for -1.
  void _fillList(int selection);
  // The own-file controls of the selected document.
  void _updateControls();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // The document of the selected row; null when there is none.
  EnterprisePaymentData* Selected();
  void NewDocument(int32_t type);
  void DocumentGone();
  void DocumentKept();
  // The list as the file holds it now, shown.
  void ShowStoredList();
  // Stores the own file (U and F) in which the changed document differs from the selected
  // one, with the file the selected one knew set aside when retire is set and the bytes
  // as the new file F names, in one change of the list; false after the message.
  bool ChangeOwnFile(const EnterprisePaymentData& changed, bool retire, const std::string* bytes);

  void OnSelectDoc(NMHDR* header, LRESULT* result);
  void OnBtnProperties();
  void OnBtnDelete();
  void OnBtnPrint();
  void OnBtnNewAct();
  void OnBtnNewKbkAct();
  void OnBtnNewDemand();
  void OnBtnNewPenalties();
  void OnKeepFile();
  void OnBtnImport();
};

// The window that edits documents of the type, with a cleared document; null for a type
// without one.
std::unique_ptr<CSettlementDlg> DocumentWindow(int32_t type);

// The documents window of the payer key for the user.
void RunEnterpriseDocs(const CString& key, _USER_REC* user);
