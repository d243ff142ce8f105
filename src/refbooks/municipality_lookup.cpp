// The lookups of municipalities and districts by OKTMO and by OKATO code.

#include <cstdlib>
#include <cstring>

#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"

namespace {

// The fields that the district passes compare, in pass order.
const CString& RaionCode(const _RAION& r, int pass) {
  // The table holds addresses, so no text is copied. The pass must lie between 0 and 5.
  const CString* const fields[] = {&r.M, &r.M1, &r.M2, &r.M3, &r.M4, &r.M5};
  return *fields[pass];
}

// The fields that the settlement passes compare, in pass order.
const CString& SettlementCode(const _OKTMO_REC& m, int pass) {
  const CString* const fields[] = {&m.M, &m.M1, &m.M2, &m.M3, &m.M4, &m.M5};
  return *fields[pass];
}

// Has to equal the length of the field tables in RaionCode and SettlementCode, which are indexed
// by pass without a check.
const int kCodePasses = 6;

// A match through M gives 2; a match through M1 to M5 gives 4. FindMunicipality hands this on as
// _stat.
uint16_t KindOfPass(int pass) { return pass == 0 ? 2 : 4; }

// The names of a result's place in the directory.
void SetPlace(_OKTMO_REC& r, const _SUBJ& subject, const _RAION& raion) {
  r.subj = static_cast<uint16_t>(subject.S);
  r.raion_N = raion.N;
  r.subj_N = subject.N;
}

// Needs r.P already filled and the district in which r was found, since heads are indexed by
// district. In a group without a head the two head fields stay as they were.
void SetHead(_OKTMO_REC& r, const _RAION& raion) {
  const int head = raion.FindHead(r.P);
  if (head < 0) return;
  r.head_M = raion.oktmo_v[head].M;
  r.head_N = raion.oktmo_v[head].N;
}

// The row of the built-in table of renumbered OKATO codes of subject 22.
struct OkatoException {
  int key;  // the code's first eight characters as a number
  const char* code;
};

// byDefault serves every code under the trigger that has no exception of its own, so an empty
// exception list sends them all to one code.
struct OkatoRewrite {
  const char* trigger;  // the code's first five characters (one row: eight)
  const char* byDefault;
  std::vector<OkatoException> exceptions;
};

const std::vector<OkatoRewrite>& OkatoRewrites() {
  static const std::vector<OkatoRewrite> rows = {
      {"22258", "22458000000",
       {{22258553, "22458553000"}, {22258558, "22458558000"}, {22258804, "22458804000"},
        {22258822, "22458822000"}, {22258824, "22458824000"}, {22258836, "22458836000"},
        {22258840, "22458840000"}}},
      {"22243", "22434000000", {{22243556, "22434556000"}}},
      {"22202816", "22202551000", {}},
      {"22224", "22415000000",
       {{22224553, "22415553000"}, {22224559, "22415559000"}, {22224828, "22415828000"},
        {22224556, "22415556000"}, {22224824, "22415556000"}, {22224562, "22415562000"},
        {22224808, "22415562000"}, {22224812, "22415812000"}, {22224832, "22415812000"}}},
      {"22211", "22412000000",
       {{22211824, "22412824000"}, {22211830, "22412830000"}, {22211832, "22412832000"},
        {22211840, "22412840000"}, {22211842, "22412842000"}, {22211848, "22412848000"},
        {22211857, "22412857000"}, {22211872, "22412872000"}}},
      {"22247", "22437000000",
       {{22247556, "22437556000"}, {22247804, "22437804000"}, {22247808, "22437808000"},
        {22247812, "22437836000"}, {22247816, "22437844000"}, {22247856, "22437844000"},
        {22247876, "22437844000"}, {22247820, "22437812000"}, {22247864, "22437812000"},
        {22247824, "22437816000"}, {22247840, "22437820000"}, {22247844, "22437824000"},
        {22247848, "22437828000"}, {22247860, "22437832000"}, {22247872, "22437840000"}}},
  };
  return rows;
}

// Applies the table: a code under a row's trigger is replaced whole.
CString RewriteOkato(const CString& code) {
  // "22224824000" falls under "22224"; its key 22224824 has an exception, so the result is
  // "22415556000". "22224999000" has none and becomes "22415000000". No replacement in the table
  // begins with a trigger, so a code is rewritten at most once although the loop runs on.
  CString result = code;
  for (const OkatoRewrite& row : OkatoRewrites()) {
    const int length = static_cast<int>(std::strlen(row.trigger));
    if (result.Left(length) != row.trigger) continue;
    const int key = std::atoi(result.Left(8));
    CString replacement = row.byDefault;
    for (const OkatoException& e : row.exceptions)
      if (e.key == key) replacement = e.code;
    result = replacement;
  }
  return result;
}

}  // namespace

