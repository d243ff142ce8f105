// The objects window and the calculation transfer through the test driver: the lists,
// the imported area, the rights, the deletions, the transfer and the imports.

#include <gtest/gtest.h>

#include <optional>

#include "common/file_utils.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "sites/site_list.h"
#include "sites/site_objects.h"
#include "sites/windows/dlg_doc_list.h"
#include "sites/windows/dlg_move_calc.h"
#include "sites_test_support.h"
#include "ui/wait_dlg.h"

namespace {

using D = WinTestDriver;

// Fixed time for the files that the fixture sets aside, so their names are known beforehand:
// 007707083893_0005.xml becomes 007707083893_0005.xml_1700000000.
constexpr int32_t kAsideClock = 1700000000;

// The fields are 16-bit, hence the casts. Year, quarter and number together tell one calculation
// from another: 2024/1/0 and 2024/1/1 are two calculations of the same quarter.
PeriodData Period(int year, int quarter, int number) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  return period;
}

// Gives the calculations as "year/quarter/number" in the order they are held, so a comparison
// checks their order as well as their presence: Period(2024, 1, 0) gives "2024/1/0".
std::vector<std::string> Periods(const EnterpriseData& object) {
  std::vector<std::string> texts;
  for (const PeriodData& p : object.OTP_v)
    texts.push_back(std::to_string(p.Y) + "/" + std::to_string(p.K) + "/" + std::to_string(p.N));
  return texts;
}

// Fixture with one enterprise of three objects: site 1 has three calculations, site 2 has none,
// and site 4 has one and a different OKTMO. Number 3 is free. The row and count checks in the
// tests follow from this set, so a change here shifts many of them.
class ObjectsWindow : public ::testing::Test {
 protected:
  // The lists recalculate the periods; the fixture has no reference books to name.
  ObjectsWindow() {
    // The flag is global and outlives the fixture, so the destructor sets it back to 0 for the
    // tests that run after this one.
    g_bBatchMode = 1;
    // Site 4 is written before site 1, so the order by number expected in the list does not follow
    // the order of writing.
    tree.WriteSite(kSitesInn, 4, "", "45000000002", "Склад", "", {Period(2024, 1, 0)});
    tree.WriteSite(kSitesInn, 1, "", "45000000001", "ООО \"Заря\"", "",
                   {Period(2023, 5, 0), Period(2024, 1, 0), Period(2024, 1, 1)});
    tree.WriteSite(kSitesInn, 2, "", "45000000001", "Цех", "");
    // Stands in for the host's removal but really moves the file, under the fixed clock. The
    // window's own check is passed on in "may", so a refusal by that check reaches the window as
    // the result. The hook captures the fixture and must not outlive it.
    GetSitesServices().removeSiteFile = [this](const CString& inn, int32_t site, const SiteAsideCheck& may) {
      const SiteAside result = SetSiteFileAside(_base_patch + MakeNumberedXmlName(inn, site), CTime(kAsideClock), may);
      // A refused or failed move is not recorded, so the list holds just the sites whose files
      // were set aside, in the order they went.
      if (result == SiteAside::done) removed.push_back(site);
      return result;
    };
  }

  ~ObjectsWindow() override { g_bBatchMode = 0; }

  // Runs the objects window of the fixture enterprise; gives the result.
  int Run(const std::function<void(CDlg_Doc_list&)>& act, EnterpriseFile* imported = nullptr) {
    CDlg_Doc_list objects;
    // The INN and the imported file must be set before DoModal, because the window reads them
    // while it opens.
    objects._INN = kSitesInn;
    objects.p_IMP_OBJ = imported;
    // The action runs inside DoModal below, so capturing it by reference is enough. The driver
    // hands over a plain CDialog, and the cast holds because IDD_DOC_LIST is the window opened
    // here.
    driver.OnModal(IDD_DOC_LIST, [&](CDialog& shown) { act(static_cast<CDlg_Doc_list&>(shown)); });
    const int result = static_cast<int>(objects.DoModal());
    // Taken after the window has closed, so a test can check how many objects it still held
    // without a look at the controls.
    left = objects.site_files_v.size();
    return result;
  }

  // Reads the file afresh at each call, so the tests compare what was stored and not what the
  // window holds in memory.
  static EnterpriseData OnDisk(int site) {
    EnterpriseFile file;
    file.ReadEnterpriseXml(_base_patch + MakeNumberedXmlName(kSitesInn, site), false);
    return file.OBJ;
  }

  SitesTree tree;
  FakeSitesHost host;
  WinTestDriver driver;
  MessageRecorder boxes;
  std::vector<int> removed;
  size_t left = 0;
};

