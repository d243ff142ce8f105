/*
 * Builds the card page from a dialog template held in code and keeps its controls in step with the
 * open site's record, which lives in the global g_CurEnterpriseFile. Refresh copies the record
 * into the controls while m_bFilling is set; typing comes back through OnCommand and OnTextChange,
 * which store each change at once. The buttons change the record directly, or hand a child window
 * a copy and store it back when it was accepted or changed. Child windows come from g_CardWindows,
 * while saving and recalculation belong to g_WorkspaceHost; both are tested before use, because
 * either may be missing.
 */
#include "workspace/dlg_enterprise_card.h"

#include "common/global_state.h"
#include "common/message_pump.h"
#include "common/number_format.h"
#include "common/text_utils.h"
#include "contracts/data/contract_types.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/coef_ref.h"
#include "ui/list_window.h"
#include "ui/picked_day.h"
#include "workspace/card_rules.h"
#include "workspace/card_settings.h"
#include "workspace/card_windows.h"
#include "workspace/page_rules.h"
#include "workspace/workspace_host.h"
#include "workspace/oktmo_pick.h"

// The entries are callbacks that open the child windows. Each button handler tests its own entry
// first and opens nothing when it is empty.
CardWindows g_CardWindows;

namespace dlg_enterprise_card {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Read-only and without WS_TABSTOP, so the Tab key passes over the boxes that merely show a value.
const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
const DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
// DTS_SHOWNONE lets the picker hold no date at all. ShowDate depends on it: clearing the picker
// with a null time works only with this style.
const DWORD kDate = DTS_SHORTDATEFORMAT | DTS_SHOWNONE | WS_TABSTOP;
const char kNoRights[] = "Отсутствуют необходимые права.";
const char kNoPeriod[] = "Добавьте отчетный период!";

// The bool exists so that the registration runs during static initialisation, before a page can be
// created by IDD_PAGE_GENERAL. Items with id -1 are plain labels that the code never looks up. The
// legal entity and the coefficients fill the left half, the object of impact the right half.
const bool pageRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAGE_GENERAL, "", WS_CHILD, 0, 0, 600, 300, "MS Sans Serif", 8,
    {
        // The legal entity.
        {IDC_EC_LEGAL_CAPTION, "STATIC", "Юридическое лицо (индивидуальный предприниматель)", SS_LEFT | SS_CENTERIMAGE,
         4, 3, 292, 12},
        {IDC_EC_TIDY_LEGAL_NAME, "BUTTON", "Наименование:", kPush, 4, 19, 62, 13},
        {IDC_EC_LEGAL_NAME, "EDIT", "", kEdit, 68, 19, 228, 13},
        {IDC_EC_TIDY_LEGAL_ADDRESS, "BUTTON", "Юр. адрес:", kPush, 4, 34, 62, 13},
        {IDC_EC_LEGAL_ADDRESS, "EDIT", "", kEdit, 68, 34, 228, 13},
        {-1, "STATIC", "Руководитель:", SS_RIGHT, 4, 51, 60, 8},
        {IDC_EC_HEAD, "EDIT", "", kEdit, 68, 49, 228, 12},
        {IDC_EC_POSITION_PICK, "BUTTON", "Должность ...", kPush, 4, 63, 62, 13},
        {IDC_EC_POSITION, "EDIT", "", kEdit, 68, 64, 228, 12},
        {-1, "STATIC", "Глав. бух.:", SS_RIGHT, 4, 81, 60, 8},
        {IDC_EC_ACCOUNTANT, "EDIT", "", kEdit, 68, 79, 134, 12},
        {-1, "STATIC", "телефон:", SS_RIGHT, 203, 81, 34, 8},
        {IDC_EC_PHONE, "EDIT", "", kEdit, 238, 79, 58, 12},
        {-1, "STATIC", "Исполнитель:", SS_RIGHT, 4, 96, 60, 8},
        {IDC_EC_EXECUTOR, "EDIT", "", kEdit, 68, 94, 228, 12},
        {-1, "STATIC", "Росприроднадзор:", SS_RIGHT, 1, 111, 66, 8},
        {IDC_EC_OFFICE, "EDIT", "", kEdit, 68, 109, 228, 12},
        // The coefficients of the current period.
        {IDC_EC_COEFFICIENTS, "BUTTON", "Коэффициенты ...", kPush, 4, 130, 70, 14},
        {-1, "STATIC", "Воздух:", SS_RIGHT, 4, 151, 60, 8},
        {IDC_EC_AIR, "EDIT", "", kShown, 68, 149, 44, 12},
        {IDC_EC_ECO_REGION, "EDIT", "", kShown, 116, 149, 180, 12},
        {-1, "STATIC", "Отходы:", SS_RIGHT, 4, 166, 60, 8},
        {IDC_EC_WASTE, "EDIT", "", kShown, 68, 164, 44, 12},
        {-1, "STATIC", "Вода:", SS_RIGHT, 4, 181, 60, 8},
        {IDC_EC_WATER, "EDIT", "", kShown, 68, 179, 44, 12},
        {IDC_EC_BASIN, "EDIT", "", kShown, 116, 179, 180, 12},
        {IDC_EC_TOWN_AIR, "BUTTON", "Воздух городов:", kBox, 4, 195, 72, 10},
        {IDC_EC_TOWN_AIR_COEF, "EDIT", "", kShown, 78, 194, 34, 12},
        {IDC_EC_PROTECTED, "BUTTON", "Особо охр. терр-я:", kBox, 120, 195, 80, 10},
        {IDC_EC_PROTECTED_COEF, "EDIT", "", kShown, 202, 194, 34, 12},
        // The object of negative impact.
        {IDC_EC_OBJECT_CAPTION, "STATIC", "Объект НВОС", SS_LEFT | SS_CENTERIMAGE, 304, 3, 292, 12},
        {-1, "STATIC", "Введен в эксплуатацию", SS_LEFT, 304, 21, 92, 8},
        {IDC_EC_OPERATION_DATE, "SysDateTimePick32", "", kDate, 398, 19, 70, 13},
        {IDC_EC_BADGE, "STATIC", "", SS_CENTER | SS_CENTERIMAGE, 540, 19, 56, 13, 0, true},
        {IDC_EC_TIDY_NAME, "BUTTON", "Наименование:", kPush, 304, 34, 62, 13},
        {IDC_EC_NAME, "EDIT", "", kEdit, 368, 34, 228, 13},
        {IDC_EC_TIDY_ADDRESS, "BUTTON", "Фкт. адрес:", kPush, 304, 49, 62, 13},
        {IDC_EC_ADDRESS, "EDIT", "", kEdit, 368, 49, 228, 13},
        {-1, "STATIC", "Руководитель:", SS_RIGHT, 304, 66, 60, 8},
        {IDC_EC_OBJECT_HEAD, "EDIT", "", kEdit, 368, 64, 228, 12},
        {-1, "STATIC", "Бухгалтер:", SS_RIGHT, 304, 81, 60, 8},
        {IDC_EC_OBJECT_ACCOUNTANT, "EDIT", "", kEdit, 368, 79, 134, 12},
        {-1, "STATIC", "КПП", SS_RIGHT, 504, 81, 22, 8},
        {IDC_EC_KPP, "EDIT", "", kEdit | ES_NUMBER, 528, 79, 68, 12},
        {IDC_EC_OKTMO_PICK, "BUTTON", "ОКТМО ...", kPush, 304, 93, 62, 13},
        {IDC_EC_OKTMO, "EDIT", "", kShown, 368, 94, 64, 12},
        {IDC_EC_MUNICIPALITY, "EDIT", "", kShown, 436, 94, 160, 12},
        {-1, "STATIC", "ОКАТО", SS_RIGHT, 304, 111, 60, 8},
        {IDC_EC_OKATO, "EDIT", "", kShown, 368, 109, 64, 12},
        {-1, "STATIC", "Бюдж./пол.:", SS_RIGHT, 304, 126, 60, 8},
        {IDC_EC_RECIPIENT_CODE, "EDIT", "", kShown, 368, 124, 64, 12},
        {IDC_EC_RECIPIENT, "EDIT", "", kShown, 436, 124, 160, 12},
        {IDC_EC_DISTRICT, "EDIT", "", kShown, 368, 139, 228, 12},
        {IDC_EC_REGISTERED, "BUTTON", "Объект поставлен на государственный учет", kBox, 304, 157, 200, 10},
        {IDC_EC_CERTIFICATE_LABEL, "STATIC", "Свидетельство №", SS_RIGHT, 304, 174, 62, 8},
        {IDC_EC_CERTIFICATE, "EDIT", "", kEdit, 368, 172, 120, 12},
        {IDC_EC_REGISTRATION_DATE, "SysDateTimePick32", "", kDate, 492, 171, 70, 13},
        {IDC_EC_OBJECT_CODE_LABEL, "STATIC", "Код объекта:", SS_RIGHT, 304, 189, 62, 8},
        {IDC_EC_OBJECT_CODE, "EDIT", "", kEdit, 368, 187, 120, 12},
        {IDC_EC_CATEGORY_LABEL, "STATIC", "категория:", SS_RIGHT, 492, 189, 40, 8},
        {IDC_EC_CATEGORY, "EDIT", "", kEdit | WS_DISABLED, 536, 187, 26, 12},
        // The windows of the site and the save.
        {IDC_EC_SAVE, "BUTTON", "Сохранить", kPush, 4, 276, 70, 18},
        {IDC_EC_INFO, "BUTTON", "Сведения", kPush, 84, 276, 62, 18},
        {IDC_EC_CONTRACTS, "BUTTON", "Договоры", kPush, 148, 276, 62, 18},
        {IDC_EC_ARCHIVE, "BUTTON", "Архив", kPush, 212, 276, 62, 18},
        {IDC_EC_DOCUMENTS, "BUTTON", "Документы", kPush, 276, 276, 62, 18},
        {IDC_EC_STORM, "BUTTON", "Ливневка", kPush, 340, 276, 62, 18},
        {IDC_EC_STATIONARY, "BUTTON", "Стационарные", kPush, 404, 276, 62, 18},
        {IDC_EC_WASTE_INV, "BUTTON", "Отходы", kPush, 468, 276, 62, 18},
        {IDC_EC_REG_NO, "BUTTON", "Рег. №", kPush, 532, 276, 40, 18, 0, true},
        {IDC_EC_ID_EO, "EDIT", "", kEdit | WS_DISABLED, 532, 258, 40, 12, 0, true},
    }});

