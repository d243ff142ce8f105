/*
 * Builds and runs the settings page, which edits two shared records in place: _KOEF_DEFAULT for
 * the region defaults and _PODRINFO for the subdivision, its payment details and its user.
 * OnInitDialog fills the controls from them, and from then on a change by an administrator goes
 * straight into the record and shows the save button of that block. Saving hides the button again;
 * closing the page reloads both records. The two apply commands take their values from _PODRINFO
 * as it stands in memory and run a batch over the contracts after a confirmation. Users of other
 * roles see the same page with its editing controls read-only or disabled.
 */
#include "workspace/dlg_settings.h"

#include <cstdlib>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/period_dates.h"
#include "contracts/apply_user_to_contracts.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "refbooks/ref_lookups.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/outside_library.h"
#include "workspace/settings_jobs.h"
#include "workspace/workspace_host.h"
#include "workspace/oktmo_pick.h"

namespace dlg_settings {

// Boxes the user may type into are tab stops. The kShown ones are read-only and are skipped by
// Tab, because their text comes from the pick dialogs or from stored values.
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const char kNoRights[] = "Отсутствуют необходимые права.";

// The initializer runs during static initialisation, so the template is registered before a page
// can be constructed with IDD_SETTINGS. The variable exists for that side effect. Labels the code
// never addresses carry the id -1.
const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SETTINGS, "", WS_CHILD, 0, 0, 493, 315, "MS Sans Serif", 8,
    {
        // The region defaults.
        {-1, "STATIC", "РПН", SS_RIGHT, 4, 8, 40, 8},
        {IDC_ST_RPN, "EDIT", "", kEdit, 48, 6, 440, 12},
        {IDC_ST_SUBJECT_PICK, "BUTTON", "Субъект ...", kPush, 4, 21, 42, 13},
        {IDC_ST_SUBJECT, "EDIT", "", kShown, 48, 22, 96, 12},
        {-1, "STATIC", "ОКТМО", SS_RIGHT, 146, 24, 26, 8},
        {IDC_ST_OKTMO, "EDIT", "", kShown, 174, 22, 52, 12},
        {IDC_ST_MUNICIPALITY, "EDIT", "", kShown, 228, 22, 120, 12},
        {IDC_ST_TOWN, "BUTTON", "Выброс в воздух городов", kBox, 352, 23, 104, 10},
        {IDC_ST_TOWN_COEF, "EDIT", "", kShown, 458, 22, 30, 12},
        {IDC_ST_COEF_PICK, "BUTTON", "Коэф ...", kPush, 4, 36, 42, 13},
        {IDC_ST_BASIN, "EDIT", "", kShown, 48, 37, 220, 12},
        {IDC_ST_ECO_REGION, "EDIT", "", kShown, 270, 37, 78, 12},
        {IDC_ST_PROTECTED, "BUTTON", "Особо охр. территория", kBox, 352, 38, 104, 10},
        {IDC_ST_PROTECTED_COEF, "EDIT", "", kShown, 458, 37, 30, 12},
        {IDC_ST_SAVE_REGION, "BUTTON", "Сохранить", kPush, 428, 52, 60, 14, 0, true},
        // The payment administrator.
        {1014, "STATIC", "Параметры для Администратора платежей", SS_LEFT, 4, 72, 200, 8},
        {IDC_ST_IMPORT, "BUTTON", "Импорт", kPush, 428, 69, 60, 13},
        {-1, "STATIC", "ОрФК", SS_RIGHT, 4, 87, 40, 8},
        {IDC_ST_ORFK_NAME, "EDIT", "", kEdit, 48, 85, 370, 12},
        {IDC_ST_ORFK_KOD, "EDIT", "", kEdit, 422, 85, 66, 12},
        {-1, "STATIC", "ГАДБ", SS_RIGHT, 4, 101, 40, 8},
        {IDC_ST_GADB_NAME, "EDIT", "", kEdit, 48, 99, 370, 12},
        {IDC_ST_GADB_KOD, "EDIT", "", kEdit, 422, 99, 66, 12},
        {-1, "STATIC", "УБП", SS_RIGHT, 4, 115, 40, 8},
        {IDC_ST_UBP_NAME, "EDIT", "", kEdit, 48, 113, 370, 12},
        {IDC_ST_UBP_KOD, "EDIT", "", kEdit, 422, 113, 66, 12},
        {-1, "STATIC", "ИНН", SS_RIGHT, 4, 129, 40, 8},
        {IDC_ST_INN, "EDIT", "", kEdit, 48, 127, 52, 12},
        {-1, "STATIC", "КПП", SS_RIGHT, 102, 129, 18, 8},
        {IDC_ST_KPP, "EDIT", "", kEdit, 122, 127, 44, 12},
        {-1, "STATIC", "Л/с", SS_RIGHT, 168, 129, 16, 8},
        {IDC_ST_LS, "EDIT", "", kEdit, 186, 127, 56, 12},
        {-1, "STATIC", "ОКПО", SS_RIGHT, 244, 129, 22, 8},
        {IDC_ST_OKPO, "EDIT", "", kEdit, 268, 127, 46, 12},
        // The bank: its account, BIC and correspondent account.
        {-1, "STATIC", "Р/с", SS_RIGHT, 4, 143, 40, 8},
        {IDC_ST_ACCOUNT, "EDIT", "", kEdit, 48, 141, 94, 12},
        {-1, "STATIC", "БИК", SS_RIGHT, 144, 143, 18, 8},
        {IDC_ST_BIK, "EDIT", "", kEdit, 164, 141, 44, 12},
        {-1, "STATIC", "К/с", SS_RIGHT, 210, 143, 16, 8},
        {IDC_ST_CORR_ACCOUNT, "EDIT", "", kEdit, 228, 141, 94, 12},
        {-1, "STATIC", "Рук.", SS_RIGHT, 4, 157, 40, 8},
        {IDC_ST_HEAD, "EDIT", "", kEdit, 48, 155, 150, 12},
        {-1, "STATIC", "Дол.", SS_RIGHT, 200, 157, 18, 8},
        {IDC_ST_HEAD_POST, "EDIT", "", kEdit, 220, 155, 198, 12},
        {IDC_ST_MVD, "BUTTON", "МВД", kBox, 428, 156, 40, 10},
        {-1, "STATIC", "Исп.", SS_RIGHT, 4, 171, 40, 8},
        {IDC_ST_EXECUTOR, "EDIT", "", kEdit, 48, 169, 150, 12},
        {-1, "STATIC", "Дол.", SS_RIGHT, 200, 171, 18, 8},
        {IDC_ST_EXECUTOR_POST, "EDIT", "", kEdit, 220, 169, 150, 12},
        {-1, "STATIC", "Тел.", SS_RIGHT, 372, 171, 18, 8},
        {IDC_ST_EXECUTOR_PHONE, "EDIT", "", kEdit, 392, 169, 96, 12},
        // The participant of the data exchange.
        {1034, "STATIC", "Параметры для Участника соглашения о обмене данными", SS_LEFT, 4, 190, 240, 8},
        {-1, "STATIC", "Подразделение", SS_RIGHT, 1, 205, 57, 8},
        {-1, "STATIC", "код", SS_RIGHT, 60, 205, 14, 8},
        {IDC_ST_COD, "EDIT", "", kEdit | ES_NUMBER, 76, 203, 30, 12},
        {-1, "STATIC", "суф.", SS_RIGHT, 108, 205, 18, 8},
        {IDC_ST_SUF, "EDIT", "", kEdit, 128, 203, 30, 12},
        {-1, "STATIC", "суф. ПКО", SS_RIGHT, 160, 205, 34, 8},
        {IDC_ST_SUF_PKO, "EDIT", "", kEdit, 196, 203, 30, 12},
        {IDC_ST_APPLY_SUBDIVISION, "BUTTON", "применить", kPush, 230, 202, 44, 13},
        {-1, "STATIC", "к коду", SS_RIGHT, 276, 205, 24, 8},
        {IDC_ST_SUBDIVISION_SELECTOR, "EDIT", "", kEdit, 302, 203, 30, 12},
        {1040, "STATIC", "Ограничить применение к договорам:", SS_LEFT, 340, 205, 148, 8},
        {-1, "STATIC", "Наименование", SS_RIGHT, 4, 220, 54, 8},
        {IDC_ST_NAME, "EDIT", "", kEdit, 60, 218, 272, 12},
        {IDC_ST_BEFORE_DATE, "BUTTON", "- до даты заключения", kBox, 340, 219, 90, 10},
        {IDC_ST_LIMIT_DATE, "SysDateTimePick32", "", DTS_SHORTDATEFORMAT | WS_TABSTOP, 432, 217, 56, 13},
        {-1, "STATIC", "Адрес", SS_RIGHT, 4, 235, 54, 8},
        {IDC_ST_ADDRESS, "EDIT", "", kEdit, 60, 233, 272, 12},
        {IDC_ST_FROM_DATE, "BUTTON", "- c даты заключения (включая ее)", kBox, 340, 234, 148, 10},
        {-1, "STATIC", "Пользователь", SS_RIGHT, 4, 250, 54, 8},
        {IDC_ST_USER, "EDIT", "", kEdit, 60, 248, 130, 12},
        {-1, "STATIC", "код", SS_RIGHT, 192, 250, 14, 8},
        {IDC_ST_USER_ID, "EDIT", "", kEdit | ES_NUMBER, 208, 248, 20, 12},
        {IDC_ST_APPLY_USER, "BUTTON", "применить", kPush, 230, 247, 44, 13},
        {-1, "STATIC", "к коду", SS_RIGHT, 276, 250, 24, 8},
        {IDC_ST_USER_SELECTOR, "EDIT", "", kEdit | ES_NUMBER, 302, 248, 30, 12},
        {IDC_ST_PATHS, "BUTTON", "Пути", kPush, 428, 247, 60, 13},
        {-1, "STATIC", "Телефон", SS_RIGHT, 4, 265, 54, 8},
        {IDC_ST_PHONE, "EDIT", "", kEdit, 60, 263, 130, 12},
        {-1, "STATIC", "E-mail", SS_RIGHT, 192, 265, 30, 8},
        {IDC_ST_MAIL, "EDIT", "", kEdit, 224, 263, 108, 12},
        {IDC_ST_IG, "BUTTON", "IG", kPush, 4, 292, 30, 14},
        {IDC_ST_FACILITY_IDS, "BUTTON", "ID в полигоны", kPush, 38, 292, 64, 14},
        {IDC_ST_SAVE_SUBDIVISION, "BUTTON", "Сохранить", kPush, 428, 292, 60, 14, 0, true},
    }});

