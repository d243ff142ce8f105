/*
 * Carries out device-context calls on a QPainter, largely as solid fills of whole pixels. The
 * painter comes from selecting a bitmap or from CPaintDC; both set the surface's own painter and
 * bounds and then call Begin(). Between Begin() and End() the painter pointer is set, and drawing
 * calls test it before they touch the device. The clip is kept in device coordinates and the
 * viewport origin beside it, and ApplyClip() hands both to the painter after a change. Pen, brush,
 * font and colours are only remembered on selection and read when something is drawn.
 */
#include "platform/win/dc.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/win/custom_wnd.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/wnd.h"

namespace {

// Goes by width and height because QRect counts its right and bottom pixels as inside: left 10 and
// right 20 give ten columns, 10 to 19.
QRect QRectOf(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

COLORREF Sys(int index) { return GetSysColor(index); }

QImage* BitmapImage(CBitmap* bitmap) { return bitmap ? &ImageOf(*bitmap) : nullptr; }

// Without a selected font the stock system font stands in, so measuring and drawing text agree on
// a font at any time.
const QFont& FontOf(CFont* font) {
  return QFontOf(font ? *font : *static_cast<CFont*>(GetStockObject(SYSTEM_FONT)));
}

}  // namespace

// The painter pointer does not own anything; it points into own while drawing is possible. The
// clip starts as a copy of bounds and then only shrinks, until the next Begin() resets it.
struct CDC::Surface {
  QPainter* painter = nullptr;  // while the device can draw
  std::unique_ptr<QPainter> own;
  QTransform base;  // from the device's coordinates to the painter's
  QRegion clip;     // in device coordinates
  QRegion bounds;
};

CDC::CDC() : surface_(std::make_unique<Surface>()), pen_(nullptr), brush_(nullptr), font_(nullptr) {}

// Painting ends before the surface goes. A bitmap still selected must be alive at this point,
// since the painter is open on its image.
CDC::~CDC() { End(); }

bool CDC::CanDraw() const { return surface_->painter != nullptr; }

// Needs an active painter in own and bounds already set. The transform found here becomes the
// base, so an offset applied beforehand, such as the one in CPaintDC, survives each later reset in
// ApplyClip().
void CDC::Begin() {
  surface_->painter = surface_->own.get();
  surface_->base = surface_->painter->transform();
  surface_->clip = surface_->bounds;
  ApplyClip();
}

// May be called repeatedly or without a painter. The pointer is cleared first so that it never
// refers to a destroyed painter.
void CDC::End() {
  surface_->painter = nullptr;
  if (surface_->own && surface_->own->isActive()) surface_->own->end();
  surface_->own.reset();
}

BOOL CDC::CreateCompatibleDC(CDC*) { return TRUE; }

BOOL CDC::DeleteDC() {
  End();
  bitmap_ = nullptr;
  return TRUE;
}

// Stores the pointer alone, so the pen has to outlive its selection. The result is null while no
// pen has been selected, and selecting that null again brings back the state without a pen.
CPen* CDC::SelectObject(CPen* pen) {
  CPen* previous = pen_ ? pen_ : static_cast<CPen*>(nullptr);
  pen_ = pen;
  return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* previous = brush_;
  brush_ = brush;
  return previous;
}

CFont* CDC::SelectObject(CFont* font) {
  CFont* previous = font_;
  font_ = font;
  return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* previous = bitmap_;
  // The old painter must finish before another one opens, because Qt allows one painter at a time
  // on an image and the same bitmap may be selected again.
  End();
  bitmap_ = bitmap;
  // A null bitmap or an empty image leaves the context without a painter: drawing does nothing,
  // while measuring text still works. Otherwise the clip restarts as the whole bitmap, but the
  // viewport origin is kept.
  if (bitmap_ && !ImageOf(*bitmap_).isNull()) {
    surface_->own = std::make_unique<QPainter>(&ImageOf(*bitmap_));
    surface_->bounds = QRegion(ImageOf(*bitmap_).rect());
    Begin();
  }
  return previous;
}

// The object's dynamic type picks the matching overload. Null can mean an object of another kind
// or that nothing was selected before.
CGdiObject* CDC::SelectStockObject(int index) {
  CGdiObject* object = GetStockObject(index);
  if (auto* pen = dynamic_cast<CPen*>(object)) return SelectObject(pen);
  if (auto* brush = dynamic_cast<CBrush*>(object)) return SelectObject(brush);
  if (auto* font = dynamic_cast<CFont*>(object)) return SelectObject(font);
  return nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }
int CDC::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }
int CDC::SetROP2(int mode) { return std::exchange(rop2_, mode); }

