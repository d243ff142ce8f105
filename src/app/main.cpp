// The program's entry point: the application object runs the program.

#include "app/vorun_app.h"
#include "platform/sys/system_info.h"

int main() {
  KeepFreedMemory();
  CVorunApp application;
  return application.Run();
}
