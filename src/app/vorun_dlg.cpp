/*
 * Runs the main window from start-up through login and commands to exit. OnInitDialog loads the
 * users and reference books and leaves the window collapsed to its top part; a successful login
 * sets p_USER and unlocks the choice of an enterprise. Buttons, menu items and system-menu
 * commands pass through CommandAllowed, which judges them by p_USER and g_SiteList, and most of
 * them then open a window from the table of command windows. The global p_MainDlg lets those
 * windows reach this one. Closing goes through OnCancel, which settles unsaved data first.
 */
#include "app/vorun_dlg.h"

#include "app/about_dlg.h"
#include "app/build_region.h"
#include "app/main_commands.h"
#include "calc/year_tables.h"
#include "common/codes.h"
#include "common/global_state.h"
#include "common/user_password.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "model/enterprise_file.h"
#include "payments/stuff_reference.h"
#include "platform/office/document_viewer.h"
#include "platform/string_resources.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dc.h"
#include "platform/win/dialog_template.h"
#include "platform/win/resources.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "refbooks/startup_loading.h"
#include "ui/child_page_dlg.h"
#include "ui/command_button.h"
#include "ui/debug_dlg.h"
#include "ui/wait_dlg.h"
#include "ui/walk_menu.h"
#include "workspace/card_settings.h"
#include "workspace/workspace_page.h"

// Shown bare in the product label; the title uses g_VersionText, which adds the name from
// _PODRINFO when there is one, as in "5.02.36 ## Name".
const char kProgramVersion[] = "5.02.36";

// Points to the window from OnInitDialog until its destructor and is null outside that span, so
// code that may run earlier or later has to test it.
CVorunDlg* p_MainDlg = nullptr;
// Pixel measures that SetUpGeometry takes once: the two heights are of the whole window, g_TabTop
// is in client coordinates.
int g_FullHeight = 0, g_CollapsedHeight = 0, g_TabTop = 0;

namespace vorun_dlg {

const DWORD kThemed = BS_PUSHBUTTON | WS_TABSTOP;

// The registration runs as a side effect of initialising this constant. The product label has the
// same rectangle as the login group because it takes the group's place after login. The INN field
// starts read-only and the two enterprise buttons disabled; OnBtnLogin opens them.
const bool templatesRegistered =
    RegisterDialogTemplate(DialogTemplate{
        IDD_VORUN_DIALOG, "Vorun - ПЛАТЕЖИ  ",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | DS_MODALFRAME | DS_CENTER,
        // Wide enough for the general-information page (600 units); the pages follow a resize.
        0, 0, 612, 400, "MS Sans Serif", 8,
        {
            {IDC_LOGIN_GROUP, "BUTTON", "Авторизация пользователя", BS_GROUPBOX, 6, 3, 186, 48},
            {IDC_USER_LIST, "COMBOBOX", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 13, 15, 112, 100},
            {IDC_PASSWORD, "EDIT", "", ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 13, 32, 112, 13},
            {IDC_LOGIN, "BUTTON", "ВХОД", kThemed | BS_DEFPUSHBUTTON, 131, 15, 54, 30},
            {IDC_PRODUCT_LABEL, "STATIC", "", SS_LEFT, 6, 3, 186, 48, 0, true},
            {-1, "BUTTON", "Выбор предприятия (промплощадки)", BS_GROUPBOX, 198, 3, 296, 48},
            {-1, "STATIC", "ИНН:", SS_RIGHT, 203, 18, 20, 8},
            {IDC_INN, "EDIT", "", ES_NUMBER | ES_CENTER | ES_READONLY | WS_BORDER | WS_TABSTOP, 225, 16, 80, 13},
            {IDC_SITES, "BUTTON", "Промплощадки", kThemed | WS_DISABLED, 311, 13, 88, 17},
            {IDC_SEARCH, "BUTTON", "Поиск...", kThemed | WS_DISABLED, 403, 13, 84, 17, 0, true},
            {IDC_BTN_REFBOOKS, "BUTTON", "P", kThemed, 225, 33, 28, 15},
            {IDC_BTN_EXCHANGE, "BUTTON", "X", kThemed, 256, 33, 28, 15},
            {IDC_BTN_REGISTRY, "BUTTON", "R", kThemed, 311, 33, 28, 15},
            {IDC_BTN_MENU, "BUTTON", "m", kThemed, 342, 33, 28, 15},
            {IDC_BTN_IMPORT, "BUTTON", "I", kThemed, 373, 33, 28, 15},
            {IDC_ENTERPRISE_CAPTION, "STATIC", "", SS_LEFT | SS_CENTERIMAGE, 6, 55, 600, 24},
            {IDC_PAGES, "SysTabControl32", "", WS_TABSTOP, 6, 81, kPageTabWidth, kPageTabHeight},
            // In the tab row, right of the tabs.
            {IDC_PERIOD_CAPTION, "STATIC", "Период: отсутствует", SS_RIGHT | SS_CENTERIMAGE, 406, 81, 200, 11},
        }});

// Menu 338: the further windows behind "m".
const bool menuRegistered = RegisterMenuResource(
    IDR_MAIN_MENU, {MenuResourceItem("m", {
                                              MenuResourceItem("Документы СУФД", ID_MENU_SUFD),
                                              MenuResourceItem::Separator(),
                                              MenuResourceItem("Отчеты: Документы", ID_MENU_DOC_REPORTS),
                                              MenuResourceItem::Separator(),
                                              MenuResourceItem("Отчеты: Договоры", ID_MENU_CONTRACT_REPORTS),
                                              MenuResourceItem::Separator(),
                                              MenuResourceItem("Групповые обработки", ID_MENU_GROUP),
                                              MenuResourceItem::Separator(),
                                              MenuResourceItem("Импорт ЕГРЮЛ", ID_MENU_EGRUL),
                                              MenuResourceItem::Separator(),
                                              MenuResourceItem("Отладка", ID_MENU_DEBUG),
                                          })});

const char kSystemFont[] = "System";

// The result is in screen coordinates; a caller that places a child by it converts it with
// ScreenToClient first.
CRect WindowRectOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  return rect;
}

}  // namespace vorun_dlg

