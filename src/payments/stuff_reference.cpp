/*
 * Reads stuff.xml into four lists of entries and answers lookups in them by code or by number. A
 * load empties the lists and refills them in one pass; it runs when FindStuffKbk meets an empty
 * kbk list or when a caller asks for it. PeriodTexts and FindStuffRpnText work on what is loaded
 * and start no load themselves. PeriodTexts keeps its expanded texts until it is asked for another
 * year or a load resets their year.
 */
#include "payments/stuff_reference.h"

#include <cstring>

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/sys/ctime.h"
#include "platform/ui_services.h"

StuffReference g_StuffReference;

namespace stuff_reference {

// One message per run: the reference is asked for on every imported document.
bool g_missingReported = false;

CodeName ReadEntry(const pugi::xml_node& e, bool coded, bool numbered) {
  CodeName entry;
  if (coded) {
    XmlAttrStr("kb", &entry.kb, e);
    XmlAttrStr("ls", &entry.ls, e);
  }
  XmlAttrStr("n", &entry.n, e);
  if (numbered) entry.k = XmlAttrInt16("k", e);
  return entry;
}

const CodeName* FindCode(const std::vector<CodeName>& list, const CString& code) {
  for (const CodeName& entry : list)
    if (entry.kb == code) return &entry;
  return nullptr;
}

}  // namespace stuff_reference

void StuffReference::LoadStuffReference() {
  using namespace stuff_reference;
  if (!per.empty() && !kbk.empty()) return;
  // An earlier load may have filled just one of per and kbk; entries are appended below, so
  // without this emptying they would stand twice.
  per.clear();
  // Makes PeriodTexts expand the new templates even for a year it has already served.
  per_texts_year_ = 0;
  kbk.clear();
  mvdkbk.clear();
  rpn_str.clear();
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, _sprav_patch + "stuff.xml")) {
    if (!g_missingReported) AfxMessageBox("Отсутствует справочник stuff.xml", MB_OK);
    g_missingReported = true;
    return;
  }
  for (pugi::xml_node tab : doc.document_element().children("TAB")) {
    const char* name = tab.attribute("NAME").value();
    std::vector<CodeName>* list = nullptr;
    bool coded = false;
    bool numbered = false;
    if (std::strcmp(name, "per") == 0) {
      list = &per;
      numbered = true;
    } else if (std::strcmp(name, "kbk") == 0) {
      list = &kbk;
      coded = true;
    } else if (std::strcmp(name, "mvdkbk") == 0) {
      list = &mvdkbk;
      coded = true;
    } else if (std::strcmp(name, "rpn_str") == 0) {
      list = &rpn_str;
      numbered = true;
    } else {
      continue;
    }
    for (pugi::xml_node e : tab.children("E")) list->push_back(ReadEntry(e, coded, numbered));
  }
}

CodeName StuffReference::FindStuffKbk(CString code) {
  using stuff_reference::FindCode;
  if (kbk.empty()) LoadStuffReference();
  if (const CodeName* entry = FindCode(kbk, code)) return *entry;
  if (const CodeName* entry = FindCode(mvdkbk, code)) return *entry;
  return CodeName();
}

// The list behind the returned reference is refilled by a call for another year, so it should not
// be held across one.
const std::vector<StuffReference::PeriodText>& StuffReference::PeriodTexts(int thisYear) {
  if (per_texts_year_ == thisYear) return per_texts_;
  per_texts_.clear();
  for (int y = 2007; y <= thisYear; ++y) {
    CString year;
    year.Format("%d", y);
    for (const CodeName& pattern : per) {
      CString text = pattern.n;
      const bool namesYear = text.Replace("_y", year) > 0;
      per_texts_.push_back(PeriodText{text, static_cast<int16_t>(y), pattern.k, namesYear});
    }
    // Stamps the year just added, now that its end is known: with 4 templates the texts of 2007
    // get yearEnd 4 and those of 2008 get 8.
    for (size_t i = per_texts_.size() - per.size(); i < per_texts_.size(); ++i) per_texts_[i].yearEnd = per_texts_.size();
  }
  per_texts_year_ = thisYear;
  return per_texts_;
}

CString StuffReference::FindStuffRpnText(int16_t number) const {
  for (const CodeName& entry : rpn_str)
    if (entry.k == number) return entry.n;
  return "-";
}
