#include "common/keyed_book.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <unordered_map>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

namespace keyed_book {

constexpr char kSep = '\x1f';
// A save waits this long for another's save of the book.
constexpr int kLockWaitMs = 5000;
// A message lists this many records, and then how many more there are.
constexpr size_t kListedRecords = 10;

// An attribute as the readers take it: one with an empty value is none.
bool HasValue(const pugi::xml_attribute& attr) { return attr && *attr.value(); }

// Whether e holds an attribute of that name and value.
bool Holds(const pugi::xml_node& e, const pugi::xml_attribute& attr) {
  for (const pugi::xml_attribute there : e.attributes())
    if (std::strcmp(there.name(), attr.name()) == 0 && std::strcmp(there.value(), attr.value()) == 0) return true;
  return false;
}

// Every attribute with a value of a is in b with the same value (each of an attribute
// held twice, so that an element is the same as itself).
bool AttributesIn(const pugi::xml_node& a, const pugi::xml_node& b) {
  for (const pugi::xml_attribute attr : a.attributes())
    if (*attr.value() && !Holds(b, attr)) return false;
  return true;
}

pugi::xml_node NextElement(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

// The same stored fields: the attributes with a value, in any order, and the element
// children, in their order.
bool Same(const pugi::xml_node& a, const pugi::xml_node& b) {
  if (std::strcmp(a.name(), b.name()) != 0 || !AttributesIn(a, b) || !AttributesIn(b, a)) return false;
  pugi::xml_node c = NextElement(a.first_child()), d = NextElement(b.first_child());
  for (; c && d; c = NextElement(c.next_sibling()), d = NextElement(d.next_sibling()))
    if (!Same(c, d)) return false;
  return !c && !d;
}

// An element child with its name among its siblings: the element's name and its key,
// the key empty for an element without one.
struct Child {
  std::string name;
  pugi::xml_node node;
  bool keyed = false;
};

// The children of a parent in the fresh file, each found at most once.
struct FreshChildren {
  std::vector<Child> children;
  std::unordered_map<std::string, std::vector<size_t>> byName;
  std::vector<bool> taken;
};

// The parts of a key ("inn+o": inn and o).
std::vector<std::string> KeyParts(const std::string& key) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t plus; (plus = key.find('+', from)) != std::string::npos; from = plus + 1)
    parts.push_back(key.substr(from, plus - from));
  parts.push_back(key.substr(from));
  return parts;
}

void AddNamed(std::string& text, const pugi::xml_node& e, const std::string& name) {
  const pugi::xml_attribute attr = e.attribute(name.c_str());
  if (!HasValue(attr)) return;
  if (!text.empty()) text += ' ';
  text += name + "=\"" + attr.value() + "\"";
}

CString Listed(const char* one, const char* several, const std::vector<CString>& records, const char* path) {
  CString text = records.size() == 1 ? CString(one) + ": " + records[0] : CString(several) + ":";
  const size_t listed = std::min(records.size(), kListedRecords);
  for (size_t i = 0; i < listed && records.size() > 1; ++i) text += "\n" + records[i];
  if (records.size() > listed) text.AppendFormat("\n... и еще %d", static_cast<int>(records.size() - listed));
  return text + "\n\n" + ShownPath(path);
}

struct Merge {
  const KeyedBookFormat& format;
  const KeyedRecordIds& readIds;  // the records the elements as read stand for
  const KeyedRecordIds& ourIds;   // those of the elements this program writes
  std::vector<int> issued;
  bool changed = false;
  RefusedRecords refused;

  // The key of the element among the format's that names it (none when it has none),
  // and the key's values, in lower case: table names are read in any letter case.
  const std::string* KeyOf(const pugi::xml_node& e, std::string& value) const {
    for (const std::string& key : format.keys) {
      value.clear();
      bool present = true;
      for (const std::string& part : KeyParts(key)) {
        const pugi::xml_attribute attr = e.attribute(part.c_str());
        present = present && HasValue(attr);
        value += kSep;
        for (const char* c = attr.value(); *c; ++c) value += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
      }
      if (present) return &key;
    }
    value.clear();
    return nullptr;
  }

