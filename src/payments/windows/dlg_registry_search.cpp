// The search panel of the payer registry: the request collected from its controls, the
// small handlers of its criteria, the INN list, the subject and the district.

#include <cstdlib>

#include "payments/registry/registry_request.h"
#include "payments/stuff_reference.h"
#include "payments/windows/dlg_registry.h"
#include "platform/ui_services.h"
#include "platform/win/file_dialog.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/wait_dlg.h"
#include "workspace/oktmo_pick.h"
#include "workspace/workspace_host.h"

namespace dlg_registry_search {

// Keeps the picker's date and drops its time of day: 15 March 17:42 becomes 15 March 00:00. The
// end dates of ranges pass through here too, so they also stand at the start of their day.
CTime Midnight(const CDateTimeCtrl& picker) {
  CTime time;
  picker.GetTime(time);
  return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

CString ShortDistrict(CString name) {
  name.Replace("муниципальный район", "м/р");
  return name;
}

// Joins the bits of the ticked boxes into one set: boxes worth 1 and 4 give 5, and no tick gives
// 0. Bits must be distinct powers of two, or two boxes could not be told apart.
uint16_t Bits(const CWnd& window, std::initializer_list<std::pair<int, uint16_t>> boxes) {
  uint16_t bits = 0;
  for (const auto& [id, bit] : boxes)
    if (window.IsDlgButtonChecked(id) == BST_CHECKED) bits |= bit;
  return bits;
}

}  // namespace dlg_registry_search

CString CDlg_Registry::EditText(int id) const {
  CString text;
  GetDlgItemText(id, text);
  return text;
}

// A combo's value is the number at the start of its chosen item, when it holds more
// than one item; 0 otherwise.
uint16_t CDlg_Registry::ComboValue(int id) const {
  // A missing control, no selection or a list of one item gives 0, which CollectNonPayers reads as
  // "nothing chosen".
  const auto* combo = static_cast<const CComboBox*>(GetDlgItem(id));
  if (!combo || combo->GetCurSel() < 0 || combo->GetCount() <= 1) return 0;
  CString text;
  combo->GetLBText(combo->GetCurSel(), text);
  // atoi stops at the first character that is not a digit, so "2 кв" gives 2; text that starts
  // with no number gives 0.
  return static_cast<uint16_t>(std::atoi(text));
}

// Handlers of check boxes, edits and pickers act on the user's changes only.
bool CDlg_Registry::Acting(int id) const { return CWnd::GetFocus() == GetDlgItem(id); }

// Each id must belong to a control of this dialog, as the pointer is used directly.
void CDlg_Registry::ShowControls(std::initializer_list<int> ids, bool show) {
  for (int id : ids) {
    CWnd* control = GetDlgItem(id);
    control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    control->Invalidate();
  }
}

// Rebuilds m_Request from the panel. A false return means a message was already shown and the
// request is filled only up to the failed check, so a caller that needs a valid request must test
// the result.
bool CDlg_Registry::CollectRegistryFilter(int16_t key1, int16_t key2) {
  _REP_FILTER& r = m_Request;
  // Clearing first matters because optional criteria below are written only when their box is
  // ticked; otherwise values from the previous search would stay.
  r.clear();
  r.list_no = key1;
  r.req_no = key2;
  r.title = "Примечание";
  // Subject and district come from members, not controls: the controls show formatted text, while
  // the members hold the bare codes.
  r.subj = m_nSubject;
  r.raion = m_strDistrict;
  // A payer preset by the caller is found by its key; the field shows its INN.
  r.inn = m_strPresetInn.IsEmpty() ? RegistryInnPrefix(EditText(IDC_REG_INN)) : m_strPresetInn;
  if (InnPrefixTooLong(r.inn)) {
    AfxMessageBox("Слишком длинная строка поиска по ИНН");
    return false;
  }
  r.name = EditText(IDC_REG_NAME);
  r.name.Trim();
  r.name.MakeLower();
  r.ul = Ticked(IDC_REG_UL);
  r.ip = Ticked(IDC_REG_IP);
  r.payers = Ticked(IDC_REG_PAYERS);
  // CollectNonPayers shows its own message, so none is added here.
  if (!CollectNonPayers()) return false;
  CollectControls();
  // This check needs the complete request, so it runs after all controls are read. An empty string
  // means the criteria are accepted.
  const CString error = RegistryCriteriaError(r);
  if (!error.IsEmpty()) {
    AfxMessageBox(error);
    return false;
  }
  return true;
}

bool CDlg_Registry::CollectNonPayers() {
  _REP_FILTER& r = m_Request;
  r.nonpayers = Ticked(IDC_REG_NONPAYERS);
  // The year counts only under a ticked non-payer box, and the quarter only under a ticked year. A
  // level that is off leaves its field as cleared and is no error.
  if (!r.nonpayers || !Ticked(IDC_REG_NP_YEAR_ON)) return true;
  r.np_year = ComboValue(IDC_REG_NP_YEAR);
  if (r.np_year == 0) {
    AfxMessageBox("Ошибка выбора года неплательщика!");
    return false;
  }
  if (!Ticked(IDC_REG_NP_KV_ON)) return true;
  r.np_kv = ComboValue(IDC_REG_NP_KV);
  if (r.np_kv == 0) {
    AfxMessageBox("Ошибка выбора квартала неплательщика!");
    return false;
  }
  return true;
}

// Everything after the non-payers, in the order of the panel's criteria.
void CDlg_Registry::CollectControls() {
  using dlg_registry_search::Bits;
  using dlg_registry_search::Midnight;
  _REP_FILTER& r = m_Request;
  r.guess_period = Ticked(IDC_REG_GUESS);
  // Active payers (1) with contracts (4) give 5; nothing ticked gives 0.
  r.status = Bits(*this, {{IDC_REG_ACTIVE, 1}, {IDC_REG_LIQUIDATED, 2}, {IDC_REG_CONTRACTS_YES, 4},
                          {IDC_REG_CONTRACTS_NO, 8}});
  r.noncommerc = Ticked(IDC_REG_NONCOMMERC);
  r.ctrl_fed = Ticked(IDC_REG_CTRL_FED);
  r.ctrl_none = Ticked(IDC_REG_CTRL_NONE);
  // The "none" box also switches on ctrl_reg, so ticking it alone sets both flags.
  r.ctrl_reg = Ticked(IDC_REG_CTRL_REG) || r.ctrl_none;
  r.size_set = Bits(*this, {{IDC_REG_SIZE_NONE, 1}, {IDC_REG_SIZE_MICRO, 2}, {IDC_REG_SIZE_SMALL, 4},
                            {IDC_REG_SIZE_MEDIUM, 8}, {IDC_REG_SIZE_LARGE, 16}});
  r.kat_set = Bits(*this, {{IDC_REG_KAT_NONE, 1}, {IDC_REG_KAT_1, 2}, {IDC_REG_KAT_2, 4}, {IDC_REG_KAT_3, 8},
                           {IDC_REG_KAT_4, 16}});
  r.okved = EditText(IDC_REG_OKVED);
  // A comma typed as separator is accepted: "62,01" becomes "62.01".
  r.okved.Replace(",", ".");
  r.okved.Trim();
  r.okved_main = Ticked(IDC_REG_OKVED_MAIN);
  r.kbk = EditText(IDC_REG_KBK);
  r.kbk.Trim();
  r.in_base = Ticked(IDC_REG_IN_BASE);
  r.not_in_base = Ticked(IDC_REG_NOT_IN_BASE);
  r.zapros = EditText(IDC_REG_REQUEST);
  // Spaces inside the number go too, not just at the ends: "12 34" becomes "1234".
  r.zapros.Replace(" ", "");
  // OnInnList empties this list when its box is unticked, so the box need not be tested here.
  r.list_v = m_InnList.inns;
  r.year = ComboValue(IDC_REG_YEAR);
  r.kv = ComboValue(IDC_REG_QUARTER);
  r.year2 = ComboValue(IDC_REG_YEAR2);
  r.kv2 = ComboValue(IDC_REG_QUARTER2);
  // An empty or non-numeric percentage gives 0.
  r.pct = static_cast<int16_t>(std::atoi(EditText(IDC_REG_PERCENT)));
  r.detail = Ticked(IDC_REG_DETAIL);
  r.post_from = Midnight(m_PostFrom);
  r.post_to = Midnight(m_PostTo);
  r.d_rasch = Ticked(IDC_REG_KIND_RASCH);
  r.d_zapros = Ticked(IDC_REG_KIND_ZAPROS);
  r.d_uved = Ticked(IDC_REG_KIND_UVED);
  r.d_utoch = Ticked(IDC_REG_KIND_UTOCH);
  // The dates are set only under the tick; otherwise they keep the values clear() gave them. The
  // registration and deregistration ranges below follow the same rule.
  if (Ticked(IDC_REG_KIND_PERIOD)) {
    r.per_from = Midnight(m_PerFrom);
    r.per_to = Midnight(m_PerTo);
  }
  r.only_sel = Ticked(IDC_REG_ONLY_SEL);
  if (Ticked(IDC_REG_OKTMO_ON)) r.oktmo = EditText(IDC_REG_OKTMO);
  r.okopf = static_cast<uint16_t>(std::atoi(EditText(IDC_REG_OKOPF)));
  r.tasks = Ticked(IDC_REG_TASKS);
  if (r.tasks) {
    r.t_done = Ticked(IDC_REG_TASK_DONE);
    r.t_open = Ticked(IDC_REG_TASK_OPEN);
    r.t_cancel = Ticked(IDC_REG_TASK_CANCEL);
    // The task id and year come from the type stored by OnBtnPickTaskType, not from the text shown
    // in the field.
    r.t_id = m_Task.I;
    r.t_year = static_cast<uint16_t>(m_Task.Year());
  }
  // A check box is carried in a numeric field: 1.0 for ticked, 0.0 for not.
  r.amount1 = Ticked(IDC_REG_PNVOS) ? 1.0 : 0.0;
  r.amount2 = RegistryAmount(EditText(IDC_REG_AMOUNT));
  r.pay_from = RegistryAmount(EditText(IDC_REG_PAY_FROM));
  r.pay_to = RegistryAmount(EditText(IDC_REG_PAY_TO));
  if (Ticked(IDC_REG_REGISTERED)) {
    r.reg_from = Midnight(m_RegFrom);
    r.reg_to = Midnight(m_RegTo);
  }
  if (Ticked(IDC_REG_DEREGISTERED)) {
    r.dereg_from = Midnight(m_DeregFrom);
    r.dereg_to = Midnight(m_DeregTo);
  }
}

// The non-payer levels: 0 none, 1 "не плат.:", 2 with "за год:", 3 with "кв:".
void CDlg_Registry::SetNonPayerLevel(int level) {
  // Ticks are cumulative and each level reveals the box of the next: level 2 ticks the first two
  // boxes and shows the year list and the still unticked quarter box. Falling to a lower level
  // unticks and hides everything deeper.
  CheckDlgButton(IDC_REG_NONPAYERS, level >= 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_REG_NP_YEAR_ON, level >= 2 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_REG_NP_KV_ON, level >= 3 ? BST_CHECKED : BST_UNCHECKED);
  ShowControls({IDC_REG_NP_YEAR_ON}, level >= 1);
  ShowControls({IDC_REG_NP_YEAR, IDC_REG_NP_KV_ON}, level >= 2);
  ShowControls({IDC_REG_NP_KV}, level >= 3);
}

void CDlg_Registry::OnNonPayers() {
  if (Acting(IDC_REG_NONPAYERS)) SetNonPayerLevel(Ticked(IDC_REG_NONPAYERS) ? 1 : 0);
}
void CDlg_Registry::OnNonPayerYear() {
  // Unticking the year falls back to level 1, so the non-payer box stays ticked while the quarter
  // is dropped.
  if (Acting(IDC_REG_NP_YEAR_ON)) SetNonPayerLevel(Ticked(IDC_REG_NP_YEAR_ON) ? 2 : 1);
}
void CDlg_Registry::OnNonPayerQuarter() {
  if (Acting(IDC_REG_NP_KV_ON)) SetNonPayerLevel(Ticked(IDC_REG_NP_KV_ON) ? 3 : 2);
}

void CDlg_Registry::OnKindFilter() {
  CWnd* focus = CWnd::GetFocus();
  // One handler serves five boxes, so the focused control's id is compared with each instead of
  // calling Acting for one.
  const int id = focus ? focus->GetDlgCtrlID() : 0;
  if (id != IDC_REG_KIND_RASCH && id != IDC_REG_KIND_ZAPROS && id != IDC_REG_KIND_UVED && id != IDC_REG_KIND_UTOCH &&
      id != IDC_REG_KIND_PERIOD)
    return;
  // The request is collected anew before the refill, so that m_Request already holds the changed
  // tick when the payments are listed.
  CollectRegistryFilter(-1, -1);
  SetKindPeriodLabel();
  RefillPayments(m_nPayment);
}

void CDlg_Registry::OnOnlySelected() {
  if (!Acting(IDC_REG_ONLY_SEL)) return;
  CollectRegistryFilter(-1, -1);
  RefillPayments(-1);
}

void CDlg_Registry::OnPeriodChange(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The notification names its sender, which lets several date pickers share this handler.
  if (!Acting(static_cast<int>(header->idFrom))) return;
  CollectRegistryFilter(-1, -1);
  RefillPayments(-1);
}

void CDlg_Registry::OnGuessPeriod() {
  if (Acting(IDC_REG_GUESS)) RefillPayments(m_nPayment);
}

void CDlg_Registry::OnAmountText() {
  if (!Acting(IDC_REG_PAY_AMOUNT)) return;
  // The normalised text is kept in the member and the field is left as typed, so the caret does
  // not jump while the user is typing: "10,5" is stored as "10.5".
  m_strAmountText = EditText(IDC_REG_PAY_AMOUNT);
  m_strAmountText.Replace(",", ".");
  m_strAmountText.Trim();
  RefillPayments(-1);
}

void CDlg_Registry::OnPaymentNumberText() {
  if (Acting(IDC_REG_PAY_NUMBER)) RefillPayments(-1);
}

void CDlg_Registry::OnOkvedPick() {
  CString code = EditText(IDC_REG_OKVED);
  code.Replace(",", ".");
  code.Trim();
  CRefBookHostDlg host(this);
  host.m_nMode = REFBOOK_OKVED;
  // The book receives the address of a local string, with the current code in it. That is valid
  // only while DoModal runs, hence the reset to 0 right after it.
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&code);
  const INT_PTR result = host.DoModal();
  host.transferStruct = 0;
  // A result of -1 means the window could not be opened. An empty code leaves the field unchanged.
  if (result != -1 && !code.IsEmpty()) SetDlgItemText(IDC_REG_OKVED, code);
}

