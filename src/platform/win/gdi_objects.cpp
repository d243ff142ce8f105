/*
 * Implements pens, brushes, fonts and bitmaps as value objects, the last two over a Qt font and
 * image held in structures defined here. Each create call fills in the object and then sets
 * created_, which GetLogFont and GetBitmap test before they answer. Bitmap resources are composed
 * from embedded files, and one conversion from tenths of a point to pixels serves both new fonts
 * and descriptions read back from Qt fonts.
 */
#include "platform/win/gdi_objects.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <cstring>
#include <algorithm>
#include <vector>

#include "platform/win/picture_data.h"
#include "platform/win/qt_bridge.h"

namespace {

// Point sizes at the platform's 96 dots per inch.
int PixelsOfTenths(int tenths) { return (tenths * 96 + 360) / 720; }

}  // namespace

struct CBitmap::Pixels {
  QImage image;
};

struct CFont::Face {
  QFont font;
};

QImage& ImageOf(const CBitmap& bitmap) { return bitmap.GetPixels().image; }

const QFont& QFontOf(const CFont& font) { return font.GetFace().font; }

// Only the flag is cleared: pixels, font or colour stay in the object, and a second call returns
// FALSE.
BOOL CGdiObject::DeleteObject() {
  BOOL was = created_;
  created_ = false;
  return was;
}

BOOL CPen::CreatePen(int penStyle, int penWidth, COLORREF penColor) {
  style = penStyle;
  width = penWidth < 1 ? 1 : penWidth;
  color = penColor;
  created_ = true;
  return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF brushColor) {
  color = brushColor;
  isNull = false;
  hasPattern = false;
  pattern = CBitmap();
  created_ = true;
  return TRUE;
}

BOOL CBrush::CreatePatternBrush(const CBitmap* bitmap) {
  if (!bitmap || ImageOf(*bitmap).isNull()) return FALSE;
  // The brush keeps its own CBitmap, so the caller's may be destroyed afterwards; QImage shares
  // the pixel data until one side writes.
  pattern = *bitmap;
  hasPattern = true;
  isNull = false;
  created_ = true;
  return TRUE;
}

CFont::CFont() : face_(std::make_unique<Face>()) {}
// A copy gets a Face of its own. As the copy operations are declared, there is no implicit move
// and moving copies too, so face_ is never null.
CFont::CFont(const CFont& other)
    : CGdiObject(other), description_(other.description_), face_(std::make_unique<Face>(*other.face_)) {}
CFont& CFont::operator=(const CFont& other) {
  CGdiObject::operator=(other);
  description_ = other.description_;
  *face_ = *other.face_;
  return *this;
}
CFont::~CFont() = default;

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
  if (!description) return FALSE;
  description_ = *description;
  QFont& font = face_->font;
  // DialogFont supplies the starting font, whose size stays when lfHeight is 0.
  font = DialogFont(description_.lfFaceName, 8);
  // Both signs end as a pixel size: -11 gives 11, while 20 gives 20 * 4 / 5 = 16.
  int height = description_.lfHeight < 0 ? -description_.lfHeight : description_.lfHeight;
  // A positive height counts the leading too.
  if (description_.lfHeight > 0) height = height * 4 / 5;
  if (height > 0) font.setPixelSize(height);
  font.setBold(description_.lfWeight >= 600);
  font.setItalic(description_.lfItalic);
  font.setUnderline(description_.lfUnderline);
  created_ = true;
  return TRUE;
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, const char* faceName) {
  LOGFONT description;
  // Copies at most 31 characters; the zeroed array in LOGFONT keeps its last byte as the
  // terminator.
  std::strncpy(description.lfFaceName, faceName ? faceName : "", sizeof description.lfFaceName - 1);
  // 80 tenths become (80 * 96 + 360) / 720 = 11 pixels, where the 360 rounds to the nearest. The
  // minus sign keeps CreateFontIndirect from taking off the leading.
  description.lfHeight = -PixelsOfTenths(tenthsOfPoint);
  return CreateFontIndirect(&description);
}

