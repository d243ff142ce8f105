/*
 * Keeps a registry of named screens, takes pictures of windows and looks for controls whose text
 * does not fit or which their window cuts off. ScreenShot::Take names a picture, then either hands
 * the window to visit or checks its texts and saves the picture, inside a drawn classic frame if
 * the window has a caption. TakeModal does the same for a modal dialog through the test driver,
 * which must be the installed UI hooks. The position in pictures is a picture's number, so skipped
 * pictures are entered there too.
 */
#include "platform/win/screen_registry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/sys/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/test_driver.h"
#include "platform/win/wnd.h"

namespace screen_registry {

std::map<std::string, ScreenMaker>& Screens() {
  // Made on first use, so that screens can register from static initialisers in whatever order
  // those run.
  static std::map<std::string, ScreenMaker> screens;
  return screens;
}

// The sizes of the platform's classic window decoration, in pixels.
constexpr int kCaption = 18;
constexpr int kBox = 16;

QString PlainText(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

// The size the control's text needs, and the size it has for it.
struct TextFit {
  QSize need;
  QSize room;
};

TextFit FitOfLabel(const QLabel& label) {
  QFontMetrics fm(label.font());
  QRect room = label.contentsRect();
  int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
  // The height of 100000 is as good as unlimited: a wrapped text that is too long shows up as too
  // much height, an unwrapped one as too much width.
  QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, label.text());
  return {need.size(), room.size()};
}

TextFit FitOfButton(const QAbstractButton& button) {
  QFontMetrics fm(button.font());
  QString text = PlainText(button.text());
  QSize need(fm.horizontalAdvance(text), fm.height());
  QSize room = button.size();
  const QStyle* style = button.style();
  if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button)) {
    bool check = qobject_cast<const QCheckBox*>(&button);
    int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
    int spacing = style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    // The text has what the indicator and its gap leave: a box 100 wide with an indicator of 13
    // and a gap of 6 leaves 81.
    room.setWidth(room.width() - indicator - spacing);
    if (button.property("wordWrap").toBool())
      need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).size();
  } else {
    // A push button keeps its edges and a little air on either side of its caption.
    room -= QSize(6, 4);
  }
  return {need, room};
}

TextFit FitOfGroup(const QGroupBox& group) {
  QFontMetrics fm(group.font());
  // The title is measured on one line, against the group's width less 16 pixels for the frame at
  // its ends.
  return {QSize(fm.horizontalAdvance(group.title()), fm.height()), QSize(group.width() - 16, group.height())};
}

// An edit that shows a text, or that the program writes into, must be seen whole, one
// line high at least: a text set at run time may scroll inside it, but not lie under
// the window's edge.
TextFit FitOfEdit(const QLineEdit& edit) {
  QFontMetrics fm(edit.font());
  // The needed width is the edit's own, so a long text is not reported for its width; the height
  // must hold a line and two pixels more.
  return {QSize(edit.width(), fm.height() + 2), edit.size()};
}

// Picks the measure by the widget's Qt class and fills fit only when it returns true. Controls
// without text, and labels that show a pixmap, have nothing to measure and give false.
bool FitOf(const QWidget* widget, TextFit& fit) {
  // A read-only edit is a line the program writes into at run time, empty or not.
  if (auto* edit = qobject_cast<const QLineEdit*>(widget); edit && (edit->isReadOnly() || !edit->text().isEmpty())) {
    fit = FitOfEdit(*edit);
    return true;
  }
  if (auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty() && label->pixmap().isNull()) {
    fit = FitOfLabel(*label);
    return true;
  }
  if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty()) {
    fit = FitOfButton(*button);
    return true;
  }
  if (auto* group = qobject_cast<const QGroupBox*>(widget); group && !group->title().isEmpty()) {
    fit = FitOfGroup(*group);
    return true;
  }
  return false;
}

// The part of the control within the edges of the windows it is in: the rest of its
// room is not seen. Empty for a control wholly out of view, as below a window that
// shows only its top.
QSize ShownPart(const QWidget& widget) {
  QRect shown = widget.rect();
  for (const QWidget* w = &widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
    // The rectangle moves into the parent's coordinates before it is cut by the parent's edges. A
    // control 50 wide at x 80 in a parent 100 wide keeps 20. The walk ends at the control's own
    // window, since what lies beyond does not clip it.
    shown.translate(w->pos());
    shown &= w->parentWidget()->rect();
    if (shown.isEmpty()) return QSize();
  }
  return shown.size();
}

