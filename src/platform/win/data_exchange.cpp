/*
 * Moves values between a dialog's controls and its variables, the direction given by
 * m_bSaveAndValidate: true reads the controls, false fills them. The functions get their control
 * from PrepareCtrl, and bad input ends in Fail, which throws. The exchange thus stops at the first
 * bad field, with the fields before it already stored.
 */
#include "platform/win/data_exchange.h"

#include <QRadioButton>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/list_box.h"
#include "platform/win/button.h"

// Does not return null, since Fail throws, so callers use the result unchecked. last_ changes only
// on success.
CWnd* CDataExchange::PrepareCtrl(int id) {
  CWnd* control = m_pDlgWnd->GetDlgItem(id);
  if (!control) {
    CString text;
    text.Format("Нет элемента окна с номером %d.", id);
    Fail(text);
  }
  last_ = control;
  return control;
}

void CDataExchange::Fail(const char* message) {
  if (message) AfxMessageBox(message, MB_ICONEXCLAMATION);
  // After the message box, so that the focus ends up in the field to be corrected.
  if (last_ && m_bSaveAndValidate) last_->SetFocus();
  throw DataExchangeFailure{};
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // An attached control is left alone, so the call can be repeated in every exchange.
  if (control.m_hWnd) return;
  dx->PrepareCtrl(id);
  control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  CWnd* control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) control->GetWindowText(value);
  else control->SetWindowText(value);
}

namespace {

// Reads a whole number as the platform's exchange does: blanks around it are allowed,
// anything else is not.
bool ParseLong(const CString& text, long long& value) {
  // " 42 " reads as 42, while "4 2" and "12a" fail because the parse stops before the end.
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return false;
  char* end = nullptr;
  // strtoll reports overflow only through errno and does not reset it on success.
  errno = 0;
  value = std::strtoll(t, &end, 10);
  return errno == 0 && *end == '\0';
}

template <class Int>
void ExchangeInt(CDataExchange* dx, int id, Int& value, const char* format, long long low, long long high) {
  CWnd* control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    long long parsed = 0;
    // Checked before the narrowing cast: "-1" for a UINT fails instead of becoming 4294967295.
    // Fail throws, so value keeps its old content.
    if (!ParseLong(text, parsed) || parsed < low || parsed > high) dx->Fail("Введите целое число.");
    value = static_cast<Int>(parsed);
  } else {
    CString text;
    text.Format(format, value);
    control->SetWindowText(text);
  }
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) { ExchangeInt(dx, id, value, "%d", INT32_MIN, INT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { ExchangeInt(dx, id, value, "%u", 0, UINT32_MAX); }
void DDX_Text(CDataExchange* dx, int id, long& value) { ExchangeInt(dx, id, value, "%ld", LONG_MIN, LONG_MAX); }

void DDX_Text(CDataExchange* dx, int id, double& value) {
  CWnd* control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    CString text;
    control->GetWindowText(text);
    text.Trim();
    char* end = nullptr;
    double parsed = std::strtod(text, &end);
    // "inf" and "nan" read as numbers but are none.
    if (text.IsEmpty() || *end != '\0' || !std::isfinite(parsed)) dx->Fail("Введите число.");
    value = parsed;
  } else {
    CString text;
    // Fifteen digits show 0.1 as 0.1; seventeen would show 0.10000000000000001.
    text.Format("%.15g", value);
    control->SetWindowText(text);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  CWnd* control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = static_cast<int>(control->SendMessage(BM_GETCHECK, 0, 0));
  else control->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The value is the position within the group: the third button checked gives 2, none gives -1. The
// id must be that of the first button, and the group ends at the first window that is no radio
// button or has another radioGroup.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  CWnd* first = dx->PrepareCtrl(id);
  auto* radio = qobject_cast<QRadioButton*>(first->GetWidget());
  if (!radio) dx->Fail(nullptr);
  QVariant group = radio->property("radioGroup");
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (CWnd* w = first; w; w = w->GetNextWindow()) {
    auto* button = qobject_cast<QRadioButton*>(w->GetWidget());
    if (!button || button->property("radioGroup") != group) break;
    if (dx->m_bSaveAndValidate) {
      if (button->isChecked()) value = index;
    } else {
      button->setChecked(index == value);
    }
    ++index;
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  // The cast is unchecked: the id must belong to a combo box.
  auto* combo = static_cast<CComboBox*>(dx->PrepareCtrl(id));
  if (dx->m_bSaveAndValidate) index = combo->GetCurSel();
  else combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  auto* combo = static_cast<CComboBox*>(dx->PrepareCtrl(id));
  if (dx->m_bSaveAndValidate) {
    combo->GetWindowText(value);
  } else if ((combo->GetStyle() & 0x3) == CBS_DROPDOWNLIST) {
    // A drop-down list has no text of its own to set, so an item is selected; without a match the
    // selection is cleared.
    if (combo->SelectString(-1, value) == CB_ERR) combo->SetCurSel(-1);
  } else {
    combo->SetWindowText(value);
  }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  // As with combo boxes, the id must belong to a list box.
  auto* list = static_cast<CListBox*>(dx->PrepareCtrl(id));
  if (dx->m_bSaveAndValidate) index = list->GetCurSel();
  else list->SetCurSel(index);
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, CTime& value) {
  auto* picker = static_cast<CDateTimeCtrl*>(dx->PrepareCtrl(id));
  if (dx->m_bSaveAndValidate) picker->GetTime(value);
  else picker->SetTime(&value);
}
