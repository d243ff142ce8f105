#pragma once
// The layer's meeting point with Qt, for the layer's own sources only: text
// conversion at the boundary, the map from widgets to window objects, and the
// application object with its event filter.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

// What a cursor or icon handle points to: a cursor shape, or the icon's picture.
struct CursorData {
  Qt::CursorShape shape = Qt::ArrowCursor;
  QIcon icon = QIcon();
};

class CBitmap;
class CImageList;
class CFont;
struct LOGFONT;

// Program strings are cp1251; Qt's are UTF-16.
QString ToQt(const char* text);
CString FromQt(const QString& text);

// The window object of a widget (exactly), or of its nearest ancestor that has one.
CWnd* WndOfWidget(const QObject* widget);
CWnd* WndOfWidgetOrAncestor(const QObject* widget);
// The same within the widget's own window: none for a widget of a box of the layer's own
// (a message box, a file dialog), which stands over a window of the program as its child
// but has no window object and takes its input itself.
CWnd* WndInWindowOf(const QWidget* widget);
void BindWidget(QWidget* widget, CWnd* wnd);
void UnbindWidget(QWidget* widget);
// A number that names one life of a window, 0 when the window does not exist; posted
// messages and timers check it so that they never reach a window made since in its place.
uint64_t WindowSerial(const CWnd* wnd);

// Creates the application object once (the offscreen platform when no display is
// set), keeps the C library's numbers with ".", and installs the event filter that
// turns Qt's events into the windows' messages.
void EnsureApplication();

// The widgets of one of the layer's own classes under the parent, in Qt's order. Those
// classes have no meta-object of their own, so that Qt's lookups by class (findChildren,
// findChild, qobject_cast) would take any widget of their Qt base for them: they are
// found by their C++ type.
template <class T>
std::vector<T*> ChildrenOfType(const QWidget* parent) {
  std::vector<T*> found;
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
  return found;
}

// Text of a widget as the platform's window text.
void SetWidgetText(QWidget* widget, const CString& text);
CString GetWidgetText(const QWidget* widget);

// The order of sorted lists and combo boxes: Russian, ignoring case, with "Ё" among "Е".
int CompareForSort(const CString& a, const CString& b);

// The Qt font for a dialog font of the program's templates.
QFont DialogFont(const char* face, int points);

// The platform's focus rectangle: a dotted frame inverting what lies under it, so that
// it shows on a highlighted row as on a button's face (dc.cpp).
class QPainter;
void PaintFocusFrame(QPainter& painter, const QRect& rect);

// The drawing objects' Qt side (gdi_objects.cpp, dc.cpp).
inline QColor QColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF ColorRefOf(QColor c) { return RGB(c.red(), c.green(), c.blue()); }
QImage& ImageOf(const CBitmap& bitmap);
const QFont& QFontOf(const CFont& font);
// The pictures of an image list (image_list.cpp), each already without its mask colour.
const std::vector<QPixmap>& PixmapsOf(const CImageList& images);
// The program's bitmap of the resource id, or a null image (gdi_objects.cpp).
QImage BitmapResource(UINT id);
// The description of a Qt font, as a window's font is described.
LOGFONT DescriptionOfFont(const QFont& font);

// Custom windows (custom_wnd.cpp).
// Routes a widget's events to its window's messages (once per widget).
void RouteWindowInput(QWidget* widget);
// The client area of a widget in its own coordinates (inside a frame and the scroll bars).
QRect ClientArea(const QWidget* widget);
// The area being repainted in the widget's paint now.
QRegion CurrentPaintRegion(const QWidget* widget);
// Passes the Qt event behind the message being handled on to the widget (the default
// handling); false when the message came from the program rather than from Qt.
bool PassEventToWidget(QWidget* widget, UINT message, WPARAM wParam, LPARAM lParam);

// Before a control paints, its parent's colour request (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC,
// WM_CTLCOLORLISTBOX) gives its colours: a brush colours the control, none restores the
// default colours (control_colors.cpp).
void RequestControlColors(CWnd* wnd, QWidget* widget);
