/*
 * Turns facility elements into _WSO_REC records and back in two layouts: ReadPolyhon and
 * WritePolyhon keep GORO documents as children, ReadTorg and WriteTorg one OL licence with its
 * wastes and their places of activity. Each reader resets its record first and returns false for
 * an absent node. Date texts that give no date stay in the unread_dates of the record that owns
 * them, so they are written back only if that same record, or a copy carrying them, is written.
 * MarkFacilityRecords works on the finished tree, after the writers have built it.
 */
#include "refbooks/waste_facilities.h"

#include <cstdlib>

#include "common/keyed_book.h"
#include "common/xml_value.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/sprav_file.h"

namespace {

// The dates of the facility files. The date pickers give dates up to 2038, past the
// years that ParseDateText accepts, so those years are read here as well.
CTime ReadLateDate(const char* name, const pugi::xml_node& node) {
  const char* text = node.attribute(name).value();
  const CTime date = ParseDateText(text);
  // The late-year reading below is reached only when the common parser gives no date.
  if (date != 0) return date;
  const CString s = text;
  if (s.GetLength() != 10 || s[2] != '.' || s[5] != '.') return 0;
  // The fixed positions follow from the length and dot checks: "15.03.2036" gives day 15 from the
  // first two characters, month 3 from position 3 and year 2036 from position 6. Letters read as 0
  // and fail the range check.
  const int year = std::atoi(s.Mid(6)), month = std::atoi(s.Mid(3, 2)), day = std::atoi(s.Left(2));
  if (year < 2035 || year > 2038 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  const CTime late(year, month, day, 0, 0, 0);
  return late.GetTime() < 0 ? CTime(0) : late;  // past 19.01.2038 no time value holds it
}

// The date; a text that gives none is kept to be written back.
CTime ReadDate(const char* name, const pugi::xml_node& node, UnreadDates& unread) {
  const CTime date = ReadLateDate(name, node);
  // Has to come after the parsing, since the resulting date is passed along with the node that
  // still holds the original text.
  unread.Keep(name, date, node);
  return date;
}

// An empty text leaves no attribute at all, which keeps optional fields out of the file.
void AddIfSet(pugi::xml_node node, const char* name, const CString& value) {
  if (!value.IsEmpty()) XmlAddAttr(node, name, value);
}

// The int16_t fields also arrive here, by promotion to int; zero is left out.
void AddIfSet(pugi::xml_node node, const char* name, int value) {
  if (value != 0) XmlAddAttr(node, name, value);
}

// An empty OKTMO code of a facility is filled from its OKATO code.
void FillOktmo(_WSO_REC& rec) {
  // An M already present is kept. The lookup result is stored in the record itself, so writing a
  // facility also changes it in memory, and WritePolyhon and WriteTorg cannot be const.
  if (rec.M.IsEmpty()) rec.M = OKTMO_SPR.FindMunicipalityByOkato(rec.o, false).M;
}

}  // namespace

pugi::xml_node AppendSubjTab(pugi::xml_node root, int16_t subject, const char* name) {
  pugi::xml_node tab = root.append_child("TAB");
  XmlAddAttr(tab, "SUBJ", subject);
  XmlAddAttr(tab, "NAME", CString(name));
  return tab;
}

// ---- Places of activity and wastes of a licence ----

bool _FKKO_SUB::Read(const pugi::xml_node& ai) {
  *this = _FKKO_SUB();
  if (!ai) return false;
  XmlAttrStr("O", &O, ai);
  S = XmlAttrInt16("S", ai);
  XmlAttrStr("A", &A, ai);
  L1 = XmlAttrInt16("L1", ai);
  L2 = XmlAttrInt16("L2", ai);
  L3 = XmlAttrInt16("L3", ai);
  L4 = XmlAttrInt16("L4", ai);
  L5 = XmlAttrInt16("L5", ai);
  L6 = XmlAttrInt16("L6", ai);
  return true;
}

void _FKKO_SUB::Write(pugi::xml_node parent) const {
  pugi::xml_node ai = parent.append_child("AI");
  AddIfSet(ai, "O", O);
  AddIfSet(ai, "S", S);
  AddIfSet(ai, "A", A);
  AddIfSet(ai, "L1", L1);
  AddIfSet(ai, "L2", L2);
  AddIfSet(ai, "L3", L3);
  AddIfSet(ai, "L4", L4);
  AddIfSet(ai, "L5", L5);
  AddIfSet(ai, "L6", L6);
}

bool _FKKO_REC::ReadWso(const pugi::xml_node& e) {
  clear();
  if (!e) return false;
  XmlAttrStr("F", &F, e);
  XmlAttrStr("F4", &F4, e);
  O = XmlAttrInt16("O", e);
  OZ = XmlAttrInt16("OZ", e);
  XmlAttrStr("SN", &SN, e);
  for (pugi::xml_node ai : e.children("AI")) {
    _FKKO_SUB place;
    // Read fails only for an absent node, so an AI element with no attributes still becomes a
    // place.
    if (place.Read(ai)) ai_v.push_back(place);
  }
  return true;
}

void _FKKO_REC::WriteWso(pugi::xml_node ol) const {
  pugi::xml_node e = ol.append_child("E");
  XmlAddAttr(e, "F", F);
  XmlAddAttr(e, "F4", F4);
  // Written even when zero, unlike OZ and SN below.
  XmlAddAttr(e, "O", O);
  AddIfSet(e, "OZ", OZ);
  AddIfSet(e, "SN", SN);
  for (const _FKKO_SUB& place : ai_v) place.Write(e);
}

// ---- Licence and regulatory documents ----

bool _WSO_WASTES::Read(const pugi::xml_node& ol) {
  clear();
  if (!ol) return false;
  XmlAttrStr("LD", &LD, ol);
  XmlAttrStr("LN", &LN, ol);
  // Both dates share one unread_dates, which tells them apart by attribute name; Write has to use
  // the same names.
  LS = ReadDate("LS", ol, unread_dates);
  LE = ReadDate("LE", ol, unread_dates);
  for (pugi::xml_node e : ol.children("E")) {
    _FKKO_REC waste;
    if (waste.ReadWso(e)) fkko_v.push_back(waste);
  }
  return true;
}

void _WSO_WASTES::Write(pugi::xml_node parent) const {
  pugi::xml_node ol = parent.append_child("OL");
  // Without LN the other licence attributes, LD and both dates, are dropped too, while the wastes
  // below are still written.
  if (!LN.IsEmpty()) {
    XmlAddAttr(ol, "LD", LD);
    XmlAddAttr(ol, "LN", LN);
    unread_dates.Add(ol, "LS", LS);
    unread_dates.Add(ol, "LE", LE);
  }
  for (const _FKKO_REC& waste : fkko_v) waste.WriteWso(ol);
}

bool _WSO_PLACE::Read(const pugi::xml_node& goro) {
  clear();
  if (!goro) return false;
  XmlAttrStr("GN", &GN, goro);
  XmlAttrStr("NO", &NO, goro);
  XmlAttrStr("NZO", &NZO, goro);
  XmlAttrStr("NP", &NP, goro);
  XmlAttrStr("NEX", &NEX, goro);
  XmlAttrStr("PN", &PN, goro);
  PT = ReadDate("PT", goro, unread_dates);
  XmlAttrStr("PNE", &PNE, goro);
  PTE = ReadDate("PTE", goro, unread_dates);
  XmlAttrStr("NNV", &NNV, goro);
  return true;
}

void _WSO_PLACE::Write(pugi::xml_node goro) const {
  XmlAddAttr(goro, "GN", GN);
  XmlAddAttr(goro, "NO", NO);
  XmlAddAttr(goro, "NZO", NZO);
  XmlAddAttr(goro, "NNV", NNV);
  XmlAddAttr(goro, "NP", NP);
  XmlAddAttr(goro, "NEX", NEX);
  XmlAddAttr(goro, "PN", PN);
  unread_dates.Add(goro, "PT", PT);
  // PTE goes out only together with PNE: a record with an empty PNE loses its PTE on writing.
  if (PNE.IsEmpty()) return;
  XmlAddAttr(goro, "PNE", PNE);
  unread_dates.Add(goro, "PTE", PTE);
}

// ---- Facilities ----

bool _WSO_REC::ReadPolyhon(const pugi::xml_node& e) {
  clear();
  if (!e) return false;
  for (pugi::xml_node goro : e.children("GORO")) {
    _WSO_PLACE place;
    if (place.Read(goro)) goro_v.push_back(place);
  }
  XmlAttrShort("i", &i, e);
  XmlAttrInt("use", &use, e);
  XmlAttrStr("o", &o, e);
  XmlAttrStr("M", &M, e);
  XmlAttrStr("n", &n, e);
  XmlAttrStr("a", &a, e);
  XmlAttrInt("razm_spec", &razm_spec, e);
  XmlAttrInt("use_03coef", &use_03coef, e);
  XmlAttrStr("GRORO", &GRORO, e);
  XmlAttrStr("ID_WSO", &ID_WSO, e);
  XmlAttrStr("ID_ORG", &ID_ORG, e);
  XmlAttrStr("IC", &IC, e);
  XmlAttrStr("OC", &OC, e);
  XmlAttrStr("MC", &MC, e);
  XmlAttrShort("RC", &RC, e);
  // Fills a missing MC from the OKATO code in OC. When the lookup succeeds, OC also takes the code
  // of the municipality found, so the pair stays consistent; when _stat is 0, both keep what was
  // read.
  if (MC.IsEmpty() && !OC.IsEmpty()) {
    const _OKTMO_REC m = OKTMO_SPR.FindMunicipalityByOkato(OC, false);
    if (m._stat != 0) {
      if (m.O != OC) OC = m.O;
      MC = m.M;
    }
  }
  return true;
}

bool _WSO_REC::ReadTorg(const pugi::xml_node& e) {
  clear();
  if (!e) return false;
  XmlAttrInt("use", &use, e);
  XmlAttrStr("inn", &inn, e);
  XmlAttrStr("o", &o, e);
  XmlAttrStr("M", &M, e);
  XmlAttrStr("n", &n, e);
  XmlAttrStr("a", &a, e);
  XmlAttrStr("p", &p, e);
  XmlAttrStr("ID_WSO", &ID_WSO, e);
  XmlAttrStr("ID_ORG", &ID_ORG, e);
  XmlAttrStr("ogrn", &ogrn, e);
  // Without an OL element the licence stays as clear() left it.
  if (const pugi::xml_node ol = e.child("OL")) lic.Read(ol);
  return true;
}

// Walks the written tree and the records side by side: facilities, then their GORO documents, then
// the wastes under OL and the AI places under each waste. The writers append one element per
// vector entry in vector order, so list has to be unchanged and in the order in which it was
// written to tab. WritePolyhon makes no OL and WriteTorg no GORO, so one of the two branches finds
// no elements.
void MarkFacilityRecords(KeyedRecordIds& ids, const pugi::xml_node& tab, const std::vector<_WSO_REC>& list) {
  ids.MarkRecords(tab, "E", list, [&ids](const pugi::xml_node& e, const _WSO_REC& rec) {
    ids.MarkRecords(e, "GORO", rec.goro_v);
    ids.MarkRecords(e.child("OL"), "E", rec.lic.fkko_v,
                    [&ids](const pugi::xml_node& w, const _FKKO_REC& waste) { ids.MarkRecords(w, "AI", waste.ai_v); });
  });
}

void _WSO_REC::WritePolyhon(pugi::xml_node parent) {
  pugi::xml_node e = parent.append_child("E");
  for (const _WSO_PLACE& place : goro_v) place.Write(e.append_child("GORO"));
  // Has to run before M is written below, or the file would get the empty code.
  FillOktmo(*this);
  XmlAddAttr(e, "i", static_cast<int16_t>(i));
  AddIfSet(e, "use", use);
  XmlAddAttr(e, "o", o);
  XmlAddAttr(e, "M", M);
  XmlAddAttr(e, "n", n);
  AddIfSet(e, "a", a);
  AddIfSet(e, "razm_spec", razm_spec);
  AddIfSet(e, "use_03coef", use_03coef);
  AddIfSet(e, "GRORO", GRORO);
  AddIfSet(e, "ID_WSO", ID_WSO);
  AddIfSet(e, "ID_ORG", ID_ORG);
  // IC decides for the whole group: without it OC, MC and RC are not written, even if ReadPolyhon
  // has filled MC from the lookup.
  if (IC.IsEmpty()) return;
  XmlAddAttr(e, "IC", IC);
  XmlAddAttr(e, "OC", OC);
  XmlAddAttr(e, "MC", MC);
  XmlAddAttr(e, "RC", static_cast<int16_t>(RC));
}

void _WSO_REC::WriteTorg(pugi::xml_node parent) {
  pugi::xml_node e = parent.append_child("E");
  FillOktmo(*this);
  AddIfSet(e, "use", use);
  XmlAddAttr(e, "inn", inn);
  XmlAddAttr(e, "o", o);
  XmlAddAttr(e, "M", M);
  XmlAddAttr(e, "n", n);
  AddIfSet(e, "a", a);
  AddIfSet(e, "p", p);
  AddIfSet(e, "ID_WSO", ID_WSO);
  AddIfSet(e, "ID_ORG", ID_ORG);
  AddIfSet(e, "ogrn", ogrn);
  // Appends an OL even for an empty licence, so a facility written here has that element when it
  // is read again.
  lic.Write(e);
}
