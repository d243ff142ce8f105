#pragma once
// The documents the office layer would have shown, recorded instead of opened.

#include <string>
#include <vector>

inline std::vector<std::string> g_shown;
inline void RecordShown(const char* path) { g_shown.push_back(path); }