// "22458" with length 11 becomes "22458000000"; a text that is already long enough is returned
// unchanged.
CString PadCodeRight(const CString& code, int length) {
  CString padded = code;
  while (padded.GetLength() < length) padded += '0';
  return padded;
}

// ---- Districts and settlements ----

void _RAION::BuildIndex() const {
  // Builds three indexes over positions in oktmo_v: whole codes, their first eight characters, and
  // the heads of groups. The positions hold only as long as the order of oktmo_v does.
  const size_t count = oktmo_v.size();
  exact_index_.Reset(count);
  prefix_index_.Reset(count);
  head_index_.Reset(count);
  for (int pass = 0; pass < kCodePasses; ++pass) {
    for (size_t i = 0; i < count; ++i) {
      const CString& field = SettlementCode(oktmo_v[i], pass);
      exact_index_.Add(pass, static_cast<int>(i), field);
      // Lookups ask this index for eight characters, so shorter fields are left out.
      if (field.GetLength() >= 8) prefix_index_.Add(pass, static_cast<int>(i), field.Left(8));
    }
  }
  // Only records with B set enter the head index, under their group code P.
  for (size_t i = 0; i < count; ++i)
    if (oktmo_v[i].B != 0) head_index_.Add(0, static_cast<int>(i), oktmo_v[i].P);
}

void _RAION::ReadyIndex() const {
  // The check is given only the number of records, so code that alters settlements in place has to
  // call BuildIndex itself.
  if (!exact_index_.IsBuiltFor(oktmo_v.size())) BuildIndex();
}

// Tries the whole code first and the first eight characters only after that fails. "22458553" is
// padded to "22458553000" before the first try. The kind is written only on a hit, so the caller
// sets it to 0 beforehand.
_OKTMO_REC _RAION::FindSettlement(const CString& code, uint16_t& kind) const {
  if (code.GetLength() > 11) return _OKTMO_REC();
  ReadyIndex();
  const CString padded = PadCodeRight(code, 11);
  PassIndex::Hit hit = exact_index_.Find(padded);
  if (!hit.found()) hit = prefix_index_.Find(padded.Left(8));
  if (!hit.found()) return _OKTMO_REC();
  kind = KindOfPass(hit.pass);
  return oktmo_v[hit.pos];
}

// Returns a position in oktmo_v, which SetHead takes as "no head" when it is negative.
int _RAION::FindHead(const CString& P) const {
  ReadyIndex();
  return head_index_.Find(P).pos;
}

void _SUBJ::BuildRaionIndex() const {
  raion_index_.Reset(raion_v.size());
  for (int pass = 0; pass < kCodePasses; ++pass)
    for (size_t i = 0; i < raion_v.size(); ++i)
      raion_index_.Add(pass, static_cast<int>(i), RaionCode(raion_v[i], pass));
}

// Called by the subject's loader before it marks the subject as read. Afterwards threads search
// without the lock, so no index may be left to be built by the first search.
void _SUBJ::ReadyIndexes() const {
  if (!raion_index_.IsBuiltFor(raion_v.size())) BuildRaionIndex();
  for (const _RAION& raion : raion_v) raion.ReadyIndex();
}

