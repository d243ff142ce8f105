#pragma once
// The outside library of the settings page's "IG": "rvk.dll" of the program folder,
// loaded by its absolute path only, and its entry "vorun_foo", called once with a
// parameter block by value.

#include <cstdint>

#include "platform/text/cstring.h"

extern "C" {
struct VorunFooParams {
  int32_t version;         // 1
  const char* texts[16];   // cp1251; 1 program folder, 2 data folder, 4 reference books
  int32_t userId;
};
typedef void (*VorunFooEntry)(VorunFooParams params);
}

// Loads the library, calls its entry and unloads it: "Err load dll" when the library
// cannot be loaded, "Err get foo" when it has no entry.
void CallOutsideLibrary(int32_t userId);
