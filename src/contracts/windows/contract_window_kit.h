#pragma once
// What the contract card and the payment document window share: the looks of their OK
// and Cancel buttons and of the "Администратор" label, their date pickers, and the
// generic list window over a list of entries or over the users.

#include <initializer_list>
#include <vector>

#include "common/id_name_item.h"

class CDateTimeCtrl;
class CThemeButton;
class CWnd;
class LinkLabel;

void LookOkCancel(CThemeButton& ok, CThemeButton& cancel);
// Bold, underlined, 12-point "System" in dark red; hidden until the mode is on.
void LookAdminLabel(LinkLabel& label);
// 01.01.1990 to 01.01.2038, shown as days.
void PrepareDatePickers(std::initializer_list<CDateTimeCtrl*> pickers);
// One entry per user of the installation, in list order: id and name.
std::vector<_ID_NAME_ITEM> UserItems();
// The list window over the entries; the chosen entry, -1 when none. An empty list shows
// "Данные отсутствуют." instead.
int ChooseFromList(CWnd* parent, const std::vector<_ID_NAME_ITEM>& items);