// The district is chosen by the first five characters alone. The pointer leads into raion_v and
// ends with any change that moves its elements.
const _RAION* _SUBJ::FindRaion(const CString& code) const {
  if (code.GetLength() < 5) return nullptr;
  if (!raion_index_.IsBuiltFor(raion_v.size())) BuildRaionIndex();
  const PassIndex::Hit hit = raion_index_.Find(code.Left(5));
  return hit.found() ? &raion_v[hit.pos] : nullptr;
}

// ---- Subjects ----

// A code without a subject's prefix names no subject: the book is not read for it.
uint16_t _OKTMO_SPR::SubjCodeFromCode(const CString& code) {
  // "22458553000" gives the prefix 22, which is compared with the subjects' P; the result is the S
  // of that subject, a different numbering.
  if (code.GetLength() < 2) return 0;
  const int prefix = std::atoi(code.Left(2));
  if (prefix == 0) return 0;
  _loadSubjRf();
  for (const _SUBJ& s : *this)
    if (s.P == prefix) return static_cast<uint16_t>(s.S);
  return 0;
}

// Reads only the subject list, not the subject's own files. Callers keep the position rather than
// a pointer when they go on to load data.
int _OKTMO_SPR::FindSubjectIndex(int16_t S) {
  _loadSubjRf();
  for (size_t i = 0; i < size(); ++i)
    if ((*this)[i].S == S) return static_cast<int>(i);
  return -1;
}

// The outcome of the load is not tested: a subject in the list is returned even when its files
// could not be read, with whatever lists it has.
_SUBJ* _OKTMO_SPR::GetSubject(int16_t S) {
  _loadOktmoSpr(S);
  for (_SUBJ& s : *this)
    if (s.S == S) return &s;
  return nullptr;
}

// The prefix is first turned into S, because a subject's files are loaded by S. This method does
// not read the subject list itself, so on an empty list it returns null.
_SUBJ* _OKTMO_SPR::GetSubjectByPrefix(uint16_t P) {
  int16_t S = 0;
  for (const _SUBJ& s : *this) {
    if (s.P != P) continue;
    S = s.S;
    break;
  }
  if (S == 0) return nullptr;
  _loadOktmoSpr(S);
  for (_SUBJ& s : *this)
    if (s.P == P) return &s;
  return nullptr;
}

CString _OKTMO_SPR::GetSubjectName(int16_t S) {
  const int index = FindSubjectIndex(S);
  return index < 0 ? CString() : (*this)[index].N;
}

uint16_t _OKTMO_SPR::GetSubjectPrefix(int16_t S) {
  const int index = FindSubjectIndex(S);
  return index < 0 ? 0 : (*this)[index].P;
}

// ---- Municipalities by OKTMO code ----

_OKTMO_REC _OKTMO_SPR::FindMunicipality(const CString& code, bool head) {
  // The code narrows the search step by step: two characters give the subject, five the district,
  // the whole code the settlement. When only the last step fails, the record still carries the
  // names of the subject and district, so callers must judge success by _stat and not by filled
  // fields.
  const int16_t S = static_cast<int16_t>(SubjCodeFromCode(code));
  if (S == 0 || !_loadOktmoSpr(S)) return _OKTMO_REC();
  const _SUBJ* subject = GetSubject(S);
  if (!subject) return _OKTMO_REC();
  const _RAION* raion = subject->FindRaion(code);
  if (!raion) return _OKTMO_REC();
  uint16_t kind = 0;
  _OKTMO_REC r = raion->FindSettlement(code, kind);
  r._stat = kind;
  SetPlace(r, *subject, *raion);
  // Only a municipality found has a group whose head can be named.
  if (head && kind != 0) SetHead(r, *raion);
  return r;
}

