/*
 * Runs the modal card on its own copy of a record, rec, which must be filled before the dialog
 * opens. OnInitDialog shows the copy, and OnFieldChange writes an edited field straight back into
 * it and raises _changed, so no separate collecting step is needed at OK. OnOK checks the result
 * and closes the card; storing the record is left to whoever opened it. A bad year is the
 * exception to the direct path: it is held in m_refused and keeps the card open.
 */
#include "refbooks/pages/voda_prop_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "platform/win/button.h"
#include "platform/win/dialog_template.h"
#include "platform/win/edit.h"
#include "platform/win/screen_registry.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pollutant_page_rules.h"

namespace voda_prop_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD kCode = kEdit | ES_CENTER | ES_NUMBER;
// ES_NUMBER is left out on purpose of use: it accepts digits only and would block the decimal mark
// of a rate such as 14711.7.
const DWORD kNumber = kEdit | ES_CENTER;
const DWORD kLabel = SS_RIGHT;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_VODA_PROP, "СБРОСЫ. Свойства загрязняющего вещества ", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0,
    0, 381, 236, "MS Sans Serif", 8,
    {
        {1079, "BUTTON", "Используется в работе", BS_AUTOCHECKBOX | WS_TABSTOP, 2, 2, 153, 12},
        {-1, "STATIC", "Название вещества. Синонимы указаны через \";\"", SS_LEFT, 160, 5, 219, 8},
        {1066, "EDIT", "", kEdit | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 4, 16, 375, 21},
        {-1, "STATIC", "Код 2-ТП", kLabel, 2, 44, 42, 8},
        {1063, "EDIT", "", kCode, 46, 42, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 44, 44, 8},
        {1064, "EDIT", "", kEdit, 150, 42, 229, 12},
        {-1, "STATIC", "Код ПНВ", kLabel, 2, 59, 42, 8},
        {1069, "EDIT", "", kCode, 46, 57, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 59, 44, 8},
        {1070, "EDIT", "", kEdit, 150, 57, 229, 12},
        {-1, "STATIC", "Код 344", kLabel, 2, 74, 42, 8},
        {1071, "EDIT", "", kCode, 46, 72, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 74, 44, 8},
        {1072, "EDIT", "", kEdit, 150, 72, 229, 12},
        {-1, "STATIC", "Код 913", kLabel, 2, 89, 42, 8},
        {1076, "EDIT", "", kCode, 46, 87, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 89, 44, 8},
        {1077, "EDIT", "", kEdit, 150, 87, 229, 12},
        {-1, "STATIC", "Год установления норматива платы", kLabel, 150, 122, 172, 8},
        {1068, "EDIT", "", kCode, 325, 120, 54, 12},
        {-1, "STATIC", "Норматив платы 344 в пределах ПДС, р", kLabel, 150, 138, 172, 8},
        {1065, "EDIT", "", kNumber, 325, 136, 54, 12},
        {-1, "STATIC", "Норматив платы 344 в пределах ВСС, р", kLabel, 150, 154, 172, 8},
        {1067, "EDIT", "", kNumber, 325, 152, 54, 12},
        {-1, "STATIC", "Норматив платы в 2016 году, р", kLabel, 150, 174, 172, 8},
        {1073, "EDIT", "", kNumber, 325, 172, 54, 12},
        {-1, "STATIC", "Норматив платы в 2017 году, р", kLabel, 150, 189, 172, 8},
        {1074, "EDIT", "", kNumber, 325, 187, 54, 12},
        {-1, "STATIC", "Норматив платы в 2018 году, р", kLabel, 150, 204, 172, 8},
        {1075, "EDIT", "", kNumber, 325, 202, 54, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 2, 220, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 325, 220, 54, 14},
    }});

// The fields that SetReadOnly locks. An edit added to the template but not here would stay open to
// users who may not change the card, and an id listed here must exist in the template, since the
// result of GetDlgItem is used unchecked.
const int kEdits[] = {1066, 1064, 1063, 1069, 1070, 1071, 1072, 1076, 1077, 1068, 1065, 1067, 1073, 1074, 1075};

// Maps a control to the rate it edits, so 1073 gives the address of rec.p_16pdv. A null result
// tells OnFieldChange that the id is not a rate; the pointer is good only as long as rec lives.
double* RateField(WaterPollutantRef& rec, int id) {
  switch (id) {
    case 1065: return &rec.pds;
    case 1067: return &rec.vss;
    case 1073: return &rec.p_16pdv;
    case 1074: return &rec.p_17pdv;
    case 1075: return &rec.p_18pdv;
  }
  return nullptr;
}

}  // namespace voda_prop_dlg

BEGIN_MESSAGE_MAP(CVodaPropDlg, CPollutantCardDlg)
  ON_BN_CLICKED(1079, &CVodaPropDlg::OnUse)
END_MESSAGE_MAP()

CVodaPropDlg::CVodaPropDlg(CWnd* parent) : CPollutantCardDlg(IDD_VODA_PROP, parent) {}

