/*
 * Builds the settings in two layers: the built-in values come first, and each then serves as the
 * fallback when its key is read from the ini file.
 */
#include "workspace/card_settings.h"

#include <cstdlib>

#include "platform/sys/file_system.h"
#include "platform/sys/ini_file.h"

// Set during static initialisation, so initialisers in other source files must not rely on it.
CardSettings g_CardSettings = DefaultCardSettings();

CardSettings DefaultCardSettings() {
  CardSettings settings;
  settings.offices[0] = {52, "Волжско-Окское межрегиональное управление Росприроднадзора"};
  settings.offices[1] = {33, "Волжско-Окское межрегиональное управление Росприроднадзора"};
  settings.addressPrefix = "603000, Нижегородская обл., г. Нижний Новгород, ";
  return settings;
}

CardSettings LoadCardSettings(const char* programFolder) {
  CardSettings settings = DefaultCardSettings();
  // The name is appended directly, so programFolder has to end with a separator.
  const CString ini = CString(programFolder) + "vorun.ini";
  if (!FileExists(ini)) return settings;
  const char* subjectKeys[] = {"subject1", "subject2"};
  const char* officeKeys[] = {"office1", "office2"};
  for (int i = 0; i < 2; ++i) {
    RegionalOffice& office = settings.offices[i];
    const long subject = GetPrivateProfileInt("CARD", subjectKeys[i], office.subject, ini);
    // The range is checked before narrowing: 152 is refused and the built-in subject stays. 0 is
    // accepted and switches the slot off.
    if (subject >= 0 && subject < 100) office.subject = static_cast<int16_t>(subject);
    office.name = GetPrivateProfileString("CARD", officeKeys[i], office.name, ini).Left(90);
  }
  settings.addressPrefix = GetPrivateProfileString("CARD", "address_prefix", settings.addressPrefix, ini);
  // The ini reader trims the value; the prefix always ends with a blank.
  if (!settings.addressPrefix.IsEmpty() && settings.addressPrefix.Right(1) != " ") settings.addressPrefix += " ";
  return settings;
}
