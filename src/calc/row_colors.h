#pragma once
// Background colours that the row calculations give the cells of their pages.

#include "platform/ui_services.h"

inline constexpr COLORREF kColorError = 0x0000FF;       // RGB(255, 0, 0): error or contradiction
inline constexpr COLORREF kColorOverLimit = 0x80FFFF;   // RGB(255, 255, 128): above its limit
inline constexpr COLORREF kColorOwnLimit = 0xC6FAC6;    // RGB(198, 250, 198): limit set by the calculation
inline constexpr COLORREF kColorGrey = 0xC8C8C8;        // RGB(200, 200, 200): computed cell
inline constexpr COLORREF kColorPlaced = 0x64FFC8;      // RGB(200, 255, 100): waste grid, set or used
inline constexpr COLORREF kColorOchre = 0x3296C8;       // RGB(200, 150, 50): waste grid, elsewhere
