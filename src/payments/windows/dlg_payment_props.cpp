/*
 * Shows one payment record and writes the user's edits back into it. OnInitDialog fills the window
 * through the Show methods, and the edit handlers then change the record behind p_pl directly and
 * set _changed. Acting keeps the window's own filling from counting as an edit. A quarter or year
 * picked by hand waits in _kv and _yr until OnOK has checked it. OnOK then validates the record,
 * calls m_store if there is one and closes. OnCancel does not undo edits, so after IDCANCEL the
 * caller must not rely on the record being unchanged.
 */
#include "payments/windows/dlg_payment_props.h"

#include <cstdlib>

#include "common/codes.h"
#include "common/number_format.h"
#include "model/user_spr.h"
#include "payments/payment_record.h"
#include "payments/registry/payment_edit.h"
#include "payments/stuff_reference.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/oktmo_pick.h"
#include "workspace/workspace_host.h"
#include "ui/number_fields.h"

namespace dlg_payment_props {

// Marks the primary-image fields that differ from the current requisites, and also colours the
// note.
const COLORREF kLightYellow = RGB(255, 255, 223);
const COLORREF kWhite = RGB(255, 255, 255);

// The primary image's fields, in the order of m_Primary.
const int kPrimaryIds[] = {IDC_PP_P_SUM, IDC_PP_P_KBK, IDC_PP_P_OKATO, IDC_PP_P_OKTMO,
                           IDC_PP_P_NAME, IDC_PP_P_INN, IDC_PP_P_KPP};
const int kServiceButtons[] = {IDC_PP_TO_REQUEST, IDC_PP_CONFIRM, IDC_PP_REFUND, IDC_PP_NOTICE_TO_REQUEST,
                               IDC_PP_CHANGE_SUM};
// Indexed by quarter minus one, so the order must stay first to fourth.
const int kQuarters[] = {IDC_PP_KV1, IDC_PP_KV2, IDC_PP_KV3, IDC_PP_KV4};

int16_t Role() {
  // With no user the role is 0, which OnInitDialog restricts and OnOK refuses for a document that
  // is not new.
  const _USER_REC* user = HostUser();
  return user ? user->rol : 0;
}

// The KBKs the installation administers: the second list for the "МВД" installations.
const std::vector<CodeName>& KbkList() {
  // The load call precedes each use of the lists because OnBtnPeriod empties them.
  g_StuffReference.LoadStuffReference();
  return _PODRINFO.USE_ORG == 1 ? g_StuffReference.mvdkbk : g_StuffReference.kbk;
}

CString KbkName(const CString& kbk) { return g_StuffReference.FindStuffKbk(kbk).n; }

}  // namespace dlg_payment_props

