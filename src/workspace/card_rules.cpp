/*
 * Works out what the general-information page shows and how its record changes, using the records
 * passed in and the shared directories. Some functions only derive a text or a colour, but two
 * that look like plain lookups also write: ResolveMunicipality can replace M, and WaterBasinText
 * can set IV. The seeding functions add to an inventory only what is absent, so calling them again
 * does no harm to existing entries.
 */
#include "workspace/card_rules.h"

#include <cstdlib>

#include "common/text_utils.h"
#include "refbooks/coef_ref.h"
#include "refbooks/ref_lookups.h"

bool IsSuspectText(const CString& text) {
  // TextTidy edits its argument, so it gets a copy, and the length is that of the tidied text.
  CString copy = text;
  bool changed = false, suspicious = false;
  TextTidy(copy, changed, suspicious);
  return changed || suspicious || copy.GetLength() < 5;
}

CardColours TextColours(const CString& text) { return IsSuspectText(text) ? kSuspectColours : kSoundColours; }

CardColours KppColours(const CString& kpp) { return kpp.GetLength() == 9 ? kSoundColours : kSuspectColours; }

CString RegistrationBadge(int32_t rg) {
  CString text;
  // The precision pads with zeros and never cuts: 42 gives "0042", 12345 stays as it is.
  if (rg >= 0) text.Format("%.4ld", static_cast<long>(rg));
  return text;
}

CardMunicipality ResolveMunicipality(EnterpriseData& site) {
  CardMunicipality result;
  if (site.M.IsEmpty()) {
    // Zero means that no codes could be derived; O goes into the result so that the card still
    // shows what the record holds.
    if (site.set_S_from_M() == 0) {
      result.message = kBadCodes;
      result.rec.N = "ОКТМО НЕ СОПОСТАВЛЕНО!";
      result.rec.O = site.O;
    }
    return result;
  }
  result.rec = OKTMO_SPR.FindMunicipality(site.M, true);
  const CString& found = result.rec.M;
  // The last nine digits tell a municipality from a whole subject: "22537000106" leaves 537000106,
  // while "22000000000" leaves 0. A code that was not found and came back empty also gives 0,
  // which is why the message names both causes.
  if (std::atoll(found.Right(9)) == 0) result.message = kSubjectCode;
  if (result.rec._stat == 4) site.M = found;
  return result;
}

bool ApplyRegionalOffice(EnterpriseData& site, const CardSettings& settings) {
  for (const RegionalOffice& office : settings.offices) {
    // Subject 0 marks an unused slot, so a site whose S is 0 matches no office. The first matching
    // office wins.
    if (office.subject != 0 && office.subject == site.S) {
      site.RN = office.name;
      return true;
    }
  }
  return false;
}

CString AltKeyText(CardBox box, UINT key, const CString& stored, const CardSettings& settings) {
  const bool name = box == CardBox::LegalName || box == CardBox::ObjectName;
  if (name && key == 'B') return "ИП " + stored;
  if (name && key == 'J') return "ООО " + stored;
  if (!name && key == 'F') return settings.addressPrefix + stored;
  return CString();
}

bool ChangeMunicipality(EnterpriseFile& file, const _OKTMO_REC& chosen, int32_t user, const PeriodData* period) {
  EnterpriseData& site = file.OBJ;
  if (chosen.M == site.M) return false;
  CString text;
  // The history line has to be built before M is overwritten, or the old code would be lost.
  text.Format("%s - %s", static_cast<const char*>(site.M), static_cast<const char*>(chosen.M));
  file.log_action(20, user, period, text);
  site.M = chosen.M;
  site.O = chosen.O;
  site.S = static_cast<int16_t>(chosen.subj);
  return true;
}

// HasStateRegistration looks at KO and NP: the placeholder makes it true, and switching off has to
// empty both to make it false. Switching on replaces a code already held.
void SetStateRegistration(EnterpriseData& site, bool on) {
  if (on) {
    site.KO = "Код Объекта";
    return;
  }
  site.NP.Empty();
  site.DP = CTime();
  site.KO.Empty();
  site.KT = 0;
}

CString EconomicRegionText(int16_t ie) {
  const int at = IndexOfEcoRegion(ie);
  return at < 0 ? CString("не определен") : ec_reg_v[static_cast<size_t>(at)].name;
}

CString WaterBasinText(PeriodData& period) {
  // The default has to be set before the search, since the cast to unsigned would turn -1 into
  // 65535.
  if (period.IV < 1) period.IV = _KOEF_DEFAULT.d_bassein;
  const int at = IndexOfWaterBasin(static_cast<uint16_t>(period.IV));
  if (at < 0) return "не определен";
  const BasinCoef& basin = koef_v[static_cast<size_t>(at)];
  CString text;
  text.Format("%s | %s | %s", static_cast<const char*>(basin.name_m), static_cast<const char*>(basin.name_r),
              static_cast<const char*>(basin.name_o));
  return text;
}

namespace card_rules {

template <class Item>
Item SeedItem(int32_t level, const char* name) {
  Item item;
  // Every seeded item is the first of its list, hence the number 1.
  item.kind = level;
  item.I = 1;
  item.N = name;
  return item;
}

}  // namespace card_rules

int16_t InventoryOpenYear(const PeriodData* period) {
  return period ? period->Y : static_cast<int16_t>(CTime::GetCurrentTime().GetYear());
}

void SeedAirInventory(std::vector<AirInventoryYear>& inventory, int16_t year) {
  if (!inventory.empty()) return;
  // The skeleton is built from the innermost level outwards because push_back stores a copy: a
  // process added to source after source had gone into section would be lost.
  AirInvVbr source = card_rules::SeedItem<AirInvVbr>(3, "источник");
  source.VID_v.push_back(card_rules::SeedItem<AirInvVid>(4, "процесс"));
  AirInvUch section = card_rules::SeedItem<AirInvUch>(2, "участок");
  section.VBR_v.push_back(source);
  AirInvCeh workshop = card_rules::SeedItem<AirInvCeh>(1, "цех");
  workshop.UCH_v.push_back(section);
  AirInventoryYear first;
  first.Y = year;
  first.CEH_v.push_back(workshop);
  inventory.push_back(first);
}

void SeedWasteInventory(std::vector<WasteInventoryYear>& inventory, int16_t year) {
  // An inventory that holds other years is left alone here, whereas SeedWasteInventoryYear would
  // add the missing year to it.
  if (inventory.empty()) SeedWasteInventoryYear(inventory, year);
}

void SeedWasteInventoryYear(std::vector<WasteInventoryYear>& inventory, int16_t year) {
  for (const WasteInventoryYear& held : inventory)
    if (held.Y == year) return;
  WasteInventoryYear added;
  added.Y = year;
  added.IST_v.push_back(card_rules::SeedItem<WasteSourceRec>(0, "Источник образования отходов"));
  inventory.push_back(added);
}

namespace card_rules {

struct TextWriter : pugi::xml_writer {
  std::string text;
  // pugixml may hand over the document in several pieces, so each one is appended.
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace card_rules

CString AirInventoryText(const std::vector<AirInventoryYear>& inventory) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("INVENTORY");
  for (const AirInventoryYear& year : inventory) year.write_INV(&root);
  card_rules::TextWriter writer;
  // Raw format writes no indents or line breaks. Compare the result only with another text made by
  // this function.
  document.save(writer, "", pugi::format_raw);
  return CString(writer.text);
}
