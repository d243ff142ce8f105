/*
 * Builds and runs the window that edits one ContractType copy. The change handlers write each edit
 * into _rec at once and set _changed, so OK only tests the record and ends; the opener then reads
 * _rec and _changed and does the storing. The template rows come from one table, kRows, which
 * gives the layout, the initial texts and the edit, choose and open handlers their ids and fields.
 * Two actions here reach files before the opener stores anything: creating a missing contract
 * template, and renumbering the type in the contract files.
 */
#include "contracts/windows/dlg_contract_type.h"

#include <cstdlib>
#include <filesystem>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "contracts/contract_type_renumber.h"
#include "contracts/windows/dlg_contract_types.h"
#include "office/word_template_edit.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/data_exchange.h"
#include "platform/win/dialog_template.h"
#include "platform/win/file_dialog.h"
#include "refbooks/podr_info.h"
#include "ui/wait_dlg.h"
#include "ui/wait_progress.h"
#include "workspace/workspace_host.h"

namespace dlg_contract_type {

// One template row: its label, controls and field.
struct TemplateRow {
  const char* label;
  // Ids must not repeat between rows, since RowOf finds a row by any one of the three.
  int edit, choose, open;
  CString ContractType::*field;
};

// The ids of a new row must also fall inside the ranges of the message map, or its edits and
// buttons reach no handler.
const TemplateRow kRows[] = {
    {"договора", IDC_CT_TMPL_DOG, 1050, 1058, &ContractType::tmpl_dog},
    {"счета", IDC_CT_TMPL_CH, 1051, 1059, &ContractType::tmpl_ch},
    {"акта", IDC_CT_TMPL_ACT, 1052, 1060, &ContractType::tmpl_act},
    {"протокол", IDC_CT_TMPL_PROT, 1053, 1061, &ContractType::tmpl_prot},
    {"акта+протокол", IDC_CT_TMPL_ACT_PROT, 1054, 1062, &ContractType::tmpl_act_prot},
    {"ПКО", IDC_CT_TMPL_PKO, 1055, 1063, &ContractType::tmpl_pko},
    {"счет/фактуры", IDC_CT_TMPL_SF, 1056, 1064, &ContractType::tmpl_sf},
    {"доверенности", IDC_CT_TMPL_DOV, 1057, 1065, &ContractType::tmpl_dov},
    {"доверенности ЭЦП", IDC_CT_TMPL_DOV_ECP, 1067, 1068, &ContractType::tmpl_dov_ecp},
};

// Lets one handler serve every row: 1052 and 1060 both lead to the "акта" row. Gives nullptr for
// an id outside the table, which callers test before they use the field.
const TemplateRow* RowOf(UINT id) {
  for (const TemplateRow& row : kRows)
    if (row.edit == static_cast<int>(id) || row.choose == static_cast<int>(id) || row.open == static_cast<int>(id))
      return &row;
  return nullptr;
}

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// In dialog units: row k starts at 104 + 15 * k, so the ninth row (k = 8) starts at 224.
constexpr int kRowTop = 104, kRowStep = 15;

// Called from the registration below while statics are being initialised, so whatever it reads
// must be ready by then.
std::vector<DialogItem> Controls() {
  std::vector<DialogItem> controls = {
      {-1, "STATIC", "Название", SS_LEFT, 7, 9, 40, 8},
      {IDC_CT_NAME, "EDIT", "", kEdit, 60, 7, 233, 12},
      {-1, "STATIC", "Тип №", SS_LEFT, 7, 25, 40, 8},
      {IDC_CT_NUMBER, "EDIT", "", kEdit | ES_NUMBER, 60, 23, 40, 12},
      {-1, "STATIC", "Группа", SS_LEFT, 110, 25, 30, 8},
      {IDC_CT_GROUP, "EDIT", "", kEdit | ES_NUMBER, 142, 23, 40, 12},
      {-1, "STATIC", "Суффикс", SS_LEFT, 192, 25, 36, 8},
      {IDC_CT_SUFFIX, "EDIT", "", kEdit, 230, 23, 63, 12},
      {-1, "STATIC", "Нименклатура №", SS_LEFT, 7, 41, 60, 8},
      {IDC_CT_NRA, "EDIT", "", kEdit | ES_NUMBER, 70, 39, 40, 12},
      {-1, "STATIC", "Оплата по договору", SS_LEFT, 7, 58, 80, 8},
      {IDC_CT_PAYMENT, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 90, 56, 110, 80},
      {IDC_CT_RENUMBER, "BUTTON", "Изменить № типа на", kButton, 7, 74, 90, 14},
      {IDC_CT_NEW_NUMBER, "EDIT", "", kEdit | ES_NUMBER, 100, 75, 40, 12},
      {-1, "STATIC", "ШАБЛОНЫ", SS_LEFT, 7, kRowTop - 12, 60, 8},
  };
  int y = kRowTop;
  for (const TemplateRow& row : kRows) {
    controls.push_back({-1, "STATIC", row.label, SS_LEFT, 7, y + 2, 70, 8});
    controls.push_back({row.edit, "EDIT", "", kEdit, 80, y, 169, 12});
    controls.push_back({row.choose, "BUTTON", "...", kButton, 252, y, 18, 12});
    controls.push_back({row.open, "BUTTON", "!", kButton, 273, y, 18, 12});
    y += kRowStep;
  }
  // After nine rows y is 239, so the button spans 245 to 261.
  controls.push_back({IDOK, "BUTTON", "ОК", BS_DEFPUSHBUTTON | WS_TABSTOP, 231, y + 6, 62, 16});
  return controls;
}

// Registered before main starts, so the template is there when the constructor names its id. The 9
// is the number of rows in kRows: 104 + 135 + 28 makes a height of 267, and a tenth row needs it
// raised or the OK button runs off the bottom.
const bool registered = RegisterDialogTemplate(DialogTemplate{
    IDD_CONTRACT_TYPE, "Тип договора", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 300,
    kRowTop + 9 * kRowStep + 28, "MS Sans Serif", 8, Controls()});

// The position in this list is the value kept in _rec.oe, so "Один этап" is 2. Reordering or
// inserting entries would change the meaning of types already stored.
const char* const kPaymentKinds[] = {"Без общей суммы", "Без этапов", "Один этап", "Два этапа", "Три этапа"};
const char kBadName[] = "Не верное имя шаблона документа!\n\nДолжен быть указан файл с расширением .dot";
const char kNoTemplate[] = "Файл шаблона отсутствует!";

CString Number(int32_t value) {
  CString text;
  text.Format("%d", value);
  return text;
}

// The template folder itself holds the file, not a folder below or beside it.
bool InTemplateFolder(const CString& path) {
  namespace fs = std::filesystem;
  // Paths are normalised as text, without looking at the disk, so "sub/../a.dot" under the folder
  // counts as lying in it. The slashes are trimmed below because a folder written with a final
  // slash keeps it, while parent_path gives none.
  const fs::path folder = fs::path(NativePath(_template_patch)).lexically_normal();
  const fs::path file = fs::path(NativePath(path)).lexically_normal().parent_path();
  CString a(folder.string().c_str()), b(file.string().c_str());
  a.TrimRight("/");
  b.TrimRight("/");
  return a.CompareNoCase(b) == 0;
}

// A template name from the reference: a bare file name ending ".dot".
bool IsTemplateName(const CString& name) {
  // Five characters is the shortest name with something before the extension: "a.dot" passes,
  // ".dot" does not. Case of the extension is ignored, and two dots in a row are refused anywhere,
  // so "a..dot" fails too.
  return name.GetLength() >= 5 && name.Right(4).CompareNoCase(".dot") == 0 && IsBareFileName(name.GetString()) &&
         name.Find("..") < 0;
}

}  // namespace dlg_contract_type