// One range entry serves the four quarter buttons, so their ids must stay consecutive and in
// order, 1027 to 1030; OnQuarter computes the quarter from the id.
BEGIN_MESSAGE_MAP(CDlg_PaymentProps, CDialog)
  ON_EN_CHANGE(IDC_PP_NUMBER, &CDlg_PaymentProps::OnNumberText)
  ON_NOTIFY(DTN_DATETIMECHANGE, IDC_PP_DATE, &CDlg_PaymentProps::OnDateChange)
  ON_EN_CHANGE(IDC_PP_PURPOSE, &CDlg_PaymentProps::OnPurposeText)
  ON_EN_CHANGE(IDC_PP_SUM, &CDlg_PaymentProps::OnSumText)
  ON_EN_CHANGE(IDC_PP_KPP, &CDlg_PaymentProps::OnKppText)
  ON_BN_CLICKED(IDC_PP_DEBT, &CDlg_PaymentProps::OnDebtClick)
  ON_EN_CHANGE(IDC_PP_NOTE, &CDlg_PaymentProps::OnNoteText)
  ON_EN_CHANGE(IDC_PP_NOTE_UF, &CDlg_PaymentProps::OnNoteUfText)
  ON_BN_CLICKED(IDC_PP_FIXED, &CDlg_PaymentProps::OnFixedClick)
  ON_CBN_SELCHANGE(IDC_PP_YEAR, &CDlg_PaymentProps::OnYearChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_PP_KV1, IDC_PP_KV4, &CDlg_PaymentProps::OnQuarter)
  ON_BN_CLICKED(IDC_PP_PERIOD, &CDlg_PaymentProps::OnBtnPeriod)
  ON_BN_CLICKED(IDC_PP_OKTMO_PICK, &CDlg_PaymentProps::OnBtnOktmo)
  ON_BN_CLICKED(IDC_PP_KBK_PICK, &CDlg_PaymentProps::OnBtnKbk)
  ON_BN_CLICKED(IDC_PP_REFINE, &CDlg_PaymentProps::OnRefineClick)
  ON_EN_CHANGE(IDC_PP_U_KBK, &CDlg_PaymentProps::OnUKbkText)
  ON_EN_CHANGE(IDC_PP_U_LS, &CDlg_PaymentProps::OnULsText)
  ON_EN_CHANGE(IDC_PP_U_INN, &CDlg_PaymentProps::OnUInnText)
  ON_EN_CHANGE(IDC_PP_U_KPP, &CDlg_PaymentProps::OnUKppText)
  ON_EN_CHANGE(IDC_PP_U_NAME, &CDlg_PaymentProps::OnUNameText)
  ON_BN_CLICKED(IDC_PP_U_KBK_PICK, &CDlg_PaymentProps::OnBtnRefineKbk)
  ON_BN_CLICKED(IDC_PP_U_OKTMO_PICK, &CDlg_PaymentProps::OnBtnRefineOktmo)
  ON_BN_CLICKED(IDC_PP_NOTICE_TO_REQUEST, &CDlg_PaymentProps::OnBtnNoticeToRequest)
  ON_BN_CLICKED(IDC_PP_REFUND, &CDlg_PaymentProps::OnBtnRefund)
  ON_BN_CLICKED(IDC_PP_CONFIRM, &CDlg_PaymentProps::OnBtnConfirm)
  ON_BN_CLICKED(IDC_PP_TO_REQUEST, &CDlg_PaymentProps::OnBtnToRequest)
  ON_BN_CLICKED(IDC_PP_CHANGE_SUM, &CDlg_PaymentProps::OnBtnChangeSum)
END_MESSAGE_MAP()

CDlg_PaymentProps::CDlg_PaymentProps(CWnd* parent) : CDialog(IDD_PAYMENT_PROPS, parent) {}

void CDlg_PaymentProps::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDOK, m_btnOK);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDC_PP_NOTE, m_Note);
  // The count 7 has to match kPrimaryIds, m_Primary and the differs array in ShowPrimaryImage,
  // which share one order.
  for (int i = 0; i < 7; ++i) DDX_Control(dx, dlg_payment_props::kPrimaryIds[i], m_Primary[i]);
  DDX_Control(dx, IDC_PP_DATE, m_Date);
  DDX_Control(dx, IDC_PP_DZ, m_DZ);
  DDX_Control(dx, IDC_PP_DU, m_DU);
  DDX_Control(dx, IDC_PP_DO, m_DO);
  DDX_Control(dx, IDC_PP_PU, m_PU);
  DDX_Control(dx, IDC_PP_YEAR, m_Year);
  DDX_Control(dx, IDC_PP_KV_LIST, m_KvList);
}

