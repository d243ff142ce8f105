#pragma once
// CImageList: a row of equal pictures, made from a bitmap resource cut into images of
// a width with a mask colour left out, or grown image by image; list views show them
// as their state images, tree views beside their items.

#include <memory>

#include "platform/win/gdi_objects.h"

enum : UINT { ILC_MASK = 0x1, ILC_COLOR = 0x0, ILC_COLOR24 = 0x18, ILC_COLOR32 = 0x20 };
enum : UINT { ILD_NORMAL = 0x0, ILD_TRANSPARENT = 0x1 };

class CImageList {
 public:
  CImageList();
  ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // The bitmap resource cut into images cx pixels wide, the mask colour left out.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  // An empty list of images cx by cy.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL DeleteImageList();
  // Adds the bitmap's images (as many as its width holds); returns the index of the first.
  int Add(CBitmap* bitmap, COLORREF mask);
  int Add(HICON icon);
  int GetImageCount() const;
  BOOL Draw(CDC* dc, int image, POINT point, UINT style);
  // The layer's own: an image list that has been created.
  bool IsCreated() const { return created_; }

  struct Images;
  const Images& GetImages() const { return *images_; }

 private:
  std::unique_ptr<Images> images_;
  bool created_ = false;
};
