#pragma once
// Who may change the shared facility lists, and which subject the facility pages show.
// The operations check these themselves; the controls only follow them.

#include <cstdint>

#include "model/user_spr.h"

// The user the main window has logged in (the record of g_Users it marked), null while
// nobody is logged in.
const _USER_REC* LoggedInUser();
// The logged-in user has the administrator role.
bool LoggedInIsAdmin();
// The logged-in user has the id that may edit the shared cards.
bool LoggedInIsCardEditor();
// That id: key "card_user_id" of section "SPRAV" of vorun.ini in the program folder;
// 1 when the key is missing.
int32_t CardEditorUserId();

// The subject whose landfills and receivers the pages list: the installation's own
// region, which start-up puts into the region defaults.
int16_t FacilityPagesSubject();

// The refusal of an operation the user has no right to.
inline constexpr char kNoRightsText[] = "Отсутствуют необходимые права.";
