/*
 * Reads the regional defaults and the region and basin tables into globals, and writes all three
 * back as one document. After loading, g_koefBook remembers what was read, and SaveKoef passes it
 * the current state for comparison. A converted OKATO code is the special case: it is remembered
 * in its old form and saved at once in the new one. A converter has to be installed with
 * SetOkatoToOktmo before LoadKoef, since codes are converted only while reading.
 */
#include "refbooks/coef_ref.h"

#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

std::vector<EcRegCoef> ec_reg_v;
std::vector<BasinCoef> koef_v;
KoefDefault _KOEF_DEFAULT;

namespace {

const char kCoefFile[] = "coef.xml";
const char kNotLoaded[] = "Не загружено: Коэффициенты";

// The regions and basins by their number; the defaults are the table's one row.
KeyedBook g_koefBook(SpravFormat({"NAME", "ind"}));

// Null until a converter is installed; ReadDefaults tests for that and then leaves the code
// unconverted.
OkatoToOktmo g_okatoToOktmo = nullptr;

// Reads the defaults row; true when its OKATO code was converted to an OKTMO code.
bool ReadDefaults(const pugi::xml_node& e) {
  // Fills the global directly, so LoadKoef resets it first to keep values of an earlier load from
  // showing through.
  KoefDefault& d = _KOEF_DEFAULT;
  XmlAttrDouble("c_town", &d.c_town, e);
  XmlAttrDouble("c_osohr", &d.c_osohr, e);
  XmlAttrDouble("c_oth_mesto", &d.c_oth_mesto, e);
  d.d_ecreg = XmlAttrInt16("d_ecreg", e);
  d.d_vtown = XmlAttrInt16("d_vtown", e);
  d.d_osohr = XmlAttrInt16("d_osohr", e);
  d.d_bassein = XmlAttrInt16("d_bassein", e);
  d.d_okato_reg = XmlAttrInt16("d_okato_reg", e);
  // A region code of 0 or below is replaced by the home region, 52, so later users find a positive
  // number.
  if (d.d_okato_reg < 1) d.d_okato_reg = kHomeRegionCode;
  XmlAttrStr("d_ter_rtn", &d.d_ter_rtn, e);
  XmlAttrStr("d_oktmo", &d.d_oktmo, e);
  bool converted = false;
  // The old code is looked at only when d_oktmo is empty; an OKTMO code in the file takes
  // precedence. If the conversion gives nothing, d_okato keeps the old code in memory and the
  // result is false.
  if (d.d_oktmo.IsEmpty()) {
    XmlAttrStr("d_okato", &d.d_okato, e);
    CString oktmo = g_okatoToOktmo ? g_okatoToOktmo(d.d_okato) : CString();
    if (!oktmo.IsEmpty()) {
      d.d_oktmo = oktmo;
      d.d_okato.Empty();
      converted = true;
    }
  }
  XmlAttrInt("sprav_ver", &d.sprav_ver, e);
  // Paired with unread_dates.Add in WriteDefaults under the same attribute name, so that a date
  // text that could not be read is carried along.
  d.unread_dates.ReadStrict("sprav_time", &d.sprav_time, e);
  return converted;
}

EcRegCoef ReadEcReg(const pugi::xml_node& e) {
  EcRegCoef r;
  r.ind = XmlAttrInt16("ind", e);
  XmlAttrStr("name", &r.name, e);
  XmlAttrDouble("k_vozd", &r.k_vozd, e);
  XmlAttrDouble("k_othod", &r.k_othod, e);
  return r;
}

BasinCoef ReadBasin(const pugi::xml_node& e) {
  BasinCoef r;
  XmlAttrShort("ind", &r.ind, e);
  XmlAttrStr("name_m", &r.name_m, e);
  XmlAttrStr("name_r", &r.name_r, e);
  XmlAttrStr("name_o", &r.name_o, e);
  XmlAttrDouble("koef", &r.koef, e);
  return r;
}

// Writes each value whether or not it is zero or empty. d_okato is left out, which is how a
// converted file loses its old code.
void WriteDefaults(pugi::xml_node e) {
  const KoefDefault& d = _KOEF_DEFAULT;
  XmlAddDouble(e, "c_town", d.c_town);
  XmlAddDouble(e, "c_osohr", d.c_osohr);
  XmlAddDouble(e, "c_oth_mesto", d.c_oth_mesto);
  XmlAddAttr(e, "d_ecreg", d.d_ecreg);
  XmlAddAttr(e, "d_vtown", d.d_vtown);
  XmlAddAttr(e, "d_osohr", d.d_osohr);
  XmlAddAttr(e, "d_bassein", d.d_bassein);
  XmlAddAttr(e, "d_okato_reg", d.d_okato_reg);
  XmlAddAttr(e, "d_ter_rtn", d.d_ter_rtn);
  XmlAddAttr(e, "d_oktmo", d.d_oktmo);
  XmlAddAttr(e, "sprav_ver", d.sprav_ver);
  d.unread_dates.Add(e, "sprav_time", d.sprav_time);
}

void WriteKoefBook(pugi::xml_document& doc) {
  pugi::xml_node root = NewSpravDocument(doc);
  WriteDefaults(AppendTab(root, "default").append_child("E"));
  pugi::xml_node tab = AppendTab(root, "ec_reg");
  for (const EcRegCoef& r : ec_reg_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "ind", r.ind);
    XmlAddAttr(e, "name", r.name);
    XmlAddDouble(e, "k_vozd", r.k_vozd);
    XmlAddDouble(e, "k_othod", r.k_othod);
  }
  tab = AppendTab(root, "koef_v");
  for (const BasinCoef& r : koef_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "ind", r.ind);
    XmlAddAttr(e, "name_m", r.name_m);
    XmlAddAttr(e, "name_r", r.name_r);
    XmlAddAttr(e, "name_o", r.name_o);
    XmlAddDouble(e, "koef", r.koef);
  }
}