// The range entry sends every id from 32806 to 32811 to OnMenuCommand, so a new item of menu 338
// needs an id inside it or a wider range. The system-menu commands do not come through here but
// through OnSysCommand.
BEGIN_MESSAGE_MAP(CVorunDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_SIZE()
  ON_BN_CLICKED(IDC_LOGIN, &CVorunDlg::OnBtnLogin)
  ON_BN_CLICKED(IDC_SITES, &CVorunDlg::OnBtnSites)
  ON_BN_CLICKED(IDC_SEARCH, &CVorunDlg::OnBtnSearch)
  ON_NOTIFY(PTN_PAGEHIDING, IDC_PAGES, &CVorunDlg::OnTabLeave)
  ON_NOTIFY(PTN_PAGESHOWN, IDC_PAGES, &CVorunDlg::OnTabShown)
  ON_BN_CLICKED(IDC_BTN_REFBOOKS, &CVorunDlg::OnBtnRefBooks)
  ON_BN_CLICKED(IDC_BTN_EXCHANGE, &CVorunDlg::OnBtnExchange)
  ON_BN_CLICKED(IDC_BTN_REGISTRY, &CVorunDlg::OnBtnRegistry)
  ON_BN_CLICKED(IDC_BTN_MENU, &CVorunDlg::OnBtnMenu)
  ON_BN_CLICKED(IDC_BTN_IMPORT, &CVorunDlg::OnBtnImport)
  ON_COMMAND_RANGE(ID_MENU_SUFD, ID_MENU_DEBUG, &CVorunDlg::OnMenuCommand)
END_MESSAGE_MAP()

CVorunDlg::CVorunDlg(CWnd* parent) : CDialog(IDD_VORUN_DIALOG, parent) { m_hIcon = LoadIcon(128); }

// The global pointer is cleared before the pages are destroyed, so code that runs during their
// destruction and tests it finds no main window. A notice still on screen is closed here too.
CVorunDlg::~CVorunDlg() {
  p_MainDlg = nullptr;
  m_WorkspacePages.clear();
  CloseNotice();
}

// Ties the members to the template's controls. The set-up steps of OnInitDialog use these members,
// so a new control needs its line here before any step touches it.
void CVorunDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_USER_LIST, m_UserList);
  DDX_Control(dx, IDC_PASSWORD, m_Password);
  DDX_Control(dx, IDC_LOGIN, m_Login);
  DDX_Control(dx, IDC_LOGIN_GROUP, m_LoginGroup);
  DDX_Control(dx, IDC_PRODUCT_LABEL, m_ProductLabel);
  DDX_Control(dx, IDC_INN, m_Inn);
  DDX_Control(dx, IDC_SITES, m_Sites);
  DDX_Control(dx, IDC_SEARCH, m_Search);
  DDX_Control(dx, IDC_ENTERPRISE_CAPTION, m_EnterpriseCaption);
  DDX_Control(dx, IDC_PERIOD_CAPTION, m_PeriodCaption);
  DDX_Control(dx, IDC_PAGES, m_Pages);
  DDX_Control(dx, IDC_BTN_REFBOOKS, m_BtnRefBooks);
  DDX_Control(dx, IDC_BTN_EXCHANGE, m_BtnExchange);
  DDX_Control(dx, IDC_BTN_REGISTRY, m_BtnRegistry);
  DDX_Control(dx, IDC_BTN_MENU, m_BtnMenu);
  DDX_Control(dx, IDC_BTN_IMPORT, m_BtnImport);
}

