// The program's entry point.

#include <clocale>
#include <cstdio>

#include "platform/sys/system_info.h"

int main() {
  // The C library's numbers always use "."; only the character types follow the user.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_NUMERIC, "C");
  std::printf("vorun: %s\n", GetProgramFolder().GetString());
  return 0;
}
