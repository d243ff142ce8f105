#pragma once
// The storm-water inventory's windows in the rest of the program: the section page of
// the workspace, the card's "Ливневка" and the reference-book window's concentration edit.

void InstallStormWindows();
