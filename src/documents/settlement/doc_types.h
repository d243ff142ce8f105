#pragma once
// The settlement document types of doctype.xml in the reference folder (root SPRAV,
// DOCT, one TAB per type): their codes, names and the template each prints with.

#include <cstdint>
#include <vector>

#include "common/id_name_item.h"
#include "platform/text/cstring.h"

struct DocType {
  int32_t T = 0;  // type code, the key documents refer to it by
  int32_t G = 0;  // type kind, copied into each document of the type
  CString N;      // name
  CString S;
  CString F;  // template file in the template folder; empty: the type does not print
  std::vector<_ID_NAME_ITEM> items;
};

// The types in file order, loaded once.
extern std::vector<DocType> doc_type_v;

// Reads doctype.xml unless types are loaded; a missing or unreadable file leaves the
// list empty without a message.
void LoadDocTypes();
// Index of the first type with the code, -1 when none; loads the types first when none are loaded.
int FindDocType(int32_t code);
// The type's template in the template folder; empty when it names none or a name that
// is not bare.
CString DocTemplatePath(const DocType& type);
