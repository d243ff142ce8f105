#pragma once
// The contract types and the reference lists of the contract card and documents, all in
// dogtype.xml of the reference folder (root SPRAV: DOGTYPE, DOLGN, DEISTV, FORMSOB), and
// the lookups over them and over the document stages.

#include <cstdint>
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
// Writes the lists to dogtype.xml; a failure is shown and the lists stay.
void SaveContractTypes();

// Index into dogovor_type_v of the first type with that id, -1 when none; loads the
// types first when none are loaded.
int FindContractType(int32_t id);
// Index of the first item with that id, -1 when none.
int FindIdNameItem(int32_t id, const std::vector<_ID_NAME_ITEM>& list);
// Index into doc_etap_v of the first document stage numbered id, -1 when none; loads
// the stages first when none are loaded.
int FindDocStage(int32_t id);