void CDlg_Registry::OnKbkPick() {
  // USE_ORG equal to 1 selects the mvdkbk list, shown with code and name in separate columns; the
  // other list joins them in one text.
  const bool second = _PODRINFO.USE_ORG == 1;
  const std::vector<CodeName>& codes = second ? g_StuffReference.mvdkbk : g_StuffReference.kbk;
  ListWindow window(this);
  for (const CodeName& code : codes) {
    _ID_NAME_ITEM item;
    if (second) {
      item.ni = code.kb;
      item.nr = code.n;
    } else {
      item.ni.Format("%s  %s", code.kb.GetString(), code.n.GetString());
    }
    window.m_vItems.push_back(item);
  }
  if (window.DoModal() != IDOK || window.m_nChosen < 0) return;
  // Items were added one per code in the same order, so the chosen index is valid in codes.
  // Skipping or sorting items above would break this match.
  const CodeName& chosen = codes[static_cast<size_t>(window.m_nChosen)];
  SetDlgItemText(IDC_REG_KBK, chosen.kb);
  SetDlgItemText(IDC_REG_KBK_NAME, chosen.n);
}

// The kind period belongs to one kind alone: its check box takes that kind's name.
void CDlg_Registry::SetKindPeriodLabel() {
  const struct {
    int id;
    const char* caption;
  } kinds[] = {{IDC_REG_KIND_RASCH, "диапазон ПП"},
               {IDC_REG_KIND_ZAPROS, "диапазон З"},
               {IDC_REG_KIND_UVED, "диапазон НУ"},
               {IDC_REG_KIND_UTOCH, "диапазон У"}};
  int ticked = 0;
  const char* caption = "";
  for (const auto& kind : kinds)
    if (Ticked(kind.id)) {
      ++ticked;
      caption = kind.caption;
    }
  // With exactly one kind ticked the caption is that kind's, such as "диапазон З" for
  // IDC_REG_KIND_ZAPROS alone. With none or several the period controls are hidden and the caption
  // does not matter.
  if (ticked == 1) SetDlgItemText(IDC_REG_KIND_PERIOD, caption);
  ShowControls({IDC_REG_KIND_PERIOD, IDC_REG_PER_FROM, IDC_REG_PER_TO, IDC_REG_PER_TO_LABEL}, ticked == 1);
}

