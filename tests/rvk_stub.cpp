// A stand-in for the outside library of the settings page's "IG": it writes what its
// entry received into the file that VORUN_RVK_LOG names.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
struct VorunFooParams {
  int32_t version;
  const char* texts[16];
  int32_t userId;
};

__attribute__((visibility("default"))) void vorun_foo(VorunFooParams params) {
  const char* log = std::getenv("VORUN_RVK_LOG");
  if (!log) return;
  FILE* out = std::fopen(log, "ab");
  if (!out) return;
  int others = 0;
  for (int i = 0; i < 16; ++i)
    if (i != 1 && i != 2 && i != 4 && params.texts[i] && *params.texts[i]) ++others;
  std::fprintf(out, "%d|%s|%s|%s|%d|%d\n", params.version, params.texts[1], params.texts[2], params.texts[4],
               params.userId, others);
  std::fclose(out);
}
}
