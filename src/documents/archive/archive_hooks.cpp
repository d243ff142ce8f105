#include "documents/archive/archive_hooks.h"

#include <utility>

namespace archive_hooks {

ArchiveReportWriter& Writer() {
  static ArchiveReportWriter writer;
  return writer;
}

ArchiveReportRequest& Request() {
  static ArchiveReportRequest request;
  return request;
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
