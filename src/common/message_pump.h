#pragma once
// Long operations run on the user-interface thread: they pump pending messages after
// each item, so the windows stay alive, and stop when the continue flag is cleared.

#include <cstdint>

// 1 while a long operation may go on; the wait window's "Отмена" clears it.
extern int32_t g_bKeepRunning;
// 1 while a batch job runs; inner steps then keep their message boxes silent.
extern int32_t g_bBatchMode;

// Handles the messages that wait, without waiting for more; always 1.
int PumpPendingMessages();
