#include "platform/win/button.h"

#include <QCheckBox>

BOOL CButton::Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("BUTTON", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  if (!button) return BST_UNCHECKED;
  if (auto* box = qobject_cast<QCheckBox*>(button); box && box->checkState() == Qt::PartiallyChecked)
    return BST_INDETERMINATE;
  return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  if (!button) return;
  if (auto* box = qobject_cast<QCheckBox*>(button)) {
    box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
  } else {
    button->setChecked(check != BST_UNCHECKED);
  }
}