// Enter in the password field logs in; elsewhere Enter and Escape neither close the
// window nor press a button.
BOOL CVorunDlg::PreTranslateMessage(MSG* msg) {
  // The range takes in key down, key up and character messages, so a key press is held back in all
  // its parts.
  const bool key = msg->message >= WM_KEYDOWN && msg->message <= WM_CHAR;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && !p_USER && GetFocus() == &m_Password) {
    OnBtnLogin();
    return TRUE;
  }
  // FALSE skips the base class, whose dialog handling would turn Enter into the default button and
  // Escape into OnCancel; the message still goes on to the focused control.
  if (key && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

// The order matters: the base call binds the controls, the _PODRINFO data must be there before the
// version text and the built-in user are made, and the geometry is measured while the window still
// has its full height.
BOOL CVorunDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  p_MainDlg = this;
  LoadPodrInfo();
  g_VersionText = kProgramVersion;
  if (!_PODRINFO.name.IsEmpty()) g_VersionText.Format("%s ## %s", kProgramVersion, _PODRINFO.name.GetString());
  if (CMenu* menu = GetSystemMenu(FALSE)) {
    const struct {
      UINT id;
      const char* text;
    } commands[] = {{IDM_ABOUTBOX, "О программе"}, {IDM_ADMIN, "Администрирование"},
                    {IDM_GROUP, "Групповые обработки"}, {IDM_IMPORT_XML, "Импорт XML"}};
    // Each command gets a separator above it. Its id comes back in OnSysCommand, which needs a
    // case for every entry of this table.
    for (const auto& command : commands) {
      menu->AppendMenu(MF_SEPARATOR);
      menu->AppendMenu(MF_STRING, command.id, command.text);
    }
  }
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  LoadUsers();
  CreatePages();
  SetUpButtons();
  SetUpGeometry();
  SetUpCaptions();
  LoadReferenceBooks();
  const BuildRegion region = LoadBuildRegion(g_ProgramFolder);
  ApplyBuildRegion(region);
  g_CardSettings = LoadCardSettings(g_ProgramFolder);
  CString title;
  title.Format("Vorun ПЛАТЕЖИ %s v.%s", region.name.GetString(), g_VersionText.GetString());
  SetWindowText(title);
  Invalidate();
  ScanRegister();
  LoadContractTypes();
  dog_index.ReindexContracts(true);
  m_Inn.SetWindowText("");
  // The INN field starts with the number of the register's first enterprise and stays empty when
  // the register is empty.
  if (!g_EnterpriseRegister.empty()) m_Inn.SetWindowText(InnOfKey(g_EnterpriseRegister.front().INN));
  m_Search.ShowWindow(SW_SHOW);
  SetUpProductLabel();
  for (CThemeButton* button : {&m_BtnRefBooks, &m_BtnExchange, &m_BtnRegistry, &m_BtnMenu, &m_BtnImport})
    ShowCommandButton(*button);
  return TRUE;
}

// The users list: every user not marked hidden who can log in (an empty stored form, as
// the built-in user's, lets nobody in), carrying its position in g_Users.
void CVorunDlg::LoadUsers() {
  g_Users.Load(g_ProgramFolder);
  g_Users.AppendBuiltInUser(_PODRINFO.user, _PODRINFO.id);
  m_UserList.ResetContent();
  for (size_t i = 0; i < g_Users.users.size(); ++i) {
    if (g_Users.users[i].hide != 0 || g_Users.users[i].acros.IsEmpty()) continue;
    // The box sorts its names, so a row number is not a position in g_Users: with B at 0 and A at
    // 1, row 0 shows A and carries 1. OnBtnLogin reads the carried number.
    const int item = m_UserList.AddString(g_Users.users[i].name);
    m_UserList.SetItemData(item, i);
  }
  // p_USER points into the list that was just reloaded, so an earlier value could no longer be
  // used.
  p_USER = nullptr;
  g_UserName.Empty();
  m_Password.SetWindowText("");
  m_Password.LimitText(129);
}