// Walks the window's children depth first and adds a line for each finding; the window passed in
// is not itself checked. A hidden child is skipped together with all that it contains. One control
// can give two lines, one for being cut and one for its text.
void CollectClipped(CWnd* window, std::vector<CString>& found) {
  for (CWnd* child : window->Children()) {
    QWidget* widget = child->GetWidget();
    if (!widget || widget->isHidden()) continue;
    TextFit fit;
    const QSize shown = ShownPart(*widget);
    // A control that its windows' edges cut is not seen whole, whatever its text.
    if (!shown.isEmpty() && shown != widget->size() && !widget->isWindow()) {
      CString text, line;
      child->GetWindowText(text);
      line.Format("id %d \"%s\": cut by its window, shows %dx%d of %dx%d", child->GetDlgCtrlID(),
                  static_cast<const char*>(text), shown.width(), shown.height(), widget->width(), widget->height());
      found.push_back(line);
    }
    const bool check = FitOf(widget, fit) && !shown.isEmpty();
    // The text loses the room that is out of view: a push button 100 wide has 94 for its caption,
    // and 74 when its window shows 80 of it.
    if (check) fit.room -= widget->size() - shown;
    if (check && (fit.need.width() > fit.room.width() || fit.need.height() > fit.room.height())) {
      CString text, line;
      child->GetWindowText(text);
      line.Format("id %d \"%s\": needs %dx%d, has %dx%d", child->GetDlgCtrlID(), static_cast<const char*>(text),
                  fit.need.width(), fit.need.height(), fit.room.width(), fit.room.height());
      found.push_back(line);
    }
    CollectClipped(child, found);
  }
}

void DrawEdge3d(QPainter& p, QRect r, QColor light, QColor dark) {
  p.fillRect(r.left(), r.top(), r.width(), 1, light);
  p.fillRect(r.left(), r.top(), 1, r.height(), light);
  // The dark edges come last and so take the corners they share with the light ones. QRect's right
  // and bottom are the last pixels inside, which keeps the lines within the rectangle.
  p.fillRect(r.left(), r.bottom(), r.width(), 1, dark);
  p.fillRect(r.right(), r.top(), 1, r.height(), dark);
}

// A caption button with its glyph: 'x' close, '_' minimise, 'o' maximise.
void DrawCaptionBox(QPainter& p, QRect r, char glyph) {
  QColor face = QColorOf(GetSysColor(COLOR_BTNFACE));
  p.fillRect(r, face);
  DrawEdge3d(p, r, Qt::white, QColor(64, 64, 64));
  DrawEdge3d(p, r.adjusted(1, 1, -1, -1), face, QColor(128, 128, 128));
  p.setPen(QPen(Qt::black, 2));
  QRect g = r.adjusted(4, 3, -5, -4);
  if (glyph == 'x') {
    p.drawLine(g.topLeft(), g.bottomRight());
    p.drawLine(g.topRight(), g.bottomLeft());
  } else if (glyph == '_') {
    p.drawLine(g.left(), g.bottom(), g.left() + 6, g.bottom());
  } else {
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(g);
    p.drawLine(g.left(), g.top() + 1, g.right(), g.top() + 1);
  }
}

// The window's client picture inside the platform's classic frame and caption bar.
QImage Decorate(CWnd* window, const QPixmap& client) {
  DWORD style = window->GetStyle();
  int border = style & WS_THICKFRAME ? 4 : 3;
  // A client of 200 by 100 with a thick frame gives 208 by 127: 4 pixels on each side, 18 of
  // caption and one row between the caption and the client.
  QImage image(client.width() + 2 * border, client.height() + 2 * border + kCaption + 1, QImage::Format_RGB32);
  QPainter p(&image);
  QColor face = QColorOf(GetSysColor(COLOR_BTNFACE));
  p.fillRect(image.rect(), face);
  DrawEdge3d(p, image.rect(), face, QColor(64, 64, 64));
  DrawEdge3d(p, image.rect().adjusted(1, 1, -1, -1), Qt::white, QColor(128, 128, 128));
  QRect bar(border, border, client.width(), kCaption);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  gradient.setColorAt(0, QColor(10, 36, 106));
  gradient.setColorAt(1, QColor(166, 202, 240));
  p.fillRect(bar, gradient);
  int textLeft = bar.left() + 3;
  QWidget* widget = window->GetWidget();
  if ((style & WS_SYSMENU) && !widget->windowIcon().isNull()) {
    p.drawPixmap(bar.left() + 1, bar.top() + 1, widget->windowIcon().pixmap(16, 16));
    textLeft += 18;
  }
  int right = bar.right() - 1;
  if (style & WS_SYSMENU) {
    // From here right is the last free pixel column. Each box ends on it or to its left, and what
    // remains at the end limits the title.
    DrawCaptionBox(p, QRect(right - kBox + 1, bar.top() + 2, kBox, kCaption - 4), 'x');
    right -= kBox + 2;
    // Either style bit draws both boxes.
    if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
      DrawCaptionBox(p, QRect(right - kBox + 1, bar.top() + 2, kBox, kCaption - 4), 'o');
      DrawCaptionBox(p, QRect(right - 2 * kBox + 1, bar.top() + 2, kBox, kCaption - 4), '_');
      right -= 2 * kBox;
    }
  }
  QFont font = widget->font();
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  QRect textRect(textLeft, bar.top(), right - textLeft - 2, bar.height());
  p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(font).elidedText(widget->windowTitle(), Qt::ElideRight, textRect.width()));
  p.drawPixmap(border, border + kCaption + 1, client);
  return image;
}

