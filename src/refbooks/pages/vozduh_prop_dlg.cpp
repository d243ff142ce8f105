/*
 * Edits a copy of one air pollutant record in a modal card and checks its payment rates before
 * letting it close with IDOK. Field changes go directly into rec and raise _changed, including
 * values that are not yet acceptable, so OnOK is where the code, the rates and the year are judged
 * together. The caller fills rec, _edit and _pos beforehand and reads rec and _changed afterwards.
 * Several control ids are shared with the water card but can mean something else: 1063 is the
 * hazard class here and the 2-TP code there.
 */
#include "refbooks/pages/vozduh_prop_dlg.h"

#include <cstdlib>

#include "common/number_format.h"
#include "platform/win/button.h"
#include "platform/win/dialog_template.h"
#include "platform/win/edit.h"
#include "platform/win/screen_registry.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pollutant_page_rules.h"

namespace vozduh_prop_dlg {

const DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// Digits only, for codes, the hazard class and the year. Limits and rates use kNumber, since a
// value such as 0.04 needs a decimal mark.
const DWORD kCode = kEdit | ES_CENTER | ES_NUMBER;
const DWORD kNumber = kEdit | ES_CENTER;
const DWORD kLabel = SS_RIGHT;

const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_VOZDUH_PROP, "ВОЗДУХ. Свойства загрязняющего вещества", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0,
    0, 381, 239, "MS Sans Serif", 8,
    {
        {1079, "BUTTON", "Используется в работе", BS_AUTOCHECKBOX | WS_TABSTOP, 2, 2, 153, 12},
        {-1, "STATIC", "Название вещества. Синонимы указаны через \";\"", SS_LEFT, 160, 5, 219, 8},
        {1066, "EDIT", "", kEdit | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, 4, 16, 375, 21},
        {-1, "STATIC", "Код ПНВ", kLabel, 2, 44, 42, 8},
        {1069, "EDIT", "", kCode, 46, 42, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 44, 44, 8},
        {1070, "EDIT", "", kEdit, 150, 42, 229, 12},
        {-1, "STATIC", "Код 344", kLabel, 2, 59, 42, 8},
        {1071, "EDIT", "", kCode, 46, 57, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 59, 44, 8},
        {1072, "EDIT", "", kEdit, 150, 57, 229, 12},
        {-1, "STATIC", "Код 913", kLabel, 2, 74, 42, 8},
        {1076, "EDIT", "", kCode, 46, 72, 54, 12},
        {-1, "STATIC", "Название", kLabel, 104, 74, 44, 8},
        {1077, "EDIT", "", kEdit, 150, 72, 229, 12},
        {-1, "STATIC", "ПДКмр", kLabel, 2, 99, 42, 8},
        {1060, "EDIT", "", kNumber, 46, 97, 54, 12},
        {-1, "STATIC", "ПДКсс", kLabel, 2, 114, 42, 8},
        {1061, "EDIT", "", kNumber, 46, 112, 54, 12},
        {-1, "STATIC", "ОБУВ", kLabel, 2, 129, 42, 8},
        {1062, "EDIT", "", kNumber, 46, 127, 54, 12},
        {-1, "STATIC", "Кл. оп.", kLabel, 2, 144, 42, 8},
        {1063, "EDIT", "", kCode, 46, 142, 54, 12},
        {-1, "STATIC", "Формула", kLabel, 104, 99, 44, 8},
        {1064, "EDIT", "", kEdit, 150, 97, 229, 12},
        {-1, "STATIC", "Год установления норматива платы", kLabel, 150, 122, 172, 8},
        {1068, "EDIT", "", kCode, 325, 120, 54, 12},
        {-1, "STATIC", "Норматив платы 344 в пределах ПДВ, р", kLabel, 150, 138, 172, 8},
        {1065, "EDIT", "", kNumber, 325, 136, 54, 12},
        {-1, "STATIC", "Норматив платы 344 в пределах ВСВ, р", kLabel, 150, 154, 172, 8},
        {1067, "EDIT", "", kNumber, 325, 152, 54, 12},
        {-1, "STATIC", "Норматив платы в 2016 году, р", kLabel, 150, 174, 172, 8},
        {1073, "EDIT", "", kNumber, 325, 172, 54, 12},
        {-1, "STATIC", "Норматив платы в 2017 году, р", kLabel, 150, 189, 172, 8},
        {1074, "EDIT", "", kNumber, 325, 187, 54, 12},
        {-1, "STATIC", "Норматив платы в 2018 году, р", kLabel, 150, 204, 172, 8},
        {1075, "EDIT", "", kNumber, 325, 202, 54, 12},
        {IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 2, 222, 50, 14},
        {IDCANCEL, "BUTTON", "Отмена", BS_PUSHBUTTON | WS_TABSTOP, 325, 222, 54, 14},
    }});

