// Section R30 (and R31 as read): objects that dispose of waste. A document holds its
// waste rows directly, without sources.

#include "exchange/personal_account/lk_section_common.h"
#include "exchange/personal_account/lk_sections.h"

namespace lk_r30 {

// There is a name for the oro element but none for a source, as this section has no such level.
const char* const kOnvosRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R30.Onvos";
const char* const kOroRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R30.Onvos.Oro";
const char* const kDocumentRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R30.Onvos.Document";
const char* const kCalcRef = "Rpn.Services.PaymentNvos.Models.Dpnvos.Report.R30.Onvos.Calc";

}  // namespace lk_r30

using lk_section::IsItem;

// The chain is one level shorter than in R10 and R20: object, document, calc. As there, false
// means only that the collection was null.
bool WriteR30Onvos(const LkDeclBlockC& onvos, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "onvos", lk_r30::kOnvosRef);
  lk_section::WriteIdentity(onvos, node);
  // The disposal site is a single child of the object, not a collection, and it has a municipality
  // of its own beside the object's.
  pugi::xml_node oro = lk_doc::AddObject(node, "oro", lk_r30::kOroRef);
  lk_doc::AddText(oro, "name", onvos.oro.name);
  lk_doc::AddText(oro, "number", onvos.oro.number);
  lk_doc::AddText(oro, "address", onvos.oro.address);
  lk_doc::AddReference(oro, "municipality", lk_section::kMunicipalityRef, "oktmo", onvos.oro.oktmo);
  // The two flags are integers in the record and are written as integers, not through AddBoolean.
  lk_doc::AddInteger(oro, "is_include", onvos.oro.is_include);
  lk_doc::AddInteger(oro, "is_clear", onvos.oro.is_clear);
  lk_doc::AddText(oro, "solution_details", onvos.oro.solution_details);
  pugi::xml_node documents = lk_doc::AddCollection(node, "documents");
  for (const LkDeclDocC& document : onvos.documents) WriteR30Document(document, documents);
  return true;
}

bool WriteR30Document(const LkDeclDocC& document, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "document", lk_r30::kDocumentRef);
  // The key is id here, where the other two sections use root_id. ReadR30Document has to pass the
  // same word.
  lk_section::WriteDocumentHead(document, node, "id");
  // The rows hang directly on the document, so the path to one is document/calc/calc.
  pugi::xml_node calcs = lk_doc::AddCollection(node, "calc");
  for (const LkDeclCalcC& calc : document.calcs) WriteR30Calc(calc, calcs);
  return true;
}

bool WriteR30Calc(const LkDeclCalcC& calc, pugi::xml_node collection) {
  if (!collection) return false;
  pugi::xml_node node = lk_doc::AddObject(collection, "calc", lk_r30::kCalcRef);
  // The code is written exactly as the record holds it. Spaces are taken out in ReadR30Calc, not
  // here.
  lk_doc::AddReference(node, "fkko", "Rpn.Services.Nsi.Models.Fkko", "code", calc.code);
  CString hazard;
  // AddReference is given the key as text, so the class number is formatted first.
  hazard.Format("%d", calc.waste_hazard_class);
  lk_doc::AddReference(node, "waste_hazard_class", "Rpn.Services.Nsi.Models.WasteHazardClass", "id",
                       hazard);
  // Waste amounts, the rate and the ratios are written as quantities and the three sums as money.
  // Each name must match the one in ReadR30Calc.
  lk_doc::AddQuantity(node, "established_limit", calc.established_limit);
  lk_doc::AddQuantity(node, "all", calc.all);
  lk_doc::AddQuantity(node, "utilized", calc.utilized);
  lk_doc::AddQuantity(node, "neutralized", calc.neutralized);
  lk_doc::AddQuantity(node, "actual_prev_period", calc.actual_prev_period);
  lk_doc::AddQuantity(node, "actual_balance", calc.actual_balance);
  lk_doc::AddQuantity(node, "transferred", calc.transferred);
  lk_doc::AddQuantity(node, "underlimit", calc.underlimit);
  lk_doc::AddQuantity(node, "overlimit", calc.overlimit);
  lk_doc::AddQuantity(node, "place_in_period", calc.place_in_period);
  lk_doc::AddQuantity(node, "cost", calc.cost);
  lk_doc::AddQuantity(node, "ratio_kisp", calc.ratio_kisp);
  lk_doc::AddQuantity(node, "ratio_kl", calc.ratio_kl);
  lk_doc::AddQuantity(node, "ratio_ksl", calc.ratio_ksl);
  lk_doc::AddQuantity(node, "ratio_kod", calc.ratio_kod);
  lk_doc::AddQuantity(node, "ratio_kpo", calc.ratio_kpo);
  lk_doc::AddQuantity(node, "ratio_kst", calc.ratio_kst);
  lk_doc::AddQuantity(node, "ratio_kot", calc.ratio_kot);
  lk_doc::AddQuantity(node, "ratio_kind", calc.ratio_kind);
  lk_doc::AddSum(node, "sum_underlimit", calc.sum_underlimit);
  lk_doc::AddSum(node, "sum_overlimit", calc.sum_overlimit);
  lk_doc::AddSum(node, "sum_all", calc.sum_all);
  return true;
}

