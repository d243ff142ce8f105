/*
 * Builds payment records and payers with fixed S, KV and YR values, so that a test names just the
 * fields it varies, and turns change lines into comparable strings.
 */
#pragma once
// Documents and payers of the merge tests.

#include <string>
#include <vector>

#include "payments/c_org.h"
#include "payments/report_builder.h"
#include "test_support.h"

// The ten-digit INN 5200000001 padded with zeros to the twelve characters of a payer key.
inline constexpr char kMergeKey[] = "005200000001";

inline PaymentRecord MergeDoc(int16_t kind, CTime date, int32_t number, double amount, const char* guid = "") {
  PaymentRecord p;
  p.U = kind;
  p.T = date;
  p.PN = number;
  p.DP = amount;
  p.GUID = guid;
  p.S = 52;
  p.KV = 1;
  p.YR = 2019;
  return p;
}

inline C_org MergePayer(std::vector<PaymentRecord> docs = {}) {
  C_org payer;
  payer.INN = kMergeKey;
  payer.payments = std::move(docs);
  return payer;
}

// The change lines as plain strings.
inline std::vector<std::string> Lines(const std::vector<CString>& lines) {
  std::vector<std::string> out;
  for (const CString& line : lines) out.emplace_back(line.GetString());
  return out;
}
