#pragma once
// The platform's basic integer types, with their sizes there (LONG and DWORD are 32
// bits), shared by the window layer and the automation stand-in so that both can be
// included together.

#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using UINT = unsigned int;
using DWORD = uint32_t;
using LONG = int32_t;
// A colour as the platform holds it: red in the low byte, blue in the high byte.
using COLORREF = DWORD;
