/*
 * Runs the runoff page: user input goes into the bound StormCatchment, CalcStormRunoff computes
 * from it, and the results go back to the controls and to the host window's list. LoadCatchment
 * binds the page and must come before input has an effect; the handlers return while m_pCatchment
 * is null. The edit, option and climate handlers act when their control has the focus, which
 * separates the user's input from texts the page sets itself. Changes end in Recalc, and
 * MarkChanged reports them through the window's flag. Numbers out of range are not stored but kept
 * in m_refused until SayRefused is called.
 */
#include "inventory/stormwater/windows/livn_calc_dlg.h"

#include <cmath>

#include "common/number_format.h"
#include "common/text_utils.h"
#include "inventory/typed_number.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"
#include "ui/number_fields.h"

namespace livn_calc_dlg {

const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP;
const DWORD kList =
    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// Both runoff pages are built from this one list, so a control added here appears on both. The
// result fields start as "0" and are overwritten by ShowResults.
std::vector<DialogItem> CalcItems() {
  return {
      {-1, "STATIC", "Общая площадь, га", SS_LEFT, 4, 4, 90, 9},
      {IDC_LC_S, "EDIT", "", kNumber, 96, 2, 50, 12},
      {-1, "STATIC", "- водонепроницаемая", SS_LEFT, 4, 17, 90, 9},
      {IDC_LC_SN, "EDIT", "", kNumber, 96, 15, 50, 12},
      {-1, "STATIC", "Климатические условия:", SS_LEFT, 4, 30, 90, 9},
      {IDC_LC_CLIMATE, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 96, 28, 180, 120},
      {IDC_LC_OWN, "BUTTON", "Имеются сведения:", kBox, 4, 42, 82, 10},
      {-1, "STATIC", "Нд", SS_RIGHT, 86, 43, 12, 9},
      {IDC_LC_HD, "EDIT", "", kNumber, 100, 41, 32, 12},
      {-1, "STATIC", "Нт", SS_RIGHT, 134, 43, 12, 9},
      {IDC_LC_HT, "EDIT", "", kNumber, 148, 41, 32, 12},
      {-1, "STATIC", "Kq", SS_RIGHT, 182, 43, 12, 9},
      {IDC_LC_KQ, "EDIT", "", kNumber, 196, 41, 32, 12},
      {-1, "STATIC", "Kт", SS_RIGHT, 230, 43, 12, 9},
      {IDC_LC_KT, "EDIT", "", kNumber, 244, 41, 32, 12},
      {IDC_LC_UF, "BUTTON", "Учет фоновых веществ", kBox, 4, 56, 120, 10},
      {IDC_LC_WARN_UF, "STATIC", "- рекомендуется учитывать", SS_LEFT, 126, 56, 152, 10},
      {IDC_LC_US, "BUTTON", "Учет специфических веществ", kBox, 4, 68, 120, 10},
      {IDC_LC_WARN_US, "STATIC", "- отсутствие подтвердить замерами!", SS_LEFT, 126, 68, 152, 10},
      {IDC_LC_UL, "BUTTON", "Отводится через канализацию, %", kBox, 4, 80, 132, 10},
      {IDC_LC_PL, "EDIT", "", kNumber, 138, 79, 30, 12},
      {IDC_LC_WARN_UL, "STATIC", "- необходим договор на прием ливневых вод!", SS_LEFT, 126, 92, 152, 10},
      {IDC_LC_UP, "BUTTON", "Сброс в пределах нормативов", kBox, 4, 104, 120, 10},
      {IDC_LC_WARN_UP, "STATIC", "- НЕ рекомендуется. Уточнить в РТН", SS_LEFT, 126, 104, 152, 10},
      {-1, "STATIC", "Использовать концентрации:", SS_LEFT, 4, 117, 104, 9},
      {IDC_LC_MIN, "BUTTON", "минимальные", kRadio | WS_GROUP, 106, 116, 63, 10},
      {IDC_LC_MEAN, "BUTTON", "средние", kRadio, 170, 116, 47, 10},
      {IDC_LC_MAX, "BUTTON", "максимальные", kRadio, 218, 116, 68, 10},
      {IDC_LC_WARN_UK, "STATIC", "- рекомендованы максимальные", SS_LEFT, 126, 128, 152, 10},
      {-1, "STATIC", "Вывоз снега, т", SS_LEFT, 290, 4, 100, 9},
      {IDC_LC_VS, "EDIT", "", kNumber, 392, 2, 50, 12},
      {-1, "STATIC", "Площадь уборки, га", SS_LEFT, 290, 17, 100, 9},
      {IDC_LC_SU, "EDIT", "", kNumber, 392, 15, 50, 12},
      {-1, "STATIC", "Расход на мойку, л/м2", SS_LEFT, 290, 30, 100, 9},
      {IDC_LC_RM, "EDIT", "", kNumber, 392, 28, 50, 12},
      {-1, "STATIC", "Количество моек, шт", SS_LEFT, 290, 43, 100, 9},
      {IDC_LC_NM, "EDIT", "", kNumber | ES_NUMBER, 392, 41, 50, 12},
      {-1, "STATIC", "Пвн", SS_LEFT, 290, 56, 20, 9},
      {IDC_LC_PVN, "STATIC", "0", SS_LEFT, 312, 56, 70, 9},
      {-1, "STATIC", "Квн", SS_LEFT, 390, 56, 20, 9},
      {IDC_LC_KVN, "STATIC", "0", SS_LEFT, 412, 56, 80, 9},
      {-1, "STATIC", "Wд, м3/га", SS_LEFT, 290, 68, 40, 9},
      {IDC_LC_WD, "STATIC", "0", SS_LEFT, 332, 68, 160, 9},
      {-1, "STATIC", "Wт, м3/га", SS_LEFT, 290, 80, 40, 9},
      {IDC_LC_WT, "STATIC", "0", SS_LEFT, 332, 80, 160, 9},
      {-1, "STATIC", "Дождевые воды, м3", SS_LEFT, 290, 92, 96, 9},
      {IDC_LC_RAIN, "STATIC", "0", SS_LEFT, 392, 92, 100, 9},
      {-1, "STATIC", "Талые воды, м3", SS_LEFT, 290, 104, 96, 9},
      {IDC_LC_MELT, "STATIC", "0", SS_LEFT, 392, 104, 100, 9},
      {-1, "STATIC", "Поливомоечные воды, м3", SS_LEFT, 290, 116, 96, 9},
      {IDC_LC_WASH, "STATIC", "0", SS_LEFT, 392, 116, 100, 9},
      {IDC_LC_LIST, "SysListView32", "", kList, 2, 140, 492, 46},
  };
}

// The two templates differ in nothing but their id; the differences in behaviour come from the
// virtual methods of the page classes.
const bool calc1Registered = RegisterDialogTemplate(
    DialogTemplate{IDD_LIVN_CALC1, "", WS_CHILD, 0, 0, 496, 188, "MS Sans Serif", 8, CalcItems()});
const bool calc2Registered = RegisterDialogTemplate(
    DialogTemplate{IDD_LIVN_CALC2, "", WS_CHILD, 0, 0, 496, 188, "MS Sans Serif", 8, CalcItems()});
const bool landsRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIVN_LANDS, "", WS_CHILD, 0, 0, 496, 188, "MS Sans Serif", 8,
    {
        {-1, "STATIC", "Земли", SS_LEFT, 8, 8, 100, 9},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 384, 168, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 440, 168, 50, 14},
    }});
