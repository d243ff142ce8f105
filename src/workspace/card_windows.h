#pragma once
// The windows of other subsystems that the buttons of the general-information page open.
// The window's own code installs its opener; while none is installed the button does
// nothing. Each runs modally over the parent.

#include <vector>

#include "model/enterprise_data.h"
#include "model/user_spr.h"
#include "platform/text/cstring.h"

class CWnd;

struct CardWindows {
  // The storm-water and the waste inventory on a copy of the record's list: true when
  // the window ended with OK and reports a change. The waste inventory opens on the
  // year's item when it holds one.
  bool (*stormInventory)(CWnd* parent, std::vector<StormCatchment>& catchments) = nullptr;
  bool (*wasteInventory)(CWnd* parent, std::vector<WasteInventoryYear>& inventory, int16_t year) = nullptr;
  // The enterprise's documents, by INN.
  void (*enterpriseDocs)(CWnd* parent, const CString& inn) = nullptr;
  // The contract list of the enterprise, for the logged-in user.
  void (*contractList)(CWnd* parent, const CString& inn, _USER_REC* user) = nullptr;
  // The organisation's document archive, by the INN, name and address of its first site.
  void (*docArchive)(CWnd* parent, const CString& inn, const CString& name, const CString& address,
                     _USER_REC* user) = nullptr;
};

extern CardWindows g_CardWindows;