// The text fields of the subdivision block and their boxes.
struct PodrField {
  int id;
  // A pointer to member, so one loop can read or write whichever CString of _PODRINFO belongs to a
  // box.
  CString PodrInfo::* field;
};
// This table drives three places: ShowSubdivision fills the boxes from it, ApplyRights makes them
// read-only, and OnEditChange stores typed text through it. A new text field therefore needs a box
// in the template and a row here. The numeric cod and id are not CString members and are handled
// by hand in the same three methods.
const PodrField kPodrFields[] = {
    {IDC_ST_SUF, &PodrInfo::suf},
    {IDC_ST_SUF_PKO, &PodrInfo::suf_pko},
    {IDC_ST_NAME, &PodrInfo::name},
    {IDC_ST_ADDRESS, &PodrInfo::adr},
    {IDC_ST_PHONE, &PodrInfo::tel},
    {IDC_ST_MAIL, &PodrInfo::mail},
    {IDC_ST_HEAD_POST, &PodrInfo::ubp_ruk_dol},
    {IDC_ST_HEAD, &PodrInfo::ubp_ruk},
    {IDC_ST_EXECUTOR_PHONE, &PodrInfo::ubp_isp_tel},
    {IDC_ST_EXECUTOR_POST, &PodrInfo::ubp_isp_dol},
    {IDC_ST_EXECUTOR, &PodrInfo::ubp_isp},
    {IDC_ST_UBP_NAME, &PodrInfo::ubp_name},
    {IDC_ST_UBP_KOD, &PodrInfo::ubp_kod},
    {IDC_ST_OKPO, &PodrInfo::okpo_fo},
    {IDC_ST_LS, &PodrInfo::ubp_ls},
    {IDC_ST_ORFK_NAME, &PodrInfo::orfk_name},
    {IDC_ST_ORFK_KOD, &PodrInfo::orfk_kod},
    {IDC_ST_GADB_NAME, &PodrInfo::gadb_name},
    {IDC_ST_GADB_KOD, &PodrInfo::gadb_kod},
    {IDC_ST_ACCOUNT, &PodrInfo::rschet_ubp},
    {IDC_ST_BIK, &PodrInfo::bik_ubp},
    {IDC_ST_CORR_ACCOUNT, &PodrInfo::kschet_ubp},
    {IDC_ST_KPP, &PodrInfo::kpp_ubp},
    {IDC_ST_INN, &PodrInfo::inn_ubp},
    {IDC_ST_USER, &PodrInfo::user},
};