// A typed box: the record's field it stores and what else a change of it does.
struct TypedBox {
  // Matched against the control id that arrives with EN_CHANGE.
  int id;
  // A pointer to member rather than an address, so one constant table serves whichever record is
  // passed to it as site.*field.
  CString EnterpriseData::* field;
  // May be true only for a box bound to a CColorEdit member, because OnTextChange casts the
  // control to that class without a check.
  bool recolour;  // the box shows the warning colours
  bool header;    // the register takes the changed text at the next save
};

// The KPP box is absent because OnTextChange handles it before searching this table, with colours
// of its own from KppColours. A new typed box needs a row here, otherwise OnCommand passes its
// changes on and nothing is stored.
const TypedBox kTypedBoxes[] = {
    {IDC_EC_LEGAL_NAME, &EnterpriseData::YN, true, false},
    {IDC_EC_LEGAL_ADDRESS, &EnterpriseData::YA, true, false},
    {IDC_EC_NAME, &EnterpriseData::N, true, true},
    {IDC_EC_ADDRESS, &EnterpriseData::A, true, true},
    {IDC_EC_HEAD, &EnterpriseData::YR, false, false},
    {IDC_EC_POSITION, &EnterpriseData::YRD, false, false},
    {IDC_EC_ACCOUNTANT, &EnterpriseData::YB, false, false},
    {IDC_EC_PHONE, &EnterpriseData::T, false, false},
    {IDC_EC_EXECUTOR, &EnterpriseData::ISR, false, false},
    {IDC_EC_OBJECT_HEAD, &EnterpriseData::R, false, false},
    {IDC_EC_OBJECT_ACCOUNTANT, &EnterpriseData::B, false, false},
    {IDC_EC_OFFICE, &EnterpriseData::RN, false, false},
    {IDC_EC_OBJECT_CODE, &EnterpriseData::KO, false, false},
    {IDC_EC_CERTIFICATE, &EnterpriseData::NP, false, false},
};

