/*
 * Loads small lookup lists from XML into global vectors and converts between ';'-separated text
 * and lists. The OKVED, stage, history and document group lists are kept once they hold records,
 * while the two synchronisation books are emptied and read anew on each call. The loaders append
 * the rows of every matching TAB, so a name that occurs twice gives one joined list. TextToList
 * and FirstListedOkved share one scanner, ForListedOkved, and so agree on which pieces of a text
 * count as codes.
 */
#include "refbooks/classifiers.h"

#include <pugixml.hpp>

#include "common/xml_value.h"
#include "platform/ui_services.h"
#include "refbooks/ref_lookups.h"
#include "refbooks/sprav_file.h"

std::vector<OkvedItem> okved2_v;
std::vector<SinhrItem> sinhr_xc_vz_v;
std::vector<SinhrItem> sinhr_xc_vd_v;
std::vector<SinhrItem> sinhr_vz_v;
std::vector<SinhrItem> sinhr_vd_v;
std::vector<_SPR_ITEM> dog_etap_v;
std::vector<_SPR_ITEM> doc_etap_v;
std::vector<_SPR_ITEM> history_v;
std::vector<_SPR_ITEM> arh_gdoc_v;

namespace {

// Both tables of a synchronisation file; the message when either stays empty.
void LoadSinhr(const char* fileName, std::vector<SinhrItem>& air,
               std::vector<SinhrItem>& water, const char* notLoaded) {
  // Cleared before the file is opened, so after a failed load the tables are empty and do not keep
  // the old rows.
  air.clear();
  water.clear();
  pugi::xml_document doc;
  pugi::xml_node root = LoadSpravRoot(doc, SpravPath(fileName));
  // Leaves without the notLoaded message, which is shown only for a file that has a root but lacks
  // rows for air or water.
  if (!root) return;
  for (pugi::xml_node tab : root.children("TAB")) {
    std::vector<SinhrItem>* table = TabNameIs(tab, "kr344vz")   ? &air
                                    : TabNameIs(tab, "kr344vd") ? &water
                                                                : nullptr;
    // Tables with other names are skipped.
    if (!table) continue;
    for (pugi::xml_node e : tab.children("E")) {
      SinhrItem item;
      item.i = XmlAttrInt16("i", e);
      item.i344 = XmlAttrInt16("i344", e);
      XmlAttrStr("n", &item.n, e);
      table->push_back(item);
    }
  }
  if (air.empty() || water.empty()) AfxMessageBox(notLoaded, MB_OK);
}

// Appends the rows (I, N) of every TAB named exactly tabName under root.
void ReadSprItems(const pugi::xml_node& root, const char* tabName,
                  std::vector<_SPR_ITEM>& table) {
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIsExactly(tab, tabName)) continue;
    for (pugi::xml_node e : tab.children("E")) {
      _SPR_ITEM item;
      XmlAttrInt("I", &item.I, e);
      XmlAttrStr("N", &item.N, e);
      table.push_back(item);
    }
  }
}

// The list file's root (its first element), or a null node when it does not parse.
pugi::xml_node LoadListRoot(pugi::xml_document& doc, const char* fileName) {
  return LoadFirstElementRoot(doc, SpravPath(fileName));
}

bool LoadSprList(const char* fileName, const char* tabName, std::vector<_SPR_ITEM>& table) {
  // Without this test a second call would append the same rows again. A file that parses but has
  // no matching rows leaves the table empty, so the next call reads it again.
  if (!table.empty()) return true;
  pugi::xml_document doc;
  pugi::xml_node root = LoadListRoot(doc, fileName);
  if (!root) return false;
  ReadSprItems(root, tabName, table);
  return true;
}

// An item for a code taken from text. A code that IndexOfOkved2 does not find is kept with an
// empty name, so no entry is lost.
OkvedItem MakeOkvedItem(const CString& code) {
  OkvedItem item;
  item.i = code;
  int index = IndexOfOkved2(code);
  if (index >= 0) item.n = okved2_v[index].n;
  return item;
}

}  // namespace

