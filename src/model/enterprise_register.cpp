#include "model/enterprise_register.h"

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <atomic>
#include <system_error>
#include <utility>
#include <thread>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"

namespace enterprise_register {

// "<12-digit key>_<4 digits>.xml"
constexpr int kDataFileNameLength = 21;
constexpr int kWorkers = 5;
constexpr int kCountStep = 500;

// The INN read as a decimal number, as the site removal compares them.
long long InnNumber(const char* inn) { return std::strtoll(inn, nullptr, 10); }

}  // namespace enterprise_register

std::array<uint32_t, 5> SplitRegisterBounds(uint32_t n) {
  if (n <= 5) return {n, 0, 0, 0, 0};
  const uint32_t q = n / 5;
  return {q, 2 * q, 3 * q, 4 * q, n};
}

std::vector<CString> g_RegisterUnreadFiles;

size_t RegisterFileCount() { return g_EnterpriseRegister.size() + g_RegisterUnreadFiles.size(); }

namespace enterprise_register {

// The records that read, of the range from begin, moved into their places; own is emptied.
void MoveIntoPlaces(std::vector<EnterpriseData>& own, uint32_t begin, std::vector<EnterpriseData>& records,
                    const std::vector<char>& read) {
  for (size_t j = 0; j < own.size(); ++j)
    if (read[begin + j]) records[begin + j] = std::move(own[j]);
  std::vector<EnterpriseData>().swap(own);
}

// The register record of the data file into a record as made anew; false when the file
// does not read. The file is cleared by its next read.
bool ReadRecord(EnterpriseFile& file, const CString& path, EnterpriseData& record) {
  if (!file.ReadEnterpriseXml(path, true)) return false;
  record.INN = std::move(file.OBJ.INN);
  record.___I = file.OBJ.___I;
  record.N = std::move(file.OBJ.N);
  record.A = std::move(file.OBJ.A);
  return true;
}

// The records of names[begin..end) read into a list of the range's own, read set for
// each that read; moved into their places of records at once when those are made by
// then (placesMade), else left in the list for the caller to move.
void ReadRecordsInto(const CString& folder, const std::vector<CString>& names, uint32_t begin, uint32_t end,
                     const std::atomic<bool>& placesMade, std::vector<EnterpriseData>& own,
                     std::vector<EnterpriseData>& records, std::vector<char>& read) {
  end = std::min<uint32_t>(end, static_cast<uint32_t>(names.size()));
  if (begin >= end) return;
  own.resize(end - begin);
  EnterpriseFile file;
  for (uint32_t i = begin; i < end; ++i) read[i] = ReadRecord(file, folder + names[i], own[i - begin]);
  if (placesMade.load(std::memory_order_acquire)) MoveIntoPlaces(own, begin, records, read);
}

}  // namespace enterprise_register

void ReadRegisterRange(const CString& folder, const std::vector<CString>& names, uint32_t begin, uint32_t end,
                       std::vector<EnterpriseData>& list, std::vector<CString>* unread) {
  EnterpriseFile file;
  for (uint32_t i = begin; i < end && i < names.size(); ++i) {
    EnterpriseData record;
    if (enterprise_register::ReadRecord(file, folder + names[i], record)) list.push_back(std::move(record));
    else if (unread) unread->push_back(names[i]);
  }
}

bool ScanEnterpriseRegister(const RegisterScanView& view) {
  using namespace enterprise_register;
  if (view.message) view.message("Поиск данных ....");
  g_bKeepRunning = 1;
  std::vector<CString> names;
  int accepted = 0;
  bool cancelled = false;
  std::vector<FindEntry> listing = FindNames(_base_patch + "*.xml");
  names.reserve(listing.size());
  for (FindEntry& entry : listing) {
    if (entry.isDirectory || entry.name.GetLength() != kDataFileNameLength) continue;
    names.push_back(std::move(entry.name));
    ++accepted;
    PumpPendingMessages();
    if (!g_bKeepRunning) {
      cancelled = true;
      break;
    }
    if (accepted % kCountStep == 0 && view.count) view.count(accepted);
  }
  if (!cancelled) {
    const std::array<uint32_t, 5> bounds = SplitRegisterBounds(static_cast<uint32_t>(names.size()));
    if (view.message) view.message("Чтение данных о предприятиях. Ожидайте...");
    const CString folder = _base_patch;
    // The register's places are made here while the workers read, and the earlier
    // register is freed; a worker done after that moves its records into their places
    // itself, and none waits: the records of a worker done before are moved here once
    // all are read.
    std::vector<EnterpriseData> records;
    std::vector<char> read(names.size());
    std::array<std::vector<EnterpriseData>, kWorkers> own;
    std::atomic<bool> placesMade{false};
    std::vector<std::thread> workers;
    std::vector<int> rangesLeft;
    const auto range = [&](int k) { return std::pair<uint32_t, uint32_t>(k == 0 ? 0 : bounds[k - 1], bounds[k]); };
    for (int k = 0; k < kWorkers; ++k) {
      const auto [begin, end] = range(k);
      try {
        workers.emplace_back(
            [&, k, begin, end] { ReadRecordsInto(folder, names, begin, end, placesMade, own[k], records, read); });
      } catch (const std::system_error&) {
        rangesLeft.push_back(k);  // no thread to be had: read here, so the register stays whole
      }
    }
    std::vector<EnterpriseData>().swap(g_EnterpriseRegister);
    records.resize(names.size());
    placesMade.store(true, std::memory_order_release);
    for (const int k : rangesLeft) {
      const auto [begin, end] = range(k);
      ReadRecordsInto(folder, names, begin, end, placesMade, own[k], records, read);
    }
    for (std::thread& worker : workers) worker.join();
    for (int k = 0; k < kWorkers; ++k) MoveIntoPlaces(own[k], range(k).first, records, read);
    g_RegisterUnreadFiles.clear();
    size_t kept = 0;
    for (size_t i = 0; i < names.size(); ++i) {
      if (!read[i]) {
        g_RegisterUnreadFiles.push_back(names[i]);
      } else {
        if (kept != i) records[kept] = std::move(records[i]);
        ++kept;
      }
    }
    records.resize(kept);
    g_EnterpriseRegister = std::move(records);
  }
  g_bKeepRunning = 0;
  return !cancelled;
}

bool RemoveRegisterRecord(const char* inn, int32_t site) {
  const long long wanted = enterprise_register::InnNumber(inn);
  for (auto it = g_EnterpriseRegister.begin(); it != g_EnterpriseRegister.end(); ++it) {
    if (enterprise_register::InnNumber(it->INN) == wanted && it->___I == site) {
      g_EnterpriseRegister.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<EnterpriseData> FindRegisterByInn(const char* text) {
  std::vector<EnterpriseData> found;
  for (const EnterpriseData& record : g_EnterpriseRegister)
    if (record.INN.Find(text) >= 0) found.push_back(record);
  return found;
}

std::vector<EnterpriseData> FindRegisterByName(const char* upperText) {
  std::vector<EnterpriseData> found;
  for (const EnterpriseData& record : g_EnterpriseRegister) {
    CString name = record.N;
    name.MakeUpper();
    if (name.Find(upperText) >= 0) found.push_back(record);
  }
  return found;
}
