/*
 * Gives two windows the same button, label and date picker settings, and runs the list window over
 * entries the caller supplies. ChooseFromList answers with a position, not an id; since UserItems
 * keeps the order of g_Users.users, that position also finds the user there as long as the user
 * list has not changed in between.
 */
#include "contracts/windows/contract_window_kit.h"

#include "model/user_spr.h"
#include "platform/ui_services.h"
#include "platform/win/date_time_ctrl.h"
#include "ui/label_ctrl.h"
#include "ui/list_window.h"
#include "ui/themed_button.h"

void LookOkCancel(CThemeButton& ok, CThemeButton& cancel) {
  for (CThemeButton* button : {&ok, &cancel}) {
    button->SetStyle(CThemeButton::stylePush);
    button->SetLook(CThemeButton::lookBitmap);
  }
  ok.SetBitmap(205, RGB(255, 255, 255));
  cancel.SetBitmap(279, RGB(255, 255, 255));
}

void LookAdminLabel(LinkLabel& label) {
  label.SetFaceName("System", 204).SetPointSize(12).SetBold(TRUE).SetUnderline(TRUE).SetTextColour(RGB(180, 0, 0));
  label.ShowWindow(SW_HIDE);
}

void PrepareDatePickers(std::initializer_list<CDateTimeCtrl*> pickers) {
  const CTime low(1990, 1, 1, 0, 0, 0), high(2038, 1, 1, 0, 0, 0);
  for (CDateTimeCtrl* picker : pickers) {
    picker->SetRange(&low, &high);
    picker->SetFormat("dd.MM.yyyy");
  }
}

std::vector<_ID_NAME_ITEM> UserItems() {
  std::vector<_ID_NAME_ITEM> users;
  for (const _USER_REC& user : g_Users.users) {
    _ID_NAME_ITEM item;
    item.i = user.id;
    // Both text fields get the name, so the entry reads the same whichever of them is shown.
    item.ni = item.nr = user.name;
    users.push_back(item);
  }
  return users;
}

int ChooseFromList(CWnd* parent, const std::vector<_ID_NAME_ITEM>& items) {
  if (items.empty()) {
    AfxMessageBox("Данные отсутствуют.");
    return -1;
  }
  ListWindow list(parent);
  list.m_vItems = items;
  if (list.DoModal() != IDOK) return -1;
  // The position is checked against the caller's items even after OK, so a result other than -1
  // can index them directly.
  return list.m_nChosen >= 0 && list.m_nChosen < static_cast<int>(items.size()) ? list.m_nChosen : -1;
}
