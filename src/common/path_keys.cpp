#include "common/path_keys.h"

bool IsSafePathKey(const char* key, int maxLength) {
  if (key == nullptr || *key == '\0') return false;
  int n = 0;
  for (; key[n] != '\0'; ++n)
    if (key[n] < '0' || key[n] > '9' || n >= maxLength) return false;
  return true;
}

bool IsSafeSiteNumber(int site) { return site >= 0 && site <= 9999; }
