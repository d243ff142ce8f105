// The automatic clarification of a treasury request: an empty clarification is filled
// from the primary image by a fixed table of old and current codes, the recipient's
// requisites of the subdivision and the OKTMO code of the receiving budget. One table
// serves the environmental payments, the other an administrator of fines and duties.

#include <cstdlib>

#include "common/global_state.h"
#include "payments/payment_record.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"

namespace kbk_correction {

struct KbkRow {
  const char* from;
  const char* to;
};

// By _KB, in the order of evaluation.
const KbkRow kEnvironmentalRows[] = {
    {"04811201010010000120", g_KbkAirStationary}, {"04811201010011000120", g_KbkAirStationary},
    {"04811201020010000120", g_KbkAirStationary}, {"04811201020011000120", g_KbkAirStationary},
    {"04811201030010000120", g_KbkDischarge},     {"04811201030011000120", g_KbkDischarge},
    {"04811201040016000120", g_KbkWaste},         {"04811201040010000120", g_KbkWaste},
    {"04811201040011000120", g_KbkWaste},         {g_KbkAirStationary, g_KbkAirStationary},
    {g_KbkAirMobile, g_KbkAirStationary},         {g_KbkDischarge, g_KbkDischarge},
    {g_KbkWaste, g_KbkWaste},
};
// Only with the general-codes flag; all go to the waste code.
const char* const kGeneralCodes[] = {"49811201000010000120", "49811201000011000120",
                                     g_KbkGeneral, "04811201000011000120",
                                     "00011201000010000120"};
const char kFineCode[] = "04811502011016000140";
// By _KB, and then by the same codes written in the purpose.
const KbkRow kFineRows[] = {{"04811502011010000140", kFineCode}, {kFineCode, kFineCode}};

// A row of the first table of fines: every condition given must hold.
struct FineRow {
  const char* kb;          // _KB equals it
  const char* lowerLacks;  // the purpose in lower case does not contain it
  const char* purposeHas;  // the purpose contains it
  const char* lowerHas[3];  // the purpose in lower case contains each
  const char* to;
};

const char kTrafficFine[] = "18811630020016000140";

const FineRow kFineTable[] = {
    {nullptr, nullptr, "18810152", {}, kTrafficFine},
    {"18810807140011000110", "штраф", nullptr, {}, "18810807141011000110"},
    {"18810807141016000110", "штраф", nullptr, {}, "18810807141011000110"},
    {"18810807141011000110", "штраф", nullptr, {}, "18810807141011000110"},
    {"18811630000010000140", "пошлин", nullptr, {}, kTrafficFine},
    {"18811630020017000140", "пошлин", nullptr, {}, kTrafficFine},
    {"18811630000016000140", "пошлин", nullptr, {}, kTrafficFine},
    {kTrafficFine, "пошлин", nullptr, {}, kTrafficFine},
    {"18811303020020030130", nullptr, nullptr, {}, "18811301991016000130"},
    {"18811301991016000130 ", nullptr, nullptr, {}, "18811301991016000130"},
    {"18811690020020000140", nullptr, nullptr, {}, "18811630011016000140"},
    {"18811630011016000140", nullptr, nullptr, {}, "18811630011016000140"},
    {"18811105031016000120", nullptr, nullptr, {}, "18811105031016000120"},
    {"18811302061016000130", nullptr, nullptr, {}, "18811302061016000130"},
    {"18811503010010000140", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811503010016000140", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811302031010000130", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811302031016000130", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811301991016000130", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811301991010000130", nullptr, nullptr, {}, "18811503010016000140"},
    {"18811630012016000140", nullptr, nullptr, {}, "18811630012010000140"},
    {"18811643000016000140", nullptr, nullptr, {}, "18811643000016000140"},
    {"20411612000016000140", nullptr, nullptr, {}, "18811612000016000140"},
    {nullptr, nullptr, nullptr, {"52", "ав", "штраф"}, kTrafficFine},
    {nullptr, nullptr, nullptr, {"штраф гибдд"}, kTrafficFine},
    {"18811601121010001140", nullptr, nullptr, {}, "18811601121010001140"},
    {"18811610122010002140", nullptr, nullptr, {}, "18811610122010002140"},
    {"18811610122010001140", nullptr, nullptr, {}, "18811610122010001140"},
    {"18811601121010003140", nullptr, nullptr, {}, "18811601121010003140"},
};

// The second table of fines: runs of codes "head + number + tail" with the number
// from first to last in width digits (a single code has width 0).
struct FineFamily {
  const char* head;
  int first;
  int last;
  int width;
  const char* tail;
};

const FineFamily kFineFamilies[] = {
    {"18810806000010", 3, 18, 3, "110"},
    {"18810806000018", 3, 7, 3, "110"},
    {"18810807100010034110", 0, 0, 0, ""},
    {"18810807100010035110", 0, 0, 0, ""},
    {"18810807100018034110", 0, 0, 0, ""},
    {"18810807100018035110", 0, 0, 0, ""},
    {"18811302991016018130", 0, 0, 0, ""},
    {"18811607000016000140", 0, 0, 0, ""},
    {"188116400000160", 20, 39, 2, "140"},
};

const char* EnvironmentalTarget(const CString& kb, const CString& purpose, bool generalCodes) {
  for (const KbkRow& row : kEnvironmentalRows)
    if (kb == row.from) return row.to;
  if (generalCodes)
    for (const char* code : kGeneralCodes)
      if (kb == code) return g_KbkWaste;
  for (const KbkRow& row : kFineRows)
    if (kb == row.from) return row.to;
  for (const KbkRow& row : kFineRows)
    if (purpose.Find(row.from) >= 0) return row.to;
  return nullptr;
}

bool FineRowHolds(const FineRow& row, const CString& kb, const CString& purpose,
                  const CString& lower) {
  if (row.kb && kb != row.kb) return false;
  if (row.lowerLacks && lower.Find(row.lowerLacks) >= 0) return false;
  if (row.purposeHas && purpose.Find(row.purposeHas) < 0) return false;
  for (const char* text : row.lowerHas)
    if (text && lower.Find(text) < 0) return false;
  return true;
}

const char* FineTarget(const CString& kb, const CString& purpose) {
  CString lower = purpose;
  lower.MakeLower();
  for (const FineRow& row : kFineTable)
    if (FineRowHolds(row, kb, purpose, lower)) return row.to;
  return nullptr;
}

// The "188" form of a code of the families that kb is in that form or with "192" in
// place of its first three characters; empty when none.
CString FineFamilyTarget(const CString& kb) {
  for (const FineFamily& family : kFineFamilies) {
    for (int n = family.first; n <= family.last; ++n) {
      CString code = family.head;
      if (family.width > 0) code.AppendFormat("%0*d%s", family.width, n, family.tail);
      if (kb == code || kb == "192" + code.Mid(3)) return code;
    }
  }
  return CString();
}

// The number the last nine characters of a code read as.
long LastNine(const CString& code) { return std::atol(code.Right(9)); }

// The group code P of the code's municipality; empty when the directory does not know it.
CString ParentOfMunicipality(const CString& code) {
  const _OKTMO_REC found = OKTMO_SPR.FindMunicipality(code, false);
  return (found._stat == 0 || found._stat == 3) ? CString() : found.P;
}

// The group code P of the system's default municipality.
CString DefaultParent() { return OKTMO_SPR.FindMunicipality(_KOEF_DEFAULT.d_oktmo, false).P; }

void FillRecipient(PaymentRecord& r) {
  r.U_DP = r.DP;
  r.U_IP = _PODRINFO.inn_ubp;
  r.U_KP = _PODRINFO.kpp_ubp;
  r.U_NP = _PODRINFO.ubp_name;
}

// A clarified OKTMO that names no settlement, or lies in another region than the
// system's, is dropped with its OKATO.
void DropForeignOktmo(PaymentRecord& r) {
  if (!r.U_M.IsEmpty() && LastNine(r.U_M) < 1) {
    r.U_O.Empty();
    r.U_M.Empty();
  }
  if (!r.U_M.IsEmpty() && r.U_M.Left(2) != _KOEF_DEFAULT.d_oktmo.Left(2)) {
    r.U_O.Empty();
    r.U_M.Empty();
  }
}

}  // namespace kbk_correction

bool PaymentRecord::AutoClarify(uint8_t fillWithoutMatch, uint8_t generalCodes) {
  using namespace kbk_correction;
  if (GetClarificationState() != 0) return false;
  const char* target = EnvironmentalTarget(_KB, OS, generalCodes != 0);
  if (target) {
    U_KB = target;
    FillRecipient(*this);
    if (KbkKindFromCode(U_KB) != 0) {
      U_M = _M == M ? M : ParentOfMunicipality(_M);
      if (LastNine(_M) == 0) U_M.Empty();
    } else {
      U_M = LastNine(M) < 1 ? CString() : DefaultParent();
    }
    NormalizeCodes();
  } else if (fillWithoutMatch) {
    FillRecipient(*this);
    U_M = LastNine(M) < 1 ? CString() : ParentOfMunicipality(_M);
  }
  DropForeignOktmo(*this);
  return target != nullptr;
}

bool PaymentRecord::AutoClarifyFines(uint8_t fillWithoutMatch) {
  using namespace kbk_correction;
  const CString& request = NZ;
  if (request.GetLength() >= 3 && request[2] == '-' && request.Mid(3, 2) != "00")
    NOTE_UF.Format("%s;%s", BSP.GetString(), BIKP.GetString());
  const char* target = FineTarget(_KB, OS);
  if (!target) {
    const CString family = FineFamilyTarget(_KB);
    if (!family.IsEmpty()) {
      U_KB = family;
      U_M = ParentOfMunicipality(_M);
      if (LastNine(M) < 1) U_M.Empty();
      FillRecipient(*this);
      NormalizeCodes();
      DropForeignOktmo(*this);
      return true;
    }
  }
  if (target) U_KB = target;
  // The traffic fine code is split by the prefix of the payment's identifier.
  if (U_KB == kTrafficFine) {
    U_KB.Empty();
    if (OS.Find("1881015219") >= 0) U_KB = "18811610122010002140";
    if (OS.Find("1881015220") >= 0) U_KB = "18811601121010001140";
  }
  if (target || fillWithoutMatch) {
    FillRecipient(*this);
    U_M = DefaultParent();
  }
  return target != nullptr;
}