int CFont::GetLogFont(LOGFONT* description) const {
  if (!created_ || !description) return 0;
  *description = description_;
  return static_cast<int>(sizeof(LOGFONT));
}

LOGFONT DescriptionOfFont(const QFont& font) {
  LOGFONT description;
  // Qt reports a pixel size of -1 for a font set in points, so the point size is converted then:
  // 10 points give -13.
  description.lfHeight = -(font.pixelSize() > 0 ? font.pixelSize() : PixelsOfTenths(static_cast<int>(font.pointSizeF() * 10)));
  description.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic();
  description.lfUnderline = font.underline();
  description.lfCharSet = RUSSIAN_CHARSET;
  CString face = FromQt(font.family());
  std::strncpy(description.lfFaceName, face, sizeof description.lfFaceName - 1);
  return description;
}

CBitmap::CBitmap() : pixels_(std::make_unique<Pixels>()) {}
CBitmap::CBitmap(const CBitmap& other) : CGdiObject(other), pixels_(std::make_unique<Pixels>(*other.pixels_)) {}
CBitmap& CBitmap::operator=(const CBitmap& other) {
  CGdiObject::operator=(other);
  *pixels_ = *other.pixels_;
  return *this;
}
CBitmap::~CBitmap() = default;

CSize CBitmap::GetSize() const { return CSize(pixels_->image.width(), pixels_->image.height()); }

BOOL CBitmap::CreateBitmap(int width, int height) {
  QImage& image = pixels_->image;
  // A size below 1 becomes 1, as a QImage without width or height would be null and refused by
  // CreatePatternBrush.
  image = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  created_ = true;
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) { return CreateBitmap(width, height); }

BOOL CBitmap::LoadBitmap(UINT id) {
  QImage image = BitmapResource(id);
  if (image.isNull()) return FALSE;
  pixels_->image = image;
  created_ = true;
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (!created_ || !info) return 0;
  info->bmWidth = pixels_->image.width();
  info->bmHeight = pixels_->image.height();
  return static_cast<int>(sizeof(BITMAP));
}

QImage BitmapResource(UINT id) {
  for (int i = 0; i < kEmbeddedPictureCount; ++i) {
    const EmbeddedPicture& picture = kEmbeddedPictures[i];
    if (picture.id != id || picture.kind != bitmapPicture) continue;
    // The files side by side, their see-through parts in the transparent colour.
    std::vector<QImage> parts;
    int width = 0, height = 0;
    // Files of 16x16 and 24x20 give a 40x20 image with the second at x = 16; the four rows under
    // the first keep the fill colour.
    for (int f = picture.firstFile; f < picture.firstFile + picture.fileCount; ++f) {
      parts.push_back(QImage::fromData(kEmbeddedFiles[f].data, static_cast<int>(kEmbeddedFiles[f].size)));
      width += parts.back().width();
      height = std::max(height, parts.back().height());
    }
    QImage image(width, height, QImage::Format_RGB32);
    // The value is read in Qt's 0xRRGGBB order, unlike a COLORREF, which has red in the low byte.
    image.fill(QColor::fromRgb(static_cast<QRgb>(picture.transparent)));
    QPainter painter(&image);
    int x = 0;
    for (const QImage& part : parts) {
      painter.drawImage(x, 0, part);
      x += part.width();
    }
    return image;
  }
  return QImage();
}

// The objects are shared by all callers and live until the program ends, so a change to one shows
// wherever it is used. The first call builds all three, whatever the index.
CGdiObject* GetStockObject(int index) {
  static CPen nullPen(PS_NULL, 1, 0);
  static CBrush nullBrush = [] {
    CBrush brush(RGB(255, 255, 255));
    brush.isNull = true;
    return brush;
  }();
  static CFont systemFont = [] {
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif");
    return font;
  }();
  switch (index) {
    case NULL_PEN: return &nullPen;
    case NULL_BRUSH: return &nullBrush;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: return &systemFont;
    default: return nullptr;
  }
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 0;
    case SM_CYSCREEN: return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().height() : 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CXSIZE: return 18;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 15;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
  }
}
