#include "payments/windows/dlg_paid_offset.h"

#include <cstdlib>
#include <optional>

#include "common/legal_forms.h"
#include "model/user_spr.h"
#include "payments/registry/payment_edit.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/oktmo_pick.h"
#include "workspace/workspace_host.h"

namespace dlg_paid_offset {

const DWORD kShown = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_DISABLED;
const DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// The summary table the window works on: the payments and charges of the chosen period.
constexpr int kTable = 1;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_PAID_OFFSET, "Зачет уплаченных сумм", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0,
    544, 191, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Год:", SS_LEFT, 10, 12, 26, 8},
        {IDC_PO_YEAR, "COMBOBOX", "", kCombo, 40, 10, 50, 200},
        {IDC_PO_YEARS, "EDIT", "", kShown, 96, 10, 120, 12},
        {-1, "STATIC", "КБК:", SS_LEFT, 10, 30, 26, 8},
        {IDC_PO_KIND, "COMBOBOX", "", kCombo, 40, 28, 120, 120},
        {IDC_PO_KINDS, "EDIT", "", kShown, 166, 28, 120, 12},
        {-1, "STATIC", "ОКТМО:", SS_LEFT, 10, 48, 28, 8},
        {IDC_PO_OKTMO, "EDIT", "", kShown, 40, 46, 70, 12},
        {IDC_PO_OKTMO_PICK, "BUTTON", "...", kButton, 114, 46, 18, 12},
        {IDC_PO_OKTMO_BOOK, "BUTTON", "справочник", kButton, 136, 46, 56, 12},
        {IDC_PO_PLACE, "EDIT", "", kShown, 40, 62, 360, 12},
        {-1, "STATIC", "В РАЗРАБОТКЕ", SS_CENTER, 0, 120, 544, 10},
        {IDOK, "BUTTON", "ОК", kButton, 410, 168, 60, 16},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 476, 168, 60, 16},
    }});

const char* const kKinds[] = {"Выберите значение",      "1. Стационарные",   "2. Передвижные", "3. Сбросы",
                              "4. Отходы производства", "5. Иные виды НВОС", "7. ТКО"};

}  // namespace dlg_paid_offset

BEGIN_MESSAGE_MAP(CDlg_PaidOffset, CDialog)
  ON_CBN_SELCHANGE(IDC_PO_YEAR, &CDlg_PaidOffset::OnYearChange)
  ON_CBN_SELCHANGE(IDC_PO_KIND, &CDlg_PaidOffset::OnKindChange)
  ON_BN_CLICKED(IDC_PO_OKTMO_PICK, &CDlg_PaidOffset::OnBtnOktmoList)
  ON_BN_CLICKED(IDC_PO_OKTMO_BOOK, &CDlg_PaidOffset::OnBtnOktmoBook)
END_MESSAGE_MAP()

CDlg_PaidOffset::CDlg_PaidOffset(CWnd* parent) : CDialog(IDD_PAID_OFFSET, parent), m_OktmoList(this) {}

void CDlg_PaidOffset::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_PO_YEAR, m_Year);
  DDX_Control(dx, IDC_PO_KIND, m_Kind);
}

BOOL CDlg_PaidOffset::OnInitDialog() {
  CDialog::OnInitDialog();
  EnterprisePaymentData& d = m_Data;
  if (d.key.GetLength() != 12) {
    AfxMessageBox("Не верное значение ИНН!");
    EndDialog(IDCANCEL);
    return TRUE;
  }
  C_org payer;
  payer.Load(d.key);
  if (m_bFillPayer) {
    d.N = FormSob_ToShort(payer.N).Trim();
    d.A = FormSob_ToShort(payer.A).Trim();
    const _USER_REC* user = HostUser();
    d.C = user ? user->id : 0;
    d.O = user ? user->name : CString();
    d.UPP = d.DET_OB = 1;
    const CTime now = CTime::GetCurrentTime();
    d.D = now;
    d.Y = static_cast<int16_t>(now.GetYear());
    d.E_AY = static_cast<int16_t>(now.GetYear() + 1);
  }
  d.settlement.CheckPaymentHistory(d.key, d.UPP);
  CString text;
  text.Format("Доступно: %d - %d", d.settlement.hist_first_year, d.settlement.hist_last_year);
  SetDlgItemText(IDC_PO_YEARS, text);
  for (int y = 2000; y <= 2050; ++y) {
    text.Format("%d", y);
    m_Year.AddString(text);
  }
  m_Year.SetCurSel(CTime::GetCurrentTime().GetYear() - 2000);
  ComputeSummary();
  return TRUE;
}

