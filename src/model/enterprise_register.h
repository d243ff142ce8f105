#pragma once
// The enterprise register (g_EnterpriseRegister, one record per data file of the data
// folder with INN, N, A and the file's number) and its scan: the names are listed on the
// calling thread, then five worker threads read the headers of five ranges at once, each
// file's record into its own place of the new register.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/enterprise_data.h"
#include "platform/text/cstring.h"

// What the scan shows while it lists the names; each part may be empty.
struct RegisterScanView {
  std::function<void(const char*)> message;  // the wait window's message line
  std::function<void(int)> count;            // the count field, every 500 names
};

// The exclusive upper ends of the five worker ranges over n names.
std::array<uint32_t, 5> SplitRegisterBounds(uint32_t n);

// The register record of each readable file names[begin..end) of the folder (which
// ends with a backslash), appended to list in order, and the names of those that did
// not read to unread when it is given, on one thread: the register the scan makes.
// Touches nothing shared.
void ReadRegisterRange(const CString& folder, const std::vector<CString>& names, uint32_t begin, uint32_t end,
                       std::vector<EnterpriseData>& list, std::vector<CString>* unread = nullptr);

// The data files the last whole scan listed and could not read (an empty or cut file):
// they have no record, and the walks over the register name them.
extern std::vector<CString> g_RegisterUnreadFiles;
// The data files the last scan listed: those of the register and those that did not read.
size_t RegisterFileCount();

// Rebuilds g_EnterpriseRegister from the data folder (_base_patch). The listing pumps
// messages after every accepted name and stops when g_bKeepRunning is cleared: the
// register then keeps its earlier content and the result is false.
bool ScanEnterpriseRegister(const RegisterScanView& view);

// Drops the first register record of the INN (compared as numbers) and file number;
// false when there is none.
bool RemoveRegisterRecord(const char* inn, int32_t site);

// The register records whose INN holds the text anywhere, in register order.
std::vector<EnterpriseData> FindRegisterByInn(const char* text);
// The register records whose upper-cased name holds the (upper-case) text; an empty
// text gives every record.
std::vector<EnterpriseData> FindRegisterByName(const char* upperText);
