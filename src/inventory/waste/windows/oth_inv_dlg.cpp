/*
 * Runs a modal editor over its own copy of the inventory years, with one opener for the enterprise
 * card and one for the waste page. Control passes through list selections: filling the sources
 * list selects a row, whose notification closes the open module page, opens the one that fits the
 * source's IM and refills the wastes list, whose selection tells the page its row. List rows and
 * combo positions serve directly as vector indexes, so both sides must keep one order. The page
 * works on the selected source through a pointer and reports back by message. _changed records
 * edits for the openers.
 */
#include "inventory/waste/windows/oth_inv_dlg.h"

#include "common/number_format.h"
#include "inventory/waste/waste_source_rules.h"
#include "inventory/waste/windows/dlg_waste_source_page.h"
#include "inventory/waste/windows/inv_oth_1_ist.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/waste_catalog.h"
#include "workspace/card_windows.h"
#include "workspace/othod_dlg.h"

namespace oth_inv_dlg {

// LVS_NOSORTHEADER and LVS_SINGLESEL matter to the code: a row number is used as a vector index,
// and one selected row is all that _cur_ist and the page's m_nRow can hold.
const DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Registration happens while the program's static objects are initialised, so the template is
// known before a window is created from IDD_OTH_INV. The module combo box has no CBS_SORT, which
// keeps its entries in the order of _modules.
const bool templateRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_OTH_INV, "Отходы. Инвентаризация.", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 534,
    301, "MS Sans Serif", 8,
    {
        {IDC_OI_ADD, "BUTTON", "Добавить", BS_PUSHBUTTON | WS_TABSTOP, 2, 3, 60, 15},
        {IDC_OI_DELETE, "BUTTON", "Удалить", BS_PUSHBUTTON | WS_TABSTOP, 66, 3, 60, 15},
        {IDC_OI_TITLE, "STATIC", " ", SS_LEFT | SS_CENTERIMAGE, 272, 4, 260, 13},
        {IDC_OI_SOURCES, "SysListView32", "", kList, 2, 21, 268, 92},
        {IDC_OI_WASTES, "SysListView32", "", kList, 272, 21, 260, 92},
        {IDC_OI_MODULE_LABEL, "STATIC", "Модуль", SS_LEFT, 2, 119, 28, 8},
        {IDC_OI_MODULE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 32, 117, 200, 60},
        {IDC_OI_FRAME, "STATIC", "", SS_LEFT, 2, 133, 530, 140, 0, true},
        {IDOK, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 2, 279, 40, 18},
        {IDC_OI_PAYMENT, "BUTTON", "Расчет платы", BS_PUSHBUTTON | WS_TABSTOP, 52, 281, 72, 15, 0, true},
        {IDC_OI_NO_SUM, "BUTTON", "не суммировать массы отходов", BS_AUTOCHECKBOX | WS_TABSTOP, 130, 284, 130, 10, 0,
         true},
        {IDCANCEL, "BUTTON", "", BS_PUSHBUTTON | WS_TABSTOP, 492, 279, 40, 18},
    }});

const char kNoModule[] = "Необходимый расчетный модуль отсутствует!";
const char kDropWastes[] = "Введенные отходы источника будут удалены.\n\nСменить модуль?";

}  // namespace oth_inv_dlg

BEGIN_MESSAGE_MAP(COthInvDlg, CDialog)
  ON_NOTIFY(SLN_SELECT, IDC_OI_SOURCES, &COthInvDlg::OnSourceSelected)
  ON_NOTIFY(SLN_SELECT, IDC_OI_WASTES, &COthInvDlg::OnWasteSelected)
  ON_BN_CLICKED(IDC_OI_ADD, &COthInvDlg::OnBtnAdd)
  ON_BN_CLICKED(IDC_OI_DELETE, &COthInvDlg::OnBtnDelete)
  ON_CBN_SELCHANGE(IDC_OI_MODULE, &COthInvDlg::OnSelModule)
  ON_BN_CLICKED(IDC_OI_PAYMENT, &COthInvDlg::OnBtnPayment)
  ON_MESSAGE(WM_OTHINV_SOURCE_CHANGED, &COthInvDlg::OnSourceChanged)
  ON_MESSAGE(WM_OTHINV_WASTES_CHANGED, &COthInvDlg::OnWastesChanged)
END_MESSAGE_MAP()

COthInvDlg::COthInvDlg(CWnd* parent) : CDialog(IDD_OTH_INV, parent) {}

