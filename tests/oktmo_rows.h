#pragma once
// A municipality row of the directory in one line, for the tests that build the
// directory in memory.

#include <cstdint>

#include "refbooks/oktmo_spr.h"

inline _OKTMO_REC Municipality(const char* M, const char* O, const char* N, const char* P, int32_t B,
                               const char* older = "") {
  _OKTMO_REC m;
  m.M = M;
  m.O = O;
  m.N = N;
  m.P = P;
  m.B = B;
  m.M1 = older;
  return m;
}
