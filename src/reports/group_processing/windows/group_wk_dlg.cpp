/*
 * Lays the group-processing panel out in code, fills its boxes and turns what the user sets there
 * into report requests or jobs. A report button passes its control id to RunReportCommand, which
 * looks the command up, fills req through ReadSettings, makes its checks and hands req to
 * g_WorkspaceHost. The zero-accruals job instead reads the period and the enterprise files into
 * members and works on them under a GroupJob. Both paths start from inn_v, which the INN list
 * workbook fills. The order and leading digits of the combo entries carry meaning, so OnInitDialog
 * and the code that reads the boxes have to change together.
 */
#include "reports/group_processing/windows/group_wk_dlg.h"

#include <cstdlib>

#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "exchange/bulk/payer_workbooks.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "refbooks/region_old_ref.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/predpr_kv_sum.h"
#include "reports/group_processing/zero_accruals.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/report_folder.h"
#include "ui/wait_progress.h"
#include "workspace/oktmo_pick.h"
#include "workspace/workspace_host.h"

namespace group_wk_dlg {

const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// An automatic check box flips its own mark on a click, so the code only reads it with GetCheck
// and never toggles it.
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The editable kind of combo box, used for the years: a year can be typed as well as picked, so a
// box may hold text with no entry selected. kList allows a pick only.
const DWORD kEditCombo = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kReadOnly = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kHeading = SS_LEFT | SS_CENTERIMAGE;
// The style of a disabled button. It differs by one underscore from kOff_ below, which is the
// message text.
const DWORD kOff = kButton | WS_DISABLED;

const char kNoRights[] = "Отсутствуют необходимые права.";  // string 32783
const char kOff_[] = "Отключено";

// The buttons in three columns of 128 units.
constexpr int kCol[] = {6, 139, 272};
// Columns start at 6, 139 and 272, so a width of 128 leaves a gap of 5 units between them and ends
// the last one at 400, inside the 406 units of the window.
constexpr int kW = 128;

// column is an index into kCol, 0 to 2, and is not checked. Btn(1041, ..., 1, 148), for example,
// gives a button at x = 139, y = 148, 128 wide and 14 high.
DialogItem Btn(int id, const char* text, int column, int y, DWORD style = kButton) {
  return {id, "BUTTON", text, style, kCol[column], y, kW, 14};
}
// Hidden and disabled in the template.
DialogItem Hidden(int id, const char* text, int column, int y) {
  // Both states are set: hiding takes the button off the screen, and disabling keeps it from
  // acting should it be shown again. Because it is not seen, a visible button may take the same
  // cell, as 510 does with 507.
  DialogItem item = Btn(id, text, column, y, kOff);
  item.hidden = true;
  return item;
}

// The initializer of this constant registers the template during static initialization, before any
// CGroupWKdlg can be shown; the value itself is not read here. The ids written as plain numbers
// have to match the entries of the message map below, since nothing else ties a button to its
// handler.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_GROUP_WK, "Групповые обработки", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 406,
    439, "MS Sans Serif", 8,
    {
        {IDC_GW_REPORTS_HEADING, "STATIC", "По отчетам", kHeading, 4, 4, 398, 13},
        // The INN list.
        {IDC_GW_INN_LIST, "BUTTON", "Список", kCheck, 8, 22, 40, 10},
        {IDC_GW_INN_PATH, "STATIC", "", SS_RIGHT | SS_ENDELLIPSIS, 52, 23, 290, 8},
        {IDC_GW_INN_COUNT, "STATIC", "", SS_CENTER, 346, 23, 54, 8},
        // The OKTMO code, the subdivision and the user.
        {IDC_GW_OKTMO_PICK, "BUTTON", "ОКТМО ...", kButton, 6, 37, 50, 14},
        {IDC_GW_OKTMO, "EDIT", "", kEdit, 60, 38, 56, 12},
        {IDC_GW_OKTMO_NAME, "EDIT", "", kReadOnly, 120, 38, 200, 12},
        {-1, "STATIC", "Подр. №", SS_RIGHT, 324, 40, 40, 8},
        {IDC_GW_SUBDIVISION, "EDIT", "", kEdit, 368, 38, 32, 12},
        {-1, "STATIC", "Пользователь:", SS_LEFT, 8, 57, 56, 8},
        {IDC_GW_USER, "COMBOBOX", "", kList, 66, 55, 150, 200},
        {IDC_GW_KPP_SPLIT, "BUTTON", "Деление по КПП", kCheck, 226, 56, 80, 10},
        {IDC_GW_NO_ERRORS, "BUTTON", "без ошибок", kCheck, 318, 56, 70, 10},
        // The period.
        {-1, "STATIC", "Расчеты с год:", SS_LEFT, 8, 75, 56, 8},
        {IDC_GW_YEAR_FROM, "COMBOBOX", "", kEditCombo, 66, 73, 44, 200},
        {-1, "STATIC", "период:", SS_RIGHT, 112, 75, 32, 8},
        {IDC_GW_KV_FROM, "COMBOBOX", "", kList, 148, 73, 46, 100},
        {-1, "STATIC", "по год/кв", SS_RIGHT, 198, 75, 40, 8},
        {IDC_GW_YEAR_TO, "COMBOBOX", "", kEditCombo, 242, 73, 44, 200},
        {IDC_GW_KV_TO, "COMBOBOX", "", kList, 290, 73, 30, 100},
        // The substance, the hazard class, the sums and the kind of impact.
        {IDC_GW_SUBST, "EDIT", "", kEdit, 6, 92, 40, 12},
        {IDC_GW_SUBST_PICK, "BUTTON", "вещество ...", kButton, 50, 91, 56, 14},
        {IDC_GW_SUBST_NAME, "EDIT", "", kReadOnly, 110, 92, 290, 12},
        {IDC_GW_HAZARD, "EDIT", "", kEdit, 6, 110, 20, 12},
        {-1, "STATIC", "класса опасности", SS_LEFT, 30, 112, 66, 8},
        {-1, "STATIC", "сумма от", SS_RIGHT, 98, 112, 34, 8},
        {IDC_GW_SUM_FROM, "EDIT", "", kEdit, 136, 110, 50, 12},
        {-1, "STATIC", "до", SS_RIGHT, 188, 112, 12, 8},
        {IDC_GW_SUM_TO, "EDIT", "", kEdit, 204, 110, 50, 12},
        {-1, "STATIC", "р.", SS_LEFT, 258, 112, 10, 8},
        {IDC_GW_IMPACT, "COMBOBOX", "", kList, 272, 110, 128, 120},
        // The dates and the district row, which the window never shows.
        {-1, "STATIC", "с", SS_RIGHT, 4, 130, 8, 8},
        {IDC_GW_DATE_FROM, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 16, 128, 62, 13},
        {-1, "STATIC", "по", SS_RIGHT, 82, 130, 12, 8},
        {IDC_GW_DATE_TO, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 98, 128, 62, 13},
        {IDC_GW_PLACED_IN_RAION, "BUTTON", "Размещено в районе:", kOff, 166, 128, 80, 14, 0, true},
        {IDC_GW_RAION_PICK, "BUTTON", "...", kOff, 248, 128, 16, 14, 0, true},
        {IDC_GW_RAION, "EDIT", "", kReadOnly | WS_DISABLED, 268, 129, 60, 12, 0, true},
        {IDC_GW_OKATO_ACCRUALS, "BUTTON", "Начислено по ОКАТО", kOff, 330, 128, 70, 14, 0, true},
        // The jobs over the enterprise files.
        Btn(1040, "Начислено", 0, 148),
        Btn(1041, "Отходы по полигонам", 1, 148),
        Hidden(1042, "По разделам", 2, 148),
        Btn(1048, "Нулевые расчеты", 2, 148),
        Hidden(1049, "Отходы по районам", 0, 164),
        Btn(1213, "ПНООЛР", 0, 164),
        Btn(1216, "ПДВ", 1, 164),
        Btn(1219, "Орг. Сброс", 2, 164),
        Btn(1220, "Ливневка", 0, 180),
        Btn(IDC_GW_MIGRATION, "Миграция", 1, 180),
        Btn(IDC_GW_CHECK_FKKO, "518. Проверка ФККО", 1, 180),
        Btn(IDC_GW_SET_CATEGORIES, "Установить категории", 2, 180),
        Btn(IDC_GW_TEST_TASK, "test TASK", 0, 196),
        Btn(IDC_GW_LANDFILL_CODES, "Коды полигонов", 1, 196, kOff),
        Btn(IDC_GW_IMPORT_GRORO, "Импорт ГРОРО", 2, 196, kOff),
        Btn(IDC_GW_CHECK_INN, "Проверка ИНН", 0, 212, kOff),
        Btn(IDC_GW_BPK, "Корр БПК", 1, 212, kOff),
        Btn(IDC_GW_CHECK_OKTMO, "проверка ОКТМО", 2, 212, kOff),
        Btn(IDC_GW_TEST, "test", 0, 228, kOff),
        Btn(IDC_GW_LIMITS, "!Лимиты", 1, 228, kOff),
        Btn(IDC_GW_PDV_OFF, "!ПДВ", 2, 228, kOff),
        // The reports.
        Btn(1043, "500. Стационарные", 0, 248),
        Btn(1044, "501. Передвижные", 1, 248),
        Btn(1046, "502. Сбросы - организов.", 2, 248),
        Btn(1047, "503. Ливневка", 0, 264),
        Btn(1050, "504. Отходы", 1, 264),
        Hidden(IDC_GW_REP_507, "507. Сводный - начисление", 2, 264),
        Btn(1056, "510. Сбросы все", 2, 264),
        Btn(1058, "511. Отходы по ИНН", 0, 280),
        Btn(1059, "512. Стац. по ИНН", 1, 280),
        Btn(1060, "513. Сбросы по ИНН", 2, 280),
        Btn(1061, "514. ПНВОС", 0, 296),
        Btn(1066, "515. Отчет", 1, 296),
        Btn(IDC_GW_REP_516, "516. Отчет", 2, 296),
        Btn(1068, "517. Начисл. по районам", 0, 312),
        Btn(1070, "519. Отходы, коэф. 0.3", 1, 312),
        Btn(1071, "520. Отходы. Право", 2, 312),
        Hidden(1214, "521. МСП в году", 0, 328),
        Hidden(1222, "522. ПНООЛР в году", 1, 328),
        Hidden(1226, "531. НДС в году", 2, 328),
        Hidden(1224, "529. ПДВ в году", 0, 328),
        Btn(1072, "523. НВОС по ОКВЭД", 0, 328),
        Btn(1073, "524. НВОС от 0.1%", 1, 328),
        Btn(1074, "525. Корректирующие", 2, 328),
        Btn(1075, "526. Сальдо Календарное", 0, 344),
        Btn(1078, "527. Сальдо Календарное ФК", 1, 344),
        Btn(1062, "536. Обработано начислений", 2, 344),
        Btn(1225, "530. Движение отходов", 0, 360),
        Btn(1229, "535. Данные ливневки", 1, 360),
        Btn(1634, "537. Сбросы по ОКВЭД", 2, 360),
        Btn(IDC_GW_CONTACTS, "!Контакты", 2, 360, kOff),
        // Maintenance of the base.
        {IDC_GW_BASE_HEADING, "STATIC", "База данных", kHeading, 4, 380, 398, 13},
        Btn(IDC_GW_REINDEX_SITES, "Переиндексировать предприятия", 0, 398),
        Btn(IDC_GW_REINDEX_CONTRACTS, "Переиндексировать договоры", 1, 398),
        Btn(IDC_GW_REMOVE_LIQUIDATED, "Удаление Ликвидир.", 2, 398),
        Btn(IDC_GW_CONTRACT_TYPES, "Типы договоров...", 0, 414),
        Btn(IDC_GW_TASK_TYPES, "Типы задач...", 1, 414),
        {IDC_GW_REPORT_FOLDER, "BUTTON", "Папка отчетов", kButton, 272, 414, 62, 14},
        {IDCANCEL, "BUTTON", "Выход", kButton, 338, 414, 62, 14},
    }});

