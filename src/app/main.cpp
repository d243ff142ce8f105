// The program's entry point: the application object runs the program.

#include "app/vorun_app.h"

int main() {
  CVorunApp application;
  return application.Run();
}