// Marks the time in which the code itself writes into the boxes, so that OnEditChange does not
// take the resulting EN_CHANGE messages for typing. It holds a reference, so the flag must outlive
// the guard.
class FillGuard {
 public:
  explicit FillGuard(bool& flag) : flag_(flag) { flag_ = true; }
  // Clears the flag instead of restoring its earlier value, so guards do not nest: when an inner
  // one ends, the outer one no longer protects. ShowSubdivision has its own guard and is the last
  // call inside the guarded block of OnInitDialog; filling added after it there would run
  // unguarded.
  ~FillGuard() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace dlg_settings

// The host window passed in is not used; the page is built with the constructor's default parent.
std::unique_ptr<CChildPageDlg> MakeSettingsPage(const CRefBookHostDlg*) { return std::make_unique<CSettingsDlg>(); }

// Edit boxes have no entries here. Their EN_CHANGE messages are caught for the whole page in
// OnCommand.
BEGIN_MESSAGE_MAP(CSettingsDlg, CChildPageDlg)
  ON_BN_CLICKED(IDC_ST_SUBJECT_PICK, &CSettingsDlg::OnBtnSubject)
  ON_BN_CLICKED(IDC_ST_COEF_PICK, &CSettingsDlg::OnBtnCoefficients)
  ON_BN_CLICKED(IDC_ST_TOWN, &CSettingsDlg::OnChkTown)
  ON_BN_CLICKED(IDC_ST_PROTECTED, &CSettingsDlg::OnChkProtected)
  ON_BN_CLICKED(IDC_ST_MVD, &CSettingsDlg::OnChkMvd)
  ON_BN_CLICKED(IDC_ST_BEFORE_DATE, &CSettingsDlg::OnChkBeforeDate)
  ON_BN_CLICKED(IDC_ST_FROM_DATE, &CSettingsDlg::OnChkFromDate)
  ON_BN_CLICKED(IDC_ST_SAVE_REGION, &CSettingsDlg::OnBtnSaveRegion)
  ON_BN_CLICKED(IDC_ST_SAVE_SUBDIVISION, &CSettingsDlg::OnBtnSaveSubdivision)
  ON_BN_CLICKED(IDC_ST_PATHS, &CSettingsDlg::OnBtnPaths)
  ON_BN_CLICKED(IDC_ST_IG, &CSettingsDlg::OnBtnIg)
  ON_BN_CLICKED(IDC_ST_IMPORT, &CSettingsDlg::OnBtnImport)
  ON_BN_CLICKED(IDC_ST_APPLY_SUBDIVISION, &CSettingsDlg::OnBtnApplySubdivision)
  ON_BN_CLICKED(IDC_ST_APPLY_USER, &CSettingsDlg::OnBtnApplyUser)
  ON_BN_CLICKED(IDC_ST_FACILITY_IDS, &CSettingsDlg::OnBtnFacilityIds)
END_MESSAGE_MAP()

CSettingsDlg::CSettingsDlg(CWnd* parent) : CChildPageDlg(IDD_SETTINGS, parent) {}

CSettingsDlg::~CSettingsDlg() {
  // A page whose window was never initialised has changed nothing, so there is nothing to reload.
  if (!m_bInitialised) return;
  // Edits live in the shared records from the first keystroke. Reloading both here keeps changes
  // that were not saved from staying in force for the rest of the program after the page is gone.
  LoadKoef();
  LoadPodrInfo();
}

void CSettingsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_ST_SAVE_REGION, m_SaveRegion);
  DDX_Control(dx, IDC_ST_SAVE_SUBDIVISION, m_SaveSubdivision);
  DDX_Control(dx, IDC_ST_TOWN, m_Town);
  DDX_Control(dx, IDC_ST_PROTECTED, m_Protected);
  DDX_Control(dx, IDC_ST_MVD, m_Mvd);
  DDX_Control(dx, IDC_ST_BEFORE_DATE, m_BeforeDate);
  DDX_Control(dx, IDC_ST_FROM_DATE, m_FromDate);
  DDX_Control(dx, IDC_ST_LIMIT_DATE, m_LimitDate);
}