const bool emptyRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_LIVN_EMPTY, "", WS_CHILD, 0, 0, 496, 188, "MS Sans Serif", 8,
    {
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 384, 168, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 440, 168, 50, 14},
    }});

// The order must match the array shown in ShowWarnings, because m_Warnings is attached and
// switched by the same index: UF, US, UL, UP, UK.
const int kWarningIds[5] = {IDC_LC_WARN_UF, IDC_LC_WARN_US, IDC_LC_WARN_UL, IDC_LC_WARN_UP, IDC_LC_WARN_UK};

// The number edits: the field each one edits, and its caption where a refusal names it.
struct NumberEdit {
  // The member pointer lets one handler serve all the edits: the control's id finds the entry, and
  // the entry names the field to write.
  int id;
  double StormCatchment::*field;
  const char* label;
};
const NumberEdit kNumberEdits[] = {{IDC_LC_S, &StormCatchment::S, "Общая площадь, га"},
                                   {IDC_LC_SN, &StormCatchment::SN, "Общая площадь, га - водонепроницаемая"},
                                   {IDC_LC_VS, &StormCatchment::VS, "Вывоз снега, т"},
                                   {IDC_LC_RM, &StormCatchment::RM, "Расход на мойку, л/м2"},
                                   {IDC_LC_NM, &StormCatchment::NM, "Количество моек, шт"},
                                   {IDC_LC_SU, &StormCatchment::SU, "Площадь уборки, га"},
                                   {IDC_LC_PL, &StormCatchment::PL, "Отводится через канализацию, %"}};
