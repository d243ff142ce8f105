/*
 * Turns three known ProgIDs into small internal numbers and creates the matching automation object
 * from such a number. The lookup needs an installed office, and creation starts the office first.
 */
#include <string>

#include "platform/office/automation.h"
#include "platform/office/office_objects.h"
#include "platform/office/office_process.h"

namespace {

enum : int { kWord = 1, kExcel = 2, kServiceManager = 3 };

int ClassOf(const std::u16string& progId) {
  if (progId == u"Word.Application") return kWord;
  if (progId == u"Excel.Application") return kExcel;
  if (progId == u"com.sun.star.ServiceManager") return kServiceManager;
  return 0;
}

}  // namespace

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  // A null ProgID is looked up as empty text and gets 0, which CoCreateInstance also rejects as
  // out of range.
  clsid->id = ClassOf(progId ? progId : u"");
  if (!clsid->id || !OfficeProcess::Installed()) return REGDB_E_CLASSNOTREG;
  return S_OK;
}

HRESULT CoCreateInstance(const CLSID& clsid, IDispatch** object) {
  *object = nullptr;
  if (clsid.id < kWord || clsid.id > kServiceManager) return REGDB_E_CLASSNOTREG;
  if (!OfficeProcess::Get().Start()) return CO_E_SERVER_EXEC_FAILURE;
  if (clsid.id == kWord) *object = NewWordApplication();
  else if (clsid.id == kExcel) *object = NewExcelApplication();
  else *object = NewServiceManager();
  return S_OK;
}
