#pragma once
// The rules of the general-information page that need no window: the warning colours,
// the registration badge, the municipality of the card and the regional office, the
// Alt-key texts, the municipality change, the state-registration switch, the period
// block's texts and the seeds of an empty inventory.

#include <cstdint>
#include <vector>

#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "platform/base_types.h"
#include "platform/text/cstring.h"
#include "refbooks/oktmo_spr.h"
#include "workspace/card_settings.h"

// The colours of a name, address or KPP box.
struct CardColours {
  COLORREF background;
  COLORREF text;
};
// Windows colour values 0x00BBGGRR.
constexpr COLORREF CardRgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
inline constexpr CardColours kSuspectColours{CardRgb(80, 0, 0), CardRgb(255, 255, 220)};
inline constexpr CardColours kSoundColours{CardRgb(255, 255, 223), CardRgb(80, 0, 0)};

// A name or address is suspect when tidying a copy would change it, finds it bad, or
// leaves fewer than 5 characters.
bool IsSuspectText(const CString& text);
CardColours TextColours(const CString& text);
// The KPP box is sound exactly when the KPP has 9 characters.
CardColours KppColours(const CString& kpp);

// The badge's text: RG of at least four digits, empty (the badge hidden) below 0.
CString RegistrationBadge(int32_t rg);

// The municipality shown on the card, with the message the fill gives (empty when none).
struct CardMunicipality {
  _OKTMO_REC rec;
  CString message;
};
inline constexpr char kBadCodes[] = "Не корректный номер ОКАТО/ОКТМО!\n\nИсправьте!";
inline constexpr char kSubjectCode[] = "Не корректный номер ОКАТО/ОКТМО!\nИли указан код субъекта!\n\nИсправьте!";
// Without M the record derives its codes (and an empty result leaves the boxes empty);
// with M the directory is asked, and a code found through one of the municipality's
// other codes replaces M (not marked as a change).
CardMunicipality ResolveMunicipality(EnterpriseData& site);

// RN from the office table when S is one of its subjects; true when RN was set.
bool ApplyRegionalOffice(EnterpriseData& site, const CardSettings& settings);

// The text that an Alt key puts into a box over the stored value: 'B' "ИП ", 'J' "ООО "
// for the name boxes, 'F' the address prefix for the address boxes; empty when the key
// does nothing in that kind of box.
enum class CardBox { LegalName, LegalAddress, ObjectName, ObjectAddress };
CString AltKeyText(CardBox box, UINT key, const CString& stored, const CardSettings& settings);

// The municipality chosen in the picker: false (nothing done) when its M is the site's.
// Otherwise "old - new" goes into the history (code 20) and M, O and S take its values.
bool ChangeMunicipality(EnterpriseFile& file, const _OKTMO_REC& chosen, int32_t user, const PeriodData* period);

// The state-registration box: on puts the placeholder code that keeps the block shown,
// off clears the certificate, its date, the code and the category.
void SetStateRegistration(EnterpriseData& site, bool on);
inline bool HasStateRegistration(const EnterpriseData& site) { return !site.KO.IsEmpty() || !site.NP.IsEmpty(); }

// The texts of the period block (economic region, water basin) from the coefficient
// reference; a basin below 1 is first set to the default one (not marked as a change).
CString EconomicRegionText(int16_t ie);
CString WaterBasinText(PeriodData& period);

// An empty inventory gets one year of the given calendar year with its skeleton: for the
// air a workshop, a section, a source and a process; for the waste one source.
void SeedAirInventory(std::vector<AirInventoryYear>& inventory, int16_t year);
void SeedWasteInventory(std::vector<WasteInventoryYear>& inventory, int16_t year);
// The waste inventory gets a year of its own, with one source, when it has none of it.
void SeedWasteInventoryYear(std::vector<WasteInventoryYear>& inventory, int16_t year);
// The year the air and waste inventories open on: the period's, the calendar year
// without a period.
int16_t InventoryOpenYear(const PeriodData* period);

// The air inventory as its file text, to tell whether a window changed it.
CString AirInventoryText(const std::vector<AirInventoryYear>& inventory);
