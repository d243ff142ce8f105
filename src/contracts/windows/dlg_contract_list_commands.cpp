// The commands of the contract list beside its lists: the documents of the current
// contract and payment document, deleting a payment document, choosing one for another
// client's payment, the client's payments, the contract's own document file, the export
// of the file, the client's information and the organisation's document archive.

#include "common/global_state.h"
#include "common/path_keys.h"
#include "contracts/client_payments.h"
#include "contracts/contract_rules.h"
#include "contracts/data/contract_types.h"
#include "contracts/data/dog_index.h"
#include "contracts/payment_distribution.h"
#include "contracts/windows/dlg_client_payments.h"
#include "contracts/windows/dlg_contract_list.h"
#include "documents/archive/dlg_doc_archive.h"
#include "exchange/engine/vorun_xml_export.h"
#include "model/enterprise_data.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/file_dialog.h"
#include "platform/win/shell.h"
#include "refbooks/podr_info.h"
#include "workspace/workspace_host.h"

namespace dlg_contract_list_commands {

// Shown when a contract or its type is not found by its key, and after a deletion when the receipt
// number is missing from the index.
const char kPosition[] = "Ошибка позиционирования в векторе!";
const char kNoTemplate[] = "Для выбранного типа договора не указано имя файла-шаблона";

// The document buttons with the template each needs; "Доп. Согл." goes by the type id.
const struct {
  int id;
  // A pointer to member, so one loop can test the matching template field of whichever contract
  // type is current.
  CString ContractType::*tmpl;
} kDocButtons[] = {
    {IDC_CL_DOC_CONTRACT, &ContractType::tmpl_dog},     {IDC_CL_DOC_PROXY, &ContractType::tmpl_dov},
    {IDC_CL_DOC_PROXY_ECP, &ContractType::tmpl_dov_ecp}, {IDC_CL_DOC_INVOICE, &ContractType::tmpl_ch},
    {IDC_CL_DOC_ACT, &ContractType::tmpl_act},           {IDC_CL_DOC_PROTOCOL, &ContractType::tmpl_prot},
    {IDC_CL_DOC_ACT_PROT, &ContractType::tmpl_act_prot},
};

}  // namespace dlg_contract_list_commands

// Everything is hidden first and then shown by type, so a type id of 0 or below, or one missing
// from dogovor_type_v, leaves no document button on screen. For example, a type with tmpl_dog and
// tmpl_act filled and the other templates empty gets, of the template buttons, just the contract
// and the act.
void CDlg_ContractList::UpdateDocButtons(int32_t typeId) {
  using namespace dlg_contract_list_commands;
  for (const auto& button : kDocButtons) ShowControl(button.id, false);
  ShowControl(IDC_CL_ADD_AGREEMENT, false);
  // Comes back, if at all, through UpdatePayDocControls once a payment document is current.
  ShowControl(IDC_CL_CHOOSE_PAYMENT, false);
  const int k = typeId > 0 ? FindContractType(typeId) : -1;
  if (k < 0) return;
  const ContractType& type = dogovor_type_v[static_cast<size_t>(k)];
  ShowControl(IDC_CL_ADD_AGREEMENT, typeId == 1 || typeId == 100);
  for (const auto& button : kDocButtons) ShowControl(button.id, !(type.*button.tmpl).IsEmpty());
}

// Common entry of the contract's print commands. The type argument is written only on success, so
// callers must test the returned pointer before using it. No current contract ends quietly, an
// unknown type with a message. The type is handed out as a pointer into the global vector and must
// not be kept across a change of that vector.
_DOG_REC* CDlg_ContractList::DocContract(const ContractType** type) {
  _DOG_REC* dog = CurrentContract();
  if (!dog) return nullptr;
  const int k = FindContractType(dog->type);
  if (k < 0) {
    AfxMessageBox(dlg_contract_list_commands::kPosition);
    return nullptr;
  }
  *type = &dogovor_type_v[static_cast<size_t>(k)];
  return dog;
}

void CDlg_ContractList::OnBtnContract() {
  const ContractType* type = nullptr;
  _DOG_REC* dog = DocContract(&type);
  if (!dog) return;
  // UpdateDocButtons hides the button of a type without this template; the test here keeps
  // printing from starting with an empty template name.
  if (type->tmpl_dog.IsEmpty()) {
    AfxMessageBox(dlg_contract_list_commands::kNoTemplate);
    return;
  }
  dog->PrintContract();
}

