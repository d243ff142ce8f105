// Printing a settlement document: its kept own file, or the writer of its type.

#include "common/own_file_print.h"
#include "common/shared_change.h"
#include "documents/settlement/demand_letters.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "documents/settlement/older_form_act.h"
#include "documents/settlement/quarter_claim.h"
#include "documents/settlement/reconciliation_act.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"
#include "platform/win/shell.h"

void EnterprisePaymentData::PrintDocument() {
  const int index = FindDocType(T);
  if (index < 0) {
    AfxMessageBox("Ошибка позиционирования в векторе!", MB_OK);
    return;
  }
  const DocType& type = doc_type_v[static_cast<size_t>(index)];
  if (type.F.IsEmpty()) {
    AfxMessageBox("Для выбранного типа документа не указано имя файла-шаблона", MB_OK);
    return;
  }
  const CString templatePath = DocTemplatePath(type);
  // The own file lies in the payer's folder: DocFileName takes F only as a bare name.
  const CString documentPath = DocFilePath();
  OwnFilePrint own;
  bool save = false;
  if (U != 0 && !documentPath.IsEmpty()) {
    // A change of the list with its files that a program left unfinished is completed
    // first, so that the file judged is the one the list names.
    CompleteLeftChangesIn(DocFolderOfKey(key));
    CreateFolder(DocFolderOfKey(key));
    switch (own.Take(documentPath)) {
      case OwnFilePrint::Start::open:
        ShellExecute(nullptr, nullptr, documentPath, nullptr, nullptr, SW_SHOWNORMAL);
        return;
      case OwnFilePrint::Start::elsewhere: return;
      case OwnFilePrint::Start::print: save = true; break;
      case OwnFilePrint::Start::show: break;
    }
  }
  switch (T) {
    case 2: WriteQuarterClaim(*this, templatePath, documentPath, save); break;
    case 4: PrintDemand(*this, templatePath, documentPath, 2, save); break;
    case 20: WriteOlderFormAct(*this, templatePath, documentPath, save); break;
    case 21: MakeReconciliationAct(*this, templatePath, documentPath, save); break;
    case 50: PrintPenaltyDocuments(templatePath, documentPath, save); break;
    default: AfxMessageBox("Для данного типа документа не определен порядок формирования!", MB_OK); break;
  }
  // A save that failed (the office said why) leaves no empty own file behind.
  if (save) own.Saved();
}
