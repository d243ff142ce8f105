#pragma once
// coef.xml: the coefficients of the ecological situation by economic region, the
// coefficients of the state of water objects by water basin, and the defaults of the
// region that the installation serves.

#include <cstdint>
#include <vector>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// The subject code of the installation's home region, the default of d_okato_reg.
inline constexpr int16_t kHomeRegionCode = 52;

// One economic region (TAB ec_reg).
struct EcRegCoef {
  int16_t ind = 0;  // the key of lookups and of d_ecreg
  CString name;
  double k_vozd = 0.0;   // atmospheric air
  double k_othod = 0.0;  // soil, applied to waste
};

// One water basin (TAB koef_v).
struct BasinCoef {
  uint16_t ind = 0;  // the key of lookups and of d_bassein
  CString name_m;    // sea basin
  CString name_r;    // river basin
  CString name_o;    // region of the federation on that basin
  double koef = 0.0;
  void Clear() { *this = BasinCoef(); }
};

// The region defaults (the single E of TAB default).
struct KoefDefault {
  int32_t sprav_ver = 0;  // version of the book, carried through
  CTime sprav_time;       // date of the book, carried through
  UnreadDates unread_dates;  // sprav_time when its text did not read as a date
  double c_town = 1.0;       // emissions into the air of towns
  double c_osohr = 1.0;      // specially protected territories
  double c_oth_mesto = 1.0;  // placement coefficient for waste
  int16_t d_ecreg = 0;       // ind of the default economic region
  int16_t d_vtown = 0;       // 1: emissions go into the air of towns
  int16_t d_osohr = 0;       // 1: specially protected territory
  int16_t d_bassein = 0;     // ind of the default water basin
  int16_t d_okato_reg = kHomeRegionCode;  // subject of the federation
  CString d_ter_rtn;  // territorial body of the supervision authority
  CString d_oktmo;    // OKTMO of the region's default municipality
  CString d_okato;    // read only from older files that lack d_oktmo; never written
  void Reset() { *this = KoefDefault(); }
};

extern std::vector<EcRegCoef> ec_reg_v;
extern std::vector<BasinCoef> koef_v;
extern KoefDefault _KOEF_DEFAULT;

// The OKTMO code of the municipality that an OKATO code belongs to, or "" when the
// municipality directory does not know it. The directory installs it; without one,
// older files keep their OKATO code.
using OkatoToOktmo = CString (*)(const char* okato);
void SetOkatoToOktmo(OkatoToOktmo convert);

// Resets the defaults, empties both tables and reads coef.xml. An older file whose
// OKATO code the directory converts is written back with the OKTMO code.
void LoadKoef();
// Applies this program's changes of both tables and the defaults to the file under its
// lock, by number; refuses while either table is empty. False when not written.
bool SaveKoef();
