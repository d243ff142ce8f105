#pragma once
// The application object: prepares the folders and the host name, starts the payer
// loader, runs the main window and, once it has closed, stops the loader so that the
// program never ends under a running thread.

#include "platform/text/cstring.h"
#include "platform/win/win_app.h"

// The reference-book window behind the main window's "P" and system command 203, its
// pickers, the rights it reads from the logged-in user and its settings.
void RegisterRefBookWindows(const char* programFolder);
// The windows that open an organisation's document archive.
void RegisterArchiveWindows();
// The enterprise documents window behind every "Документы": the search window's, the
// general-information page's, the enterprise details' and the sites window's.
void RegisterDocumentWindows();
// The import wizard behind the main window's "I".
void RegisterImportWizard();
// The main window's "X" opens the data-exchange window over the whole base.
void RegisterExchangeWindows();
// The payer registry behind "R" and the enterprise search's "ИНН".
void RegisterRegistryWindows();
// The menu's "Документы СУФД" opens the treasury documents window.
void RegisterTreasuryWindows();
// The menu's and the system menu's "Групповые обработки" open the group-processing window.
void RegisterGroupWindows();
// The import windows of the system menu: "Импорт XML" opens the kept XML data import window.
void RegisterImportWindows();
// The enterprise details' task window and task type titles, the registry's task type
// picker and the group window's task and contract type windows.
void RegisterTaskWindows();
// The contract list of an enterprise from its general-information page, its details and
// the enterprise search.
void RegisterContractWindows();

class CVorunApp : public CWinApp {
 public:
  // The program folder is the executable's unless one is given (with a closing separator).
  explicit CVorunApp(const char* programFolder = nullptr);
  ~CVorunApp() override;
  // Runs the program; FALSE, so that no message loop follows.
  BOOL InitInstance() override;

 private:
  CString programFolder_;
};