  std::vector<Child> Children(const pugi::xml_node& parent) const {
    std::vector<Child> children;
    for (pugi::xml_node child = NextElement(parent.first_child()); child; child = NextElement(child.next_sibling())) {
      std::string value;
      const bool keyed = KeyOf(child, value) != nullptr;
      children.push_back({std::string(child.name()) + kSep + value, child, keyed});
    }
    return children;
  }

  // A record as the messages name it: its key (unless it is only the number the file was
  // to give it) and its name, or its first fields.
  CString Describe(const pugi::xml_node& e, bool withKey = true) const {
    std::string text, value;
    const std::string* key = withKey ? KeyOf(e, value) : nullptr;
    std::vector<std::string> shown = key ? KeyParts(*key) : std::vector<std::string>();
    for (const char* title : {"name", "n", "N"})
      if (HasValue(e.attribute(title))) {
        if (std::find(shown.begin(), shown.end(), title) == shown.end()) shown.push_back(title);
        break;
      }
    for (const std::string& name : shown) AddNamed(text, e, name);
    for (pugi::xml_attribute attr = e.first_attribute(); attr && text.size() < 60 && shown.empty();
         attr = attr.next_attribute())
      AddNamed(text, e, attr.name());
    return CString(text.empty() ? e.name() : text.c_str());
  }

  // Ours paired with the records as read (partner: the place in read of each of ours, or
  // -1 for one added here): by the records the elements stand for where those as read are
  // marked, else first each of ours as it was read, then by its name (its key, or being the only
  // one of its kind) where the name is one element's on each side. No pairing is guessed
  // from the places of the elements.
  std::vector<int> Pair(const std::vector<Child>& read, const std::vector<Child>& ours) const {
    std::vector<int> partner(ours.size(), -1);
    std::vector<bool> paired(read.size(), false);
    if (Marked(read, readIds)) {
      std::unordered_map<uint64_t, size_t> readOf;
      for (size_t i = 0; i < read.size(); ++i) readOf.emplace(readIds.Of(read[i].node), i);
      for (size_t j = 0; j < ours.size(); ++j) {
        const uint64_t record = ourIds.Of(ours[j].node);
        const auto found = record ? readOf.find(record) : readOf.end();
        if (found == readOf.end() || paired[found->second] ||
            std::strcmp(read[found->second].node.name(), ours[j].node.name()) != 0)
          continue;
        partner[j] = static_cast<int>(found->second);
        paired[found->second] = true;
      }
      return partner;
    }
    std::unordered_map<std::string, std::vector<size_t>> readByName;
    std::unordered_map<std::string, size_t> ourCount;
    for (size_t i = 0; i < read.size(); ++i) readByName[read[i].name].push_back(i);
    for (const Child& own : ours) ++ourCount[own.name];
    for (size_t j = 0; j < ours.size(); ++j) {
      const auto group = readByName.find(ours[j].name);
      if (group == readByName.end()) continue;
      for (const size_t i : group->second)
        if (!paired[i] && Same(read[i].node, ours[j].node)) {
          partner[j] = static_cast<int>(i);
          paired[i] = true;
          break;
        }
    }
    for (size_t j = 0; j < ours.size(); ++j) {
      const auto group = readByName.find(ours[j].name);
      if (partner[j] >= 0 || group == readByName.end() || group->second.size() != 1 ||
          ourCount[ours[j].name] != 1 || paired[group->second[0]])
        continue;
      partner[j] = static_cast<int>(group->second[0]);
      paired[group->second[0]] = true;
    }
    return partner;
  }

  static bool Marked(const std::vector<Child>& children, const KeyedRecordIds& ids) {
    return std::any_of(children.begin(), children.end(), [&](const Child& c) { return ids.Of(c.node) != 0; });
  }

  FreshChildren Fresh(const pugi::xml_node& parent) const {
    FreshChildren fresh{Children(parent), {}, {}};
    for (size_t f = 0; f < fresh.children.size(); ++f) fresh.byName[fresh.children[f].name].push_back(f);
    fresh.taken.assign(fresh.children.size(), false);
    return fresh;
  }

