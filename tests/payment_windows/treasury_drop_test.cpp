// Treasury files dropped on the treasury documents window go into the archive of the own
// institution, read back from the archive's index files.

#include <filesystem>

#include "treasury_window_support.h"

#include "common/message_pump.h"
#include "documents/archive/c_arch.h"
#include "ui/wait_dlg.h"

namespace {

namespace fs = std::filesystem;
using D = WinTestDriver;

std::string Summary(int vt, int vtIn, int bd, int bdIn, int uf, int ufIn) {
  CString text;
  text.Format("Выписка ФК:\n- обработано: %d\n- импортировано: %d\n\nРасчетные документы:\n- обработано: %d\n- "
              "импортировано: %d\n\nУведомления:\n- обработано: %d\n- импортировано: %d",
              vt, vtIn, bd, bdIn, uf, ufIn);
  return text.GetString();
}

class TreasuryDropTest : public TreasuryWindowTest {
 protected:
  static void Drop(CWnd& window, const std::vector<std::string>& paths) {
    DropFiles drop;
    for (const std::string& path : paths) drop.files.push_back(path.c_str());
    window.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(&drop));
  }
  // Drops the paths on a window opened for it, with the check boxes as given.
  void DropOnWindow(const std::vector<std::string>& paths, bool subfolders = true, bool deleteSources = false) {
    RunWindow([&](CDlg_SufdDocs& w) {
      if (!subfolders) D::Click(&w, IDC_SUFD_SUBFOLDERS);
      if (deleteSources) D::Click(&w, IDC_SUFD_DELETE_IMPORTED);
      Drop(w, paths);
      EXPECT_EQ(g_bBatchMode, 0);
      EXPECT_EQ(g_bKeepRunning, 0);
    });
  }
  // The groups of the institution's archive: "<kind> <name>: <documents>".
  static std::vector<std::string> Groups() {
    C_ARCH archive;
    archive._load("7701234567", 7);
    std::vector<std::string> groups;
    for (const C_ARCH_GROUP& g : archive._GROUP_v)
      groups.push_back(std::to_string(g._G_TYPE) + " " + g._G_NAME.GetString() + ": " +
                       std::to_string(g._G_DOC_v.size()));
    std::sort(groups.begin(), groups.end());
    return groups;
  }
};

TEST_F(TreasuryDropTest, StatementInCapitalsGoesIntoItsYearsGroup) {
  const std::string in = CopyFixture("drop");
  DropOnWindow({in + "/x.VT1"});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{Summary(1, 1, 0, 0, 0, 0)}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"1000 Выписка ФК. 2024 год.: 1"}));
  EXPECT_TRUE(fs::exists(in + "/x.VT1"));
}

// Every kind of a folder, a second statement of the year and a request; the settlement
// documents and notices keep their file date.
TEST_F(TreasuryDropTest, FolderOfEveryKindMakesOneGroupPerKindAndYear) {
  const std::string in = CopyFixture("drop");
  fs::create_directories(in + "/more");
  fs::copy_file(in + "/x.VT1", in + "/more/w.vt2");
  WriteBytes(in + "/more/notes.txt", "x");
  DropOnWindow({in});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{Summary(2, 1, 1, 1, 1, 1)}));
  // The second statement is the same file: the group refuses it as held already.
  EXPECT_EQ(Groups(), (std::vector<std::string>{"1000 Выписка ФК. 2024 год.: 1", "1001 Расчетные документы ФК. 2024 год.: 1",
                                                "1002 Уведомления (зачеты) ФК. 2024 год.: 1"}));
  C_ARCH archive;
  archive._load("7701234567", 7);
  for (const C_ARCH_GROUP& g : archive._GROUP_v)
    if (g._G_TYPE != ARCH_TYPE_STATEMENTS) {
      EXPECT_EQ(g._G_DOC_v[0]._D_DATE.GetYear(), 2024);
    }
}

TEST_F(TreasuryDropTest, TwoStatementsOfAYearShareTheGroup) {
  const std::string in = CopyFixture("drop");
  std::string second = ReadBytes(in + "/x.VT1");
  second.replace(second.find("op-1"), 4, "op-2");
  WriteBytes(in + "/w.vt2", second);
  DropOnWindow({in + "/x.VT1", in + "/w.vt2"});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{Summary(2, 2, 0, 0, 0, 0)}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"1000 Выписка ФК. 2024 год.: 2"}));
}

