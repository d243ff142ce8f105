/*
 * Decides whether a main window command may run and opens the window registered for it.
 * CheckMainCommand looks the command up in kRules and tests login, role and open enterprise in
 * that order, so the first failure gives the refusal text. OpenCommandWindow makes none of these
 * checks itself.
 */
#include "app/main_commands.h"

#include <map>

#include "platform/string_resources.h"

const char kNeedLogin[] = "Необходима авторизация!";
const char kCloseBasesFirst[] = "Для выполнения групповых обработок необходимо\nзакрыть все базы предприятий!";

namespace main_commands {

// Role n is bit n, so kRole1 | kRole2 is 2 + 4 = 6. Zero means no restriction, not that nobody is
// allowed.
enum : unsigned { kAnyRole = 0, kRole1 = 1u << 1, kRole2 = 1u << 2, kRole3 = 1u << 3 };
enum NoUser { kNoUserNeeded, kSilent, kLoginText, kRightsText };

struct Rule {
  unsigned id;
  NoUser noUser;     // what a command asked with nobody logged in does
  unsigned roles;    // the roles allowed; kAnyRole for all
  bool noEnterprise; // refused while an enterprise is open
};

const Rule kRules[] = {
    {IDC_BTN_REFBOOKS, kLoginText, kAnyRole, false},
    {IDC_BTN_EXCHANGE, kLoginText, kRole1 | kRole2, false},
    {IDC_BTN_REGISTRY, kLoginText, kAnyRole, false},
    {IDC_BTN_MENU, kLoginText, kAnyRole, false},
    {IDC_BTN_IMPORT, kLoginText, kAnyRole, false},
    {ID_MENU_SUFD, kRightsText, kRole1 | kRole2, false},
    {ID_MENU_DOC_REPORTS, kRightsText, kAnyRole, false},
    {ID_MENU_CONTRACT_REPORTS, kLoginText, kAnyRole, false},
    {ID_MENU_GROUP, kRightsText, kAnyRole, true},
    {ID_MENU_EGRUL, kLoginText, kRole1, false},
    {ID_MENU_DEBUG, kLoginText, kAnyRole, false},
    {IDM_ABOUTBOX, kNoUserNeeded, kAnyRole, false},
    {IDM_ADMIN, kRightsText, kAnyRole, false},
    {IDM_GROUP, kRightsText, kAnyRole, true},
    {IDM_IMPORT_XML, kSilent, kRole1 | kRole3, false},
};

CString NoRightsText() { return LoadStringResource(IDS_NO_RIGHTS); }

std::map<unsigned, CommandWindow>& Windows() {
  static std::map<unsigned, CommandWindow> windows;
  return windows;
}

const bool noRightsRegistered = RegisterStrings({{IDS_NO_RIGHTS, "Отсутствуют необходимые права."}});

}  // namespace main_commands

CommandCheck CheckMainCommand(unsigned id, const _USER_REC* user, bool enterpriseOpen) {
  using namespace main_commands;
  CommandCheck check;
  const Rule* rule = nullptr;
  for (const Rule& r : kRules)
    if (r.id == id) rule = &r;
  // A command without a rule is allowed, even with nobody logged in.
  if (!rule) {
    check.allowed = true;
    return check;
  }
  // For kSilent the refusal stays empty: the command is not allowed, but there is no text to show.
  if (!user && rule->noUser != kNoUserNeeded) {
    if (rule->noUser == kLoginText) check.refusal = kNeedLogin;
    if (rule->noUser == kRightsText) check.refusal = NoRightsText();
    return check;
  }
  // The role is limited to 0 to 15 before it is used as a shift count, because shifting by a
  // negative or too large number is undefined. A role outside that range fails every rule that
  // names roles.
  const bool roleKnown = user && user->rol >= 0 && user->rol < 16;
  if (user && rule->roles != kAnyRole && !(roleKnown && (rule->roles & (1u << user->rol)))) {
    check.refusal = NoRightsText();
    return check;
  }
  if (rule->noEnterprise && enterpriseOpen) {
    check.refusal = kCloseBasesFirst;
    return check;
  }
  check.allowed = true;
  return check;
}

void SetCommandWindow(unsigned id, CommandWindow open) { main_commands::Windows()[id] = std::move(open); }

// False tells the caller that no window is set for the command, so nothing was opened.
bool OpenCommandWindow(unsigned id) {
  auto& windows = main_commands::Windows();
  auto found = windows.find(id);
  if (found == windows.end() || !found->second) return false;
  found->second();
  return true;
}
