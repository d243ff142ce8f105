#pragma once
// The exchange imports' wait window: a CWaitDlg with the import's text.

void InstallImportWaitWindow();
