#include "office/forms/print_job.h"

#include "office/forms/form_common.h"
#include "office/output_name.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

CString PrintedDocumentName(const char* formName, const _DECL_CALC& decl, const CString& payerKey) {
  if (decl.items.empty()) return OutputName(formName, payerKey);
  const _DECL_OBJ_CALC& item = decl.items.front();
  return OutputName(CString(formName) + " " + FormPeriodText(item.Y, item.K), item.INN);
}

namespace {

// The end of a job, whatever became of it: the document shown under its name and let
// go, then failure (when not empty, or the failure of the showing) said in a box.
void FinishPrintJob(_DECL_CALC& decl, const CString& documentName, CString failure) {
  try {
    DeclWord(decl)->ShowApp(documentName);
  } catch (const COleDispatchException& e) {
    if (failure.IsEmpty()) failure = "Печать прервана: ошибка MS Word.\n\n" + e.m_strDescription;
  }
  // Released even when the showing failed, so that the user's checks come back.
  try {
    DeclWord(decl)->Release();
  } catch (const COleDispatchException&) {
    // The drivers are gone; the failure that matters has been kept.
  }
  if (!failure.IsEmpty()) AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms, const char* formName,
                 const char* templateName, const char* startFailure, const CString& payerKey) {
  bool opened = false;
  CString failure;
  try {
    // A missing document template is said before Word is started.
    const CString dot = FormTemplatePath(templateName);
    if (!FileExists(dot)) throw FormTemplateMissing(dot);
    opened = DeclWord(decl)->OpenDot(dot);
    if (opened) forms();
    else failure = startFailure;
  } catch (const FormTemplateMissing& e) {
    failure = e.m_strDescription;
  } catch (const COleDispatchException& e) {
    failure = "Печать прервана: ошибка MS Word.\n\n" + e.m_strDescription;
  }
  FinishPrintJob(decl, PrintedDocumentName(formName, decl, payerKey), failure);
  return opened;
}
