#pragma once
// CVorunDlg: the main window, alive as long as the program. It reads the subdivision
// block, the users and the reference books at start-up, lets a user log in, hosts the
// workspace pages of the open enterprise and runs the further commands. Pages and other
// windows reach its state through p_MainDlg.

#include <memory>
#include <vector>

#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "model/rep_filter.h"
#include "payments/c_org.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_sites.h"
#include "model/user_spr.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/label_ctrl.h"
#include "ui/page_tab_ctrl.h"
#include "ui/themed_button.h"

class CDlg_EnterpriseSearch;
class CDlg_WaitPacket;
class WorkspacePage;
struct WorkspacePageEntry;
class ContractNumberLock;
struct ContractKey;
struct NumberKey;

enum : UINT { IDD_VORUN_DIALOG = 102, IDD_ABOUTBOX = 100 };
// What the sites window ends with besides a proposed new number (1 to 999).
enum : int { SITES_CHOSEN = 1000 };
enum : int {
  IDC_USER_LIST = 1012, IDC_PASSWORD = 1001, IDC_LOGIN = 1002, IDC_LOGIN_GROUP = 1221, IDC_PRODUCT_LABEL = 1222,
  IDC_INN = 1572, IDC_SITES = 1004, IDC_SEARCH = 1005, IDC_ENTERPRISE_CAPTION = 1120, IDC_PERIOD_CAPTION = 1048,
  IDC_PAGES = 1007,
};

// The program version shown in the title and the product label.
extern const char kProgramVersion[];

class CVorunDlg : public CDialog {
 public:
  explicit CVorunDlg(CWnd* parent = nullptr);
  ~CVorunDlg() override;

  // The current user: a record of g_Users, null while nobody is logged in.
  _USER_REC* p_USER = nullptr;

  CComboBox m_UserList;
  CEdit m_Password;
  CThemeButton m_Login;
  CButton m_LoginGroup;
  LinkLabel m_ProductLabel;
  CEdit m_Inn;
  CThemeButton m_Sites;
  CThemeButton m_Search;
  LinkLabel m_EnterpriseCaption;
  LinkLabel m_PeriodCaption;
  CPageTabCtrl m_Pages;
  CThemeButton m_BtnRefBooks, m_BtnExchange, m_BtnRegistry, m_BtnMenu, m_BtnImport;
  // The search dialog while it runs: the searches refill its list.
  CDlg_EnterpriseSearch* m_pSearchDlg = nullptr;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  // The exit questions: the close box, Alt+F4 and the system menu's Close.
  void OnCancel() override;

  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnBtnLogin();
  // The further commands; each checks the user, the role and the open enterprise itself.
  void OnBtnRefBooks();
  void OnBtnExchange();
  void OnBtnRegistry();
  void OnBtnMenu();
  void OnBtnImport();
  void OnMenuCommand(UINT id);
  void _OpenGroupProcessing();

  // Opening an enterprise: "Промплощадки" / "Закрыть", the INN field and "Поиск...".
  void OnBtnSites();
  void OnBtnSearch();
  // Runs the sites window over g_SiteList.
  void _OpenSites();
  // Loads the site that stands in the current enterprise record; false when it did not load.
  bool _LoadSite();
  // Creates a new site of the INN (number -1: a new enterprise); true when made and loaded.
  bool _NewSite(const CString& inn, int number);
  // Closes the open enterprise: captions, buttons, the collapsed window, g_SiteList emptied.
  void _CloseEnterprise();
  // The searches of the search dialog: each fills g_SiteList and lets the dialog show it.
  void _FindByInn(const char* text);
  void _FindByName(const char* upperText);
  void _FindByContract(int32_t number);

  // The page protocol.
  void _UpdatePages();
  void _SetPagesLock();
  // Saves the open site; false (after "Ошибка записи файла!") when the file could not be written,
  // or when the user would not have its file lose the enterprise's name.
  bool _SaveData();
  void FormatPeriodText();
  // The period caption at the right end of the tab row, as wide as its text, with the
  // tab row ending before it.
  void PlacePeriodCaption();
  void _UpdateCaption();
  void OnTabLeave(NMHDR* header, LRESULT* result);
  void OnTabShown(NMHDR* header, LRESULT* result);
  void OnSize(UINT type, int cx, int cy);
  // Whether the data of the open site belong to another subdivision; never in this system.
  bool _OtherSubdivision() const { return false; }
  // The page made from the template, null when it is not built.
  WorkspacePage* FindPage(UINT templateId) const;

  // The register of data files.
  int AddSiteToRegister(int unused);
  void _UpdateRegisterRecord();
  // Rebuilds the register behind the wait window; false when the user cancelled.
  bool ScanRegister();
  void _predprBase_REINDEX();
  void _dogovorBase_REINDEX();
  // The number services of the contract windows: the number given out (the request
  // then holds it and the index has it), or -1 after the refusal was shown. The
  // numbering lock stays held by the caller until it has saved the number's file.
  int32_t CheckContractNumber(ContractKey& request, ContractNumberLock& numbers);
  int32_t CheckInvoiceNumber(NumberKey& request, ContractNumberLock& numbers);
  int32_t CheckReceiptNumber(NumberKey& request, ContractNumberLock& numbers);
  // Sets the site's data file aside (renamed with the time) when `may` accepts it as
  // read again under its lock, and drops its register record once the file is gone; a
  // file that could not be moved is said.
  SiteAside _DeleteSiteFile(const CString& inn, int32_t site, const SiteAsideCheck& may);
  // The report and payer requests of every window (each refuses while the payer list
  // is still loading).
  void _REP_req(_REP_FILTER request);
  void _findFP_ByINN(_REP_FILTER request);
  void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action);
  void _UnLockFP_pl(int16_t distance, int32_t payer, int16_t save);
  void AssignPayment(int16_t distance, int32_t payer, int32_t payment, int32_t recipient, int32_t flag);
  // Merges the records into the payer list and their files behind the wait window.
  void ImportPayerRecords(std::vector<C_org> records, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4);
  // The modeless notice "Ожидайте" with the text; CloseNotice destroys it.
  void ShowNotice(const char* text);
  void CloseNotice();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void LoadUsers();
  void CreatePages();
  void SetUpButtons();
  void SetUpGeometry();
  void SetUpCaptions();
  void LoadReferenceBooks();
  void SetUpProductLabel();
  // Runs the command when its checks pass; false (after the refusal) when they do not.
  bool CommandAllowed(UINT id);
  void RunCommandWindow(UINT id);
  int RunSitesDialog();
  void ExpandWindow();
  void ShowOpenEnterprise(bool open);

  HICON m_hIcon = nullptr;
  CWnd* m_pXmlImportWnd = nullptr;
  CDlg_WaitPacket* m_pNotice = nullptr;
  int m_PageCount = 0;
  struct PageSlot {
    const WorkspacePageEntry* entry;
    std::unique_ptr<WorkspacePage> page;
  };
  std::vector<PageSlot> m_WorkspacePages;
  // The open site's names as its file holds them: a save that would remove one asks first.
  CString m_SavedLegalName, m_SavedName;
};

extern CVorunDlg* p_MainDlg;
// The file in which a new site is built; its INN is the INN asked for (g_InnRequest).
extern EnterpriseFile g_NewSiteFile;
// The window's expanded and collapsed heights and the top of the tab control, in pixels.
extern int g_FullHeight, g_CollapsedHeight, g_TabTop;
