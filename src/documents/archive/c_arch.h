#pragma once
// The document archive of one organisation: a folder under the archive folder named
// by the organisation key, its index index_arh.xml (root ARCHD) and the document
// groups, each a folder of its own with index_group.xml (root GROUP, one GDOC per
// document) and the stored documents, ZIP archives of one entry each. The group list
// is never stored: it is the group folders found below the organisation folder. A group
// is deleted by one rename of its index to index_group.deleted in its folder, which no
// listing takes for a group; the files left beside it are removed then, or by the next
// reading of the archive when a kill came first.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "common/path_keys.h"
#include "common/unread_dates.h"
#include "payments/payment_record.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// Group types of the treasury files.
enum : int32_t { ARCH_TYPE_STATEMENTS = 1000, ARCH_TYPE_SETTLEMENT_DOCS = 1001, ARCH_TYPE_NOTICES = 1002 };
// The date of a treasury file of a group type, read from the file itself (0 when it
// holds none); false when its reader rejects it.
bool ReadTreasuryFileDate(int32_t type, const CString& path, CTime& date);

class C_ARCH_DOC {
 public:
  int32_t _D_ID = 0;          // I
  CString _D_NAME;            // N
  CString _D_NOTE;            // ND
  CTime _D_ADDED;             // CT
  CTime _D_DATE;              // DT, the treasury file's date
  CString _D_FILE;            // F, the stored file in the group folder
  CString _D_SRC_NAME;        // SF, also the entry name inside the stored archive
  CString _D_HASH;            // GHASH
  int32_t _D_ST1 = 0;         // S1, set by the statement check
  int32_t _D_ST2 = 0;         // S2
  CString _D_SRC_PATH;        // the source handed to add_DOC
  UnreadDates unread_dates;   // CT and DT when their texts did not read as dates
  std::vector<PaymentRecord> _D_ERR_PAY_v;  // unmatched payments of a statement, memory only

  // Every field but the source path.
  void Clear();
  // The date the document lists show, "%d.%m.%Y": the treasury file's date, else the day
  // the document was added, else the moment its stored file's name records (the number
  // followed by the seconds it was stored at); empty when it has none of them.
  CString DateText() const;
  bool ReadXml(const pugi::xml_node& node);
  void WriteXml(pugi::xml_node parent) const;
};

// The heading followed by the documents' names, one a line: at most ten, and how many
// more there are.
CString ListedDocuments(const char* heading, const std::vector<C_ARCH_DOC>& docs);

class C_ARCH_GROUP {
 public:
  int32_t _G_ID = 0;       // I
  CTime _G_CREATED;        // CT
  int32_t _G_TYPE = 0;     // GID
  int16_t _G_YEAR = 0;     // GY
  CString _G_NAME;         // NG
  CString _G_NOTE;         // NOTEG
  int16_t _G_HS = 0;       // HS, written with the validity period only
  CTime _G_DATE_FROM;      // DS
  CTime _G_DATE_TO;        // DE
  CString _G_NOM;          // NOM
  CString _G_GUID;         // GUID, 32 lower-case hexadecimal digits
  CString _G_USERS;        // PU, the access list: "3;12;"
  int32_t _G_LAST_D_ID = 0;  // LD, the highest document number ever issued
  std::vector<C_ARCH_DOC> _G_DOC_v;
  bool _G_CHANGED = false;
  CString _G_INN;
  CString _G_FOLDER;       // with its closing backslash
  int32_t _G_USER_ID = 0;
  UnreadDates unread_dates;  // CT, DS and DE when their texts did not read as dates

  void Clear();
  bool ReadXml(const pugi::xml_node& node);
  // Gives an empty _G_GUID a new one first.
  void WriteXml(pugi::xml_node parent);
  // Reads the group index at path; _G_FOLDER becomes its folder.
  bool _load(const CString& path);
  // Sorts the documents by the time of adding and writes index_group.xml; the group
  // saved is then the one this program's later changes are measured against.
  bool _save();
  // The group's index file in its folder.
  CString IndexPath() const;
  // Gives the group a GUID when it has none; false when none could be made.
  bool EnsureGuid();
  // The stored file of the document, or empty when its name is no bare file name.
  CString DocPath(const C_ARCH_DOC& doc) const;

  // Stores the source file (d._D_SRC_PATH) as a new document and saves the index, under
  // the index's lock with the documents read again from it, so that what another
  // workstation added meanwhile stays; the group then holds the stored documents. A
  // treasury document's date, when given, is taken as its file's.
  bool add_DOC(C_ARCH_DOC& d, bool deleteSource, bool showMessages);
  // Stores the sources as add_DOC does, all in one change of the index: the stored files
  // are flushed together, then the index is saved once. step(i), when given, runs before
  // the i-th and stops the additions when false. Whether each document was added; every
  // one that was not is said as add_DOC says it. A run that dies between the flush and
  // the index leaves stored files that no index names, and their sources.
  std::vector<char> add_DOCS(std::vector<C_ARCH_DOC>& docs, bool deleteSource, bool showMessages,
                             const std::function<bool(size_t)>& step = {});
  // Removes the shown document (found by its stored file) from the index the same way,
  // then deletes the stored file; refused and said when another workstation changed it
  // since it was shown (the group then holds it as stored).
  bool del_DOC(const C_ARCH_DOC& shown);
  // Under the index's lock with the group read again: what this program changed since
  // it last read or saved the group (documents added, edited, marked or deleted, group
  // fields) is applied to what is stored, the rest is taken as stored; then change saves
  // the group (true) or leaves it (false). A group whose folder or index is gone is
  // refused with a message.
  bool ChangeDocs(const std::function<bool()>& change);
  // Opens the document for the user: a statement as its workbook, any other document
  // (not of the treasury types) extracted into the user's temporary folder.
  bool view_DOC(int index);
  bool add_USER(int32_t number);
  // Whether the user may open, add or delete documents: an administrator, a user on the
  // access list, or anyone while the list is empty.
  bool MayUse(int32_t user) const;
  bool del_USER(int32_t number);
  // The documents of stored that this copy did not read as they are stored: added since
  // (into added) or changed since (into changed).
  void DocsNotAsRead(const C_ARCH_GROUP& stored, std::vector<C_ARCH_DOC>& added,
                     std::vector<C_ARCH_DOC>& changed) const;