// The page is a child of this window and is taken down before it. After a finished DoModal the
// window handles are already gone, and ClosePage then just drops the page object and clears the
// module flags.
COthInvDlg::~COthInvDlg() {
  ClosePage();
  DestroyWindow();
}

// Attaches the members to their controls. This runs inside CDialog::OnInitDialog, so that call has
// to come before the columns, bitmaps and texts are set.
void COthInvDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_OI_NO_SUM, m_noSum);
  DDX_Control(dx, IDCANCEL, m_btnCancel);
  DDX_Control(dx, IDOK, m_btnOk);
  DDX_Control(dx, IDC_OI_PAYMENT, m_btnPayment);
  DDX_Control(dx, IDC_OI_WASTES, m_wastes);
  DDX_Control(dx, IDC_OI_MODULE, m_module);
  DDX_Control(dx, IDC_OI_SOURCES, m_sources);
  DDX_Control(dx, IDC_OI_DELETE, m_btnDelete);
  DDX_Control(dx, IDC_OI_ADD, m_btnAdd);
  DDX_Control(dx, IDC_OI_TITLE, m_title);
}

BOOL COthInvDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // With no year at all there is nothing to index, so the window ends before the modules and lists
  // are set up.
  if (_oth_inv.empty()) {
    AfxMessageBox("!_oth_inv.size()", MB_OK);
    EndDialog(IDCANCEL);
    return TRUE;
  }
  // The year asked for is the one edited, added with the default source when missing.
  _cur_year = WasteInventoryYearIndex(_oth_inv, _year);
  // Runs only when no year was asked for. With items for 2023 and 2024 and _open_year 2024,
  // _cur_year becomes 1; without a match it keeps the index found above.
  for (size_t k = 0; _year == 0 && k < _oth_inv.size(); ++k)
    if (_oth_inv[k].Y == _open_year) _cur_year = static_cast<int32_t>(k);
  m_title.SetFaceName("System", RUSSIAN_CHARSET).SetPointSize(12);
  m_title.SetBackground(RGB(100, 150, 240), RGB(0, 60, 150), TRUE);
  m_title.SetEmbossed(TRUE, 1);
  for (CThemeButton* button : {&m_btnOk, &m_btnCancel}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetLook(CThemeButton::lookBitmap);
  }
  m_btnOk.SetBitmap(205, RGB(255, 255, 255));
  m_btnCancel.SetBitmap(279, RGB(255, 255, 255));
  m_btnAdd.SetBitmap(192, RGB(255, 255, 255));
  m_btnDelete.SetBitmap(193, RGB(255, 255, 255));
  m_btnPayment.SetStyle(CThemeButton::styleFlat);
  m_btnPayment.SetBitmap(170, RGB(192, 192, 192));
  for (CThemeButton* button : {&m_btnAdd, &m_btnDelete, &m_btnPayment}) button->SetLook(CThemeButton::lookLeft);
  // The payment button and its check box are shown only when the opener sets _show_pay, as the
  // waste page's opener can.
  m_btnPayment.ShowWindow(_show_pay ? SW_SHOW : SW_HIDE);
  m_noSum.ShowWindow(_show_pay ? SW_SHOW : SW_HIDE);

  CRect client;
  m_sources.GetClientRect(&client);
  m_sources.InsertColumn(0, "№", LVCFMT_LEFT, 30);
  m_sources.InsertColumn(1, "Источник", LVCFMT_LEFT, client.Width() - 48);
  m_wastes.GetClientRect(&client);
  m_wastes.InsertColumn(0, "Код ФККО", LVCFMT_LEFT, 90);
  // The wastes columns add up to 90 + (width - 308) + 4 * 50, which is the client width less 18;
  // the two sources columns leave the same 18.
  m_wastes.InsertColumn(1, "Кл.Оп", LVCFMT_LEFT, client.Width() - 308);
  const char* masses[] = {"M1, т.", "M2, т.", "M3, т.", "M4, т."};
  for (int q = 0; q < 4; ++q) m_wastes.InsertColumn(2 + q, masses[q], LVCFMT_LEFT, 50);
  for (CSelListCtrl* list : {&m_sources, &m_wastes}) list->SetExtendedStyle(0x961);

  // The frame control only marks the place for module pages. Its rectangle is turned into client
  // coordinates here because OpenPage positions each page by it.
  GetDlgItem(IDC_OI_FRAME)->GetWindowRect(&_page_rect);
  ScreenToClient(&_page_rect);
  _modules.clear();
  // Each page class supplies its module's descriptor.
  const CDlg_WasteSourcePage entryPage;
  const InvOth_1_ist normsPage;
  // Each descriptor is added to _modules and to the combo box in the same step, so position k
  // means the same module in both. OnSelModule and OpenPage depend on that.
  for (const CalcPageParams* descriptor : {&entryPage.m_params, &normsPage.m_params}) {
    CalcPageParams module = *descriptor;
    _modules.push_back(module);
    CString text;
    text.Format("%d. %s", module.method, module.name.GetString());
    m_module.AddString(text);
  }
  m_module.SetCurSel(0);
  SetTitle();
  // Comes last because selecting a source opens its page at once, which needs _modules, _page_rect
  // and the list columns.
  FillSources();
  return TRUE;
}

