#pragma once
// The municipalities of a run over many records, each code looked up once: a run asks
// for the few codes of its sites again and again, and a lookup copies a dozen texts of
// the directory. The walk's threads may share one; the directory must not change while
// it is kept.

#include "common/run_lookups.h"
#include "refbooks/oktmo_spr.h"

class MunicipalityLookups {
 public:
  // OKTMO_SPR.FindMunicipality(code, true), kept for the run.
  const _OKTMO_REC& Find(const CString& code) {
    return found_.Get(code.str(), [&code] { return OKTMO_SPR.FindMunicipality(code, true); });
  }

 private:
  RunLookups<_OKTMO_REC> found_;
};