 private:
  // The group as the index holds it now with this program's own changes applied; false
  // after the message when the index is gone or does not read.
  bool ReadDocsAgain(const CString& index);
  // Applies to stored what this group changed since read_; the documents edited here
  // that stored no longer holds are returned, and those deleted here that another
  // workstation changed meanwhile stay in stored and go into kept.
  std::vector<C_ARCH_DOC> ApplyOwnChanges(C_ARCH_GROUP& stored, std::vector<C_ARCH_DOC>& kept) const;
  // The document as this copy last read it, or as it holds it when it read none.
  const C_ARCH_DOC* DocAsRead(const CString& file) const;
  void RememberAsRead();
  // Checks and stores one source under the index's lock and lists it; false after the
  // message when it is not stored.
  bool StoreLockedDoc(C_ARCH_DOC& d, bool showMessages);
  void ForgetDoc(const CString& file);

  std::shared_ptr<const C_ARCH_GROUP> read_;  // the group as last read or saved
};

class C_ARCH {
 public:
  CString _INN;
  CString _NAME;  // N
  CString _ADDR;  // A
  int32_t _LAST_G_ID = 0;  // LG, the highest group number ever issued
  std::vector<C_ARCH_GROUP> _GROUP_v;
  int32_t _USER_ID = -1;
  bool _CHANGED = false;

  // "<archive folder><key>\\", the key padded to 12 characters in place; empty for an
  // empty key or one that fails the common check.
  CString GetFolder();
  CString GetIndexPath();
  bool _load(const CString& key, int32_t user);
  void _loadGroups();
  bool ReadXml(const pugi::xml_node& node);
  bool WriteXml(pugi::xml_node parent) const;
  // Under the index's lock, in a fresh read: the name and address this program changed
  // since it read them replace what is stored, and the highest group number is kept;
  // false when the lock is held (said), the index does not read (said) or the save fails.
  bool _save();
  // Creates the group's folder and index under the organisation index's lock, numbered
  // past every number the index and the folders hold; the index of the new group, or -1.
  int add_GROUP(C_ARCH_GROUP& g);
  // The first group of g's type and year that the group folders hold, looked for in a
  // fresh read under the index's lock, so that two programs never make one kind and
  // year twice; made from g as add_GROUP makes it only when there is none. Its index in
  // _GROUP_v (listed there when this program had not yet listed it), or -1.
  int GroupOfKind(C_ARCH_GROUP& g);
  // Deletes the group's folder and removes the group, judged in a fresh read under the
  // group's lock: refused while another holds that lock, and asked again while the group
  // holds documents that its listed copy did not read as they are stored, added or
  // changed elsewhere (the copy then shows them). The index keeps the group's number
  // before the group goes; the group goes with the rename of its index, and its folder
  // after it. A delete refused before that rename keeps it listed.
  bool del_GROUP(int index);
  int find_GROUP(int32_t type, int16_t year) const;

 private:
  // The index as stored now, read under its lock; false after the message when it is
  // there and does not read.
  bool ReadStoredIndex(const CString& path, C_ARCH& stored) const;
  // Writes stored with this program's changes; the lock is the caller's.
  bool SaveMerged(const CString& path, C_ARCH& stored);
  // Runs work on the index read again under its lock; false when the lock is not
  // taken, the index does not read or work fails.
  bool UnderIndexLock(const std::function<bool(const CString& path, C_ARCH& stored)>& work);
  // add_GROUP, or with onePerKind GroupOfKind.
  int AddGroup(C_ARCH_GROUP& g, bool onePerKind);
  // Numbers, creates and saves the group and keeps its number in the index.
  bool CreateLockedGroup(C_ARCH_GROUP& g, const CString& path, C_ARCH& stored);
  // The groups the folders below the organisation folder hold now, in folder order; a
  // folder left with its index set aside by a removal that did not end is removed.
  std::vector<C_ARCH_GROUP> ReadGroups();
  // The index in _GROUP_v of the first stored group of the type and year, listed when
  // it is not; -1 when the folders hold none.
  int StoredGroupOf(int32_t type, int16_t year);
  // One attempt of del_GROUP: 1 deleted (or gone already), 0 refused (said), -1 when the
  // stored group holds documents its copy did not read so (those into added and changed,
  // and the copy becomes the group as stored).
  int DeleteGroupAsShown(int index, std::vector<C_ARCH_DOC>& added, std::vector<C_ARCH_DOC>& changed);
  // The highest group number that stored's index or a group folder holds.
  int32_t HighestGroupId(const C_ARCH& stored);

  CString read_name_, read_addr_;  // as last read or saved
};

// Whether path (a folder or a file) really lies inside the folder: their real paths,
// links resolved.
bool IsInsideFolder(const char* path, const char* folder);
