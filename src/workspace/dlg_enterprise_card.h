#pragma once
// CDlg_EnterpriseCard: the page "Общие сведения" of the main window. It shows and edits
// the card of the open site (the legal entity, the object, its municipality, regional
// office and state registration) and the coefficients of the current period, and opens
// the site's inventories, documents, contracts and archive. Every stored edit sets
// g_bDataChanged; saving is the main window's.

#include <memory>

#include "platform/win/button.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/child_page_dlg.h"
#include "ui/color_edit.h"
#include "ui/label_ctrl.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "workspace/workspace_page.h"

struct EnterpriseData;

enum : int {
  IDC_EC_LEGAL_CAPTION = 1070, IDC_EC_OBJECT_CAPTION = 1071, IDC_EC_TIDY_LEGAL_NAME = 1095,
  IDC_EC_LEGAL_NAME = 1011, IDC_EC_TIDY_LEGAL_ADDRESS = 1096, IDC_EC_LEGAL_ADDRESS = 1004, IDC_EC_HEAD = 1008,
  IDC_EC_POSITION_PICK = 1253, IDC_EC_POSITION = 1223, IDC_EC_ACCOUNTANT = 1009, IDC_EC_PHONE = 1005,
  IDC_EC_EXECUTOR = 1020, IDC_EC_OPERATION_DATE = 1610, IDC_EC_TIDY_NAME = 1097, IDC_EC_NAME = 1015,
  IDC_EC_TIDY_ADDRESS = 1098, IDC_EC_ADDRESS = 1006, IDC_EC_OBJECT_HEAD = 1016, IDC_EC_OBJECT_ACCOUNTANT = 1017,
  IDC_EC_OKTMO_PICK = 1093, IDC_EC_OKTMO = 1462, IDC_EC_MUNICIPALITY = 1021, IDC_EC_OKATO = 1013,
  IDC_EC_KPP = 1007, IDC_EC_RECIPIENT_CODE = 1463, IDC_EC_RECIPIENT = 1022, IDC_EC_DISTRICT = 1023,
  IDC_EC_REGISTERED = 1088, IDC_EC_CERTIFICATE_LABEL = 1626, IDC_EC_CERTIFICATE = 1019,
  IDC_EC_REGISTRATION_DATE = 1609, IDC_EC_OBJECT_CODE_LABEL = 1624, IDC_EC_OBJECT_CODE = 1018,
  IDC_EC_CATEGORY_LABEL = 1625, IDC_EC_CATEGORY = 1010, IDC_EC_COEFFICIENTS = 1234, IDC_EC_BASIN = 1079,
  IDC_EC_WATER = 1078, IDC_EC_PROTECTED = 1084, IDC_EC_PROTECTED_COEF = 1085, IDC_EC_ECO_REGION = 1086,
  IDC_EC_WASTE = 1077, IDC_EC_AIR = 1082, IDC_EC_TOWN_AIR = 1080, IDC_EC_TOWN_AIR_COEF = 1081,
  IDC_EC_OFFICE = 1075, IDC_EC_SAVE = 1014, IDC_EC_INFO = 1087, IDC_EC_CONTRACTS = 1083, IDC_EC_ARCHIVE = 1045,
  IDC_EC_DOCUMENTS = 1041, IDC_EC_STORM = 1092, IDC_EC_STATIONARY = 1073, IDC_EC_WASTE_INV = 1090,
  IDC_EC_BADGE = 1413, IDC_EC_REG_NO = 1091, IDC_EC_ID_EO = 1024,
};

class CDlg_EnterpriseCard : public CChildPageDlg {
 public:
  explicit CDlg_EnterpriseCard(CWnd* parent);
  ~CDlg_EnterpriseCard() override;

  CColorEdit m_LegalName, m_LegalAddress, m_Name, m_Address, m_Kpp;
  LinkLabel m_LegalCaption, m_ObjectCaption, m_Badge;
  CThemeButton m_Save, m_Info, m_Contracts, m_Archive, m_Documents, m_Storm, m_Stationary, m_WasteInv, m_RegNo;
  CDateTimeCtrl m_RegistrationDate, m_OperationDate;
  CButton m_Registered, m_TownAir, m_Protected;
  // The municipality and coefficient pickers.
  CRefBookHostDlg m_RefBook;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  // The typed boxes, dispatched by id; everything else goes to the message map.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // Fills the card, then the period block.
  void Refresh();
  void SetLock(bool locked);
  // The card from the open site's record (nothing while the batch flag is set).
  bool FindRegionalOffice();
  void ShowRegistration();

  void OnBtnTidyLegalName();
  void OnBtnTidyLegalAddress();
  void OnBtnTidyName();
  void OnBtnTidyAddress();
  void OnBtnPosition();
  void OnBtnOktmo();
  void OnChkRegistered();
  void OnChkTownAir();
  void OnChkProtected();
  void OnBtnCoefficients();
  void OnBtnStationary();
  void OnBtnStorm();
  void OnBtnWasteInventory();
  void OnBtnDocuments();
  void OnBtnContracts();
  void OnBtnArchive();
  void OnBtnInfo();
  void OnBtnSave();
  void OnRegistrationDate(NMHDR* header, LRESULT* result);
  void OnOperationDate(NMHDR* header, LRESULT* result);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnTextChange(int id);
  void ShowPeriodBlock();
  void Recolour();
  void TidyField(CString& field, CColorEdit& box);
  // The period flag of a tick box, while the user changes it.
  void TakePeriodFlag(CButton& box, bool townAir);
  bool EditsLegalEntity() const;
  // Set while the page fills its boxes, so that a focused box does not take the fill as typing.
  bool m_bFilling = false;
};

// The page as the main window holds it.
std::unique_ptr<WorkspacePage> MakeEnterpriseCardPage(CWnd* parent);

// The card page made last and still alive, null while there is none: the imports of the
// declaration pages show the object's new municipality and flags on it.
CDlg_EnterpriseCard* OpenEnterpriseCardPage();
