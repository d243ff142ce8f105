/*
 * Drives a QComboBox by the rules of the platform's combo box, with CB_ERR for a missing widget or
 * entry. The widget is looked up again in each call and may be absent. Inserting, deleting,
 * clearing and selecting block the combo's signals, so that changes made by the program do not
 * come back as notifications. The searches read entries through GetLBText and so compare cp1251
 * bytes.
 */
#include "platform/win/combo_box.h"

#include <QComboBox>

#include "platform/win/qt_bridge.h"

namespace {

QComboBox* Combo(const CWnd* wnd) { return qobject_cast<QComboBox*>(wnd->GetWidget()); }

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("COMBOBOX", "", style, rect, parent, id);
}

int CComboBox::AddString(const char* text) {
  QComboBox* combo = Combo(this);
  if (!combo) return CB_ERR;
  int at = combo->count();
  if (GetStyle() & CBS_SORT) {
    // Stops at the first entry that sorts after the text, so an equal text goes behind its equals:
    // "b" added to "a", "c" gets index 1. This relies on the list being in order already.
    at = 0;
    while (at < combo->count() && CompareForSort(FromQt(combo->itemText(at)), CString(text)) <= 0) ++at;
  }
  return InsertString(at, text);
}

int CComboBox::InsertString(int index, const char* text) {
  QComboBox* combo = Combo(this);
  if (!combo || index > combo->count()) return CB_ERR;
  // A negative index appends, while one past the end was refused above.
  if (index < 0) index = combo->count();
  QSignalBlocker block(combo);
  // The item data starts as 0, which GetItemData returns until the program sets another value.
  combo->insertItem(index, ToQt(text), QVariant::fromValue<qulonglong>(0));
  // A list that gains its first entry shows no selection until the program sets one.
  if (combo->count() == 1) combo->setCurrentIndex(-1);
  return index;
}

int CComboBox::DeleteString(UINT index) {
  QComboBox* combo = Combo(this);
  if (!combo || static_cast<int>(index) >= combo->count()) return CB_ERR;
  QSignalBlocker block(combo);
  combo->removeItem(static_cast<int>(index));
  return combo->count();
}

void CComboBox::ResetContent() {
  if (QComboBox* combo = Combo(this)) {
    QSignalBlocker block(combo);
    combo->clear();
  }
}

int CComboBox::GetCount() const { return Combo(this) ? Combo(this)->count() : CB_ERR; }

int CComboBox::GetCurSel() const { return Combo(this) ? Combo(this)->currentIndex() : CB_ERR; }

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = Combo(this);
  if (!combo) return CB_ERR;
  QSignalBlocker block(combo);
  bool valid = index >= 0 && index < combo->count();
  combo->setCurrentIndex(valid ? index : -1);
  return valid ? index : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  QComboBox* combo = Combo(this);
  if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
  combo->setItemData(index, QVariant::fromValue<qulonglong>(data));
  return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
  QComboBox* combo = Combo(this);
  // The error is CB_ERR widened to DWORD_PTR, so the same value stored as item data cannot be told
  // from it.
  if (!combo || index < 0 || index >= combo->count()) return static_cast<DWORD_PTR>(CB_ERR);
  return combo->itemData(index).toULongLong();
}

void CComboBox::GetLBText(int index, CString& text) const {
  QComboBox* combo = Combo(this);
  text = combo && index >= 0 && index < combo->count() ? FromQt(combo->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const {
  CString text;
  GetLBText(index, text);
  return text.GetLength();
}

int CComboBox::FindString(int start, const char* text) const {
  int n = GetCount();
  CString prefix(text ? text : "");
  // Starts behind start, wraps around and tries start itself last: with 4 entries and start 2 the
  // order is 3, 0, 1, 2; start -1 begins at 0. An empty or missing combo skips the loop, so there
  // is no division by 0.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    // The remainder keeps the sign of a negative start: (-3 + 1) % 4 is -2, which becomes 2.
    if (i < 0) i += n;
    CString item;
    GetLBText(i, item);
    // The entry is cut to the length of the prefix before the comparison; an empty prefix
    // therefore matches the first entry tried.
    if (item.Left(prefix.GetLength()).CompareNoCase(prefix) == 0) return i;
  }
  return CB_ERR;
}

int CComboBox::FindStringExact(int start, const char* text) const {
  int n = GetCount();
  for (int k = 1; k <= n; ++k) {
    int i = ((start + k) % n + n) % n;
    CString item;
    GetLBText(i, item);
    if (item.CompareNoCase(text ? text : "") == 0) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int start, const char* text) {
  int found = FindString(start, text);
  // Without a match the selection stays as it was.
  if (found != CB_ERR) SetCurSel(found);
  return found;
}

void CComboBox::ShowDropDown(BOOL show) {
  if (QComboBox* combo = Combo(this)) show ? combo->showPopup() : combo->hidePopup();
}