// Moves later drawing but not the clip, which is held in device coordinates.
CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint previous = origin_;
  origin_ = CPoint(x, y);
  ApplyClip();
  return previous;
}


// The order matters: the clip is set under the base transform and the origin is added afterwards.
// Translating first would shift the clip as well. With origin (10, 5), a clip of 0 to 100 stays
// where it is, while drawing at (0, 0) lands on (10, 5).
void CDC::ApplyClip() {
  if (!surface_->painter) return;
  surface_->painter->setTransform(surface_->base);
  surface_->painter->setClipRegion(surface_->clip);
  surface_->painter->translate(origin_.x, origin_.y);
}

// The rectangle is logical and is moved to device coordinates first: with origin x = 10, columns 0
// to 20 restrict the device to 10 to 30. The result tells only empty from not empty; a plain
// rectangle is reported as COMPLEXREGION too.
int CDC::IntersectClipRect(const RECT& rect) {
  surface_->clip &= QRegion(QRectOf(rect).translated(origin_.x, origin_.y));
  ApplyClip();
  return surface_->clip.isEmpty() ? NULLREGION : COMPLEXREGION;
}

int CDC::ExcludeClipRect(const RECT& rect) {
  surface_->clip -= QRegion(QRectOf(rect).translated(origin_.x, origin_.y));
  ApplyClip();
  return surface_->clip.isEmpty() ? NULLREGION : COMPLEXREGION;
}

int CDC::GetClipBox(RECT* rect) const {
  // Subtracting the origin turns device coordinates back into logical ones. The right and bottom
  // are then built from width and height, because QRect::right() is one less than the excluded
  // edge wanted here.
  QRect box = surface_->clip.boundingRect().translated(-origin_.x, -origin_.y);
  *rect = RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
  return surface_->clip.isEmpty() ? NULLREGION : COMPLEXREGION;
}

// Tests the exact region, not its bounding box, so a rectangle lying wholly in an excluded hole is
// not visible.
BOOL CDC::RectVisible(const RECT* rect) const { return rect && surface_->clip.intersects(QRectOf(*rect).translated(origin_.x, origin_.y)); }

BOOL CDC::PtVisible(int x, int y) const { return surface_->clip.contains(QPoint(x + origin_.x, y + origin_.y)); }

