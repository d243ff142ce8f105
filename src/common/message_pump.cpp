/*
 * Keeps two shared flags and lets long operations pump waiting messages.
 */
#include "common/message_pump.h"

#include "platform/ui_services.h"

int32_t g_bKeepRunning = 0;
int32_t g_bBatchMode = 0;

int PumpPendingMessages() {
  UiPumpMessages();
  return 1;
}
