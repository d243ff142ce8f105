#pragma once
// The main window's further commands: the five buttons, the items of menu 338 and the
// appended system-menu commands. Each command checks, in this order, that a user is
// logged in, the user's role and that no enterprise is open, and refuses with its own
// text; the check runs in the command itself, whatever its control shows. A command
// whose window another part of the program provides opens it through the table of
// command windows.

#include <functional>

#include "model/user_spr.h"
#include "platform/text/cstring.h"

enum : unsigned {
  // Buttons.
  IDC_BTN_REFBOOKS = 1088,  // "P"
  IDC_BTN_EXCHANGE = 1094,  // "X"
  IDC_BTN_REGISTRY = 1095,  // "R"
  IDC_BTN_MENU = 1096,      // "m"
  IDC_BTN_IMPORT = 1097,    // "I"
  // Menu 338.
  ID_MENU_SUFD = 32806,
  ID_MENU_DOC_REPORTS = 32807,
  ID_MENU_CONTRACT_REPORTS = 32808,
  ID_MENU_GROUP = 32809,
  ID_MENU_EGRUL = 32810,
  ID_MENU_DEBUG = 32811,
  // System menu.
  IDM_ABOUTBOX = 201,
  IDM_ADMIN = 203,
  IDM_GROUP = 204,
  IDM_IMPORT_XML = 304,
};

enum : unsigned { IDR_MAIN_MENU = 338, IDS_NO_RIGHTS = 32783 };

extern const char kNeedLogin[];     // "Необходима авторизация!"
extern const char kCloseBasesFirst[];  // the group-processing refusal while an enterprise is open

struct CommandCheck {
  bool allowed = false;
  CString refusal;  // the message to show; empty when refused silently or allowed
};

// Whether the command may run for the user (null: nobody logged in) with or without an
// open enterprise. An id that is not a command of the table is allowed.
CommandCheck CheckMainCommand(unsigned id, const _USER_REC* user, bool enterpriseOpen);

// The windows of the commands, set by the parts of the program that provide them.
using CommandWindow = std::function<void()>;
void SetCommandWindow(unsigned id, CommandWindow open);
// Runs the command's window; false when none is set.
bool OpenCommandWindow(unsigned id);