void LoadOkved2() {
  if (!okved2_v.empty()) return;
  pugi::xml_document doc;
  pugi::xml_node root = LoadListRoot(doc, "okved2.xml");
  if (!root) return;
  for (pugi::xml_node tab : root.children("TAB")) {
    if (!TabNameIsExactly(tab, "okved")) continue;
    for (pugi::xml_node e : tab.children("E")) {
      OkvedItem item;
      XmlAttrStr("i", &item.i, e);
      XmlAttrStr("n", &item.n, e);
      item.i.Trim();
      // The test follows the trimming, so a code made only of spaces is dropped as well.
      if (!item.i.IsEmpty()) okved2_v.push_back(item);
    }
  }
}

void LoadSinhrXc() {
  LoadSinhr("sinhr_xc.xml", sinhr_xc_vz_v, sinhr_xc_vd_v,
            "Не загружено: Синхронизация xls форма Консультант!");
}

void LoadSinhrV() {
  LoadSinhr("sinhr_v.xml", sinhr_vz_v, sinhr_vd_v, "Не загружено: Синхронизация");
}

// The file fills two lists; either holding records means it was read, so a second
// call never appends the document stages again.
bool LoadDogEtap() {
  if (!dog_etap_v.empty() || !doc_etap_v.empty()) return true;
  pugi::xml_document doc;
  pugi::xml_node root = LoadListRoot(doc, "dog_etap.xml");
  if (!root) return false;
  ReadSprItems(root, "DOGETAP", dog_etap_v);
  ReadSprItems(root, "DOCETAP", doc_etap_v);
  return true;
}

bool LoadHistory() { return LoadSprList("history.xml", "HISTORY", history_v); }

bool LoadArhGdoc() { return LoadSprList("arh_gdoc.xml", "GDOC", arh_gdoc_v); }

int FindArhGdocIndex(int32_t number) {
  // When loading fails the list stays empty, the loop does not run and the result is -1; the next
  // call tries the file again.
  if (arh_gdoc_v.empty()) LoadArhGdoc();
  for (size_t k = 0; k < arh_gdoc_v.size(); ++k)
    if (arh_gdoc_v[k].I == number) return static_cast<int>(k);
  return -1;
}

void SplitTextList(const CString& text, std::vector<CString>& list) {
  list.clear();
  CString piece;
  for (int k = 0; k < text.GetLength(); ++k) {
    if (text[k] != ';') {
      piece += text[k];
      continue;
    }
    piece.Trim();
    // The length is taken after trimming: "ab; c ;de" gives "ab" and "de", because " c " shrinks
    // to one character.
    if (piece.GetLength() > 1) list.push_back(piece);
    piece.Empty();
  }
  if (piece.GetLength() > 1) list.push_back(piece);
}

namespace {

// Gives take each code of the text in order until it answers false: the pieces before
// a ';' longer than one character, trimmed, or else the untrimmed piece after the last.
template <class Take>
void ForListedOkved(const CString& text, Take&& take) {
  CString piece;
  bool found = false;
  for (int k = 0; k < text.GetLength(); ++k) {
    if (text[k] != ';') {
      piece += text[k];
      continue;
    }
    piece.Trim();
    if (piece.GetLength() > 1) {
      found = true;
      if (!take(piece)) return;
    }
    piece.Empty();
  }
  if (!found && !piece.IsEmpty()) take(piece);
}

}  // namespace

void TextToList(const CString& text, std::vector<OkvedItem>& list) {
  list.clear();
  ForListedOkved(text, [&list](const CString& code) {
    list.push_back(MakeOkvedItem(code));
    return true;
  });
}

CString FirstListedOkved(const CString& text) {
  CString first;
  ForListedOkved(text, [&first](const CString& code) {
    first = code;
    // Answering false stops the scan at the first code.
    return false;
  });
  return first;
}

CString OkvedListToText(const std::vector<OkvedItem>& list) {
  CString text;
  // Each code gets its own ';', the last one too, because TextToList would otherwise pass over it:
  // "01.1" and "02.2" become "01.1;02.2;".
  for (const OkvedItem& item : list) text += item.i + ";";
  return text.Trim();
}
