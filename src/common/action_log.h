#pragma once
// The records the program keeps of what happens: the action log (a line per user
// action, a file per user and month), error files (one per event) and the debug trace.

#include <cstdint>

void WriteActionLog(int32_t user, const char* text1, int32_t action, const char* text2);
void WriteErrorLog(uint32_t code, uint32_t subcode, const char* text);
void DebugTrace(const char* text, int32_t value1, int32_t value2);
