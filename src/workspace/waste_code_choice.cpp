#include "workspace/waste_code_choice.h"

#include "platform/ui_services.h"
#include "refbooks/waste_catalog.h"
#include "workspace/waste_page_rules.h"

bool ChooseWasteCode(CRefBookHostDlg& picker, std::vector<WasteRow>& rows, int r) {
  if (r < 0 || r >= static_cast<int>(rows.size())) return false;
  WasteRow copy = rows[static_cast<size_t>(r)];
  if (copy.F4.IsEmpty()) copy.F4 = FindFkko(copy.F, copy.O).find_code;
  picker.m_nMode = REFBOOK_WASTE;
  picker.transferStruct = reinterpret_cast<DWORD_PTR>(&copy);
  if (picker.DoModal() != 1 || r >= static_cast<int>(rows.size())) return false;
  WasteRow& target = rows[static_cast<size_t>(r)];
  if (copy.SN == target.SN && copy.O == target.O && copy.F4 == target.F4) return false;
  const int same = FindSameWaste(rows, copy, r);
  if (same >= 0) {
    CString question;
    question.Format("Такой отход уже имеется в списке!\n- позиция %d\n\nПродолжить?", same + 1);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  }
  if (!copy.F4.IsEmpty()) copy.F.Empty();
  target = copy;
  return true;
}
