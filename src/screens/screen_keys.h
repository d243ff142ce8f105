#pragma once
// screens --keys: the key sweep over every window that make screens draws, with the data
// its picture shows. Each control that takes the focus gets every key that acts
// window-wide (key_sweep.h); every message box is answered with its default button, every
// modal dialog a key opens ends as cancelled, every menu closes unchosen. A key that made
// its window leave is followed by a fresh run of the screen, which goes on from the key
// after it. The sweep fails when a file of the base changed under a key that pressed no
// button (Enter presses the default one, Space the focused one, Alt a mnemonic's) and
// answered no question with yes, as every key that saves does; when one key brought up
// an endless run of boxes; or when a screen could not be finished. A key that kills the
// program ends the run.

#include <string>
#include <vector>

// Sweeps the named screens (all when none is named); prints each screen's figures, the
// findings and the totals; the number of findings (screens not found among them).
int SweepScreenKeys(const std::vector<std::string>& names);