// ---- INN list ----

void CDlg_Registry::ClearInnLists() {
  m_InnList.Clear();
  m_SecondList.clear();
}

void CDlg_Registry::OnInnList() {
  if (!Acting(IDC_REG_INN_LIST)) return;
  SetDlgItemText(IDC_REG_INN_PATH, "");
  SetDlgItemText(IDC_REG_INN_COUNT, "");
  // The old list goes before the file is chosen, so cancelling the dialog leaves no list rather
  // than the previous one.
  ClearInnLists();
  if (Ticked(IDC_REG_INN_LIST)) {
    CFileDialog dialog(TRUE, "*.txt, *.xls, *.xlsx", "*.txt;*.xls;*.xlsx", OFN_FILEMUSTEXIST, nullptr, this);
    if (dialog.DoModal() == IDOK) {
      const CString path = dialog.GetPathName();
      SetDlgItemText(IDC_REG_INN_PATH, path);
      CWaitDlg wait(nullptr);
      // Both "xls" and "xlsx" (last three letters "lsx") differ from "txt" and get the wait
      // window. For a text file the window is never created, which is why its handle is tested
      // later.
      if (path.Right(3).CompareNoCase("txt") != 0) {
        wait.Create(IDD_WAIT, nullptr);
        wait.m_Title.SetWindowText("Подключение к MS Excel ...");
        wait.ShowWindow(SW_SHOW);
      }
      auto progress = [&wait](long row) {
        // Reading runs on the interface thread; pumping messages lets the wait window repaint
        // between rows.
        UiPumpMessages();
        CString text;
        text.Format("Обработано %ld строк", row);
        if (wait.GetSafeHwnd()) wait.m_Title.SetWindowText(text);
      };
      ReadInnListFile(path, m_InnList, progress);
      if (wait.GetSafeHwnd()) wait.DestroyWindow();
    }
  }
  // Shows accepted and rejected counts: 120 and 3 give "120/3". With no accepted INN, also after a
  // cancelled dialog, the box is unticked so that it never stands for an empty list.
  if (!m_InnList.inns.empty()) {
    CString counts;
    counts.Format("%d/%d", static_cast<int>(m_InnList.inns.size()), static_cast<int>(m_InnList.rejected.size()));
    SetDlgItemText(IDC_REG_INN_COUNT, counts);
  } else {
    CheckDlgButton(IDC_REG_INN_LIST, BST_UNCHECKED);
  }
}