// Reads the objects of both r30 and r31. Nothing stored here tells the two apart, so an object
// from r31 is written again by WriteR30Onvos like one of r30.
bool ReadR30Onvos(LkDeclBlockC& onvos, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  lk_section::ReadIdentity(onvos, node);
  // A missing oro does not refuse the object, whereas a missing documents collection does. On a
  // null node child() gives another null node, so the lookup of the municipality needs no test of
  // its own.
  const pugi::xml_node oro = node.child("oro");
  onvos.oro.name = lk_doc::Text(oro, "name");
  onvos.oro.number = lk_doc::Text(oro, "number");
  onvos.oro.address = lk_doc::Text(oro, "address");
  onvos.oro.oktmo = lk_doc::Text(oro.child("municipality"), "oktmo", true);
  onvos.oro.is_include = lk_doc::Integer(oro, "is_include");
  onvos.oro.is_clear = lk_doc::Integer(oro, "is_clear");
  onvos.oro.solution_details = lk_doc::Text(oro, "solution_details", true);
  const pugi::xml_node documents = node.child("documents");
  if (!documents) return false;
  for (pugi::xml_node child : documents.children("document")) {
    LkDeclDocC document;
    // A document that is refused is left out, and the others of the object are still read.
    if (ReadR30Document(document, child)) onvos.documents.push_back(std::move(document));
  }
  return true;
}

bool ReadR30Document(LkDeclDocC& document, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  lk_section::ReadDocumentHead(document, node, "id");
  // The first name is the collection and the second the row; both are calc. The rows are appended,
  // so the document passed in should be a new one.
  lk_section::ReadItems(node, "calc", "calc", document.calcs, ReadR30Calc);
  return true;
}

bool ReadR30Calc(LkDeclCalcC& calc, const pugi::xml_node& node) {
  if (!IsItem(node)) return false;
  // A code written in groups of digits is kept as the digits alone.
  calc.code = lk_doc::Text(node.child("fkko"), "code", true);
  // "4 71 101 01 52 1" becomes "47110101521", eleven characters. FormatFkkoCode goes the other way
  // and gives the grouped form.
  calc.code.Replace(" ", "");
  calc.waste_hazard_class = lk_doc::Integer(node.child("waste_hazard_class"), "id");
  calc.established_limit = lk_doc::Decimal(node, "established_limit");
  calc.all = lk_doc::Decimal(node, "all");
  calc.utilized = lk_doc::Decimal(node, "utilized");
  calc.neutralized = lk_doc::Decimal(node, "neutralized");
  calc.actual_prev_period = lk_doc::Decimal(node, "actual_prev_period");
  calc.actual_balance = lk_doc::Decimal(node, "actual_balance");
  calc.transferred = lk_doc::Decimal(node, "transferred");
  // Must come after established_limit and before the comparison below. A limit of 10 with 12.5
  // placed within it becomes 12.5, while a limit of 15 stays. Waste over the limit plays no part
  // in this.
  calc.underlimit = lk_doc::Decimal(node, "underlimit");
  // Waste placed within the limit beyond the limit named lifts the limit.
  if (calc.underlimit > 0 && calc.underlimit > calc.established_limit)
    calc.established_limit = calc.underlimit;
  calc.overlimit = lk_doc::Decimal(node, "overlimit");
  calc.place_in_period = lk_doc::Decimal(node, "place_in_period");
  calc.cost = lk_doc::Decimal(node, "cost");
  calc.ratio_kisp = lk_doc::Decimal(node, "ratio_kisp");
  calc.ratio_kl = lk_doc::Decimal(node, "ratio_kl");
  calc.ratio_ksl = lk_doc::Decimal(node, "ratio_ksl");
  calc.ratio_kod = lk_doc::Decimal(node, "ratio_kod");
  calc.ratio_kpo = lk_doc::Decimal(node, "ratio_kpo");
  calc.ratio_kst = lk_doc::Decimal(node, "ratio_kst");
  calc.ratio_kot = lk_doc::Decimal(node, "ratio_kot");
  calc.ratio_kind = lk_doc::Decimal(node, "ratio_kind");
  // Taken from the file as declared; a limit lifted above does not change them.
  calc.sum_underlimit = lk_doc::Decimal(node, "sum_underlimit");
  calc.sum_overlimit = lk_doc::Decimal(node, "sum_overlimit");
  calc.sum_all = lk_doc::Decimal(node, "sum_all");
  return true;
}
