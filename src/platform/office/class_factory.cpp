#include <string>

#include "platform/office/automation.h"
#include "platform/office/office_objects.h"
#include "platform/office/office_process.h"

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  const std::u16string id = progId ? progId : u"";
  clsid->id = id == u"Word.Application" ? 1 : 0;
  if (!clsid->id || !OfficeProcess::Installed()) return REGDB_E_CLASSNOTREG;
  return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, IDispatch** object) {
  *object = nullptr;
  if (clsid.id != 1) return REGDB_E_CLASSNOTREG;
  if (!OfficeProcess::Get().Start()) return CO_E_SERVER_EXEC_FAILURE;
  *object = NewWordApplication();
  return S_OK;
}