// No captions are needed, since OnClimateValue refuses nothing and turns a negative number
// positive.
const NumberEdit kClimateEdits[] = {{IDC_LC_HD, &StormCatchment::UHD, nullptr},
                                    {IDC_LC_HT, &StormCatchment::UHT, nullptr},
                                    {IDC_LC_KQ, &StormCatchment::UKQ, nullptr},
                                    {IDC_LC_KT, &StormCatchment::UKT, nullptr}};
struct OptionBox {
  int id;
  int16_t StormCatchment::*field;
};
const OptionBox kOptions[] = {{IDC_LC_UL, &StormCatchment::UL},
                              {IDC_LC_US, &StormCatchment::US},
                              {IDC_LC_UP, &StormCatchment::UP},
                              {IDC_LC_UF, &StormCatchment::UF}};

const char kWrongValue[] = "Не корректное значение.";

// The substance's name as the lists show it.
CString SubstanceName(int32_t code) {
  // A code that the reference book lacks still gets a visible text, so its row stays in the list
  // with its numbers.
  const int ref = IndexOfWaterSubstance(code);
  if (ref < 0) return "!отсутствует в справочнике!";
  return TextBeforeSemicolon(voda_v[static_cast<size_t>(ref)].name);
}

}  // namespace livn_calc_dlg

BEGIN_MESSAGE_MAP(CLivnCalcPage, CChildPageDlg)
  ON_CBN_SELCHANGE(IDC_LC_CLIMATE, &CLivnCalcPage::OnClimateSelected)
  ON_BN_CLICKED(IDC_LC_OWN, &CLivnCalcPage::OnClimateOwnValues)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_LC_S, IDC_LC_PL, &CLivnCalcPage::OnNumberEdit)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_LC_HD, IDC_LC_KT, &CLivnCalcPage::OnClimateValue)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_LC_UL, IDC_LC_UF, &CLivnCalcPage::OnOption)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_LC_MIN, IDC_LC_MAX, &CLivnCalcPage::OnChoice)
END_MESSAGE_MAP()

CLivnCalcPage::CLivnCalcPage(UINT templateId, CWnd* parent) : CChildPageDlg(templateId, parent) {}

void CLivnCalcPage::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_LC_CLIMATE, m_Climate);
  DDX_Control(dx, IDC_LC_LIST, m_Substances);
  for (int i = 0; i < 5; ++i) DDX_Control(dx, livn_calc_dlg::kWarningIds[i], m_Warnings[i]);
}

