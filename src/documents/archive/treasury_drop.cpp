#include "documents/archive/treasury_drop.h"

#include <algorithm>

#include "common/path_keys.h"
#include "documents/archive/c_arch.h"
#include "platform/ui_services.h"

namespace treasury_drop {

struct DropKind {
  int32_t type;
  const char* group;    // the group name with the year
  const char* failure;  // when the group cannot be made
  bool dated;           // the document entry takes the file date
};

const DropKind kKinds[3] = {
    {ARCH_TYPE_STATEMENTS, "Выписка ФК. %d год.", "Невозможно создать группу: Выписка ФК. %d год.", false},
    {ARCH_TYPE_SETTLEMENT_DOCS, "Расчетные документы ФК. %d год.",
     "Невозможно создать группу: Расчетные документы ФК. %d год.", true},
    {ARCH_TYPE_NOTICES, "Уведомления (зачеты) ФК. %d год.", "Невозможно создать группу: Уведомления ФК. %d год.",
     true},
};

// The group of the kind and year, made when missing; -1 (said) when it cannot be.
int GroupOf(C_ARCH& archive, const DropKind& kind, int year) {
  const int16_t year16 = static_cast<int16_t>(year);
  int index = archive.find_GROUP(kind.type, year16);
  if (index >= 0) return index;
  C_ARCH_GROUP group;
  group._G_TYPE = kind.type;
  group._G_YEAR = year16;
  group._G_NAME.Format(kind.group, year);
  archive.add_GROUP(group);
  index = archive.find_GROUP(kind.type, year16);
  if (index < 0) {
    CString text;
    text.Format(kind.failure, year);
    AfxMessageBox(text);
  }
  return index;
}

// Archives one file; true when it was added.
bool Archive(C_ARCH& archive, const DropKind& kind, const CString& path, bool deleteSource) {
  CTime date;
  if (!ReadTreasuryFileDate(kind.type, path, date) || date.GetTime() == 0) return false;
  const int index = GroupOf(archive, kind, date.GetYear());
  if (index < 0) return false;
  C_ARCH_DOC doc;
  doc._D_SRC_PATH = path;
  if (kind.dated) doc._D_DATE = date;
  return archive._GROUP_v[static_cast<size_t>(index)].add_DOC(doc, deleteSource, false);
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
  using namespace treasury_drop;
  C_ARCH archive;
  // A key from the settings names the archive's folder only when it is a key.
  if (IsSafePathKey(key)) archive._load(key, user);
  const std::vector<CString>* files[3] = {&lists.statements, &lists.settlements, &lists.notices};
  TreasuryDropCounts counts;
  for (int k = 0; k < 3; ++k) {
    counts.found[k] = static_cast<int>(files[k]->size());
    for (const CString& path : *files[k]) {
      progress.Step(path);
      if (Archive(archive, kKinds[k], path, deleteSources)) ++counts.archived[k];
    }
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
