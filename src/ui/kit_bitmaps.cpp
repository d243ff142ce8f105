// The kit's button bitmaps, drawn for the program as 16 x 16 pictures on white, the
// colour the buttons leave out.

#include "ui/kit_bitmaps.h"

#include "platform/win/gdi_objects.h"

namespace {

// An XPM picture: the first string gives width, height, number of colours and characters per
// pixel, then comes one string per colour, then the pixel rows. With two colours the rows start at
// the fourth string, so adding a colour means raising the count as well.
const char* const kBitmap192[] = {
    "16 16 2 1",
    ". c #FFFFFF",
    "g c #1E9B32",
    "................",
    "................",
    "................",
    ".......gg.......",
    ".......gg.......",
    ".......gg.......",
    ".......gg.......",
    "...gggggggggg...",
    "...gggggggggg...",
    ".......gg.......",
    ".......gg.......",
    ".......gg.......",
    ".......gg.......",
    "................",
    "................",
    "................",
};

// Colour letters belong to one picture only; a letter used here must be defined in this array.
const char* const kBitmap193[] = {
    "16 16 2 1",
    ". c #FFFFFF",
    "r c #C8281E",
    "................",
    "................",
    "................",
    "...rr......rr...",
    "....rr....rr....",
    ".....rr..rr.....",
    "......rrrr......",
    ".......rr.......",
    "......rrrr......",
    ".....rr..rr.....",
    "....rr....rr....",
    "...rr......rr...",
    "..rr........rr..",
    "................",
    "................",
    "................",
};

// The areas left as dots inside the outline are white too, so the button's face shows through them
// once white is left out.
const char* const kBitmap194[] = {
    "16 16 3 1",
    ". c #FFFFFF",
    "k c #303030",
    "s c #B4B4BE",
    "................",
    "................",
    "....kkkkkkkk....",
    "....k......k....",
    "....k......k....",
    "....k......k....",
    ".kkkkkkkkkkkkkk.",
    ".kssssssssssssk.",
    ".kssssssssssssk.",
    ".ksskkkkkkkkssk.",
    ".kssssssssssssk.",
    ".kkkk......kkkk.",
    "....k......k....",
    "....k......k....",
    "....kkkkkkkk....",
    "................",
};

// The interior has a colour of its own and stays opaque on the button.
const char* const kBitmap199[] = {
    "16 16 3 1",
    ". c #FFFFFF",
    "k c #303030",
    "y c #F0C850",
    "................",
    "................",
    "................",
    "................",
    ".kkkkkk.........",
    ".kyyyyykkkkkkkk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
};

// The green is repeated from the first picture, not shared with it, so a new shade has to be set
// in both.
const char* const kBitmap205[] = {
    "16 16 2 1",
    ". c #FFFFFF",
    "g c #1E9B32",
    "................",
    "................",
    "................",
    ".............g..",
    "............gg..",
    "...........ggg..",
    "....g.....ggg...",
    "....gg...ggg....",
    "....ggg.ggg.....",
    ".....ggggg......",
    "......ggg.......",
    ".......g........",
    "................",
    "................",
    "................",
    "................",
};

// Each pixel holds one letter, so where the red crosses the dark outline it replaces it. With four
// colours the pixel rows start at the sixth string.
const char* const kBitmap279[] = {
    "16 16 4 1",
    ". c #FFFFFF",
    "b c #8C6E50",
    "k c #303030",
    "r c #C8281E",
    "................",
    "................",
    "......kkkkkkkk..",
    "......kbbbbbbk..",
    "......kbbbbbbk..",
    "......kbbbbbbk..",
    "...r..kbbbbbbk..",
    "..r...kbbbbbbk..",
    ".rrrrrrrrbbbbk..",
    "..r...kbbbbbbk..",
    "...r..kbbbbbbk..",
    "......kbbbbbbk..",
    "......kbbbbbbk..",
    "......kbbbbbbk..",
    "......kkkkkkkk..",
    "................",
};

}  // namespace

// Repeated calls do nothing after the first. A new picture needs a line here too, under the id
// that buttons pass to SetBitmap.
void RegisterKitBitmaps() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBitmapResource(192, kBitmap192);
  RegisterBitmapResource(193, kBitmap193);
  RegisterBitmapResource(194, kBitmap194);
  RegisterBitmapResource(199, kBitmap199);
  RegisterBitmapResource(205, kBitmap205);
  RegisterBitmapResource(279, kBitmap279);
}
