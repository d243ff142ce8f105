/*
 * Lets the user edit an imported object's properties beside those of the matching object in the
 * base, and copy values from the base one by one. Typed text, copied values and a municipality
 * picked from the reference book all go straight into OBJ_imp and set b_changed. That flag decides
 * the result: OK returns IDOK only if something was changed. When HasBase is false the base fields
 * stay blank and the copy buttons only show a message.
 */
#include "sites/windows/dlg_obj_prop.h"

#include <memory>

#include "platform/ui_services.h"
#include "platform/win/dialog_template.h"
#include "refbooks/oktmo_spr.h"
#include "ui/ref_book_host_dlg.h"

namespace dlg_obj_prop {

const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kShown = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;
const DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;

// Each imported value stands above its base counterpart. The base fields and the municipality
// fields are read-only, so the municipality changes only through the two buttons beside it.
const bool propRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_OBJ_PROP, "Свойства объекта", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 467, 204,
    "MS Sans Serif", 8,
    {
        {IDC_PROP_ORG_COPY, "BUTTON", "Организация ->", kButton, 6, 7, 70, 14},
        {IDC_PROP_ORG, "EDIT", "", kEdit, 80, 8, 381, 13},
        {IDC_PROP_BASE_ORG, "EDIT", "", kShown, 80, 23, 381, 13},
        {IDC_PROP_NAME_COPY, "BUTTON", "Объект ->", kButton, 6, 43, 70, 14},
        {IDC_PROP_NAME, "EDIT", "", kEdit, 80, 44, 381, 13},
        {IDC_PROP_BASE_NAME, "EDIT", "", kShown, 80, 59, 381, 13},
        {IDC_PROP_ADDR_COPY, "BUTTON", "Адрес ->", kButton, 6, 79, 70, 14},
        {IDC_PROP_ADDR, "EDIT", "", kEdit, 80, 80, 381, 13},
        {IDC_PROP_BASE_ADDR, "EDIT", "", kShown, 80, 95, 381, 13},
        {IDC_PROP_OKTMO_COPY, "BUTTON", "ОКТМО ->", kButton, 6, 115, 54, 14},
        {IDC_PROP_OKTMO_SEL, "BUTTON", "...", kButton, 62, 115, 14, 14},
        {IDC_PROP_OKTMO, "EDIT", "", kShown, 80, 116, 66, 13},
        {IDC_PROP_PLACE, "EDIT", "", kShown, 150, 116, 220, 13},
        {-1, "STATIC", "окато:", SS_RIGHT, 373, 118, 26, 8},
        {IDC_PROP_OKATO, "EDIT", "", kShown, 402, 116, 59, 13},
        {IDC_PROP_BASE_OKTMO, "EDIT", "", kShown, 80, 131, 66, 13},
        {IDC_PROP_BASE_PLACE, "EDIT", "", kShown, 150, 131, 220, 13},
        {-1, "STATIC", "окато:", SS_RIGHT, 373, 133, 26, 8},
        {IDC_PROP_BASE_OKATO, "EDIT", "", kShown, 402, 131, 59, 13},
        // The identifiers are wide enough for a whole GUID with its braces.
        {-1, "STATIC", "ID_EO", SS_RIGHT, 6, 152, 28, 8},
        {IDC_PROP_ID_EO, "EDIT", "", kShown, 37, 150, 190, 13},
        {-1, "STATIC", "ID_WO", SS_RIGHT, 235, 152, 28, 8},
        {IDC_PROP_ID_WO, "EDIT", "", kShown, 266, 150, 195, 13},
        {-1, "STATIC", "ID_WSO", SS_RIGHT, 0, 168, 34, 8},
        {IDC_PROP_ID_WSO, "EDIT", "", kShown, 37, 166, 190, 13},
        {IDOK, "BUTTON", "ОК", kButton | BS_DEFPUSHBUTTON, 6, 185, 60, 14},
        {IDCANCEL, "BUTTON", "Отмена", kButton, 401, 185, 60, 14},
    }});

}  // namespace dlg_obj_prop

