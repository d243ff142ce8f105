// Section R20: objects that discharge into water bodies through their outlets.

#include "exchange/personal_account/lk_section_common.h"
#include "exchange/personal_account/lk_sections.h"

namespace lk_r20 {

// These have the same names as the constants of the R10 section, and the namespace keeps the two
// sets apart. Using the wrong set would still compile but label the elements with another
// section's model.
const char* const kOnvosRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R20.Onvos";
const char* const kDocumentRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R20.Onvos.Document";
const char* const kSourceRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R20.Onvos.Source";
const char* const kCalcRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R20.Onvos.Calc";

}  // namespace lk_r20

using lk_section::IsItem;

// Built like the R10 chain, with water records in place of air ones. The results of the nested
// writers are ignored, because they report nothing but a null collection.
bool WriteR20Onvos(const LkDeclBlockB& onvos, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "onvos", lk_r20::kOnvosRef);
  lk_section::WriteIdentity(onvos, node);
  // The element that ReadR20Onvos insists on, so it is requested without looking at the number of
  // documents.
  pugi::xml_node documents = lk_doc::AddCollection(node, "documents");
  for (const LkDeclDocB& document : onvos.documents) WriteR20Document(document, documents);
  return true;
}

bool WriteR20Document(const LkDeclDocB& document, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "document", lk_r20::kDocumentRef);
  // The document type is keyed by root_id here, as in R10; the waste section uses id.
  lk_section::WriteDocumentHead(document, node, "root_id");
  pugi::xml_node sources = lk_doc::AddCollection(node, "sources");
  for (const LkDeclSourceB& source : document.sources) WriteR20Source(source, sources);
  return true;
}

bool WriteR20Source(const LkDeclSourceB& source, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "source", lk_r20::kSourceRef);
  CString number;
  number.Format("%d", source.number);
  lk_doc::AddText(node, "number", number);
  lk_doc::AddText(node, "name", source.name);
  lk_doc::AddNull(node, "iski");
  // The source has a municipality of its own, separate from the one WriteIdentity puts on the
  // object.
  lk_doc::AddReference(node, "municipality", lk_section::kMunicipalityRef, "oktmo", source.oktmo);
  // One collection for the whole source, with a row element for each record, in the order of the
  // vector.
  pugi::xml_node calcs = lk_doc::AddCollection(node, "calc");
  for (const LkDeclCalcB& calc : source.calcs) WriteR20Calc(calc, calcs);
  return true;
}

bool WriteR20Calc(const LkDeclCalcB& calc, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "calc", lk_r20::kCalcRef);
  // The water pollutant is named only; the service keys it by its name.
  pugi::xml_node pollutant = lk_doc::AddObject(node, "pollutant", "Rpn.Services.Nsi.Models.Pollutant");
  // calc.code is not written, so a row read back from such a file has only its name to identify
  // it. MergeR20Calcs depends on this.
  lk_doc::AddText(pollutant, "name", calc.name);
  // The nds and vrs figures take the places that pvd and vsv have in R10. ReadR20Calc uses the
  // same element names, so a name changed here must be changed there too.
  lk_doc::AddQuantity(node, "established_em_nds", calc.established_em_nds);
  lk_doc::AddQuantity(node, "established_em_vrs", calc.established_em_vrs);
  lk_doc::AddQuantity(node, "actual_em", calc.actual_em);
  lk_doc::AddQuantity(node, "actual_em_nds", calc.actual_em_nds);
  lk_doc::AddQuantity(node, "actual_em_vrs", calc.actual_em_vrs);
  lk_doc::AddQuantity(node, "actual_overlimit", calc.actual_overlimit);
  lk_doc::AddQuantity(node, "cost", calc.cost);
  lk_doc::AddQuantity(node, "ratio_knd", calc.ratio_knd);
  lk_doc::AddQuantity(node, "ratio_kvr", calc.ratio_kvr);
  lk_doc::AddQuantity(node, "ratio_overlimit", calc.ratio_overlimit);
  // ratio_kp and ratio_kvo have no counterpart among the R10 ratios.
  lk_doc::AddQuantity(node, "ratio_kp", calc.ratio_kp);
  lk_doc::AddQuantity(node, "ratio_kot", calc.ratio_kot);
  lk_doc::AddQuantity(node, "ratio_kvo", calc.ratio_kvo);
  lk_doc::AddQuantity(node, "ratio_kind", calc.ratio_kind);
  // The sums are written as the record holds them; this function does not check that sum_all
  // agrees with the three parts.
  lk_doc::AddSum(node, "sum_nds", calc.sum_nds);
  lk_doc::AddSum(node, "sum_vrs", calc.sum_vrs);
  lk_doc::AddSum(node, "sum_overlimit", calc.sum_overlimit);
  lk_doc::AddSum(node, "sum_all", calc.sum_all);
  return true;
}

