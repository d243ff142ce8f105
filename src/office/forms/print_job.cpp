#include "office/forms/print_job.h"

#include "office/forms/form_common.h"
#include "platform/ui_services.h"

bool RunPrintJob(_DECL_CALC& decl, const std::function<void()>& forms) {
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
  try {
    DeclWord(decl)->ShowApp();
  } catch (const COleDispatchException& e) {
    if (failure.IsEmpty()) failure = "Печать прервана: ошибка MS Word.\n\n" + e.m_strDescription;
  }
  try {
    DeclWord(decl)->Release();
  } catch (const COleDispatchException&) {
    // The drivers are gone; the failure that matters has been kept.
  }
  if (!failure.IsEmpty()) AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
  return opened;
}