bool HasCaption(CWnd* window) {
  // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared: a
  // window with a plain border has just one of them.
  return window->GetWidget()->isWindow() && (window->GetStyle() & WS_CAPTION) == WS_CAPTION;
}

}  // namespace screen_registry

ScreenShot::ScreenShot(std::string name, std::string folder) : name_(std::move(name)), folder_(std::move(folder)) {}

bool ScreenShot::Take(CWnd* window) {
  if (!IsWindow(window)) return false;
  WinTestDriver::Pump();
  const size_t number = pictures.size();
  // The name is entered before anything can fail or return early, so later pictures keep their
  // numbers. A window that does not exist takes no number.
  pictures.push_back(PictureName(number));
  // With visit set, the caller gets the window and its number instead, and neither the text check
  // nor the saving takes place.
  if (visit) {
    visit(window, number);
    return true;
  }
  std::vector<CString> found = FindClippedTexts(window);
  clipped.insert(clipped.end(), found.begin(), found.end());
  QPixmap client = window->GetWidget()->grab();
  // Without a folder the texts have still been checked, and the call counts as a success.
  if (folder_.empty()) return true;
  QImage image = screen_registry::HasCaption(window) ? screen_registry::Decorate(window, client) : client.toImage();
  return image.save(QString::fromStdString(folder_ + "/" + pictures.back()), "PNG");
}

std::string ScreenShot::PictureName(size_t number) const {
  // The first picture has no number and the next ones count from 2: number 0 gives name.png,
  // number 1 gives name_2.png.
  return name_ + (number ? "_" + std::to_string(number + 1) : "") + ".png";
}

bool ScreenShot::TakeModal(CDialog& dialog, const std::function<void(CDialog&)>& prepare) {
  auto* driver = dynamic_cast<WinTestDriver*>(GetUiHooks());
  if (!driver) return false;
  const size_t first = pictures.size();
  if (wants) {
    const auto span = spans ? spans->find(first) : std::map<size_t, size_t>::iterator();
    // A dialog may have taken several pictures, counting those made while it was open. If spans
    // holds 5 for first 3, it covers pictures 3 and 4; a dialog not yet recorded is taken to cover
    // one.
    const size_t end = spans && span != spans->end() ? span->second : first + 1;
    bool wanted = false;
    for (size_t k = first; k < end; ++k) wanted = wanted || wants(k);
    if (!wanted) {
      // A dialog with no wanted picture is not opened, but its names are entered all the same, so
      // the numbers after it stay as in a full run.
      for (size_t k = first; k < end; ++k) pictures.push_back(PictureName(k));
      return true;
    }
  }
  bool saved = false;
  // The handler has to be set before DoModal, which does not return until the dialog ends. It
  // refers to locals of this call, and saved stays false if it does not run.
  driver->OnModal(dialog.GetTemplateId(), [&](CDialog& shown) {
    if (prepare) prepare(shown);
    saved = Take(&shown);
    // Ends the dialog so that DoModal can return, unless prepare or the visit has ended it
    // already.
    if (!shown.IsEnded()) shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  // Records the number after the dialog's last picture. A new entry starts at 0, and the larger
  // value is kept, so a shorter run does not shrink a known span.
  if (spans) (*spans)[first] = std::max((*spans)[first], pictures.size());
  return saved;
}

ScreenFolder::ScreenFolder(const char* name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "_XXXXXX")).string();
  // mkdtemp replaces the six X in place, hence the writable string. On failure path_ stays empty,
  // which tells the destructor that there is nothing to delete.
  if (mkdtemp(pattern.data())) path_ = pattern + "/";
  else std::perror("screens: mkdtemp");
}

ScreenFolder::~ScreenFolder() {
  if (!path_.empty()) DeleteFolderTree(path_.c_str());
}

bool ExampleFileWritten(bool written, const char* path) {
  if (!written) std::fprintf(stderr, "screens: example file not written: %s\n", path);
  return written;
}

bool RegisterScreen(const char* name, ScreenMaker make) {
  // emplace does not replace an existing screen, so a second one of the same name ends in the
  // error.
  if (!screen_registry::Screens().emplace(name, make).second)
    throw std::logic_error(std::string("screen registered twice: ") + name);
  return true;
}

std::vector<RegisteredScreen> RegisteredScreens() {
  std::vector<RegisteredScreen> screens;
  // The screens come out sorted by name, as std::map holds them, not in the order of registration.
  for (const auto& [name, make] : screen_registry::Screens()) screens.push_back({name.c_str(), make});
  return screens;
}

std::vector<CString> FindClippedTexts(CWnd* window) {
  std::vector<CString> found;
  // A window that does not exist gives an empty list, the same as one without findings.
  if (IsWindow(window)) screen_registry::CollectClipped(window, found);
  return found;
}
