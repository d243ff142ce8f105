#pragma once
// The choice of one object of a calculation workbook for the pages' imports: the pick
// list when the sheet holds several, then the question when its code or municipality
// differs from the site's. Nothing of the site changes here.

#include <optional>

#include "refbooks/oktmo_spr.h"
#include "workspace/stac_xls_import.h"

class CWnd;

struct PickedObject {
  CString code;  // as the workbook writes it
  bool takeSite = false;  // the user accepted the object's code and municipality
  _OKTMO_REC municipality;
};

// differs is the question's word before the colon ("отличается от импортируемых!").
// Empty when the sheet holds no object or the user refused or chose nothing.
std::optional<PickedObject> PickCalculationObject(CWnd* parent, const SheetTable& table, const char* differs);
// The same over objects the caller collected.
std::optional<PickedObject> PickCalculationObject(CWnd* parent, const std::vector<CalculationObject>& objects,
                                                  const char* differs);

// The accepted code and municipality, and the object's name when it has one, go into
// the site record.
void TakePickedObject(const PickedObject& picked, const CString& name);

// The error entries of an import shown in the list window; nothing when there are none.
void ShowImportErrors(CWnd* parent, const std::vector<_ID_NAME_ITEM>& errors);