TEST_F(ObjectsWindow, ListsObjectsByNumberWithTheirCalculations) {
  Run([](CDlg_Doc_list& w) {
    ASSERT_EQ(w.m_Objects.GetItemCount(), 3);
    EXPECT_EQ(w.m_Objects.GetItemText(0, 1), "1");
    // Rows follow the site numbers 1, 2, 4, so row 2 is site 4. Other tests rely on this when they
    // click a row.
    EXPECT_EQ(w.m_Objects.GetItemText(2, 1), "4");
    EXPECT_EQ(D::Text(&w, IDC_DOC_NAME), "ООО \"Заря\"");
    ASSERT_EQ(w.m_Calcs.GetItemCount(), 3);
    // This column is the quarter: the first row is 2023/5/0, whose quarter 5 is shown as a dash,
    // and the second is 2024/1/0, shown as 1.
    EXPECT_EQ(w.m_Calcs.GetItemText(0, 2), "-");
    EXPECT_EQ(w.m_Calcs.GetItemText(1, 2), "1");
    EXPECT_EQ(w.m_Calcs.GetItemText(0, 4), "0.00");
    // Row 1 is site 2, which has no calculations, so selecting it must empty the lower list and
    // not leave the rows of site 1.
    D::ClickListItem(&w, IDC_DOC_OBJECTS, 1, 1);
    EXPECT_EQ(w.m_Calcs.GetItemCount(), 0);
    // No imported file was given to Run, so the controls of the import area stay hidden.
    for (int id : {int(IDC_DOC_IMPORTED), int(IDC_DOC_IMP_NEW), int(IDC_DOC_ADD_TO_OBJ), int(IDC_DOC_ERRORS),
                   int(IDC_DOC_IMP_CAPTION), int(IDC_DOC_IMP_NAME)})
      EXPECT_FALSE(w.GetDlgItem(id)->IsWindowVisible()) << id;
    D::Click(&w, IDOK);
  });
}

// Both cases end while the window opens, so no modal action is registered: the first has an empty
// INN, the second an INN without files.
TEST_F(ObjectsWindow, WithoutFilesOrInnTheWindowCloses) {
  CDlg_Doc_list objects;
  EXPECT_EQ(objects.DoModal(), 0);
  objects._INN = "000000000009";
  EXPECT_EQ(objects.DoModal(), 0);
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"CDlg_Doc_list::OnInitDialog() !_INN", "Объекты предприятия отсутствуют!"}));
}

TEST_F(ObjectsWindow, ImportedReportsShowTheirMessagesAndLoadMark) {
  EnterpriseFile imported;
  imported.OBJ.INN = kSitesInn;
  imported.OBJ.N = "Импортный объект";
  imported.OBJ.M = "45000000001";
  imported.OBJ.OTP_v = {Period(2024, 5, 0), Period(2024, 2, 0)};
  // Two messages on the first report give "2  |  0" in its row. The second report has none, and
  // its cell stays empty instead of showing zeros.
  imported.OBJ.OTP_v[0].PARAM.add_note(3, "первая", 0, CTime());
  imported.OBJ.OTP_v[0].PARAM.add_note(4, "вторая", 0, CTime());
  // A mark that is not empty is shown as "загружен". After a real import it holds the path of the
  // file that took the report.
  imported.OBJ.OTP_v[1].PARAM._loadMark = "file";
  Run(
      [](CDlg_Doc_list& w) {
        ASSERT_EQ(w.m_Imported.GetItemCount(), 2);
        // Unlike the object's own list, the imported list shows quarter 5 as the number.
        EXPECT_EQ(w.m_Imported.GetItemText(0, 2), "5");
        EXPECT_EQ(w.m_Imported.GetItemText(0, 9), "2  |  0");
        EXPECT_EQ(w.m_Imported.GetItemText(0, 10), "");
        EXPECT_EQ(w.m_Imported.GetItemText(1, 9), "");
        EXPECT_EQ(w.m_Imported.GetItemText(1, 10), "загружен");
        EXPECT_EQ(D::Text(&w, IDC_DOC_IMP_NAME), "Импортный объект");
        EXPECT_TRUE(w.GetDlgItem(IDC_DOC_IMPORTED)->IsWindowVisible());
        D::Click(&w, IDOK);
      },
      &imported);
}

