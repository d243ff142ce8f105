/*
 * Leads from the objects of a workbook to a change of the current site in two separate steps. The
 * pick narrows the objects to one, compares it with the site in g_CurEnterpriseFile and asks the
 * user when they differ. TakePickedObject is the step that writes, so a caller can still abandon
 * the import between the two.
 */
#include "workspace/calculation_object_pick.h"

#include "common/id_name_item.h"
#include "model/enterprise_file.h"
#include "platform/ui_services.h"
#include "platform/win/screen_registry.h"
#include "ui/list_window.h"

std::optional<PickedObject> PickCalculationObject(CWnd* parent, const SheetTable& table, const char* differs) {
  return PickCalculationObject(parent, CollectCalculationObjects(table), differs);
}

std::optional<PickedObject> PickCalculationObject(CWnd* parent, const std::vector<CalculationObject>& objects,
                                                  const char* differs) {
  const EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  // Both sides of the later comparison pass through the directory and ObjectCodeKey, so they are
  // compared in the same form.
  const CString siteOktmo = OKTMO_SPR.FindMunicipality(site.M, true).M;
  const CString siteCode = ObjectCodeKey(site.KO);
  if (objects.empty()) {
    AfxMessageBox("Объекты отсутствуют!");
    return std::nullopt;
  }
  size_t chosen = 0;
  if (objects.size() > 1) {
    ListWindow list(parent);
    // The rows go in the order of objects because the chosen row number is used below as an index
    // into that vector; sorting or skipping here would pick the wrong object.
    for (const CalculationObject& object : objects) {
      _ID_NAME_ITEM item;
      item.i = static_cast<int32_t>(object.row);
      item.ni = object.code;
      item.nr = object.oktmo;
      list.m_vItems.push_back(item);
    }
    if (list.DoModal() != IDOK) return std::nullopt;
    // IDOK alone does not prove that a row was chosen, and an index out of range must not reach
    // objects.
    if (list.m_nChosen < 0 || list.m_nChosen >= static_cast<int>(objects.size())) {
      AfxMessageBox("Код не определен!");
      return std::nullopt;
    }
    chosen = static_cast<size_t>(list.m_nChosen);
  }
  PickedObject picked;
  picked.code = objects[chosen].code;
  picked.municipality = OKTMO_SPR.FindMunicipality(objects[chosen].oktmo, true);
  // Lower case is made on copies, so the question still shows the codes as they were found.
  CString chosenOktmo = picked.municipality.M, shownOktmo = siteOktmo;
  chosenOktmo.MakeLower();
  shownOktmo.MakeLower();
  // False means that both codes agree and no question is asked. True reaches the caller only after
  // a Yes, because any other answer returns empty.
  picked.takeSite = ObjectCodeKey(picked.code) != siteCode || chosenOktmo != shownOktmo;
  if (picked.takeSite) {
    CString question;
    question.Format("Код и ОКТМО в площадке:\n\n%s  %s \n\n%s:\n\n%s  %s\n\nПродолжить (будут применены импортируемые)?",
                    static_cast<const char*>(siteCode), static_cast<const char*>(siteOktmo), differs,
                    static_cast<const char*>(ObjectCodeKey(picked.code)),
                    static_cast<const char*>(picked.municipality.M));
    if (AfxMessageBox(question, MB_YESNO) != IDYES) return std::nullopt;
  }
  return picked;
}

void TakePickedObject(const PickedObject& picked, const CString& name) {
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  if (picked.takeSite) {
    // The key only decides whether there is a code at all: without one the site's code is cleared,
    // otherwise the workbook's own spelling is stored.
    site.KO = ObjectCodeKey(picked.code).IsEmpty() ? CString() : picked.code;
    site.M = picked.municipality.M;
  }
  if (!name.IsEmpty()) site.N = name;
}

void ShowImportErrors(CWnd* parent, const std::vector<_ID_NAME_ITEM>& errors) {
  if (errors.empty()) return;
  ListWindow list(parent);
  list.m_vItems = errors;
  list.DoModal();
}

namespace calculation_object_pick {

// The list after a waste workbook's import: a facility not found and a value without a number.
void TakeImportErrors(ScreenShot& shot) {
  // The window is filled here rather than through ShowImportErrors, which keeps its window to
  // itself, while TakeModal needs the object.
  ListWindow dialog;
  const struct {
    int32_t row;
    const char* text;
  } errors[] = {{7, "ФККО 73310001724 ГРОРО не определено: 52-00001-З-00479-010814"}, {9, "AE9: нет данных"}};
  for (const auto& e : errors) {
    _ID_NAME_ITEM item;
    item.i = e.row;
    item.ni = "Ошибка";
    item.nr = e.text;
    dialog.m_vItems.push_back(item);
  }
  shot.TakeModal(dialog);
}

}  // namespace calculation_object_pick

REGISTER_SCREEN("import_errors", calculation_object_pick::TakeImportErrors);
