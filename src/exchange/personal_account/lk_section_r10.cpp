// Section R10: objects that emit into the air from stationary sources.

#include "exchange/personal_account/lk_section_common.h"
#include "exchange/personal_account/lk_sections.h"

namespace lk_r10 {

// The model names handed to AddObject, one for each level of the tree. The readers below go by
// element names and do not look at these.
const char* const kOnvosRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R10.Onvos";
const char* const kDocumentRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R10.Onvos.Document";
const char* const kSourceRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R10.Onvos.Source";
const char* const kCalcRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R10.Onvos.Calc";

}  // namespace lk_r10

using lk_section::IsItem;

// The four writers form a chain: object, document, source, calc. Each appends one element to the
// collection it is given and passes its own collection down. A pugi node is a handle, so passing
// it by value still changes the document. A null collection is the one case that returns false.
bool WriteR10Onvos(const LkDeclBlockA& onvos, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "onvos", lk_r10::kOnvosRef);
  lk_section::WriteIdentity(onvos, node);
  // Requested even when the object has no documents, since ReadR10Onvos refuses an object that
  // lacks this element.
  pugi::xml_node documents = lk_doc::AddCollection(node, "documents");
  for (const LkDeclDocA& document : onvos.documents) WriteR10Document(document, documents);
  return true;
}

bool WriteR10Document(const LkDeclDocA& document, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "document", lk_r10::kDocumentRef);
  // The key under permitting_type has to be the one ReadR10Document asks for, or the document type
  // would not be found again.
  lk_section::WriteDocumentHead(document, node, "root_id");
  pugi::xml_node sources = lk_doc::AddCollection(node, "sources");
  for (const LkDeclSourceA& source : document.sources) WriteR10Source(source, sources);
  return true;
}

bool WriteR10Source(const LkDeclSourceA& source, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "source", lk_r10::kSourceRef);
  // The record keeps the number as an integer, but the element is written as text.
  CString number;
  number.Format("%d", source.number);
  lk_doc::AddText(node, "number", number);
  lk_doc::AddText(node, "name", source.name);
  // Written as null whatever source.iski holds, although ReadR10Source does fill that field.
  lk_doc::AddNull(node, "iski");
  lk_doc::AddReference(node, "municipality", lk_section::kMunicipalityRef, "oktmo", source.oktmo);
  // The collection and the rows in it are both named calc, so the row elements sit at calc/calc
  // below the source.
  pugi::xml_node calcs = lk_doc::AddCollection(node, "calc");
  for (const LkDeclCalcA& calc : source.calcs) WriteR10Calc(calc, calcs);
  return true;
}

bool WriteR10Calc(const LkDeclCalcA& calc, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "calc", lk_r10::kCalcRef);
  pugi::xml_node pollutant = lk_doc::AddObject(node, "pollutant", "Rpn.Services.Nsi.Models.Pollutant");
  CString code;
  // Padded to at least four digits: 301 becomes "0301", and a longer code is written in full.
  code.Format("%04d", calc.code);
  lk_doc::AddText(pollutant, "code", code);
  lk_doc::AddText(pollutant, "name", calc.name);
  // Masses, the rate and the ratios go through AddQuantity, while the amounts to pay further down
  // go through AddSum. A new field has to be put in the matching group and also added to
  // ReadR10Calc.
  lk_doc::AddQuantity(node, "established_em_pvd", calc.established_em_pvd);
  lk_doc::AddQuantity(node, "established_em_vsv", calc.established_em_vsv);
  lk_doc::AddQuantity(node, "actual_em", calc.actual_em);
  lk_doc::AddQuantity(node, "actual_em_pvd", calc.actual_em_pvd);
  lk_doc::AddQuantity(node, "actual_em_vsv", calc.actual_em_vsv);
  lk_doc::AddQuantity(node, "actual_overlimit", calc.actual_overlimit);
  lk_doc::AddQuantity(node, "cost", calc.cost);
  lk_doc::AddQuantity(node, "ratio_knd", calc.ratio_knd);
  lk_doc::AddQuantity(node, "ratio_kvr", calc.ratio_kvr);
  lk_doc::AddQuantity(node, "ratio_overlimit", calc.ratio_overlimit);
  lk_doc::AddQuantity(node, "ratio_kot", calc.ratio_kot);
  lk_doc::AddQuantity(node, "ratio_kind", calc.ratio_kind);
  lk_doc::AddSum(node, "sum_pvd", calc.sum_pvd);
  lk_doc::AddSum(node, "sum_vsv", calc.sum_vsv);
  lk_doc::AddSum(node, "sum_overlimit", calc.sum_overlimit);
  lk_doc::AddSum(node, "sum_all", calc.sum_all);
  return true;
}