// Enter is swallowed; Escape closes the reference-book window.
BOOL CSettingsDlg::PreTranslateMessage(MSG* msg) {
  // Returning TRUE ends the handling of the message, so Enter reaches neither a default button nor
  // the focused control. Other keys go on to the base class.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;
  return CChildPageDlg::PreTranslateMessage(msg);
}

BOOL CSettingsDlg::OnInitDialog() {
  // Must come first: it leads to DoDataExchange, which attaches the m_ members to their windows,
  // and the calls below on m_LimitDate, m_Town and the rest need those windows.
  CChildPageDlg::OnInitDialog();
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_LimitDate.SetRange(&low, &high);
  m_LimitDate.SetFormat("dd.MM.yyyy");
  // Today is only a starting value. The date has no effect until one of the two limit boxes is
  // ticked.
  m_LimitDate.SetTime(CTime::GetCurrentTime());
  // "РПН" takes up to 200 characters as typed; a longer stored text shows whole.
  static_cast<CEdit*>(GetDlgItem(IDC_ST_RPN))->SetLimitText(200);
  {
    const dlg_settings::FillGuard guard(m_bFilling);
    SetDlgItemText(IDC_ST_RPN, _KOEF_DEFAULT.d_ter_rtn);
    ShowMunicipality();
    ShowCoefficients();
    SetDlgItemText(IDC_ST_PROTECTED_COEF, FormatNumber(_KOEF_DEFAULT.c_osohr));
    SetDlgItemText(IDC_ST_TOWN_COEF, FormatNumber(_KOEF_DEFAULT.c_town));
    m_Protected.SetCheck(_KOEF_DEFAULT.d_osohr != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_Town.SetCheck(_KOEF_DEFAULT.d_vtown != 0 ? BST_CHECKED : BST_UNCHECKED);
    ShowSubdivision();
  }
  // Both save buttons start hidden, since the boxes now agree with the records. A visible button
  // means that its block has changes not yet saved.
  m_SaveRegion.ShowWindow(SW_HIDE);
  m_SaveSubdivision.ShowWindow(SW_HIDE);
  // Set once the controls are filled; the destructor relies on it to decide whether to reload the
  // records.
  m_bInitialised = true;
  ApplyRights();
  return TRUE;
}

// Looks the names up by the stored code, while the code box shows the stored value itself and not
// the one found.
void CSettingsDlg::ShowMunicipality() {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(_KOEF_DEFAULT.d_oktmo, false);
  SetDlgItemText(IDC_ST_SUBJECT, found.subj_N);
  SetDlgItemText(IDC_ST_OKTMO, _KOEF_DEFAULT.d_oktmo);
  SetDlgItemText(IDC_ST_MUNICIPALITY, found.N);
}

void CSettingsDlg::ShowCoefficients() {
  CString basin, region;
  const int b = IndexOfWaterBasin(static_cast<uint16_t>(_KOEF_DEFAULT.d_bassein));
  // A negative index means that no row matches the stored code. The box is then left blank, and
  // the test also keeps the index from being used on the vector. The region below follows the same
  // rule.
  if (b >= 0) {
    const BasinCoef& row = koef_v[static_cast<size_t>(b)];
    basin.Format("%s | %s | %s.", row.name_m.GetString(), row.name_r.GetString(), row.name_o.GetString());
  }
  const int r = IndexOfEcoRegion(_KOEF_DEFAULT.d_ecreg);
  if (r >= 0) region = ec_reg_v[static_cast<size_t>(r)].name;
  SetDlgItemText(IDC_ST_BASIN, basin);
  SetDlgItemText(IDC_ST_ECO_REGION, region);
}

// Shows the whole of _PODRINFO again, both at start and after an import, so it also covers the
// payment administrator's boxes higher on the page.
void CSettingsDlg::ShowSubdivision() {
  const dlg_settings::FillGuard guard(m_bFilling);
  for (const auto& f : dlg_settings::kPodrFields) SetDlgItemText(f.id, _PODRINFO.*f.field);
  CString number;
  number.Format("%ld", static_cast<long>(_PODRINFO.cod));
  SetDlgItemText(IDC_ST_COD, number);
  number.Format("%ld", static_cast<long>(_PODRINFO.id));
  SetDlgItemText(IDC_ST_USER_ID, number);
  m_Mvd.SetCheck(_PODRINFO.USE_ORG != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// With no current user the answer is no, so the page falls back to its restricted form.
bool CSettingsDlg::IsAdministrator() const {
  const _USER_REC* user = HostUser();
  return user && user->rol == ROLE_ADMIN;
}

// The guard at the head of the commands that change data: it shows the refusal itself, so callers
// just return on false. It repeats the check of ApplyRights, which only disables controls and is
// applied once.
bool CSettingsDlg::AdministratorOnly() const {
  if (IsAdministrator()) return true;
  AfxMessageBox(dlg_settings::kNoRights);
  return false;
}

void CSettingsDlg::ApplyRights() {
  if (IsAdministrator()) return;
  // Read-only instead of disabled, so the text can still be selected and copied.
  for (const auto& f : dlg_settings::kPodrFields) static_cast<CEdit*>(GetDlgItem(f.id))->SetReadOnly(TRUE);
  for (int id : {IDC_ST_RPN, IDC_ST_COD, IDC_ST_USER_ID, IDC_ST_SUBDIVISION_SELECTOR, IDC_ST_USER_SELECTOR})
    static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(TRUE);
  // The buttons for the paths and for IG are left out of this list, and their handlers make no
  // rights check, so they work for every role.
  for (int id : {IDC_ST_SAVE_REGION, IDC_ST_SAVE_SUBDIVISION, IDC_ST_MVD, IDC_ST_APPLY_SUBDIVISION, IDC_ST_APPLY_USER,
                 IDC_ST_BEFORE_DATE, IDC_ST_FROM_DATE, IDC_ST_TOWN, IDC_ST_PROTECTED, IDC_ST_SUBJECT_PICK,
                 IDC_ST_COEF_PICK, IDC_ST_IMPORT, IDC_ST_FACILITY_IDS})
    GetDlgItem(id)->EnableWindow(FALSE);
}

BOOL CSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Every EN_CHANGE of the page ends here with TRUE and never reaches the message map, so an
  // ON_EN_CHANGE entry added there would not run. New reactions to typing belong in OnEditChange.
  if (HIWORD(wParam) == EN_CHANGE) {
    OnEditChange(LOWORD(wParam));
    return TRUE;
  }
  return CChildPageDlg::OnCommand(wParam, lParam);
}

// Stores the text of one box in its record on each change. Typing 12 into the code box gives two
// calls, leaving cod at 1 and then at 12; emptying the box gives 0, since atoi returns 0 for an
// empty text.
void CSettingsDlg::OnEditChange(int id) {
  CWnd* box = GetDlgItem(id);
  // Only typing counts: the box must have the focus and no filling may be under way. Text set by
  // the pick handlers goes to boxes without the focus and is ignored here, so those handlers
  // update the record and the save button themselves.
  if (m_bFilling || !box || CWnd::GetFocus() != box || !IsAdministrator()) return;
  CString text;
  box->GetWindowText(text);
  if (id == IDC_ST_RPN) {
    _KOEF_DEFAULT.d_ter_rtn = text;
    m_SaveRegion.ShowWindow(SW_SHOW);
    return;
  }
  // Stays true only for a box that belongs to _PODRINFO. The two selector boxes match nothing
  // below, so typing a selector does not offer a save.
  bool subdivision = true;
  if (id == IDC_ST_COD)
    _PODRINFO.cod = std::atoi(text);
  else if (id == IDC_ST_USER_ID)
    _PODRINFO.id = std::atoi(text);
  else
    subdivision = false;
  for (const auto& f : dlg_settings::kPodrFields) {
    if (f.id != id) continue;
    _PODRINFO.*f.field = text;
    subdivision = true;
  }
  if (subdivision) m_SaveSubdivision.ShowWindow(SW_SHOW);
}

// Picks the default municipality. The dialog opens on the codes of the open site, not on the
// default stored so far.
void CSettingsDlg::OnBtnSubject() {
  if (!AdministratorOnly()) return;
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  _OKTMO_REC preset;
  preset.M = site.M;
  preset.O = site.O;
  preset.subj = static_cast<uint16_t>(site.S);
  std::optional<_OKTMO_REC> picked;
  // False leaves the defaults untouched. True with nothing in picked means that the preset, that
  // is the site's own municipality, becomes the default.
  if (!PickOktmo(m_RefBook, preset, picked)) return;
  const _OKTMO_REC& chosen = picked ? *picked : preset;
  _KOEF_DEFAULT.d_oktmo = chosen.M;
  _KOEF_DEFAULT.d_okato_reg = static_cast<int16_t>(chosen.subj);
  SetDlgItemText(IDC_ST_OKTMO, chosen.M);
  SetDlgItemText(IDC_ST_MUNICIPALITY, chosen.N);
  // The preset is filled with codes and carries no subject name, so in that case the name is
  // looked up by the subject code.
  SetDlgItemText(IDC_ST_SUBJECT, chosen.subj_N.IsEmpty() ? OKTMO_SPR.GetSubjectName(static_cast<int16_t>(chosen.subj))
                                                           : chosen.subj_N);
  m_SaveRegion.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnBtnCoefficients() {
  if (!AdministratorOnly()) return;
  // The dialog works on a local copy that holds just the two values it may change, so the shared
  // record is not touched until the result is known.
  KoefDefault work;
  work.Reset();
  work.d_bassein = _KOEF_DEFAULT.d_bassein;
  work.d_ecreg = _KOEF_DEFAULT.d_ecreg;
  m_RefBook.m_nMode = REFBOOK_COEFFICIENTS;
  // The dialog receives the copy as a raw address. It is cleared right after DoModal because work
  // dies with this method while m_RefBook lives on.
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&work);
  const INT_PTR result = m_RefBook.DoModal();
  m_RefBook.transferStruct = 0;
  if (result == -1) return;
  _KOEF_DEFAULT.d_bassein = work.d_bassein;
  _KOEF_DEFAULT.d_ecreg = work.d_ecreg;
  ShowCoefficients();
  m_SaveRegion.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnChkTown() {
  // The focus is tested first, so a click message that does not come from the focused box is
  // dropped without a rights message. The other two flag boxes do the same.
  if (CWnd::GetFocus() != &m_Town || !AdministratorOnly()) return;
  _KOEF_DEFAULT.d_vtown = m_Town.GetCheck() == BST_CHECKED ? 1 : 0;
  m_SaveRegion.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnChkProtected() {
  if (CWnd::GetFocus() != &m_Protected || !AdministratorOnly()) return;
  _KOEF_DEFAULT.d_osohr = m_Protected.GetCheck() == BST_CHECKED ? 1 : 0;
  m_SaveRegion.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnChkMvd() {
  if (CWnd::GetFocus() != &m_Mvd || !AdministratorOnly()) return;
  _PODRINFO.USE_ORG = m_Mvd.GetCheck() == BST_CHECKED ? 1 : 0;
  // The box stands among the payment administrator's data, but its value is part of _PODRINFO, so
  // the subdivision's save button covers it.
  m_SaveSubdivision.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnChkBeforeDate() {
  const bool ticked = m_BeforeDate.GetCheck() == BST_CHECKED;
  // Limit modes: 0 none, 1 contracts before the date, 2 contracts from the date on. The mode is
  // held by the page alone, so no save button appears.
  m_nLimitMode = ticked ? 1 : 0;
  // SetCheck sends no click message, so OnChkFromDate does not run and cannot set the mode just
  // chosen back to 0. The two boxes thus exclude each other, yet both may be empty.
  if (ticked) m_FromDate.SetCheck(BST_UNCHECKED);
}

void CSettingsDlg::OnChkFromDate() {
  const bool ticked = m_FromDate.GetCheck() == BST_CHECKED;
  m_nLimitMode = ticked ? 2 : 0;
  if (ticked) m_BeforeDate.SetCheck(BST_UNCHECKED);
}

void CSettingsDlg::OnBtnSaveRegion() {
  if (!AdministratorOnly()) return;
  SaveKoef();
  m_SaveRegion.ShowWindow(SW_HIDE);
}

void CSettingsDlg::OnBtnSaveSubdivision() {
  if (!AdministratorOnly()) return;
  SavePodrInfo();
  m_SaveSubdivision.ShowWindow(SW_HIDE);
}

void CSettingsDlg::OnBtnPaths() {
  CString text;
  text.Format(
      "Программа: %s\nПредприятия: %s\nШаблоны: %s\nСправочники: %s\nДоговоры: %s\nПлатежи: %s\nСобств.: %s\n"
      "Файлы: %s\nНормирование: %s\n",
      g_ProgramFolder.GetString(), _base_patch.GetString(), _template_patch.GetString(), _sprav_patch.GetString(),
      _dog_patch.GetString(), _pl_fact_patch.GetString(), g_UserDataFolder.GetString(), _ex_data_patch.GetString(),
      _norm_patch.GetString());
  AfxMessageBox(text);
}

void CSettingsDlg::OnBtnIg() { CallOutsideLibrary(HostUserId()); }

void CSettingsDlg::OnBtnImport() {
  if (!AdministratorOnly()) return;
  if (AfxMessageBox("Импорт реквизитов.\n\nДля импорта требуется файл СЭД подтвержденных уведомлений (*.UF?).\n\n"
                    "После импорта проверьте новые реквизиты.\n\nНезаполненные реквизиты необходимо ввести в ручную!\n\n"
                    "Продолжить?",
                    MB_YESNO) != IDYES)
    return;
  CFileDialog dialog(TRUE, "*.uf?", "*.uf?", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Уведомление (*.uf?)|*.uf?||",
                     this);
  if (dialog.DoModal() != IDOK) return;
  _UF_DATA data;
  // The file is read into a local structure, so a file that cannot be read leaves _PODRINFO as it
  // was.
  if (ReadNoticeFile(dialog.GetPathName(), data) != NoticeImport::Done) {
    AfxMessageBox("Ошибка чтения файла!");
    return;
  }
  if (ApplyNoticeRequisites(data, _PODRINFO) == NoticeImport::FormatError) {
    AfxMessageBox("Ошибка формата!");
    return;
  }
  // The imported values are in memory only. Showing the button lets the user check and complete
  // them before saving.
  ShowSubdivision();
  m_SaveSubdivision.ShowWindow(SW_SHOW);
}

void CSettingsDlg::OnBtnApplySubdivision() {
  if (!AdministratorOnly()) return;
  CString selectorText;
  GetDlgItemText(IDC_ST_SUBDIVISION_SELECTOR, selectorText);
  // Tested before the conversion, because atoi would turn an empty box into subdivision 0.
  if (selectorText.IsEmpty()) {
    AfxMessageBox("Не выбран код подразделеня для применения параметров!");
    return;
  }
  // The new values come from _PODRINFO, so edits not yet saved on the page take part in the job.
  SubdivisionJob job;
  job.selector = std::atoi(selectorText);
  job.cod = _PODRINFO.cod;
  job.suf = _PODRINFO.suf;
  job.sufPko = _PODRINFO.suf_pko;
  job.limitMode = m_nLimitMode;
  CString question;
  // The selector -1 stands for all subdivisions. Its box accepts a minus sign, unlike the user
  // selector, which is limited to digits.
  if (job.selector == -1)
    question.Format("Новые параметры ДЛЯ ВСЕХ ПОДРАЗДЕЛЕНИЙ:\n\nкод: %ld\nсуффикс: %s\nсуффикс ПКО: %s",
                    static_cast<long>(job.cod), job.suf.GetString(), job.sufPko.GetString());
  else
    question.Format("Новые параметры ДЛЯ ПОДРАЗДЕЛЕНИЯ № %ld :\n\nкод: %ld\nсуффикс: %s\nсуффикс ПКО: %s",
                    static_cast<long>(job.selector), static_cast<long>(job.cod), job.suf.GetString(),
                    job.sufPko.GetString());
  CString text;
  if (job.limitMode == 0) {
    text.Format("%s\n\nУстановить новые параметры?", question.GetString());
  } else {
    CTime picked;
    m_LimitDate.GetTime(picked);
    // The picker is read at this moment, and just when a limit is set. As the question tells the
    // user, a contract concluded on the picked day is left out in mode 1 and included in mode 2.
    m_LimitDay = DayOf(picked);
    job.limitDate = m_LimitDay;
    text.Format(job.limitMode == 1 ? "%s\n\n - ограничить применение свойств к договорам заключенным до указанной даты "
                                     "(НЕ включая ее): %s\n\nУстановить новые параметры?"
                                   : "%s\n\n - ограничить применение свойств к договорам заключенным начиная с "
                                     "указанной даты (включая ее): %s\n\nУстановить новые параметры?",
                question.GetString(), m_LimitDay.Format("%d.%m.%Y").GetString());
  }
  if (AfxMessageBox(text, MB_YESNO) != IDYES) return;
  SaveKoef();
  BatchOutcome outcome;
  {
    // The inner block closes the wait window before the outcome is shown, which is why outcome is
    // declared outside it. The job gets the window's address and must not keep it.
    WaitJobWindow window("список файлов");
    outcome = ApplySubdivisionToContracts(job, &window);
  }
  ShowBatchOutcome(outcome);
}

void CSettingsDlg::OnBtnApplyUser() {
  if (!AdministratorOnly()) return;
  CString selectorText;
  GetDlgItemText(IDC_ST_USER_SELECTOR, selectorText);
  // This check matters for the scope of the job: an empty text would convert to 0, and 0 means all
  // users.
  if (selectorText.IsEmpty()) {
    AfxMessageBox("Не выбран код пользователя для применения параметров!");
    return;
  }
  const int32_t selector = std::atoi(selectorText);
  CString question;
  // Here 0 selects everyone, whereas the subdivision job uses -1. With selector 7, the job is
  // given 7 as the code to look for and _PODRINFO.id and user as the new values.
  if (selector == 0)
    question.Format("Новые параметры ДЛЯ ВСЕХ пользователей:\n\nимя: %s\nкод: %ld\n\nУстановить новые параметры?",
                    _PODRINFO.user.GetString(), static_cast<long>(_PODRINFO.id));
  else
    question.Format(
        "Новые параметры пользователя:\n\nимя: %s\nкод: %ld\n(изменения только для пользователя к кодом: %ld)\n\n"
        "Установить новые параметры?",
        _PODRINFO.user.GetString(), static_cast<long>(_PODRINFO.id), static_cast<long>(selector));
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  SaveKoef();
  BatchOutcome outcome;
  {
    WaitJobWindow window("Список договоров");
    outcome = ApplyUserToContracts(_PODRINFO.id, _PODRINFO.user, selector, &window);
  }
  ShowBatchOutcome(outcome);
}

void CSettingsDlg::OnBtnFacilityIds() {
  if (!AdministratorOnly()) return;
  // Runs at once, with no question first, and then reports the two counts it got back.
  const FacilityIdCount count = AssignFacilityIds();
  CString text;
  text.Format("_HAVE = %d, _NEW = %d", static_cast<int>(count.present), static_cast<int>(count.made));
  AfxMessageBox(text);
}