// Prepares the columns and warning colours but fills in no data; that waits for LoadCatchment.
// ConcentrationHeader is virtual and may be called here because the derived object is complete by
// the time the window is created.
BOOL CLivnCalcPage::OnInitDialog() {
  CChildPageDlg::OnInitDialog();
  CRect client;
  m_Substances.GetClientRect(&client);
  // The name column takes what the others leave. They sum to 25 + 80 + 60 + 3 * 90 = 435, and 453
  // is subtracted, so at a client width of 800 the name gets 347 and 18 pixels stay free.
  const struct {
    const char* title;
    int width;
  } columns[] = {{"№", 25},  {"Наименование вещества", client.Width() - 453},
                 {"V, м3", 80}, {ConcentrationHeader(), 60},
                 {"Всего, т/год", 90}, {"ПДС, т/год", 90},
                 {"Лимит, т/год", 90}};
  int column = 0;
  for (const auto& c : columns) m_Substances.InsertColumn(column++, c.title, LVCFMT_LEFT, c.width);
  m_Substances.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB |
                                LVS_EX_UNDERLINEHOT);
  for (CColorStatic& warning : m_Warnings) {
    warning.SetBkColor(RGB(255, 255, 0));
    warning.SetTextColor(RGB(0, 0, 50));
  }
  return TRUE;
}

// SetDlgItemText raises EN_CHANGE just as typing does. The handlers ask for the focus to tell the
// two apart; without this, filling the page would mark the catchment as changed.
bool CLivnCalcPage::Focused(int id) const {
  CWnd* control = GetDlgItem(id);
  return control && CWnd::GetFocus() == control;
}

void CLivnCalcPage::MarkChanged() {
  if (m_pChanged) *m_pChanged = 1;
}

void CLivnCalcPage::ShowNumber(int id, double value) { SetDlgItemText(id, FormatNumber(value)); }

// ---- binding and climate --------------------------------------------------------------

void CLivnCalcPage::LoadCatchment(int index) {
  // An invalid index leaves the previous binding and the shown values as they are.
  if (!m_pList || index < 0 || index >= static_cast<int>(m_pList->size())) return;
  // The pointer goes into the vector's own storage. After catchments are added or erased the page
  // must be bound again before it is used.
  m_pCatchment = &(*m_pList)[static_cast<size_t>(index)];
  const StormCatchment& c = *m_pCatchment;
  for (const auto& option : livn_calc_dlg::kOptions)
    CheckDlgButton(option.id, c.*option.field != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_LC_OWN, c.U != 0 ? BST_CHECKED : BST_UNCHECKED);
  // UK 0 and 1 have fixed buttons, and the page class decides the rest. A stored 2 selects the
  // maximum on both pages, while a stored 5 selects the maximum on page 1 and the minimum on page
  // 2. The stored value itself is not altered here.
  const int radio = c.UK == 0 ? IDC_LC_MIN : c.UK == 1 ? IDC_LC_MEAN : OtherChoiceRadio(c.UK);
  CheckRadioButton(IDC_LC_MIN, IDC_LC_MAX, radio);
  // Called here for the read-only and enabled states of the climate controls. Without the focus on
  // the check box it leaves U alone.
  OnClimateOwnValues();
  m_Climate.ResetContent();
  for (const LivnKlimat& climate : klimat_v) m_Climate.AddString(climate.n);
  int selected = IndexOfLivnClimate(c.IT);
  // An unknown climate code falls back to the climate with code 1. OnClimateChange then sees a
  // code different from IT, stores the new one and marks the change.
  if (selected < 0) selected = IndexOfLivnClimate(1);
  m_Climate.SetCurSel(selected);
  if (klimat_v.empty()) return;
  // This call also fills the area, snow and washing edits and runs the calculation.
  OnClimateChange();
}

void CLivnCalcPage::ShowClimateValues() {
  const StormCatchment& c = *m_pCatchment;
  ShowNumber(IDC_LC_HD, c.UHD);
  ShowNumber(IDC_LC_HT, c.UHT);
  ShowNumber(IDC_LC_KQ, c.UKQ);
  ShowNumber(IDC_LC_KT, c.UKT);
}

