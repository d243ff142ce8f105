/*
 * Loads, builds and saves the XML documents of the reference books. Loading returns a node inside
 * the caller's document; writing starts with NewSpravDocument and AppendTab and ends in a keyed
 * save or a plain one.
 */
#include "refbooks/sprav_file.h"

#include "common/global_state.h"
#include "common/xml_file.h"
#include "common/xml_value.h"
#include "platform/ui_services.h"

// Joined as they stand, so _sprav_patch must already end with a path separator.
CString SpravPath(const char* fileName) { return _sprav_patch + fileName; }

pugi::xml_node LoadSpravRoot(pugi::xml_document& doc, const char* path) {
  if (!LoadXmlFile(doc, path)) return pugi::xml_node();
  // The node points into doc, which must outlive it.
  return doc.child("SPRAV");
}

pugi::xml_node LoadFirstElementRoot(pugi::xml_document& doc, const char* path) {
  if (!LoadXmlFile(doc, path)) return pugi::xml_node();
  return doc.document_element();
}

bool TabNameIs(const pugi::xml_node& tab, const char* name) {
  return CString(tab.attribute("NAME").value()).CompareNoCase(name) == 0;
}

bool TabNameIsExactly(const pugi::xml_node& tab, const char* name) {
  return CString(tab.attribute("NAME").value()) == name;
}

pugi::xml_node NewSpravDocument(pugi::xml_document& doc) {
  // Drops what doc held, so nodes taken from it earlier become invalid.
  doc.reset();
  return doc.append_child("SPRAV");
}

pugi::xml_node AppendTab(pugi::xml_node root, const char* name) {
  pugi::xml_node tab = root.append_child("TAB");
  tab.append_attribute("NAME") = name;
  return tab;
}

void AddCodeName(pugi::xml_node e, const char* codeAttr, int32_t code, const char* nameAttr,
                 const char* name) {
  if (code <= 0) return;
  XmlAddAttr(e, codeAttr, code);
  XmlAddAttr(e, nameAttr, name);
}

KeyedBookFormat SpravFormat(std::vector<std::string> keys) {
  KeyedBookFormat format;
  format.keys = std::move(keys);
  return format;
}

bool SaveSpravBook(KeyedBook& book, const char* path, const pugi::xml_document& doc, const char* failure,
                   const KeyedRecordIds& ids) {
  const KeyedSaveResult saved = book.Save(path, doc, ids);
  // Only kFailed is shown here; any other outcome that is not Done just returns false.
  if (saved.result == KeyedSave::kFailed) AfxMessageBox(failure, MB_OK);
  return saved.Done();
}

bool SaveSpravCrLf(const pugi::xml_document& doc, const char* path) {
  // Shows no message, so the caller has to check the result.
  return SaveXmlFile(doc, path, "", XmlLineEnd::CrLf);
}