// Also leaves the colour behind as the background colour, which later opaque text will use, even
// when there is no painter.
void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
  bkColor_ = color;
  if (surface_->painter) surface_->painter->fillRect(QRectOf(rect), QColorOf(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  FillSolidRect(RECT{x, y, x + cx, y + cy}, color);
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
  if (!surface_->painter || !rect || !brush || brush->isNull) return;
  // A pattern is tiled from the logical origin rather than from the rectangle's corner, so
  // neighbouring fills join without a seam.
  if (!!brush->hasPattern) surface_->painter->fillRect(QRectOf(*rect), QBrush(ImageOf(brush->pattern)));
  else surface_->painter->fillRect(QRectOf(*rect), QColorOf(brush->color));
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!surface_->painter) return FALSE;
  bool nullPen = !pen_ || pen_->style == PS_NULL;
  CBrush* brush = brush_ ? brush_ : static_cast<CBrush*>(GetStockObject(NULL_BRUSH));
  if (nullPen) {
    // Without a pen the platform leaves out the right and bottom pixel rows too.
    RECT inside{left, top, right - 1, bottom - 1};
    if (brush_) FillRect(&inside, brush_);
    return TRUE;
  }
  // The frame lies wholly inside the rectangle. For 0 to 10 with a pen of width 1, the interior
  // filled is 1 to 9 and the strips take columns and rows 0 and 9. The strips overlap at the
  // corners.
  int w = pen_->width;
  RECT inside{left + w, top + w, right - w, bottom - w};
  if (brush_ && !brush->isNull) FillRect(&inside, brush);
  QColor c = QColorOf(pen_->color);
  surface_->painter->fillRect(QRect(left, top, right - left, w), c);
  surface_->painter->fillRect(QRect(left, bottom - w, right - left, w), c);
  surface_->painter->fillRect(QRect(left, top, w, bottom - top), c);
  surface_->painter->fillRect(QRect(right - w, top, w, bottom - top), c);
  return TRUE;
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(position_, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y) {
  CPoint from = position_;
  // The position moves even when there is no pen or painter, so a chain of calls keeps its course.
  position_ = CPoint(x, y);
  if (!surface_->painter || !pen_ || pen_->style == PS_NULL) return TRUE;
  QColor c = QColorOf(pen_->color);
  int w = pen_->width;
  // The end point is not drawn.
  if (from.y == y) {
    int a = std::min<int>(from.x, x), b = std::max<int>(from.x, x);
    // Going left, the covered span shifts by one so that the start is drawn and the end is not:
    // from 10 to 4, a and b become 5 and 11, which fills 5 to 10. Going right from 4 to 10 fills 4
    // to 9.
    if (x < from.x) ++a, ++b;
    if (b > a) surface_->painter->fillRect(QRect(a, y, b - a, w), c);
  } else if (from.x == x) {
    int a = std::min<int>(from.y, y), b = std::max<int>(from.y, y);
    if (y < from.y) ++a, ++b;
    if (b > a) surface_->painter->fillRect(QRect(x, a, w, b - a), c);
  } else {
    QPen pen(c, w);
    if (pen_->style == PS_DOT) pen.setStyle(Qt::DotLine);
    surface_->painter->setPen(pen);
    surface_->painter->drawLine(from.x, from.y, x, y);
  }
  return TRUE;
}

void CDC::SetPixel(int x, int y, COLORREF color) {
  if (surface_->painter) surface_->painter->fillRect(QRect(x, y, 1, 1), QColorOf(color));
}

// Reads the selected bitmap's image directly, so the clip plays no part. A context without a
// bitmap, such as a window's, answers 0xFFFFFFFF, as does a point outside the image.
COLORREF CDC::GetPixel(int x, int y) const {
  QImage* image = BitmapImage(bitmap_);
  QPoint p(x + origin_.x, y + origin_.y);
  return image && image->rect().contains(p) ? ColorRefOf(image->pixelColor(p)) : 0xFFFFFFFF;
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  if (!surface_->painter || cx <= 0 || cy <= 0) return;
  // The top and left lines stop one pixel short, leaving the top right and bottom left corners to
  // the second colour: with cx = 10 the top covers x to x + 8 and the right line stands at x + 9.
  surface_->painter->fillRect(QRect(x, y, cx - 1, 1), QColorOf(topLeft));
  surface_->painter->fillRect(QRect(x, y, 1, cy - 1), QColorOf(topLeft));
  surface_->painter->fillRect(QRect(x + cx - 1, y, 1, cy), QColorOf(bottomRight));
  surface_->painter->fillRect(QRect(x, y + cy - 1, cx, 1), QColorOf(bottomRight));
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
  if (!surface_->painter || !rect) return FALSE;
  const COLORREF light = RGB(227, 227, 227), dark = RGB(105, 105, 105);
  const COLORREF hilite = Sys(COLOR_3DHILIGHT), shadow = Sys(COLOR_3DSHADOW);
  CRect r(*rect);
  // The outer ring first, then the inner one.
  for (int ring = 0; ring < 2; ++ring) {
    UINT raised = ring == 0 ? BDR_RAISEDOUTER : BDR_RAISEDINNER;
    UINT sunken = ring == 0 ? BDR_SUNKENOUTER : BDR_SUNKENINNER;
    // A ring that is not asked for is skipped before the rectangle shrinks, so an inner ring on
    // its own is drawn at the outermost pixels. EDGE_RAISED (0x5) and EDGE_SUNKEN (0xA) each hold
    // both of their rings.
    if (!(edge & (raised | sunken))) continue;
    COLORREF tl, br;
    if (edge & raised) {
      tl = ring == 0 ? light : hilite;
      br = ring == 0 ? dark : shadow;
    } else {
      tl = ring == 0 ? shadow : dark;
      br = ring == 0 ? hilite : light;
    }
    // Bottom and right come after top and left and so win the corners they share.
    if (flags & BF_TOP) surface_->painter->fillRect(QRect(r.left, r.top, r.Width(), 1), QColorOf(tl));
    if (flags & BF_LEFT) surface_->painter->fillRect(QRect(r.left, r.top, 1, r.Height()), QColorOf(tl));
    if (flags & BF_BOTTOM) surface_->painter->fillRect(QRect(r.left, r.bottom - 1, r.Width(), 1), QColorOf(br));
    if (flags & BF_RIGHT) surface_->painter->fillRect(QRect(r.right - 1, r.top, 1, r.Height()), QColorOf(br));
    r.DeflateRect(1, 1);
  }
  return TRUE;
}

BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
  if (!surface_->painter || !rect || type != DFC_BUTTON) return FALSE;
  CRect r(*rect);
  if (state & DFCS_BUTTONPUSH) {
    // This fill also changes the context's background colour to the button face.
    FillSolidRect(r, Sys(COLOR_BTNFACE));
    if (state & DFCS_FLAT) Draw3dRect(&r, Sys(COLOR_3DSHADOW), Sys(COLOR_3DSHADOW));
    else if (state & (DFCS_PUSHED | DFCS_CHECKED)) DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
    else DrawEdge(&r, EDGE_RAISED, BF_RECT);
    return TRUE;
  }
  // A check box or a radio circle: a white field framed sunken, with its mark.
  int size = std::min(r.Width(), r.Height());
  // The mark is a square of the shorter side, at the left and centred vertically: an area 13 wide
  // and 21 high gives a 13-pixel box starting 4 pixels down.
  CRect box(r.left, r.top + (r.Height() - size) / 2, r.left + size, r.top + (r.Height() - size) / 2 + size);
  QColor field = QColorOf(state & (DFCS_INACTIVE | DFCS_PUSHED) ? Sys(COLOR_BTNFACE) : RGB(255, 255, 255));
  QColor mark = QColorOf(state & DFCS_INACTIVE ? Sys(COLOR_GRAYTEXT) : RGB(0, 0, 0));
  if (state & DFCS_BUTTONRADIO) {
    surface_->painter->save();
    surface_->painter->setRenderHint(QPainter::Antialiasing);
    surface_->painter->setPen(QColorOf(Sys(COLOR_3DSHADOW)));
    surface_->painter->setBrush(field);
    // The half-pixel inset keeps the one-pixel outline inside the box: for size 13 the path runs
    // from 0.5 to 12.5 and its stroke covers 0 to 13.
    surface_->painter->drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, size - 1, size - 1));
    if (state & DFCS_CHECKED) {
      surface_->painter->setPen(Qt::NoPen);
      surface_->painter->setBrush(mark);
      surface_->painter->drawEllipse(QRectF(box.left + size / 2.0 - 2.5, box.top + size / 2.0 - 2.5, 5, 5));
    }
    surface_->painter->restore();
    return TRUE;
  }
  surface_->painter->fillRect(QRectOf(box), field);
  DrawEdge(&box, EDGE_SUNKEN, BF_RECT);
  if (state & DFCS_CHECKED) {
    // A tick of three-pixel-thick strokes.
    int x = box.left + 3, y = box.top + size / 2 - 1;
    for (int i = 0; i < 7 && x + i < box.right - 2; ++i) {
      // The offsets run 0, 1, 2, 1, 0, -1, -2: three columns down, then four up. The loop's limit
      // keeps the tick off the two-pixel sunken edge at the right of a small box.
      int dy = i < 3 ? i : 4 - i;
      surface_->painter->fillRect(QRect(x + i, y + dy, 1, 3), mark);
    }
  }
  return TRUE;
}

