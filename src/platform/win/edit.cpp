/*
 * Carries the edit control's calls over to the Qt widget behind it. Casting the widget tells a
 * single-line edit from a multi-line one, and the two often need different handling. With a widget
 * of neither kind the setters do nothing, and the getters return defaults.
 */
#include "platform/win/edit.h"

#include <algorithm>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/win/edit_widgets.h"
#include "platform/win/qt_bridge.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("EDIT", "", style, rect, parent, id);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) edit->setReadOnly(readOnly);
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(GetWidget())) memo->setReadOnly(readOnly);
  else return FALSE;
  // The style bit follows the widget, so code that reads the window's style sees the same state.
  DWORD flag = ES_READONLY;
  ModifyStyle(readOnly ? 0 : flag, readOnly ? flag : 0);
  return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL) {
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) {
    int length = static_cast<int>(edit->text().size());
    if (start < 0) {
      edit->deselect();
      return;
    }
    // Qt wants a length, not an end: SetSel(2, -1) on five characters makes end 5 and selects 3
    // from position 2.
    if (end < 0 || end > length) end = length;
    edit->setSelection(start, end - start);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(GetWidget())) {
    QTextCursor cursor = memo->textCursor();
    int length = static_cast<int>(memo->toPlainText().size());
    if (end < 0 || end > length) end = length;
    // A negative start puts both ends at the same place, which leaves the caret there with nothing
    // selected.
    cursor.setPosition(start < 0 ? end : start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // textCursor() gives a copy, so the selection shows only once it is set back.
    memo->setTextCursor(cursor);
  }
}

void CEdit::GetSel(int& start, int& end) const {
  start = end = 0;
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) {
    // Without a selection Qt reports its start as -1, so the caret position stands for both ends.
    start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    end = edit->hasSelectedText() ? edit->selectionEnd() : start;
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(GetWidget())) {
    start = memo->textCursor().selectionStart();
    end = memo->textCursor().selectionEnd();
  }
}

void CEdit::ReplaceSel(const char* text, BOOL) {
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) edit->insert(ToQt(text));
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(GetWidget()))
    memo->insertPlainText(ToQt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CEdit::SetLimitText(UINT max) {
  // Larger values would turn negative as int; LimitText(-1) arrives as 4294967295 and becomes
  // 2147483647. Zero means the default limit in a single-line edit and no limit in a multi-line
  // one.
  const int limit = static_cast<int>(std::min<UINT>(max, 0x7FFFFFFF));
  if (auto* edit = dynamic_cast<LineEditWidget*>(GetWidget())) edit->SetLimit(limit);
  else if (auto* memo = dynamic_cast<MemoWidget*>(GetWidget())) memo->SetLimit(limit);
}

int CEdit::GetLineCount() const {
  // Blocks are paragraphs, so a wrapped line counts once and an empty text counts as one line.
  if (auto* memo = qobject_cast<QPlainTextEdit*>(GetWidget())) return memo->document()->blockCount();
  return 1;
}

void CEdit::SetMargins(UINT left, UINT right) {
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget()))
    edit->setTextMargins(static_cast<int>(left), 0, static_cast<int>(right), 0);
}

bool IsEnterInEdit(const MSG* msg) {
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return false;
  CWnd* focus = CWnd::GetFocus();
  // Goes by the window that has the focus now, not by the message's own.
  return focus && focus->GetWindowClass().CompareNoCase("EDIT") == 0;
}