// Brings the climate values of the catchment up to date, then refills the other number edits and
// recalculates. With U set, the user's own values stay and the climate's name is emptied;
// otherwise the selected climate is copied into the catchment.
void CLivnCalcPage::OnClimateChange() {
  if (!m_pCatchment) return;
  StormCatchment& c = *m_pCatchment;
  if (c.U != 0) {
    c.climate_name.Empty();
    ShowClimateValues();
  } else {
    const int selected = m_Climate.GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(klimat_v.size())) {
      for (int id : {IDC_LC_HD, IDC_LC_HT, IDC_LC_KQ, IDC_LC_KT}) SetDlgItemText(id, "");
      return;
    }
    const LivnKlimat& climate = klimat_v[static_cast<size_t>(selected)];
    // Compared before IT is overwritten, so that rebinding a catchment with its stored climate is
    // no change.
    if (climate.i != c.IT) MarkChanged();
    c.climate_name = climate.n;
    c.IT = climate.i;
    // The book's values go into the same four fields that hold the user's own. Unticking the box
    // therefore replaces typed values with those of the selected climate.
    c.UHD = climate.hd;
    c.UHT = climate.ht;
    c.UKQ = climate.k_q;
    c.UKT = climate.k_t;
    ShowClimateValues();
  }
  ShowNumber(IDC_LC_VS, c.VS);
  ShowNumber(IDC_LC_S, c.S);
  ShowNumber(IDC_LC_SN, c.SN);
  ShowNumber(IDC_LC_SU, c.SU);
  ShowNumber(IDC_LC_NM, c.NM);
  ShowNumber(IDC_LC_RM, c.RM);
  ShowNumber(IDC_LC_PL, c.PL);
  Recalc();
}

void CLivnCalcPage::OnClimateSelected() {
  if (Focused(IDC_LC_CLIMATE)) OnClimateChange();
}

// Serves two callers: a click on the check box, and LoadCatchment, which needs just the control
// states. The focus tells them apart, and U is rewritten on a click alone.
void CLivnCalcPage::OnClimateOwnValues() {
  if (!m_pCatchment) return;
  StormCatchment& c = *m_pCatchment;
  const bool click = Focused(IDC_LC_OWN);
  if (click) {
    if (IsDlgButtonChecked(IDC_LC_OWN) != BST_CHECKED) {
      // U must be 0 before OnClimateChange runs, because that method branches on it and would
      // otherwise keep the own values.
      c.U = 0;
      OnClimateChange();
    } else {
      c.climate_name.Empty();
      c.U = 1;
      ShowClimateValues();
    }
    MarkChanged();
  }
  // The four values can be typed while U is set, and the climate list can be used while it is not,
  // so one source is open at a time.
  for (int id : {IDC_LC_HD, IDC_LC_HT, IDC_LC_KQ, IDC_LC_KT})
    if (CWnd* edit = GetDlgItem(id)) edit->SendMessage(EM_SETREADONLY, c.U == 0 ? TRUE : FALSE, 0);
  m_Climate.EnableWindow(c.U == 0);
  if (click) Recalc();
}

// ---- input -----------------------------------------------------------------------------

void CLivnCalcPage::OnNumberEdit(UINT id) {
  const int control = static_cast<int>(id);
  if (m_pCatchment && Focused(control)) TakeNumber(control);
}