// ---- Subject and district ----

void CDlg_Registry::OnSubjectOn() {
  if (!Acting(IDC_REG_SUBJECT_ON)) return;
  // Ticking starts from the default region; unticking sets 0, at which RefreshSubjectControls also
  // drops the district.
  m_nSubject = Ticked(IDC_REG_SUBJECT_ON) ? static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg) : 0;
  RefreshSubjectControls();
}

void CDlg_Registry::OnSubjectPick() {
  OKTMO_SPR._loadSubjRf();
  ListWindow window(this);
  window.m_strTitle = "Перечень";
  for (const _SUBJ& subject : OKTMO_SPR) {
    _ID_NAME_ITEM item;
    item.i = subject.S;
    item.ni = subject.N;
    window.m_vItems.push_back(item);
  }
  if (window.DoModal() != IDOK || window.m_nChosen < 0) return;
  m_nSubject = static_cast<uint16_t>(window.m_vItems[static_cast<size_t>(window.m_nChosen)].i);
  // A district belongs to its subject, so a new choice of subject discards it, even if the same
  // subject is picked again.
  m_strDistrict.Empty();
  CheckDlgButton(IDC_REG_DISTRICT_ON, BST_UNCHECKED);
  RefreshSubjectControls();
}

void CDlg_Registry::OnDistrictOn() {
  if (!Acting(IDC_REG_DISTRICT_ON)) return;
  if (!Ticked(IDC_REG_DISTRICT_ON)) {
    m_strDistrict.Empty();
  } else {
    ChooseDistrict();
    // When nothing was chosen the tick is taken back, so a ticked box always comes with a district
    // code.
    if (m_strDistrict.IsEmpty()) CheckDlgButton(IDC_REG_DISTRICT_ON, BST_UNCHECKED);
  }
  RefreshSubjectControls();
}