void CVorunDlg::SetUpButtons() {
  const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  m_Login.SetBitmap(205, white);
  m_Sites.SetBitmap(205, white);
  m_Sites.SetLook(1);
  m_Search.SetLook(1);
  // The icon buttons name their commands in their tips.
  const struct {
    CThemeButton* button;
    UINT bitmap;
    COLORREF transparent;
    const char* tip;
  } buttons[] = {{&m_BtnRefBooks, 199, white, "Справочники"},
                 {&m_BtnRegistry, 319, blue, "Реестр предприятий"},
                 {&m_BtnExchange, 318, white, "Обмен данными XML"},
                 {&m_BtnMenu, 198, red, "Документы, отчеты, групповые обработки, импорт ЕГРЮЛ, отладка"},
                 {&m_BtnImport, 339, red, "Импорт расчетов"}};
  // A further icon button needs an entry in this table and also one in the template,
  // DoDataExchange, the message map and the ShowCommandButton loop of OnInitDialog.
  for (const auto& b : buttons) {
    b.button->SetBitmap(b.bitmap, b.transparent);
    b.button->SetLook(0);
    b.button->SetToolTipText(b.tip);
  }
}

// The workspace stays hidden until an enterprise is opened: the window shrinks to the
// top of the enterprise caption.
void CVorunDlg::SetUpGeometry() {
  const CRect window = vorun_dlg::WindowRectOf(*this);
  CRect caption = vorun_dlg::WindowRectOf(m_EnterpriseCaption);
  g_FullHeight = window.Height();
  // Both tops must still be in screen coordinates here, so this comes before ScreenToClient
  // changes the caption. A window top of 100 and a caption top of 210 give a collapsed height of
  // 110.
  g_CollapsedHeight = caption.top - window.top;
  ScreenToClient(&caption);
  g_TabTop = caption.bottom + 2;
  // Only the height changes: the zero position is ignored because of SWP_NOMOVE, and the width is
  // passed back as measured.
  SetWindowPos(nullptr, 0, 0, window.Width(), g_CollapsedHeight, SWP_NOMOVE | SWP_NOZORDER);
}

void CVorunDlg::SetUpCaptions() {
  m_PeriodCaption.SetBold(TRUE).SetTextColour(RGB(0, 60, 150));
  m_PeriodCaption.SetFaceName(vorun_dlg::kSystemFont, RUSSIAN_CHARSET).SetPointSize(12);
  m_EnterpriseCaption.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
  m_EnterpriseCaption.SetFaceName(vorun_dlg::kSystemFont, RUSSIAN_CHARSET).SetPointSize(12);
}

// The eight reference books behind the wait window; a book that fails reports itself.
void CVorunDlg::LoadReferenceBooks() {
  // The wait window is modeless, so loading goes on in this function while it shows. The count "8"
  // and the bar's range are written separately and have to change together with the number of
  // steps.
  CWaitDlg wait;
  wait.Create(IDD_WAIT, this);
  wait.m_Title.SetWindowText("Загрузка справочников...");
  wait.m_Count.SetWindowText("8");
  wait.m_Progress.SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 8));
  wait.ShowWindow(SW_SHOW);
  wait.UpdateWindow();
  StartupBookSteps steps;
  steps.progress = [&wait](int step) {
    // The step callback holds the local wait window by reference, so it must not be kept after
    // this function returns. The handle test covers a window that is already gone.
    if (wait.GetSafeHwnd()) wait.m_Progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(step));
  };
  steps.loadSubjects = [] { OKTMO_SPR._loadSubjRf(); };
  LoadStartupBooks(steps);
  // The payment rules of the years, which an installation updates without a new build.
  LoadYearTables(_sprav_patch + "koef_year.xml");
  if (wait.GetSafeHwnd()) wait.DestroyWindow();
}

