#pragma once
// The older generation of the regional reference: per subject of the federation its
// districts and settlements by OKATO code and its landfills and receivers, all in one
// file "r%d.xml" in the reference folder, read at the first lookup that names the
// subject. It lives beside the newer directory (oktmo_spr.h) and is never synchronised
// with it. User-interface thread only (see subject_loading.h).

#include <cstdint>
#include <vector>

#include "platform/text/cstring.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/waste_facilities.h"

// One settlement, and the result record of the OKATO lookups.
struct _OKATO_REC {
  CString N;
  CString O;  // OKATO code
  int32_t D = 0;
  // Set in lookup results:
  uint16_t subj = 0;
  CString raion_N;
  CString subj_N;
  uint16_t level = 0;  // 0 nothing, 1 the subject only, 2 in its district, 3 in the catch-all
  int32_t x = 0;

  void Clear() { *this = _OKATO_REC(); }
  // The name up to its first comma (unless the comma opens it); "(-) " before it at level 3.
  CString DisplayName() const;
};

// One district; the code 99999 marks the catch-all district.
struct _OKATO_RAION {
  CString N;
  CString O;
  int32_t D = 0;
  std::vector<_OKATO_REC> okato_v;

  void Clear() { *this = _OKATO_RAION(); }
};

// One subject.
struct _REGION_REC {
  CString N;
  int16_t S = 0;   // compared as unsigned 16 bits, printed signed in the file name
  uint16_t P = 0;  // two-digit OKATO prefix
  int32_t D = 0;
  std::vector<_OKATO_RAION> raion_v;  // empty until the file is read
  std::vector<_WSO_REC> polyhon_v;
  std::vector<_WSO_REC> torg_v;
  std::vector<_WSO_REC> torg3_v;  // a third list that no file fills
  BookFileState file = BookFileState::NotRead;

  void Clear() { *this = _REGION_REC(); }
};

extern std::vector<_REGION_REC> region_v;

bool LoadRegionList();
int FindRegionIndex(uint16_t S);
// The subject whose P is the code's first two digits, its file loaded; 0 when none.
uint16_t SubjCodeFromCodeR(const CString& code);
_REGION_REC* FindRegionRec(uint16_t S);
void LoadRegionFile(int16_t S);
// Writes the subject's whole file from memory; a failure is shown.
void SaveRegionFile(int16_t S);

// The settlement of an OKATO code (padded to 11 with "0"): in the code's district,
// else in the catch-all district.
_OKATO_REC GetRegionRecord(uint16_t S, const CString& code);
// The same, pointing at the stored settlement when one matches (its result fields are
// then written into it); otherwise at `own`, filled as GetRegionRecord fills its result.
// The result never needs freeing. A subject not held is shown as "pos_subj < 0".
_OKATO_REC* GetRegionRecordPtr(uint16_t S, const CString& code, _OKATO_REC& own);

// The landfill that serves a place, for the import of calculation data.
bool FindPolyhonParamsR(const CString& code, const CString& id, const CString& groro,
                        uint16_t& outNumber, uint16_t& outSubject, uint16_t& outRazm,
                        double& outCoef);
int FindPolyhonIndexR(uint16_t S, uint16_t i);
_WSO_REC FindPolyhonR(uint16_t S, int16_t i);
int FindTorgIndexR(uint16_t S, const CString& inn, const CString& code, bool third);
_WSO_REC FindTorgR(int16_t S, const CString& inn, const CString& code);
