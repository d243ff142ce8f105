#pragma once
// The drawing objects of the platform: pens, brushes, fonts (by their logical
// description) and bitmaps (an image in memory, made in code or loaded from the
// program's bitmap resources by id). A device context draws with the ones selected into it.

#include <memory>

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

// The pixels live in the layer's image behind the object (qt_bridge.h reaches them).
class CBitmap : public CGdiObject {
 public:
  CBitmap();
  CBitmap(const CBitmap& other);
  CBitmap& operator=(const CBitmap& other);
  ~CBitmap() override;
  BOOL CreateBitmap(int width, int height);
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  // A bitmap of the program's resources; false when the id names none.
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  CSize GetSize() const;

  struct Pixels;
  Pixels& GetPixels() const { return *pixels_; }

 private:
  std::unique_ptr<Pixels> pixels_;
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color);
  // A brush that repeats the bitmap.
  BOOL CreatePatternBrush(const CBitmap* bitmap);
  // The handle that a colour request returns.
  operator HBRUSH() { return this; }
  HBRUSH GetSafeHandle() { return created_ ? this : nullptr; }
  bool isNull = false;
  COLORREF color = 0;
  bool hasPattern = false;
  CBitmap pattern;
};

// The face is the layer's font made from the description (qt_bridge.h reaches it).
class CFont : public CGdiObject {
 public:
  CFont();
  CFont(const CFont& other);
  CFont& operator=(const CFont& other);
  ~CFont() override;
  BOOL CreateFontIndirect(const LOGFONT* description);
  // A font of the face at tenths of a point, for the screen.
  BOOL CreatePointFont(int tenthsOfPoint, const char* faceName);
  int GetLogFont(LOGFONT* description) const;

  struct Face;
  const Face& GetFace() const { return *face_; }

 private:
  LOGFONT description_;
  std::unique_ptr<Face> face_;
};



// The system's fixed objects: stock pens, brushes and fonts.
CGdiObject* GetStockObject(int index);
// The platform's system metrics that the controls use.
enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXICON = 11, SM_CYICON = 12, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CXSIZE = 30, SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72,
             SM_CXEDGE = 45, SM_CYEDGE = 46 };
int GetSystemMetrics(int index);
