// A race planted on purpose in code of our own that a thread of the office's runtime
// runs, as the office's connection threads run our listeners. Under ThreadSanitizer with
// tests/tsan.supp it must still be reported: the suppressions pass over races inside the
// office's libraries only. The program itself ends with 0.

#include <atomic>

#include <osl/thread.h>

namespace {

int g_planted = 0;  // written by two threads without a lock
// Makes the office thread write after the main thread in time; relaxed, so that the
// checker sees no ordering between the two writes.
std::atomic<bool> g_mainWrote{false};

// Ours, started by the office's thread library.
void SAL_CALL TouchFromOfficeThread(void*) {
  while (!g_mainWrote.load(std::memory_order_relaxed)) {
  }
  ++g_planted;
}

}  // namespace

int main() {
  oslThread thread = osl_createThread(&TouchFromOfficeThread, nullptr);
  ++g_planted;
  g_mainWrote.store(true, std::memory_order_relaxed);
  osl_joinWithThread(thread);
  osl_destroyThread(thread);
  return 0;
}