void CDC::DrawFocusRect(const RECT* rect) {
  if (!surface_->painter || !rect) return;
  CRect r(*rect);
  PaintFocusFrame(*surface_->painter, QRect(r.left, r.top, r.Width(), r.Height()));
}

// Inverts every other pixel along the border, so painting the same frame a second time removes it.
// The side columns start two rows down and stop before the last row; in a frame at least two
// pixels wide and high no pixel is inverted twice, which would cancel it.
void PaintFocusFrame(QPainter& painter, const QRect& r) {
  painter.save();
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QColor white(255, 255, 255);
  const int right = r.left() + r.width(), bottom = r.top() + r.height();
  for (int x = r.left(); x < right; x += 2) {
    painter.fillRect(QRect(x, r.top(), 1, 1), white);
    painter.fillRect(QRect(x, bottom - 1, 1, 1), white);
  }
  for (int y = r.top() + 2; y < bottom - 1; y += 2) {
    painter.fillRect(QRect(r.left(), y, 1, 1), white);
    painter.fillRect(QRect(right - 1, y, 1, 1), white);
  }
  painter.restore();
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  if (!surface_->painter) return FALSE;
  surface_->painter->save();
  // Smoothing is set between save and restore so that it does not reach later lines and fills,
  // which count on hard pixel edges.
  surface_->painter->setRenderHint(QPainter::Antialiasing);
  surface_->painter->setPen(pen_ && pen_->style != PS_NULL ? QPen(QColorOf(pen_->color), pen_->width) : QPen(Qt::NoPen));
  surface_->painter->setBrush(brush_ && !brush_->isNull ? QBrush(QColorOf(brush_->color)) : QBrush(Qt::NoBrush));
  surface_->painter->drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
  surface_->painter->restore();
  return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  if (!surface_->painter) return FALSE;
  surface_->painter->save();
  // This mode inverts what is already there and ignores the source, so the black used below has no
  // effect on the result.
  if (rop == DSTINVERT || rop == PATINVERT) surface_->painter->setCompositionMode(QPainter::RasterOp_NotDestination);
  surface_->painter->fillRect(QRect(x, y, width, height), Qt::black);
  surface_->painter->restore();
  return TRUE;
}

