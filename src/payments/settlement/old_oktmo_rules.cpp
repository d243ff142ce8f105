/*
 * Fills one global rule list from old_oktmo.xml and rewrites OKTMO codes through it; applying the
 * rules loads them on first use.
 */
#include "payments/settlement/old_oktmo_rules.h"

#include <vector>

#include <pugixml.hpp>

#include "common/action_log.h"
#include "common/global_state.h"
#include "common/xml_file.h"

namespace old_oktmo_rules {

struct Rule {
  int length;
  CString prefix;
  CString code;
};

std::vector<Rule> g_rules;
bool g_loaded = false;

constexpr int kShortRules = 5;

}  // namespace old_oktmo_rules

void LoadOldOktmoRules() {
  using namespace old_oktmo_rules;
  g_rules.clear();
  // Set before the read, so a missing file leaves an empty list and is not looked for again at
  // each code.
  g_loaded = true;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, _sprav_patch + "old_oktmo.xml")) return;
  for (pugi::xml_node tab : doc.document_element().children("TAB")) {
    if (std::string(tab.attribute("NAME").value()) != "OLD_OKTMO") continue;
    for (pugi::xml_node e : tab.children("E")) {
      Rule rule;
      // The size is the number of rules already held: the fifth rule comes at size 4 and compares
      // 5 characters, the sixth at size 5 and compares 8.
      rule.length = g_rules.size() < kShortRules ? 5 : 8;
      rule.prefix = e.attribute("P").value();
      rule.code = e.attribute("M").value();
      if (rule.prefix.GetLength() != rule.length || rule.code.GetLength() != 8) {
        // Kept in its place so that the rules after it keep their prefix lengths.
        DebugTrace("old_oktmo.xml: правило с неверной длиной кода пропущено", 0, 0);
        // The empty prefix is what ApplyOldOktmoRules skips.
        rule.prefix.Empty();
      }
      g_rules.push_back(rule);
    }
  }
}

void ApplyOldOktmoRules(CString& oktmo) {
  using namespace old_oktmo_rules;
  if (!g_loaded) LoadOldOktmoRules();
  for (const Rule& rule : g_rules) {
    if (rule.prefix.IsEmpty()) continue;
    if (oktmo.Left(rule.length) == rule.prefix) oktmo = rule.code;
  }
}