CString Number(long n) {
  CString text;
  text.Format("%ld", n);
  return text;
}

// The integer of a box's selected entry; 0 without a selection or with fewer than two
// entries.
int SelectedNumber(const CComboBox& box) {
  const int selected = box.GetCurSel();
  if (selected < 0 || box.GetCount() < 2) return 0;
  CString text;
  box.GetLBText(selected, text);
  // atoi stops at the first character that is not a digit, so the entries may carry words after
  // their number: "5 (год)" gives 5 and "2. Передвижные" gives 2. An entry without a leading
  // number, such as "Все виды", gives 0.
  return std::atoi(text);
}

// Drops the time of day. The pickers are set from the current moment, so a picker set at 14:35
// would otherwise carry 14:35 into the request; here it becomes 00:00 of the same day.
CTime DayOf(const CDateTimeCtrl& picker) {
  CTime time;
  picker.GetTime(time);
  return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

// The text exactly as the control holds it: not trimmed, not checked, and empty for an empty box.
CString TextOf(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}

// Roles 1, 2 and 3 pass. A null user, meaning that there is none to ask about, is refused like any
// other role.
bool HasReportRole(const _USER_REC* user) { return user && user->rol >= 1 && user->rol <= 3; }

}  // namespace group_wk_dlg

// One set of hooks for the whole program, built at the first call. Returning a reference lets
// another part assign its function here at any time, even during static initialization, and the
// buttons pick it up at the next click.
GroupWindowHooks& GetGroupWindowHooks() {
  static GroupWindowHooks hooks;
  return hooks;
}

