// The kit's own screens: its controls on a page, the flat button styles and the bitmap
// menu with and without its strip.

#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"
#include "ui/bmp_menu.h"
#include "ui/grid_edit.h"
#include "ui/label_ctrl.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"

namespace kit_screens {

// The kit's controls on one page: a grid with a two-level header, a fixed column,
// coloured cells and an open editor; themed buttons in each look; a gradient label.
class KitPage : public CWnd {
 public:
  // Supplies the grid's cells on request, so the page stores no table. Other notifications are
  // answered TRUE and otherwise ignored.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    auto* r = reinterpret_cast<GridNotifyRecord*>(lParam);
    if (static_cast<int>(r->hdr.code) != GRID_GETCELLTEXT) return TRUE;
    // The mask says what is being asked for, and text and colours are tested separately because
    // one request may carry both.
    if (r->mask & GRID_MASK_TEXT) {
      static const char* const names[] = {"Азота диоксид", "Серы диоксид", "Углерода оксид", "Бенз/а/пирен"};
      if (r->column == 0) r->text.Format("%d", r->row + 1);
      else if (r->column == 1) r->text = names[r->row % 4];
      else r->text.Format("%.3f", (r->row + 1) * 1.25 * r->column);
    }
    // The device context is touched only when colours are asked for; the other columns keep the
    // colours the grid has set.
    if ((r->mask & GRID_MASK_COLORS) && r->column == 4) r->dc->SetBkColor(RGB(255, 255, 200));
    return TRUE;
  }
};

void TakeKitPage(ScreenShot& shot) {
  // Declared before the controls, so it is destroyed after them and outlives its children.
  KitPage page;
  page.Create("KitPage", "", WS_VISIBLE, CRect(0, 0, 560, 330), nullptr, 0);
  CVirtualGridCtrl grid;
  grid.Create(CRect(8, 40, 552, 250), &page, 1047);
  // These add up to 516 of the grid's 544 pixels, leaving 28 for the border and a vertical scroll
  // bar.
  const int widths[] = {36, 150, 110, 110, 110};
  for (int w : widths) grid.AddColumn("", w, 0);
  grid.GetHeader()->SetSectionHeight(20);
  for (int c = 0; c < 5; ++c) grid.GetColumn(c)->SetFixedSize(TRUE);
  GridSectionList& top = grid.GetHeader()->GetSections();
  // GetAt does not check its index, so the columns must already have their sections at this point.
  top.GetAt(0)->SetCaption("№");
  top.GetAt(1)->SetCaption("Загрязняющее вещество");
  top.GetAt(1)->SetWordWrap(TRUE);
  GridHeaderSection* mass = top.GetAt(2);
  mass->SetCaption("Выброс за период, т");
  mass->SetAlignment(2);
  // The first child takes over its parent's place as a leaf and the count stays at 5; the second
  // makes it 6.
  GridHeaderSection* a = mass->AddSection();
  a->SetCaption("в пределах ПДВ");
  a->SetAlignment(2);
  GridHeaderSection* b = mass->AddSection();
  b->SetCaption("сверх ПДВ");
  b->SetAlignment(2);
  // With 6 leaves for 5 columns, the rightmost leaf is dropped if it is still there. Columns 2 and
  // 3 then lie under the two-part heading and column 4 under the section after it.
  grid.GetHeader()->SynchronizeSections();
  grid.SetAllowEdit(TRUE);
  grid.SetFixedCount(1);
  grid.SetRowCount(40);
  page.SetActiveWindow();
  WinTestDriver::Pump();
  grid.SetFocus();
  grid.SetFocusCell(GridCell{2, 2});
  // Edit mode comes last, once the rows exist and the focus cell is set. OnNotify gives that cell
  // the text 7.500.
  grid.SetEditMode(TRUE);
  LinkLabel label;
  label.Create("Стационарные источники", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, CRect(8, 6, 552, 32), &page);
  label.PreSubclassWindow();
  label.SetBackground(RGB(128, 128, 128), RGB(198, 198, 198), TRUE).SetTextColour(RGB(0, 0, 0x62));
  label.SetPointSize(12).SetBold(TRUE).SetEmbossed(TRUE, 1);
  CThemeButton buttons[4];
  const char* captions[] = {"", "Добавить", "Удалить строку", "Печать расчёта"};
  const UINT bitmaps[] = {205, 192, 193, 194};
  for (int i = 0; i < 4; ++i) {
    // Buttons are 128 pixels wide with gaps of 8: the second runs from 144 to 272.
    buttons[i].Create(captions[i], WS_CHILD | WS_VISIBLE, CRect(8 + i * 136, 262, 136 + i * 136, 292), &page,
                      static_cast<UINT>(100 + i));
    buttons[i].PreSubclassWindow();
    buttons[i].SetStyle(CThemeButton::stylePush);
    buttons[i].m_bGradient = 1;
    // The index doubles as the look number, so the captions and bitmaps above are listed in the
    // order of the looks.
    buttons[i].SetLook(static_cast<UINT>(i));
    buttons[i].SetBitmap(bitmaps[i], RGB(255, 255, 255));
  }
  CThemeButton toggle;
  toggle.Create("Переключатель", WS_CHILD | WS_VISIBLE, CRect(8, 296, 160, 322), &page, 110);
  toggle.PreSubclassWindow();
  toggle.SetStyle(CThemeButton::styleToggle);
  toggle.SetCheck(TRUE);
  toggle.SetLook(CThemeButton::lookCentred);
  CThemeButton link;
  link.Create("www.example.ru", WS_CHILD | WS_VISIBLE, CRect(170, 296, 320, 322), &page, 111);
  link.PreSubclassWindow();
  link.SetStyle(CThemeButton::styleLink);
  link.SetLook(CThemeButton::lookLeft);
  shot.Take(&page);
}

