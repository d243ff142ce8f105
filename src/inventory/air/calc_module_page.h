#pragma once
// The calculation modules of the air inventory: the descriptor that every module page
// carries (CalcPageParams), the page contract (CalcModulePage), the six modules in
// method order and the makers of their pages by method number.

#include <cstdint>
#include <memory>
#include <vector>

#include "office/word_disp.h"
#include "platform/text/cstring.h"
#include "platform/win/dialog.h"

struct AirInvVid;
class CalcModulePage;

// What a node or module page sends to the inventory tree.
enum : UINT {
  WM_INV_NODE_CHANGED = 0x3037,     // wParam -1, lParam the node
  WM_INV_PROCESS_CHANGED = 0x3039,  // wParam the grid row to select (-1: keep), lParam the process
};
// wParam of WM_INV_PROCESS_CHANGED that refreshes the grid without marking a change.
enum : WPARAM { kInvRefreshOnly = 20000 };

// The module descriptor at the head of every module page and of the waste-source pages.
struct CalcPageParams {
  uint8_t active = 0;       // in the tree's module list: the page is open now
  uint16_t year = 0;        // the waste pages' inventory year; 0 otherwise
  int32_t method = 0;       // 0 to 5 for the air modules
  CString name;             // shown in "Модуль" and written into the report
  CalcModulePage* page = nullptr;  // in the tree's module list: the open page
  HWND owner = nullptr;     // receives the page's notifications; none for the report
  AirInvVid* process = nullptr;    // the process the page edits; not owned
  void* source = nullptr;   // the waste source of the waste pages
  CString methodFile;       // the method file in the reference folder; empty for hand entry
};

// The module of each method, in the tree's order.
struct CalcModuleInfo {
  int32_t method;
  const char* name;
  const char* methodFile;
  UINT templateId;
};
const std::vector<CalcModuleInfo>& CalcModules();
// The tree's module list: one descriptor per module, in that order.
std::vector<CalcPageParams> BuildModuleList();

// A module page: a child dialog whose Enter and Escape do nothing. Every input it takes
// is stored at once into the process, every calculation replaces the process's
// substances and is reported to the owner with WM_INV_PROCESS_CHANGED. It works without
// an owner and without being shown, as the inventory report builds it.
class CalcModulePage : public CDialog {
 public:
  CalcModulePage(UINT templateId, int32_t method);

  CalcPageParams m_params;

  void OnOK() override {}
  void OnCancel() override {}
  // Methods 1 to 5: loads the method file once and fills the page's choice lists.
  virtual void InitLists() {}
  // Methods 1 to 5: shows the process; a method just chosen first writes the module's
  // defaults into the process and then calculates.
  virtual void ShowProcess(bool justChosen) { (void)justChosen; }
  // The module's part of the inventory calculation report; the heading by default.
  virtual void WriteFormulaLog(WordDriver& range);

 protected:
  // WM_INV_PROCESS_CHANGED to the owner, when there is one.
  void NotifyProcessChanged(int row);
};

// The heading of every module's formula log.
void WriteModuleHeading(WordDriver& range, const CString& moduleName);

// The page of a method, made by the module's own code; the module registers its maker
// (a null maker takes it away).
using CalcPageMaker = std::unique_ptr<CalcModulePage> (*)();
void RegisterCalcModulePage(int32_t method, CalcPageMaker maker);
// A new page of the method, null when no module of that number is there.
std::unique_ptr<CalcModulePage> MakeCalcModulePage(int32_t method);
