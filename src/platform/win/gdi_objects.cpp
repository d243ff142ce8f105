#include "platform/win/gdi_objects.h"

#include <QFontMetrics>
#include <cstring>
#include <map>

#include "platform/win/qt_bridge.h"

namespace {

std::map<UINT, QImage>& Resources() {
  static std::map<UINT, QImage> resources;
  return resources;
}

// Point sizes at the platform's 96 dots per inch.
int PixelsOfTenths(int tenths) { return (tenths * 96 + 360) / 720; }

}  // namespace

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
  pattern = QImage();
  created_ = true;
  return TRUE;
}

BOOL CBrush::CreatePatternBrush(const CBitmap* bitmap) {
  if (!bitmap || bitmap->image.isNull()) return FALSE;
  pattern = bitmap->image;
  isNull = false;
  created_ = true;
  return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* description) {
  if (!description) return FALSE;
  description_ = *description;
  font_ = DialogFont(description_.lfFaceName, 8);
  int height = description_.lfHeight < 0 ? -description_.lfHeight : description_.lfHeight;
  // A positive height counts the leading too.
  if (description_.lfHeight > 0) height = height * 4 / 5;
  if (height > 0) font_.setPixelSize(height);
  font_.setBold(description_.lfWeight >= 600);
  font_.setItalic(description_.lfItalic);
  font_.setUnderline(description_.lfUnderline);
  created_ = true;
  return TRUE;
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, const char* faceName) {
  LOGFONT description;
  std::strncpy(description.lfFaceName, faceName ? faceName : "", sizeof description.lfFaceName - 1);
  description.lfHeight = -PixelsOfTenths(tenthsOfPoint);
  return CreateFontIndirect(&description);
}

int CFont::GetLogFont(LOGFONT* description) const {
  if (!created_ || !description) return 0;
  *description = description_;
  return static_cast<int>(sizeof(LOGFONT));
}

LOGFONT CFont::DescriptionOf(const QFont& font) {
  LOGFONT description;
  description.lfHeight = -(font.pixelSize() > 0 ? font.pixelSize() : PixelsOfTenths(static_cast<int>(font.pointSizeF() * 10)));
  description.lfWeight = font.bold() ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic();
  description.lfUnderline = font.underline();
  description.lfCharSet = RUSSIAN_CHARSET;
  CString face = FromQt(font.family());
  std::strncpy(description.lfFaceName, face, sizeof description.lfFaceName - 1);
  return description;
}

BOOL CBitmap::CreateBitmap(int width, int height) {
  image = QImage(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_RGB32);
  image.fill(Qt::white);
  created_ = true;
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) { return CreateBitmap(width, height); }

BOOL CBitmap::LoadBitmap(UINT id) {
  auto it = Resources().find(id);
  if (it == Resources().end()) return FALSE;
  image = it->second.convertToFormat(QImage::Format_RGB32);
  created_ = true;
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (!created_ || !info) return 0;
  info->bmWidth = image.width();
  info->bmHeight = image.height();
  return static_cast<int>(sizeof(BITMAP));
}

void RegisterBitmapResource(UINT id, const QImage& image) { Resources()[id] = image; }

void RegisterBitmapResource(UINT id, const char* const* xpm) { Resources()[id] = QImage(xpm); }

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
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CXSIZE: return 18;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 15;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    default: return 0;
  }
}
