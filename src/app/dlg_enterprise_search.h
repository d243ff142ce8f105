#pragma once
// CDlg_EnterpriseSearch: "Поиск предприятия", opened by the main window's "Поиск..."
// while no enterprise is open. It finds data files in the enterprise register by part
// of the INN, by part of the name or by a contract number (the main window's searches
// fill g_SiteList and call FillList), and either ends with SEARCH_CHOSEN and the chosen
// position, or opens one of the enterprise's further windows for the INN in its field.

#include <functional>

#include "platform/win/button.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_ENTERPRISE_SEARCH = 134 };
enum : int {
  IDC_SEARCH_REGISTRY = 1045, IDC_SEARCH_INN = 1572, IDC_SEARCH_NAME = 1004, IDC_SEARCH_PDV = 1005,
  IDC_SEARCH_PNOOLR = 1006, IDC_SEARCH_CONTRACT = 1217, IDC_SEARCH_FIND = 3, IDC_SEARCH_LIST = 1013,
  IDC_SEARCH_WORK = 4, IDC_SEARCH_CONTRACTS = 1083, IDC_SEARCH_DOCUMENTS = 1041, IDC_SEARCH_CHARGES = 1043,
  IDC_SEARCH_ARCHIVE = 1044, IDC_SEARCH_COUNT = 1117,
};
// The dialog's end when the main window is to work with the chosen line.
enum : int { SEARCH_CHOSEN = 3000 };

// The further windows of an enterprise, opened modally for the 12-character INN: the
// registry (IDC_SEARCH_REGISTRY), contracts, documents, charges and archive. The parts
// of the program that provide them set them; a button without its window does nothing.
using EnterpriseWindow = std::function<void(const CString& inn)>;
void SetEnterpriseWindow(int buttonId, EnterpriseWindow open);

class CDlg_EnterpriseSearch : public CDialog {
 public:
  explicit CDlg_EnterpriseSearch(CWnd* parent = nullptr);

  CEdit m_Inn, m_Name, m_Pdv, m_Pnoolr, m_Contract;
  CSelListCtrl m_List;
  CStatic m_Count;

  CString m_strChosenInn;
  int m_nChosenPosition = -1;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override {}

  void OnFind();
  // Shows g_SiteList: one row per record, the first selected with its INN in the field.
  void FillList();
  void OnWork();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnNameChange();
  void OnInnChange();
  void OnContractChange();
  void OnSelect(NMHDR* header, LRESULT* result);
  void OnDoubleClick(NMHDR* header, LRESULT* result);
  LRESULT OnChoose(WPARAM, LPARAM);
  void OnRegistry();
  void OnContracts();
  void OnDocuments();
  void OnCharges();
  void OnArchive();
  void OpenEnterpriseWindow(int buttonId);
  CString RowInn(int row);
};
