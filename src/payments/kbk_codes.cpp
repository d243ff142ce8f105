#include "payments/kbk_codes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// Every code of the table is "04811201", eight characters of its own and "0120": a code
// is told by those eight, read as one number.
constexpr std::string_view kCodeStart = "04811201", kCodeEnd = "0120";
constexpr bool EveryCodeOfTheForm() {
  for (const KbkKindRow& row : kKbkKinds)
    if (row.code.size() != 20 || !row.code.starts_with(kCodeStart) || !row.code.ends_with(kCodeEnd)) return false;
  return true;
}
static_assert(EveryCodeOfTheForm());

uint64_t OwnPart(std::string_view code) {
  uint64_t part;
  std::memcpy(&part, code.data() + kCodeStart.size(), sizeof part);
  return part;
}

}  // namespace

PaymentKind KbkKindFromCode(const CString& code) {
  const std::string_view text = code.str();
  if (text.size() != 20 || !text.starts_with(kCodeStart) || !text.ends_with(kCodeEnd)) return 0;
  static const auto parts = [] {
    std::array<uint64_t, std::size(kKbkKinds)> made{};
    for (size_t i = 0; i < made.size(); ++i) made[i] = OwnPart(kKbkKinds[i].code);
    return made;
  }();
  const uint64_t part = OwnPart(text);
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i] == part) return kKbkKinds[i].kind;
  return 0;
}

bool IsInn12(const CString& key) {
  CString digits = key;
  digits.TrimLeft('0');
  return digits.GetLength() > 10;
}
