#pragma once
// screens --keys: the key sweep over every window that make screens draws, with the data
// its picture shows. Each control that takes the focus gets every key that acts
// window-wide (key_sweep.h), the page keys first while the window is as it was made;
// every message box is answered with its default button, every modal dialog a key opens
// ends as cancelled, every menu closes unchosen. A key that made its window leave, or did
// what it must not, is followed by a fresh run of the screen, which goes on from the key
// after it. The sweep fails when a file of the base changed under a key that pressed no
// button (Enter presses the default one, Space the focused one, Alt a mnemonic's) and
// answered no question with yes, as every key that saves does; when such a key changed
// a control's value (an edit's text, a date, a list's chosen row, a choice, a check),
// other than by choosing a tab, whose pages show their own values, by giving another
// control the focus (not a page key), or as a key the program gives a meaning of its own
// (F12, Alt with B, F or J); when one key brought up an endless run of boxes; when a key
// sent to a box (each box of a text first seen, with the keys that answer no box) answered
// it, opened a menu or a window behind it or changed a control; or when a screen could
// not be finished. A key that kills the program ends the run.

#include <string>
#include <vector>

// Sweeps the named screens (all when none is named); prints each screen's figures, the
// findings and the totals; the number of findings (screens not found among them).
int SweepScreenKeys(const std::vector<std::string>& names);
