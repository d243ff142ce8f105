#pragma once
// The demand documents of a task type (reports 230 and 231): a document entered for
// every payer with a task of the type, and the letters of the type's documents at one
// stage written into a new folder under the report folder.

#include <cstdint>
#include <functional>

#include "platform/text/cstring.h"

class DocumentList;
class EnterprisePaymentData;

// Registers the two reports with the report engine.
void RegisterDemandBatchReports();

// What became of one document's letter.
enum class DemandLetter {
  kWritten,
  kMovedOn,     // the list holds it at another stage now (another run wrote its letter), or not at all
  kFailed,      // no letter was written
  kNotStored,   // the letter with its stage move was not saved: no letter is left
  kListFailed,  // the list could not be had (its lock, its read); the reason in the failure
};

// The office's print of a letter into the file at path (saved over it, or made).
using LetterPrint = std::function<void(EnterprisePaymentData& letter, const CString& path)>;

// The letter of the document as its list holds it now, judged and written under the
// list's lock, so that two runs at once never both write one: only while the document
// (found by its id, task and number) still stands at the stage, into a new file of the
// folder. A document at stage 0 moves to stage 1 in one change with its letter, whole
// after a kill too; a letter of a later stage is a new file alone.
DemandLetter WriteDemandLetter(DocumentList& list, const EnterprisePaymentData& listed, int32_t stage,
                               const CString& folder, const LetterPrint& print, CString& failure);