void CDlg_ContractList::OnBtnPowerOfAttorney() {
  const ContractType* type = nullptr;
  _DOG_REC* dog = DocContract(&type);
  if (!dog) return;
  // The template is tested before the record's own data, so a contract lacking both gets the
  // message about the template.
  if (type->tmpl_dov.IsEmpty()) {
    AfxMessageBox(dlg_contract_list_commands::kNoTemplate);
    return;
  }
  if (dog->d == 0) {
    AfxMessageBox("Для договора не введены данные о доверенности");
    return;
  }
  dog->PrintPowerOfAttorney();
}

void CDlg_ContractList::OnBtnPowerOfAttorneyEcp() {
  const ContractType* type = nullptr;
  _DOG_REC* dog = DocContract(&type);
  if (!dog) return;
  if (type->tmpl_dov_ecp.IsEmpty()) {
    AfxMessageBox("Для выбранного типа договора не указано имя файла-шаблона Доверенности");
    return;
  }
  if (dog->ed == 0) {
    AfxMessageBox("Для договора не введены данные о доверенности ЭЦП");
    return;
  }
  dog->PrintPowerOfAttorneyEcp();
}

// No template test here, because UpdateDocButtons offers this command by the type id and not by a
// template field.
void CDlg_ContractList::OnBtnAddAgreement() {
  const ContractType* type = nullptr;
  if (_DOG_REC* dog = DocContract(&type)) dog->PrintAddAgreement();
}

// Returns the contract only if it also has a current payment document. The print commands rely on
// this when they pass cur_plata on as an index; null makes them do nothing.
_DOG_REC* CDlg_ContractList::PayDocContract() {
  _DOG_REC* dog = CurrentContract();
  return dog && CurrentPayDoc(*dog) ? dog : nullptr;
}

void CDlg_ContractList::OnBtnBill() {
  _DOG_REC* dog = PayDocContract();
  if (!dog) return;
  // One button serves both kinds of document. UpdatePayDocControls chooses its caption by the same
  // test of bn, so the two have to change together.
  if (dog->plata_v[static_cast<size_t>(cur_plata)].bn != 0) dog->PrintInvoice(cur_plata);
  else dog->PrintCashReceiptOrder(cur_plata);
}

void CDlg_ContractList::OnBtnAct() {
  if (_DOG_REC* dog = PayDocContract()) dog->PrintAct(cur_plata);
}

void CDlg_ContractList::OnBtnProtocol() {
  if (_DOG_REC* dog = PayDocContract()) dog->PrintProtocol(cur_plata);
}

void CDlg_ContractList::OnBtnActProtocol() {
  if (_DOG_REC* dog = PayDocContract()) dog->PrintActWithProtocol(cur_plata);
}

// The document is taken out in memory, the list is saved, and only then is the receipt number
// removed from the index. A failed save therefore leaves the index untouched, and the record goes
// back to its old position.
void CDlg_ContractList::OnBtnDeletePayDoc() {
  _DOG_REC* dog = CurrentContract();
  if (!dog || !ConfirmSubdivision(*dog)) return;
  _PLATA_REC* doc = CurrentPayDoc(*dog);
  if (!doc || !Writable()) return;
  if (doc->sf != 0) {
    AfxMessageBox("Нельзя удалять, имеется с/ф!");
    return;
  }
  // Both flags count: with bn at 0 a bn_pp that is still set does not hold the deletion back.
  if (doc->bn != 0 && doc->bn_pp != 0) {
    AfxMessageBox("Запрещено удалять платеж с установленным признаком оплаты!");
    return;
  }
  CString question;
  question.Format("Удалить сведения о платеже: № %ld от %s?", static_cast<long>(doc->nom),
                  doc->data.Format("%d.%m.%Y").GetString());
  if (AfxMessageBox(question, MB_YESNO) != IDYES) return;
  SetDlgItemText(IDC_CL_INFO, "");
  const size_t pos = static_cast<size_t>(cur_plata);
  // A copy is needed because erase shifts the later elements, after which doc no longer points at
  // the deleted record. Both the rollback and the removal of the number read it.
  const _PLATA_REC removed = *doc;
  dog->plata_v.erase(dog->plata_v.begin() + static_cast<std::ptrdiff_t>(pos));
  if (!SaveList()) {
    // Still in the file: the document and its number stay.
    dog->plata_v.insert(dog->plata_v.begin() + static_cast<std::ptrdiff_t>(pos), removed);
  } else if (removed.bn == 0 &&
             !dog_index.RemoveCashReceiptNumber(removed.nom, static_cast<uint16_t>(removed.data.GetYear()), dog->nom,
                                                dog->type, dog->pc, static_cast<uint16_t>(dog->data.GetYear()))) {
    // Reached when the list was saved but the index had no such number; the document stays
    // deleted.
    AfxMessageBox(dlg_contract_list_commands::kPosition);
  }
  FillPayDocList();
  // Selects the last remaining document: with three left the argument is 2, with none left it is
  // -1.
  SelectPayDoc(static_cast<int>(dog->plata_v.size()) - 1);
}

