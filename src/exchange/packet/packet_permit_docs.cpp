// The permit documents of a packet organisation built from a period's permit blocks,
// with the pollutants of each in declaration codes, and the lookups of the permitted
// amounts of one pollutant in the documents of a packet read from a file.

#include "common/action_log.h"
#include "exchange/packet/packet_assembly.h"
#include "refbooks/ref_lookups.h"

namespace packet_permit_docs {

// The own code of a water substance without declaration code that needs no trace line.
constexpr int32_t kSilentWaterCode = 11;

// The document always gets a number: an empty one becomes "0".
CString PermitNumber(const CString& number) { return number.IsEmpty() ? CString("0") : number; }

// 5 March 2024 becomes "2024-03-05".
CString IsoDate(CTime date) { return date.Format("%Y-%m-%d"); }

}  // namespace packet_permit_docs

// The header comes from the block's first permit and the pollutants from its rows. The document is
// appended even when no row qualifies, then with an empty pollutant list.
void push_EMISSION_DOC(_PTK_ORG_INFO& org, const StationaryBlock& block, const CString& ID_EO) {
  using namespace packet_permit_docs;
  item_PTK_EMISSION_DOC doc;
  doc.ID_ED = block.ID;
  doc.NUM_DOC = PermitNumber(block.RN);
  doc.DATE_DOC = IsoDate(block.RS);
  // The permit's start date serves both as the document date and as the beginning of its validity.
  doc.DATE_BEGIN = IsoDate(block.RS);
  doc.DATE_END = IsoDate(block.RE);
  doc._OBJ_EMISS_DOC.ID_EO = ID_EO;
  for (const StationaryEmissionRow& row : block.rows) {
    // One positive amount is enough: P 0 with V 0.4 is kept, while a row with both at zero is
    // passed over without a trace.
    if (!(row.P > 0.0 || row.V > 0.0)) continue;
    const PollutantRef ref = FindAirPollutant(row.C);
    // Without a declaration code the pollutant cannot be listed; the trace names the row's own
    // code so that it can be found.
    if (ref.cod_pnv == 0) {
      CString text;
      text.Format("_R.SAT cod_pnv = 0 for cod %ld", static_cast<long>(row.C));
      DebugTrace(text, 0, 0);
      continue;
    }
    item_PTK_EMISS_POLLUTANT pollutant;
    pollutant.KDZV = ref.cod_pnv;
    pollutant.KZW_REFNAME = ref.name_pnv;
    pollutant.PDVGS = 0.0;
    pollutant.PDV = row.P;
    pollutant.VSV = row.V;
    doc._OBJ_EMISS_DOC._EMISS_POLLUTANT_v.push_back(pollutant);
  }
  org._EMISSION_DOC_v.push_back(doc);
}

// Works like push_EMISSION_DOC, but the validity dates and pollutants sit in an object body, which
// is put into the document's list.
void push_WATER_DOC(_PTK_ORG_INFO& org, const DischargeBlock& block, const CString& ID_WO) {
  using namespace packet_permit_docs;
  item_PTK_WATER_DOC doc;
  doc.ID_WD = block.ID;
  doc.NUM_DOC = PermitNumber(block.RN);
  // The document date is written day first, such as "05.03.2024", while the validity dates below
  // use the year-first form.
  doc.DATE_DOC = block.RS.Format("%d.%m.%Y");
  item_PTK_OBJ_WATER_DOC body;
  body.ID_WO = ID_WO;
  body.DATE_BEGIN = IsoDate(block.RS);
  body.DATE_END = IsoDate(block.RE);
  for (const DischargeRow& row : block.rows) {
    if (!(row.P > 0.0 || row.V > 0.0)) continue;
    const WaterPollutantRef ref = FindWaterSubstance(row.C);
    if (ref.cod_pnv == 0) {
      // Code 11 is skipped as well, only without the trace line.
      if (row.C != kSilentWaterCode) {
        CString text;
        text.Format("_R.VD_v cod_pnv = 0 for cod %ld", static_cast<long>(row.C));
        DebugTrace(text, 0, 0);
      }
      continue;
    }
    item_PTK_WATER_POLLUTANT pollutant;
    pollutant.KZW = ref.cod_pnv;
    pollutant.KZW_REFNAME = ref.name_pnv;
    pollutant.CPDS = 0.0;
    pollutant.MPDS = row.P;
    pollutant.MVSS = row.V;
    body._WATER_POLLUTANT_v.push_back(pollutant);
  }
  // The list stores a copy, so the body has to be complete before this line, and the document
  // before the next.
  doc._OBJ_WATER_DOC_v.push_back(body);
  org._WATER_DOC_v.push_back(doc);
}

