#pragma once
// CVorunDlg: the main window, alive as long as the program. It reads the subdivision
// block, the users and the reference books at start-up, lets a user log in, hosts the
// workspace pages of the open enterprise and runs the further commands. Pages and other
// windows reach its state through p_MainDlg.

#include <vector>

#include "model/enterprise_data.h"
#include "model/user_spr.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/label_ctrl.h"
#include "ui/page_tab_ctrl.h"
#include "ui/themed_button.h"

class CDlg_WaitPacket;

enum : UINT { IDD_VORUN_DIALOG = 102, IDD_ABOUTBOX = 100 };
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

  // Saves the open site; false (after "Ошибка записи файла!") when the file could not be written.
  bool _SaveData();
  // Closes the open enterprise: captions, buttons, the collapsed window, g_SiteList emptied.
  void _CloseEnterprise();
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

  HICON m_hIcon = nullptr;
  CWnd* m_pXmlImportWnd = nullptr;
  CDlg_WaitPacket* m_pNotice = nullptr;
  int m_PageCount = 0;
};

extern CVorunDlg* p_MainDlg;
// The sites of the open enterprise; empty while none is open.
extern std::vector<EnterpriseData> g_SiteList;
// The window's expanded and collapsed heights and the top of the tab control, in pixels.
extern int g_FullHeight, g_CollapsedHeight, g_TabTop;
