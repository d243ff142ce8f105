#pragma once
// The main window as the host of the workspace pages.

// Installs the host; the pages reach the main window through it from then on.
void InstallWorkspaceHost();