// Used by ReadLk21File through ReadSection, which keeps the object only on true.
bool ReadR20Onvos(LkDeclBlockB& onvos, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  // ReadIdentity turns a category of 0 into 5, so an object written without a category comes back
  // as category 5.
  lk_section::ReadIdentity(onvos, node);
  const pugi::xml_node documents = node.child("documents");
  // Without the collection the whole object is refused, even though its identity has been read.
  if (!documents) return false;
  for (pugi::xml_node child : documents.children("document")) {
    LkDeclDocB document;
    // The document is moved into the list with its sources, and the next turn of the loop starts
    // with a new record.
    if (ReadR20Document(document, child)) onvos.documents.push_back(std::move(document));
  }
  return true;
}

// An element without children is refused by IsItem. A document with a head but no sources is
// accepted and has an empty list.
bool ReadR20Document(LkDeclDocB& document, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  lk_section::ReadDocumentHead(document, node, "root_id");
  lk_section::ReadItems(node, "sources", "source", document.sources, ReadR20Source);
  return true;
}

bool ReadR20Source(LkDeclSourceB& source, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  // Clears whatever the record held, since ReadItems below appends to source.calcs.
  source = LkDeclSourceB();
  source.number = lk_doc::Integer(node, "number");
  source.name = lk_doc::Text(node, "name");
  source.iski = lk_doc::Text(node, "iski");
  source.oktmo = lk_doc::Text(node.child("municipality"), "oktmo", true);
  lk_section::ReadItems(node, "calc", "calc", source.calcs, ReadR20Calc);
  return true;
}

bool ReadR20Calc(LkDeclCalcB& calc, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  const pugi::xml_node pollutant = node.child("pollutant");
  // The code is read if the file gives one, although WriteR20Calc leaves it out.
  calc.code = lk_doc::Integer(pollutant, "code");
  calc.name = lk_doc::Text(pollutant, "name");
  calc.established_em_nds = lk_doc::Decimal(node, "established_em_nds");
  calc.established_em_vrs = lk_doc::Decimal(node, "established_em_vrs");
  calc.actual_em = lk_doc::Decimal(node, "actual_em");
  // Read ahead of the comparison below, which needs both figures. An established 0.4 with an
  // actual 0.6 becomes 0.6, and an actual figure of 0 changes nothing.
  calc.actual_em_nds = lk_doc::Decimal(node, "actual_em_nds");
  // A file that declares more within the norm than the permit names lifts the norm.
  if (calc.actual_em_nds > 0 && calc.actual_em_nds > calc.established_em_nds)
    calc.established_em_nds = calc.actual_em_nds;
  calc.actual_em_vrs = lk_doc::Decimal(node, "actual_em_vrs");
  calc.actual_overlimit = lk_doc::Decimal(node, "actual_overlimit");
  calc.cost = lk_doc::Decimal(node, "cost");
  calc.ratio_knd = lk_doc::Decimal(node, "ratio_knd");
  calc.ratio_kvr = lk_doc::Decimal(node, "ratio_kvr");
  calc.ratio_overlimit = lk_doc::Decimal(node, "ratio_overlimit");
  calc.ratio_kp = lk_doc::Decimal(node, "ratio_kp");
  calc.ratio_kot = lk_doc::Decimal(node, "ratio_kot");
  calc.ratio_kvo = lk_doc::Decimal(node, "ratio_kvo");
  calc.ratio_kind = lk_doc::Decimal(node, "ratio_kind");
  // Declared amounts, kept unchanged even when the norm was lifted above.
  calc.sum_nds = lk_doc::Decimal(node, "sum_nds");
  calc.sum_vrs = lk_doc::Decimal(node, "sum_vrs");
  calc.sum_overlimit = lk_doc::Decimal(node, "sum_overlimit");
  calc.sum_all = lk_doc::Decimal(node, "sum_all");
  return true;
}

// Rows are joined only when code and name both agree. Rows without a code all carry the same one,
// so comparing the code alone would join different pollutants. With equal codes, iron 2, zinc 1
// and iron 3 become iron 5 and zinc 1.
void MergeR20Calcs(LkDeclSourceB& source) {
  lk_section::FoldCalcs(
      source.calcs,
      [](const LkDeclCalcB& a, const LkDeclCalcB& b) { return a.code == b.code && a.name == b.name; },
      [](LkDeclCalcB& into, const LkDeclCalcB& from) {
        // The row that stays keeps its own cost and ratios; only the figures listed here take up
        // the removed row. FoldCalcs erases that row right after this call.
        into.established_em_nds += from.established_em_nds;
        into.established_em_vrs += from.established_em_vrs;
        into.actual_em += from.actual_em;
        into.actual_em_nds += from.actual_em_nds;
        into.actual_em_vrs += from.actual_em_vrs;
        into.actual_overlimit += from.actual_overlimit;
        into.sum_nds += from.sum_nds;
        into.sum_vrs += from.sum_vrs;
        into.sum_overlimit += from.sum_overlimit;
        into.sum_all += from.sum_all;
      });
}
