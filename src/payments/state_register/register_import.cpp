#include "payments/state_register/register_import.h"

#include <cstring>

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

C_org RegisterPayerRecord(const _EGR_REC& entry, CTime changeDate) {
  C_org payer;
  payer.INN = entry.inn;
  payer.A = entry.address;
  payer.T = entry.phone;
  payer.N = !entry.name_short.IsEmpty() ? entry.name_short : !entry.name_firm.IsEmpty() ? entry.name_firm : entry.name_full;
  payer.S = static_cast<int16_t>(entry.status);
  payer.PS = entry.msp_cat;
  payer.msp_mark = entry.from_msp;
  payer.OKVED2014 = entry.okved;
  payer.KPP = entry.kpp;
  payer.OGRN = entry.ogrn;
  payer.OKOPF = entry.okopf;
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
                                       CTime today, BatchProgress* progress) {
  using namespace register_import;
  RegisterImportResult result;
  const CTime stamp = filter.stampChangeDate ? today : CTime();
  _EGR_FILE file;
  // Entries that the INN filter drops are not read further; a small-business entry while
  // no subject is given is read all the same, as it ends the run.
  file.keep = [&filter](const _EGR_REC& entry) {
    return (entry.from_msp && filter.subject <= 0) || InnPasses(entry.inn, filter.innPrefix);
  };
  for (size_t i = 0; i < files.size(); ++i) {
    if (progress) {
      progress->Step(files[i], static_cast<int>(i + 1));
      if (progress->Cancelled()) return {RegisterImportEnd::Cancelled, {}, 0};
    }
    file.list.clear();
    file.load(files[i], filter.takeUl, filter.takeIp);
    for (const _EGR_REC& entry : file.list) {
      if (progress && progress->Cancelled()) return {RegisterImportEnd::Cancelled, {}, 0};
      if (entry.from_msp && filter.subject <= 0) return {RegisterImportEnd::NoSubject, {}, 0};
      if (!Passes(entry, filter)) continue;
      if (entry.from_msp) {
        result.marker = 200;
        if (entry.region != filter.subject) continue;
      }
      C_org payer = RegisterPayerRecord(entry, entry.from_msp ? CTime(kMspChangeDate) : stamp);
      if (!AcceptableInn(payer.INN)) continue;
      result.records.push_back(std::move(payer));
    }
  }
  file.list.clear();
  return result;
}
