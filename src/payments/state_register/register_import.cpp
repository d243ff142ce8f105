#include "payments/state_register/register_import.h"

#include <algorithm>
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
  for (const FindEntry& entry : FindNames(folder + "\\*.xml"))
    if (!entry.isDirectory) files.push_back(folder + "\\" + entry.name);
  return files;
}

C_org RegisterPayerRecord(_EGR_REC&& entry, CTime changeDate) {
  C_org payer;
  FillPayerRecord(payer, std::move(entry), changeDate);
  return payer;
}

void FillPayerRecord(C_org& payer, _EGR_REC&& entry, CTime changeDate) {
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

// Room for the records of the file just read (at most its entries) and, once that runs
// short, for those the files still to read promise by the average of the files read, and
// a quarter more, as files differ: a payer record is large, and each growth moves every
// record kept.
void ReserveForeseen(std::vector<C_org>& records, size_t read, size_t total, size_t entries) {
  if (records.capacity() - records.size() >= entries) return;
  const size_t perFile = read == 0 ? 0 : (records.size() + read - 1) / read;
  const size_t promised = (total - read) * perFile;
  const size_t foreseen = records.size() + std::max(entries, promised + promised / 4);
  records.reserve(std::max(foreseen, 2 * records.capacity()));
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
  for (size_t i = 0; i < files.size(); ++i) {
    if (progress) {
      progress->Step(files[i], static_cast<int>(i + 1));
      if (!progress->Continue()) return {RegisterImportEnd::Cancelled, {}, 0};
    }
    file.list.clear();
    file.load(files[i], filter.takeUl, filter.takeIp);
    ReserveForeseen(result.records, i, files.size(), file.list.size());
    for (_EGR_REC& entry : file.list) {
      if (progress && !progress->Continue()) return {RegisterImportEnd::Cancelled, {}, 0};
      if (entry.from_msp && filter.subject <= 0) return {RegisterImportEnd::NoSubject, {}, 0};
      if (!Passes(entry, filter)) continue;
      if (entry.from_msp) {
        result.marker = 200;
        if (entry.region != filter.subject) continue;
      }
      if (!AcceptableInn(entry.inn)) continue;
      // A payer record is large: it is made where it is kept.
      const CTime changeDate = entry.from_msp ? CTime(kMspChangeDate) : stamp;
      FillPayerRecord(result.records.emplace_back(), std::move(entry), changeDate);
    }
  }
  file.list.clear();
  return result;
}
