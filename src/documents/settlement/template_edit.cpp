/*
 * Opens a settlement template in Word after checking the path, which is joined with no separator
 * added.
 */
#include "documents/settlement/template_edit.h"

#include "common/global_state.h"
#include "office/word_template_edit.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

void EditSettlementTemplate(const char* name) {
  const CString path = _template_patch + name;
  if (!FileExists(path)) {
    AfxMessageBox("Шаблон не найден!", MB_OK);
    return;
  }
  OpenWordTemplate(path);
}