BOOL CDlg_PaymentProps::OnInitDialog() {
  using namespace dlg_payment_props;
  CDialog::OnInitDialog();
  m_Note.SetBkColor(kLightYellow);
  m_btnOK.SetStyle(CThemeButton::stylePush);
  m_btnOK.SetBitmap(205, kWhite);
  m_btnCancel.SetStyle(CThemeButton::stylePush);
  m_btnCancel.SetBitmap(279, kWhite);
  // Resetting the edit state here lets a dialog object that is opened again start as unchanged.
  _changed = false;
  _kv = -1;
  _yr = -1;
  _service = false;
  CString text;
  // A year's list position is the year minus 2000. OnYearChange and ShowPeriodControls both count
  // on this, so a new first year must be changed in all three places.
  for (int y = 2000; y <= 2050; ++y) {
    text.Format("%d", y);
    m_Year.AddString(text);
  }
  for (const char* quarter : {"1 кв", "2 кв", "3 кв", "4 кв", "5 (год)"}) m_KvList.AddString(quarter);
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : {&m_Date, &m_DZ, &m_DU, &m_DO, &m_PU}) {
    picker->SetRange(&low, &high);
    picker->SetFormat("dd.MM.yyyy");
  }
  // Without a record the window opens empty. Acting and the null checks in the other methods keep
  // it harmless to click.
  if (!p_pl) return TRUE;
  PaymentRecord& p = *p_pl;
  SetDlgItemText(IDC_PP_PURPOSE, p.OS);
  SetDlgItemText(IDC_PP_NAME, p.N);
  SetDlgItemText(IDC_PP_INN, ShownInn(p.plat_inn));  // the payer's key, shown as its INN
  SetDlgItemText(IDC_PP_KPP, p.K);
  // A time of 0 means that no date is set, and the picker then keeps its own value.
  if (p.T.GetTime() != 0) m_Date.SetTime(p.T);
  text.Format("%ld", static_cast<long>(p.PN));
  SetDlgItemText(IDC_PP_NUMBER, text);
  SetDlgItemText(IDC_PP_GUID, p.GUID);
  SetDlgItemText(IDC_PP_GUID_FK, p.GUID_FK.GetString());
  SetDlgItemText(IDC_PP_NLP, p.NLP);
  ShowCurrentRequisites();
  ShowPrimaryImage();
  ShowRefinement();
  ShowDocumentDates();
  ShowNoteAndFileNo();
  // This block runs after the Show methods because it overrides the state they gave, such as the
  // refine box that ShowRefinement may have enabled.
  if (Editable()) {
    Edit(IDC_PP_NUMBER, true);
    Edit(IDC_PP_PURPOSE, true);
    m_Date.EnableWindow(TRUE);
    // A missing date is filled in the record itself, not just in the picker, and _changed stays
    // false.
    if (p.T.GetTime() == 0) p.T = CTime::GetCurrentTime();
    m_Date.SetTime(p.T);
    Edit(IDC_PP_SUM, true);
    if (p.U == 6) {
      GetDlgItem(IDC_PP_REFINE)->EnableWindow(FALSE);
      // Kind 6 gets a preset period, the third quarter of 2010. It is set before the period test
      // below, so the box for a fixed period comes up checked.
      p.KV = 3;
      p.YR = 2010;
    }
  }
  CheckDlgButton(IDC_PP_DEBT, p.PDZ > 0 ? BST_CHECKED : BST_UNCHECKED);
  // The period counts as fixed only when both parts are set. With KV 2 and YR 0 the box stays
  // clear, and ShowPeriodControls then zeroes both in the record.
  if (p.KV != 0 && p.YR != 0) {
    _kv = p.KV;
    _yr = p.YR;
    CheckDlgButton(IDC_PP_FIXED, BST_CHECKED);
  }
  ShowPeriodControls();
  // Applied after the fill, so that it can disable controls the Show methods have enabled.
  if (Role() != 1 && Role() != 2) ApplyUserRole();
  switch (p.U) {
    case 4: SetWindowText("Свойства платежа: ВОЗВРАТ"); break;
    case 6: SetWindowText("Свойства платежа: Оплата в РТН"); break;
    case 101: SetWindowText("Свойства платежа: СПИСАНИЕ"); break;
    default: break;
  }
  return TRUE;
}

// Setting a field's text from code raises the same change notice as typing does. Requiring the
// focus to be in the control tells the two apart, and the handlers also rely on this test to know
// that p_pl is not null.
bool CDlg_PaymentProps::Acting(int id) const { return p_pl && CWnd::GetFocus() == GetDlgItem(id); }

CString CDlg_PaymentProps::ItemText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

// The record can be opened for editing if it is new or its UR is above 0; the OKTMO and KBK
// pickers ask the same question.
bool CDlg_PaymentProps::Editable() const { return p_pl && (p_pl->bNewDoc || p_pl->UR > 0); }

void CDlg_PaymentProps::Edit(int id, bool editable) {
  // The cast is unchecked, so id must belong to an edit control.
  static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(editable ? FALSE : TRUE);
}

void CDlg_PaymentProps::SetAmountText(int id, double value) {
  // Zero is shown as an empty field, not as 0.00.
  SetDlgItemText(id, value != 0 ? FormatMoneyDot(value) : CString());
}

void CDlg_PaymentProps::ShowMunicipality(CString& oktmo, const CString& okato, int oktmoId, int nameId, int bpId,
                                         int okatoId) {
  // oktmo refers to the caller's record. The lookup comes before the field is filled, so a code it
  // changes reaches both the record and the window.
  const _OKTMO_REC found = ResolveMunicipality(oktmo, okato);
  SetDlgItemText(oktmoId, oktmo);
  SetDlgItemText(nameId, MunicipalityName(found));
  SetDlgItemText(bpId, found.P);
  SetDlgItemText(okatoId, okato);
}

