#pragma once
// CDC: drawing over QPainter with the platform's device-context calls: the selected pen,
// brush, font and bitmap, text and background colours, the background mode, a clipping
// region, rectangles, lines, 3-D edges and frame controls, text with the DT_ formats,
// gradient fills and copies between device contexts (with a transparent colour too).
// CPaintDC draws on a window during WM_PAINT; a memory device context
// (CreateCompatibleDC) draws into the bitmap selected into it, the off-screen buffer.
// The painter and the clipping region live behind the object, in dc.cpp.

#include <memory>

#include "platform/win/gdi_objects.h"

class CWnd;

enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3, ERROR_REGION = 0 };
enum : DWORD { SRCCOPY = 0x00CC0020, SRCAND = 0x008800C6, SRCPAINT = 0x00EE0086, DSTINVERT = 0x00550009,
               PATINVERT = 0x005A0049 };
enum : int { R2_COPYPEN = 13, R2_NOT = 6 };

// DrawText formats.
enum : UINT {
  DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_END_ELLIPSIS = 0x8000, DT_WORD_ELLIPSIS = 0x40000,
};
// DrawFrameControl.
enum : UINT { DFC_BUTTON = 4 };
enum : UINT { DFCS_BUTTONCHECK = 0x0, DFCS_BUTTONRADIO = 0x4, DFCS_BUTTONPUSH = 0x10, DFCS_INACTIVE = 0x100,
              DFCS_PUSHED = 0x200, DFCS_CHECKED = 0x400, DFCS_FLAT = 0x4000 };
// DrawEdge.
enum : UINT { BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
              EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA };
enum : UINT { BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF };

struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmAveCharWidth = 0;
};

// One corner of a gradient: its place and colour (8-bit channels shifted left by 8).
struct TRIVERTEX {
  LONG x = 0, y = 0;
  unsigned short Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
struct GRADIENT_RECT {
  unsigned long UpperLeft = 0, LowerRight = 1;
};
enum : unsigned long { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1 };

class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory device context; it draws once a bitmap is selected into it.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  CDC* GetSafeHdc() { return CanDraw() ? this : nullptr; }

  // Selection returns the object selected before (the stock one at first).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectStockObject(int index);
  CFont* GetCurrentFont() const { return font_; }

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return textColor_; }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return bkColor_; }
  int SetBkMode(int mode);
  int GetBkMode() const { return bkMode_; }
  int SetROP2(int mode);

  // The origin of the logical coordinates on the device.
  CPoint SetViewportOrg(int x, int y);
  CPoint GetViewportOrg() const { return origin_; }

  // Clipping, in logical coordinates.
  int IntersectClipRect(const RECT& rect);
  int ExcludeClipRect(const RECT& rect);
  int GetClipBox(RECT* rect) const;
  BOOL RectVisible(const RECT* rect) const;
  BOOL PtVisible(int x, int y) const;

  // Pixels and shapes as the platform draws them: right and bottom edges excluded.
  void FillSolidRect(const RECT& rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FillRect(const RECT* rect, CBrush* brush);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  void SetPixel(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;
  void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
  BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
  void DrawFocusRect(const RECT* rect);
  BOOL Ellipse(int left, int top, int right, int bottom);
  // Inverts the colours of the rectangle's pixels (PatBlt with DSTINVERT).
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  // Vertex pairs filled with a gradient between their colours.
  BOOL GradientFill(const TRIVERTEX* vertices, unsigned long count, const void* mesh, unsigned long meshCount,
                    unsigned long mode);

  // Text.
  int DrawText(const CString& text, RECT* rect, UINT format);
  int DrawTextEx(const CString& text, RECT* rect, UINT format, void* params = nullptr) {
    (void)params;
    return DrawText(text, rect, format);
  }
  BOOL TextOut(int x, int y, const CString& text);
  CSize GetTextExtent(const CString& text) const;
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

  // The icon's 32-pixel picture (or its largest) with its top left corner at the point.
  BOOL DrawIcon(int x, int y, HICON icon);
  BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }

  // Copies between device contexts.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh, DWORD rop);
  // Leaves out the source's pixels of the transparent colour.
  BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh,
                      COLORREF transparent);

  // The painter, its clipping and the device's transformation.
  struct Surface;

 protected:
  // Starts drawing through the surface's painter, within the surface's bounds.
  void Begin();
  void End();
  std::unique_ptr<Surface> surface_;

 private:
  void ApplyClip();
  bool CanDraw() const;

  CBitmap* bitmap_ = nullptr;
  CPen* pen_;
  CBrush* brush_;
  CFont* font_;
  COLORREF textColor_ = 0;
  COLORREF bkColor_ = RGB(255, 255, 255);
  int bkMode_ = OPAQUE;
  int rop2_ = R2_COPYPEN;
  CPoint origin_;
  CPoint position_;
};

// The device context of one paint of a window's client area (WM_PAINT): its clip is the
// area being repainted.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
};