void CVorunDlg::SetUpProductLabel() {
  m_ProductLabel.SetFaceName(vorun_dlg::kSystemFont, RUSSIAN_CHARSET).SetPointSize(12);
  m_ProductLabel.SetTextColour(RGB(200, 200, 200));
  m_ProductLabel.SetBackground(RGB(100, 100, 100), RGB(100, 100, 100), FALSE);
  CString text;
  text.Format("  Vorun ПЛАТЕЖИ v.%s\n  ПРИРОДОПОЛЬЗОВАТЕЛЬ", kProgramVersion);
  m_ProductLabel.SetWindowText(text);
  CRect group = vorun_dlg::WindowRectOf(m_LoginGroup);
  ScreenToClient(&group);
  // The top moves down by 6 and the height shrinks by 6, so the bottom edges agree: a group at 20
  // with height 90 gives a label from 26 to 110.
  m_ProductLabel.MoveWindow(group.left, group.top + 6, group.Width(), group.Height() - 6);
}

// Reached from the button and from Enter in the password field. The password must be non-empty,
// then a user must be chosen, then the password must match; a failure shows its message and
// changes no login state. With a user already logged in the call does nothing.
void CVorunDlg::OnBtnLogin() {
  if (p_USER) return;
  CString password;
  m_Password.GetWindowText(password);
  if (password.IsEmpty()) {
    AfxMessageBox("Введите пароль!");
    m_Password.SetFocus();
    Invalidate();
    return;
  }
  const int item = m_UserList.GetCurSel();
  const long position = item < 0 ? -1 : static_cast<long>(m_UserList.GetItemData(item));
  // No selection becomes -1. The upper bound covers a position stored when the box was filled that
  // no longer fits the list.
  if (position < 0 || position >= static_cast<long>(g_Users.users.size())) {
    AfxMessageBox("Выберите пользователя!\nВозможно список пользователей изменен и необходимо перезапустить программу.");
    Invalidate();
    return;
  }
  _USER_REC& user = g_Users.users[position];
  if (!VerifyUserPassword(password, user.acros)) {
    AfxMessageBox("Введите правильный пароль.");
    Invalidate();
    return;
  }
  // This is the address of an element of g_Users.users, not a copy, so the list must not be
  // reloaded or grown while the user is logged in.
  p_USER = &user;
  g_UserName = user.name;
  user.logged_in = 1;
  m_Login.SetBitmap(279, RGB(255, 255, 255));
  m_Login.SetWindowText("Выход");
  m_Password.SetSel(0, -1);
  m_Password.SetWindowText("");
  m_Password.EnableWindow(FALSE);
  m_UserList.EnableWindow(FALSE);
  // The folder is named by the user's id: a temp folder ending in "Temp\" and id 7 give "Temp\7\".
  // g_TempFolder has to end with a separator, since none is added before the id. The folder is
  // created before documents are directed to it.
  g_UserTempFolder.Format("%s%ld\\", g_TempFolder.GetString(), static_cast<long>(user.id));
  CreateFolder(g_UserTempFolder);
  SetShownDocumentFolder(g_UserTempFolder);
  for (CWnd* control : {static_cast<CWnd*>(&m_UserList), static_cast<CWnd*>(&m_Password),
                        static_cast<CWnd*>(&m_Login), static_cast<CWnd*>(&m_LoginGroup)})
    control->ShowWindow(SW_HIDE);
  // The label covers the same area as the login controls, so they are hidden first.
  m_ProductLabel.ShowWindow(SW_SHOW);
  m_Inn.SetReadOnly(FALSE);
  m_Sites.EnableWindow(TRUE);
  m_Search.EnableWindow(TRUE);
  Invalidate();
}

// A non-empty site list counts as an open enterprise. A refusal without text shows no message and
// is seen only in the false result, so callers must test that result.
bool CVorunDlg::CommandAllowed(UINT id) {
  const CommandCheck check = CheckMainCommand(id, p_USER, !g_SiteList.empty());
  if (!check.refusal.IsEmpty()) AfxMessageBox(check.refusal);
  return check.allowed;
}

// The result of OpenCommandWindow is not used: an allowed command for which no window was set does
// nothing.
void CVorunDlg::RunCommandWindow(UINT id) {
  if (CommandAllowed(id)) OpenCommandWindow(id);
}

void CVorunDlg::OnBtnRefBooks() { RunCommandWindow(IDC_BTN_REFBOOKS); }
void CVorunDlg::OnBtnExchange() { RunCommandWindow(IDC_BTN_EXCHANGE); }
void CVorunDlg::OnBtnImport() { RunCommandWindow(IDC_BTN_IMPORT); }