// Takes the text of one edit into its field, or records a refusal and leaves the field as it was.
// It does not check the focus, which lets the whole area's edit trigger a second look at the
// watertight area.
void CLivnCalcPage::TakeNumber(int control) {
  const livn_calc_dlg::NumberEdit* edit = nullptr;
  for (const auto& e : livn_calc_dlg::kNumberEdits)
    if (e.id == control) edit = &e;
  if (!edit) return;
  StormCatchment& c = *m_pCatchment;
  double& field = c.*edit->field;
  CString text;
  GetDlgItemText(control, text);
  const double value = ReadDecimalText(text, true);
  // A value below 0, a watertight area over the whole or a share over 100 is not taken;
  // it is said when the values are used, as a message here would take the next keys.
  const bool over = control == IDC_LC_SN ? value > c.S : control == IDC_LC_PL && value > 100;
  if (value < 0 || over) {
    // The typed text stays in the edit for now. The formatted old value is handed over as the text
    // to restore once the refusal has been said.
    m_refused.Refuse(control, NamedRefusal(livn_calc_dlg::kWrongValue, edit->label, text), FormatNumber(field));
    return;
  }
  // A good value withdraws an earlier refusal of the same edit, even when it equals the stored
  // one, so this must come before the equality test.
  m_refused.Accept(control);
  if (value == field) return;
  field = value;
  MarkChanged();
  // The watertight area typed over the old whole is taken once the whole allows it.
  if (control == IDC_LC_S) {
    // With S = 10 and SN = 4, typing 12 for SN is refused and the edit still reads 12. Raising S
    // to 15 makes the text differ from the stored 4, and the nested call now takes 12. The nesting
    // stops there, since the inner control is not IDC_LC_S.
    CString watertight;
    GetDlgItemText(IDC_LC_SN, watertight);
    if (watertight != FormatNumber(c.SN)) TakeNumber(IDC_LC_SN);
  }
  Recalc();
}

bool CLivnCalcPage::SayRefused() { return m_refused.Say(*this); }

// Takes a typed climate value by its absolute size. The edits are read-only while U is 0, so
// typing reaches this handler when own values are in use.
void CLivnCalcPage::OnClimateValue(UINT id) {
  const int control = static_cast<int>(id);
  if (!m_pCatchment || !Focused(control)) return;
  for (const auto& e : livn_calc_dlg::kClimateEdits) {
    if (e.id != control) continue;
    CString text;
    GetDlgItemText(control, text);
    const double value = ReadTypedNumber(text);
    m_pCatchment->*e.field = std::fabs(value);
    // Rewriting the edit raises EN_CHANGE again while it still has the focus. For -5, the field
    // gets 5, the edit is set to 5, and the nested call reads a positive number, so it does not
    // rewrite again.
    if (value < 0) ShowNumber(control, -value);
    MarkChanged();
    Recalc();
    return;
  }
}

// The handled id range, 1077 to 1081, also contains IDC_LC_OWN (1080). That box has a handler of
// its own and no entry in kOptions, so the loop would pass it by.
void CLivnCalcPage::OnOption(UINT id) {
  const int control = static_cast<int>(id);
  if (!m_pCatchment || !Focused(control)) return;
  for (const auto& option : livn_calc_dlg::kOptions) {
    if (option.id != control) continue;
    m_pCatchment->*option.field = IsDlgButtonChecked(control) == BST_CHECKED ? 1 : 0;
    MarkChanged();
    Recalc();
    return;
  }
}

void CLivnCalcPage::OnChoice(UINT id) {
  const int control = static_cast<int>(id);
  if (!m_pCatchment || !Focused(control)) return;
  // This relies on the consecutive ids of the three radio buttons: 1285 gives 0 for minimum, 1286
  // gives 1 for mean and 1287 gives 2 for maximum.
  m_pCatchment->UK = static_cast<int16_t>(control - IDC_LC_MIN);
  CheckRadioButton(IDC_LC_MIN, IDC_LC_MAX, control);
  MarkChanged();
  Recalc();
}

// ---- the calculation -------------------------------------------------------------------

