#pragma once
// The program's shared state, alive from start to end: the folders of the data tree
// and their vorun.ini overrides, the host name, the version text, the budget
// classification codes of the payment kinds, the open enterprise's INN, the current
// period and the flags of unsaved changes.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/text/cstring.h"

// Folders, each ending with a backslash.
extern CString g_ProgramFolder;
extern CString g_LogFolder;       // program folder + "log\\"
extern CString g_TempFolder;      // program folder + "DTEMP\\"
extern CString _base_patch;       // data folder
extern CString _template_patch;   // templates
extern CString _sprav_patch;      // reference books
extern CString _dog_patch;        // contracts
extern CString _pl_fact_patch;    // payer payment files
extern CString g_UserDataFolder;  // default data folder + "UserData\\"; no ini key
extern CString _ex_data_patch;    // external data
extern CString _norm_patch;       // norms
extern CString _doc_patch;        // documents
extern CString _task_patch;       // tasks
extern CString _kazn_src;         // treasury source files
extern CString _archive_patch;    // archive
extern CString g_UserTempFolder;  // temp folder + user number + "\\", set by the main window

extern CString g_HostName;     // set at start-up
extern CString g_UserName;     // the logged-in user's name; empty before a login
// The holder text of this workstation's locks, which "Занят: " shows to another: the
// user and the workstation ("Иванова (vm)"), the workstation alone before a login.
CString LockHolderText();
extern CString g_VersionText;  // set by the main window

// Budget classification codes of the payment kinds.
inline constexpr char g_KbkGeneral[] = "04811201000010000120";         // one kind for all
inline constexpr char g_KbkAirStationary[] = "04811201010016000120";   // kind 1
inline constexpr char g_KbkAirMobile[] = "04811201020016000120";       // kind 2
inline constexpr char g_KbkDischarge[] = "04811201030016000120";       // kind 3
inline constexpr char g_KbkWaste[] = "04811201041016000120";           // kind 4
inline constexpr char g_KbkAssociatedGas[] = "04811201070016000120";   // kind 6
inline constexpr char g_KbkMunicipalWaste[] = "04811201042016000120";  // kind 7

extern CString g_CurInn;          // INN of the enterprise whose site was opened last
extern int32_t g_CurPeriodIndex;  // current period of the open file; -1 when none
extern uint8_t g_bDataChanged;    // unsaved changes in the open enterprise file
extern uint8_t g_bHeaderChanged;  // unsaved changes in the enterprise's own details

// Keeps g_bDataChanged as it was when made: showing or reloading data is no user's change.
class KeepDataChangedFlag {
 public:
  KeepDataChangedFlag() : saved_(g_bDataChanged) {}
  ~KeepDataChangedFlag() { g_bDataChanged = saved_; }
  KeepDataChangedFlag(const KeepDataChangedFlag&) = delete;
  KeepDataChangedFlag& operator=(const KeepDataChangedFlag&) = delete;

 private:
  uint8_t saved_;
};

// Sets every folder to its default under the program folder (a path with a closing
// separator) and creates the log and temporary folders.
void SetDefaultFolders(const char* programFolder);
// The data folders by their keys of vorun.ini's section PATCH, in the order they are read.
struct DataFolder {
  const char* key;
  CString* folder;
};
std::span<const DataFolder> DataFolders();
// Applies the PATCH keys of vorun.ini in the program folder to the folders.
void LoadFolderSettings();
// Creates the data folders of the settings, and the history folder in the data folder,
// so that a fresh tree keeps what the program writes.
void CreateProgramFolders();
// Deletes the named plain files of the user's temporary folder (what the caller itself
// put there; the user's other files stay); false when that folder is refused (not under
// "\\DTEMP\\", or reached through a symbolic link).
bool ClearTempFiles(const std::vector<CString>& names);
// Opens the user's temporary folder, made (for the user alone) when missing: it must be
// a folder of the user's own and no link. -1, with the message of the refusal, when not.
int OpenUserTempFolder();