TEST_F(ObjectsWindow, FiveCommandsNeedRoleOneOrThree) {
  host.user.rol = 4;
  Run([](CDlg_Doc_list& w) {
    for (int id : {int(IDC_DOC_DEL_CALC), int(IDC_DOC_DEL_OBJ), int(IDC_DOC_MOVE_CALC), int(IDC_DOC_DEL_EMPTY),
                   int(IDC_DOC_DEL_PERIOD)})
      D::Click(&w, id);
    D::Click(&w, IDOK);
  });
  // Five clicks give five refusals and nothing else: the rights are checked before any
  // confirmation is asked.
  EXPECT_EQ(boxes.texts, std::vector<std::string>(5, "Отсутствуют необходимые права."));
  EXPECT_EQ(tree.DataFiles().size(), 3u);
  EXPECT_EQ(OnDisk(1).OTP_v.size(), 3u);
}

TEST_F(ObjectsWindow, DeletesTheSelectedCalculationWithItsLogLine) {
  boxes.answers = {IDYES};
  Run([](CDlg_Doc_list& w) {
    // Row 2 is 2024/1/1. The question names just the year and quarter, so the stored periods
    // checked below prove that 2024/1/0 was not the one taken.
    D::ClickListItem(&w, IDC_DOC_CALCS, 2, 1);
    D::Click(&w, IDC_DOC_DEL_CALC);
    EXPECT_EQ(w.m_Calcs.GetItemCount(), 2);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Удалить расчет платы?\n\nПлощадка № 1\nГод 2024\nКвартал 1"});
  EXPECT_EQ(Periods(OnDisk(1)), (std::vector<std::string>{"2023/5/0", "2024/1/0"}));
  // The log file is named by the current year and month, so the path is built from the real clock
  // and not from kAsideClock.
  const std::string log = ReadBytes(tree.dir.path() + "base/Data/log/rvk_11_" +
                                    std::string(CTime::GetCurrentTime().Format("%Y%m")) + ".dat");
  EXPECT_NE(log.find(";23;удаление расчета 007707083893 ПП 1 Год 2024 Кв 1 № 1"), std::string::npos) << log;
}

TEST_F(ObjectsWindow, AnObjectLeavesTheListOnlyOnceItsFileMoved) {
  boxes.answers = {IDYES, IDYES};
  // Replaces the fixture's hook with one that moves nothing, to show that the window acts on the
  // result and not on the request.
  GetSitesServices().removeSiteFile = [](const CString&, int32_t, const SiteAsideCheck&) {
    return SiteAside::moveFailed;
  };
  Run([](CDlg_Doc_list& w) { D::Click(&w, IDC_DOC_DEL_OBJ); });
  EXPECT_EQ(left, 3u);
  EXPECT_EQ(boxes.texts[0], "Удалить объект?\n\nПлощадка № 1\nРег № -1\nОКТМО 45000000001\nНазвание ООО \"Заря\"");
}

TEST_F(ObjectsWindow, EmptyObjectsGoExceptTheLastOneWithTheirHistories) {
  // Sites 1 and 4 are written again without calculations. With site 2 all three objects are now
  // empty, which would leave the enterprise with no object if one were not kept.
  tree.WriteSite(kSitesInn, 1, "", "", "А");
  tree.WriteSite(kSitesInn, 4, "", "", "Б");
  tree.WriteHistory(kSitesInn, 4, {100});
  tree.WriteHistory(kSitesInn, 1, {200});
  boxes.answers = {IDYES, IDOK};
  Run([](CDlg_Doc_list& w) {
    D::Click(&w, IDC_DOC_DEL_EMPTY);
    EXPECT_EQ(w.m_Objects.GetItemCount(), 1);
    D::Click(&w, IDOK);
  });
  // The list is walked from its end: 4 goes, then 2, and site 1 stays as the last object although
  // it is empty too.
  EXPECT_EQ(removed, (std::vector<int>{4, 2}));
  EXPECT_EQ(boxes.texts.back(), "Удалено 2 объектов");
  EXPECT_EQ(left, 1u);
  // Files set aside are counted too: one live file and two renamed ones.
  EXPECT_EQ(tree.DataFiles().size(), 3u);
  EXPECT_TRUE(FileExists(_base_patch + "007707083893_0001.xml"));
  EXPECT_EQ(tree.LogFiles(), (std::vector<std::string>{"007707083893_0001_log.xml",
                                                        "007707083893_0004_log.xml_" + std::to_string(kAsideClock)}));
}

// Another workstation adds a calculation to an empty object, and sets another aside,
// while the window is open: each is judged as its file is now, and what was spared said.
TEST_F(ObjectsWindow, EmptyObjectsAreJudgedAsTheirFilesAreNow) {
  // With these two the empty objects are 2, 3 and 5; sites 1 and 4 have calculations and are not
  // candidates.
  tree.WriteSite(kSitesInn, 3, "", "", "В");
  tree.WriteSite(kSitesInn, 5, "", "", "Г");
  boxes.answers = {IDYES, IDOK};
  Run([this](CDlg_Doc_list& w) {
    // Both changes are made after the window has read the files, so its own copies still show
    // sites 2 and 3 as empty and present.
    tree.ChangeElsewhere(kSitesInn, 2, [](EnterpriseData& site) { site.OTP_v.push_back(Period(2024, 2, 0)); });
    const CString third = _base_patch + MakeNumberedXmlName(kSitesInn, 3);
    ASSERT_TRUE(MoveFileTo(third, third + "_1"));
    D::Click(&w, IDC_DOC_DEL_EMPTY);
    // Sites 1, 2 and 4 remain. Site 3 leaves the list because its file is gone, though it is not
    // counted as deleted; site 2 stays and is shown with its new calculation.
    ASSERT_EQ(w.m_Objects.GetItemCount(), 3);
    EXPECT_EQ(w.m_Objects.GetItemText(1, 1), "2");
    D::ClickListItem(&w, IDC_DOC_OBJECTS, 1, 1);
    EXPECT_EQ(w.m_Calcs.GetItemCount(), 1);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(removed, std::vector<int>{5});
  // Just site 5 is counted. The notes come in the order of the walk, from the highest number down,
  // so site 3 stands before site 2.
  EXPECT_EQ(boxes.texts.back(),
            "Удалено 1 объектов\n\nПлощадка № 3: файл удален на другом рабочем месте.\n"
            "Площадка № 2: расчеты добавлены на другом рабочем месте, объект оставлен.");
  EXPECT_EQ(Periods(OnDisk(2)), std::vector<std::string>{"2024/2/0"});
  EXPECT_TRUE(FileExists(_base_patch + ("007707083893_0005.xml_" + std::to_string(kAsideClock)).c_str()));
}

// "Удалить объект" sets aside the file the window shows: one changed elsewhere since is
// refused and shown as it is now, and goes at the next request.
TEST_F(ObjectsWindow, AnObjectChangedElsewhereIsShownAgainBeforeItGoes) {
  // Yes to the first question, OK to the refusal, then yes to the question asked again.
  boxes.answers = {IDYES, IDOK, IDYES};
  const CString path = _base_patch + MakeNumberedXmlName(kSitesInn, 1);
  Run([&](CDlg_Doc_list& w) {
    tree.ChangeElsewhere(kSitesInn, 1, [](EnterpriseData& site) { site.A = "ул. Новая, 5"; });
    D::Click(&w, IDC_DOC_DEL_OBJ);
    ASSERT_EQ(w.m_Objects.GetItemCount(), 3);
    // The refusal has already reread the object, so the user sees the other workstation's address
    // before deciding again.
    EXPECT_EQ(w.m_Objects.GetItemText(0, 5), "ул. Новая, 5");
    EXPECT_TRUE(FileExists(path));
    // No row is clicked in between: site 1 is still the selected object after the reread.
    D::Click(&w, IDC_DOC_DEL_OBJ);
    EXPECT_EQ(w.m_Objects.GetItemCount(), 2);
    D::Click(&w, IDOK);
  });
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[1], "Файл предприятия изменен на другом рабочем месте: " + ShownPath(path).str() +
                                "\nОбъект не удален.");
  EXPECT_EQ(removed, std::vector<int>{1});
  EnterpriseFile aside;
  // The file set aside carries the other workstation's change, so nothing of it is lost by the
  // deletion.
  ASSERT_TRUE(aside.ReadEnterpriseXml(path + "_" + std::to_string(kAsideClock).c_str(), false));
  EXPECT_EQ(aside.OBJ.A, "ул. Новая, 5");
}

TEST_F(ObjectsWindow, APeriodGoesFromEveryObjectWithAllItsNumbers) {
  boxes.answers = {IDYES, IDOK};
  Run([](CDlg_Doc_list& w) {
    D::ClickListItem(&w, IDC_DOC_CALCS, 1, 1);
    D::Click(&w, IDC_DOC_DEL_PERIOD);
    D::Click(&w, IDOK);
  });
  // The selected row gives year 2024 and quarter 1, and the number is ignored: 2024/1/0 and
  // 2024/1/1 of site 1 and 2024/1/0 of site 4 make 3.
  EXPECT_EQ(boxes.texts.back(), "Удалено 3 расчетов");
  EXPECT_EQ(Periods(OnDisk(1)), std::vector<std::string>{"2023/5/0"});
  EXPECT_TRUE(OnDisk(4).OTP_v.empty());
}

TEST_F(ObjectsWindow, AnObjectThatCannotBeWrittenKeepsThePeriodAndCountsNone) {
  boxes.answers = {IDYES, IDOK, IDOK};
  Run([](CDlg_Doc_list& w) {
    // A folder that does not exist makes the save of site 4 fail while site 1 can still be
    // written.
    for (EnterpriseFile& file : w.site_files_v)
      if (file.OBJ.___I == 4) file.path = _base_patch + "missing\\x.xml";
    D::ClickListItem(&w, IDC_DOC_CALCS, 1, 1);
    D::Click(&w, IDC_DOC_DEL_PERIOD);
    D::Click(&w, IDOK);
  });
  ASSERT_GE(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[boxes.texts.size() - 2],
            "Ошибка записи файла! Расчеты не удалены.\n\n" + (_base_patch + "missing\\x.xml").str());
  // Of the three matching calculations the one in site 4 is not counted, since its file was not
  // written. A failure in one object does not undo the deletion in another.
  EXPECT_EQ(boxes.texts.back(), "Удалено 2 расчетов");
  EXPECT_EQ(Periods(OnDisk(1)), std::vector<std::string>{"2023/5/0"});
  EXPECT_EQ(OnDisk(4).OTP_v.size(), 1u);
}

// Uses an enterprise of its own with a single site, and opens the window directly because Run
// works with the fixture's INN.
TEST_F(ObjectsWindow, TransferWithOneObjectIsRefused) {
  tree.WriteSite("000000000005", 1, "", "", "Один", "", {Period(2024, 1, 0)});
  CDlg_Doc_list objects;
  objects._INN = "000000000005";
  driver.OnModal(IDD_DOC_LIST, [](CDialog& w) { D::Click(&w, IDC_DOC_MOVE_CALC); });
  objects.DoModal();
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Одна площадка. Перенос расчета невозможен!"});
  // No action is registered for the transfer window, so it would be listed here if it had opened
  // before the refusal.
  EXPECT_TRUE(driver.unhandledModals.empty());
}

TEST_F(ObjectsWindow, TransferReplacesTheSamePeriodAndSavesBothOnOk) {
  boxes.answers = {IDYES, IDYES};
  driver.OnModal(IDD_MOVE_CALC, [](CDialog& shown) {
    auto& move = static_cast<CDlg_MoveCalc&>(shown);
    EXPECT_EQ(D::Text(&move, IDC_MOVE_REPORT), "Первичный");
    EXPECT_EQ(D::Text(&move, IDC_MOVE_REG), "");
    // The source is left out of the receivers: sites 2 and 4 remain, and row 1 is site 4.
    ASSERT_EQ(move.m_Objects.GetItemCount(), 2);
    D::ClickListItem(&move, IDC_MOVE_OBJECTS, 1, 1);
    D::Click(&move, IDC_MOVE_DO);
    // One transfer is allowed per opening of the window. The count stays 1 because the moved
    // calculation took the place of the receiver's own 2024/1/0.
    EXPECT_FALSE(move.GetDlgItem(IDC_MOVE_DO)->IsWindowEnabled());
    EXPECT_EQ(move.m_Calcs.GetItemCount(), 1);
    D::Click(&move, IDOK);
  });
  Run([](CDlg_Doc_list& w) {
    D::ClickListItem(&w, IDC_DOC_CALCS, 1, 1);
    D::Click(&w, IDC_DOC_MOVE_CALC);
    D::Click(&w, IDOK);
  });
  // Site 4 differs from site 1 in OKTMO and already has 2024/1/0, so both questions come, in this
  // order.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "ОКТМО объектов различны!\n\nПродолжить?",
                             "В выбранном объекте имеется отчет за данный период.\nБудет произведена замена "
                             "расчета!\n\nПродолжить?"}));
  EXPECT_EQ(Periods(OnDisk(1)), (std::vector<std::string>{"2023/5/0", "2024/1/1"}));
  EXPECT_EQ(Periods(OnDisk(4)), std::vector<std::string>{"2024/1/0"});
}