  // Its name (its key, or being the only one of its kind) names the record as read
  // alone: it was the only one of its name read and the fresh file holds at most one.
  static bool ByName(const Child& read, size_t readCount, const FreshChildren& fresh) {
    const auto there = fresh.byName.find(read.name);
    return readCount == 1 && (there == fresh.byName.end() || there->second.size() == 1);
  }

  // The fresh element that is the record as read: the one of its name where the name
  // names it, else one with all its stored fields not found before (taken, when take is
  // set).
  static pugi::xml_node Find(const Child& read, size_t readCount, FreshChildren& fresh, bool take) {
    const auto there = fresh.byName.find(read.name);
    if (there == fresh.byName.end()) return pugi::xml_node();
    const bool byName = ByName(read, readCount, fresh);
    for (const size_t f : there->second) {
      if (fresh.taken[f] || !(byName || Same(read.node, fresh.children[f].node))) continue;
      if (take) fresh.taken[f] = true;
      return fresh.children[f].node;
    }
    return pugi::xml_node();
  }

  bool Numbered(const pugi::xml_node& e) const {
    return format.numbering.element && std::strcmp(e.name(), format.numbering.element) == 0;
  }

  bool NumberingParent(const pugi::xml_node& e) const {
    return format.numbering.element && (e.attribute(format.numbering.last) || e.child(format.numbering.element));
  }

  // The highest number the parent's numbered elements hold or its attribute keeps.
  int Highest(const pugi::xml_node& parent) const {
    int highest = parent.attribute(format.numbering.last).as_int();
    for (pugi::xml_node e : parent.children(format.numbering.element))
      highest = std::max(highest, e.attribute(format.numbering.number).as_int());
    return highest;
  }

  void KeepHighest(pugi::xml_node parent, int highest) {
    pugi::xml_attribute last = parent.attribute(format.numbering.last);
    if (!last) last = parent.append_attribute(format.numbering.last);
    last.set_value(highest);
  }

  // A copy of this program's element after `after` (first when null). One it added that
  // the file numbers takes the number past the highest of the file's and `known`, or
  // is refused when none is left.
  pugi::xml_node Insert(pugi::xml_node fresh, const pugi::xml_node& ours, const pugi::xml_node& after, int known) {
    int number = 0;
    if (Numbered(ours)) {
      const int highest = std::max(Highest(fresh), known);
      if (highest >= format.numbering.largest) {
        refused.unnumbered.push_back(Describe(ours, false));
        return pugi::xml_node();
      }
      number = highest + 1;
    }
    changed = true;
    const pugi::xml_node first = NextElement(fresh.first_child());
    pugi::xml_node copy = after ? fresh.insert_copy_after(ours, after)
                                : first ? fresh.insert_copy_before(ours, first) : fresh.append_copy(ours);
    if (number > 0) {
      copy.attribute(format.numbering.number).set_value(number);
      KeepHighest(fresh, number);
      issued.push_back(number);
    }
    return copy;
  }

  void Remove(pugi::xml_node fresh, const pugi::xml_node& gone, int known) {
    changed = true;
    if (Numbered(gone)) KeepHighest(fresh, std::max(Highest(fresh), known));
    fresh.remove_child(gone);
  }

  // The attributes this program changed, set or removed in the fresh element; an empty
  // value counts as none. The kept highest number is not among them.
  void Attributes(const pugi::xml_node& read, const pugi::xml_node& ours, pugi::xml_node fresh, const char* kept) {
    auto counts = [&](const pugi::xml_attribute& attr) { return !kept || std::strcmp(attr.name(), kept) != 0; };
    for (pugi::xml_attribute attr : ours.attributes()) {
      if (!counts(attr) || Holds(read, attr) || (!*attr.value() && !HasValue(read.attribute(attr.name())))) continue;
      pugi::xml_attribute now = fresh.attribute(attr.name());
      if (now && std::strcmp(now.value(), attr.value()) == 0) continue;
      if (!now) now = fresh.append_attribute(attr.name());
      now.set_value(attr.value());
      changed = true;
    }
    for (pugi::xml_attribute attr : read.attributes()) {
      if (!counts(attr) || !*attr.value() || ours.attribute(attr.name())) continue;
      const pugi::xml_attribute now = fresh.attribute(attr.name());
      if (!now) continue;
      fresh.remove_attribute(now);
      changed = true;
    }
  }

