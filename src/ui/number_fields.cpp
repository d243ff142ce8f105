/*
 * Checks that texts typed into a window's fields read as numbers, and leads the user back to the
 * one that does not. CheckNumberFields tests the fields on demand, each through its own reader,
 * and stops at the first failure. RefusedTexts instead gathers refusals through Refuse and Accept
 * and reports the first when Say is called.
 */
#include "ui/number_fields.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/ui_services.h"

bool IsAmountText(const CString& text) {
  double value = 0;
  return ReadMoneyText(text, value, true);
}

bool IsCountText(const CString& text) {
  CString typed = text;
  typed.Trim();
  for (int i = 0; i < typed.GetLength(); ++i)
    if (typed[i] < '0' || typed[i] > '9') return false;
  // Nine digits at most, so the value fits a 32-bit integer: 999999999 is below 2147483647.
  return typed.GetLength() <= 9;
}

bool CheckNumberFields(CWnd& window, std::initializer_list<NumberField> fields) {
  for (const NumberField& field : fields) {
    CString text;
    window.GetDlgItemText(field.id, text);
    if (field.reads(text)) continue;
    CString message;
    message.Format("%s: \"%s\" - не число.\n\nВведите число.", field.label, text.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    if (CWnd* control = window.GetDlgItem(field.id)) control->SetFocus();
    return false;
  }
  return true;
}

CString NamedRefusal(const char* message, const char* label, const CString& typed) {
  CString text;
  text.Format("%s\n\n%s: %s", message, label, typed.GetString());
  return text;
}

void RefusedTexts::Refuse(int id, const char* message, const CString& kept) {
  // Dropping the edit's earlier refusal keeps at most one per edit; the new one goes to the end of
  // the order.
  Accept(id);
  refusals_.push_back({id, message, kept});
}

void RefusedTexts::Accept(int id) {
  refusals_.erase(std::remove_if(refusals_.begin(), refusals_.end(), [id](const Refusal& r) { return r.id == id; }),
                  refusals_.end());
}

bool RefusedTexts::Say(CWnd& window) {
  if (refusals_.empty()) return true;
  // A copy, since clear() destroys the element. The list is emptied before the edit's text is set,
  // so a change handler that calls Refuse or Accept then works on an empty list.
  const Refusal first = refusals_.front();
  refusals_.clear();
  AfxMessageBox(first.message);
  window.SetDlgItemText(first.id, first.kept);
  if (CWnd* control = window.GetDlgItem(first.id)) control->SetFocus();
  return false;
}
