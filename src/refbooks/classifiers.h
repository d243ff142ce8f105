#pragma once
// The small books: the OKVED2 classifier, the substance-code synchronisation tables
// of sinhr_xc.xml and sinhr_v.xml, the stages of contracts and documents, the kinds of
// history entries and of document groups; and the ';'-separated list texts.

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"
#include "refbooks/spr_item.h"

// One economic activity of okved2.xml.
struct OkvedItem {
  CString i;  // code, trimmed
  CString n;  // name
  int32_t w1 = 0;  // two words for the lists that keep such items
  int32_t w2 = 0;
};

// One substance of an outside form linked to its code in the 344 list.
struct SinhrItem {
  int16_t i = 0;     // code in the outside form
  int16_t i344 = 0;  // cod_344 of the air or water pollutants
  CString n;         // name in the outside form
};

extern std::vector<OkvedItem> okved2_v;
extern std::vector<SinhrItem> sinhr_xc_vz_v;  // sinhr_xc.xml, air
extern std::vector<SinhrItem> sinhr_xc_vd_v;  // sinhr_xc.xml, water
extern std::vector<SinhrItem> sinhr_vz_v;     // sinhr_v.xml, air
extern std::vector<SinhrItem> sinhr_vd_v;     // sinhr_v.xml, water
extern std::vector<_SPR_ITEM> dog_etap_v;     // contract stages
extern std::vector<_SPR_ITEM> doc_etap_v;     // document stages
extern std::vector<_SPR_ITEM> history_v;      // kinds of history entries
extern std::vector<_SPR_ITEM> arh_gdoc_v;     // kinds of document groups

// Read once: return at once while their table holds records.
void LoadOkved2();
// Empty both tables of their file and read it anew.
void LoadSinhrXc();
void LoadSinhrV();
// Read once; false only when the file does not parse.
bool LoadDogEtap();
bool LoadHistory();
bool LoadArhGdoc();

// Position in arh_gdoc_v of the first group kind with that number, -1 when none;
// loads the list when it is empty.
int FindArhGdocIndex(int32_t number);

// The pieces of a ';'-separated text longer than one character, trimmed; the piece
// after the last ';' is taken untrimmed.
void SplitTextList(const CString& text, std::vector<CString>& list);
// OKVED codes of a text with ';' after each, with their names from okved2_v; a single
// code without ';' is taken when nothing else was found.
void TextToList(const CString& text, std::vector<OkvedItem>& list);
// The code of the first entry TextToList makes of the text; empty when none.
CString FirstListedOkved(const CString& text);
CString OkvedListToText(const std::vector<OkvedItem>& list);