BEGIN_MESSAGE_MAP(CDlg_ObjProp, CDialog)
  ON_EN_CHANGE(IDC_PROP_ORG, &CDlg_ObjProp::OnChangeOrg)
  ON_EN_CHANGE(IDC_PROP_NAME, &CDlg_ObjProp::OnChangeName)
  ON_EN_CHANGE(IDC_PROP_ADDR, &CDlg_ObjProp::OnChangeAddr)
  ON_BN_CLICKED(IDC_PROP_OKTMO_SEL, &CDlg_ObjProp::OnBtnOktmoSel)
  ON_BN_CLICKED(IDC_PROP_OKTMO_COPY, &CDlg_ObjProp::OnBtnOktmo)
  ON_BN_CLICKED(IDC_PROP_ADDR_COPY, &CDlg_ObjProp::OnBtnAddr)
  ON_BN_CLICKED(IDC_PROP_NAME_COPY, &CDlg_ObjProp::OnBtnName)
  ON_BN_CLICKED(IDC_PROP_ORG_COPY, &CDlg_ObjProp::OnBtnOrg)
END_MESSAGE_MAP()

CDlg_ObjProp::CDlg_ObjProp(CWnd* parent) : CDialog(IDD_OBJ_PROP, parent) {}

BOOL CDlg_ObjProp::OnInitDialog() {
  CDialog::OnInitDialog();
  // Filling the edits also raises their change notifications. TakeTyped ignores them as long as
  // the edit does not have the focus, so opening the window does not count as a change.
  SetDlgItemText(IDC_PROP_ORG, OBJ_imp.YN);
  SetDlgItemText(IDC_PROP_NAME, OBJ_imp.N);
  SetDlgItemText(IDC_PROP_ADDR, OBJ_imp.A);
  SetDlgItemText(IDC_PROP_ID_EO, OBJ_imp.ID_EO);
  SetDlgItemText(IDC_PROP_ID_WO, OBJ_imp.ID_WO);
  SetDlgItemText(IDC_PROP_ID_WSO, OBJ_imp.ID_WSO);
  ShowMunicipality(OBJ_imp, IDC_PROP_OKTMO, IDC_PROP_PLACE, IDC_PROP_OKATO);
  if (HasBase()) {
    SetDlgItemText(IDC_PROP_BASE_ORG, OBJ_base.YN);
    SetDlgItemText(IDC_PROP_BASE_NAME, OBJ_base.N);
    SetDlgItemText(IDC_PROP_BASE_ADDR, OBJ_base.A);
    ShowMunicipality(OBJ_base, IDC_PROP_BASE_OKTMO, IDC_PROP_BASE_PLACE, IDC_PROP_BASE_OKATO);
  }
  return TRUE;
}

// Looks the municipality up by M, or by O when M is empty, and shows the result in the three given
// fields. The object is not const because the lookup by O writes the code it finds back into M;
// b_changed is not touched by this.
void CDlg_ObjProp::ShowMunicipality(EnterpriseData& object, int oktmoId, int placeId, int okatoId) {
  _OKTMO_REC found;
  if (object.M.IsEmpty()) {
    found = OKTMO_SPR.FindMunicipalityByOkato(object.O, true);
    object.M = found.M;
  } else {
    found = OKTMO_SPR.FindMunicipality(object.M, true);
  }
  // A zero _stat is treated as not found: the object's own O is shown with a placeholder in place
  // of the name.
  if (found._stat == 0) {
    found.O = object.O;
    found.N = "НЕ ОПРЕДЕЛЕНО!";
  }
  SetDlgItemText(oktmoId, found.M);
  SetDlgItemText(placeId, found.N);
  SetDlgItemText(okatoId, found.O);
}

// The focus tells typing from text set by the program, as both raise the same notification. Only
// an edit that has the focus passes its text on and marks a change.
void CDlg_ObjProp::TakeTyped(int id, CString& field) {
  CWnd* edit = GetDlgItem(id);
  if (!edit || CWnd::GetFocus() != edit) return;
  edit->GetWindowText(field);
  b_changed = 1;
}

void CDlg_ObjProp::OnChangeOrg() { TakeTyped(IDC_PROP_ORG, OBJ_imp.YN); }
void CDlg_ObjProp::OnChangeName() { TakeTyped(IDC_PROP_NAME, OBJ_imp.N); }
void CDlg_ObjProp::OnChangeAddr() { TakeTyped(IDC_PROP_ADDR, OBJ_imp.A); }