// The edit range 1217 to 1230 also takes in IDC_CT_NEW_NUMBER, which OnEditChange drops. The "ЭЦП"
// buttons have entries of their own because 1066, the renumbering button, lies between them and
// the other rows.
BEGIN_MESSAGE_MAP(CDlg_ContractType, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CT_NUMBER, IDC_CT_TMPL_DOV_ECP, &CDlg_ContractType::OnEditChange)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_CT_NAME, IDC_CT_NAME, &CDlg_ContractType::OnEditChange)
  ON_CBN_SELCHANGE(IDC_CT_PAYMENT, &CDlg_ContractType::OnPaymentChange)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CT_CHOOSE_DOG, IDC_CT_CHOOSE_DOV, &CDlg_ContractType::OnChooseTemplate)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CT_CHOOSE_DOV_ECP, IDC_CT_CHOOSE_DOV_ECP, &CDlg_ContractType::OnChooseTemplate)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CT_OPEN_DOG, IDC_CT_OPEN_DOV, &CDlg_ContractType::OnOpenTemplate)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_CT_OPEN_DOV_ECP, IDC_CT_OPEN_DOV_ECP, &CDlg_ContractType::OnOpenTemplate)
  ON_BN_CLICKED(IDC_CT_RENUMBER, &CDlg_ContractType::OnRenumberType)
