/*
 * Moves the text values of a treasury line into the typed members of its record and, for the
 * notice records, back into text. Set and Field switch on the same slot numbers, so a slot that
 * changes type must change in both, or Field returns the empty text left in s. Any other number
 * indexes s directly, so the caller must keep it within the array.
 */
#include "payments/treasury/treasury_records.h"

#include "payments/treasury/treasury_slots.h"

void _UF_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 3: d3 = TreasuryDate(value); break;
    case 18: d18 = TreasuryDate(value); break;
    case 29: d29 = TreasuryDate(value); break;
    case 35: d35 = TreasuryDate(value); break;
    default: s[slot] = value;
  }
}

CString _UF_REC::Field(int slot) const {
  switch (slot) {
    case 3: return DateField(d3);
    case 18: return DateField(d18);
    case 29: return DateField(d29);
    case 35: return DateField(d35);
    default: return s[slot];
  }
}

void _UFPP_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 1: n1 = TreasuryInt(value); break;
    case 5: n5 = TreasuryInt(value); break;
    case 6: d6 = TreasuryDate(value); break;
    case 17: d17 = TreasuryDate(value); break;
    case 14: a14 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}

// A number or amount not above zero comes back empty: "0.00" is stored as 0.0 and written as "",
// while "1500.5" comes back as "1500.50".
CString _UFPP_REC::Field(int slot) const {
  switch (slot) {
    case 1: return IntField(n1);
    case 5: return IntField(n5);
    case 6: return DateField(d6);
    case 17: return DateField(d17);
    case 14: return AmountField(a14);
    default: return s[slot];
  }
}

void _UFPP_N_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 1: n1 = TreasuryInt(value); break;
    case 10: a10 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}

CString _UFPP_N_REC::Field(int slot) const {
  switch (slot) {
    case 1: return IntField(n1);
    case 10: return AmountField(a10);
    default: return s[slot];
  }
}

// Slots 3, 4 and 7 to 10 never reach s; their values are found in the members alone.
void _VTOPER_REC::Set(int slot, const CString& value) {
  switch (slot) {
    case 3: n3 = TreasuryInt(value); break;
    case 4: d4 = TreasuryDate(value); break;
    case 7: d7 = TreasuryDate(value); break;
    case 8: a8 = TreasuryAmount(value); break;
    case 9: a9 = TreasuryAmount(value); break;
    case 10: a10 = TreasuryAmount(value); break;
    default: s[slot] = value;
  }
}