// A reference to the live global record, not a copy: whatever is written through it is at once
// what the next save sees.
EnterpriseData& Site() { return g_CurEnterpriseFile.OBJ; }
// Null when there is no current period, so callers test it. Fetch it again after a modal window
// instead of keeping the old pointer.
PeriodData* Period() { return CurrentPeriod(Site(), g_CurPeriodIndex); }

// Editing is for the administrator and the officer (roles 1 and 3).
bool MayEdit() {
  // Having no user counts as having no rights. The refusal message is shown here, so callers only
  // have to return or put the old value back on the screen.
  const _USER_REC* user = HostUser();
  if (user && (user->rol == ROLE_ADMIN || user->rol == ROLE_PNVOS)) return true;
  AfxMessageBox(kNoRights);
  return false;
}

// Tells a user's action from a change made by code: handlers ignore notifications from a control
// that does not hold the focus. A null box gives false, which also covers a control that was not
// found.
bool Focused(const CWnd* box) { return box && CWnd::GetFocus() == box; }

// Marks the page as filling for the lifetime of the object.
class Filling {
 public:
  // Remembers the earlier value instead of assuming false, because fills nest. FindRegionalOffice
  // turns the flag from false to true, the ShowRegistration inside it saves true and restores
  // true, and only the outer object brings back false. A plain reset to false would end the
  // protection halfway through the outer fill.
  explicit Filling(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~Filling() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

void ShowItem(CWnd* page, int id, bool show) {
  if (CWnd* item = page->GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd* page, int id, bool enable) {
  if (CWnd* item = page->GetDlgItem(id)) item->EnableWindow(enable);
}

void SetItemReadOnly(CWnd* page, int id, bool readOnly) {
  CWnd* item = page->GetDlgItem(id);
  // The coloured boxes are tried first because they have their own read-only look; other edits get
  // the ordinary style. A missing item, or one that is not an edit, fails both casts and is left
  // alone.
  if (auto* coloured = dynamic_cast<CColorEdit*>(item))
    coloured->SetReadOnlyLook(readOnly ? 1 : 0);
  else if (auto* edit = dynamic_cast<CEdit*>(item))
    edit->SetReadOnly(readOnly);
}

void Paint(CColorEdit& box, CardColours colours) {
  box.SetBkColor(colours.background);
  box.SetTextColor(colours.text);
}

void ShowDate(CDateTimeCtrl& picker, CTime date) {
  // A zero time is the record's way of saying that no date is set; it clears the picker instead of
  // showing 1970.
  if (date.GetTime() == 0)
    picker.SetTime(nullptr);
  else
    picker.SetTime(date);
}

void UpdatePages() {
  if (g_WorkspaceHost) g_WorkspaceHost->UpdatePages();
}
void RecalculatePeriod() {
  if (g_WorkspaceHost) g_WorkspaceHost->RecalculatePeriod();
}
// Also false when there is no host, so a save that could not start looks the same as one that
// failed.
bool SaveSite() { return g_WorkspaceHost && g_WorkspaceHost->SaveData(); }

// What the "Документы" window may change behind the page and is put back afterwards.
struct WorkspaceSnapshot {
  // The initialisers copy the globals at the moment the object is made, so the place where it is
  // declared decides which state comes back.
  EnterpriseFile file = g_CurEnterpriseFile;
  uint8_t dataChanged = g_bDataChanged;
  uint8_t headerChanged = g_bHeaderChanged;
  int32_t period = g_CurPeriodIndex;

  // The file, both change flags and the period index go back together, since the index is
  // meaningful only for the periods of the file it was taken with. Nothing is redrawn or
  // recalculated here; that is left to the caller.
  void Restore() const {
    g_CurEnterpriseFile = file;
    g_bDataChanged = dataChanged;
    g_bHeaderChanged = headerChanged;
    g_CurPeriodIndex = period;
  }
};

class EnterpriseCardPage : public WorkspacePage {
 public:
  explicit EnterpriseCardPage(CWnd* parent) : dialog_(parent) { dialog_.Create(IDD_PAGE_GENERAL, parent); }
  // Null when the window could not be created or no longer exists, so the holder has to test the
  // result.
  CWnd* PageWindow() override { return dialog_.GetSafeHwnd() ? &dialog_ : nullptr; }
  void RefreshPage() override { dialog_.Refresh(); }
  void LockPage(int lock) override { dialog_.SetLock(lock != 0); }
  void EnableRoleControls(bool edit, bool) override {
    // The handlers of these three inventory buttons do not ask MayEdit; the user's role reaches
    // them through the enabled state set here. The second flag of the call is not used by this
    // page.
    for (CThemeButton* button : {&dialog_.m_Stationary, &dialog_.m_WasteInv, &dialog_.m_Storm})
      button->EnableWindow(edit);
  }

 private:
  CDlg_EnterpriseCard dialog_;
};

}  // namespace dlg_enterprise_card

std::unique_ptr<WorkspacePage> MakeEnterpriseCardPage(CWnd* parent) {
  return std::make_unique<dlg_enterprise_card::EnterpriseCardPage>(parent);
}

// EN_CHANGE has no entries here because OnCommand catches it by id before the map is searched.
BEGIN_MESSAGE_MAP(CDlg_EnterpriseCard, CChildPageDlg)
  ON_BN_CLICKED(IDC_EC_TIDY_LEGAL_NAME, &CDlg_EnterpriseCard::OnBtnTidyLegalName)
  ON_BN_CLICKED(IDC_EC_TIDY_LEGAL_ADDRESS, &CDlg_EnterpriseCard::OnBtnTidyLegalAddress)
  ON_BN_CLICKED(IDC_EC_TIDY_NAME, &CDlg_EnterpriseCard::OnBtnTidyName)
  ON_BN_CLICKED(IDC_EC_TIDY_ADDRESS, &CDlg_EnterpriseCard::OnBtnTidyAddress)
  ON_BN_CLICKED(IDC_EC_POSITION_PICK, &CDlg_EnterpriseCard::OnBtnPosition)
  ON_BN_CLICKED(IDC_EC_OKTMO_PICK, &CDlg_EnterpriseCard::OnBtnOktmo)
  ON_BN_CLICKED(IDC_EC_REGISTERED, &CDlg_EnterpriseCard::OnChkRegistered)
  ON_BN_CLICKED(IDC_EC_TOWN_AIR, &CDlg_EnterpriseCard::OnChkTownAir)
  ON_BN_CLICKED(IDC_EC_PROTECTED, &CDlg_EnterpriseCard::OnChkProtected)
  ON_BN_CLICKED(IDC_EC_COEFFICIENTS, &CDlg_EnterpriseCard::OnBtnCoefficients)
  ON_BN_CLICKED(IDC_EC_STATIONARY, &CDlg_EnterpriseCard::OnBtnStationary)
  ON_BN_CLICKED(IDC_EC_STORM, &CDlg_EnterpriseCard::OnBtnStorm)
  ON_BN_CLICKED(IDC_EC_WASTE_INV, &CDlg_EnterpriseCard::OnBtnWasteInventory)
  ON_BN_CLICKED(IDC_EC_DOCUMENTS, &CDlg_EnterpriseCard::OnBtnDocuments)
  ON_BN_CLICKED(IDC_EC_CONTRACTS, &CDlg_EnterpriseCard::OnBtnContracts)
  ON_BN_CLICKED(IDC_EC_ARCHIVE, &CDlg_EnterpriseCard::OnBtnArchive)
  ON_BN_CLICKED(IDC_EC_INFO, &CDlg_EnterpriseCard::OnBtnInfo)
  ON_BN_CLICKED(IDC_EC_SAVE, &CDlg_EnterpriseCard::OnBtnSave)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EC_REGISTRATION_DATE, &CDlg_EnterpriseCard::OnRegistrationDate)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_EC_OPERATION_DATE, &CDlg_EnterpriseCard::OnOperationDate)
