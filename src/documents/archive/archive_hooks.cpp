/*
 * Keeps four replaceable callbacks, each in a function-local static that is built empty on first
 * use, so a setter may run during start-up in any order. Setting one replaces the previous, and an
 * empty function removes it. Calls through an empty callback do nothing, except the free space
 * query, which then asks the file system.
 */
#include "documents/archive/archive_hooks.h"

#include <limits>
#include <utility>

#include <sys/statvfs.h>

namespace archive_hooks {

ArchiveReportWriter& Writer() {
  static ArchiveReportWriter writer;
  return writer;
}

ArchiveReportRequest& Request() {
  static ArchiveReportRequest request;
  return request;
}

ArchiveFreeSpace& FreeSpace() {
  static ArchiveFreeSpace freeSpace;
  return freeSpace;
}

ArchiveDeleteStep& DeleteStep() {
  static ArchiveDeleteStep step;
  return step;
}

}  // namespace archive_hooks

void SetArchiveReportWriter(ArchiveReportWriter writer) { archive_hooks::Writer() = std::move(writer); }
void SetArchiveReportRequest(ArchiveReportRequest request) { archive_hooks::Request() = std::move(request); }

void WriteArchiveReport(CReportBuilder& builder) {
  if (archive_hooks::Writer()) archive_hooks::Writer()(builder);
}

void RequestArchiveReport(const _REP_FILTER& request) {
  if (archive_hooks::Request()) archive_hooks::Request()(request);
}

void SetArchiveFreeSpace(ArchiveFreeSpace freeSpace) { archive_hooks::FreeSpace() = std::move(freeSpace); }

uint64_t ArchiveFreeSpaceOf(int folder) {
  if (archive_hooks::FreeSpace()) return archive_hooks::FreeSpace()(folder);
  struct statvfs space;
  // An unknown figure counts as unlimited, so a failed query does not look like a full disk.
  if (fstatvfs(folder, &space) != 0) return std::numeric_limits<uint64_t>::max();
  // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 give 4096000. The cast comes
  // first so that the product is computed in 64 bits.
  return static_cast<uint64_t>(space.f_bavail) * space.f_frsize;
}

void SetArchiveDeleteStep(ArchiveDeleteStep step) { archive_hooks::DeleteStep() = std::move(step); }

void ArchiveDeleteStepDone() {
  if (archive_hooks::DeleteStep()) archive_hooks::DeleteStep()();
}