  // A change of a record as read that the fresh file no longer holds: refused.
  void Refuse(const Child& read, size_t readCount, const FreshChildren& fresh, const pugi::xml_node& ours) {
    (ByName(read, readCount, fresh) ? refused.gone : refused.changed).push_back(Describe(ours));
  }

  // Applies what changed from `read` to `ours` (one element as read and as this program
  // holds it; `read` null for one it added) to the same element of the fresh file.
  void Apply(const pugi::xml_node& read, const pugi::xml_node& ours, pugi::xml_node fresh) {
    // What this program knows was issued: the kept number it read and the numbers read.
    const bool numbering = NumberingParent(read) || NumberingParent(ours) || NumberingParent(fresh);
    const int known = numbering ? std::max({Highest(read), ours.attribute(format.numbering.last).as_int()}) : 0;
    Attributes(read, ours, fresh, numbering ? format.numbering.last : nullptr);
    const std::vector<Child> before = Children(read), mine = Children(ours);
    FreshChildren now = Fresh(fresh);
    std::unordered_map<std::string, size_t> readCount;
    for (const Child& child : before) ++readCount[child.name];
    const std::vector<int> partner = Pair(before, mine);
    std::vector<bool> kept(before.size(), false);
    pugi::xml_node after;
    for (size_t j = 0; j < mine.size(); ++j) {
      const Child& own = mine[j];
      pugi::xml_node counterpart;
      if (partner[j] >= 0) {
        const Child& was = before[static_cast<size_t>(partner[j])];
        kept[static_cast<size_t>(partner[j])] = true;
        const bool unchanged = Same(was.node, own.node);
        counterpart = Find(was, readCount[was.name], now, !unchanged);
        if (!unchanged && counterpart) Apply(was.node, own.node, counterpart);
        else if (!unchanged) Refuse(was, readCount[was.name], now, own.node);
      } else if (!Numbered(own.node) && own.keyed && !readCount.count(own.name)) {
        // Added here and, under the same key, on another workstation: one record.
        counterpart = Find(own, 1, now, true);
        if (counterpart) Apply(pugi::xml_node(), own.node, counterpart);
        else counterpart = Insert(fresh, own.node, after, known);
      } else {
        counterpart = Insert(fresh, own.node, after, known);
      }
      if (counterpart) after = counterpart;
    }
    for (size_t i = 0; i < before.size(); ++i) {
      if (kept[i]) continue;
      const pugi::xml_node there = Find(before[i], readCount[before[i].name], now, true);
      if (!there) {
        if (!ByName(before[i], readCount[before[i].name], now)) refused.changed.push_back(Describe(before[i].node));
      } else if (Same(before[i].node, there)) {
        Remove(fresh, there, known);
      } else {
        // Changed on another workstation since it was read: its change is not dropped unsaid.
        refused.kept.push_back(Describe(there));
      }
    }
    // A highest number that another program's save of the whole file left out is kept again.
    if (numbering && known > Highest(fresh)) {
      KeepHighest(fresh, known);
      changed = true;
    }
  }
};

// The records of the elements of `from` given to their copies in `to`, a copy of it.
void CopyMarks(const pugi::xml_node& from, const pugi::xml_node& to, const KeyedRecordIds& ids,
               KeyedRecordIds& copied) {
  for (pugi::xml_node a = from.first_child(), b = to.first_child(); a && b; a = a.next_sibling(), b = b.next_sibling()) {
    if (const uint64_t record = ids.Of(a)) copied.Mark(b, record);
    CopyMarks(a, b, ids, copied);
  }
}

}  // namespace keyed_book

