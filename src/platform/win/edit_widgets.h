#pragma once
// The Qt widgets behind the edit control, for the layer's own sources. Their text limit
// (EM_LIMITTEXT) holds what the user types, pastes or drops: input past it is not taken.
// A text the program sets is shown whole, however long; the user may shorten such a text
// but not lengthen it.

#include <QLineEdit>
#include <QPlainTextEdit>

// The single-line edit. Qt's own maximum length also cuts a text set by the program, so
// it is kept at the larger of the limit and the length of the text shown.
class LineEditWidget : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // 0: the platform's default limit.
  void SetLimit(int limit);
  int Limit() const { return limit_; }
  // A program's text, shown whole.
  void SetProgramText(const QString& text);

 protected:
  // Before the user's next input, the maximum comes down to what the text now holds.
  bool event(QEvent* event) override;

 private:
  void FitMaxLength();
  int limit_ = kDefaultLimit;
  static constexpr int kDefaultLimit = 32767;
};

// The multi-line edit; its length counts a line break as the two characters the program
// reads ("\r\n"). A read-only one shows the focus as the platform's does: its caret, and
// its text chosen whole while Tab has brought the focus there.
class MemoWidget : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  // 0: none.
  void SetLimit(int limit) { limit_ = limit; }
  int Limit() const { return limit_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many characters the user may still put in place of the selection.
  int Room() const;
  // The text cut to the room, counting its line breaks as two characters.
  QString Fitting(const QString& text) const;
  int limit_ = 0;
};