TEST_F(ObjectsWindow, TransferCancelledOrRefusedSavesNothing) {
  const struct {
    int answer;
    int end;
  } cases[] = {{IDNO, IDOK}, {IDYES, IDCANCEL}};
  // Two ways to end without a transfer: No to the OKTMO question followed by OK, and a transfer
  // made in memory that Cancel then drops.
  for (const auto& c : cases) {
    boxes.answers = {c.answer, IDYES};
    driver.OnModal(IDD_MOVE_CALC, [&](CDialog& move) {
      D::ClickListItem(&move, IDC_MOVE_OBJECTS, 1, 1);
      D::Click(&move, IDC_MOVE_DO);
      D::Click(&move, c.end == IDOK ? IDOK : IDCANCEL);
    });
    // The objects window is closed with OK but gives IDCANCEL, since nothing was changed.
    EXPECT_EQ(Run([](CDlg_Doc_list& w) {
                D::Click(&w, IDC_DOC_MOVE_CALC);
                D::Click(&w, IDOK);
              }),
              IDCANCEL);
    EXPECT_EQ(OnDisk(1).OTP_v.size(), 3u);
    EXPECT_EQ(OnDisk(4).OTP_v.size(), 1u);
  }
}

// A move is whole or not at all: when the receiver or the source cannot be written, or
// another workstation changed the source since the window read it, both files stay as
// stored, the window shows them again and says why.
TEST_F(ObjectsWindow, AMoveRefusedForEitherFileLeavesBothAsStored) {
  // The source's file grows past what may be written, the receiver's does not.
  tree.WriteSite(kSitesInn, 1, "", "45000000001", "ООО \"Заря\"", std::string(60000, 'a').c_str(),
                 {Period(2023, 5, 0), Period(2024, 1, 0), Period(2024, 1, 1)});
  const CString source = _base_patch + MakeNumberedXmlName(kSitesInn, 1);
  const CString missing = _base_patch + "missing\\x.xml";
  const std::string reread = "\n\nОбъекты перечитаны с диска.";
  // Optional so that the limit can start in the middle of a case and end before the next. At 30000
  // bytes the source with its 60000-character text cannot be written, while the small receiver
  // can.
  std::optional<FileSizeLimit> limit;
  const struct {
    const char* name;
    std::function<void(CDlg_MoveCalc&)> spoil;
    std::string said;
  } cases[] = {
      {"receiver not written",
       [&](CDlg_MoveCalc& move) { move.site_files_v[static_cast<size_t>(move.dst_pos)].path = missing; },
       "Ошибка записи файла! Перенос расчета не выполнен.\n" + ShownPath(missing).str() + reread},
      {"source not written", [&](CDlg_MoveCalc&) { limit.emplace(30000); },
       "Ошибка записи файла! Перенос расчета не выполнен.\n" + ShownPath(source).str() + reread},
      {"source changed elsewhere",
       [&](CDlg_MoveCalc&) {
         // The source is changed after the window read it, so saving the copy in memory would
         // write over the other workstation's value.
         tree.ChangeElsewhere(kSitesInn, 1, [](EnterpriseData& site) { site.R = "Иванов"; });
       },
       "Файл предприятия изменен на другом рабочем месте: " + ShownPath(source).str() +
           "\nПеренос расчета не выполнен." + reread},
  };
  // The tree is not written again between the cases. Each one needs the files to keep their
  // calculations as they were, so a half-done move would also upset the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.texts.clear();
    boxes.answers = {IDOK};
    driver.OnModal(IDD_MOVE_CALC, [&](CDialog& shown) {
      auto& move = static_cast<CDlg_MoveCalc&>(shown);
      D::Click(&move, IDC_MOVE_DO);  // to site 2, which has none
      // Spoiled after the transfer in memory and before OK, because the files are written at OK.
      c.spoil(move);
      D::Click(&move, IDOK);
    });
    Run([&](CDlg_Doc_list& w) {
      D::Click(&w, IDC_DOC_MOVE_CALC);
      // Lifted as soon as the transfer window has returned, so that later writes in the test are
      // not limited.
      limit.reset();
      // All three calculations are back in the list, although the source had already given one up
      // in memory.
      EXPECT_EQ(w.m_Calcs.GetItemCount(), 3);
      D::Click(&w, IDOK);
    });
    EXPECT_EQ(boxes.texts.back(), c.said);
    EXPECT_EQ(OnDisk(1).OTP_v.size(), 3u);
    EXPECT_TRUE(OnDisk(2).OTP_v.empty());
  }
}