void CDlg_ContractList::OnBtnChoosePayDoc() {
  _DOG_REC* dog = CurrentContract();
  if (!dog || !ConfirmSubdivision(*dog)) return;
  const _PLATA_REC* doc = CurrentPayDoc(*dog);
  if (!doc) return;
  // The answer is the text to show; an empty one means the document may be chosen.
  const CString refusal = ChoiceRefusal(sel_pay, *doc);
  if (!refusal.IsEmpty()) {
    AfxMessageBox(refusal);
    return;
  }
  // The choice has to be in sel_pay before the dialog closes, since the kChosePayDoc result
  // reports it as made.
  RecordChoice(sel_pay, *dog, *doc);
  EndDialog(kChosePayDoc);
}

void CDlg_ContractList::OnBtnPaid() {
  // A filled OPI is also what lets UpdatePayDocControls show the choose button: while a document
  // is being chosen for another payment, this window stays shut.
  if (!sel_pay.OPI.IsEmpty()) {
    AfxMessageBox("Редактирование запрещено!");
    return;
  }
  CDlg_ClientPayments window;
  window.p_USER = p_USER;
  window.p_DOG_LIST = &dog_list;
  // The link texts are in dog_list just while the window is open. Clearing them comes before
  // SaveList, so that they are not part of what is saved.
  RefillPaymentLinkTexts(dog_list);
  window.DoModal();
  ClearPaymentLinkTexts(dog_list);
  if (window.b_changed && SaveList()) FillPayDocList();
}

// Starts from hidden controls, so each early return leaves nothing of the previously shown
// contract on screen.
void CDlg_ContractList::UpdateTermsControls() {
  ShowControl(IDC_CL_TERMS, false);
  ShowControl(IDC_CL_TERMS_TEXT, false);
  ShowControl(IDC_CL_IMPORT, false);
  if (dog_list.dog_v.empty()) return;
  const int pos = FindContract(cur_nom, cur_type, cur_pc, cur_year);
  if (pos < 0) {
    AfxMessageBox(dlg_contract_list_commands::kPosition);
    return;
  }
  const int k = cur_type > 0 ? FindContractType(cur_type) : -1;
  // A type without a contract template offers no choice of a separate file, so the box stays
  // hidden.
  if (k < 0 || dogovor_type_v[static_cast<size_t>(k)].tmpl_dog.IsEmpty()) return;
  const _DOG_REC& dog = dog_list.dog_v[static_cast<size_t>(pos)];
  ShowControl(IDC_CL_TERMS, true);
  CheckDlgButton(IDC_CL_TERMS, dog.usl != 0 ? BST_CHECKED : BST_UNCHECKED);
  ShowControl(IDC_CL_TERMS_TEXT, dog.usl != 0);
  ShowControl(IDC_CL_IMPORT, dog.usl != 0);
  SetDlgItemText(IDC_CL_TERMS_TEXT, dog.usl != 0 ? dog.dfn : CString());
}

namespace dlg_contract_list_commands {

void ShowBadOwnFileName(const _DOG_REC& dog) {
  CString text;
  text.Format("Не верное имя файла договора: %s", dog.dfn.GetString());
  AfxMessageBox(text);
}

}  // namespace dlg_contract_list_commands

