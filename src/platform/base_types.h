#pragma once
// The basic integer types with their Windows sizes (LONG and DWORD are
// 32 bits) and COLORREF: all that the domain code, the window layer and the automation
// stand-in share. The window layer's own types, messages and styles are in
// platform/win/win_types.h.

#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using UINT = unsigned int;
using DWORD = uint32_t;
using LONG = int32_t;
// A colour as the platform holds it: red in the low byte, blue in the high byte.
using COLORREF = DWORD;
