#pragma once
// The settlement documents of one payer: its document list "<ext><key>/<key>_doc.xml"
// (root DOC_LIST with the key as INN, one DOC per document with its claims E and its
// per-OKTMO amounts OPL). The list is read whole and written whole; a change that several
// workstations may make at once goes through ChangeDocList, under the list's lock.

#include <cstdint>
#include <functional>
#include <vector>

#include <pugixml.hpp>

#include "documents/settlement/enterprise_payment_data.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

class SharedChange;

class DocumentList {
 public:
  CString key;
  std::vector<EnterprisePaymentData> records;
  // The highest id ever given in the list, also of documents deleted since (the root's
  // LAST_I, written while it is above every id listed), so that no id is given twice.
  int32_t issued = 0;
  // Whether the records know their own files (EnterprisePaymentData::own_file): set by
  // the documents window, whose list stamps them at every read; a record read again keeps
  // what it knew while its own file keeps its name.
  bool knows_own_files = false;

  // Empty when the key is not a safe key.
  CString DocListFileName() const;
  // The records of the file (of DocListFileName when path is empty), and the stamp of the
  // bytes read into *read when given. The key stays the caller's; a file of another holder
  // is noted in an error file.
  bool LoadDocList(const CString& path, FileStamp* read = nullptr);
  bool BuildDocListXml(pugi::xml_node parent) const;
  // Writes the whole list through a temporary file; the old list stays when that fails.
  [[nodiscard]] bool SaveDocList();
  // Changes the list as the file holds it now: under the list's lock (waited for a few
  // seconds) the file is read again (a missing file is an empty list), change is applied
  // to the records read and the list is saved. True once saved, this list then holding
  // the stored records. Otherwise this list and the file stay as they were; the failure
  // (a busy lock, an unreadable list, the failed save) is shown, or put into *failure
  // when given. A change that returns false cancels the save and has said why itself.
  using RecordsChange = std::function<bool(std::vector<EnterprisePaymentData>& records)>;
  bool ChangeDocList(const RecordsChange& change, CString* failure = nullptr);
  // ChangeDocList of a change that is given the stored list, to number new documents
  // with its IssueDocId.
  using ListChange = std::function<bool(DocumentList& stored)>;
  bool ChangeStoredList(const ListChange& change, CString* failure = nullptr);
  // ChangeStoredList in one change with the documents' own files (SharedChange): change
  // may add to `files` the steps of own files of the list's folder, changed under the
  // list's lock, and the list and those files are changed together or not at all, after
  // a kill too; the files are set aside with the seconds of now. An own file's refusal is
  // said as the list's are.
  using ListAndFilesChange = std::function<bool(DocumentList& stored, SharedChange& files)>;
  bool ChangeListAndFiles(const ListAndFilesChange& change, CString* failure = nullptr,
                          CTime now = CTime::GetCurrentTime());
  // The document a window showed, as the window left it: only the fields in which it
  // differs from shown are applied, to the document as the file holds it now
  // (ChangeDocList). False with gone set, and nothing said, when the document is no
  // longer there (FindShownDocument).
  bool ChangeShownDocument(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed, bool& gone,
                           CString* failure = nullptr);
  // ChangeShownDocument of a change of the document's own file, made with the list as one
  // change: the own file the window knew (shown.own_file, while shown.F still names it) is
  // set aside to "<F>_<seconds>" when retire is set, and the bytes, when given, become the
  // own file changed.F names, made only where no file is but the one set aside. False when
  // nothing changed: gone set (unsaid) when the document is no longer there; a file not as
  // the window knew it, or another's under the new name, kept and said, *found then being
  // the file F names now.
  bool ChangeOwnFile(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed, bool retire,
                     const std::string* bytes, bool& gone, FileStamp& found, CTime now = CTime::GetCurrentTime());
  // Deletes the document a window showed from the list as the file holds it now
  // (ChangeDocList), only while it is as shown, and sets its own file aside in the same
  // change while it is the file the window knew (one that is not stays, and is said):
  // false with kept set when another workstation has changed the document since, with
  // gone set when it is no longer there; neither is said here.
  bool DeleteShownDocument(const EnterprisePaymentData& shown, bool& gone, bool& kept, CString* failure = nullptr,
                           CTime now = CTime::GetCurrentTime());
  // The records read again, each knowing its own file as the record of this list of the
  // same document and own file name knew it, else as it is now.
  void KeepKnownFiles(std::vector<EnterprisePaymentData>& read) const;

 private:
  // ChangeShownDocument with the own files' steps that `files` adds under the list's lock;
  // the file the window knows afterwards is changed.own_file.
  using FilesChange = std::function<bool(SharedChange& files)>;
  bool ChangeShown(const EnterprisePaymentData& shown, const EnterprisePaymentData& changed, bool& gone,
                   CString* failure, const FilesChange& files, CTime now);

 public:
  // Numbers and appends a document of a batch task under the list's lock; false when its
  // task type or year is 0, a document of the same task exists or the list cannot be
  // changed (the document is then not kept; the reason into *failure when given).
  bool AddDocument(EnterprisePaymentData record, CString* failure = nullptr);
  // One more than the highest id ever given; 0 when it leaves no larger one.
  int32_t NextDocId() const;
  // NextDocId, counted as given: a new document of this list takes it.
  int32_t IssueDocId();
};

// The refusal shown when NextDocId gives 0.
extern const char* const kNoFreeDocId;

// The stored document that a window showed of the list as shown: the one of its id where
// the id names one document in both lists, while it has the shown one's type and task (an
// id that a list of the older layout gave again names another document); where the id
// repeats, the one with all the shown one's stored fields, never one found by its place.
// Null when another workstation has deleted it (or, where its id repeats, changed it).
EnterprisePaymentData* FindShownDocument(std::vector<EnterprisePaymentData>& stored,
                                         const std::vector<EnterprisePaymentData>& shownList,
                                         const EnterprisePaymentData& shown);

// Whether the two documents hold the same stored fields (their elements as the list
// writes them).
bool SameStoredFields(const EnterprisePaymentData& a, const EnterprisePaymentData& b);

// Applies to the stored document the stored fields in which changed differs from shown,
// and only those, so that what another workstation changed in the others stays. The
// claims and the per-OKTMO amounts count as one field each.
void ApplyChangedFields(EnterprisePaymentData& stored, const EnterprisePaymentData& shown,
                        const EnterprisePaymentData& changed);
