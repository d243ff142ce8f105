#include "payments/state_register/register_import.h"

#include <cstring>
#include <utility>

#include "common/codes.h"
#include "payments/state_register/egr_file.h"
#include "platform/sys/file_system.h"

// Small-business records carry this change date: their texts never replace a payer's own.
static constexpr int32_t kMspChangeDate = -100;

bool TakeInnPrefix(const CString& typed, CString& prefix) {
  prefix = typed;
  prefix.TrimLeft('0');
  return prefix.GetLength() <= 12;
}

std::vector<CString> RegisterFiles(const CString& folder) {
  std::vector<CString> files;
  for (const FindEntry& entry : FindFiles(folder + "\\*.xml"))
    if (!entry.isDirectory) files.push_back(folder + "\\" + entry.name);
  return files;
}

C_org RegisterPayerRecord(_EGR_REC&& entry, CTime changeDate) {
  C_org payer;
  payer.INN = std::move(entry.inn);
  payer.A = std::move(entry.address);
  payer.T = std::move(entry.phone);
  payer.N = std::move(!entry.name_short.IsEmpty() ? entry.name_short
                     : !entry.name_firm.IsEmpty() ? entry.name_firm
                                                  : entry.name_full);
  payer.S = static_cast<int16_t>(entry.status);
  payer.PS = entry.msp_cat;
  payer.msp_mark = entry.from_msp;
  payer.OKVED2014 = std::move(entry.okved);
  payer.KPP = std::move(entry.kpp);
  payer.OGRN = std::move(entry.ogrn);
  payer.OKOPF = std::move(entry.okopf);
  payer.RD = entry.reg_date;
  payer.LD = entry.end_date;
  payer.DS = changeDate;
  return payer;
}

namespace register_import {

bool StartsWith(const CString& text, const CString& prefix) { return text.Left(prefix.GetLength()) == prefix; }

// The INN long enough and, without its leading zeros, beginning with the prefix.
bool InnPasses(const CString& inn, const CString& prefix) {
  if (inn.GetLength() < 8) return false;
  if (prefix.IsEmpty()) return true;
  const char* digits = inn.GetString();
  while (*digits == '0') ++digits;
  return std::strncmp(digits, prefix.GetString(), static_cast<size_t>(prefix.GetLength())) == 0;
}

// The filters before the record is made: the INN, the index, the address and the status.
bool Passes(const _EGR_REC& entry, const RegisterImportFilter& filter) {
  if (!InnPasses(entry.inn, filter.innPrefix)) return false;
  if (!filter.indexPrefix.IsEmpty() &&
      (entry.addresses.empty() || !StartsWith(entry.addresses.front().index, filter.indexPrefix)))
    return false;
  if (!filter.addressFragment.IsEmpty()) {
    CString address = entry.address;
    address.MakeUpper();
    if (address.Find(filter.addressFragment) < 0) return false;
  }
  return !filter.onlyOperating || entry.status == 0 || entry.status == 5;
}

// A payer key from the extract: digits only (CheckInn counts any other character as 0,
// and the key names the payer's file), a valid INN, not all zeros.
bool AcceptableInn(const CString& inn) {
  return IsAllDigits(inn) && CheckInn(inn) && inn != "000000000000";
}

}  // namespace register_import

RegisterImportResult ReadRegisterFiles(const std::vector<CString>& files, const RegisterImportFilter& filter,
                                       CTime today, BulkProgress* progress) {
  using namespace register_import;
  RegisterImportResult result;
  const CTime stamp = filter.stampChangeDate ? today : CTime();
  _EGR_FILE file;
  // Entries that the INN filter drops are not read further; a small-business entry while
  // no subject is given is read all the same, as it ends the run.
  file.keep = [&filter](const _EGR_REC& entry) {
    return (entry.from_msp && filter.subject <= 0) || InnPasses(entry.inn, filter.innPrefix);
  };
  // The records of each file apart, gathered into one list of the exact size at the end.
  std::vector<std::vector<C_org>> taken;
  for (size_t i = 0; i < files.size(); ++i) {
    if (progress) {
      progress->Step(files[i], static_cast<int>(i + 1));
      if (!progress->Continue()) return {RegisterImportEnd::Cancelled, {}, 0};
    }
    file.list.clear();
    file.load(files[i], filter.takeUl, filter.takeIp);
    std::vector<C_org>& records = taken.emplace_back();
    for (_EGR_REC& entry : file.list) {
      if (progress && !progress->Continue()) return {RegisterImportEnd::Cancelled, {}, 0};
      if (entry.from_msp && filter.subject <= 0) return {RegisterImportEnd::NoSubject, {}, 0};
      if (!Passes(entry, filter)) continue;
      if (entry.from_msp) {
        result.marker = 200;
        if (entry.region != filter.subject) continue;
      }
      const CTime changeDate = entry.from_msp ? CTime(kMspChangeDate) : stamp;
      C_org payer = RegisterPayerRecord(std::move(entry), changeDate);
      if (!AcceptableInn(payer.INN)) continue;
      records.push_back(std::move(payer));
    }
  }
  file.list.clear();
  size_t total = 0;
  for (const std::vector<C_org>& records : taken) total += records.size();
  result.records.reserve(total);
  for (std::vector<C_org>& records : taken)
    for (C_org& payer : records) result.records.push_back(std::move(payer));
  return result;
}
