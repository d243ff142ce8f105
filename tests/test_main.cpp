// The test main: fixes the environment every test relies on, so local midnights,
// number separators and message boxes are the same on every machine.

#include <clocale>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  setenv("TZ", "Europe/Moscow", 1);
  tzset();
  // No user numeric locale: the program's decimal separator falls back to ",".
  unsetenv("LC_ALL");
  unsetenv("LC_NUMERIC");
  unsetenv("LANG");
  std::setlocale(LC_ALL, "C");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