void CDlg_PaymentProps::ShowDate(CDateTimeCtrl& picker, int textId, const CTime& date) {
  // Time 0 means unset: the picker and its companion field are hidden. A textId of 0 means there
  // is no companion.
  const bool set = date.GetTime() != 0;
  if (set) picker.SetTime(date);
  picker.ShowWindow(set ? SW_SHOW : SW_HIDE);
  if (textId) GetDlgItem(textId)->ShowWindow(set ? SW_SHOW : SW_HIDE);
}

void CDlg_PaymentProps::ShowCurrentRequisites() {
  if (!p_pl) return;
  PaymentRecord& p = *p_pl;
  // The amount shown is DP less DS: 1000 and 200 give 800, and equal values leave the field blank.
  SetAmountText(IDC_PP_SUM, p.DP - p.DS);
  SetAmountText(IDC_PP_SUM_WAS, p.DPO);
  SetDlgItemText(IDC_PP_RCPT_NAME, p.NP);
  SetDlgItemText(IDC_PP_RCPT_KPP, p.KP);
  SetDlgItemText(IDC_PP_RCPT_INN, p.IP);
  SetDlgItemText(IDC_PP_KBK_NAME, dlg_payment_props::KbkName(p.KB));
  SetDlgItemText(IDC_PP_KBK, p.KB);
  ShowMunicipality(p.M, p.O, IDC_PP_OKTMO, IDC_PP_PLACE, IDC_PP_BP, IDC_PP_OKATO);
}

void CDlg_PaymentProps::ShowPrimaryImage() {
  if (!p_pl) return;
  PaymentRecord& p = *p_pl;
  SetAmountText(IDC_PP_P_SUM, p._DP);
  SetDlgItemText(IDC_PP_P_KBK, p._KB.GetString());
  SetDlgItemText(IDC_PP_P_KBK_NAME, dlg_payment_props::KbkName(p._KB));
  ShowMunicipality(p._M.Edit(), p._O, IDC_PP_P_OKTMO, IDC_PP_P_PLACE, IDC_PP_P_BP, IDC_PP_P_OKATO);
  SetDlgItemText(IDC_PP_P_NAME, p._NP.GetString());
  SetDlgItemText(IDC_PP_P_INN, p._IP.GetString());
  SetDlgItemText(IDC_PP_P_KPP, p._KP.GetString());
  // Same order as kPrimaryIds: a differing KBK is entry 1 and colours IDC_PP_P_KBK. The comparison
  // follows ShowMunicipality because that call may change _M. The sum is compared with DP itself,
  // not with the DP less DS shown above.
  const bool differs[] = {p._DP != p.DP, p._KB != p.KB, p._O != p.O, p._M != p.M,
                          p._NP != p.NP, p._IP != p.IP, p._KP != p.KP};
  for (int i = 0; i < 7; ++i)
    m_Primary[i].SetBkColor(differs[i] ? dlg_payment_props::kLightYellow : GetSysColor(COLOR_BTNFACE));
}