// A new report button needs a template item, an entry here, a handler that passes the same id, and
// a command that FindGroupReportCommand returns for that id. Without the last one the click does
// nothing and shows no message. The error list and the payer import use ON_COMMAND because they
// arrive as commands and not as clicks of a button in the template.
BEGIN_MESSAGE_MAP(CGroupWKdlg, CDialog)
  ON_BN_CLICKED(IDC_GW_INN_LIST, &CGroupWKdlg::OnChkInnList)
  ON_BN_CLICKED(IDC_GW_REINDEX_SITES, &CGroupWKdlg::OnBtnReindexSites)
  ON_BN_CLICKED(IDC_GW_REINDEX_CONTRACTS, &CGroupWKdlg::OnBtnReindexContracts)
  ON_BN_CLICKED(IDC_GW_CONTRACT_TYPES, &CGroupWKdlg::OnBtnContractTypes)
  ON_BN_CLICKED(IDC_GW_TASK_TYPES, &CGroupWKdlg::OnBtnTaskTypes)
  ON_BN_CLICKED(IDC_GW_REPORT_FOLDER, &CGroupWKdlg::OnBtnReportFolder)
  ON_BN_CLICKED(IDC_GW_CHECK_INN, &CGroupWKdlg::OnBtnDisabled)
  ON_BN_CLICKED(IDC_GW_BPK, &CGroupWKdlg::OnBtnDisabled)
  ON_BN_CLICKED(IDC_GW_CHECK_OKTMO, &CGroupWKdlg::OnBtnDisabled)
  ON_BN_CLICKED(IDC_GW_TEST, &CGroupWKdlg::OnBtnDisabled)
  ON_BN_CLICKED(IDC_GW_IMPORT_GRORO, &CGroupWKdlg::OnBtnImportGroro)
  ON_BN_CLICKED(IDC_GW_LIMITS, &CGroupWKdlg::OnBtnNothing)
  ON_BN_CLICKED(IDC_GW_PDV_OFF, &CGroupWKdlg::OnBtnNothing)
  ON_BN_CLICKED(IDC_GW_REP_507, &CGroupWKdlg::OnBtnNothing)
  ON_BN_CLICKED(IDC_GW_RAION_PICK, &CGroupWKdlg::OnBtnGetRaion2)
  ON_BN_CLICKED(IDC_GW_SUBST_PICK, &CGroupWKdlg::OnBtnSubstance)
  ON_EN_CHANGE(IDC_GW_SUBST, &CGroupWKdlg::OnChangeSubstanceCode)
  ON_BN_CLICKED(IDC_GW_OKTMO_PICK, &CGroupWKdlg::OnBtnOktmo)
  ON_COMMAND(IDC_GW_SHOW_ERRORS, &CGroupWKdlg::OnShowErrors)
  ON_COMMAND(IDC_GW_IMPORT_PAYERS, &CGroupWKdlg::OnImportPayers)
  ON_BN_CLICKED(1048, &CGroupWKdlg::OnBtnNulRaschet)
  ON_BN_CLICKED(1043, &CGroupWKdlg::OnBtnRep500)
  ON_BN_CLICKED(1044, &CGroupWKdlg::OnBtnRep501)
  ON_BN_CLICKED(1046, &CGroupWKdlg::OnBtnRep502)
  ON_BN_CLICKED(1047, &CGroupWKdlg::OnBtnRep503)
  ON_BN_CLICKED(1050, &CGroupWKdlg::OnBtnRep504)
  ON_BN_CLICKED(IDC_GW_PLACED_IN_RAION, &CGroupWKdlg::OnBtnRep508)
  ON_BN_CLICKED(IDC_GW_OKATO_ACCRUALS, &CGroupWKdlg::OnBtnRep509)
  ON_BN_CLICKED(1056, &CGroupWKdlg::OnBtnRep510)
  ON_BN_CLICKED(1058, &CGroupWKdlg::OnBtnRep511)
  ON_BN_CLICKED(1059, &CGroupWKdlg::OnBtnRep512)
  ON_BN_CLICKED(1060, &CGroupWKdlg::OnBtnRep513)
  ON_BN_CLICKED(1061, &CGroupWKdlg::OnBtnRep514)
  ON_BN_CLICKED(1066, &CGroupWKdlg::OnBtnRep515)
  ON_BN_CLICKED(1068, &CGroupWKdlg::OnBtnRep517)
  ON_BN_CLICKED(1070, &CGroupWKdlg::OnBtnRep519)
  ON_BN_CLICKED(1071, &CGroupWKdlg::OnBtnRep520)
  ON_BN_CLICKED(1214, &CGroupWKdlg::OnBtnRep521)
  ON_BN_CLICKED(1222, &CGroupWKdlg::OnBtnRep522)
  ON_BN_CLICKED(1072, &CGroupWKdlg::OnBtnRep523)
  ON_BN_CLICKED(1073, &CGroupWKdlg::OnBtnRep524)
  ON_BN_CLICKED(1074, &CGroupWKdlg::OnBtnRep525)
  ON_BN_CLICKED(1075, &CGroupWKdlg::OnBtnRep526)
  ON_BN_CLICKED(1078, &CGroupWKdlg::OnBtnRep527)
  ON_BN_CLICKED(1224, &CGroupWKdlg::OnBtnRep529)
  ON_BN_CLICKED(1225, &CGroupWKdlg::OnBtnRep530)
  ON_BN_CLICKED(1226, &CGroupWKdlg::OnBtnRep531)
  ON_BN_CLICKED(IDC_GW_CONTACTS, &CGroupWKdlg::OnBtnRep532)
  ON_BN_CLICKED(1229, &CGroupWKdlg::OnBtnRep535)
  ON_BN_CLICKED(1062, &CGroupWKdlg::OnBtnRep536)
  ON_BN_CLICKED(1634, &CGroupWKdlg::OnBtnRep537)
  ON_BN_CLICKED(IDC_GW_REMOVE_LIQUIDATED, &CGroupWKdlg::OnBtnRep539)
  ON_BN_CLICKED(IDC_GW_NACHISLENO, &CGroupWKdlg::OnBtnNachisleno)
  ON_BN_CLICKED(IDC_GW_PO_RAZDELAM, &CGroupWKdlg::OnBtnPoRazdelam)
  ON_BN_CLICKED(IDC_GW_MIGRATION, &CGroupWKdlg::OnBtnMigracia)
  ON_BN_CLICKED(IDC_GW_OTHOD_POLYHON, &CGroupWKdlg::OnBtnOthodPolyhon)
  ON_BN_CLICKED(IDC_GW_OTHOD_RAION, &CGroupWKdlg::OnBtnOthodRaion)
  ON_BN_CLICKED(IDC_GW_PNOOLR, &CGroupWKdlg::OnBtnPnoolr)
  ON_BN_CLICKED(IDC_GW_PDV, &CGroupWKdlg::OnBtnPdv)
  ON_BN_CLICKED(IDC_GW_ORG_SBROS, &CGroupWKdlg::OnBtnOrgSbros)
  ON_BN_CLICKED(IDC_GW_LIVNEVKA, &CGroupWKdlg::OnBtnLivnevka)
  ON_BN_CLICKED(IDC_GW_REP_516, &CGroupWKdlg::OnBtnRep516)
  ON_BN_CLICKED(IDC_GW_CHECK_FKKO, &CGroupWKdlg::OnBtnCheckFkko)
  ON_BN_CLICKED(IDC_GW_LANDFILL_CODES, &CGroupWKdlg::OnBtnLandfillCodes)
  ON_BN_CLICKED(IDC_GW_TEST_TASK, &CGroupWKdlg::OnBtnTestTask)
  ON_BN_CLICKED(IDC_GW_SET_CATEGORIES, &CGroupWKdlg::OnBtnSetCategories)