END_MESSAGE_MAP()

namespace dlg_enterprise_card {
// A plain pointer that owns nothing; the page's constructor and destructor maintain it.
CDlg_EnterpriseCard* openCard = nullptr;
}  // namespace dlg_enterprise_card

CDlg_EnterpriseCard* OpenEnterpriseCardPage() { return dlg_enterprise_card::openCard; }

CDlg_EnterpriseCard::CDlg_EnterpriseCard(CWnd* parent) : CChildPageDlg(IDD_PAGE_GENERAL, parent) {
  dlg_enterprise_card::openCard = this;
}

CDlg_EnterpriseCard::~CDlg_EnterpriseCard() {
  // Cleared only by the page it points to. If page B is made while page A still exists, destroying
  // A afterwards must leave B registered.
  if (dlg_enterprise_card::openCard == this) dlg_enterprise_card::openCard = nullptr;
}

void CDlg_EnterpriseCard::DoDataExchange(CDataExchange* dx) {
  // This only ties the members to their windows. No text passes through the exchange: the boxes
  // are filled by FindRegionalOffice and ShowPeriodBlock and read by OnTextChange.
  DDX_Control(dx, IDC_EC_LEGAL_NAME, m_LegalName);
  DDX_Control(dx, IDC_EC_LEGAL_ADDRESS, m_LegalAddress);
  DDX_Control(dx, IDC_EC_NAME, m_Name);
  DDX_Control(dx, IDC_EC_ADDRESS, m_Address);
  DDX_Control(dx, IDC_EC_KPP, m_Kpp);
  DDX_Control(dx, IDC_EC_LEGAL_CAPTION, m_LegalCaption);
  DDX_Control(dx, IDC_EC_OBJECT_CAPTION, m_ObjectCaption);
  DDX_Control(dx, IDC_EC_BADGE, m_Badge);
  DDX_Control(dx, IDC_EC_SAVE, m_Save);
  DDX_Control(dx, IDC_EC_INFO, m_Info);
  DDX_Control(dx, IDC_EC_CONTRACTS, m_Contracts);
  DDX_Control(dx, IDC_EC_ARCHIVE, m_Archive);
  DDX_Control(dx, IDC_EC_DOCUMENTS, m_Documents);
  DDX_Control(dx, IDC_EC_STORM, m_Storm);
  DDX_Control(dx, IDC_EC_STATIONARY, m_Stationary);
  DDX_Control(dx, IDC_EC_WASTE_INV, m_WasteInv);
  DDX_Control(dx, IDC_EC_REG_NO, m_RegNo);
  DDX_Control(dx, IDC_EC_REGISTRATION_DATE, m_RegistrationDate);
  DDX_Control(dx, IDC_EC_OPERATION_DATE, m_OperationDate);
  DDX_Control(dx, IDC_EC_REGISTERED, m_Registered);
  DDX_Control(dx, IDC_EC_TOWN_AIR, m_TownAir);
  DDX_Control(dx, IDC_EC_PROTECTED, m_Protected);
}

BOOL CDlg_EnterpriseCard::OnInitDialog() {
  // Has to come first: everything below acts on members that need their windows attached by
  // DoDataExchange.
  CChildPageDlg::OnInitDialog();
  // The pickers do not let the user choose a day outside these limits; leaving the date empty
  // stays possible because of DTS_SHOWNONE.
  const CTime registrationLow(2016, 1, 1, 0, 0, 0), operationLow(1980, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  m_RegistrationDate.SetRange(&registrationLow, &high);
  m_OperationDate.SetRange(&operationLow, &high);
  // In a picker format the capital MM is the month; small mm would show minutes.
  m_RegistrationDate.SetFormat("dd.MM.yyyy");
  m_OperationDate.SetFormat("dd.MM.yyyy");
  // A KPP has 9 characters: the box takes no more as typed (a longer stored one shows whole).
  m_Kpp.SetLimitText(9);
  m_Save.SetStyle(CThemeButton::stylePush);
  m_Save.SetLook(CThemeButton::lookLeft);
  m_Save.SetBitmap(191, RGB(255, 0, 255));
  for (CThemeButton* button :
       {&m_Info, &m_Contracts, &m_Archive, &m_Documents, &m_Storm, &m_Stationary, &m_WasteInv, &m_RegNo})
    button->SetStyle(CThemeButton::stylePush);
  m_Badge.SetBackground(RGB(0, 60, 150), RGB(0, 60, 150), FALSE).SetTextColour(RGB(255, 255, 223));
  m_Badge.SetFaceName("System", 204).SetPointSize(12);
  return TRUE;
}

BOOL CDlg_EnterpriseCard::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The notification code is in the high word and the control id in the low one. Returning TRUE
  // for a known box ends the routing; other commands, and changes of boxes that are not listed, go
  // on to the base class and the message map.
  if (HIWORD(wParam) == EN_CHANGE) {
    const int id = LOWORD(wParam);
    if (id == IDC_EC_KPP) {
      OnTextChange(id);
      return TRUE;
    }
    for (const auto& box : dlg_enterprise_card::kTypedBoxes) {
      if (box.id == id) {
        OnTextChange(id);
        return TRUE;
      }
    }
  }
  return CChildPageDlg::OnCommand(wParam, lParam);
}