// SetReadOnly goes through this list, so it has to name the edits of the template, no more and no
// less: a missing one stays editable, and an unknown id has no control behind it.
const int kEdits[] = {1066, 1069, 1070, 1071, 1072, 1076, 1077, 1060, 1061, 1062,
                      1063, 1064, 1065, 1067, 1068, 1073, 1074, 1075};

// Gives the address of the limit or rate behind a control, for example rec.pdkss for 1061. Null
// means another kind of field, and OnFieldChange then tries the year and the order fields.
double* NumberField(PollutantRef& rec, int id) {
  switch (id) {
    case 1060: return &rec.pdkmr;
    case 1061: return &rec.pdkss;
    case 1062: return &rec.obuv;
    case 1065: return &rec.pdv;
    case 1067: return &rec.vsv;
    case 1073: return &rec.p_16pdv;
    case 1074: return &rec.p_17pdv;
    case 1075: return &rec.p_18pdv;
  }
  return nullptr;
}

}  // namespace vozduh_prop_dlg

BEGIN_MESSAGE_MAP(CVozduhPropDlg, CPollutantCardDlg)
  ON_BN_CLICKED(1079, &CVozduhPropDlg::OnUse)
END_MESSAGE_MAP()

CVozduhPropDlg::CVozduhPropDlg(CWnd* parent) : CPollutantCardDlg(IDD_VOZDUH_PROP, parent) {}

BOOL CVozduhPropDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(1066, rec.name);
  SetDlgItemText(1064, rec.formula);
  SetDlgItemText(1070, rec.name_pnv);
  SetDlgItemText(1072, rec.name_344);
  SetDlgItemText(1077, rec.name_913);
  // Pairs each control with its value so that a single loop formats them; a new numeric field
  // needs an entry here, in kEdits and in the code that takes its changes.
  const std::pair<int, double> numbers[] = {
      {1068, rec.year},    {1067, rec.vsv},     {1065, rec.pdv},     {1073, rec.p_16pdv},
      {1074, rec.p_17pdv}, {1075, rec.p_18pdv}, {1063, rec.kl},      {1062, rec.obuv},
      {1061, rec.pdkss},   {1060, rec.pdkmr},   {1069, static_cast<double>(rec.cod_pnv)},
      {1071, rec.cod_344}, {1076, rec.cod_913}};
  for (const auto& [id, value] : numbers) SetDlgItemText(id, FormatNumber(value));
  CheckDlgButton(1079, rec.use != 0 ? BST_CHECKED : BST_UNCHECKED);
  // The name, the formula and the class take 250, 30 and 1 characters as typed.
  LimitText(1066, 250);
  LimitText(1064, 30);
  // One character keeps the hazard class within 0 to 9.
  LimitText(1063, 1);
  if (!IsCardEditor()) SetReadOnly();
  return TRUE;
}

void CVozduhPropDlg::SetReadOnly() {
  GetDlgItem(1079)->EnableWindow(FALSE);
  // Read-only edits, unlike disabled ones, still let their text be selected and copied.
  for (int id : vozduh_prop_dlg::kEdits) static_cast<CEdit*>(GetDlgItem(id))->SetReadOnly(TRUE);
}

