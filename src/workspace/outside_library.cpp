#include "workspace/outside_library.h"

#include <dlfcn.h>

#include <string>

#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

void CallOutsideLibrary(int32_t userId) {
  const std::string path = NativePath(g_ProgramFolder + "rvk.dll");
  // A path with a slash is never searched for along the library path.
  void* library = path.find('/') == std::string::npos ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    AfxMessageBox("Err load dll");
    return;
  }
  auto entry = reinterpret_cast<VorunFooEntry>(dlsym(library, "vorun_foo"));
  if (!entry) {
    AfxMessageBox("Err get foo");
    dlclose(library);
    return;
  }
  const CString programFolder = g_ProgramFolder, dataFolder = _base_patch, books = _sprav_patch;
  VorunFooParams params{};
  params.version = 1;
  for (const char*& text : params.texts) text = "";
  params.texts[1] = programFolder;
  params.texts[2] = dataFolder;
  params.texts[4] = books;
  params.userId = userId;
  entry(params);
  dlclose(library);
}