END_MESSAGE_MAP()

CGroupWKdlg::CGroupWKdlg(CWnd* parent) : CDialog(IDD_GROUP_WK, parent) {}

// The two g_ flags are global and outlive the window, so they are cleared here however it was
// closed; left set, they would carry the state of this window's jobs into later work.
CGroupWKdlg::~CGroupWKdlg() {
  g_bBatchMode = 0;
  g_bKeepRunning = 0;
  running = 0;
}

// Binds each member to its control by id. Until this has run the members have no window behind
// them, so nothing may fill or read them earlier, the constructor included.
void CGroupWKdlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_GW_KPP_SPLIT, m_KppSplit);
  DDX_Control(dx, IDC_GW_NO_ERRORS, m_NoErrors);
  DDX_Control(dx, IDC_GW_INN_LIST, m_InnList);
  DDX_Control(dx, IDC_GW_OKTMO_NAME, m_OktmoName);
  DDX_Control(dx, IDC_GW_OKTMO, m_Oktmo);
  DDX_Control(dx, IDC_GW_SUBDIVISION, m_Subdivision);
  DDX_Control(dx, IDC_GW_SUBST_NAME, m_SubstName);
  DDX_Control(dx, IDC_GW_SUBST, m_Subst);
  DDX_Control(dx, IDC_GW_HAZARD, m_Hazard);
  DDX_Control(dx, IDC_GW_SUM_FROM, m_SumFrom);
  DDX_Control(dx, IDC_GW_SUM_TO, m_SumTo);
  DDX_Control(dx, IDC_GW_RAION, m_Raion);
  DDX_Control(dx, IDC_GW_USER, m_User);
  DDX_Control(dx, IDC_GW_IMPACT, m_Impact);
  DDX_Control(dx, IDC_GW_KV_TO, m_KvTo);
  DDX_Control(dx, IDC_GW_YEAR_TO, m_YearTo);
  DDX_Control(dx, IDC_GW_KV_FROM, m_KvFrom);
  DDX_Control(dx, IDC_GW_YEAR_FROM, m_YearFrom);
  DDX_Control(dx, IDC_GW_DATE_TO, m_DateTo);
  DDX_Control(dx, IDC_GW_DATE_FROM, m_DateFrom);
  DDX_Control(dx, IDC_GW_INN_COUNT, m_InnCount);
  DDX_Control(dx, IDC_GW_INN_PATH, m_InnPath);
  DDX_Control(dx, IDC_GW_BASE_HEADING, m_BaseHeading);
  DDX_Control(dx, IDC_GW_REPORTS_HEADING, m_ReportsHeading);
}

