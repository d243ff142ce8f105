#include "documents/archive/treasury_drop.h"

#include <algorithm>

#include "common/path_keys.h"
#include "documents/archive/c_arch.h"
#include "payments/treasury/treasury_text.h"
#include "platform/sys/io_threads.h"
#include "platform/ui_services.h"

namespace treasury_drop {

struct DropKind {
  int32_t type;
  const char* group;    // the group name with the year
  const char* failure;  // when the group cannot be made
};

const DropKind kKinds[3] = {
    {ARCH_TYPE_STATEMENTS, "Выписка ФК. %d год.", "Невозможно создать группу: Выписка ФК. %d год."},
    {ARCH_TYPE_SETTLEMENT_DOCS, "Расчетные документы ФК. %d год.",
     "Невозможно создать группу: Расчетные документы ФК. %d год."},
    {ARCH_TYPE_NOTICES, "Уведомления (зачеты) ФК. %d год.", "Невозможно создать группу: Уведомления ФК. %d год."},
};

// The group of the kind and year as the archive's folders hold it now, made when
// missing; -1 (said) when it cannot be.
int GroupOf(C_ARCH& archive, const DropKind& kind, int year) {
  C_ARCH_GROUP group;
  group._G_TYPE = kind.type;
  group._G_YEAR = static_cast<int16_t>(year);
  group._G_NAME.Format(kind.group, year);
  const int index = archive.GroupOfKind(group);
  if (index < 0) {
    CString text;
    text.Format(kind.failure, year);
    AfxMessageBox(text);
  }
  return index;
}

// How many files a walk's thread reads ahead of the one whose group is looked for.
constexpr size_t kDatesAheadPerThread = 16;

// The files of one kind and year that go into one group.
struct GroupFiles {
  int group;
  int kind;
  int year;
  std::vector<C_ARCH_DOC> docs;
};

// A file's date as its reader gives it, read on a walk's thread, with the reader's warnings.
struct DateRead {
  bool read = false;
  CTime date;
  std::vector<CString> messages;
};

// Reads each file's date and puts it with the group of its kind and year, each group
// looked for once; a file without a date, or whose group cannot be made, is left out.
// The dates are read on the walk's threads; each file's warnings are said, and its group
// looked for, in file order on the caller's.
std::vector<GroupFiles> FilesByGroup(C_ARCH& archive, const std::vector<CString>* const files[3]) {
  std::vector<std::pair<int, const CString*>> dropped;
  for (int k = 0; k < 3; ++k)
    for (const CString& path : *files[k]) dropped.emplace_back(k, &path);
  const size_t threads = WalkThreads(), ahead = kDatesAheadPerThread * threads;
  std::vector<DateRead> slots(InOrderSlots(threads, ahead));
  std::vector<GroupFiles> groups;
  RunInOrderOnIoThreads(
      dropped.size(),
      [&](size_t i, size_t slot) {
        DateRead& dated = slots[slot];
        const HeldTreasuryMessages held(dated.messages);
        dated.date = CTime();
        dated.read = ReadTreasuryFileDate(kKinds[dropped[i].first].type, *dropped[i].second, dated.date);
      },
      [&](size_t i, size_t slot) {
        DateRead& dated = slots[slot];
        SayTreasuryMessages(dated.messages);
        if (!dated.read || dated.date.GetTime() == 0) return true;
        const auto [k, path] = dropped[i];
        const int year = dated.date.GetYear();
        auto at = std::find_if(groups.begin(), groups.end(),
                               [&](const GroupFiles& g) { return g.kind == k && g.year == year; });
        if (at == groups.end()) {
          const int index = GroupOf(archive, kKinds[k], year);
          if (index < 0) return true;
          at = groups.insert(groups.end(), GroupFiles{index, k, year, {}});
        }
        C_ARCH_DOC doc;
        doc._D_SRC_PATH = *path;
        doc._D_DATE = dated.date;
        at->docs.push_back(doc);
        return true;
      },
      threads, ahead);
  return groups;
}

}  // namespace treasury_drop

TreasuryDropLists SortTreasuryFiles(const std::vector<CString>& paths) {
  TreasuryDropLists lists;
  const struct {
    const char* extension;
    std::vector<CString>* list;
  } kinds[] = {{".vt", &lists.statements}, {".bd", &lists.settlements}, {".zf", &lists.requests},
               {".uf", &lists.notices}};
  for (const CString& path : paths) {
    const int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    const CString name = path.Mid(cut + 1);
    const int point = name.ReverseFind('.');
    if (point < 0) continue;
    const CString extension = name.Mid(point, 3);
    for (const auto& kind : kinds)
      if (extension.CompareNoCase(kind.extension) == 0) {
        kind.list->push_back(path);
        break;
      }
  }
  return lists;
}

TreasuryDropCounts ArchiveTreasuryFiles(const TreasuryDropLists& lists, const CString& key, int32_t user,
                                        bool deleteSources, TreasuryDropProgress& progress) {
  C_ARCH archive;
  // A key from the settings names the archive's folder only when it is a key.
  if (IsSafePathKey(key)) archive._load(key, user);
  return ArchiveTreasuryFiles(lists, archive, deleteSources, progress);
}

TreasuryDropCounts ArchiveTreasuryFiles(const TreasuryDropLists& lists, C_ARCH& archive, bool deleteSources,
                                        TreasuryDropProgress& progress) {
  using namespace treasury_drop;
  const std::vector<CString>* const files[3] = {&lists.statements, &lists.settlements, &lists.notices};
  TreasuryDropCounts counts;
  for (int k = 0; k < 3; ++k) counts.found[k] = static_cast<int>(files[k]->size());
  // Each group takes its files in one change of its index.
  for (GroupFiles& g : FilesByGroup(archive, files)) {
    C_ARCH_GROUP& group = archive._GROUP_v[static_cast<size_t>(g.group)];
    const std::vector<char> added = group.add_DOCS(g.docs, deleteSources, false, [&](size_t i) {
      progress.Step(g.docs[i]._D_SRC_PATH);
      return true;
    });
    counts.archived[g.kind] += static_cast<int>(std::count(added.begin(), added.end(), 1));
  }
  return counts;
}

CString TreasuryDropSummary(const TreasuryDropCounts& counts) {
  CString text;
  text.Format(
      "Выписка ФК:\n- обработано: %d\n- импортировано: %d\n\nРасчетные документы:\n- обработано: %d\n- "
      "импортировано: %d\n\nУведомления:\n- обработано: %d\n- импортировано: %d",
      counts.found[0], counts.archived[0], counts.found[1], counts.archived[1], counts.found[2], counts.archived[2]);
  return text;
}