void CDlg_PaymentProps::ShowRefinement() {
  if (!p_pl) return;
  PaymentRecord& p = *p_pl;
  CWnd* refine = GetDlgItem(IDC_PP_REFINE);
  // Off by default; only state 0 below turns it on again.
  GetDlgItem(IDC_PP_REFUND)->EnableWindow(FALSE);
  SetDlgItemText(IDC_PP_U_LS, p.U_LS.GetString());
  SetDlgItemText(IDC_PP_U_KBK, p.U_KB.GetString());
  SetDlgItemText(IDC_PP_U_INN, p.U_IP.GetString());
  SetDlgItemText(IDC_PP_U_KPP, p.U_KP.GetString());
  SetAmountText(IDC_PP_U_SUM, p.U_DP);
  SetDlgItemText(IDC_PP_U_NAME, p.U_NP.GetString());
  SetDlgItemText(IDC_PP_NOTE_UF, p.NOTE_UF.GetString());
  SetDlgItemText(IDC_PP_U_KBK_NAME, dlg_payment_props::KbkName(p.U_KB));
  // The derived account is put in the field alone; U_LS in the record stays empty.
  if (!p.U_KB.IsEmpty() && p.U_LS.IsEmpty()) SetDlgItemText(IDC_PP_U_LS, RefinementAccount(p.U_KB, _PODRINFO));
  ShowMunicipality(p.U_M.Edit(), p.U_O, IDC_PP_U_OKTMO, IDC_PP_U_PLACE, IDC_PP_U_BP, IDC_PP_U_OKATO);
  // The conversion buttons start disabled, so each case below needs to enable only the ones that
  // fit it.
  for (int id : {IDC_PP_NOTICE_TO_REQUEST, IDC_PP_CONFIRM, IDC_PP_TO_REQUEST}) GetDlgItem(id)->EnableWindow(FALSE);
  switch (p.GetClarificationState()) {
    case 0:
      CheckDlgButton(IDC_PP_REFINE, BST_UNCHECKED);
      refine->EnableWindow(TRUE);
      GetDlgItem(IDC_PP_REFUND)->EnableWindow(TRUE);
      break;
    // In state 1 the kind decides: 0 and 3 can only be turned into a request, while 2 can go back
    // to a request or be confirmed. For other kinds the refine box keeps its earlier state.
    case 1:
      if (p.U == 0 || p.U == 3) {
        CheckDlgButton(IDC_PP_REFINE, BST_UNCHECKED);
        refine->EnableWindow(FALSE);
        GetDlgItem(IDC_PP_TO_REQUEST)->EnableWindow(TRUE);
      } else if (p.U == 2) {
        CheckDlgButton(IDC_PP_REFINE, BST_CHECKED);
        refine->EnableWindow(FALSE);
        GetDlgItem(IDC_PP_NOTICE_TO_REQUEST)->EnableWindow(TRUE);
        GetDlgItem(IDC_PP_CONFIRM)->EnableWindow(TRUE);
      }
      break;
    default:
      CheckDlgButton(IDC_PP_REFINE, BST_CHECKED);
      refine->EnableWindow(TRUE);
      break;
  }
  // A set PU date locks the refine box whatever the switch chose, so this has to come after it.
  if (p.PU.GetTime() != 0) refine->EnableWindow(FALSE);
  // Reads the box that the switch has just set. A set DU date makes the refinement read-only even
  // while the box is checked.
  const bool editable = IsDlgButtonChecked(IDC_PP_REFINE) == BST_CHECKED && p.DU.GetTime() == 0;
  for (int id : {IDC_PP_U_LS, IDC_PP_U_KBK, IDC_PP_U_INN, IDC_PP_U_KPP, IDC_PP_U_NAME}) Edit(id, editable);
  // The sum and the municipality codes are only ever locked here, never opened for typing; the
  // codes have their own pick button.
  if (!editable)
    for (int id : {IDC_PP_U_SUM, IDC_PP_U_OKATO, IDC_PP_U_OKTMO}) Edit(id, false);
  GetDlgItem(IDC_PP_U_KBK_PICK)->EnableWindow(editable ? TRUE : FALSE);
  GetDlgItem(IDC_PP_U_OKTMO_PICK)->EnableWindow(editable ? TRUE : FALSE);
  for (int id : {IDC_PP_U_LS, IDC_PP_REFINE, IDC_PP_U_KBK_PICK, IDC_PP_U_OKTMO_PICK, IDC_PP_NOTICE_TO_REQUEST,
                 IDC_PP_REFUND, IDC_PP_CONFIRM, IDC_PP_TO_REQUEST})
    GetDlgItem(id)->Invalidate();
}

void CDlg_PaymentProps::ShowDocumentDates() {
  if (!p_pl) return;
  const PaymentRecord& p = *p_pl;
  // The note can be typed only for kinds 1 and 2.
  Edit(IDC_PP_NOTE_UF, p.U == 1 || p.U == 2);
  ShowDate(m_DZ, IDC_PP_NZ, p.DZ);
  SetDlgItemText(IDC_PP_NZ, p.NZ.GetString());
  ShowDate(m_DU, IDC_PP_NU, p.DU);
  SetDlgItemText(IDC_PP_NU, p.NU.GetString());
  CWnd* mark = GetDlgItem(IDC_PP_MARK_LABEL);
  // One label serves two cases: with a DO date it captions that date, and without one it says that
  // the document is not approved, but only once DU is set.
  if (p.DO.GetTime() != 0) {
    mark->SetWindowText("Дата отметки ФК");
    mark->ShowWindow(SW_SHOW);
    ShowDate(m_DO, 0, p.DO);
  } else {
    mark->SetWindowText("НЕ УТВЕРЖДЕНО");
    mark->ShowWindow(p.DU.GetTime() != 0 ? SW_SHOW : SW_HIDE);
    m_DO.ShowWindow(SW_HIDE);
  }
  ShowDate(m_PU, 0, p.PU);
  ShowNoteAndFileNo();
}