// The flat styles (2, 4, 6, 8) at rest, hovered and checked, without and with the
// gradient, and a disabled button with its embossed bitmap and caption.
void TakeFlatButtons(ScreenShot& shot) {
  CWnd page;
  page.Create("FlatPage", "", WS_VISIBLE, CRect(0, 0, 580, 140), nullptr, 0);
  const UINT styles[] = {CThemeButton::styleFlat, CThemeButton::styleFlatArrow, CThemeButton::styleFlatSplit,
                         CThemeButton::styleFlatToggle};
  const char* captions[] = {"Плоская", "Со стрелкой", "Разделённая", "Переключатель"};
  CThemeButton buttons[3][4];
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 4; ++i) {
      CThemeButton& b = buttons[row][i];
      // Cells of the table are 136 x 30, stepped by 142 and 40. The ids run from 200 to 211, so
      // row 1, column 2 is 206.
      b.Create(captions[i], WS_CHILD | WS_VISIBLE, CRect(8 + i * 142, 8 + row * 40, 144 + i * 142, 38 + row * 40), &page,
               static_cast<UINT>(200 + row * 4 + i));
      b.PreSubclassWindow();
      b.SetStyle(styles[i]);
      // Only the third row has the gradient.
      b.m_bGradient = row == 2;
      b.SetLook(CThemeButton::lookLeft);
      b.SetBitmap(192, RGB(255, 255, 255));
      // The toggle is checked in the first and third rows and left unchecked in the hovered one.
      if (styles[i] == CThemeButton::styleFlatToggle) b.SetCheck(row != 1);
    }
  }
  // The middle row is under the mouse.
  for (CThemeButton& b : buttons[1]) WinTestDriver::Mouse(&b, WM_MOUSEMOVE, 5, 5);
  CThemeButton disabled;
  // The third row ends at 118, so this button starts at 120 and is only 18 pixels high to fit the
  // page's 140.
  disabled.Create("Недоступна", WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(8, 124 - 4, 144, 138), &page, 220);
  disabled.PreSubclassWindow();
  disabled.SetStyle(CThemeButton::stylePush);
  disabled.SetLook(CThemeButton::lookLeft);
  disabled.SetBitmap(193, RGB(255, 255, 255));
  shot.Take(&page);
}