void CDlg_Registry::OnDistrictPick() {
  // The result is not needed: a cancelled choice leaves the previous district in place, and the
  // refresh shows it again.
  ChooseDistrict();
  RefreshSubjectControls();
}

bool CDlg_Registry::ChooseDistrict() {
  // The subject list must be loaded before the lookup. A failed load and an unknown number, 0 for
  // instance, end in the same message.
  _SUBJ* subject = OKTMO_SPR._loadSubjRf() ? OKTMO_SPR.GetSubject(static_cast<int16_t>(m_nSubject)) : nullptr;
  if (!subject) {
    AfxMessageBox("_PS < 0");
    return false;
  }
  // The districts are loaded for the one subject needed, and raion_v is read only after that.
  OKTMO_SPR._loadOktmoSpr(subject->S);
  ListWindow window(this);
  window.m_strTitle = "Перечень";
  for (const _RAION& district : subject->raion_v) {
    _ID_NAME_ITEM item;
    item.i = std::atoi(district.M);
    item.ni = dlg_registry_search::ShortDistrict(district.N);
    // The code is also kept as text and returned from here, because the number in i loses leading
    // zeros: "012" would become 12.
    item.nr = district.M;
    window.m_vItems.push_back(item);
  }
  if (window.DoModal() != IDOK || window.m_nChosen < 0) return false;
  m_strDistrict = window.m_vItems[static_cast<size_t>(window.m_nChosen)].nr;
  return true;
}