TEST_F(ObjectsWindow, AddingAnImportedReportChecksItsCountAndSave) {
  EnterpriseFile imported;
  imported.OBJ.M = "45000000001";
  // Two reports at once are refused. One is removed below, and the same imported file is then
  // accepted.
  imported.OBJ.OTP_v = {Period(2024, 1, 2), Period(2024, 2, 0)};
  boxes.answers = {IDYES, IDOK};
  Run([](CDlg_Doc_list& w) { D::Click(&w, IDC_DOC_ADD_TO_OBJ); }, &imported);
  EXPECT_EQ(boxes.texts.back(), "Количество отчетов больше 1\n\nНе обрабатывается!");
  imported.OBJ.OTP_v.pop_back();
  imported.OBJ.OTP_v[0].PARAM.add_note(3, "n", 0, CTime());
  boxes.texts.clear();
  boxes.answers = {IDYES};
  // A successful add closes the window with IDOK by itself; the action presses no closing button.
  EXPECT_EQ(Run([](CDlg_Doc_list& w) { D::Click(&w, IDC_DOC_ADD_TO_OBJ); }, &imported), IDOK);
  EXPECT_EQ(boxes.texts.size(), 1u);
  // The report with number 2 joins numbers 0 and 1 of the same quarter and replaces neither.
  EXPECT_EQ(Periods(OnDisk(1)), (std::vector<std::string>{"2023/5/0", "2024/1/0", "2024/1/1", "2024/1/2"}));
  // The mark is the path of the file that took the report, and the messages are cleared with it.
  // The mark is what makes the next import below refuse.
  EXPECT_EQ(imported.OBJ.OTP_v[0].PARAM._loadMark, _base_patch + "007707083893_0001.xml");
  EXPECT_TRUE(imported.OBJ.OTP_v[0].PARAM._notes.empty());
  // This hook would accept the merge, so the refusal that follows comes from the load mark alone.
  GetSitesServices().mergeSite = [](EnterpriseData&) { return true; };
  boxes.answers = {IDOK};
  Run([](CDlg_Doc_list& w) {
    D::Click(&w, IDC_DOC_IMP_NEW);
    D::Click(&w, IDOK);
  },
      &imported);
  EXPECT_EQ(boxes.texts.back(), "Уже импортирован!");
}