bool COthInvDlg::HasCurrentYear() const { return _cur_year >= 0 && _cur_year < static_cast<int>(_oth_inv.size()); }

// Returns a pointer into IST_v, valid only until that vector gains or loses an element. An empty
// list gives null even if _cur_ist still holds an old index, so handlers that run while the list
// is cleared find no source.
WasteSourceRec* COthInvDlg::CurrentSource() {
  if (!HasCurrentYear() || m_sources.GetItemCount() == 0) return nullptr;
  std::vector<WasteSourceRec>& sources = _oth_inv[static_cast<size_t>(_cur_year)].IST_v;
  if (_cur_ist < 0 || _cur_ist >= static_cast<int>(sources.size())) return nullptr;
  return &sources[static_cast<size_t>(_cur_ist)];
}

void COthInvDlg::SetTitle() {
  // The year asked for wins over the edited item's year; 0 is shown when there is neither.
  const int year = _year != 0 ? _year : HasCurrentYear() ? _oth_inv[static_cast<size_t>(_cur_year)].Y : 0;
  CString text;
  text.Format("Инвентаризация: %d год", year);
  m_title.SetWindowText(text);
}

void COthInvDlg::FillSources() {
  m_sources.DeleteAllItems();
  if (!HasCurrentYear()) return;
  const std::vector<WasteSourceRec>& sources = _oth_inv[static_cast<size_t>(_cur_year)].IST_v;
  for (size_t k = 0; k < sources.size(); ++k) {
    CString number;
    number.Format("%ld", static_cast<long>(sources[k].I));
    m_sources.InsertItem(static_cast<int>(k), number);
    m_sources.SetItemText(static_cast<int>(k), 1, sources[k].N);
  }
  // No row means no selection notification, so the page of the former source has to be closed
  // here.
  if (sources.empty()) {
    ClosePage();
    return;
  }
  // The last source is selected, which after OnBtnAdd is the new one. The selection notification
  // leads to ShowSource.
  m_sources.SelectItem(static_cast<int>(sources.size()) - 1);
}

void COthInvDlg::OnSourceSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  // Stored before CurrentSource is called, since that reads _cur_ist. A row outside the vector
  // yields null and leaves the page as it is.
  _cur_ist = reinterpret_cast<SelListNotify*>(header)->newRow;
  if (WasteSourceRec* source = CurrentSource()) ShowSource(*source, false);
}

// The order matters: the old page goes first, the new one is opened from source.IM, and the wastes
// come last, because selecting a waste calls ShowRow on the open page. notify is passed on as the
// page's reset argument.
void COthInvDlg::ShowSource(WasteSourceRec& source, bool notify) {
  ClosePage();
  _cur_module = source.IM;
  OpenPage(source, notify);
  FillWastes(0);
}

void COthInvDlg::ClosePage() {
  for (CalcPageParams& module : _modules) {
    module.active = 0;
    module.page = nullptr;
  }
  // Callable with no page open or with the windows already destroyed: the handles are checked
  // before the focus or a window is touched.
  if (m_pPage && m_pPage->GetSafeHwnd()) {
    // The focus leaves the page first, so that it does not pass to the next page's fields.
    for (CWnd* focus = CWnd::GetFocus(); focus; focus = focus->GetParent())
      if (focus == m_pPage.get()) {
        m_sources.SetFocus();
        break;
      }
    m_pPage->DestroyWindow();
  }
  m_pPage.reset();
  if (m_module.GetSafeHwnd()) m_module.Invalidate();
}

