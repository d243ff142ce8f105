// The municipality lookup as the reports call it, once per row of every enterprise:
// FindMunicipality through the directory's index, against the plain passes (districts
// field by field, then settlements exact and by eight characters) over the same data.

#include <benchmark/benchmark.h>

#include "refbooks/oktmo_spr.h"

namespace {

const int kSubjects = 85;
const int kDistricts = 60;
const int kSettlements = 80;

CString Text(const char* format, int a, int b) {
  CString text;
  text.Format(format, a, b);
  return text;
}

// Subject 52 (codes 22...) with its districts; the others without files of their own.
void FillDirectory() {
  if (!OKTMO_SPR.empty()) return;
  for (int s = 1; s <= kSubjects; ++s) {
    _SUBJ subject;
    subject.S = static_cast<int16_t>(s);
    subject.P = static_cast<uint16_t>(s == 52 ? 22 : 100 + s);
    subject.N = "субъект";
    OKTMO_SPR.push_back(subject);
  }
  _SUBJ& subject = OKTMO_SPR[51];
  for (int d = 0; d < kDistricts; ++d) {
    _RAION raion;
    raion.N = "муниципальный район";
    raion.M = Text("22%03d", 600 + d, 0);
    raion.O = Text("22%03d", 200 + d, 0);
    for (int k = 0; k < kSettlements; ++k) {
      _OKTMO_REC m;
      m.N = "сельское поселение";
      m.M = Text("22%03d%06d", 600 + d, 100 + k);
      m.M1 = Text("22%03d%06d", 600 + d, 500000 + k);
      m.O = Text("22%03d%06d", 200 + d, 100 + k);
      m.P = Text("22%03d%03d", 600 + d, k / 10);
      m.B = k % 10 == 0;
      raion.oktmo_v.push_back(m);
    }
    subject.raion_v.push_back(raion);
  }
}

const CString& RaionField(const _RAION& r, int pass) {
  const CString* const fields[] = {&r.M, &r.M1, &r.M2, &r.M3, &r.M4, &r.M5};
  return *fields[pass];
}

const CString& SettlementField(const _OKTMO_REC& m, int pass) {
  const CString* const fields[] = {&m.M, &m.M1, &m.M2, &m.M3, &m.M4, &m.M5};
  return *fields[pass];
}

// The passes without an index, for comparison.
_OKTMO_REC ScanMunicipality(const CString& code) {
  const _SUBJ* subject = OKTMO_SPR.GetSubject(static_cast<int16_t>(OKTMO_SPR.SubjCodeFromCode(code)));
  if (!subject || code.GetLength() < 5 || code.GetLength() > 11) return _OKTMO_REC();
  const _RAION* raion = nullptr;
  for (int pass = 0; pass < 6 && !raion; ++pass)
    for (const _RAION& r : subject->raion_v)
      if (RaionField(r, pass) == code.Left(5)) {
        raion = &r;
        break;
      }
  if (!raion) return _OKTMO_REC();
  const CString padded = PadCodeRight(code, 11);
  for (int length : {11, 8})
    for (int pass = 0; pass < 6; ++pass)
      for (const _OKTMO_REC& m : raion->oktmo_v)
        if (SettlementField(m, pass).Left(length) == padded.Left(length)) return m;
  return _OKTMO_REC();
}

// Codes of the last district: by M, by M1, by eight characters, and one of no settlement.
const char* const kCodes[] = {"22659000179", "22659500079", "22659000", "22659999999"};

void BM_FindMunicipality(benchmark::State& state) {
  FillDirectory();
  const CString code = kCodes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(OKTMO_SPR.FindMunicipality(code, true));
}
BENCHMARK(BM_FindMunicipality)->DenseRange(0, 3);

void BM_ScanMunicipality(benchmark::State& state) {
  FillDirectory();
  const CString code = kCodes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(ScanMunicipality(code));
}
BENCHMARK(BM_ScanMunicipality)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