TEST_F(ObjectsWindow, AFailedAddStaysOpenWithoutTheLoadMark) {
  EnterpriseFile imported;
  imported.OBJ.M = "45000000001";
  imported.OBJ.OTP_v = {Period(2024, 3, 0)};
  boxes.answers = {IDYES, IDOK};
  const int result = Run(
      [](CDlg_Doc_list& w) {
        // The path is spoiled once the window is open, so the object is read normally and just its
        // save fails.
        w.site_files_v[0].path = _base_patch + "missing\\x.xml";
        D::Click(&w, IDC_DOC_ADD_TO_OBJ);
        // The report is taken out of the object again in memory, so the list does not show a
        // calculation that its file lacks.
        EXPECT_EQ(w.site_files_v[0].OBJ.OTP_v.size(), 3u);
        // No button gives -5, so this result proves that the failed add had not closed the window
        // already.
        w.EndDialog(-5);
      },
      &imported);
  EXPECT_EQ(result, -5);
  EXPECT_EQ(boxes.texts.back(),
            "Ошибка записи файла! Расчет в объект не добавлен.\n\n" + ShownPath(_base_patch + "missing\\x.xml").str());
  // Without the mark the report can still be imported; with it a new attempt would be refused as
  // already done.
  EXPECT_TRUE(imported.OBJ.OTP_v[0].PARAM._loadMark.IsEmpty());
}