void CVozduhPropDlg::OnUse() {
  // Reduces the button state to 0 or 1; the list page shows the "in use" image for exactly 1.
  rec.use = IsDlgButtonChecked(1079) ? 1 : 0;
  _changed = true;
}

// The branches are tried in order until one takes the id. What remains for TakeOrderField are the
// codes and names 1069 to 1072, 1076 and 1077, the same ids as on the water card. The year is
// stored as typed, even when incomplete, because OnOK checks it.
void CVozduhPropDlg::OnFieldChange(int id) {
  CString text;
  GetDlgItemText(id, text);
  if (id == 1066) return OnQuotedText(text, rec.name);
  if (id == 1064) return OnQuotedText(text, rec.formula);
  if (id == 1063) rec.kl = static_cast<int16_t>(std::atoi(text));
  else if (double* number = vozduh_prop_dlg::NumberField(rec, id)) *number = ReadShownNumber(text);
  else if (id == 1068) rec.year = static_cast<int16_t>(std::atoi(text));
  else if (!TakeOrderField(rec, id, text)) return;
  _changed = true;
}

void CVozduhPropDlg::OnOK() {
  // Passes the edit flag and the table position with the code, so that the check has what it needs
  // to tell the edited record from the others.
  if (AirCodeTaken(rec.cod, _edit, _pos)) {
    AfxMessageBox(kRefCodeTaken);
    return;
  }
  if (rec.cod == 0) {
    AfxMessageBox(kRefNoCode);
    return;
  }
  // A rate over the limit without a base rate is refused outright. Past this point a positive vsv
  // comes with a nonzero pdv.
  if (rec.vsv > 0 && rec.pdv == 0) {
    AfxMessageBox(
        "Не указан норматив платы за ПДВ.\nКак правило, норматив платы за ВСВ в 5 раз больше чем за ПДВ.\n"
        "Введено не верное значение.");
    return;
  }
  // Only a question, since the ratio is a custom and not a rule. With pdv 52 and vsv 260 the
  // product 52 * 5 matches and nothing is asked; with vsv 250, or with vsv left at 0, the user
  // must answer Yes to go on.
  if (rec.pdv > 0 && rec.pdv * 5 != rec.vsv &&
      AfxMessageBox("Как правило, норматив платы за ВСВ в 5 раз больше чем за ПДВ.\nВозможно введено не верное "
                    "значение.\n\nПродолжить?",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The year matters only if a rate is given. It comes after the question, so a Yes there can
  // still be followed by this refusal.
  if ((rec.vsv > 0 || rec.pdv > 0) && rec.year != 2003 && rec.year != 2005) {
    AfxMessageBox("Не верно указан год установления норматива платы\nДолжен быть 2003 или 2005!");
    return;
  }
  // A record without either rate carries no year. The list page relies on this zero to leave its
  // rate and year cells blank after an edit.
  if (rec.vsv == 0 && rec.pdv == 0) rec.year = 0;
  EndDialog(IDOK);
}

namespace vozduh_prop_dlg {

// Sample record for the screenshot. Its rates 52 and 260 and the year 2003 agree with the rules in
// OnOK.
void TakeCard(ScreenShot& shot) {
  CVozduhPropDlg card;
  card.rec.cod = 301;
  card.rec.name = "Азота диоксид (Двуокись азота; пероксид азота)";
  card.rec.formula = "NO2";
  card.rec.use = 1;
  card.rec.pdv = 52;
  card.rec.vsv = 260;
  card.rec.year = 2003;
  card.rec.p_16pdv = 138.8;
  card.rec.p_17pdv = 145.2;
  card.rec.p_18pdv = 138.8;
  card.rec.pdkmr = 0.2;
  card.rec.pdkss = 0.04;
  card.rec.kl = 3;
  card.rec.cod_pnv = 3;
  card.rec.name_pnv = card.rec.name_344 = card.rec.name_913 = "Азота диоксид";
  card.rec.cod_344 = 5;
  card.rec.cod_913 = 7;
  shot.TakeModal(card);
}

}  // namespace vozduh_prop_dlg

REGISTER_SCREEN("vozduh_prop_dlg", vozduh_prop_dlg::TakeCard);