// What was read; an OKATO code converted on reading counts as this program's change.
void RememberKoef(const CString& convertedOkato) {
  pugi::xml_document doc;
  WriteKoefBook(doc);
  if (!convertedOkato.IsEmpty()) {
    pugi::xml_node e = doc.child("SPRAV").find_child_by_attribute("TAB", "NAME", "default").child("E");
    // The document was built from the converted globals, so the row is turned back: d_oktmo empty,
    // d_okato with the old code. Compared with this, the next save sees a new d_oktmo and a
    // dropped d_okato.
    e.attribute("d_oktmo").set_value("");
    XmlAddAttr(e, "d_okato", convertedOkato);
  }
  g_koefBook.RememberAsRead(SpravPath(kCoefFile), doc);
}

}  // namespace

void SetOkatoToOktmo(OkatoToOktmo convert) { g_okatoToOktmo = convert; }

void LoadKoef() {
  ec_reg_v.clear();
  koef_v.clear();
  _KOEF_DEFAULT.Reset();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath(kCoefFile));
  if (!root) {
    // The remembered book then holds the reset defaults and two empty tables, and SaveKoef refuses
    // until both tables have rows.
    RememberKoef(CString());
    return;
  }
  bool converted = false;
  CString okato;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (TabNameIs(tab, "default")) {
      pugi::xml_node e = tab.child("E");
      if (e) converted = ReadDefaults(e);
      // Taken from the XML node because ReadDefaults has already emptied d_okato in the globals.
      if (converted) okato = e.attribute("d_okato").value();
    } else if (TabNameIs(tab, "ec_reg")) {
      for (pugi::xml_node e : tab.children("E")) ec_reg_v.push_back(ReadEcReg(e));
    } else if (TabNameIs(tab, "koef_v")) {
      for (pugi::xml_node e : tab.children("E")) koef_v.push_back(ReadBasin(e));
    }
  }
  RememberKoef(okato);
  if (ec_reg_v.empty() || koef_v.empty()) AfxMessageBox(kNotLoaded, MB_OK);
  // Must come after RememberKoef: the save works from the remembered old code to find the
  // conversion as a change.
  if (converted) SaveKoef();
}

bool SaveKoef() {
  // Checked before a document is built, so a refusal leaves the file untouched.
  if (ec_reg_v.empty() || koef_v.empty()) {
    AfxMessageBox(kNotLoaded, MB_OK);
    return false;
  }
  pugi::xml_document doc;
  WriteKoefBook(doc);
  return SaveSpravBook(g_koefBook, SpravPath(kCoefFile), doc, "Ошибка сохранения справочника coef.xml!");
}

