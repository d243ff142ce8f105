// Every bench runs in a process set up as the program's own (src/app/main.cpp).

#include "platform/sys/system_info.h"

namespace {
const bool kSetUp = (KeepFreedMemory(), true);
}  // namespace