BOOL CDC::GradientFill(const TRIVERTEX* vertices, unsigned long count, const void* mesh, unsigned long meshCount,
                       unsigned long mode) {
  if (!surface_->painter || !vertices || count < 2 || !mesh || meshCount < 1) return FALSE;
  // The mesh is read as GRADIENT_RECT entries, and their indices must lie below count.
  const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
  for (unsigned long m = 0; m < meshCount; ++m) {
    const TRIVERTEX& a = vertices[rects[m].UpperLeft];
    const TRIVERTEX& b = vertices[rects[m].LowerRight];
    bool vertical = mode == GRADIENT_FILL_RECT_V;
    int extent = vertical ? b.y - a.y : b.x - a.x;
    // One line per pixel, the colour moving evenly from the first corner's to the second's.
    for (int i = 0; i < extent; ++i) {
      // Mixing is done on the 16-bit channels and cut to 8 bits last. Red from 0 to 0xFF00 over 4
      // pixels gives 0, 63, 127 and 191; the second corner's own colour is not reached, as its
      // line lies outside the rectangle.
      auto mix = [&](int from, int to) { return (from + (to - from) * i / std::max(extent, 1)) >> 8; };
      QColor c(mix(a.Red, b.Red), mix(a.Green, b.Green), mix(a.Blue, b.Blue));
      QRect line = vertical ? QRect(a.x, a.y + i, b.x - a.x, 1) : QRect(a.x + i, a.y, 1, b.y - a.y);
      surface_->painter->fillRect(line, c);
    }
  }
  return TRUE;
}