namespace packet_permit_docs {

// The first match wins. The pointer refers into the list and holds only while the list is
// unchanged; codeOf names the code field, which lets emission and water pollutants share the
// search.
template <class Pollutant, class Code>
const Pollutant* FindPollutant(const std::vector<Pollutant>& list, int32_t code, Code codeOf) {
  for (const Pollutant& p : list)
    if (codeOf(p) == code) return &p;
  return nullptr;
}

}  // namespace packet_permit_docs

bool FindEmissLimits(const _PTK_ORG_INFO& org, const CString& ID_ED, const CString& ID_EO, int32_t code,
                     double& first, double& second) {
  using namespace packet_permit_docs;
  // Cleared before the search, so amounts left by an earlier call cannot survive a miss.
  first = 0.0;
  second = 0.0;
  auto codeOf = [](const item_PTK_EMISS_POLLUTANT& p) { return p.KDZV; };
  for (const item_PTK_EMISSION_DOC& doc : org._EMISSION_DOC_v) {
    if (doc.ID_ED != ID_ED) continue;
    const item_PTK_EMISS_POLLUTANT* found = FindPollutant(doc._EMISS_POLLUTANT_v, code, codeOf);
    // Runs only while nothing is found, which gives the permit's own list priority over its
    // objects. It reads the list _OBJ_EMISS_DOC_v, not the single _OBJ_EMISS_DOC that
    // push_EMISSION_DOC fills.
    for (size_t k = 0; found == nullptr && k < doc._OBJ_EMISS_DOC_v.size(); ++k)
      if (doc._OBJ_EMISS_DOC_v[k].ID_EO == ID_EO)
        found = FindPollutant(doc._OBJ_EMISS_DOC_v[k]._EMISS_POLLUTANT_v, code, codeOf);
    // A permit that lacks the pollutant does not end the search; another document with the same
    // ID_ED may still have it.
    if (found == nullptr) continue;
    first = found->PDV;
    second = found->VSV;
    return true;
  }
  return false;
}

// Follows the same order as FindEmissLimits, comparing KZW and returning MPDS and MVSS.
bool FindWaterLimits(const _PTK_ORG_INFO& org, const CString& ID_WD, const CString& ID_WO, int32_t code,
                     double& first, double& second) {
  using namespace packet_permit_docs;
  first = 0.0;
  second = 0.0;
  auto codeOf = [](const item_PTK_WATER_POLLUTANT& p) { return p.KZW; };
  for (const item_PTK_WATER_DOC& doc : org._WATER_DOC_v) {
    if (doc.ID_WD != ID_WD) continue;
    // The permit's own list is asked first; the bodies for ID_WO are a fallback.
    const item_PTK_WATER_POLLUTANT* found = FindPollutant(doc._WATER_POLLUTANT_v, code, codeOf);
    for (size_t k = 0; found == nullptr && k < doc._OBJ_WATER_DOC_v.size(); ++k)
      if (doc._OBJ_WATER_DOC_v[k].ID_WO == ID_WO)
        found = FindPollutant(doc._OBJ_WATER_DOC_v[k]._WATER_POLLUTANT_v, code, codeOf);
    if (found == nullptr) continue;
    first = found->MPDS;
    second = found->MVSS;
    return true;
  }
  return false;
}