void CDlg_PaymentProps::ShowNoteAndFileNo() {
  if (!p_pl) return;
  const PaymentRecord& p = *p_pl;
  SetDlgItemText(IDC_PP_NOTE, p.NOTE.GetString());
  CString file;
  if (p.FN > 0) file.Format("%d", p.FN);
  SetDlgItemText(IDC_PP_FN, file);
  // Kinds 101 and 4 allow neither refinement nor a change of sum. This must run after
  // ShowRefinement, which may have enabled the refine box.
  if (p.U == 101 || p.U == 4) {
    GetDlgItem(IDC_PP_CHANGE_SUM)->EnableWindow(FALSE);
    GetDlgItem(IDC_PP_REFINE)->EnableWindow(FALSE);
  }
}

void CDlg_PaymentProps::ShowPeriodControls() {
  if (!p_pl) return;
  PaymentRecord& p = *p_pl;
  const bool fixed = IsDlgButtonChecked(IDC_PP_FIXED) == BST_CHECKED;
  for (int id : {IDC_PP_KV1, IDC_PP_KV2, IDC_PP_KV3, IDC_PP_KV4, IDC_PP_YEAR, IDC_PP_YEAR_LABEL}) {
    GetDlgItem(id)->ShowWindow(fixed ? SW_SHOW : SW_HIDE);
    GetDlgItem(id)->Invalidate();
  }
  // Clearing the box wipes the period in the record at once, not at OK. Checking it again
  // therefore starts with no quarter and no year, and OnOK asks for both.
  if (!fixed) {
    p.KV = p.YR = 0;
    _kv = _yr = 0;
    return;
  }
  for (int q = 1; q <= 4; ++q)
    CheckDlgButton(dlg_payment_props::kQuarters[q - 1], p.KV == q ? BST_CHECKED : BST_UNCHECKED);
  // KV 2 selects position 1; a value outside 1 to 4 selects the last entry, the whole year.
  m_KvList.SetCurSel(p.KV >= 1 && p.KV <= 4 ? p.KV - 1 : 4);
  // 2024 selects position 24; a year outside the list leaves nothing selected.
  m_Year.SetCurSel(p.YR >= 2000 && p.YR <= 2050 ? p.YR - 2000 : -1);
}

void CDlg_PaymentProps::ApplyUserRole() {
  GetDlgItem(IDC_PP_REFINE)->EnableWindow(FALSE);
  // Role 3 loses only the refinement; the remaining roles that get here lose the period controls
  // too.
  if (dlg_payment_props::Role() == 3) return;
  for (int id : {IDC_PP_FIXED, IDC_PP_YEAR, IDC_PP_KV1, IDC_PP_KV2, IDC_PP_KV3, IDC_PP_KV4})
    GetDlgItem(id)->EnableWindow(FALSE);
}

void CDlg_PaymentProps::ShowAll() {
  // ShowRefinement has to stay ahead of the last two calls, which take the refine box away from
  // kinds 4 and 101.
  ShowCurrentRequisites();
  ShowPrimaryImage();
  ShowRefinement();
  ShowDocumentDates();
  ShowNoteAndFileNo();
}

// ---- Edits of the document and its period ----

void CDlg_PaymentProps::OnNumberText() {
  if (!Acting(IDC_PP_NUMBER)) return;
  const CString number = ItemText(IDC_PP_NUMBER);
  // Text that IsCountText refuses leaves PN at its last accepted value. The field is tested again
  // in OnOK, so such text cannot be confirmed unnoticed.
  if (IsCountText(number)) p_pl->PN = std::atoi(number);
  _changed = true;
}

void CDlg_PaymentProps::OnDateChange(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!Acting(IDC_PP_DATE)) return;
  CTime day;
  if (m_Date.GetTime(day) != GDT_VALID) return;
  // Only the day is kept; the picker's time of day is replaced by midnight.
  p_pl->T = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
  _changed = true;
}

void CDlg_PaymentProps::OnPurposeText() {
  if (!Acting(IDC_PP_PURPOSE)) return;
  CString text = ItemText(IDC_PP_PURPOSE);
  // The record gets the trimmed text, while the field keeps the spaces as typed.
  p_pl->OS = text.Trim();
  _changed = true;
}