END_MESSAGE_MAP()

CDlg_ContractType::CDlg_ContractType(CWnd* parent) : CDialog(IDD_CONTRACT_TYPE, parent) {}

void CDlg_ContractType::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_CT_PAYMENT, m_Payment); }

BOOL CDlg_ContractType::OnInitDialog() {
  using namespace dlg_contract_type;
  // The base call runs DoDataExchange, which attaches m_Payment; the combo box can't be filled
  // before it.
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_CT_NAME, _rec.n);
  SetDlgItemText(IDC_CT_NUMBER, Number(_rec.i));
  SetDlgItemText(IDC_CT_GROUP, Number(_rec.group));
  SetDlgItemText(IDC_CT_SUFFIX, _rec.s);
  SetDlgItemText(IDC_CT_NRA, Number(_rec.nra));
  for (const char* kind : kPaymentKinds) m_Payment.AddString(kind);
  // A value outside 0 to 4 leaves the box with no selection, and _rec.oe keeps that value until
  // the user picks a kind.
  m_Payment.SetCurSel(_rec.oe);
  for (const TemplateRow& row : kRows) SetDlgItemText(row.edit, _rec.*row.field);
  GetDlgItem(IDC_CT_RENUMBER)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_CT_NEW_NUMBER)->ShowWindow(SW_HIDE);
  return TRUE;
}

// Copies a field the user is typing in to _rec. EN_CHANGE also comes when the code sets a text, as
// OnInitDialog does, and the focus test keeps those from marking the record changed.
void CDlg_ContractType::OnEditChange(UINT id) {
  CWnd* edit = GetDlgItem(static_cast<int>(id));
  if (id == IDC_CT_NEW_NUMBER || !edit || CWnd::GetFocus() != edit) return;
  CString text;
  edit->GetWindowText(text);
  // Empty or non-numeric text gives 0. Problem refuses that for the type and group numbers, while
  // nra may be 0.
  const int32_t number = static_cast<int32_t>(std::atol(text));
  switch (id) {
    case IDC_CT_NAME: _rec.n = text; break;
    case IDC_CT_NUMBER: _rec.i = number; break;
    case IDC_CT_GROUP: _rec.group = number; break;
    case IDC_CT_SUFFIX: _rec.s = text; break;
    case IDC_CT_NRA: _rec.nra = number; break;
    default:
      if (const dlg_contract_type::TemplateRow* row = dlg_contract_type::RowOf(id)) _rec.*row->field = text;
  }
  _changed = true;
}

void CDlg_ContractType::OnPaymentChange() {
  if (CWnd::GetFocus() != &m_Payment) return;
  const int at = m_Payment.GetCurSel();
  if (at < 0) {
    AfxMessageBox("Не определен тип оплаты по договору!");
    return;
  }
  _rec.oe = at;
  _changed = true;
}

// Only the bare file name is stored, since OnOpenTemplate joins it to the template folder again;
// this is why a file picked elsewhere is refused.
void CDlg_ContractType::OnChooseTemplate(UINT id) {
  const dlg_contract_type::TemplateRow* row = dlg_contract_type::RowOf(id);
  CFileDialog dialog(TRUE, "*.dot", _template_patch + "*.dot", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     "Шаблон документа (*.dot)|*.dot||", this);
  if (!row || dialog.DoModal() != IDOK) return;
  if (!dlg_contract_type::InTemplateFolder(dialog.GetPathName())) {
    AfxMessageBox("Шаблон документа должен находится в папке шаблонов программы!");
    return;
  }
  _rec.*row->field = dialog.GetFileName();
  // The focus is not in the edit at this point, so OnEditChange ignores this text; the field and
  // _changed are therefore set here directly.
  SetDlgItemText(row->edit, _rec.*row->field);
  _changed = true;
}