void CLivnCalcPage::ShowWarnings() {
  const StormCatchment* c = m_pCatchment;
  // UF and US warn when switched off, UL and UP when switched on, and UK when it is not the
  // maximum. Without a catchment each entry is false and the warnings are hidden.
  const bool shown[5] = {c && c->UF == 0, c && c->US == 0, c && c->UL != 0, c && c->UP != 0, c && c->UK != 2};
  for (int i = 0; i < 5; ++i) {
    m_Warnings[i].ShowWindow(shown[i] ? SW_SHOW : SW_HIDE);
    m_Warnings[i].Invalidate();
  }
}

// Computes the bound catchment and shows the outcome. The calculation gets the catchment by
// reference and may correct its inputs, so the changed ones are written back to their edits.
void CLivnCalcPage::Recalc() {
  ShowWarnings();
  if (!m_pCatchment) return;
  StormCatchment& c = *m_pCatchment;
  // Kept from before the call, as the result has no flag for a changed PL.
  const double pl = c.PL;
  m_shown = CalcStormRunoff(c, StormTables{fon_v, livn_v}, m_rows);
  // Without a result the three volumes read 0 and the host window's row keeps its earlier texts.
  if (!m_shown.computed) {
    FillSubstanceList();
    for (int id : {IDC_LC_RAIN, IDC_LC_MELT, IDC_LC_WASH}) SetDlgItemText(id, "0");
    return;
  }
  // An edit is rewritten just when its value was corrected. Doing it on each pass would replace
  // the text under the user's cursor while a number is being typed.
  if (m_shown.sn_cut) ShowNumber(IDC_LC_SN, c.SN);
  if (m_shown.snow_cut) ShowNumber(IDC_LC_VS, c.VS);
  if (c.PL != pl) ShowNumber(IDC_LC_PL, c.PL);
  ShowResults();
  // The row of this catchment in the window's list shows its new area and volume.
  if (m_pHostList) {
    CString number;
    // The row is found by the catchment's number in column 0 rather than by its index, and the
    // search stops at the first match.
    number.Format("%d", c.I);
    for (int row = 0; row < m_pHostList->GetItemCount(); ++row) {
      if (m_pHostList->GetItemText(row, 0) != number) continue;
      m_pHostList->SetItemText(row, 3, FormatNumber(c.S));
      m_pHostList->SetItemText(row, 4, FormatNumber(c.V));
      break;
    }
  }
  FillSubstanceList();
}

// Combines two sources: the coefficients and the volumes per hectare come from m_shown, the total
// volumes from the catchment. It needs a bound catchment and a finished calculation.
void CLivnCalcPage::ShowResults() {
  const StormCatchment& c = *m_pCatchment;
  ShowNumber(IDC_LC_KVN, m_shown.kvn);
  ShowNumber(IDC_LC_PVN, m_shown.pvn);
  ShowNumber(IDC_LC_WD, m_shown.rain_per_ha);
  ShowNumber(IDC_LC_RAIN, c.rain_volume);
  ShowNumber(IDC_LC_WT, m_shown.melt_per_ha);
  ShowNumber(IDC_LC_MELT, c.melt_volume);
  ShowNumber(IDC_LC_WASH, c.washing_volume);
}

// Rebuilds the list from m_rows after each calculation, numbering the rows from 1. Note that UK of
// a row is shown as its concentration, whereas UK of a catchment is the choice among minimum, mean
// and maximum.
void CLivnCalcPage::FillSubstanceList() {
  m_Substances.DeleteAllItems();
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const DischargeRow& row = m_rows[i];
    CString number;
    number.Format("%d", static_cast<int>(i) + 1);
    const int item = m_Substances.InsertItem(static_cast<int>(i), number);
    m_Substances.SetItemText(item, 1, livn_calc_dlg::SubstanceName(row.C));
    m_Substances.SetItemText(item, 2, FormatNumber(row.UV));
    m_Substances.SetItemText(item, 3, FormatNumber(row.UK));
    m_Substances.SetItemText(item, 4, FormatNumber(row.M));
    m_Substances.SetItemText(item, 5, FormatNumber(row.P));
    m_Substances.SetItemText(item, 6, FormatNumber(row.V));
  }
}