// The pointer is never null; a failed lookup shows as _stat 0. The codes M1 to M5 are not carried
// over.
std::unique_ptr<_OKTMO_REC> _OKTMO_SPR::CreateMunicipalityRec(const CString& code, bool head) {
  auto r = std::make_unique<_OKTMO_REC>();
  const _OKTMO_REC found = FindMunicipality(code, head);
  r->N = found.N;
  r->M = found.M;
  r->O = found.O;
  r->P = found.P;
  r->D = found.D;
  r->B = found.B;
  r->subj = found.subj;
  r->raion_N = found.raion_N;
  r->subj_N = found.subj_N;
  r->head_M = found.head_M;
  r->head_N = found.head_N;
  r->_stat = found._stat;
  return r;
}

// Gives the district itself as a record: its codes are in M and O, its name is in raion_N, and N
// stays empty.
_OKTMO_REC _OKTMO_SPR::FindRaionRec(const CString& code) {
  _OKTMO_REC r;
  const int16_t S = static_cast<int16_t>(SubjCodeFromCode(code));
  if (S == 0 || !_loadOktmoSpr(S)) return r;
  const _SUBJ* subject = GetSubject(S);
  if (!subject) return r;
  const _RAION* raion = subject->FindRaion(code);
  if (!raion) return r;
  r.M = raion->M;
  r.O = raion->O;
  SetPlace(r, *subject, *raion);
  r._stat = 2;
  return r;
}

// Replaces the inner lookups' _stat with the way the code was understood: 4 as OKTMO, 5 as OKATO,
// 0 as neither. NormalizeOktmoOkato relies on that 4. OKTMO is tried first, so a code valid in
// both systems is read as OKTMO.
_OKTMO_REC _OKTMO_SPR::FindMunicipalityAny(const CString& code, bool head) {
  const CString padded = PadCodeRight(code, 11);
  _OKTMO_REC r = FindMunicipality(padded, head);
  if (r._stat != 0) {
    r._stat = 4;
    return r;
  }
  r = FindMunicipalityByOkato(padded, head);
  // The padded code has at least eleven characters and cannot reach the district branch of
  // FindMunicipalityByOkato; cutting it to five does, so an unknown settlement can still yield its
  // district.
  if (r._stat == 0) r = FindMunicipalityByOkato(padded.Left(5), head);
  if (r._stat != 0) r._stat = 5;
  return r;
}

// ---- Municipalities by OKATO code ----

