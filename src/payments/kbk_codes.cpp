#include "payments/kbk_codes.h"

#include <string_view>

#include "common/global_state.h"

namespace {

struct KbkKindRow {
  std::string_view code;  // its length known, so a comparison is one of 20 bytes
  PaymentKind kind;
};

// In the order of comparison.
constexpr KbkKindRow kKbkKinds[] = {
    {g_KbkGeneral, 100},         {g_KbkAirStationary, 1},      {g_KbkAirMobile, 2},
    {g_KbkDischarge, 3},         {g_KbkWaste, 4},              {g_KbkAssociatedGas, 6},
    {g_KbkMunicipalWaste, 7},    {"04811201040016000120", 4},  {kKbkOtherKinds, 5},
    {"04811201010010000120", 1}, {"04811201020010000120", 2},  {"04811201030010000120", 3},
    {"04811201040010000120", 4}, {"04811201050010000120", 5},
};

}  // namespace

PaymentKind KbkKindFromCode(const CString& code) {
  if (code.GetLength() != 20) return 0;
  const std::string_view text = code.str();
  for (const KbkKindRow& row : kKbkKinds)
    if (text == row.code) return row.kind;
  return 0;
}

bool IsInn12(const CString& key) {
  CString digits = key;
  digits.TrimLeft('0');
  return digits.GetLength() > 10;
}
