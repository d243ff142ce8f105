#pragma once
// What the three sections share: the identity of an onvos and the head of a document.

#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "exchange/personal_account/lk_document.h"

namespace lk_section {

inline constexpr const char* kMunicipalityRef = "Rpn.Services.Nsi.Models.Municipality";
inline constexpr const char* kPermitTypeRef = "Rpn.Services.Nsi.Models.OnvosPermittingDocumentType";

// number, name, address, municipality, category, is_without_category, denial_reason.
template <class Block>
void WriteIdentity(const Block& onvos, pugi::xml_node node) {
  lk_doc::AddText(node, "number", onvos.number);
  lk_doc::AddText(node, "name", onvos.name);
  lk_doc::AddText(node, "address", onvos.address);
  lk_doc::AddReference(node, "municipality", kMunicipalityRef, "oktmo", onvos.oktmo);
  CString category;
  if (onvos.category != 0) category.Format("%d", onvos.category);
  lk_doc::AddText(node, "category", category);
  lk_doc::AddBoolean(node, "is_without_category", onvos.category == 0);
  lk_doc::AddNull(node, "denial_reason");
}

// A file without a category gives 5.
template <class Block>
void ReadIdentity(Block& onvos, const pugi::xml_node& node) {
  onvos.number = lk_doc::Text(node, "number");
  onvos.name = lk_doc::Text(node, "name");
  onvos.address = lk_doc::Text(node, "address");
  onvos.oktmo = lk_doc::Text(node.child("municipality"), "oktmo", true);
  onvos.category = lk_doc::Integer(node, "category");
  if (onvos.category == 0) onvos.category = 5;
}

// permitting_type with its key, then date, number and alloted_by of a dated document,
// the period and the null attachments.
template <class Doc>
void WriteDocumentHead(const Doc& document, pugi::xml_node node, const char* key) {
  pugi::xml_node type = lk_doc::AddObject(node, "permitting_type", kPermitTypeRef);
  lk_doc::AddInteger(type, key, document.root_id);
  if (document.date.GetTime() != 0) {
    lk_doc::AddDate(node, "date", document.date);
    lk_doc::AddText(node, "number", document.number);
    lk_doc::AddText(node, "alloted_by", document.alloted_by);
  }
  lk_doc::AddDate(node, "period_start", document.period_start);
  lk_doc::AddDate(node, "period_finish", document.period_finish);
  lk_doc::AddNull(node, "attachments_files");
}

template <class Doc>
void ReadDocumentHead(Doc& document, const pugi::xml_node& node, const char* key) {
  document.root_id = lk_doc::PermittingType(node, key);
  document.date = lk_doc::Date(node, "date");
  document.number = lk_doc::Text(node, "number");
  document.alloted_by = lk_doc::Text(node, "alloted_by");
  document.period_start = lk_doc::Date(node, "period_start");
  document.period_finish = lk_doc::Date(node, "period_finish");
}

// Items of every child collection of that name, each read into a fresh record.
template <class Item, class Reader>
void ReadItems(const pugi::xml_node& parent, const char* collection, const char* item,
               std::vector<Item>& list, Reader read) {
  for (pugi::xml_node group : parent.children(collection))
    for (pugi::xml_node child : group.children(item)) {
      Item record;
      if (read(record, child)) list.push_back(std::move(record));
    }
}

// An item a reader takes: present and not empty.
inline bool IsItem(const pugi::xml_node& node) { return node && !node.empty() && node.first_child(); }

// The fold of one source's rows: from the last row down, a row that matches an earlier
// present row is added into the first match and removed.
template <class Calc, class Match, class Add>
void FoldCalcs(std::vector<Calc>& rows, Match match, Add add) {
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    for (size_t j = 0; j < rows.size(); ++j) {
      if (static_cast<int>(j) == i || !match(rows[j], rows[i])) continue;
      add(rows[j], rows[i]);
      rows.erase(rows.begin() + i);
      break;
    }
}

}  // namespace lk_section
