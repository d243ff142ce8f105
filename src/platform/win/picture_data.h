#pragma once
// The pictures of the program's resources, embedded at build time from the picture
// table (pictures/pictures.txt): for the layer's own sources.

#include "platform/win/win_types.h"

enum PictureKind { bitmapPicture, iconPicture };

struct EmbeddedFile {
  const unsigned char* data;  // a PNG or XPM file
  unsigned size;
};

struct EmbeddedPicture {
  UINT id;
  PictureKind kind;
  COLORREF transparent;  // as 0xRRGGBB
  int firstFile;         // in kEmbeddedFiles
  int fileCount;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const EmbeddedPicture kEmbeddedPictures[];
extern const int kEmbeddedPictureCount;
