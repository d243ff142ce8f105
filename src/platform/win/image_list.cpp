/*
 * Keeps a list's pictures as pixmaps with the mask colour already transparent, so drawing needs no
 * mask. Either Create empties the list and sets the picture size that the Add methods then cut or
 * render to, and created_ gates them. Draw wraps a pixmap as an icon for the device context.
 */
#include "platform/win/image_list.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

#include "platform/win/dc.h"
#include "platform/win/qt_bridge.h"

struct CImageList::Images {
  int cx = 16, cy = 16;
  std::vector<QPixmap> pixmaps;
};

namespace image_list {

// The image with the pixels of the mask colour made see-through.
QPixmap WithoutMask(const QImage& source, COLORREF mask) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  // A COLORREF has red in its low byte, so the key is rebuilt as a QRgb with alpha 255: RGB(192,
  // 128, 0) gives 0xFFC08000.
  QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] | 0xFF000000) == key) line[x] = 0;
  }
  return QPixmap::fromImage(image);
}

}  // namespace image_list

CImageList::CImageList() : images_(std::make_unique<Images>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask) {
  CBitmap bitmap;
  // Loading comes before DeleteImageList, so a failure keeps the old list.
  if (cx <= 0 || !bitmap.LoadBitmap(bitmapId)) return FALSE;
  DeleteImageList();
  images_->cx = cx;
  images_->cy = bitmap.GetSize().cy;
  // Add returns -1 while created_ is false, so the flag is set first.
  created_ = true;
  Add(&bitmap, mask);
  return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  if (cx <= 0 || cy <= 0) return FALSE;
  DeleteImageList();
  images_->cx = cx;
  images_->cy = cy;
  created_ = true;
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!created_) return FALSE;
  images_->pixmaps.clear();
  created_ = false;
  return TRUE;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  if (!created_ || !bitmap || !bitmap->IsCreated()) return -1;
  const QImage& image = ImageOf(*bitmap);
  int first = GetImageCount();
  // A bitmap 50 wide with cx 16 is cut at 0, 16 and 32, and the last 2 columns are dropped. If not
  // even one picture fits, the index returned names none.
  for (int x = 0; x + images_->cx <= image.width(); x += images_->cx)
    images_->pixmaps.push_back(image_list::WithoutMask(image.copy(x, 0, images_->cx, images_->cy), mask));
  return first;
}

int CImageList::Add(HICON icon) {
  if (!created_ || !icon || icon->icon.isNull()) return -1;
  images_->pixmaps.push_back(icon->icon.pixmap(images_->cx, images_->cy));
  return GetImageCount() - 1;
}

int CImageList::GetImageCount() const { return static_cast<int>(images_->pixmaps.size()); }

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT) {
  if (!dc || image < 0 || image >= GetImageCount()) return FALSE;
  CursorData picture{Qt::BitmapCursor, QIcon(images_->pixmaps[static_cast<size_t>(image)])};
  return dc->DrawIcon(point.x, point.y, &picture);
}

// The reference lasts as long as the list and follows later changes to it.
const std::vector<QPixmap>& PixmapsOf(const CImageList& images) { return images.GetImages().pixmaps; }