void CDlg_EnterpriseCard::OnTextChange(int id) {
  CWnd* box = GetDlgItem(id);
  // EN_CHANGE also comes when code sets the text, so two tests are needed: the flag covers fills
  // that reach a focused box, and the focus test covers text set by a button, whose handler stores
  // the value itself. Focused is false for a null box, which makes the use of box below valid.
  if (m_bFilling || !dlg_enterprise_card::Focused(box)) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  CString text;
  box->GetWindowText(text);
  if (id == IDC_EC_KPP) {
    site.K = text;
    g_bDataChanged = 1;
    // The KPP belongs to the register as well as to the site file, so both flags are raised.
    g_bHeaderChanged = 1;
    dlg_enterprise_card::Paint(m_Kpp, KppColours(site.K));
    return;
  }
  for (const auto& typed : dlg_enterprise_card::kTypedBoxes) {
    if (typed.id != id) continue;
    // Boxes that the read-only rule never reaches still refuse a user without rights.
    if (!dlg_enterprise_card::MayEdit()) {
      // Putting the old text back raises EN_CHANGE again while the box still has the focus.
      // Without the guard that call would come back here, refuse again and repeat the message.
      const dlg_enterprise_card::Filling filling(m_bFilling);
      box->SetWindowText(site.*typed.field);
      return;
    }
    site.*typed.field = text;
    g_bDataChanged = 1;
    if (typed.header) g_bHeaderChanged = 1;
    if (typed.recolour) dlg_enterprise_card::Paint(*static_cast<CColorEdit*>(box), TextColours(text));
  }
}

BOOL CDlg_EnterpriseCard::PreTranslateMessage(MSG* msg) {
  // Escape is kept from the base class, because a dialog's standard key handling turns it into
  // Cancel, which must not dismiss a page embedded in the main window.
  if ((msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) && msg->wParam == VK_ESCAPE) return FALSE;
  // Keys pressed together with Alt arrive as WM_SYSKEYDOWN. They may replace the text of the
  // focused box among the four below; the two legal-entity boxes take part only on the main site.
  if (msg->message == WM_SYSKEYDOWN) {
    EnterpriseData& site = dlg_enterprise_card::Site();
    const bool main = EditsLegalEntity();
    const struct {
      CColorEdit* box;
      CardBox kind;
      CString* stored;
      bool acts;
    } boxes[] = {{&m_LegalName, CardBox::LegalName, &site.YN, main},
                 {&m_LegalAddress, CardBox::LegalAddress, &site.YA, main},
                 {&m_Name, CardBox::ObjectName, &site.N, true},
                 {&m_Address, CardBox::ObjectAddress, &site.A, true}};
    for (const auto& b : boxes) {
      if (!b.acts || !dlg_enterprise_card::Focused(b.box)) continue;
      const CString text = AltKeyText(b.kind, static_cast<UINT>(msg->wParam), *b.stored, g_CardSettings);
      // An empty result means that this key has no text for this box, so the box keeps what it
      // has.
      if (text.IsEmpty()) continue;
      // The record is deliberately not written here. The box has the focus and no fill is running,
      // so the resulting EN_CHANGE leads to OnTextChange, which checks the rights, stores the text
      // and repaints. Wrapping this in a Filling object would lose the change.
      b.box->SetWindowText(text);
      g_bDataChanged = 1;
    }
  }
  return CChildPageDlg::PreTranslateMessage(msg);
}

// The legal entity's data is edited on the main site only; other sites show it read-only.
bool CDlg_EnterpriseCard::EditsLegalEntity() const { return dlg_enterprise_card::Site().bMainSite != 0; }

void CDlg_EnterpriseCard::Refresh() {
  // The fill makes the legal-entity boxes editable or not by the kind of site alone, so a lock has
  // to be applied again after it through SetLock. In batch mode this step does nothing, yet the
  // period block below is still filled.
  FindRegionalOffice();
  ShowPeriodBlock();
}

