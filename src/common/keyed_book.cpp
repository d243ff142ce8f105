#include "common/keyed_book.h"

#include <algorithm>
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

// Every attribute with a value of a is in b with the same value.
bool AttributesIn(const pugi::xml_node& a, const pugi::xml_node& b) {
  for (const pugi::xml_attribute attr : a.attributes())
    if (*attr.value() && std::strcmp(b.attribute(attr.name()).value(), attr.value()) != 0) return false;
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
  // -1): first each of ours as it was read, then the others of one name in their order,
  // then the records whose key this program changed.
  std::vector<int> Pair(const std::vector<Child>& read, const std::vector<Child>& ours) const {
    std::vector<int> partner(ours.size(), -1);
    std::vector<bool> paired(read.size(), false);
    std::unordered_map<std::string, std::vector<size_t>> readByName;
    for (size_t i = 0; i < read.size(); ++i) readByName[read[i].name].push_back(i);
    for (const bool unchanged : {true, false})
      for (size_t j = 0; j < ours.size(); ++j) {
        const auto group = readByName.find(ours[j].name);
        if (partner[j] >= 0 || group == readByName.end()) continue;
        for (const size_t i : group->second)
          if (!paired[i] && (!unchanged || Same(read[i].node, ours[j].node))) {
            partner[j] = static_cast<int>(i);
            paired[i] = true;
            break;
          }
      }
    PairKeyChanges(read, ours, partner, paired);
    return partner;
  }

  // A record whose key this program changed stands where it stood: the records as read
  // left without a partner and ours left without one after the same paired record (or
  // at the start) are the same records, in their order, when there are as many of each
  // and they are elements of the same names, none of them numbered by the file.
  void PairKeyChanges(const std::vector<Child>& read, const std::vector<Child>& ours, std::vector<int>& partner,
                      std::vector<bool>& paired) const {
    std::vector<int> partnerOfRead(read.size(), -1);
    for (size_t j = 0; j < ours.size(); ++j)
      if (partner[j] >= 0) partnerOfRead[static_cast<size_t>(partner[j])] = static_cast<int>(j);
    std::map<int, std::vector<size_t>> readGaps, ourGaps;
    int anchor = -1;
    for (size_t i = 0; i < read.size(); ++i) {
      if (paired[i]) anchor = partnerOfRead[i];
      else readGaps[anchor].push_back(i);
    }
    anchor = -1;
    for (size_t j = 0; j < ours.size(); ++j) {
      if (partner[j] >= 0) anchor = static_cast<int>(j);
      else ourGaps[anchor].push_back(j);
    }
    for (const auto& [gap, gone] : readGaps) {
      const auto mine = ourGaps.find(gap);
      if (mine == ourGaps.end() || mine->second.size() != gone.size()) continue;
      bool fits = true;
      for (size_t k = 0; k < gone.size(); ++k) {
        const pugi::xml_node& own = ours[mine->second[k]].node;
        fits = fits && std::strcmp(read[gone[k]].node.name(), own.name()) == 0 && !Numbered(own);
      }
      for (size_t k = 0; k < gone.size() && fits; ++k) {
        partner[mine->second[k]] = static_cast<int>(gone[k]);
        paired[gone[k]] = true;
      }
    }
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
      if (!counts(attr) || std::strcmp(read.attribute(attr.name()).value(), attr.value()) == 0) continue;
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
      if (there) Remove(fresh, there, known);
      else if (!ByName(before[i], readCount[before[i].name], now)) refused.changed.push_back(Describe(before[i].node));
    }
    // A highest number that another program's save of the whole file left out is kept again.
    if (numbering && known > Highest(fresh)) {
      KeepHighest(fresh, known);
      changed = true;
    }
  }
};

bool LoadText(pugi::xml_document& doc, const std::string& text) {
  return LoadXmlBuffer(doc, text.data(), text.size()) && doc.document_element();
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
  if (!unnumbered.empty())
    AfxMessageBox(Listed("Нет свободного номера для новой записи", "Нет свободных номеров для новых записей",
                         unnumbered, path));
}

void KeyedBook::RememberAsRead(const char* path, const pugi::xml_document& written) {
  asRead_[NativePath(path)] = XmlFileText(written);
}

bool SaveKeyedBookFile(KeyedBook& book, const char* path, const pugi::xml_document& written) {
  const KeyedSaveResult saved = book.Save(path, written);
  if (saved.result == KeyedSave::kFailed)
    AfxMessageBox("Ошибка записи файла!\n\n" + ShownPath(path), MB_OK | MB_ICONERROR);
  return saved.Done();
}

KeyedSaveResult KeyedBook::Save(const char* path, const pugi::xml_document& written) {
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
  pugi::xml_document fresh, read;
  const auto asRead = asRead_.find(native);
  const bool there = FileExists(path);
  Merge merge{format_, {}, false, {}};
  const bool unreadable = there && !(LoadXmlFile(fresh, path) && fresh.document_element());
  if (unreadable) {
    outcome.result = KeyedSave::kRefused;
  } else if (!there || asRead == asRead_.end()) {
    // Nothing read to compare with, or nothing there to apply it to: the book as held.
    fresh.reset(written);
    merge.changed = true;
  } else if (LoadText(read, asRead->second)) {
    merge.Apply(read.document_element(), written.document_element(), fresh.document_element());
  } else {
    merge.Apply(pugi::xml_node(), written.document_element(), fresh.document_element());
  }
  if (!unreadable) {
    outcome.issued = std::move(merge.issued);
    outcome.refused = merge.refused.Count();
    if (!merge.changed)
      outcome.result = KeyedSave::kUnchanged;
    else if (SaveXmlFile(fresh, path, format_.indent, format_.lineEnd))
      outcome.result = KeyedSave::kSaved;
    // What was refused is said once: the next save does not try it again.
    if (outcome.Done()) asRead_[native] = XmlFileText(written);
  }
  lock.Unlock();
  if (unreadable) AfxMessageBox("Справочник не прочитан, файл не перезаписан:\n" + ShownPath(path));
  if (outcome.Done()) merge.refused.Say(path);
  return outcome;
}
