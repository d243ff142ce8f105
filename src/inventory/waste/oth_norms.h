#pragma once
// The waste generation norms, read from oth_1m.xml in the reference folder once per run:
// normative documents (TAB), the types of waste-generation sources within a document
// (TYPE) and the sources with their norms (E). Numbers need not be unique: every lookup
// takes the first match in file order.

#include <cstdint>
#include <vector>

#include "refbooks/spr_item.h"

// One waste-generation source of a type with its norms. V and P hold from 2011 on, V1 and
// P1 before; the mass norms M and M1 are kept and edited but not calculated with.
struct OthNormRec : _SPR_ITEM {
  CString R;  // the unit in which the source's quantity is counted
  double M1 = 0, M = 0, V = 0, V1 = 0, P = 0, P1 = 0;
  CString F;   // waste code
  CString F4;  // code of the current catalogue
  int16_t O = 0;  // hazard class
};

struct OthNormType : _SPR_ITEM {
  std::vector<OthNormRec> E_v;
};

struct OthNormDoc : _SPR_ITEM {
  std::vector<OthNormType> TYPE_v;
};

extern std::vector<OthNormDoc> oth_norm_v;

// True at once when the table holds a document; otherwise reads the file of that name in
// the reference folder (false when it cannot be read or parsed). A record without F4
// takes the current code of its F from the waste catalogue.
bool LoadOthNorms(const char* fileName);
// Applies this program's changes of the table to the file under its lock, by number at
// every level; a failed write says "Ошибка записи файла!" with its path.
[[nodiscard]] bool SaveOthNorms(const char* fileName);

int FindOthNormDoc(int32_t doc);
int FindOthNormType(int32_t doc, int32_t type);
int FindOthNormRec(int32_t doc, int32_t type, int32_t source);

// The three indexes of a norm, all -1 until found.
struct OthNormIndex {
  int doc = -1, type = -1, rec = -1;
  bool Complete() const { return rec >= 0; }
};
// The indexes of the norm (doc, type, source), as deep as they are found.
OthNormIndex LocateOthNorm(int32_t doc, int32_t type, int32_t source);
// The record at complete indexes, null otherwise.
OthNormRec* OthNormAt(const OthNormIndex& index);