void CDlg_EnterpriseCard::ShowPeriodBlock() {
  PeriodData* period = dlg_enterprise_card::Period();
  const int boxes[] = {IDC_EC_AIR,   IDC_EC_WASTE,      IDC_EC_TOWN_AIR_COEF, IDC_EC_PROTECTED_COEF,
                       IDC_EC_WATER, IDC_EC_ECO_REGION, IDC_EC_BASIN};
  // Without a period the boxes are emptied, so that they do not keep the numbers of the period
  // shown before.
  if (!period) {
    for (int id : boxes) SetDlgItemText(id, "");
    return;
  }
  SetDlgItemText(IDC_EC_ECO_REGION, EconomicRegionText(period->IE));
  SetDlgItemText(IDC_EC_AIR, FormatNumber(period->_A));
  SetDlgItemText(IDC_EC_WASTE, FormatNumber(period->_P));
  SetDlgItemText(IDC_EC_BASIN, WaterBasinText(*period));
  SetDlgItemText(IDC_EC_WATER, FormatNumber(period->_V));
  // Setting the tick from code sends no click notification, so this does not run the tick box
  // handlers or mark the data as changed.
  m_TownAir.SetCheck(period->UG != 0 ? BST_CHECKED : BST_UNCHECKED);
  m_Protected.SetCheck(period->UO != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemText(IDC_EC_TOWN_AIR_COEF, FormatNumber(period->_G));
  SetDlgItemText(IDC_EC_PROTECTED_COEF, FormatNumber(period->_O));
}

bool CDlg_EnterpriseCard::FindRegionalOffice() {
  // Skips the whole fill, including the municipality message box that would stop a batch run. The
  // result is true on this path as well.
  if (g_bBatchMode) return true;
  const dlg_enterprise_card::Filling filling(m_bFilling);
  EnterpriseData& site = dlg_enterprise_card::Site();
  const bool main = EditsLegalEntity();
  m_LegalName.SetReadOnlyLook(main ? 0 : 1);
  m_LegalAddress.SetReadOnlyLook(main ? 0 : 1);
  for (int id : {IDC_EC_HEAD, IDC_EC_POSITION, IDC_EC_ACCOUNTANT, IDC_EC_EXECUTOR})
    dlg_enterprise_card::SetItemReadOnly(this, id, !main);
  dlg_enterprise_card::EnableItem(this, IDC_EC_TIDY_LEGAL_ADDRESS, main);
  dlg_enterprise_card::EnableItem(this, IDC_EC_TIDY_LEGAL_NAME, main);

  // The rows refer to the record's strings without copying them, so the table must not outlive
  // this function.
  const struct {
    int id;
    const CString& text;
  } texts[] = {{IDC_EC_LEGAL_NAME, site.YN},  {IDC_EC_LEGAL_ADDRESS, site.YA},   {IDC_EC_HEAD, site.YR},
               {IDC_EC_POSITION, site.YRD},   {IDC_EC_ACCOUNTANT, site.YB},      {IDC_EC_EXECUTOR, site.ISR},
               {IDC_EC_ID_EO, site.ID_EO},    {IDC_EC_NAME, site.N},             {IDC_EC_ADDRESS, site.A},
               {IDC_EC_OBJECT_HEAD, site.R},  {IDC_EC_OBJECT_ACCOUNTANT, site.B}, {IDC_EC_PHONE, site.T},
               {IDC_EC_KPP, site.K}};
  for (const auto& t : texts) SetDlgItemText(t.id, t.text);

  const CString badge = RegistrationBadge(site.RG);
  m_Badge.SetWindowText(badge);
  // An empty badge text hides the label; otherwise its coloured background would stay as a blank
  // block.
  m_Badge.ShowWindow(badge.IsEmpty() ? SW_HIDE : SW_SHOW);
  m_Badge.Invalidate();

  const CardMunicipality municipality = ResolveMunicipality(site);
  // The message does not end the fill: the boxes below still take whatever the returned record
  // holds.
  if (!municipality.message.IsEmpty()) AfxMessageBox(municipality.message);
  const _OKTMO_REC& rec = municipality.rec;
  SetDlgItemText(IDC_EC_OKTMO, rec.M);
  SetDlgItemText(IDC_EC_OKATO, rec.O);
  SetDlgItemText(IDC_EC_MUNICIPALITY, rec.N);
  // Shows at most the first eight characters: "12345678901" appears as "12345678", and a shorter
  // code appears whole.
  SetDlgItemText(IDC_EC_RECIPIENT_CODE, rec.head_M.Left(8));
  SetDlgItemText(IDC_EC_RECIPIENT, rec.head_N);
  SetDlgItemText(IDC_EC_DISTRICT, rec.raion_N);

  // Comes before the office box is set, so that the box shows site.RN as this call leaves it.
  ApplyRegionalOffice(site, g_CardSettings);
  SetDlgItemText(IDC_EC_OFFICE, site.RN);
  ShowRegistration();
  CString category;
  // A category of zero or less means none is set and leaves the box empty instead of showing 0.
  if (site.KT > 0) category.Format("%d", site.KT);
  SetDlgItemText(IDC_EC_CATEGORY, category);
  for (LinkLabel* caption : {&m_LegalCaption, &m_ObjectCaption}) {
    caption->SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE).SetTextColour(RGB(255, 255, 255));
    caption->SetFaceName("System", 204).SetPointSize(12);
  }
  return true;
}

void CDlg_EnterpriseCard::ShowRegistration() {
  const dlg_enterprise_card::Filling filling(m_bFilling);
  const EnterpriseData& site = dlg_enterprise_card::Site();
  // The record decides, not the tick box, so calling this method also puts back a tick that was
  // refused.
  const bool shown = HasStateRegistration(site);
  for (int id : {IDC_EC_CERTIFICATE, IDC_EC_REGISTRATION_DATE, IDC_EC_OBJECT_CODE, IDC_EC_CATEGORY,
                 IDC_EC_OBJECT_CODE_LABEL, IDC_EC_CATEGORY_LABEL, IDC_EC_CERTIFICATE_LABEL})
    dlg_enterprise_card::ShowItem(this, id, shown);
  m_Registered.SetCheck(shown ? BST_CHECKED : BST_UNCHECKED);
  // The texts and dates are set even while their controls are hidden, so the controls are already
  // up to date when they appear. The operation date is not part of the hidden group and stays
  // visible either way.
  SetDlgItemText(IDC_EC_OBJECT_CODE, site.KO);
  SetDlgItemText(IDC_EC_CERTIFICATE, site.NP);
  dlg_enterprise_card::ShowDate(m_RegistrationDate, site.DP);
  dlg_enterprise_card::ShowDate(m_OperationDate, site.DV);
}

void CDlg_EnterpriseCard::SetLock(bool locked) {
  const EnterpriseData& site = dlg_enterprise_card::Site();
  // The lock takes effect only when the site has periods and one of them is chosen. With locked
  // true and an empty OTP_v the result is false, and the card stays editable.
  const bool readOnly = locked && !site.OTP_v.empty() && g_CurPeriodIndex >= 0;
  for (int id : {IDC_EC_COEFFICIENTS, IDC_EC_OKTMO_PICK, IDC_EC_REG_NO, IDC_EC_TOWN_AIR, IDC_EC_PROTECTED})
    dlg_enterprise_card::EnableItem(this, id, !readOnly);
  const int always[] = {IDC_EC_PHONE,   IDC_EC_KPP,  IDC_EC_OFFICE,     IDC_EC_ADDRESS,
                        IDC_EC_OBJECT_ACCOUNTANT, IDC_EC_NAME, IDC_EC_OBJECT_HEAD};
  // This group follows the lock in both directions. The legal-entity boxes below are only ever
  // closed here; opening them again is left to the next fill, because unlocking must not make them
  // editable on a site that is not the main one.
  for (int id : always) dlg_enterprise_card::SetItemReadOnly(this, id, readOnly);
  // The legal-entity boxes are editable only on the main site, as the fill set them.
  if (readOnly)
    for (int id : {IDC_EC_LEGAL_NAME, IDC_EC_LEGAL_ADDRESS, IDC_EC_HEAD, IDC_EC_ACCOUNTANT})
      dlg_enterprise_card::SetItemReadOnly(this, id, true);
  // Done last, so that the warning colours are laid over the look the read-only switch has just
  // given the boxes.
  Recolour();
}