void CDlg_Registry::RefreshSubjectControls() {
  CString subjectText, districtText;
  // No subject means no district: the member is emptied before the visibility tests below, which
  // depend on it.
  if (m_nSubject == 0) {
    CheckDlgButton(IDC_REG_DISTRICT_ON, BST_UNCHECKED);
    m_strDistrict.Empty();
  } else if (OKTMO_SPR._loadSubjRf() && OKTMO_SPR.GetSubject(static_cast<int16_t>(m_nSubject))) {
    subjectText.Format("%d. %s", m_nSubject, OKTMO_SPR.GetSubjectName(static_cast<int16_t>(m_nSubject)).GetString());
  }
  ShowControls({IDC_REG_SUBJECT, IDC_REG_SUBJECT_PICK, IDC_REG_DISTRICT_ON}, m_nSubject != 0);
  if (!m_strDistrict.IsEmpty()) {
    const _OKTMO_REC district = OKTMO_SPR.FindRaionRec(m_strDistrict);
    districtText.Format("%s %s", district.M.GetString(),
                        dlg_registry_search::ShortDistrict(district.raion_N).GetString());
  }
  ShowControls({IDC_REG_DISTRICT, IDC_REG_DISTRICT_PICK}, !m_strDistrict.IsEmpty());
  SetDlgItemText(IDC_REG_SUBJECT, subjectText);
  SetDlgItemText(IDC_REG_DISTRICT, districtText);
}

// ---- Criteria controls ----

