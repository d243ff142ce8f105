#pragma once
// A reference book that several workstations edit: an XML file whose elements are named
// among their siblings by a key attribute (a code or a number). A save applies to the
// file as it is now, under its lock, only what this program changed since it read the
// file (elements added, deleted, and the attributes it changed), each to the element it
// was read as; what another workstation changed meanwhile stays, and a change to an
// element another workstation deleted, or a delete of one it changed, is refused and said.

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "common/book_record_id.h"
#include "common/xml_file.h"
#include "platform/text/cstring.h"

// A number that the file issues to the elements added to it: one more than the highest
// that the parent's elements hold, that its attribute `last` keeps or that this program
// read there. A deleted element's number stays kept there, so that no later element is
// given it; past `largest` no number is issued.
struct KeyedBookNumbering {
  const char* element = nullptr;  // the numbered elements' name; none when null
  const char* number = nullptr;   // their attribute holding the number
  const char* last = nullptr;     // the parent's attribute keeping the highest issued
  int largest = INT_MAX;          // the largest number an element holds
};

struct KeyedBookFormat {
  // The attributes that name an element among its like siblings, the first the element
  // has with a value counting ("inn+o": both together); one with none of them is named
  // by being the only one of its kind. An element whose name another sibling has too is
  // found by all its stored fields.
  std::vector<std::string> keys;
  const char* indent = "";
  XmlLineEnd lineEnd = XmlLineEnd::CrLf;
  KeyedBookNumbering numbering;
};

// The records that the elements of a book's document stand for. Under a parent whose
// element children as read are marked, this program's elements are paired with them by
// their records alone, one whose record was not read being one added here; elsewhere by
// their keys where a key names one element on each side, else by all their stored
// fields, and a record whose key changed is then one deleted and one added.
class KeyedRecordIds {
 public:
  void Mark(const pugi::xml_node& e, uint64_t record) { ids_[e.internal_object()] = record; }
  void Mark(const pugi::xml_node& e, const BookRecordId& record) { Mark(e, record.value()); }
  // The record the element stands for; 0 for none.
  uint64_t Of(const pugi::xml_node& e) const {
    const auto found = ids_.find(e.internal_object());
    return found == ids_.end() ? 0 : found->second;
  }
  // The elements named `name` under parent stand for the records, in their order; inner,
  // when given, marks what lies inside each (element, record).
  template <class Records, class Inner>
  void MarkRecords(const pugi::xml_node& parent, const char* name, const Records& records, const Inner& inner) {
    pugi::xml_node e = parent.child(name);
    for (auto record = records.begin(); e && record != records.end(); ++record, e = e.next_sibling(name)) {
      Mark(e, record->book_id);
      inner(e, *record);
    }
  }
  template <class Records>
  void MarkRecords(const pugi::xml_node& parent, const char* name, const Records& records) {
    MarkRecords(parent, name, records, [](const pugi::xml_node&, const auto&) {});
  }

 private:
  std::unordered_map<const void*, uint64_t> ids_;
};

// The records of this program's save that were not applied, each named; said together.
struct RefusedRecords {
  std::vector<CString> gone;        // changed here, deleted on another workstation
  std::vector<CString> changed;     // changed here; the record as read is no longer there
  std::vector<CString> kept;        // deleted here, changed on another workstation: not deleted
  std::vector<CString> unnumbered;  // added here; the file has no number left for them
  // Deleted here, changed on another workstation: not deleted, and a record added here
  // under the same key joined to the one that stays.
  std::vector<CString> joined;
  size_t Count() const { return gone.size() + changed.size() + kept.size() + unnumbered.size() + joined.size(); }
  // One message for each kind, the file's path last.
  void Say(const char* path) const;
};

enum class KeyedSave {
  kSaved,
  kUnchanged,  // nothing of this program's to apply: the file is left as it is
  kRefused,    // the lock is held elsewhere or the file there does not read: said
  kFailed,     // the file could not be written: the caller says so
};

struct KeyedSaveResult {
  KeyedSave result = KeyedSave::kFailed;
  std::vector<int> issued;  // the numbers given to the elements added, in their order
  size_t refused = 0;       // this program's records not applied (said)
  bool Done() const { return result == KeyedSave::kSaved || result == KeyedSave::kUnchanged; }
};

// Whether an element at or under node holds an attribute twice: a file that does, not
// XML, reads without a word, but no record of it can be told apart from another.
bool HoldsAnAttributeTwice(const pugi::xml_node& node);

class KeyedBook;
// Save, a file that could not be written said as "Ошибка записи файла!" with its path;
// whether it was done (saved, or nothing to save).
bool SaveKeyedBookFile(KeyedBook& book, const char* path, const pugi::xml_document& written,
                       const KeyedRecordIds& ids = KeyedRecordIds());

class KeyedBook {
 public:
  explicit KeyedBook(KeyedBookFormat format) : format_(std::move(format)) {}

  // What this program read of the file at path: the document its writer makes of the
  // records as read (of none when the file was not there or did not read), with the
  // records its elements stand for.
  void RememberAsRead(const char* path, const pugi::xml_document& written,
                      const KeyedRecordIds& ids = KeyedRecordIds());
  // Applies the changes of `written` since the file was read to the file as it is now.
  // A file this program never read, or one gone since, is written whole. What was
  // applied, or said as refused, becomes what was read. A held lock says "Занят: …"; a
  // file there that does not read, or holds an element with an attribute twice, is named
  // and left as it is.
  KeyedSaveResult Save(const char* path, const pugi::xml_document& written,
                       const KeyedRecordIds& ids = KeyedRecordIds());

 private:
  // A document as read and the records its elements stand for.
  struct AsRead {
    pugi::xml_document doc;
    KeyedRecordIds ids;
  };
  void Remember(const std::string& native, const pugi::xml_document& written, const KeyedRecordIds& ids);

  KeyedBookFormat format_;
  std::map<std::string, std::unique_ptr<AsRead>> asRead_;  // by path
};