// Measures with DT_CALCRECT, which needs no painter and draws nothing, or else draws. Either way
// the result is the text's height, except that it is 0 for a null rectangle or when drawing has no
// painter.
int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
  if (!rect) return 0;
  QString s = ToQt(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QFont font = FontOf(font_);
  QFontMetrics metrics(font);
  int flags = format & DT_CENTER ? Qt::AlignHCenter : format & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  if (format & DT_SINGLELINE) {
    flags |= Qt::TextSingleLine;
    flags |= format & DT_VCENTER ? Qt::AlignVCenter : format & DT_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
    // Line breaks turn into spaces first, which also lets such text count as a single line for the
    // ellipsis below.
    s.replace(QChar('\n'), QChar(' '));
  } else {
    flags |= Qt::AlignTop;
  }
  if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
  if (!(format & DT_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  QRect box = QRectOf(*rect);
  if (format & DT_CALCRECT) {
    // Only wrapped text is held to the given width; other text is measured in an area large enough
    // not to limit it. Alignment is taken out because just the size is used, and the rectangle's
    // top left corner stays put.
    QRect area(box.left(), box.top(), format & DT_WORDBREAK ? std::max(box.width(), 1) : 100000, 100000);
    QRect need = metrics.boundingRect(area, flags & ~(Qt::AlignVCenter | Qt::AlignBottom | Qt::AlignHCenter | Qt::AlignRight), s);
    // Empty text still takes up the height of one line.
    if (s.isEmpty()) need.setHeight(metrics.height());
    rect->right = rect->left + need.width();
    rect->bottom = rect->top + need.height();
    return need.height();
  }
  bool singleLine = !(format & DT_WORDBREAK) && !s.contains(QChar('\n'));
  if ((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && singleLine)
    s = metrics.elidedText(s, Qt::ElideRight, box.width(), flags & Qt::TextShowMnemonic ? Qt::TextShowMnemonic : 0);
  if (!surface_->painter) return 0;
  // Measured after the ellipsis has shortened the text, so the opaque background covers what is
  // really drawn and not the whole rectangle.
  QRect used = metrics.boundingRect(box, flags, s);
  surface_->painter->save();
  // Intersecting narrows the context's clip instead of replacing it, and restore() brings the old
  // one back.
  if (!(format & DT_NOCLIP)) surface_->painter->setClipRect(box, Qt::IntersectClip);
  if (bkMode_ == OPAQUE) surface_->painter->fillRect(used, QColorOf(bkColor_));
  surface_->painter->setFont(font);
  surface_->painter->setPen(QColorOf(textColor_));
  surface_->painter->drawText(box, flags, s);
  surface_->painter->restore();
  return used.height();
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
  CSize size = GetTextExtent(text);
  RECT r{x, y, x + size.cx, y + size.cy};
  // DT_NOPREFIX shows ampersands as they are, in line with GetTextExtent(), which counts them in
  // the width.
  DrawText(text, &r, DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
  return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const {
  QFontMetrics metrics(FontOf(font_));
  return CSize(metrics.horizontalAdvance(ToQt(text)), metrics.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* tm) const {
  QFontMetrics metrics(FontOf(font_));
  tm->tmHeight = metrics.height();
  tm->tmAscent = metrics.ascent();
  tm->tmDescent = metrics.descent();
  tm->tmAveCharWidth = metrics.averageCharWidth();
  return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  if (!surface_->painter || !icon || icon->icon.isNull()) return FALSE;
  QList<QSize> sizes = icon->icon.availableSizes();
  // An icon that lists no sizes is asked for 32 pixels as well; otherwise the last size listed is
  // taken.
  QSize size = sizes.contains(QSize(32, 32)) || sizes.isEmpty() ? QSize(32, 32) : sizes.last();
  surface_->painter->drawPixmap(x, y, icon->icon.pixmap(size));
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
  if (!surface_->painter) return FALSE;
  // Inverting needs no source, so it is handled before the check in StretchBlt() that would turn a
  // null source away.
  if (rop == DSTINVERT) return PatBlt(x, y, width, height, rop);
  return StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh, DWORD rop) {
  if (!surface_->painter || !source || !BitmapImage(source->bitmap_)) return FALSE;
  surface_->painter->save();
  if (rop == SRCAND) surface_->painter->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  else if (rop == SRCPAINT) surface_->painter->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
  // The image is read without going through the source's painter, so the source's viewport origin
  // has to be added by hand. The target's origin is already in its painter.
  QRect from(sx + source->origin_.x, sy + source->origin_.y, sw, sh);
  surface_->painter->drawImage(QRect(x, y, width, height), *BitmapImage(source->bitmap_), from);
  surface_->painter->restore();
  return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                         COLORREF transparent) {
  if (!surface_->painter || !source || !BitmapImage(source->bitmap_)) return FALSE;
  // Works on a copy, so the source bitmap keeps its pixels. The conversion makes each pixel one
  // QRgb with an alpha channel that can be cleared.
  QImage part = BitmapImage(source->bitmap_)->copy(sx + source->origin_.x, sy + source->origin_.y, sw, sh)
                    .convertToFormat(QImage::Format_ARGB32);
  // The colour is rebuilt because COLORREF keeps red in its low byte and QRgb keeps blue there:
  // pure red is 0x0000FF in one and 0xFF0000 in the other. Alpha is masked out of the comparison.
  QRgb key = qRgb(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
  for (int row = 0; row < part.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(row));
    for (int col = 0; col < part.width(); ++col)
      if ((line[col] & 0xFFFFFF) == (key & 0xFFFFFF)) line[col] = 0;
  }
  surface_->painter->drawImage(QRect(x, y, width, height), part);
  return TRUE;
}

// The window must have its widget and be inside its paint event, since Qt lets a widget be painted
// only then.
CPaintDC::CPaintDC(CWnd* wnd) {
  QWidget* widget = wnd->GetWidget();
  surface_->own = std::make_unique<QPainter>(widget);
  QRect client = ClientArea(widget);
  // Has to come before Begin(), which takes this offset into the base transform and so puts (0, 0)
  // at the client area's corner.
  surface_->own->translate(client.topLeft());
  // The repaint region is moved to client coordinates and cut to the client size: with the client
  // at (2, 2), columns 0 to 50 become -2 to 48 and then 0 to 48, which keeps drawing off the
  // frame.
  surface_->bounds = CurrentPaintRegion(widget).translated(-client.topLeft()) & QRect(QPoint(0, 0), client.size());
  Begin();
}