void CVorunDlg::OnBtnRegistry() {
  if (!CommandAllowed(IDC_BTN_REGISTRY)) return;
  // Loaded on each press, after the check and before the window opens, so a refused command costs
  // no loading.
  g_StuffReference.LoadStuffReference();
  OpenCommandWindow(IDC_BTN_REGISTRY);
}

// This check covers only showing the menu; the chosen item is checked again under its own id in
// OnMenuCommand.
void CVorunDlg::OnBtnMenu() {
  if (!CommandAllowed(IDC_BTN_MENU)) return;
  TrackMenuAtButton(this, IDR_MAIN_MENU, IDC_BTN_MENU);
}

void CVorunDlg::OnMenuCommand(UINT id) {
  // Group processing leaves before the common check because _OpenGroupProcessing makes its own;
  // checking here as well would show a refusal twice.
  if (id == ID_MENU_GROUP) {
    _OpenGroupProcessing();
    return;
  }
  if (!CommandAllowed(id)) return;
  // The debug window is opened directly and not through the table of command windows.
  if (id == ID_MENU_DEBUG) {
    ShowDebugWindow();
    DebugTrace("Начало отладки", -1, 0);
    return;
  }
  OpenCommandWindow(id);
}

void CVorunDlg::_OpenGroupProcessing() {
  if (CommandAllowed(ID_MENU_GROUP)) OpenCommandWindow(ID_MENU_GROUP);
}

void CVorunDlg::OnSysCommand(UINT id, LPARAM lParam) {
  switch (id) {
    case IDM_ABOUTBOX: {
      CAboutDlg about;
      about.DoModal();
      return;
    }
    case IDM_ADMIN:
      RunCommandWindow(IDM_ADMIN);
      return;
    case IDM_GROUP:
      // The check uses the system-menu id, but the window is registered under ID_MENU_GROUP, so
      // RunCommandWindow with IDM_GROUP would find none.
      if (CommandAllowed(IDM_GROUP)) OpenCommandWindow(ID_MENU_GROUP);
      return;
    case IDM_IMPORT_XML:
      RunCommandWindow(IDM_IMPORT_XML);
      return;
    default:
      // The system's own commands, such as move, minimise and close, must reach the base class or
      // the window stops obeying them.
      CDialog::OnSysCommand(id, lParam);
  }
}

// Minimised, the window shows its icon in the middle.
void CVorunDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Centres a 32-pixel icon, rounding an odd remainder up: a client width of 41 gives (41 - 32 +
  // 1) / 2 = 5.
  dc.DrawIcon((client.Width() - 32 + 1) / 2, (client.Height() - 32 + 1) / 2, m_hIcon);
}

HCURSOR CVorunDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

// The program ends only when nothing unsaved is lost: a failed save keeps it running.
void CVorunDlg::OnCancel() {
  // With nothing changed the user only confirms leaving, and the enterprise is closed before the
  // dialog ends. EndDialog lets DoModal return to InitInstance, which then stops the payer loader.
  if (!g_bDataChanged) {
    if (AfxMessageBox("Выйти из программы?", MB_YESNO) != IDYES) return;
    _CloseEnterprise();
    EndDialog(IDCANCEL);
    return;
  }
  const int answer = AfxMessageBox("Данные изменены.\n\nСохранить изменения?", MB_YESNOCANCEL);
  if (answer == IDCANCEL) return;
  if (answer == IDNO) {
    g_bDataChanged = 0;
    EndDialog(IDCANCEL);
    return;
  }
  // The enterprise is closed only after a successful save, so after a failure the data is still
  // open for another try.
  if (!_SaveData()) return;
  _CloseEnterprise();
  EndDialog(IDCANCEL);
}

// Shows one notice at a time, replacing an earlier one. The window is modeless and has no parent;
// it stays until CloseNotice or the destructor removes it. Null or empty text leaves the text of
// the window's template.
void CVorunDlg::ShowNotice(const char* text) {
  CloseNotice();
  m_pNotice = new CDlg_WaitPacket(nullptr);
  m_pNotice->Create(IDD_WAIT_PACKET, nullptr);
  if (text && *text) m_pNotice->m_Text.SetWindowText(text);
  m_pNotice->ShowWindow(SW_SHOW);
}

// May be called with no notice open. The window is destroyed before its object is deleted, and the
// pointer is reset so that a second call or the destructor does not delete it again.
void CVorunDlg::CloseNotice() {
  if (!m_pNotice) return;
  if (m_pNotice->GetSafeHwnd()) m_pNotice->DestroyWindow();
  delete m_pNotice;
  m_pNotice = nullptr;
}