TEST_F(ObjectsWindow, ImportAsNewObjectTakesTheNextNumberThroughTheMergeWindow) {
  EnterpriseFile imported;
  imported.OBJ.OTP_v = {Period(2024, 3, 0)};
  imported.OBJ.OTP_v[0].PARAM.add_note(17, "не переносится", 0, CTime());
  imported.OBJ.OTP_v[0].PARAM.add_note(5, "переносится", 0, CTime());
  int number = -1;
  GetSitesServices().mergeSite = [&](EnterpriseData& site) {
    number = site.___I;
    return true;
  };
  EXPECT_EQ(Run([](CDlg_Doc_list& w) { D::Click(&w, IDC_DOC_IMP_NEW); }, &imported), IDOK);
  // One above the highest number, 4. The free number 3 is not reused.
  EXPECT_EQ(number, 5);
  // Of the two messages the one numbered 5 is carried over into ERR and the one numbered 17 is
  // dropped.
  ASSERT_EQ(imported.OBJ.OTP_v[0].PARAM.ERR.size(), 1u);
  EXPECT_EQ(imported.OBJ.OTP_v[0].PARAM.ERR[0].N, "переносится");
}

TEST_F(ObjectsWindow, RegistrationNumberIsRefusedWhenAnotherObjectHasIt) {
  int32_t offered = 0;
  // The number goes both ways: it comes in as the window's proposal and goes out as the one
  // assigned. "offered" keeps the proposal of the last call, the one for site 4.
  GetSitesServices().registerObject = [&](const EnterpriseData& object, int32_t& number) {
    offered = number;
    (void)object;
    // The same 7 for both objects, so the second request meets a number that site 1 already has.
    number = 7;
    return 3000;
  };
  Run([](CDlg_Doc_list& w) {
    D::Click(&w, IDC_DOC_NORM);
    D::ClickListItem(&w, IDC_DOC_OBJECTS, 2, 1);
    D::Click(&w, IDC_DOC_NORM);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(offered, 4);
  EXPECT_EQ(OnDisk(1).RG, 7);
  // The refused object keeps -1, the value of an object without a registration number.
  EXPECT_EQ(OnDisk(4).RG, -1);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Регистрационный № 7\nуже присвоен площадке № 1"});
}

// A deletion or a registration number whose file could not be written is said, and the
// window and the files keep the objects as they were.
TEST_F(ObjectsWindow, AFailedSaveOfADeletionOrANumberChangesNothing) {
  GetSitesServices().registerObject = [](const EnterpriseData&, int32_t& number) {
    number = 9;
    return 3000;
  };
  // Flattens the objects into registration numbers and periods, the two things these commands
  // change, so one comparison covers both. Site 2, without calculations, gives just "-1".
  auto state = [](const std::vector<EnterpriseData>& objects) {
    std::vector<std::string> texts;
    for (const EnterpriseData& o : objects) {
      texts.push_back(std::to_string(o.RG));
      for (const std::string& p : Periods(o)) texts.push_back(p);
    }
    return texts;
  };
  const std::vector<std::string> stored = state({OnDisk(1), OnDisk(2), OnDisk(4)});
  const CString missing = _base_patch + "missing\\x.xml";
  boxes.answers = {IDYES};
  Run([&](CDlg_Doc_list& w) {
    std::vector<CString> paths;
    std::vector<EnterpriseData> before;
    for (EnterpriseFile& f : w.site_files_v) {
      paths.push_back(f.path);
      before.push_back(f.OBJ);
      // Every object gets the missing path, so whichever one is selected cannot be saved. The real
      // paths are kept and put back below before the window closes.
      f.path = missing;
    }
    D::ClickListItem(&w, IDC_DOC_CALCS, 0, 1);
    D::Click(&w, IDC_DOC_DEL_CALC);
    D::Click(&w, IDC_DOC_NORM);
    std::vector<EnterpriseData> after;
    for (size_t k = 0; k < w.site_files_v.size(); ++k) {
      after.push_back(w.site_files_v[k].OBJ);
      w.site_files_v[k].path = paths[k];
    }
    // Compares the window's memory, not the disk: the deletion and the new number must both have
    // been taken back there.
    EXPECT_EQ(state(after), state(before));
    D::Click(&w, IDCANCEL);
  });
  // One question for the deletion and one message for each of the two failed saves.
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[1], "Ошибка записи файла! Расчет не удален.\n\n" + missing.str());
  EXPECT_EQ(boxes.texts[2], "Ошибка записи файла! Регистрационный номер не записан.\n\n" + missing.str());
  EXPECT_EQ(state({OnDisk(1), OnDisk(2), OnDisk(4)}), stored);
}

TEST(SiteObjects, DischargeAmountModesAndTheTransferCharge) {
  DischargeBlock block;
  block.SL = 10;
  block.SV = 20;
  block.SS = 30;
  block.kor_total = 5;
  const struct {
    int mode;
    double amount;
  } cases[] = {{0, 60}, {1, 55}, {2, 5}, {3, 60}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(block.amount(c.mode), c.amount) << c.mode;
  PeriodData period;
  period.VD = block;
  period.LV = block;
  period.ST.SL = 100;
  period.ST.kor_total = 1;
  period.PRB.S = 2;
  // ST counts less its kor_total, 99; PRB adds 2; VD and LV add 55 each, their amount in mode 1.
  // Together 211.
  EXPECT_DOUBLE_EQ(CalcCharge(period), 100 - 1 + 2 + 55 + 55);
}

TEST(SiteObjects, BalanceShowsOnlyDifferencesAboveOneRouble) {
  const struct {
    double declared;
    const char* text;
  } cases[] = {{0, ""}, {99.0, ""}, {98.99, "1.01"}, {101.5, "-1.50"}};
  for (const auto& c : cases) {
    PeriodData period;
    period.ST.SL = 100;
    _ACCRUAL_REC record;
    record.VP = c.declared;
    period.PARAM.OP.push_back(record);
    EXPECT_EQ(BalanceText(period), c.text) << c.declared;
  }
}

}  // namespace