BOOL CGroupWKdlg::OnInitDialog() {
  // The base call comes first because it runs DoDataExchange, which attaches the control members
  // used below.
  CDialog::OnInitDialog();
  const CTime now = CTime::GetCurrentTime();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_DateFrom, &m_DateTo}) {
    picker->SetRange(&low, &high);
    picker->SetTime(now);
  }
  const int year = now.GetYear();
  for (CComboBox* box : {&m_YearFrom, &m_YearTo}) {
    for (int y = 2000; y <= 2050; ++y) box->AddString(group_wk_dlg::Number(y));
    // The entries run from 2000 in steps of one, so the position is the year minus 2000: 2024 is
    // entry 24. A current year outside 2000 to 2050 leaves the box without a selection. A change
    // of the first year has to be made in the loop, in the test and in the subtraction.
    box->SetCurSel(year >= 2000 && year <= 2050 ? year - 2000 : -1);
  }
  // The leading digit of each entry is the value that SelectedNumber returns, so the wording after
  // it is free but the digit is not. The whole-year entry, 5, exists only for the start of the
  // period.
  for (const char* text : {"1", "2", "3", "4", "5 (год)"}) m_KvFrom.AddString(text);
  for (const char* text : {"1", "2", "3", "4"}) m_KvTo.AddString(text);
  // These too are read by their leading digit: the first entry yields 0, which stands for all
  // kinds, and the others 1 to 4.
  for (const char* text : {"Все виды", "1. Стационарные", "2. Передвижные", "3. Сбросы", "4. Отходы"})
    m_Impact.AddString(text);
  for (CComboBox* box : {&m_KvFrom, &m_KvTo, &m_Impact}) box->SetCurSel(0);
  // "Миграция" and "!Контакты" share their cells with "518. Проверка ФККО" and "537. Сбросы по
  // ОКВЭД", so showing them again would put two buttons in one place. The other two are merely
  // disabled in the template and disappear here.
  for (int id : {IDC_GW_MIGRATION, IDC_GW_LIMITS, IDC_GW_PDV_OFF, IDC_GW_CONTACTS}) GetDlgItem(id)->ShowWindow(SW_HIDE);
  m_InnList.SetCheck(BST_UNCHECKED);
  for (LinkLabel* heading : {&m_ReportsHeading, &m_BaseHeading}) {
    heading->SetEmbossed(TRUE, 1);
    heading->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
    heading->SetFaceName("System", 204);
    heading->SetPointSize(12);
  }
  m_Subdivision.SetWindowText("-1");
  m_Hazard.SetWindowText("1");
  // The window starts in the region of the default coefficients with no district chosen. region
  // and raion are set before ShowRaionText, which looks its text up by both.
  region = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  raion.Empty();
  LoadRegionFile(static_cast<int16_t>(region));
  ShowRaionText();
  // The combo box gets its entries in the order of users_v, so a selected position is also an
  // index into users_v, and ReadSettings depends on that. Giving the box a sorting style, or
  // adding entries to only one of the two, would make it report the wrong user.
  users_v = g_Users.users;
  _USER_REC all;
  all.name = "Все пользователи";
  all.id = 0;
  users_v.push_back(all);
  for (const _USER_REC& user : users_v) m_User.AddString(user.name);
  // Preselects the entry added last, "Все пользователи", whose id is 0.
  m_User.SetCurSel(static_cast<int>(users_v.size()) - 1);
  return TRUE;
}