TEST_F(TreasuryDropTest, NothingUsableDropped) {
  const std::string in = CopyFixture("drop");
  DropOnWindow({in}, false);
  DropOnWindow({in + "/r.zf1"});
  DropOnWindow({in + "/missing.vt1"});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Добавлено 0 файлов!", Summary(0, 0, 0, 0, 0, 0),
                                                   "Ошибка обработки файла: " + in + "/missing.vt1",
                                                   "Добавлено 0 файлов!"}));
  EXPECT_TRUE(Groups().empty());
}

// Archived sources go to the trash; a statement without a date is not archived and stays.
TEST_F(TreasuryDropTest, ImportedSourcesAreDeletedRejectedOnesStay) {
  const std::string in = CopyFixture("drop");
  WriteBytes(in + "/undated.vt1", "FK|TXVT|VORUN|1|\r\nFROM|1|x|y|\r\n");
  DropOnWindow({in + "/x.VT1", in + "/undated.vt1", in + "/y.bd1"}, true, true);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{Summary(2, 1, 1, 1, 0, 0)}));
  EXPECT_FALSE(fs::exists(in + "/x.VT1"));
  EXPECT_FALSE(fs::exists(in + "/y.bd1"));
  EXPECT_TRUE(fs::exists(in + "/undated.vt1"));
}

// A link inside a dropped folder to a folder above it is not followed; a path longer
// than 260 characters is taken whole.
TEST_F(TreasuryDropTest, FolderLinksAndLongPaths) {
  const std::string in = CopyFixture("drop");
  fs::create_directory_symlink(in, in + "/loop");
  std::string deep = dir.file("deep");
  while (deep.size() < 300) deep += "/" + std::string(40, 'd');
  fs::create_directories(deep);
  fs::copy_file(in + "/y.bd1", deep + "/y.bd1");
  fs::remove(in + "/y.bd1");
  DropOnWindow({in, deep + "/y.bd1"});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{Summary(1, 1, 1, 1, 1, 1)}));
}

// The key of the institution names a folder only when it passes the key check.
TEST_F(TreasuryDropTest, InstitutionKeyIsChecked) {
  const std::string in = CopyFixture("drop");
  _PODRINFO.inn_ubp = "../7701234567";
  DropOnWindow({in + "/x.VT1"});
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Невозможно создать группу: Выписка ФК. 2024 год.",
                                                   Summary(1, 0, 0, 0, 0, 0)}));
  EXPECT_TRUE(FindFiles(_archive_patch + "*").empty());
}

// While a drop is archived the window pumps its messages and names the file; a second
// drop and a button pressed meanwhile are ignored.
class ActDuringDrop : public MessageRecorder {
 public:
  std::function<void()> act;
  void PumpMessages() override {
    if (++pumps == 1 && act) act();
  }
};

TEST_F(TreasuryDropTest, DropIgnoresInputWhileItRuns) {
  const std::string in = CopyFixture("drop");
  ActDuringDrop during;
  RunWindow([&](CDlg_SufdDocs& w) {
    during.act = [&] {
      CDialog* wait = driver.Modeless(IDD_WAIT);
      ASSERT_NE(wait, nullptr);
      EXPECT_EQ(std::string(D::Text(wait, IDC_WAIT_TITLE).GetString()), "Добавление в архив:\r\n" + in + "/x.VT1");
      EXPECT_FALSE(wait->GetDlgItem(IDC_WAIT_CANCEL)->IsWindowVisible());
      Drop(w, {in + "/y.bd1"});
      D::Click(&w, IDC_SUFD_IMPORT);
      D::Click(&w, IDCANCEL);
    };
    Drop(w, {in + "/x.VT1"});
    EXPECT_TRUE(w.GetSafeHwnd());
  });
  EXPECT_EQ(during.texts, (std::vector<std::string>{Summary(1, 1, 0, 0, 0, 0)}));
  EXPECT_EQ(Groups(), (std::vector<std::string>{"1000 Выписка ФК. 2024 год.: 1"}));
  EXPECT_EQ(LoggedActions(), std::vector<std::string>{});
}

}  // namespace
