/*
 * Fills whichever of the two codes is empty through the directory, then brings the OKTMO code to
 * the form stored there.
 */
#include "refbooks/normalize_oktmo_okato.h"

#include "refbooks/oktmo_spr.h"

int NormalizeOktmoOkato(CString& okato, CString& oktmo) {
  if (okato.IsEmpty() && oktmo.IsEmpty()) return 0;
  int result = 0;
  if (oktmo.IsEmpty()) {
    const _OKTMO_REC r = OKTMO_SPR.FindMunicipalityAny(PadCodeRight(okato, 11), false);
    if (r._stat == 0) return 0;
    // Kind 4: the text given as OKATO was an OKTMO code.
    oktmo = r._stat == 4 ? okato : r.M;
    okato = r.O;
    result = 100;
  } else if (okato.IsEmpty()) {
    const _OKTMO_REC r = OKTMO_SPR.FindMunicipality(PadCodeRight(oktmo, 11), false);
    if (r._stat == 0) return 0;
    okato = r.O;
    result = 10;
  }
  // Also runs when both codes were given: oktmo may change while the result stays 0.
  const _OKTMO_REC known = OKTMO_SPR.FindMunicipality(oktmo, true);
  if (known._stat != 0) oktmo = known.M;
  return result;
}
