#pragma once
// The maintenance walks of the group-processing window over the enterprise data files:
// the waste-code check, the landfills in use and the pruning of the region's landfill
// list, the removal of spaces from waste codes, and the site categories gathered for the
// payer files. Each walk polls its job once per enterprise or file.

#include <cstdint>
#include <vector>

#include "common/id_name_item.h"
#include "payments/c_org.h"
#include "platform/text/cstring.h"

class GroupJob;
struct _SUBJ;

// "518. Проверка ФККО": entries of rows without a current code whose code is no former
// one ("НЕ ФККО: ...", in walk order), then one entry per former code that the current
// catalogue does not map ("... Нет в ФККО 2014" with its former name), numbered from 0.
// A stopped run lists what it gathered.
std::vector<_ID_NAME_ITEM> CheckWasteCodes(const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                                           GroupJob& job);

// The landfills the waste rows name, each once in the order first met (number and the
// row's placement-site name), and whether every file of the walk was read and the run
// went to its end.
struct LandfillCodes {
  std::vector<_ID_NAME_ITEM> entries;
  bool cancelled = false;
  bool allRead = true;
};
LandfillCodes CollectLandfillCodes(const std::vector<CString>& files_v, GroupJob& job);
// Deletes from the subject's landfill list every landfill whose number no entry carries;
// the number deleted.
int PruneLandfills(_SUBJ& subject, const std::vector<_ID_NAME_ITEM>& used);

// The waste codes F4 and F of every waste row without spaces, each changed file saved.
// Only saved files count; the files that could not be written are named.
struct WasteCodeCleanup {
  long corrected = 0;
  std::vector<CString> failed;
  std::vector<CString> unread;  // data files that did not read, left as they are
  bool cancelled = false;
};
WasteCodeCleanup CleanWasteCodes(const std::vector<CString>& files_v, GroupJob& job);
// Removes every space of the text; true when there was one.
bool RemoveSpaces(CString& text);

// One pair of INN and category gathered.
struct _KT_ITEM {
  CString INN;
  CString text2, text3, text4;
  int16_t num1 = 0, num2 = 0, num3 = 0, num4 = 0;
  int16_t KT = 0;

  void clear() { *this = _KT_ITEM(); }
};

// One payer record per pair of a site's INN and its category 1 to 4, carrying the INN
// and the category's flag K1 to K4 set to the category's number, in the order gathered.
struct CategoryRecords {
  std::vector<C_org> payers;
  bool cancelled = false;
};
CategoryRecords CollectCategoryRecords(const std::vector<CString>& files_v, const std::vector<CString>& keys_v,
                                       GroupJob& job);