// Copies one base value into the imported object and its edit. A missing base or an equal value
// gives a message and leaves b_changed alone, so pressing the button for nothing does not turn OK
// into IDOK.
void CDlg_ObjProp::CopyText(CString& field, const CString& base, int id, const char* equalMessage) {
  if (!HasBase()) {
    AfxMessageBox("Объект в базе отсутствует!");
    return;
  }
  if (field == base) {
    AfxMessageBox(equalMessage);
    return;
  }
  field = base;
  SetDlgItemText(id, field);
  // Set here because TakeTyped skips the notification from SetDlgItemText while the focus is not
  // in that edit.
  b_changed = 1;
}

void CDlg_ObjProp::OnBtnOrg() { CopyText(OBJ_imp.YN, OBJ_base.YN, IDC_PROP_ORG, "Названия одинаковые!"); }
void CDlg_ObjProp::OnBtnName() { CopyText(OBJ_imp.N, OBJ_base.N, IDC_PROP_NAME, "Названия одинаковые!"); }
void CDlg_ObjProp::OnBtnAddr() { CopyText(OBJ_imp.A, OBJ_base.A, IDC_PROP_ADDR, "Адреса одинаковые"); }

void CDlg_ObjProp::OnBtnOktmo() {
  if (!HasBase()) {
    AfxMessageBox("Объект в базе отсутствует!");
    return;
  }
  // Only M is compared, but M, O and S are then copied together so that they keep describing one
  // municipality.
  if (OBJ_imp.M == OBJ_base.M) {
    AfxMessageBox("ОКТМО одинаковые");
    return;
  }
  OBJ_imp.M = OBJ_base.M;
  OBJ_imp.O = OBJ_base.O;
  OBJ_imp.S = OBJ_base.S;
  ShowMunicipality(OBJ_imp, IDC_PROP_OKTMO, IDC_PROP_PLACE, IDC_PROP_OKATO);
  b_changed = 1;
}

void CDlg_ObjProp::OnBtnOktmoSel() {
  _OKTMO_REC preset;
  preset.M = OBJ_imp.M;
  preset.O = OBJ_imp.O;
  preset.subj = static_cast<uint16_t>(OBJ_imp.S);
  CRefBookHostDlg books(this);
  books.m_nMode = REFBOOK_OKTMO;
  // The field works both ways: it carries the address of preset in and is read again after
  // DoModal. preset is a local, so it has to live until the dialog has closed.
  books.transferStruct = reinterpret_cast<DWORD_PTR>(&preset);
  const INT_PTR result = books.DoModal();
  // The picker hands back a record of its own (the caller's to free) or none.
  auto* handed = reinterpret_cast<_OKTMO_REC*>(books.transferStruct);
  // Ownership is taken only of a record other than preset, since deleting a local variable would
  // be undefined behaviour. Taking it before the result is tested frees the record on the early
  // return as well.
  std::unique_ptr<_OKTMO_REC> owned(handed != &preset ? handed : nullptr);
  if (result == -1) return;
  // With no record only the place field changes; OBJ_imp keeps its codes and b_changed keeps its
  // value.
  if (!owned) {
    SetDlgItemText(IDC_PROP_PLACE, "НЕ ОПРЕДЕЛЕН!");
    return;
  }
  SetDlgItemText(IDC_PROP_OKTMO, owned->M);
  SetDlgItemText(IDC_PROP_OKATO, owned->O);
  SetDlgItemText(IDC_PROP_PLACE, owned->N);
  OBJ_imp.M = owned->M;
  OBJ_imp.O = owned->O;
  OBJ_imp.S = static_cast<int16_t>(owned->subj);
  b_changed = 1;
}

void CDlg_ObjProp::OnOK() { EndDialog(b_changed ? IDOK : IDCANCEL); }

// Clears the flag so that a caller reading b_changed sees no change. Edits already made stay in
// OBJ_imp, so after IDCANCEL its contents should not be taken over.
void CDlg_ObjProp::OnCancel() {
  b_changed = 0;
  EndDialog(IDCANCEL);
}
