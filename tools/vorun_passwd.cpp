// vorun-passwd: prints the salted stored form of a password for the attribute acros of a
// user in param.xml. The password is read at a prompt, without echo on a terminal, as
// UTF-8 (the terminal's text) and hashed as the cp1251 text the program's login sees.

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "common/user_password.h"
#include "platform/text/cp1251.h"

namespace {

// One line from standard input; echo is switched off while a terminal is read.
bool ReadPassword(std::string& line) {
  bool terminal = isatty(STDIN_FILENO);
  termios saved{};
  if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    quiet.c_lflag &= ~ECHO;
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::cerr << "Password: " << std::flush;
  bool ok = static_cast<bool>(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << '\n';
  }
  return ok;
}

}  // namespace

int main() {
  std::string typed;
  if (!ReadPassword(typed) || typed.empty()) {
    std::cerr << "vorun-passwd: no password given\n";
    return 1;
  }
  std::string password = cp1251::FromUtf8(typed);
  if (cp1251::ToUtf8(password) != typed) {
    std::cerr << "vorun-passwd: the password has characters that Windows-1251 cannot hold\n";
    return 1;
  }
  CString stored = MakePbkdf2Password(password);
  if (stored.IsEmpty()) {
    std::cerr << "vorun-passwd: no random salt could be had\n";
    return 1;
  }
  std::cout << stored.GetString() << '\n';
  return 0;
}
