/*
 * Holds the storm-water tables in three global vectors and moves them between memory and one XML
 * book. Loading fills the vectors, then writes them into a scratch document that g_livnBook
 * remembers as the state read. Saving builds a document with the same writer and hands it over
 * with that book. LoadVodaLivn therefore has to run before SaveVodaLivn, so that changes are
 * measured against what was read.
 */
#include "refbooks/storm_water_refs.h"

#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/sprav_file.h"

std::vector<LivnKlimat> klimat_v;
std::vector<LivnFon> fon_v;
std::vector<LivnTerr> livn_v;

namespace {

const char kStormWaterFile[] = "voda_livn.xml";

// Every level of the book is named by its number; written indented with tabs.
KeyedBook g_livnBook({{"NAME", "i"}, "\t", XmlLineEnd::Lf, {}});

LivnKlimat ReadKlimat(const pugi::xml_node& e) {
  LivnKlimat r;
  XmlAttrInt("i", &r.i, e);
  XmlAttrStr("n", &r.n, e);
  XmlAttrInt("hd", &r.hd, e);
  XmlAttrInt("ht", &r.ht, e);
  XmlAttrDouble("k_q", &r.k_q, e);
  XmlAttrDouble("k_t", &r.k_t, e);
  return r;
}

LivnFon ReadFon(const pugi::xml_node& e) {
  LivnFon r;
  r.i = XmlAttrInt16("i", e);
  XmlAttrDouble("konc_d", &r.konc_d, e);
  XmlAttrDouble("konc_t", &r.konc_t, e);
  XmlAttrDouble("konc_p", &r.konc_p, e);
  return r;
}

LivnKonc ReadKonc(const pugi::xml_node& e) {
  LivnKonc r;
  XmlAttrInt("i", &r.i, e);
  XmlAttrDouble("k", &r.k, e);
  XmlAttrDouble("km", &r.km, e);
  XmlAttrInt("s", &r.s, e);
  return r;
}

LivnOtrasl ReadOtrasl(const pugi::xml_node& e) {
  LivnOtrasl r;
  XmlAttrInt("i", &r.i, e);
  XmlAttrStr("n", &r.n, e);
  for (pugi::xml_node k : e.children("KONC")) r.konc_v.push_back(ReadKonc(k));
  return r;
}

LivnTerr ReadTerr(const pugi::xml_node& e) {
  LivnTerr r;
  XmlAttrInt("i", &r.i, e);
  XmlAttrStr("n", &r.n, e);
  // A territory without OTRASL children is still kept, with an empty list; the same holds for an
  // industry without KONC.
  for (pugi::xml_node o : e.children("OTRASL")) r.otrasl_v.push_back(ReadOtrasl(o));
  return r;
}

// Mirrors ReadTerr level by level, so an attribute added to one of them has to be added to the
// other or it is lost on the next save.
void WriteTerr(pugi::xml_node tab, const LivnTerr& t) {
  pugi::xml_node terr = tab.append_child("TERR");
  XmlAddAttr(terr, "i", t.i);
  XmlAddAttr(terr, "n", t.n);
  for (const LivnOtrasl& o : t.otrasl_v) {
    pugi::xml_node otrasl = terr.append_child("OTRASL");
    XmlAddAttr(otrasl, "i", o.i);
    XmlAddAttr(otrasl, "n", o.n);
    for (const LivnKonc& k : o.konc_v) {
      pugi::xml_node konc = otrasl.append_child("KONC");
      XmlAddAttr(konc, "i", k.i);
      XmlAddDouble(konc, "k", k.k);
      XmlAddDouble(konc, "km", k.km);
      XmlAddAttr(konc, "s", k.s);
    }
  }
}

// Used for both the remembered state and the save, so the two documents differ only where the
// vectors have changed.
void WriteLivnBook(pugi::xml_document& doc) {
  pugi::xml_node root = NewSpravDocument(doc);
  pugi::xml_node tab = AppendTab(root, "klimat");
  for (const LivnKlimat& r : klimat_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "i", r.i);
    XmlAddAttr(e, "n", r.n);
    XmlAddAttr(e, "hd", r.hd);
    XmlAddAttr(e, "ht", r.ht);
    XmlAddDouble(e, "k_q", r.k_q);
    XmlAddDouble(e, "k_t", r.k_t);
  }
  tab = AppendTab(root, "fon");
  for (const LivnFon& r : fon_v) {
    pugi::xml_node e = tab.append_child("E");
    XmlAddAttr(e, "i", r.i);
    XmlAddDouble(e, "konc_d", r.konc_d);
    XmlAddDouble(e, "konc_t", r.konc_t);
    XmlAddDouble(e, "konc_p", r.konc_p);
  }
  tab = AppendTab(root, "livn");
  for (const LivnTerr& t : livn_v) WriteTerr(tab, t);
}

void RememberLivn() {
  pugi::xml_document doc;
  WriteLivnBook(doc);
  g_livnBook.RememberAsRead(SpravPath(kStormWaterFile), doc);
}

}  // namespace

bool LoadVodaLivn() {
  // The readers append, so a repeated load would double the records without this.
  klimat_v.clear();
  fon_v.clear();
  livn_v.clear();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath(kStormWaterFile));
  if (!root) {
    // The vectors are empty here, so an empty book replaces whatever an earlier load had
    // remembered.
    RememberLivn();
    return false;
  }
  // Tables are recognised by name, so their order in the file does not matter; unknown ones are
  // skipped, and a repeated one adds to the same vector.
  for (pugi::xml_node tab : root.children("TAB")) {
    if (TabNameIs(tab, "klimat")) {
      for (pugi::xml_node e : tab.children("E")) klimat_v.push_back(ReadKlimat(e));
    } else if (TabNameIs(tab, "fon")) {
      for (pugi::xml_node e : tab.children("E")) fon_v.push_back(ReadFon(e));
    } else if (TabNameIs(tab, "livn")) {
      for (pugi::xml_node e : tab.children("TERR")) livn_v.push_back(ReadTerr(e));
    }
  }
  // Has to follow the loop, because the remembered document is built from the filled vectors.
  RememberLivn();
  // One empty table is enough for the message and false, but the records that were read stay in
  // the other vectors.
  if (!klimat_v.empty() && !fon_v.empty() && !livn_v.empty()) return true;
  AfxMessageBox("Не загружено: Ливневка", MB_OK);
  return false;
}

bool SaveVodaLivn() {
  pugi::xml_document doc;
  WriteLivnBook(doc);
  return SaveSpravBook(g_livnBook, SpravPath(kStormWaterFile), doc, "Ошибка сохранения справочника voda_livn.xml!");
}
