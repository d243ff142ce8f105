#include "calc/declaration/decl_calc.h"

#include <utility>

#include "common/global_state.h"
#include "refbooks/municipality_lookups.h"
#include "refbooks/oktmo_spr.h"

namespace {

// The declared field of a payment kind, and the declared record's amount of it.
struct DeclaredKind {
  const char* kbk;
  double _ACCRUAL_REC::*field;
  double (*amount)(const _ACCRUAL_REC&);
};

const DeclaredKind kKinds[] = {
    {g_KbkAirStationary, &_ACCRUAL_REC::decl_stac, [](const _ACCRUAL_REC& d) { return d.VS + d.VV + d.VP; }},
    {g_KbkAirMobile, &_ACCRUAL_REC::decl_pered, [](const _ACCRUAL_REC& d) { return d.P; }},
    {g_KbkDischarge, &_ACCRUAL_REC::decl_sbros, [](const _ACCRUAL_REC& d) { return d.SS + d.SV + d.SP; }},
    {g_KbkWaste, &_ACCRUAL_REC::decl_othod, [](const _ACCRUAL_REC& d) { return d.OS + d.OL; }},
    {g_KbkMunicipalWaste, &_ACCRUAL_REC::decl_tko, [](const _ACCRUAL_REC& d) { return d.tko_s + d.tko_l; }},
};

}  // namespace

// Declared amounts are matched on the first nine characters of the OKTMO code; a
// shorter code is compared whole.
bool SameDeclaredOktmo(const CString& a, const CString& b) { return a.Left(9) == b.Left(9); }

void SpreadDeclared(const ChargeSource& source, MunicipalityLookups& places, std::vector<_ACCRUAL_REC>& charges) {
  const std::vector<_ACCRUAL_REC>& declared = source.declared;
  if (declared.empty()) return;
  // The municipal solid waste keeps its amounts from the rows, and the list's on top.
  for (_ACCRUAL_REC& r : charges) r.decl_stac = r.decl_pered = r.decl_sbros = r.decl_othod = 0;
  for (const DeclaredKind& kind : kKinds) {
    for (const _ACCRUAL_REC& d : declared) {
      const double amount = kind.amount(d);
      const _OKTMO_REC& place = places.Find(d.M);
      _ACCRUAL_REC* match = nullptr;
      for (_ACCRUAL_REC& r : charges) {
        if (r.kbk == kind.kbk && SameDeclaredOktmo(r.M, place.M) && r.ent_k == source.ent_K) {
          match = &r;
          break;
        }
      }
      if (match != nullptr) {
        match->*kind.field += amount;
      } else if (amount > 0) {
        _ACCRUAL_REC candidate;
        candidate.kbk = kind.kbk;
        candidate.ent_k = source.ent_K;
        candidate.rg = source.RG;
        candidate.site_no = source.site_no;
        candidate.O = place.O;
        candidate.parent_oktmo = place.head_M;
        candidate.M = place.M;
        candidate.subject = static_cast<int16_t>(place.subj);
        candidate.*kind.field = amount;
        charges.push_back(std::move(candidate));
      }
    }
  }
}