void CDlg_PaymentProps::OnSumText() {
  if (!Acting(IDC_PP_SUM)) return;
  // A kind the amount has no place in is said at OK, not at every key typed.
  ApplyTypedAmount(*p_pl, ItemText(IDC_PP_SUM));
  _changed = true;
}

void CDlg_PaymentProps::OnKppText() {
  if (!Acting(IDC_PP_KPP)) return;
  CString text = ItemText(IDC_PP_KPP);
  text.Trim();
  // Hyphens are dropped and commas become points, so "7701-01001" is stored as "770101001".
  text.Remove('-');
  text.Replace(",", ".");
  p_pl->K = text;
  _changed = true;
}

void CDlg_PaymentProps::OnDebtClick() {
  if (!Acting(IDC_PP_DEBT)) return;
  p_pl->PDZ = IsDlgButtonChecked(IDC_PP_DEBT) == BST_CHECKED ? 1 : 0;
  _changed = true;
}

void CDlg_PaymentProps::OnNoteText() {
  if (!Acting(IDC_PP_NOTE)) return;
  p_pl->NOTE = ItemText(IDC_PP_NOTE);
  _changed = true;
}

void CDlg_PaymentProps::OnNoteUfText() {
  if (!Acting(IDC_PP_NOTE_UF)) return;
  p_pl->NOTE_UF = ItemText(IDC_PP_NOTE_UF);
  _changed = true;
}

void CDlg_PaymentProps::OnFixedClick() {
  if (!Acting(IDC_PP_FIXED)) return;
  ShowPeriodControls();
  _changed = true;
}

void CDlg_PaymentProps::OnYearChange() {
  if (!Acting(IDC_PP_YEAR)) return;
  const int selected = m_Year.GetCurSel();
  // Position 24 becomes 2024. No selection gives 0, which OnOK refuses.
  _yr = static_cast<int16_t>(selected >= 0 && m_Year.GetCount() > 1 ? 2000 + selected : 0);
  _changed = true;
}

void CDlg_PaymentProps::OnQuarter(UINT id) {
  if (!Acting(static_cast<int>(id))) return;
  // The third button, id 1029, gives 1029 - 1027 + 1 = 3. The record's own KV is not touched until
  // OnOK.
  _kv = static_cast<int16_t>(id - IDC_PP_KV1 + 1);
  _changed = true;
}

void CDlg_PaymentProps::OnBtnPeriod() {
  if (!p_pl) return;
  // The period patterns are read from the file again, with any change made to it.
  g_StuffReference.per.clear();
  // These lists are emptied along with the patterns, even if the method stops at the message
  // below; KbkList calls the load again before using them.
  g_StuffReference.kbk.clear();
  g_StuffReference.mvdkbk.clear();
  g_StuffReference.rpn_str.clear();
  if (IsDlgButtonChecked(IDC_PP_FIXED) == BST_CHECKED) {
    AfxMessageBox("Уже установлен признак: Период определен");
    return;
  }
  if (!p_pl->FillPeriod()) {
    AfxMessageBox("Определить период не удалось!");
    return;
  }
  // FillPeriod leaves its result in the record. OnOK writes _kv and _yr back over it, so they must
  // take the same values.
  _kv = p_pl->KV;
  _yr = p_pl->YR;
  // Checked before ShowPeriodControls runs, which would otherwise see a clear box and erase the
  // period just found.
  CheckDlgButton(IDC_PP_FIXED, BST_CHECKED);
  _changed = true;
  ShowPeriodControls();
}

void CDlg_PaymentProps::OnBtnOktmo() {
  if (!Editable()) {
    AfxMessageBox("Изменение допускается только в новом документе!");
    return;
  }
  _OKTMO_REC start;
  start.M = _KOEF_DEFAULT.d_oktmo;
  start.subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  CRefBookHostDlg host(this);
  std::optional<_OKTMO_REC> chosen;
  // False ends the pick with nothing touched. True without a choice only shows that the place is
  // undefined; the record keeps its old codes.
  if (!PickOktmo(host, start, chosen)) return;
  if (!chosen) {
    SetDlgItemText(IDC_PP_PLACE, "НЕ ОПРЕДЕЛЕН!");
    return;
  }
  // Written directly, because the focus is not in the edit fields and their text alone would not
  // update the record.
  p_pl->O = chosen->O;
  p_pl->M = chosen->M;
  p_pl->S = static_cast<int16_t>(chosen->subj);
  SetDlgItemText(IDC_PP_OKTMO, chosen->M);
  SetDlgItemText(IDC_PP_BP, chosen->P);
  SetDlgItemText(IDC_PP_OKATO, chosen->O);
  SetDlgItemText(IDC_PP_PLACE, chosen->N);
  _changed = true;
}

