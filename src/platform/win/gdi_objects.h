#pragma once
// The drawing objects of the platform: pens, brushes, fonts (by their logical
// description) and bitmaps (an image in memory, made in code or loaded from the
// program's bitmap resources by id). A device context draws with the ones selected into it.

#include <QColor>
#include <QFont>
#include <QImage>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

enum : int { PS_SOLID = 0, PS_DOT = 2, PS_NULL = 5, PS_INSIDEFRAME = 6 };
enum : int { NULL_BRUSH = 5, NULL_PEN = 8, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17 };
enum : int { FW_NORMAL = 400, FW_BOLD = 700 };
enum : BYTE { DEFAULT_CHARSET = 1, RUSSIAN_CHARSET = 204 };

struct LOGFONT {
  LONG lfHeight = 0;  // pixels; negative: the height of the characters without the leading
  LONG lfWidth = 0;
  LONG lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfCharSet = DEFAULT_CHARSET;
  char lfFaceName[32] = {};
};

struct BITMAP {
  LONG bmWidth = 0;
  LONG bmHeight = 0;
};

inline QColor QColorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF ColorRefOf(QColor c) { return RGB(c.red(), c.green(), c.blue()); }

class CGdiObject {
 public:
  virtual ~CGdiObject() = default;
  bool IsCreated() const { return created_; }
  BOOL DeleteObject();

 protected:
  bool created_ = false;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color);
  // A brush that repeats the bitmap.
  BOOL CreatePatternBrush(const class CBitmap* bitmap);
  bool isNull = false;
  COLORREF color = 0;
  QImage pattern;
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* description);
  // A font of the face at tenths of a point, for the screen.
  BOOL CreatePointFont(int tenthsOfPoint, const char* faceName);
  int GetLogFont(LOGFONT* description) const;
  const QFont& Font() const { return font_; }
  // The description of a Qt font, as a window's font is described.
  static LOGFONT DescriptionOf(const QFont& font);

 private:
  LOGFONT description_;
  QFont font_;
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateBitmap(int width, int height);
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  // A bitmap of the program's resources; false when the id names none.
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  CSize GetSize() const { return CSize(image.width(), image.height()); }
  QImage image;
};

// The program's bitmaps by resource id, registered at start-up from images made for it.
void RegisterBitmapResource(UINT id, const QImage& image);
// A bitmap written as XPM text.
void RegisterBitmapResource(UINT id, const char* const* xpm);

// The system's fixed objects: stock pens, brushes and fonts.
CGdiObject* GetStockObject(int index);
// The platform's system metrics that the controls use.
enum : int { SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CXSIZE = 30, SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72,
             SM_CXEDGE = 45, SM_CYEDGE = 46 };
int GetSystemMetrics(int index);