void CDlg_Registry::OnChkOktmo() {
  // The picker opens as soon as the box is ticked. Cancelling it keeps the tick and the field's
  // text, and the controls are shown either way.
  if (Ticked(IDC_REG_OKTMO_ON)) OnBtnPickOktmo();
  ShowOktmoControls();
}

void CDlg_Registry::OnBtnPickOktmo() {
  _OKTMO_REC start;
  start.M = _KOEF_DEFAULT.d_oktmo;
  start.subj = static_cast<uint16_t>(_KOEF_DEFAULT.d_okato_reg);
  CRefBookHostDlg host(this);
  std::optional<_OKTMO_REC> chosen;
  if (!PickOktmo(host, start, chosen)) return;
  // The code chosen, or the starting one when none is returned, is cut to its first 8 characters:
  // "12345678901" gives "12345678".
  SetDlgItemText(IDC_REG_OKTMO, (chosen ? chosen->M : start.M).Left(8));
}

void CDlg_Registry::ShowOktmoControls() {
  ShowControls({IDC_REG_OKTMO_PICK, IDC_REG_OKTMO}, Ticked(IDC_REG_OKTMO_ON));
}

void CDlg_Registry::OnChkTasks() {
  if (!Acting(IDC_REG_TASKS)) return;
  // Unticking resets the stored type, so its id and year cannot reach a later request.
  if (Ticked(IDC_REG_TASKS))
    OnBtnPickTaskType();
  else
    m_Task = TaskType();
  ShowTaskControls();
}

void CDlg_Registry::OnBtnPickTaskType() {
  TaskType chosen;
  const auto& pick = GetRegistryWindows().taskTypes;
  // With no window registered, or a cancelled choice, the stored type and its text stay as they
  // were.
  if (!pick || !pick(this, chosen)) return;
  m_Task = chosen;
  CString text;
  text.Format("%ld. %s", static_cast<long>(chosen.I), chosen.N.GetString());
  // RunReport reads this text back and hands it to PrepareRegistryReport, so its form, such as "5.
  // Name", is more than display.
  SetDlgItemText(IDC_REG_TASK_TYPE, text);
}

void CDlg_Registry::ShowTaskControls() {
  ShowControls({IDC_REG_TASK_OPEN, IDC_REG_TASK_DONE, IDC_REG_TASK_CANCEL, IDC_REG_TASK_TYPE, IDC_REG_TASK_PICK,
                IDC_REG_REP220},
               Ticked(IDC_REG_TASKS));
}

void CDlg_Registry::OnChkRegistered() {
  if (Acting(IDC_REG_REGISTERED)) ShowRegisteredDates();
}
// Looks at the tick alone, without the focus test, so it also works when the code and not the user
// sets the box. The deregistration pair is split in the same way.
void CDlg_Registry::ShowRegisteredDates() {
  ShowControls({IDC_REG_REG_FROM, IDC_REG_REG_TO, IDC_REG_REG_TO_LABEL}, Ticked(IDC_REG_REGISTERED));
}
void CDlg_Registry::OnChkDeregistered() {
  if (Acting(IDC_REG_DEREGISTERED)) ShowDeregisteredDates();
}
void CDlg_Registry::ShowDeregisteredDates() {
  ShowControls({IDC_REG_DEREG_FROM, IDC_REG_DEREG_TO, IDC_REG_DEREG_TO_LABEL}, Ticked(IDC_REG_DEREGISTERED));
}

// The two contract boxes exclude each other: ticking one clears the other, so the user's clicks do
// not put bits 4 and 8 into the status together. Both may be left unticked.
void CDlg_Registry::OnChkContractsYes() {
  if (Acting(IDC_REG_CONTRACTS_YES) && Ticked(IDC_REG_CONTRACTS_NO))
    CheckDlgButton(IDC_REG_CONTRACTS_NO, BST_UNCHECKED);
}
void CDlg_Registry::OnChkContractsNo() {
  if (Acting(IDC_REG_CONTRACTS_NO) && Ticked(IDC_REG_CONTRACTS_YES))
    CheckDlgButton(IDC_REG_CONTRACTS_YES, BST_UNCHECKED);
}