// Mirrors WriteR10Onvos. False makes ReadSection drop the object, and the fields already filled by
// then are dropped with it.
bool ReadR10Onvos(LkDeclBlockA& onvos, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  lk_section::ReadIdentity(onvos, node);
  const pugi::xml_node documents = node.child("documents");
  // A missing collection refuses the object, while a present but empty one gives an object without
  // documents.
  if (!documents) return false;
  // Only the first documents element is walked, unlike the sources and calc collections, where
  // ReadItems goes through every one of that name. A refused document is skipped and the object is
  // kept.
  for (pugi::xml_node child : documents.children("document")) {
    LkDeclDocA document;
    if (ReadR10Document(document, child)) onvos.documents.push_back(std::move(document));
  }
  return true;
}

bool ReadR10Document(LkDeclDocA& document, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  lk_section::ReadDocumentHead(document, node, "root_id");
  lk_section::ReadItems(node, "sources", "source", document.sources, ReadR10Source);
  return true;
}

bool ReadR10Source(LkDeclSourceA& source, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  // Starts from a default record, so rows are not appended to those of an earlier source if a
  // caller reuses the variable. The other readers here leave that to their callers.
  source = LkDeclSourceA();
  source.number = lk_doc::Integer(node, "number");
  source.name = lk_doc::Text(node, "name");
  source.iski = lk_doc::Text(node, "iski");
  source.oktmo = lk_doc::Text(node.child("municipality"), "oktmo", true);
  lk_section::ReadItems(node, "calc", "calc", source.calcs, ReadR10Calc);
  return true;
}

bool ReadR10Calc(LkDeclCalcA& calc, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  // The code and the name sit in the pollutant child, while the figures are direct children of the
  // row.
  const pugi::xml_node pollutant = node.child("pollutant");
  calc.code = lk_doc::Integer(pollutant, "code");
  calc.name = lk_doc::Text(pollutant, "name");
  calc.established_em_pvd = lk_doc::Decimal(node, "established_em_pvd");
  calc.established_em_vsv = lk_doc::Decimal(node, "established_em_vsv");
  calc.actual_em = lk_doc::Decimal(node, "actual_em");
  // Both norm figures must be read before the comparison that follows. With 1.5 established and 2
  // actual the established figure becomes 2; with 3 established it stays 3.
  calc.actual_em_pvd = lk_doc::Decimal(node, "actual_em_pvd");
  // A file that declares more within the norm than the permit names lifts the norm.
  if (calc.actual_em_pvd > 0 && calc.actual_em_pvd > calc.established_em_pvd)
    calc.established_em_pvd = calc.actual_em_pvd;
  calc.actual_em_vsv = lk_doc::Decimal(node, "actual_em_vsv");
  calc.actual_overlimit = lk_doc::Decimal(node, "actual_overlimit");
  calc.cost = lk_doc::Decimal(node, "cost");
  calc.ratio_knd = lk_doc::Decimal(node, "ratio_knd");
  calc.ratio_kvr = lk_doc::Decimal(node, "ratio_kvr");
  calc.ratio_overlimit = lk_doc::Decimal(node, "ratio_overlimit");
  calc.ratio_kot = lk_doc::Decimal(node, "ratio_kot");
  calc.ratio_kind = lk_doc::Decimal(node, "ratio_kind");
  // The sums are taken as the file declares them. Nothing is recomputed, not even sum_all from its
  // parts or after the norm was lifted above.
  calc.sum_pvd = lk_doc::Decimal(node, "sum_pvd");
  calc.sum_vsv = lk_doc::Decimal(node, "sum_vsv");
  calc.sum_overlimit = lk_doc::Decimal(node, "sum_overlimit");
  calc.sum_all = lk_doc::Decimal(node, "sum_all");
  return true;
}

// Joins the rows of one source that carry the same pollutant code; the name is not compared. Rows
// 301, 330, 301 with actual_em 2, 1, 3 become 301 with 5 and 330 with 1.
void MergeR10Calcs(LkDeclSourceA& source) {
  lk_section::FoldCalcs(
      source.calcs, [](const LkDeclCalcA& a, const LkDeclCalcA& b) { return a.code == b.code; },
      [](LkDeclCalcA& into, const LkDeclCalcA& from) {
        // Only masses and sums add up. The name, cost and ratios stay those of the earlier row, as
        // adding a rate or a coefficient would give a meaningless figure. A new additive field
        // must be listed here, or the removed row's share of it is lost.
        into.established_em_pvd += from.established_em_pvd;
        into.established_em_vsv += from.established_em_vsv;
        into.actual_em += from.actual_em;
        into.actual_em_pvd += from.actual_em_pvd;
        into.actual_em_vsv += from.actual_em_vsv;
        into.actual_overlimit += from.actual_overlimit;
        into.sum_pvd += from.sum_pvd;
        into.sum_vsv += from.sum_vsv;
        into.sum_overlimit += from.sum_overlimit;
        into.sum_all += from.sum_all;
      });
}
