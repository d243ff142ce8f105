#include "platform/win/edit_widgets.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace {

// The length of a text as the program reads it, "\n" becoming "\r\n".
int ProgramLength(const QString& text) { return static_cast<int>(text.size() + text.count(QLatin1Char('\n'))); }

}  // namespace

// ---- single line --------------------------------------------------------------------

void LineEditWidget::SetLimit(int limit) {
  limit_ = limit > 0 ? limit : kDefaultLimit;
  FitMaxLength();
}

void LineEditWidget::SetProgramText(const QString& text) {
  // Raising the maximum first keeps setText from cutting the text; lowering it after
  // cuts nothing, the text being within it.
  if (maxLength() < text.size()) setMaxLength(static_cast<int>(text.size()));
  setText(text);
  FitMaxLength();
}

bool LineEditWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:  // the middle button pastes the selection
      FitMaxLength();
      break;
    default:
      break;
  }
  return QLineEdit::event(event);
}

void LineEditWidget::FitMaxLength() {
  const int wanted = std::max(limit_, static_cast<int>(text().size()));
  if (maxLength() == wanted) return;
  // Qt sets the text again for a new maximum, which loses the cursor and the selection.
  const int cursor = cursorPosition();
  const int anchor = !hasSelectedText() ? cursor : cursor == selectionStart() ? selectionEnd() : selectionStart();
  setMaxLength(wanted);
  if (anchor != cursor) setSelection(anchor, cursor - anchor);
  else setCursorPosition(cursor);
}

// ---- multi-line ---------------------------------------------------------------------

int MemoWidget::Room() const {
  const QTextCursor cursor = textCursor();
  return limit_ - (ProgramLength(toPlainText()) - ProgramLength(cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'))));
}

QString MemoWidget::Fitting(const QString& text) const {
  if (limit_ <= 0) return text;
  int room = Room();
  int n = 0;
  for (; n < text.size() && room > 0; ++n) room -= text[n] == QLatin1Char('\n') ? 2 : 1;
  if (room < 0) --n;  // a line break that does not fit whole
  return text.left(std::max(n, 0));
}

void MemoWidget::focusInEvent(QFocusEvent* event) {
  if (isReadOnly()) {
    // Qt hides a read-only box's caret; the keys that move it still read the text.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) selectAll();
  }
  QPlainTextEdit::focusInEvent(event);
}

void MemoWidget::focusOutEvent(QFocusEvent* event) {
  // The text chosen as Tab came shows no more once the focus has gone on.
  const Qt::FocusReason reason = event->reason();
  if (isReadOnly() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
  }
  QPlainTextEdit::focusOutEvent(event);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
  QString typed = event->text();
  typed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const bool inserts = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\n')) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (limit_ > 0 && inserts && Fitting(typed).size() < typed.size()) {
    event->accept();
    QApplication::beep();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MemoWidget::inputMethodEvent(QInputMethodEvent* event) {
  const QString fitting = Fitting(event->commitString());
  if (fitting.size() == event->commitString().size()) return QPlainTextEdit::inputMethodEvent(event);
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&cut);
}

void MemoWidget::insertFromMimeData(const QMimeData* source) {
  if (limit_ <= 0 || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString fitting = Fitting(text);
  if (!fitting.isEmpty()) insertPlainText(fitting);
}
