#pragma once
// The contract types and the reference lists of the contract card and documents, all in
// dogtype.xml of the reference folder (root SPRAV: DOGTYPE, DOLGN, DEISTV, FORMSOB), and
// the lookups over them and over the document stages.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <pugixml.hpp>

#include "common/id_name_item.h"
#include "common/legal_forms.h"
#include "platform/text/cstring.h"

// One contract type (element TAB).
struct ContractType {
  CString n;          // name
  int32_t i = 0;      // type id, held in a contract's type
  int32_t group = 0;  // contract numbers run per group
  int32_t nra = 0;    // nomenclature number
  // Payment scheme: 0 no total sum, 1 no stages, 2 one stage, 3 two stages, 4 three stages.
  int32_t oe = 0;
  CString s;  // suffix of every document number of the type's contracts
  // Template file names in the template folder; empty: the type has no such document.
  CString tmpl_dov_ecp, tmpl_dov, tmpl_dog, tmpl_ch, tmpl_act, tmpl_prot, tmpl_act_prot,
      tmpl_pko, tmpl_sf;
  // Payment basis texts; the item 1 is the default basis of a new payment document.
  std::vector<_ID_NAME_ITEM> osn_v;
};

// The lists of dogtype.xml, in file order. The legal forms (FORMSOB) are the common
// legal-form list g_LegalForms.
extern std::vector<ContractType> dogovor_type_v;
extern std::vector<_ID_NAME_ITEM> dolgn_v;   // positions: ni nominative, nr genitive
extern std::vector<_ID_NAME_ITEM> deistv_v;  // bases of acting: ni nominative, nr genitive

// Reads dogtype.xml into the lists unless contract types are loaded already; a missing
// or unreadable file leaves them empty without a message.
void LoadContractTypes();
// A type as this program read it: its id and how many types of that id come before it
// (a book made by hand may hold one id twice).
struct ContractTypeKey {
  int32_t id = 0;
  int ordinal = 0;
};
// The key of dogovor_type_v[index].
ContractTypeKey ContractTypeKeyAt(size_t index);

// The changes of dogtype.xml, each made by key under the file's lock to the book as the
// file holds it then, and saved there; the lists are then the book as the file holds
// it (as they were after a failed save). A type is the one the key named as read: by its
// number where that names one type, else by all its stored fields. A held lock, a file
// that does not read, a type or basis gone or a number taken meanwhile, a delete of a
// type or basis another workstation changed since it was read and a failed save are
// said, and false.
// The type of the key (as read into the lists) takes the fields of type that differ
// from it and keeps its stored bases; with no key, type is added.
bool PutContractType(const std::optional<ContractTypeKey>& key, const ContractType& type);
bool DeleteContractType(const ContractTypeKey& key);
// The two types change places.
bool SwapContractTypes(const ContractTypeKey& a, const ContractTypeKey& b);
// The basis numbered id of the type becomes basis; with no id, basis is added.
bool PutPaymentBasis(const ContractTypeKey& type, const std::optional<int32_t>& id, const _ID_NAME_ITEM& basis);
bool DeletePaymentBasis(const ContractTypeKey& type, int32_t id);

// Index into dogovor_type_v of the first type with that id, -1 when none; loads the
// types first when none are loaded.
int FindContractType(int32_t id);
// Index of the first item with that id, -1 when none.
int FindIdNameItem(int32_t id, const std::vector<_ID_NAME_ITEM>& list);
// Index into doc_etap_v of the first document stage numbered id, -1 when none; loads
// the stages first when none are loaded.
int FindDocStage(int32_t id);