void CDlg_ContractType::OnOpenTemplate(UINT id) {
  using namespace dlg_contract_type;
  const TemplateRow* row = RowOf(id);
  if (!row) return;
  const CString& name = _rec.*row->field;
  // The name may have been typed by hand, so it is tested before it becomes part of a path.
  if (!IsTemplateName(name)) {
    AfxMessageBox(kBadName);
    return;
  }
  // Plain concatenation: _template_patch has to end with a separator.
  const CString path = _template_patch + name;
  if (!FileExists(path)) {
    // Only the contract template can be created from here; for the other rows a missing file ends
    // the command.
    if (row->field != &ContractType::tmpl_dog) {
      AfxMessageBox(kNoTemplate);
      return;
    }
    if (AfxMessageBox("Файл шаблона отсутствует!\n\nСоздать?", MB_YESNO) != IDYES) return;
    const CString base = _template_patch + "dog_.dot";
    if (!FileExists(base)) {
      AfxMessageBox(kNoTemplate);
      return;
    }
    // Made only where no file is: a template another workstation made meanwhile is the
    // one opened.
    if (!CopyFileTo(base, path, true) && !FileExists(path)) {
      AfxMessageBox("Ошибка создания шаблона документа!");
      return;
    }
    // A created file counts as a change even though no field of _rec differs, so OK afterwards
    // makes the opener store the type.
    _changed = true;
  }
  OpenWordTemplate(path);
}

// Looks through the reference in memory. "except" is a row index, not a number; -1 skips no row.
bool CDlg_ContractType::NumberTaken(int32_t number, int except) const {
  for (size_t k = 0; k < dogovor_type_v.size(); ++k)
    if (static_cast<int>(k) != except && dogovor_type_v[k].i == number) return true;
  return false;
}

// Tests run in order and the first failure is reported. The edited type's own row is skipped, so a
// type that keeps its number 7 passes, while a new type (index -1) with 7 is refused if any row
// has it.
const char* CDlg_ContractType::Problem() const {
  if (_rec.n.IsEmpty()) return "Не указано название типа договора!";
  if (_rec.i == 0) return "Не верный типа!";
  if (_rec.group == 0) return "Не верный номер группы!";
  if (NumberTaken(_rec.i, dog_type_index)) return "Такой номер типа договора уже существует!";
  return nullptr;
}

// Nothing is read from the controls here, as the change handlers have already filled _rec.
void CDlg_ContractType::OnOK() {
  if (const char* problem = Problem()) {
    AfxMessageBox(problem);
    return;
  }
  EndDialog(IDOK);
}

// OK's tests run first, so a dialog that cannot end with OK changes no contract file.
void CDlg_ContractType::OnRenumberType() {
  if (!MayChangeContractTypes()) return;
  CString text;
  GetDlgItemText(IDC_CT_NEW_NUMBER, text);
  const int32_t number = static_cast<int32_t>(std::atol(text));
  if (number == 0) {
    AfxMessageBox("Не верный номер!");
    return;
  }
  // With -1 the type's own stored number counts as taken as well, so renumbering a type to the
  // number it already has stops here.
  if (NumberTaken(number, -1)) {
    AfxMessageBox("Такой номер типа договора уже существует!");
    return;
  }
  if (const char* problem = Problem()) {
    AfxMessageBox(problem);
    return;
  }
  if (AfxMessageBox("Уверены в изменения номера типа?\n\nИзменения не обратимы!\n\nПродолжить?", MB_YESNO) != IDYES)
    return;
  TypeRenumbering result;
  {
    // The inner block destroys the wait window before the message boxes below appear.
    WaitJobWindow wait("", false);  // every contract file is visited
    result = RenumberContractType(_rec.i, number, _PODRINFO.user, &wait);
  }
  // Must follow the renumbering, which needs the old number from _rec.i. With _changed set and
  // IDOK at the end, the opener goes on to store the type under the new number.
  _rec.i = number;
  _changed = true;
  // The reindexing is skipped when no contract changed.
  if (result.changed > 0 && g_WorkspaceHost) g_WorkspaceHost->_dogovorBase_REINDEX();
  text.Format("Изменено договоров: %d", result.changed);
  AfxMessageBox(text);
  ShowBatchOutcome(result.outcome);
  EndDialog(IDOK);
}
