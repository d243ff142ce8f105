#pragma once
// What the calculation modules share when they write a process's substances.

#include "model/air_inventory.h"

// A substance row of the code with the quarterly g/s and t; a value that is no number
// (infinite or undefined) is written as 0, as it would be kept in the file.
AirInvSubst MethodRow(int32_t code, const double (&g)[4], const double (&m)[4]);
// The averaging-period correction: a quarter's g/s times T / 1200 when its longest
// continuous run T lies strictly between 0 and 1200 seconds.
void ApplyAveragingPeriod(const AirInvVid& process, double (&g)[4]);

// The word of a module whose method tables hold no values for the chosen entry: it
// computes nothing then, rather than emissions of 0.
extern const char kMethodTablesEmpty[];
// A module's warning. A computation that runs again at every change of an input stays
// silent, so that no box takes the keys being typed; the one the user asks for says it.
void SayMethodWarning(bool asked, const char* text);
