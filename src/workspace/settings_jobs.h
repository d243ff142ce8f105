#pragma once
// The batch jobs and the requisites import of the settings page, without windows: the
// subdivision's code and suffixes written into the contracts (with the documents
// renamed), identifiers for the waste facilities, and the treasury requisites taken
// from a notice file.

#include <cstdint>

#include "common/batch_outcome.h"
#include "common/bulk_progress.h"
#include "contracts/data/dog_list.h"
#include "payments/treasury/uf_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "refbooks/podr_info.h"

// The document file of a contract: "%d_%ld_%d.doc" of the year, nom and type, with
// "_%ld" of pc before ".doc" when pc is 1 or more.
CString ContractDocumentName(const _DOG_REC& contract);

// Which contracts the subdivision job changes and what it writes into them.
struct SubdivisionJob {
  int32_t selector = -1;  // -1 every contract, else only those of that pc
  int32_t limitMode = 0;  // 0 none, 1 concluded before the date, 2 from the date on
  CTime limitDate;
  int32_t cod = 0;
  CString suf, sufPko;
};
// Every contract file of the contract folder, each under its lock file. A document
// that cannot be moved keeps its old name (listed as failed); a held file is skipped.
BatchOutcome ApplySubdivisionToContracts(const SubdivisionJob& job, BulkProgress* progress);

// New identifiers for the waste facilities of every subject that have none; a subject
// in which one was made has its two facility files written. A list whose file could not
// be written goes back to what it was, and its identifiers are not counted as made.
struct FacilityIdCount {
  int32_t present = 0;
  int32_t made = 0;
};
FacilityIdCount AssignFacilityIds();

// The requisites of the first UF and UFPP_N records of a notice file.
enum class NoticeImport { ReadError, FormatError, Done };
// A file that starts with the ZIP signature is read as an archive of exactly one entry.
NoticeImport ReadNoticeFile(const CString& path, _UF_DATA& data);
NoticeImport ApplyNoticeRequisites(const _UF_DATA& data, PodrInfo& info);