void CDlg_EnterpriseCard::Recolour() {
  // A fill sets the texts without painting, and the filling flag keeps OnTextChange from doing it,
  // so after a fill the colours come from here. They are judged by the record, using the same
  // rules as while typing.
  const EnterpriseData& site = dlg_enterprise_card::Site();
  dlg_enterprise_card::Paint(m_LegalName, TextColours(site.YN));
  dlg_enterprise_card::Paint(m_LegalAddress, TextColours(site.YA));
  dlg_enterprise_card::Paint(m_Name, TextColours(site.N));
  dlg_enterprise_card::Paint(m_Address, TextColours(site.A));
  dlg_enterprise_card::Paint(m_Kpp, KppColours(site.K));
}

void CDlg_EnterpriseCard::TidyField(CString& field, CColorEdit& box) {
  if (!dlg_enterprise_card::MayEdit()) return;
  bool changed = false, suspicious = false;
  // Works in place on the record's own string, which the callers pass by reference. When the text
  // was neither changed nor found suspicious, the box and the change flag are left alone.
  TextTidy(field, changed, suspicious);
  if (!changed && !suspicious) return;
  // The focus is on the button that was pressed, so OnTextChange ignores this change; the flag and
  // the colours therefore have to be set here.
  box.SetWindowText(field);
  g_bDataChanged = 1;
  dlg_enterprise_card::Paint(box, TextColours(field));
}

void CDlg_EnterpriseCard::OnBtnTidyLegalName() {
  // Tests the site as well as the button's state, so the handler holds the main-site rule even if
  // the button was left enabled.
  if (EditsLegalEntity()) TidyField(dlg_enterprise_card::Site().YN, m_LegalName);
}
void CDlg_EnterpriseCard::OnBtnTidyLegalAddress() {
  if (EditsLegalEntity()) TidyField(dlg_enterprise_card::Site().YA, m_LegalAddress);
}
void CDlg_EnterpriseCard::OnBtnTidyName() { TidyField(dlg_enterprise_card::Site().N, m_Name); }
void CDlg_EnterpriseCard::OnBtnTidyAddress() { TidyField(dlg_enterprise_card::Site().A, m_Address); }