void CGroupWKdlg::OnCancel() {
  // The flags are cleared before the messages are pumped and before the base call closes the
  // window, so the running job finds the stop request at its next poll. With no job running there
  // is nothing to stop and the window just closes.
  if (running) {
    g_bBatchMode = 0;
    running = 0;
    g_bKeepRunning = 0;
    PumpPendingMessages();
  }
  CDialog::OnCancel();
}

// The period and the INN list.

bool CGroupWKdlg::CheckQuarter() {
  // Taken from the text and not from the selection, so a typed year counts. Text that does not
  // start with a number gives 0.
  sel_year = static_cast<uint16_t>(std::atoi(group_wk_dlg::TextOf(m_YearFrom)));
  // Cleared first, so that a failed check leaves 0 here and not the quarter of an earlier run.
  sel_kv = 0;
  if (m_KvFrom.GetCurSel() >= 0 && m_KvFrom.GetCount() > 1) {
    // This is 1 to 4, or 5 when the whole year is chosen.
    sel_kv = static_cast<uint16_t>(group_wk_dlg::SelectedNumber(m_KvFrom));
    return true;
  }
  AfxMessageBox("Ошибка выбора квартала неплательщика!");
  return false;
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// arguments, and the call would not compile. The member only supplies the window's own lists to
// the shared function.
bool CGroupWKdlg::CollectEnterpriseFiles() { return ::CollectEnterpriseFiles(inn_v, files_v, keys_v); }

void CGroupWKdlg::OnChkInnList() {
  // Every click starts by dropping the old list with its path and count, so clearing the mark is
  // enough to return to work without a list.
  m_InnPath.SetWindowText("");
  m_InnCount.SetWindowText("");
  inn_v.clear();
  // Goes on only when the box itself has the focus and is now checked; otherwise the list stays
  // empty.
  if (GetFocus() != &m_InnList || m_InnList.GetCheck() != BST_CHECKED) return;
  ReadInnList();
  // Covers a cancelled file dialog, a failed read and a workbook without usable rows alike. The
  // mark is taken off so that a checked box always means a list with entries.
  if (inn_v.empty()) {
    m_InnList.SetCheck(BST_UNCHECKED);
    return;
  }
  m_InnCount.SetWindowText(group_wk_dlg::Number(static_cast<long>(inn_v.size())));
}

void CGroupWKdlg::ReadInnList() {
  CFileDialog choice(TRUE, "xls", "*.xls", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Перечень объектов (*.xls, *.xlsx, *.ods)|*.xls;*.xlsx;*.ods|", this);
  // Cancelling leaves inn_v as the caller prepared it; OnChkInnList has already emptied it.
  if (choice.DoModal() != IDOK) return;
  m_InnPath.SetWindowText(choice.GetPathName());
  WaitProgress wait;
  wait.Open("");
  const WorkbookRead read = ReadInnListWorkbook(choice.GetPathName(), inn_v, wait);
  wait.Close();
  if (read == WorkbookRead::NoOffice) g_bKeepRunning = 0;
  // A read that did not succeed may have added some rows before it stopped. They are thrown away,
  // since a partial list would silently narrow the reports and jobs to a few enterprises.
  if (read != WorkbookRead::Read) inn_v.clear();
}

// The report requests.

GroupSettings CGroupWKdlg::ReadSettings() const {
  using namespace group_wk_dlg;
  // Takes a snapshot and changes nothing in the window. The code, hazard class and sum boxes go
  // over as typed text; for report 514 the sum range is tested later, in RunReportCommand.
  GroupSettings s;
  s.year_from = SelectedNumber(m_YearFrom);
  s.kv_from = SelectedNumber(m_KvFrom);
  s.year_to = SelectedNumber(m_YearTo);
  s.kv_to = SelectedNumber(m_KvTo);
  s.hazard_class = TextOf(m_Hazard);
  s.impact_kind = m_Impact.GetCurSel() >= 0 ? SelectedNumber(m_Impact) : 0;
  s.date_from = DayOf(m_DateFrom);
  s.date_to = DayOf(m_DateTo);
  s.oktmo = TextOf(m_Oktmo);
  s.kpp_split = m_KppSplit.GetCheck() == BST_CHECKED;
  s.no_errors = m_NoErrors.GetCheck() == BST_CHECKED;
  s.subst_code = TextOf(m_Subst);
  // The keys are a copy of the INN list, so clearing or rereading the list later does not alter
  // settings already taken.
  s.keys = inn_v;
  const int user = m_User.GetCurSel();
  // The position in the box indexes users_v, the order set up in OnInitDialog. Without a valid
  // selection user_id keeps the default of GroupSettings.
  if (user >= 0 && user < static_cast<int>(users_v.size())) s.user_id = users_v[static_cast<size_t>(user)].id;
  s.sum_from = TextOf(m_SumFrom);
  s.sum_to = TextOf(m_SumTo);
  s.region = region;
  s.raion = raion;
  return s;
}

// Despite its name it sends nothing: it fills req and returns true in every case. Sending is left
// to RunReportCommand, which may still alter or drop the request.
bool CGroupWKdlg::RunGroupReport(int16_t sel, int16_t number) {
  FillGroupRequest(ReadSettings(), sel, number, req);
  return true;
}

void CGroupWKdlg::RunReportCommand(int button) {
  const GroupReportCommand* command = FindGroupReportCommand(button);
  if (!command) return;
  // The role is tested before req is touched, so a refused user leaves the previous request as it
  // was.
  if (command->needsRole123 && !group_wk_dlg::HasReportRole(HostUser())) {
    AfxMessageBox(group_wk_dlg::kNoRights);
    return;
  }
  // Has to precede PrepareGroupReport, which works on the filled req; filling afterwards would
  // overwrite what the preparation and the district choice put there.
  RunGroupReport(-1, command->number);
  const CString question = PrepareGroupReport(*command, req);
  // Comes before the question, so the user is not asked to confirm a report that would then be
  // refused for its sums.
  if (command->number == 514 && !GroupSumRangeValid(req)) {
    AfxMessageBox("Диапазон сумм выборки указан не корректно!");
    return;
  }
  // An empty question means that the report needs no confirmation. Any answer other than Yes ends
  // the command without sending.
  if (!question.IsEmpty() && AfxMessageBox(question, MB_YESNO) != IDYES) return;
  // The district is asked for last and written straight into req, over the value that came from
  // the window.
  if (command->number == 509 && !ChooseOkatoDistrict()) return;
  // Without a host the request simply stays in req and no message is shown.
  if (g_WorkspaceHost) g_WorkspaceHost->_REP_req(req);
}

bool CGroupWKdlg::ChooseOkatoDistrict() {
  // Searches by the region of the default coefficients, not by the window's region member. The
  // result is a position in OKTMO_SPR, negative when the region is not found.
  const int subject = OKTMO_SPR.FindSubjectIndex(_KOEF_DEFAULT.d_okato_reg);
  if (subject < 0) {
    AfxMessageBox("_PS < 0");
    return false;
  }
  const std::vector<_RAION>& districts = OKTMO_SPR[static_cast<size_t>(subject)].raion_v;
  ListWindow list(this);
  // Every district gets a row, in order, so the chosen row is directly an index into districts.
  // Skipping one here would require a separate list of the rows shown, as in OnBtnGetRaion2.
  for (const _RAION& district : districts) {
    _ID_NAME_ITEM item;
    item.i = std::atoi(district.M);
    item.ni = district.N;
    list.m_vItems.push_back(item);
  }
  // Only the first five characters of the code are used: an M of "45312000" goes into req as
  // "45312". Cancelling leaves req.raion as it was and still returns true, so the report is sent
  // with the district already in the request.
  if (list.DoModal() == IDOK && list.m_nChosen >= 0 && list.m_nChosen < static_cast<int>(districts.size()))
    req.raion = districts[static_cast<size_t>(list.m_nChosen)].M.Left(5);
  return true;
}

void CGroupWKdlg::OnBtnGetRaion2() {
  const int index = FindRegionIndex(region);
  if (index < 0) {
    AfxMessageBox("CGroupWKdlg::OnBtnGetRaion2() _PS < 0");
    return;
  }
  // Rows and districts do not line up, because districts with code 99999 are left out. shown keeps
  // the district behind each row: if raion_v[2] is skipped, row 2 is raion_v[3]. The pointers lead
  // into region_v, which therefore must not be reloaded while the list is open.
  std::vector<const _OKATO_RAION*> shown;
  ListWindow list(this);
  for (const _OKATO_RAION& district : region_v[static_cast<size_t>(index)].raion_v) {
    if (std::atoi(district.O) == 99999) continue;
    _ID_NAME_ITEM item;
    item.i = std::atoi(district.O);
    item.ni = district.N;
    list.m_vItems.push_back(item);
    shown.push_back(&district);
  }
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(shown.size())) return;
  // The whole code is stored, and ReadSettings passes it on; the cut to five characters is made
  // only for the text in the window.
  raion = shown[static_cast<size_t>(list.m_nChosen)]->O;
  ShowRaionText();
}

void CGroupWKdlg::ShowRaionText() {
  const _OKATO_REC place = GetRegionRecord(region, raion);
  CString text;
  text.Format("%s %s", place.O.Left(5).GetString(), place.raion_N.GetString());
  m_Raion.SetWindowText(text);
}

void CGroupWKdlg::OnShowErrors() {
  if (errors_v.empty()) {
    AfxMessageBox("Ошибки отсутствуют.");
    return;
  }
  ListWindow list(this);
  // The numbers shown start at 1 and only count the rows. The list is for reading, so the result
  // of DoModal is ignored.
  long number = 0;
  for (const CString& error : errors_v) {
    _ID_NAME_ITEM item;
    item.i = ++number;
    item.ni = error;
    list.m_vItems.push_back(item);
  }
  list.DoModal();
}

void CGroupWKdlg::OnImportPayers() {
  if (payers_v.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return;
  }
  if (g_WorkspaceHost) g_WorkspaceHost->ImportPayerRecords(payers_v, 0, 1, 0, 0);
}

// The jobs.

void CGroupWKdlg::OnBtnNulRaschet() {
  // wait is declared before job and so is destroyed after it, which keeps the progress window
  // alive for as long as the job that was given it.
  WaitProgress wait;
  GroupJob job(running, wait, "Сбор данных", HostUserId());
  // This call and the next one produce the inputs of the run, sel_year and keys_v, and so have to
  // come before it. Only the year is handed on, not the quarter.
  CheckQuarter();
  CollectEnterpriseFiles();
  RunZeroAccruals(keys_v, static_cast<int16_t>(sel_year), job);
}

// Maintenance.

void CGroupWKdlg::OnBtnReindexSites() {
  if (AfxMessageBox("Запуск переиндексации данных о предприятиях.\n\nДождитесь сообщения о завершении "
                    "процесса!\n\nПродолжить?",
                    MB_YESNO) != IDYES)
    return;
  // Reached only after an explicit Yes; closing the question counts as a refusal. Without a host
  // nothing happens.
  if (g_WorkspaceHost) g_WorkspaceHost->_predprBase_REINDEX();
}

void CGroupWKdlg::OnBtnReindexContracts() {
  if (AfxMessageBox("Запуск переиндексации данных о договорах.\n\nДождитесь сообщения о завершении "
                    "процесса!\n\nПродолжить?",
                    MB_YESNO) != IDYES)
    return;
  if (g_WorkspaceHost) g_WorkspaceHost->_dogovorBase_REINDEX();
}

void CGroupWKdlg::OnBtnContractTypes() {
  // An uninstalled hook is an empty std::function and tests false, so the button does nothing.
  // Calling it without this test would throw std::bad_function_call.
  if (const auto& run = GetGroupWindowHooks().RunContractTypes) run(this);
}

void CGroupWKdlg::OnBtnTaskTypes() {
  if (const auto& run = GetGroupWindowHooks().RunTaskTypes) run(this);
}

void CGroupWKdlg::OnBtnReportFolder() { OpenReportFolder(); }

// Shared by several buttons that the template disables; the message answers a click only if one of
// them is enabled.
void CGroupWKdlg::OnBtnDisabled() { AfxMessageBox(group_wk_dlg::kOff_); }

void CGroupWKdlg::OnBtnImportGroro() { AfxMessageBox(group_wk_dlg::kOff_, MB_OK); }

// The pickers.

void CGroupWKdlg::OnBtnSubstance() {
  CRefBookHostDlg host(this);
  // The reference window gets the address of this local through transferStruct, so choice has to
  // stay in scope until DoModal returns.
  PollutantChoice choice;
  host.m_nMode = REFBOOK_AIR;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  const INT_PTR code = host.DoModal();
  // The dialog result doubles as the answer: -1 means nothing was chosen, and any other value is
  // used as the pollutant code.
  if (code == -1) return;
  // The code goes in before the name. Changing this edit calls OnChangeSubstanceCode, which may
  // clear the name, so in the reverse order a freshly set name could be lost.
  m_Subst.SetWindowText(group_wk_dlg::Number(static_cast<long>(code)));
  for (const PollutantRef& pollutant : vozduh_v)
    if (pollutant.cod == code) {
      m_SubstName.SetWindowText(TextBeforeSemicolon(pollutant.name));
      return;
    }
}

void CGroupWKdlg::OnChangeSubstanceCode() {
  // The focus tells typing from a change made by the program. A name belongs to the code it was
  // picked with, so it is dropped once the user edits the code by hand.
  if (GetFocus() == &m_Subst) m_SubstName.SetWindowText("");
}

void CGroupWKdlg::OnBtnOktmo() {
  CRefBookHostDlg host(this);
  std::optional<_OKTMO_REC> chosen;
  // chosen is dereferenced below, so a false result and an empty choice both have to leave here;
  // the two edits then keep their previous code and name.
  if (!PickOktmo(host, _OKTMO_REC(), chosen) || !chosen) return;
  m_Oktmo.SetWindowText(chosen->M);
  m_OktmoName.SetWindowText(chosen->N);
}

void RunGroupProcessing(CWnd* parent) {
  // The window object lives on the stack for the length of the modal loop, so its settings, INN
  // list and collected errors are gone after closing, and the next opening starts from the
  // defaults.
  CGroupWKdlg window(parent);
  window.DoModal();
}