// Switches the contract between the template and a file of its own. The record is changed first
// and saved after; if the save fails the whole record is restored.
void CDlg_ContractList::OnChkTerms() {
  _DOG_REC* dog = CurrentContract();
  if (!dog || CWnd::GetFocus() != GetDlgItem(IDC_CL_TERMS) || !Writable()) return;
  const bool ticked = IsDlgButtonChecked(IDC_CL_TERMS) == BST_CHECKED;
  const char* question =
      dog->usl == 0 ? "Ввод договора отличного от шаблона.\n\nДля договора будет создан отдельный файл доступный для "
                      "изменения.\n\nПродолжить?"
                    : "Удаление отдельного файла договора.\n\nВсе особые условия договора будут потеряны!\n\nПродолжить?";
  if (AfxMessageBox(question, MB_YESNO) != IDYES) {
    // The click has already changed the box, so it is set back from the record.
    CheckDlgButton(IDC_CL_TERMS, dog->usl != 0 ? BST_CHECKED : BST_UNCHECKED);
    return;
  }
  // Restores usl and dfn together after a failed save. It also keeps the old file name for
  // SaveSettingOwnFileAside, because dfn is emptied before that call.
  const _DOG_REC before = *dog;
  bool saved = false;
  if (ticked) {
    dog->usl = 1;
    dog->dfn = dog->DocFileName();
    saved = SaveList();
  } else {
    dog->usl = 0;
    dog->dfn.Empty();
    // The file goes to its backup name in the change that stops naming it.
    OwnFileAside aside = OwnFileAside::Absent;
    saved = SaveSettingOwnFileAside(dog_list, before, aside, now());
    // A name of another form is no file of this contract: it is left where it is.
    if (aside == OwnFileAside::BadName) dlg_contract_list_commands::ShowBadOwnFileName(before);
  }
  if (!saved) *dog = before;
  // Redraws from the record, so after a failed save the box returns to its former state.
  UpdateTermsControls();
}

void CDlg_ContractList::OnBtnImportDoc() {
  _DOG_REC* dog = CurrentContract();
  // Only a contract with a file of its own takes one.
  if (!dog || dog->usl == 0 || !ConfirmSubdivision(*dog)) return;
  CFileDialog dialog(TRUE, "*.doc", "*.doc", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Файл договора (*.doc)|*.doc||",
                     this);
  if (dialog.DoModal() != IDOK) return;
  CString text;
  // A successful copy is silent and a bad name has its own message; the two file failures fill
  // text and go on to the message box below.
  switch (ImportOwnFile(*dog, dialog.GetPathName(), dog_list.file, now())) {
    case OwnFileImport::Copied: return;
    case OwnFileImport::BadName: dlg_contract_list_commands::ShowBadOwnFileName(*dog); return;
    case OwnFileImport::AsideFailed: text.Format("Не удалось переименовать файл договора: %s", dog->dfn.GetString()); break;
    case OwnFileImport::CopyFailed: text.Format("Ошибка копирования файла!\n\n%s", dog->dfn.GetString()); break;
  }
  AfxMessageBox(text);
}

void CDlg_ContractList::OnBtnExport() {
  _VORUN_XML_EXPORT exchange;
  // The export gets a copy of the list as it stands in memory now.
  exchange.DOG_v.push_back(dog_list);
  exchange.expDOG = 1;
  exchange.dogID = -1;
  const CString folder = _base_patch + "Xml_rep\\";
  CreateFolderTree(folder);
  // The client's key goes into the file name only in its own form.
  const CString key = IsSafePathKey(dog_list.INN) ? dog_list.INN : CString();
  CString name;
  name.Format("dog_list_%s_%s", key.GetString(), CTime::GetCurrentTime().Format("%d.%m.%Y").GetString());
  exchange._export(name, false);
  ShellExecute(GetSafeHwnd(), "open", folder, nullptr, nullptr, SW_SHOWNORMAL);
}

void CDlg_ContractList::OnBtnInfo() {
  _REP_FILTER request;
  request.clear();
  request.list_no = 2;
  request.req_no = 0;
  request.title = dog_list.INN;
  request.inn = dog_list.INN;
  request.SetDefaultFlags();
  // Without a workspace host the command does nothing.
  if (g_WorkspaceHost) g_WorkspaceHost->_findFP_ByINN(request);
}

void CDlg_ContractList::OnBtnArchive() {
  // The archive is opened for the first of the open bases, so at least one must be open.
  if (g_OpenBases.empty()) return;
  const EnterpriseData& base = g_OpenBases.front();
  RunDocArchive(base.INN, p_USER, base.YN, base.YA);
}