void CDlg_EnterpriseCard::OnBtnPosition() {
  if (!dlg_enterprise_card::MayEdit()) return;
  LoadContractTypes();
  ListWindow list(this);
  list.m_vItems = dolgn_v;
  // OK alone is not enough, since the list may be closed with nothing chosen. With five items,
  // indexes 0 to 4 are accepted, while -1 and 5 leave the position as it was.
  if (list.DoModal() != IDOK || list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(list.m_vItems.size()))
    return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  site.YRD = list.m_vItems[static_cast<size_t>(list.m_nChosen)].ni;
  SetDlgItemText(IDC_EC_POSITION, site.YRD);
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnBtnOktmo() {
  if (!dlg_enterprise_card::MayEdit()) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  // Carries the site's present codes into the picker as its starting point.
  _OKTMO_REC preset;
  preset.O = site.O;
  preset.M = site.M;
  preset.subj = static_cast<uint16_t>(site.S);
  std::optional<_OKTMO_REC> picked;
  // There are two negative outcomes: false ends quietly, while true with an empty result means the
  // search found nothing and the user is told so.
  if (!PickOktmo(m_RefBook, preset, picked)) return;
  if (!picked) {
    AfxMessageBox("Не найден!");
    return;
  }
  const _OKTMO_REC* handed = &*picked;
  // The period passed may be null. When the change is not carried out, the boxes keep the old
  // municipality and the data is not marked as changed.
  if (!ChangeMunicipality(g_CurEnterpriseFile, *handed, HostUserId(), dlg_enterprise_card::Period())) return;
  g_bDataChanged = 1;
  SetDlgItemText(IDC_EC_OKTMO, handed->M);
  SetDlgItemText(IDC_EC_OKATO, handed->O);
  SetDlgItemText(IDC_EC_MUNICIPALITY, handed->N);
  SetDlgItemText(IDC_EC_RECIPIENT_CODE, handed->head_M);
  SetDlgItemText(IDC_EC_RECIPIENT, handed->head_N);
  SetDlgItemText(IDC_EC_DISTRICT, handed->raion_N);
}

void CDlg_EnterpriseCard::OnChkRegistered() {
  if (!dlg_enterprise_card::Focused(&m_Registered)) return;
  if (!dlg_enterprise_card::MayEdit()) {
    // The box has already flipped its own tick by the time the click arrives, so a refusal redraws
    // it from the record.
    ShowRegistration();
    return;
  }
  // The record is changed first because ShowRegistration reads it to decide which controls to
  // show.
  SetStateRegistration(dlg_enterprise_card::Site(), m_Registered.GetCheck() == BST_CHECKED);
  ShowRegistration();
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::TakePeriodFlag(CButton& box, bool townAir) {
  PeriodData* period = dlg_enterprise_card::Period();
  // Checked before the focus, so a click without a period still gets an explanation.
  if (!period) {
    AfxMessageBox(dlg_enterprise_card::kNoPeriod);
    return;
  }
  if (!dlg_enterprise_card::Focused(&box)) return;
  (townAir ? period->UG : period->UO) = box.GetCheck() == BST_CHECKED ? 1 : 0;
  // The flag is already stored in the period at this point, so the pages and the calculation work
  // with the new value.
  dlg_enterprise_card::UpdatePages();
  dlg_enterprise_card::RecalculatePeriod();
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnChkTownAir() { TakePeriodFlag(m_TownAir, true); }
void CDlg_EnterpriseCard::OnChkProtected() { TakePeriodFlag(m_Protected, false); }

void CDlg_EnterpriseCard::OnBtnCoefficients() {
  PeriodData* period = dlg_enterprise_card::Period();
  if (!period) {
    AfxMessageBox(dlg_enterprise_card::kNoPeriod);
    return;
  }
  // Goes both ways: it takes the period's present region and basin into the window and brings the
  // chosen ones back.
  KoefDefault selection;
  selection.d_ecreg = period->IE;
  selection.d_bassein = period->IV;
  m_RefBook.m_nMode = REFBOOK_COEFFICIENTS;
  m_RefBook.transferStruct = reinterpret_cast<DWORD_PTR>(&selection);
  const INT_PTR result = m_RefBook.DoModal();
  // The window was given the address of a local variable as a number; it is cleared so that no
  // later opening of the same reference book finds a pointer to a dead object.
  m_RefBook.transferStruct = 0;
  // Only -1, the result of a dialog that could not run, stops here. After any other result the
  // selection is stored; if the window left it untouched, the same values are written back and the
  // period is still recalculated.
  if (result == -1) return;
  // The period may have moved while the window ran.
  period = dlg_enterprise_card::Period();
  if (!period) return;
  period->IE = selection.d_ecreg;
  period->IV = selection.d_bassein;
  dlg_enterprise_card::UpdatePages();
  dlg_enterprise_card::RecalculatePeriod();
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnBtnStationary() {
  if (!g_WorkspaceHost) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  // The inventory window gets a copy of the whole record, but only INV is taken back from it;
  // other changes to the copy are dropped.
  EnterpriseData work = site;
  const int16_t year = InventoryOpenYear(dlg_enterprise_card::Period());
  SeedAirInventory(work.INV, year);
  // Taken after the seeding, so that a year added only to have something to open does not count as
  // an edit. If the user closes the window without changes, both texts are equal and the seeded
  // copy is thrown away.
  const CString before = AirInventoryText(work.INV);
  g_WorkspaceHost->OpenAirInventory(work, true, year);
  if (AirInventoryText(work.INV) == before) return;
  site.INV = work.INV;
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnBtnStorm() {
  if (!g_CardWindows.stormInventory) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  std::vector<StormCatchment> copy = site.LIVN;
  // The window edits the copy, so a false result leaves the record and the change flag untouched.
  if (!g_CardWindows.stormInventory(this, copy)) return;
  site.LIVN = copy;
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnBtnWasteInventory() {
  if (!g_CardWindows.wasteInventory) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  std::vector<WasteInventoryYear> copy = site.INV_OTH;
  const int16_t year = InventoryOpenYear(dlg_enterprise_card::Period());
  // Seeds the copy only: if the window returns false, the prepared year disappears with it.
  SeedWasteInventory(copy, year);
  if (!g_CardWindows.wasteInventory(this, copy, year)) return;
  site.INV_OTH = copy;
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnBtnDocuments() {
  // Saves before the window opens; its result is not looked at, so the window opens after a failed
  // save too.
  dlg_enterprise_card::SaveSite();
  // Must stand after the save and before the window. Taken earlier, it would bring back the change
  // flags as they were before saving; taken later, it would keep what the window did to the
  // globals.
  const dlg_enterprise_card::WorkspaceSnapshot snapshot;
  if (g_CardWindows.enterpriseDocs) g_CardWindows.enterpriseDocs(this, dlg_enterprise_card::Site().INN);
  snapshot.Restore();
  // Runs after the restore, so the results are computed from the site and period that were put
  // back.
  dlg_enterprise_card::RecalculatePeriod();
}

void CDlg_EnterpriseCard::OnBtnContracts() {
  _USER_REC* user = HostUser();
  // Any user may open the contracts whatever the role; only the absence of a user is refused.
  if (!user) {
    AfxMessageBox(dlg_enterprise_card::kNoRights);
    return;
  }
  if (g_CardWindows.contractList) g_CardWindows.contractList(this, dlg_enterprise_card::Site().INN, user);
}

void CDlg_EnterpriseCard::OnBtnArchive() {
  // The archive is opened for the first site in the host's list, which need not be the one on the
  // card. With no such site the button does nothing.
  const EnterpriseData* first = g_WorkspaceHost ? g_WorkspaceHost->FirstListedSite() : nullptr;
  if (!first || !g_CardWindows.docArchive) return;
  g_CardWindows.docArchive(this, first->INN, first->YN, first->YA, HostUser());
}

void CDlg_EnterpriseCard::OnBtnInfo() {
  if (!g_WorkspaceHost) return;
  // The open site's INN serves both as the title of the request and as the value searched for; the
  // search itself runs in the host.
  const CString& inn = dlg_enterprise_card::Site().INN;
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.list_no = 2;
  request.req_no = 0;
  request.title = inn;
  request.inn = inn;
  g_WorkspaceHost->_findFP_ByINN(request);
}

void CDlg_EnterpriseCard::OnBtnSave() { dlg_enterprise_card::SaveSite(); }

void CDlg_EnterpriseCard::OnRegistrationDate(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!dlg_enterprise_card::Focused(&m_RegistrationDate)) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  if (!dlg_enterprise_card::MayEdit()) {
    // The picker already shows the new day when the notification arrives, so a refusal has to draw
    // the stored date again.
    dlg_enterprise_card::ShowDate(m_RegistrationDate, site.DP);
    return;
  }
  site.DP = PickedDay(m_RegistrationDate);
  g_bDataChanged = 1;
}

void CDlg_EnterpriseCard::OnOperationDate(NMHDR*, LRESULT* result) {
  *result = 0;
  // Follows the same order as OnRegistrationDate: ignore changes not made by the user, put the
  // stored date back on refusal, and only then write the record.
  if (!dlg_enterprise_card::Focused(&m_OperationDate)) return;
  EnterpriseData& site = dlg_enterprise_card::Site();
  if (!dlg_enterprise_card::MayEdit()) {
    dlg_enterprise_card::ShowDate(m_OperationDate, site.DV);
    return;
  }
  site.DV = PickedDay(m_OperationDate);
  g_bDataChanged = 1;
}
