#pragma once
// The waste classification catalogue (FKKO): the wastes of fcco2017.xml by their
// 11-digit codes with the older 13-digit codes they replace, the payment rates by rate
// kind, the aggregate states; and the old catalogue of othod.xml, read on first use.
//
// Rate kinds: 1 to 5 the hazard classes I to V, 6 and 7 further rates of class V,
// 8 class IV and 9 class V of municipal solid waste (TKO).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/book_record_id.h"
#include "platform/text/cstring.h"

// One old code of a waste.
struct _FKKO_OF {
  CString F;         // the 13-digit code
  int32_t L = 0;
  CString old_name;  // its name in the old catalogue, or "НЕ НАЙДЕН!"; never written
};

// One place where the licensed activity with a waste is carried on (facility files).
struct _FKKO_SUB {
  CString O;      // OKATO code of the place
  CString oktmo;  // OKTMO code chosen through the picker; never stored
  int16_t S = 0;  // subject code
  CString A;      // address
  // Activities: collection, use, neutralisation, transport, storage, burial.
  int16_t L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
  BookRecordId book_id;  // the record in the facility book's saves; never stored

  bool HasActivity(int kind) const;
  // The letters of the activities present, separated by commas ("С,О,Х").
  CString ActivityLetters() const;
  // An AI element of a facility's licence (defined with the waste facilities).
  bool Read(const pugi::xml_node& ai);
  void Write(pugi::xml_node parent) const;
};

// One waste: of the catalogue, of a lookup result or of a facility's licence.
struct _FKKO_REC {
  int16_t O = 0;         // hazard class from the class digit of the code
  int16_t OZ = 0;        // second class (facility files)
  int16_t agr_code = 0;  // aggregate state: characters 9 and 10 of F4
  CString SN;            // the waste's own name (facility files)
  int32_t fkko_i = -1;   // index in fkko2017_v of the waste found
  int32_t pl_i = -1;     // index in othod_p_v of the applied rate row
  double n_pl = 0.0;     // rate per tonne of that row
  int32_t year = 0;      // the year of n_pl
  double n_16pl = 0.0, n_17pl = 0.0, n_18pl = 0.0;
  CString kl;       // class text of the rate kind
  CString pl_name;  // name of the rate row
  std::vector<_FKKO_OF> of_v;
  std::vector<_FKKO_SUB> ai_v;  // places of licensed activity (facility files)
  CString find_text;  // name text of a lookup result
  CString find_code;  // code of a lookup result
  uint8_t find_ok = 0;
  int32_t of_L = 0;   // L of the old code through which the waste was found
  CString of_name;    // old name of that code
  CString F4;  // the 11-digit code
  CString F;   // the 13-digit code of an old-catalogue record
  CString N;   // the name
  int16_t TKO = 0;  // nonzero: municipal solid waste
  BookRecordId book_id;  // the record in the book's saves (catalogue, licence); never stored

  void clear() { *this = _FKKO_REC(); }
  CString get_F4() const { return F4; }
  CString GetName() const { return N; }
  CString GetF() const { return F; }
  void SetName(const CString& name) { N = name; }
  void SetF4(const CString& code) { F4 = code; }

  // Fills the rate fields from the rate row of that kind; nothing without one.
  void ApplyRate(int kind);
  // An E of the fkko table of fcco2017.xml; false for an absent node.
  bool ReadFkko(const pugi::xml_node& e);
  void WriteFkko(pugi::xml_node tab) const;
  // A waste E of a facility's licence with its AI places (defined with the facilities).
  bool ReadWso(const pugi::xml_node& e);
  void WriteWso(pugi::xml_node ol) const;

  bool HasActivity(int kind) const;
  CString ActivityLetters() const;
};

// One rate row (othod_p) or aggregate state (agr, ind and name only).
struct _FKKO_P {
  int16_t ind = 0;
  CString name;
  double n_pl = 0.0, n_16pl = 0.0, n_17pl = 0.0, n_18pl = 0.0;
  int16_t year = 0;
};

struct FkkoCatalog {
  std::vector<_FKKO_REC> fkko2017_v;  // fcco2017.xml, the current wastes
  std::vector<_FKKO_REC> fkko2002_v;  // othod.xml, the old catalogue
  std::vector<_FKKO_P> othod_p_v;     // rate rows
  std::vector<_FKKO_P> agr_v;         // aggregate states
};

extern FkkoCatalog FKKO_SPR;

// Read fcco2017.xml / othod.xml unless their table already holds records. The old
// catalogue is read under a lock, so that lookups on several threads may ask for it.
void LoadFkko();
void LoadFkkoOld();
// Builds the index of the catalogue's codes that FindFkko fills on first use, so that
// lookups on several threads at once only read it (until the catalogue changes).
void BuildFkkoIndex();
// Applies this program's changes of the catalogue to fcco2017.xml under its lock, by
// code; a failure is shown and gives false.
bool SaveFkko();

// The waste of an 11-digit code, or the waste that lists a 13-digit old code, as a
// copy with find_ok 1; otherwise a reset record whose find_text is the old name or
// "<code> НЕ НАЙДЕН!". A rate kind other than 0 is applied in either case.
_FKKO_REC FindFkko(const CString& code, int kind);
// What FindFkko finds, without a copy: the waste (null when none), the old code through
// which it was found (null for an 11-digit code), and the rate fields FindFkko's result
// carries. Valid until the catalogue changes.
struct FkkoHit {
  const _FKKO_REC* waste = nullptr;
  const _FKKO_OF* old = nullptr;
  const char* kl = "";
  double n_pl = 0.0, n_16pl = 0.0, n_17pl = 0.0, n_18pl = 0.0;
  int32_t year = 0;
  int16_t TKO = 0;
};
FkkoHit FindFkkoHit(const CString& code, int kind);
// The find_text of FindFkko's result for a code that names no waste.
CString FkkoNotFoundText(const CString& code);
// The record of a 13-digit code in the old catalogue, find_ok 1; otherwise a reset
// record with find_text "НЕ НАЙДЕН!".
_FKKO_REC FindFkkoOld(const CString& code);

// "<code>: <name>" of an aggregate state, "" when there is none.
CString GetAgrText(int16_t code);
// The rate kind that fits a hazard class and a rate per tonne (exact comparisons).
int GuessRateKind(int hazardClass, double rate, bool tko);
// Sorts the wastes by the numeric value of their codes.
void SortFkkoByCode();