BOOL CVodaPropDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(1066, rec.name);
  SetDlgItemText(1064, rec.name_2tp);
  // Codes, year and rates are widened to double so that one loop can format them all.
  const std::pair<int, double> numbers[] = {
      {1063, rec.cod_2tp},     {1068, rec.year},    {1065, rec.pds},     {1067, rec.vss},
      {1073, rec.p_16pdv},     {1074, rec.p_17pdv}, {1075, rec.p_18pdv}, {1069, static_cast<double>(rec.cod_pnv)},
      {1071, rec.cod_344},     {1076, rec.cod_913}};
  for (const auto& [id, value] : numbers) SetDlgItemText(id, FormatNumber(value));
  SetDlgItemText(1070, rec.name_pnv);
  SetDlgItemText(1072, rec.name_344);
  SetDlgItemText(1077, rec.name_913);
  // Setting the check mark from code sends no click, so OnUse does not run and _changed is not
  // raised by opening the card.
  CheckDlgButton(1079, rec.use != 0 ? BST_CHECKED : BST_UNCHECKED);
  // The name, the name of form 2-TP and its code take 250, 50 and 4 characters as typed.
  LimitText(1066, 250);
  LimitText(1064, 50);
  // Four digits give at most 9999, which fits the int16_t that OnFieldChange stores.
  LimitText(1063, 4);
  if (!IsCardEditor()) SetReadOnly();
  return TRUE;
}

void CVodaPropDlg::SetReadOnly() {
  // The check box is disabled separately because a button has no read-only state.
  GetDlgItem(1079)->EnableWindow(FALSE);
  for (int id : voda_prop_dlg::kEdits) static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(TRUE);
}

void CVodaPropDlg::OnUse() {
  rec.use = IsDlgButtonChecked(1079) ? 1 : 0;
  _changed = true;
}

// Texts and the year go to their own handlers and return early. The rest is tried in turn as 2-TP
// code, rate and order field; an id that none of them takes leaves _changed alone. An emptied code
// field stores 0, since atoi gives 0 for an empty string.
void CVodaPropDlg::OnFieldChange(int id) {
  CString text;
  GetDlgItemText(id, text);
  if (id == 1066) return OnQuotedText(text, rec.name);
  if (id == 1064) return OnQuotedText(text, rec.name_2tp);
  if (id == 1068) return OnYear(text);
  if (id == 1063) rec.cod_2tp = static_cast<int16_t>(std::atoi(text));
  else if (double* rate = voda_prop_dlg::RateField(rec, id)) *rate = ReadShownNumber(text);
  else if (!TakeOrderField(rec, id, text)) return;
  _changed = true;
}

// Runs on each change, so typing 2005 passes through 2, 20 and 200, which are refused, before 2005
// is accepted and withdraws the refusal. Meanwhile rec.year keeps its last valid value.
void CVodaPropDlg::OnYear(const CString& text) {
  const int year = std::atoi(text);
  _changed = true;
  if (year >= 2000 && year < 2050) {
    rec.year = static_cast<int16_t>(year);
    m_refused.Accept(1068);
    return;
  }
  // Said at OK: a message here would take the next digits typed.
  if (rec.year < 2000 || rec.year >= 2050) rec.year = 2003;
  // By now rec.year is in range: a record with year 0 in which 1999 is typed holds 2003, and that
  // is the text handed over with the refusal.
  m_refused.Refuse(1068, kRefBadValue, FormatNumber(rec.year));
}

void CVodaPropDlg::OnOK() {
  // Refused texts come first, because rec does not contain what the field shows while one is
  // pending. Each failed check returns without EndDialog, so the card stays open with its entries.
  if (!m_refused.Say(*this)) return;
  if (rec.ind == 0) {
    AfxMessageBox(kRefNoCode);
    return;
  }
  if (WaterCodeTaken(rec.ind, _edit, _pos)) {
    AfxMessageBox(kRefCodeTaken);
    return;
  }
  EndDialog(IDOK);
}

namespace voda_prop_dlg {

// Fills a sample record for the screenshot; rec has to be complete before TakeModal, as
// OnInitDialog reads it.
void TakeCard(ScreenShot& shot) {
  CVodaPropDlg card;
  card.rec.ind = 12;
  card.rec.name = "Нефтепродукты (нефть);Нефть";
  card.rec.use = 1;
  card.rec.pds = 5510;
  card.rec.vss = 27550;
  card.rec.year = 2003;
  card.rec.p_16pdv = 14711.7;
  card.rec.p_17pdv = 15390;
  card.rec.p_18pdv = 14711.7;
  card.rec.cod_2tp = 12;
  card.rec.name_2tp = card.rec.name_pnv = card.rec.name_344 = card.rec.name_913 = "Нефтепродукты (нефть)";
  card.rec.cod_pnv = 44;
  card.rec.cod_344 = 80;
  card.rec.cod_913 = 9;
  shot.TakeModal(card);
}

}  // namespace voda_prop_dlg

REGISTER_SCREEN("voda_prop_dlg", voda_prop_dlg::TakeCard);
