#pragma once
// The permit counts of a year over the base, shown in a message box: "ПНООЛР" counts
// the data files with a waste permit in force for a whole period of the year; "ПДВ",
// "Орг. Сброс" and "Ливневка" count the enterprises and objects that declared their
// section in a quarter of the year, those with a permit for it and those over the limit.

#include <cstddef>
#include <vector>

#include "platform/text/cstring.h"

class GroupJob;

struct WastePermitCount {
  int active = 0;    // files with a waste permit in force for a whole period of the year
  int exceeded = 0;  // of them, files whose recalculated waste went over the limit
};
// The files of files_v, polled one by one; a stop keeps the counts so far. The count
// field shows the file's position every 500 files.
WastePermitCount CountWastePermits(GroupJob& job, const std::vector<CString>& files_v, int year);
CString WastePermitMessage(int year, const WastePermitCount& count);

enum class PermitSection { Stationary, Discharge, Storm };

struct SectionPermitVariant {
  PermitSection section;
  const char* logText;  // null: no line in the action log
  const char* message;
};
extern const SectionPermitVariant kPdvVariant, kOrgSbrosVariant, kLivnevkaVariant;

struct SectionPermitCount {
  size_t enterprisesWithPermit = 0, objectsWithPermit = 0, objectsExceeding = 0;
  size_t enterprisesWithSection = 0, objectsWithSection = 0;
};
// The entries of the enterprise register, polled one by one; a stop keeps the counts
// so far. The count field shows the entry's position every 500 entries.
SectionPermitCount CountSectionPermits(GroupJob& job, PermitSection section, int year);
CString SectionPermitMessage(const SectionPermitVariant& variant, int year, const SectionPermitCount& count);