void CDlg_PaidOffset::ComputeSummary() {
  KbkSummary& s = m_Data.settlement;
  const uint16_t year = static_cast<uint16_t>(m_Data.Y);
  s.make_history(s.hist_tables[dlg_paid_offset::kTable], year, 1, year, 4, 2011, 4, "", {}, 1,
                 static_cast<uint16_t>(m_Data.UPP), static_cast<uint16_t>(m_Data.DET_OB));
}

std::array<size_t, 8> CDlg_PaidOffset::SummaryEntries() const {
  std::array<size_t, 8> entries{};
  const C_AS2_History& table = m_Data.settlement.hist_tables[dlg_paid_offset::kTable];
  for (size_t i = 0; i < entries.size(); ++i) entries[i] = table.groups[i].nodes.size();
  return entries;
}

void CDlg_PaidOffset::FillKinds() {
  m_Kind.ResetContent();
  for (const char* kind : dlg_paid_offset::kKinds) m_Kind.AddString(kind);
  SetDlgItemText(IDC_PO_KINDS, OffsetKindsAvailable(SummaryEntries()));
  m_Kind.SetCurSel(0);
  m_nKind = 0;
}

void CDlg_PaidOffset::OnYearChange() {
  if (CWnd::GetFocus() != &m_Year || m_Year.GetCurSel() < 0) return;
  m_Data.Y = static_cast<int16_t>(2000 + m_Year.GetCurSel());
  _changed = true;
  ComputeSummary();
  FillKinds();
}

void CDlg_PaidOffset::OnKindChange() {
  if (CWnd::GetFocus() != &m_Kind || m_Kind.GetCurSel() < 0) return;
  CString text;
  m_Kind.GetLBText(m_Kind.GetCurSel(), text);
  m_nKind = std::atoi(text);
  _changed = true;
  m_OktmoList.m_vItems.clear();
  if (m_nKind < 1 || m_nKind > 4) return;
  const C_AS2_History& table = m_Data.settlement.hist_tables[dlg_paid_offset::kTable];
  int32_t position = 0;
  for (const _HIST_OKTMO& node : table.groups[m_nKind].nodes) {
    const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(node.oktmo, true);
    _ID_NAME_ITEM item;
    item.i = position++;
    item.ni = found.M;
    item.nr = found.N;
    m_OktmoList.m_vItems.push_back(item);
  }
}

void CDlg_PaidOffset::TakeMunicipality(const CString& oktmo, const CString& name) {
  m_Data.M = oktmo;
  m_Data.R = name;
  SetDlgItemText(IDC_PO_OKTMO, oktmo);
  SetDlgItemText(IDC_PO_PLACE, name);
  _changed = true;
}

void CDlg_PaidOffset::OnBtnOktmoList() {
  m_OktmoList.m_nChosen = -1;
  if (m_OktmoList.DoModal() != IDOK) return;
  const int chosen = m_OktmoList.m_nChosen;
  if (chosen < 0 || chosen >= static_cast<int>(m_OktmoList.m_vItems.size())) return;
  const _ID_NAME_ITEM& item = m_OktmoList.m_vItems[static_cast<size_t>(chosen)];
  TakeMunicipality(item.ni, item.nr);
}

void CDlg_PaidOffset::OnBtnOktmoBook() {
  CRefBookHostDlg host(this);
  std::optional<_OKTMO_REC> chosen;
  if (!PickOktmo(host, _OKTMO_REC(), chosen) || !chosen) return;
  TakeMunicipality(chosen->M, chosen->N);
}