void RefusedRecords::Say(const char* path) const {
  using keyed_book::Listed;
  if (!gone.empty())
    AfxMessageBox(
        Listed("Запись удалена на другом рабочем месте", "Записи удалены на другом рабочем месте", gone, path));
  if (!changed.empty())
    AfxMessageBox(Listed("Запись изменена или удалена на другом рабочем месте",
                         "Записи изменены или удалены на другом рабочем месте", changed, path));
  if (!kept.empty())
    AfxMessageBox(Listed("Запись изменена на другом рабочем месте и не удалена",
                         "Записи изменены на другом рабочем месте и не удалены", kept, path));
  if (!joined.empty())
    AfxMessageBox(Listed("Запись изменена на другом рабочем месте и не удалена, добавленная запись с тем же кодом "
                         "внесена в нее",
                         "Записи изменены на другом рабочем месте и не удалены, добавленные записи с теми же кодами "
                         "внесены в них",
                         joined, path));
  if (!unnumbered.empty())
    AfxMessageBox(Listed("Нет свободного номера для новой записи", "Нет свободных номеров для новых записей",
                         unnumbered, path));
}

uint64_t BookRecordId::Next() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

bool HoldsAnAttributeTwice(const pugi::xml_node& node) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
      if (std::strcmp(a.name(), b.name()) == 0) return true;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (HoldsAnAttributeTwice(child)) return true;
  return false;
}

void KeyedBook::Remember(const std::string& native, const pugi::xml_document& written, const KeyedRecordIds& ids) {
  auto asRead = std::make_unique<AsRead>();
  asRead->doc.reset(written);
  keyed_book::CopyMarks(written, asRead->doc, ids, asRead->ids);
  asRead_[native] = std::move(asRead);
}

void KeyedBook::RememberAsRead(const char* path, const pugi::xml_document& written, const KeyedRecordIds& ids) {
  Remember(NativePath(path), written, ids);
}

bool SaveKeyedBookFile(KeyedBook& book, const char* path, const pugi::xml_document& written,
                       const KeyedRecordIds& ids) {
  const KeyedSaveResult saved = book.Save(path, written, ids);
  if (saved.result == KeyedSave::kFailed)
    AfxMessageBox("Ошибка записи файла!\n\n" + ShownPath(path), MB_OK | MB_ICONERROR);
  return saved.Done();
}

KeyedSaveResult KeyedBook::Save(const char* path, const pugi::xml_document& written, const KeyedRecordIds& ids) {
  using namespace keyed_book;
  KeyedSaveResult outcome;
  if (DirectoryExists(path)) return outcome;
  // A lock file that cannot be made is a file that cannot be written.
  FileLock lock;
  if (!lock.WaitLockNamed(CString(path) + "_lock", LockHolderText(), kLockWaitMs, true)) {
    if (lock.HeldByOther()) outcome.result = KeyedSave::kRefused;
    return outcome;
  }
  const std::string native = NativePath(path);
  pugi::xml_document fresh;
  const auto asRead = asRead_.find(native);
  const bool there = FileExists(path);
  const KeyedRecordIds none;
  const KeyedRecordIds& readIds = asRead == asRead_.end() ? none : asRead->second->ids;
  Merge merge{format_, readIds, ids, {}, false, {}};
  const bool unreadable =
      there && !(LoadXmlFile(fresh, path) && fresh.document_element() && !HoldsAnAttributeTwice(fresh));
  if (unreadable) {
    outcome.result = KeyedSave::kRefused;
  } else if (!there || asRead == asRead_.end()) {
    // Nothing read to compare with, or nothing there to apply it to: the book as held.
    fresh.reset(written);
    merge.changed = true;
  } else {
    merge.Apply(asRead->second->doc.document_element(), written.document_element(), fresh.document_element());
  }
  if (!unreadable) {
    outcome.issued = std::move(merge.issued);
    outcome.refused = merge.refused.Count();
    if (!merge.changed)
      outcome.result = KeyedSave::kUnchanged;
    else if (SaveXmlFile(fresh, path, format_.indent, format_.lineEnd))
      outcome.result = KeyedSave::kSaved;
    // What was refused is said once: the next save does not try it again.
    if (outcome.Done()) Remember(native, written, ids);
  }
  lock.Unlock();
  if (unreadable) AfxMessageBox("Справочник не прочитан, файл не перезаписан:\n" + ShownPath(path));
  if (outcome.Done()) merge.refused.Say(path);
  return outcome;
}