namespace {

// The result from the settlement at pos of a district; nothing when pos is -1.
void FillFromSettlement(_OKTMO_REC& r, const _SUBJ& subject, const _RAION& raion, int pos,
                        bool head) {
  // A miss leaves r alone, which lets the loops over districts call this for each one and keep an
  // earlier hit.
  if (pos < 0) return;
  r = raion.oktmo_v[pos];
  SetPlace(r, subject, raion);
  r._stat = 2;
  if (head) SetHead(r, raion);
}

int FindByOkato(const _RAION& raion, const CString& code) {
  for (size_t i = 0; i < raion.oktmo_v.size(); ++i)
    if (raion.oktmo_v[i].O == code) return static_cast<int>(i);
  return -1;
}

int FindByOkatoPrefix(const _RAION& raion, const CString& code, int length) {
  const CString key = code.Left(length);
  for (size_t i = 0; i < raion.oktmo_v.size(); ++i)
    if (raion.oktmo_v[i].O.Left(length) == key) return static_cast<int>(i);
  return -1;
}

// The key must already have passed NormalizeSettlementName; only the stored names are normalised
// here.
int FindByName(const _RAION& raion, const CString& key) {
  for (size_t i = 0; i < raion.oktmo_v.size(); ++i)
    if (NormalizeSettlementName(raion.oktmo_v[i].N) == key) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Districts and the subject are addressed by position: passes 4 and 5 run full
// lookups, which may load other subjects.
_OKTMO_REC _OKTMO_SPR::FindMunicipalityByOkato(const CString& okato, bool head) {
  // Runs from the strictest comparison to the loosest and returns after the first pass that leaves
  // _stat set. The subject comes from the first two digits, matched with P just as for OKTMO
  // codes.
  _OKTMO_REC r;
  const int16_t S = static_cast<int16_t>(SubjCodeFromCode(okato));
  if (S == 0 || !_loadOktmoSpr(S) || !GetSubject(S)) return r;
  if (okato.GetLength() == 5) return FindRaionByOkato(okato);
  const int si = FindSubjectIndex(S);
  // The district is cut from the rewritten code, so a renumbered settlement is sought in its new
  // district. The replacements all keep the prefix 22, so the subject found above still holds.
  const CString code = RewriteOkato(okato);
  const CString district = code.Left(5);
  const size_t raionCount = (*this)[si].raion_v.size();

  // 1: in the code's district; 2: in any district. A later district replaces the result.
  for (size_t d = 0; d < raionCount; ++d) {
    const _RAION& raion = (*this)[si].raion_v[d];
    if (raion.O == district) FillFromSettlement(r, (*this)[si], raion, FindByOkato(raion, code), head);
  }
  if (r._stat != 0) return r;
  for (size_t d = 0; d < raionCount; ++d) {
    const _RAION& raion = (*this)[si].raion_v[d];
    FillFromSettlement(r, (*this)[si], raion, FindByOkato(raion, code), head);
  }
  if (r._stat != 0) return r;

  // 3: by the name that the older reference gives the code, in the code's district.
  const _OKATO_REC older = GetRegionRecord(static_cast<uint16_t>(S), code);
  // Level 0 skips the pass by name, since there is no older record to take a name from.
  if (older.level != 0) {
    const CString name = NormalizeSettlementName(older.N);
    for (size_t d = 0; d < raionCount; ++d) {
      const _RAION& raion = (*this)[si].raion_v[d];
      if (raion.O == district) FillFromSettlement(r, (*this)[si], raion, FindByName(raion, name), head);
    }
    if (r._stat != 0) return r;
  }

  // 4 and 5: the group head of a settlement that shares the first eight, then six characters.
  for (const int length : {8, 6}) {
    for (size_t d = 0; d < raionCount; ++d) {
      const _RAION& raion = (*this)[si].raion_v[d];
      const int pos = FindByOkatoPrefix(raion, code, length);
      if (pos < 0) continue;
      const CString M = raion.oktmo_v[pos].M;
      const _OKTMO_REC settlement = FindMunicipality(M, true);
      // The result describes the head of the group, not the settlement that matched. Without a
      // head, head_M is empty and this lookup returns _stat 0.
      r = FindMunicipality(settlement.head_M, true);
    }
    if (r._stat != 0) return r;
  }
  return r;
}

// Only the first five characters are compared with the districts' O, and the last matching
// district stays in the result. No settlement or head fields are filled.
_OKTMO_REC _OKTMO_SPR::FindRaionByOkato(const CString& code) {
  _OKTMO_REC r;
  const CString key = code.Left(5);
  const int16_t S = static_cast<int16_t>(SubjCodeFromCode(code));
  if (S == 0 || !_loadOktmoSpr(S)) return r;
  const _SUBJ* subject = GetSubject(S);
  if (!subject) return r;
  for (const _RAION& raion : subject->raion_v) {
    if (raion.O != key) continue;
    r.M = raion.M;
    r.O = raion.O;
    SetPlace(r, *subject, raion);
    r._stat = 2;
  }
  return r;
}

// Makes a key for comparison, not for display. FindByName puts the stored names through the same
// steps as the name sought, so whatever is trimmed goes from both sides; a change here affects
// both alike.
CString NormalizeSettlementName(const CString& name) {
  CString key = name;
  key.MakeLower();
  for (const char* set : {" (c/)", " (с/)", " c", " с", " д", " г", " п"}) key.TrimRight(set);
  for (const char* set : {"c ", "с ", "д ", "г ", "п "}) key.TrimLeft(set);
  return key;
}