int CDlg_PaymentProps::ChooseKbk(size_t first) {
  const std::vector<CodeName>& list = dlg_payment_props::KbkList();
  ListWindow window(this);
  for (size_t i = first; i < list.size(); ++i) {
    _ID_NAME_ITEM item;
    // The item carries its position in the full list, so skipping entries does no damage: with
    // first 2, the top row returns 2.
    item.i = static_cast<int32_t>(i);
    item.ni.Format("%s  %s", list[i].kb.GetString(), list[i].n.GetString());
    item.nr = list[i].kb;
    window.m_vItems.push_back(item);
  }
  const int chosen = window.DoModal() == IDOK ? window.m_nChosen : -1;
  // A cancelled window and a row number outside the items both come back as -1.
  if (chosen < 0 || chosen >= static_cast<int>(window.m_vItems.size())) return -1;
  return window.m_vItems[static_cast<size_t>(chosen)].i;
}

CodeName CDlg_PaymentProps::KbkEntry(int position) {
  const std::vector<CodeName>& list = dlg_payment_props::KbkList();
  // Returns a copy, which stays valid if the lists are cleared later; a position out of range
  // gives an empty entry.
  return position >= 0 && position < static_cast<int>(list.size()) ? list[static_cast<size_t>(position)] : CodeName();
}

void CDlg_PaymentProps::OnBtnKbk() {
  if (!Editable()) {
    AfxMessageBox("Изменение допускается только в новом документе!");
    return;
  }
  const int chosen = ChooseKbk(0);
  _changed = true;
  if (chosen < 0) return;
  const CodeName entry = KbkEntry(chosen);
  SetDlgItemText(IDC_PP_KBK, entry.kb);
  SetDlgItemText(IDC_PP_KBK_NAME, entry.n);
  p_pl->KB = entry.kb;
}

// ---- Closing ----

void CDlg_PaymentProps::OnOK() {
  // With nothing changed, neither the checks nor m_store run.
  if (!_changed || !p_pl) {
    EndDialog(IDCANCEL);
    return;
  }
  const int16_t role = dlg_payment_props::Role();
  // A new document passes with any role; a stored one needs role 1, 2 or 3, and otherwise the
  // window closes without storing.
  if (!p_pl->bNewDoc && (role < 1 || role > 3)) {
    AfxMessageBox("Отсутствуют необходимые права.");
    EndDialog(IDCANCEL);
    return;
  }
  if (IsDlgButtonChecked(IDC_PP_FIXED) == BST_CHECKED) {
    // Catches both the initial -1 and the 0 left when the box was cleared.
    if (_kv < 1) {
      AfxMessageBox("Не указан квартал!");
      return;
    }
    if (_yr < 2001) {
      AfxMessageBox("Не указан год!");
      return;
    }
    // Picks made by hand reach the record here, before CheckPaymentProps looks at it.
    p_pl->KV = _kv;
    p_pl->YR = _yr;
  } else {
    _kv = _yr = 0;
  }
  // Tests the text in the window, not the record, because OnNumberText does not store a number it
  // cannot accept.
  if (!CheckNumberFields(*this, {{IDC_PP_NUMBER, "ПП №", IsCountText}, {IDC_PP_SUM, "Сумма", IsAmountText}})) return;
  bool unknownKind = false;
  const CString error = CheckPaymentProps(*p_pl, unknownKind);
  if (!error.IsEmpty()) {
    AfxMessageBox(error);
    return;
  }
  // An unknown kind is only reported; it does not stop the save.
  if (unknownKind) AfxMessageBox("Тип платежа не определен");
  // Storing comes last, after the checks have passed. If it fails, _changed is still true, so the
  // user can press OK again or be asked before leaving.
  if (m_store && !m_store()) return;
  EndDialog(IDOK);
}

void CDlg_PaymentProps::OnCancel() {
  // The question is asked only after a change, and any answer but Yes keeps the window open.
  if (_changed && AfxMessageBox("Сведения изменены!\n\nВыйти БЕЗ сохранения?", MB_YESNO) != IDYES) return;
  EndDialog(IDCANCEL);
}