// Icon buttons as the windows set them up, the keyboard on the second: OK and Cancel that
// show only their bitmaps, and a row of gradient icons.
void TakeFocusedIconButton(ScreenShot& shot) {
  CWnd page;
  page.Create("IconPage", "", WS_VISIBLE, CRect(0, 0, 250, 84), nullptr, 0);
  CThemeButton ok, cancel, icons[3];
  ok.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(8, 8, 68, 38), &page, IDOK);
  cancel.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(76, 8, 136, 38), &page, IDCANCEL);
  for (CThemeButton* b : {&ok, &cancel}) b->PreSubclassWindow();
  // Both buttons have empty captions; their pictures come from this call, not from SetBitmap as
  // for the icons below.
  SetOkCancelBitmaps(ok, cancel);
  const UINT bitmaps[] = {192, 193, 318};
  for (int i = 0; i < 3; ++i) {
    icons[i].Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(8 + i * 40, 46, 42 + i * 40, 76), &page,
                    static_cast<UINT>(300 + i));
    icons[i].PreSubclassWindow();
    icons[i].SetStyle(CThemeButton::stylePush);
    icons[i].m_bGradient = 1;
    icons[i].SetLook(CThemeButton::lookBitmap);
    icons[i].SetBitmap(bitmaps[i], RGB(255, 255, 255));
  }
  page.SetActiveWindow();
  WinTestDriver::Pump();
  // Focus is set after the page is active and all buttons exist, right before the picture is
  // taken.
  cancel.SetFocus();
  shot.Take(&page);
}

// The "Операции" menu of the waste-limits page, with a submenu and a grayed item, once
// without a strip and once with a stretched strip bitmap drawn here.
void TakeBitmapMenu(ScreenShot& shot, int stripWidth) {
  CWnd owner;
  owner.Create("Owner", "", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
  CMenu menu, sub;
  sub.CreatePopupMenu();
  sub.AppendMenu(MF_STRING, 21, "По видам отходов");
  sub.AppendMenu(MF_STRING, 22, "По объектам размещения");
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 11, "&Добавить лимит");
  menu.AppendMenu(MF_STRING, 12, "&Удалить лимит");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 13, "Копировать из прошлого года");
  menu.AppendMenu(MF_SEPARATOR);
  // For a popup item the id argument carries the submenu's handle. Detach hands that handle over,
  // so the destructor of sub does not destroy a menu that is now part of this one.
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&Заполнить");
  CBitmap strip;
  strip.CreateBitmap(24, 64);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&strip);
  TRIVERTEX corners[2];
  // Channels are 16 bits wide with the usual 8-bit value in the high byte: the gradient runs from
  // (48, 80, 144) to (160, 192, 240).
  corners[0].Red = 0x3000, corners[0].Green = 0x5000, corners[0].Blue = 0x9000;
  corners[1].x = 24, corners[1].y = 64;
  corners[1].Red = 0xA000, corners[1].Green = 0xC000, corners[1].Blue = 0xF000;
  GRADIENT_RECT mesh;
  dc.GradientFill(corners, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
  // GDI lets a bitmap be selected into one device context at a time, so this one must let go of
  // the strip before the menu draws from it.
  dc.DeleteDC();
  // A width of 0 also means no strip bitmap; 24 is the width of the bitmap drawn above.
  CBmpMenu bmp(stripWidth, FALSE, stripWidth ? &strip : nullptr, TRUE);
  bmp.Attach(menu.Detach());
  // TrackPopupMenu does not return until the menu closes, so the picture has to be queued
  // beforehand. CloseAll then ends the tracking. The captured locals are still alive, since the
  // call below runs within this function.
  WinTestDriver::Later([&] {
    bmp.GetBar()->SetHotItem(0);
    shot.Take(&bmp);
    bmp.CloseAll();
  });
  bmp.TrackPopupMenu(0, 20, 20, &owner);
}

}  // namespace kit_screens

REGISTER_SCREEN("kit_controls", kit_screens::TakeKitPage);
REGISTER_SCREEN("kit_flat_buttons", kit_screens::TakeFlatButtons);
REGISTER_SCREEN("focused_icon_button", kit_screens::TakeFocusedIconButton);
// The lambdas fix the strip width, as a screen function takes only the shot.
REGISTER_SCREEN("bitmap_menu", [](ScreenShot& shot) { kit_screens::TakeBitmapMenu(shot, 0); });
REGISTER_SCREEN("bitmap_menu_strip", [](ScreenShot& shot) { kit_screens::TakeBitmapMenu(shot, 24); });
