#pragma once
// The settings of the general-information page that belong to the installation: the
// regional offices of the supervisory authority by the subjects they serve, and the
// postal-address prefix that Alt+F puts before an address. Section "CARD" of vorun.ini
// in the program folder (keys "subject1", "office1", "subject2", "office2",
// "address_prefix"); a missing key keeps the built-in value.

#include <cstdint>

#include "platform/text/cstring.h"

struct RegionalOffice {
  int16_t subject = 0;  // subject code of the Russian Federation
  CString name;         // full name of the office, one line of up to 90 characters
};

struct CardSettings {
  RegionalOffice offices[2];
  CString addressPrefix;  // postcode, region and town, ending with a blank
};

// The built-in values.
CardSettings DefaultCardSettings();
CardSettings LoadCardSettings(const char* programFolder);

// What the page uses; the built-in values until the main window loads the settings.
extern CardSettings g_CardSettings;
