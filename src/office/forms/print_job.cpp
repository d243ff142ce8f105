#include "office/forms/print_job.h"

#include "office/forms/form_common.h"
#include "platform/ui_services.h"

CString PrintedDocumentName(const char* formName, const _DECL_CALC& decl) {
  CString name(formName);
  if (decl.items.empty()) return name;
  const _DECL_OBJ_CALC& item = decl.items.front();
  CString period;
  if (item.K >= 1 && item.K <= 4) period.Format(" %d %dкв", item.Y, item.K);
  else period.Format(" %d год", item.Y);
  return name + period;
}

bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms, const char* formName) {
  const bool opened = DeclWord(decl)->OpenDot(FormTemplatePath("vorun.dot"));
  CString failure;
  if (!opened) {
    failure = "Ошибка запуска: Word.";
  } else {
    try {
      forms();
    } catch (const FormTemplateMissing& e) {
      failure = e.m_strDescription;
    } catch (const COleDispatchException& e) {
      failure = "Печать прервана: ошибка MS Word.\n\n" + e.m_strDescription;
    }
  }
  FinishPrintJob(decl, PrintedDocumentName(formName, decl), failure);
  return opened;
}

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