// Expects ClosePage to have run. If no module has the source's IM, the user is told and m_pPage
// stays null, which the other methods allow for.
void COthInvDlg::OpenPage(WasteSourceRec& source, bool notify) {
  int index = -1;
  for (size_t k = 0; k < _modules.size(); ++k)
    if (_modules[k].method == source.IM) index = static_cast<int>(k);
  if (index < 0) {
    AfxMessageBox(oth_inv_dlg::kNoModule, MB_OK);
    return;
  }
  m_module.SetCurSel(index);
  // Module 0 gets the entry page and any other listed module the norms page. A further module
  // therefore needs a branch here as well as a descriptor in OnInitDialog.
  if (source.IM == 0)
    m_pPage = std::make_unique<CDlg_WasteSourcePage>();
  else
    m_pPage = std::make_unique<InvOth_1_ist>();
  CalcPageParams& module = _modules[static_cast<size_t>(index)];
  module.page = m_pPage.get();
  module.active = 1;
  m_pPage->m_params.owner = this;
  // The page gets the address of the element in IST_v, not a copy, so what it enters is in the
  // edited inventory at once.
  m_pPage->m_params.source = &source;
  m_pPage->m_params.year = static_cast<uint16_t>(_oth_inv[static_cast<size_t>(_cur_year)].Y);
  m_pPage->Create(m_pPage->GetTemplateId(), this);
  // The page is placed while hidden and shown only after it has been filled, so the user does not
  // see it with empty fields.
  m_pPage->SetWindowPos(GetDlgItem(IDC_OI_FRAME), _page_rect.left, _page_rect.top, _page_rect.Width(),
                        _page_rect.Height(), SWP_HIDEWINDOW);
  if (auto* norms = dynamic_cast<InvOth_1_ist*>(m_pPage.get())) {
    norms->m_nYearOverride = static_cast<uint16_t>(_year);
    // The norms table is loaded before FillSource, which looks up the source's norm in it.
    norms->InitNorms();
    norms->FillSource(notify);
  } else {
    static_cast<CDlg_WasteSourcePage*>(m_pPage.get())->SetSource(notify);
  }
  m_pPage->ShowWindow(SW_SHOW);
}

void COthInvDlg::FillWastes(int rowToSelect) {
  m_wastes.DeleteAllItems();
  WasteSourceRec* source = CurrentSource();
  if (!source) return;
  for (size_t k = 0; k < source->E_v.size(); ++k) {
    WasteRow& row = source->E_v[k];
    // Completing the current code is no change of the user's.
    CompleteCurrentCode(row);
    // The F4 code is looked up when there is one, otherwise the F code.
    const _FKKO_REC entry = FindFkko(row.F4.IsEmpty() ? row.F : row.F4, row.O);
    const int item = m_wastes.InsertItem(static_cast<int>(k), entry.find_code);
    m_wastes.SetItemText(item, 1, entry.kl);
    const double masses[] = {row.M1, row.M2, row.M3, row.M4};
    for (int q = 0; q < 4; ++q) m_wastes.SetItemText(item, 2 + q, FormatMass(masses[q]));
  }
  if (source->E_v.empty()) return;
  // 0 stands for the last row: with three wastes, 0 selects row 2 while 1 selects row 1.
  // ShowSource passes 0, so a newly shown source opens on its last waste.
  m_wastes.SelectItem(rowToSelect == 0 ? static_cast<int>(source->E_v.size()) - 1 : rowToSelect);
}

void COthInvDlg::OnWasteSelected(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The row is passed on only while a module is marked active. When OpenPage found no module, the
  // selection has no further effect.
  for (const CalcPageParams& module : _modules) {
    if (!module.active) continue;
    if (m_pPage) {
      m_pPage->m_nRow = reinterpret_cast<SelListNotify*>(header)->newRow;
      m_pPage->ShowRow();
    }
    return;
  }
}

void COthInvDlg::OnBtnAdd() {
  if (!HasCurrentYear()) return;
  WasteInventoryYear& year = _oth_inv[static_cast<size_t>(_cur_year)];
  year.IST_v.push_back(NewWasteSource(year));
  _changed = 1;
  FillSources();
}

void COthInvDlg::OnBtnDelete() {
  WasteSourceRec* source = CurrentSource();
  if (!source) return;
  CString question;
  question.Format("Удалить источник образования отходов? \n\nномер: %ld", static_cast<long>(source->I));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  m_wastes.DeleteAllItems();
  // The page holds a pointer to the source being erased, so it is closed before the vector
  // changes.
  ClosePage();
  std::vector<WasteSourceRec>& sources = _oth_inv[static_cast<size_t>(_cur_year)].IST_v;
  sources.erase(sources.begin() + _cur_ist);
  _changed = 1;
  FillSources();
}

