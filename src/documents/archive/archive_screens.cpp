// The group window's pictures: an ordinary group with documents and an access list, and
// a statement group with its totals. The statements are written into a scratch archive.

#include <string>

#include "common/global_state.h"
#include "documents/archive/dlg_archive_group.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"
#include "refbooks/classifiers.h"

namespace archive_screens {

// A scratch archive folder for the pictures, removed afterwards.
class ScratchArchive {
 public:
  // saved_ takes the old path before the body overwrites it, and folder_ is already built when its
  // path is read.
  ScratchArchive() : saved_(_archive_patch) {
    _archive_patch = folder_.Path().c_str();
  }
  // The body runs before folder_ is destroyed, so the global path stops naming the scratch folder
  // before that folder goes.
  ~ScratchArchive() {
    _archive_patch = saved_;
  }
  // The path of the file written, empty when it could not be.
  std::string File(const std::string& name, const std::string& text) const {
    // The name is appended without a separator, as C_ARCH::GetFolder does with _archive_patch, so
    // the folder's path has to end with one.
    const std::string path = folder_.Path() + name;
    return ExampleFileWritten(WriteWholeFile(path.c_str(), text), path.c_str()) ? path : std::string();
  }

 private:
  CString saved_;
  ScreenFolder folder_{"vorun_archive_screens"};
};

// The group types of the pictures, in place of arh_gdoc.xml.
class ExampleTypes {
 public:
  // Swaps the global type list for as long as the object lives, so it is declared before the
  // dialog that needs the types.
  ExampleTypes() : saved_(arh_gdoc_v) {
    arh_gdoc_v.clear();
    const std::pair<int32_t, const char*> types[] = {
        {1, "Договоры"}, {2, "Акты сверки"}, {4, "Переписка"}, {1000, "Выписки казначейства"}};
    for (const auto& [number, name] : types) {
      _SPR_ITEM item;
      item.I = number;
      item.N = name;
      arh_gdoc_v.push_back(item);
    }
  }
  ~ExampleTypes() { arh_gdoc_v = saved_; }

 private:
  std::vector<_SPR_ITEM> saved_;
};

// Builds the text of one statement with CRLF line ends and fields parted by bars. The day is the
// third field after VT; the receipts are the first after VTSUM, and the fixed 1250,00 is the
// sixth.
std::string Statement(const char* day, const char* receipts) {
  return std::string("FK|a|b|c|\r\nFROM|1|x|y|\r\nVT|a|b|") + day + "|\r\nVTSUM|" + receipts +
         "|0|0|0|0|1250,00|0|0|0|0|\r\n";
}

void TakeGroup(ScreenShot& shot) {
  ExampleTypes types;
  C_ARCH archive;
  // Already twelve characters long, the length to which PadKey fills a shorter key with zeros.
  archive._INN = "007707083893";
  C_ARCH_GROUP g;
  g._G_TYPE = 1;
  g._G_NAME = "Договоры аренды";
  g._G_NOM = "А-12";
  g._G_NOTE = "Договоры аренды помещений и площадок";
  // These numbers match the ids of the two users put into g_Users below, so the access list can be
  // shown with names.
  g._G_USERS = "3;12;";
  g._G_DATE_FROM = CTime(2021, 1, 15, 0, 0, 0);
  g._G_DATE_TO = CTime(2023, 12, 31, 0, 0, 0);
  const char* names[] = {"Договор аренды № 17.docx", "Дополнительное соглашение № 1.docx", "Акт приема-передачи.pdf"};
  for (int i = 0; i < 3; ++i) {
    C_ARCH_DOC d;
    d._D_ID = i + 1;
    d._D_NAME = names[i];
    // The documents are added on 3, 4 and 5 February 2021. _D_DATE stays unset, so DateText falls
    // back to these days.
    d._D_ADDED = CTime(2021, 2, 3 + i, 10, 0, 0);
    if (i == 1) d._D_NOTE = "Соглашение о продлении срока";
    g._G_DOC_v.push_back(d);
  }
  archive._GROUP_v.push_back(g);
  // The dialog reads users from the global list, so the real one is set aside until the picture is
  // taken.
  USER_SPR savedUsers = g_Users;
  g_Users.users.clear();
  for (const auto& [id, name] : {std::pair{3, "Петрова А.А."}, std::pair{12, "Иванов И.И."}}) {
    _USER_REC u;
    u.id = id;
    u.name = name;
    g_Users.users.push_back(u);
  }
  CDlgArchiveGroup dialog;
  dialog.p_ARCH = &archive;
  dialog.group_index = 0;
  shot.TakeModal(dialog);
  g_Users = savedUsers;
}

void TakeStatements(ScreenShot& shot) {
  ExampleTypes types;
  ScratchArchive scratch;
  C_ARCH archive;
  // The scratch archive has no index yet, so this returns false, but it has set the key and the
  // user by then, and add_GROUP needs both.
  archive._load("007707083893", 1);
  C_ARCH_GROUP g;
  g._G_TYPE = 1000;
  g._G_YEAR = 2021;
  g._G_NAME = "Выписки казначейства 2021";
  // Creates the group's folder and index on disk, which the documents added below need; the result
  // is the group's place in _GROUP_v, or -1 when it could not be made.
  const int at = archive.add_GROUP(g);
  if (at < 0) return;
  const char* days[] = {"12.05.2021", "13.05.2021", "14.05.2021"};
  const char* receipts[] = {"15300,00", "48211,37", "9120,50"};
  for (int i = 0; i < 3; ++i) {
    const std::string path = scratch.File("vypiska" + std::to_string(i) + ".vt1", Statement(days[i], receipts[i]));
    if (path.empty()) return;
    C_ARCH_DOC d;
    d._D_SRC_PATH = path.c_str();
    d._D_NAME.Format("Выписка за %s", days[i]);
    archive._GROUP_v[static_cast<size_t>(at)].add_DOC(d, false, false);
  }
  // Changes one document in memory only: no save follows, so the group's index on disk does not
  // get this mark.
  archive._GROUP_v[static_cast<size_t>(at)]._G_DOC_v[0]._D_ST1 = 1;
  // Declared last, so it is destroyed first, while the archive, the scratch folder and the example
  // types still exist.
  CDlgArchiveGroup dialog;
  dialog.p_ARCH = &archive;
  dialog.group_index = at;
  shot.TakeModal(dialog, [](CDialog& shown) { WinTestDriver::ClickListItem(&shown, IDC_AG_DOCS, 1); });
}

}  // namespace archive_screens

REGISTER_SCREEN("archive_group_365", archive_screens::TakeGroup);
REGISTER_SCREEN("archive_group_365_statements", archive_screens::TakeStatements);
