#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/win/dc.h"
#include "platform/win/gdi_objects.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/wnd.h"

namespace control_colors {

// The colour request a control makes before it paints, as the platform's controls do:
// an edit that takes input asks as an edit, a read-only or disabled one as a static.
UINT RequestOf(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget))
    return edit->isReadOnly() || !edit->isEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
    return memo->isReadOnly() || !memo->isEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget)) return WM_CTLCOLORSTATIC;
  if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
    return WM_CTLCOLORSTATIC;
  if (qobject_cast<const QListWidget*>(widget)) return WM_CTLCOLORLISTBOX;
  return 0;
}

}  // namespace control_colors

void RequestControlColors(CWnd* wnd, QWidget* widget) {
  UINT request = control_colors::RequestOf(widget);
  CWnd* parent = wnd->GetParent();
  if (!request || !parent) return;
  CDC dc;
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  auto* brush = reinterpret_cast<CBrush*>(
      parent->SendMessage(request, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(wnd)));
  if (!IsWindow(wnd)) return;
  bool colored = widget->property("vorunColored").toBool();
  if (!brush) {
    // Back to the default colours once nobody colours the control any more.
    if (colored) {
      widget->setPalette(QPalette());
      widget->setAutoFillBackground(false);
      widget->setProperty("vorunColored", false);
    }
    return;
  }
  QPalette palette = widget->palette();
  QColor back = QColorOf(brush->color), text = QColorOf(dc.GetTextColor());
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) palette.setColor(group, role, back);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      palette.setColor(group, role, text);
  }
  // Setting an equal palette would repaint without end.
  if (colored && palette == widget->palette()) return;
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  widget->setProperty("vorunColored", true);
}