// Choosing the module the source already has keeps its wastes listed.
void COthInvDlg::OnSelModule() {
  WasteSourceRec* source = CurrentSource();
  // Acts only while the combo box itself has the focus, that is, on a choice made by the user.
  if (!source || CWnd::GetFocus() != &m_module) return;
  const int index = m_module.GetCurSel();
  if (index < 0 || index >= static_cast<int>(_modules.size())) return;
  const int32_t method = _modules[static_cast<size_t>(index)].method;
  if (method == source->IM) return;
  // The norms module starts its source afresh: entered wastes go only when the user agrees.
  if (method != 0 && !source->E_v.empty() &&
      AfxMessageBox(oth_inv_dlg::kDropWastes, MB_YESNO | MB_ICONQUESTION) != IDYES) {
    // The combo box already shows the refused module, so it is set back to the one the source
    // still has. Changing to module 0 asks nothing.
    for (size_t k = 0; k < _modules.size(); ++k)
      if (_modules[k].method == source->IM) m_module.SetCurSel(static_cast<int>(k));
    return;
  }
  m_wastes.DeleteAllItems();
  // IM has to be set before ShowSource, because OpenPage chooses the page by it. The true argument
  // makes the new page start the source afresh.
  source->IM = method;
  ShowSource(*source, true);
  _changed = 1;
}

void COthInvDlg::OnBtnPayment() {
  // Read while the check box still exists; the opener takes _no_sum after DoModal has returned.
  _no_sum = m_noSum.GetCheck() == BST_CHECKED ? 1 : 0;
  EndDialog(kOthInvPaymentResult);
}

// wParam is the row to select after the refill, with 0 meaning the last one as in FillWastes.
LRESULT COthInvDlg::OnWastesChanged(WPARAM wParam, LPARAM) {
  FillWastes(static_cast<int>(wParam));
  _changed = 1;
  return 0;
}

LRESULT COthInvDlg::OnSourceChanged(WPARAM, LPARAM) {
  WasteSourceRec* source = CurrentSource();
  if (!source) return 0;
  // The row of the source shown, which the list may not have marked yet.
  m_sources.SetItemText(_cur_ist, 1, source->N);
  _changed = 1;
  return 0;
}

void COthInvDlg::OnCancel() {
  if (_changed) {
    const char question[] = "Данные изменены!\n\nВыйти без сохранения изменений?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Cleared so that an opener reading _changed after the window closes sees that the edits were
    // given up.
    _changed = 0;
  }
  EndDialog(IDCANCEL);
}

bool RunWasteInventoryFromCard(CWnd* parent, std::vector<WasteInventoryYear>& inventory, int16_t year) {
  COthInvDlg window(parent);
  window._oth_inv = inventory;
  window._open_year = year;
  // The caller's inventory stays untouched unless the window ended with OK and something was
  // changed; otherwise the edited copy is dropped.
  if (window.DoModal() != IDOK || !window._changed) return false;
  inventory = window._oth_inv;
  return true;
}

int RunWasteInventoryFromPage(WasteInventoryCall& call) {
  COthInvDlg window;
  window._oth_inv = call.years;
  window._show_pay = call.fromWastePage ? 1 : 0;
  window._year = call.year;
  // Counted before DoModal because OnInitDialog may add the year asked for. With one item held and
  // two afterwards, a payment result reports a change even if _changed is 0.
  const size_t held = window._oth_inv.size();
  const int result = static_cast<int>(window.DoModal());
  // A year item added for the period goes back with the payment's transfer.
  call.changed = window._changed || (result == kOthInvPaymentResult && window._oth_inv.size() > held);
  // The years, the index and the check box state are written back for every result, Cancel
  // included; the returned result and call.changed tell the cases apart.
  call.years = window._oth_inv;
  call.selected = window._cur_year;
  call.noSum = window._no_sum != 0;
  return result;
}

void InstallWasteInventoryWindows(const char* programFolder) {
  g_WasteBurialSite = LoadWasteBurialSite(programFolder);
  g_CardWindows.wasteInventory = &RunWasteInventoryFromCard;
  SetWasteInventoryWindow(&RunWasteInventoryFromPage);
}
