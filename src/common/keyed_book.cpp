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

// The elements of a parent by their names among their siblings.
using Named = std::unordered_map<std::string, pugi::xml_node>;

struct Merge {
  const KeyedBookFormat& format;
  std::vector<int> issued;
  bool changed = false;

  std::string KeyValue(const pugi::xml_node& e) const {
    for (const std::string& key : format.keys) {
      std::string value;
      size_t from = 0;
      bool present = true;
      while (present) {
        const size_t plus = key.find('+', from);
        const std::string name = key.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        const pugi::xml_attribute attr = e.attribute(name.c_str());
        present = !attr.empty();
        // Table names are read in any letter case, and so are they matched.
        value += kSep;
        for (const char* c = attr.value(); *c; ++c) value += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      if (present) return key + value;
    }
    return std::string();
  }

  // The names of the element children in their order: the element's name, its key and
  // how many before it had both.
  std::vector<std::pair<std::string, pugi::xml_node>> Children(const pugi::xml_node& parent) const {
    std::vector<std::pair<std::string, pugi::xml_node>> children;
    std::unordered_map<std::string, int> seen;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      std::string name = std::string(child.name()) + kSep + KeyValue(child);
      name += kSep + std::to_string(seen[name]++);
      children.emplace_back(std::move(name), child);
    }
    return children;
  }

  Named Index(const pugi::xml_node& parent) const {
    Named named;
    for (auto& [name, child] : Children(parent)) named.emplace(name, child);
    return named;
  }

  bool Numbered(const pugi::xml_node& e) const {
    return format.numbering.element && std::strcmp(e.name(), format.numbering.element) == 0;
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

  // A copy of this program's element after `after` (first when null); one it added
  // takes a number of the file's.
  pugi::xml_node Insert(pugi::xml_node fresh, const pugi::xml_node& ours, const pugi::xml_node& after, bool added) {
    changed = true;
    int number = 0;
    if (added && Numbered(ours)) number = Highest(fresh) + 1;
    pugi::xml_node first;
    for (pugi::xml_node child = fresh.first_child(); child && !first; child = child.next_sibling())
      if (child.type() == pugi::node_element) first = child;
    pugi::xml_node copy = after ? fresh.insert_copy_after(ours, after)
                                : first ? fresh.insert_copy_before(ours, first) : fresh.append_copy(ours);
    if (number > 0) {
      copy.attribute(format.numbering.number).set_value(number);
      KeepHighest(fresh, number);
      issued.push_back(number);
    }
    return copy;
  }

  void Remove(pugi::xml_node fresh, const pugi::xml_node& gone) {
    changed = true;
    if (Numbered(gone)) KeepHighest(fresh, Highest(fresh));
    fresh.remove_child(gone);
  }

  static bool Same(const pugi::xml_node& a, const pugi::xml_node& b) {
    if (std::strcmp(a.name(), b.name()) != 0) return false;
    pugi::xml_attribute x = a.first_attribute(), y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
      if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    if (x || y) return false;
    pugi::xml_node c = a.first_child(), d = b.first_child();
    for (; c && d; c = c.next_sibling(), d = d.next_sibling())
      if (!Same(c, d)) return false;
    return !c && !d;
  }

  // The attributes this program changed, set or removed in the fresh element.
  void Attributes(const pugi::xml_node& read, const pugi::xml_node& ours, pugi::xml_node fresh) {
    for (pugi::xml_attribute attr : ours.attributes()) {
      const pugi::xml_attribute before = read.attribute(attr.name());
      if (before && std::strcmp(before.value(), attr.value()) == 0) continue;
      pugi::xml_attribute now = fresh.attribute(attr.name());
      if (now && std::strcmp(now.value(), attr.value()) == 0) continue;
      if (!now) now = fresh.append_attribute(attr.name());
      now.set_value(attr.value());
      changed = true;
    }
    for (pugi::xml_attribute attr : read.attributes()) {
      if (ours.attribute(attr.name())) continue;
      const pugi::xml_attribute now = fresh.attribute(attr.name());
      if (!now) continue;
      fresh.remove_attribute(now);
      changed = true;
    }
  }

  // Applies what changed from `read` to `ours` (one element as read and as this program
  // holds it; `read` null for one it added) to the same element of the fresh file.
  void Apply(const pugi::xml_node& read, const pugi::xml_node& ours, pugi::xml_node fresh) {
    Attributes(read, ours, fresh);
    const Named before = Index(read);
    Named now = Index(fresh);
    pugi::xml_node after;
    std::unordered_map<std::string, bool> kept;
    for (const auto& [name, child] : Children(ours)) {
      kept[name] = true;
      const auto wasRead = before.find(name);
      const auto there = now.find(name);
      pugi::xml_node counterpart = there == now.end() ? pugi::xml_node() : there->second;
      if (wasRead == before.end()) {
        // Added here: a numbered element always as a new one, with a number of the file's.
        if (counterpart && !Numbered(child))
          Apply(pugi::xml_node(), child, counterpart);
        else
          counterpart = Insert(fresh, child, after, true);
      } else if (!counterpart) {
        // Deleted elsewhere: back, with its own number, only when this program changed it.
        if (!Same(wasRead->second, child)) counterpart = Insert(fresh, child, after, false);
      } else {
        Apply(wasRead->second, child, counterpart);
      }
      if (counterpart) after = counterpart;
    }
    for (const auto& [name, child] : before) {
      if (kept.count(name)) continue;
      const auto there = now.find(name);
      if (there != now.end()) Remove(fresh, there->second);
    }
  }
};

bool LoadText(pugi::xml_document& doc, const std::string& text) {
  return LoadXmlBuffer(doc, text.data(), text.size()) && doc.document_element();
}

}  // namespace keyed_book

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
  Merge merge{format_, {}, false};
  if (there && !(LoadXmlFile(fresh, path) && fresh.document_element())) {
    AfxMessageBox("Справочник не прочитан, файл не перезаписан:\n" + ShownPath(path));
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
  if (outcome.result != KeyedSave::kRefused) {
    outcome.issued = std::move(merge.issued);
    if (!merge.changed)
      outcome.result = KeyedSave::kUnchanged;
    else if (SaveXmlFile(fresh, path, format_.indent, format_.lineEnd))
      outcome.result = KeyedSave::kSaved;
    if (outcome.Done()) asRead_[native] = XmlFileText(written);
  }
  lock.Unlock();
  return outcome;
}
