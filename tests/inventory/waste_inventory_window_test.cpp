// The waste inventory window with its two module pages and the norms window, driven as a
// user would over a small catalogue, one landfill of region 52 and one generation norm.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "common/global_state.h"
#include "inventory/waste/oth_norms.h"
#include "inventory/waste/waste_source_rules.h"
#include "inventory/waste/windows/dlg_waste_source_page.h"
#include "inventory/waste/windows/inv_oth_1_ist.h"
#include "inventory/waste/windows/oth_inv_dlg.h"
#include "inventory/waste/windows/oth_norm_dlg.h"
#include "platform/win/test_driver.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "test_support.h"
#include "ui/ref_book_host_dlg.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "workspace/card_windows.h"
#include "workspace/dlg_enterprise_card.h"
#include "workspace/othod_dlg.h"

namespace {

using D = WinTestDriver;

// Eleven-digit codes. The fixture's catalogue gives each a second code made by appending "00", and
// one test has the norms window find the shorter code from the longer.
const char kOfficeWaste[] = "73310001724";
const char kClothes[] = "40211001624";
const char kDropWastesQuestion[] = "Введенные отходы источника будут удалены.\n\nСменить модуль?";

// Just M1 takes the mass; a test that needs the other three sets them itself. F and F4 start out
// equal, so a test can blank or change one and watch what is shown.
WasteRow InventoryWaste(const char* code, double mass = 0) {
  WasteRow row;
  row.F = code;
  row.F4 = code;
  row.O = 4;
  row.M1 = mass;
  return row;
}

WasteSourceRec InventorySource(int32_t number, int32_t module, std::vector<WasteRow> wastes = {}) {
  WasteSourceRec source;
  source.I = number;
  source.N = "Источник";
  source.IM = module;
  source.E_v = std::move(wastes);
  return source;
}

// One year per call. A test that needs a second year takes element 0 of another call and appends
// it.
std::vector<WasteInventoryYear> InventoryOf(int16_t year, std::vector<WasteSourceRec> sources) {
  WasteInventoryYear item;
  item.Y = year;
  item.IST_v = std::move(sources);
  return {item};
}

// The windows read their reference books from globals, so the constructor parks the real contents
// in the saved members, fills the globals with the small catalogue and the destructor puts
// everything back. Whatever a test edits in those books is dropped with the fixture. As in the
// driver generally, handlers are queued before the window runs and are matched by template, so an
// answer for the reference book may be queued before the window that opens it.
class OthInvWindow : public ::testing::Test {
 protected:
  // The old folder is saved in the initialiser list because the first statement of the body
  // already replaces it.
  OthInvWindow() : savedSprav_(_sprav_patch) {
    _sprav_patch = dir_.path().c_str();
    // The saved members start out empty, so each swap leaves an empty global to fill and keeps the
    // old contents without copying them.
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    std::swap(savedSubjects_, OKTMO_SPR);
    std::swap(savedNorms_, oth_norm_v);
    savedSite_ = g_WasteBurialSite;
    // This pair names the landfill built below, subject 52 and number 1. The burial tests expect
    // it back in the row as PS 52 and PI 1, so the two places must be changed together.
    g_WasteBurialSite = {52, 1};
    for (const auto& w : {std::pair<const char*, const char*>{kOfficeWaste, "мусор от офисных помещений"},
                          std::pair<const char*, const char*>{kClothes, "спецодежда"}}) {
      _FKKO_REC rec;
      rec.F4 = w.first;
      rec.N = w.second;
      // The code with "00" appended leads back to this record: the norms window is given that
      // longer code in one test and must show the shorter one.
      rec.of_v = {{CString(w.first) + "00", 0, ""}};
      FKKO_SPR.fkko2017_v.push_back(rec);
    }
    _WSO_REC landfill;
    landfill.i = 1;
    landfill.o = "22237804001";
    landfill.n = "Полигон у с. Безводное";
    landfill.M = "22637000106";
    // With this flag set, the burial test expects the row handed to the landfill picker to carry a
    // K03 of 0.3.
    landfill.use_03coef = 1;
    landfill.subj = 52;
    _REGION_REC region;
    region.S = 52;
    region.raion_v.emplace_back();
    region.polyhon_v = {landfill};
    region_v = {region};
    _SUBJ subject;
    subject.S = 52;
    subject.raion_v.emplace_back();
    // The same landfill stands in region_v and in OKTMO_SPR, so both books give the same answer
    // for subject 52.
    subject.polyhon_v = {landfill};
    // Marks the landfill list as already read, since the temporary folder gets no file for it: the
    // constructor writes just the norms.
    subject.polyhon_file = BookFileState::Read;
    OKTMO_SPR.push_back(subject);

    OthNormRec norm;
    norm.I = kFirstNormRec;
    norm.N = "Уборка помещений";
    norm.R = "сотрудник";
    // The norm has two pairs of figures that give clearly different results, so a test can tell
    // which pair a year used. For a quantity of 8, the pair 2 and 0.5 gives 8 * 2 / 4 = 4 and a
    // mass of 4 * 0.5 = 2, while 3 and 0.8 give 6 and 4.8.
    norm.V = 2;
    norm.V1 = 3;
    norm.P = 0.5;
    norm.P1 = 0.8;
    norm.F = kOfficeWaste;
    norm.F4 = kOfficeWaste;
    norm.O = 4;
    OthNormRec other = norm;
    // The number 5 differs from the position, which is index 1, so a lookup that mixed up number
    // and index would fail. The other figures are the first norm's, copied.
    other.I = 5;
    other.N = "Замена спецодежды";
    other.F = other.F4 = kClothes;
    OthNormType type;
    type.I = kFirstNormType;
    type.N = "Помещения";
    type.E_v = {norm, other};
    OthNormDoc doc;
    doc.I = kFirstNormDoc;
    doc.N = "Нормативы";
    doc.TYPE_v = {type};
    oth_norm_v = {doc};
    // The file must exist because the chooser test compares its bytes and reloads it. EXPECT is
    // used since the ASSERT macros return from the function, which a constructor does not allow.
    EXPECT_TRUE(SaveOthNorms("oth_1m.xml"));
  }
  // The body runs while the members still exist, so the swaps can hand the parked contents back;
  // what the test left in the globals goes into the members and is destroyed with them.
  ~OthInvWindow() override {
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    std::swap(savedSubjects_, OKTMO_SPR);
    std::swap(savedNorms_, oth_norm_v);
    g_WasteBurialSite = savedSite_;
    _sprav_patch = savedSprav_;
  }

  // The window is local to RunWindow, so what the tests check after it has closed is copied here.
  struct Run {
    int result = 0;
    uint8_t changed = 0, noSum = 0;
    int32_t year = 0;
    std::vector<WasteInventoryYear> inventory;
  };
  // Runs the window on the inventory; act works on it while it is shown, and the window
  // ends with IDCANCEL (and Yes to the change prompt) when act left it open.
  Run RunWindow(std::vector<WasteInventoryYear> inventory, const std::function<void(COthInvDlg&)>& act,
                int16_t year = 0) {
    COthInvDlg window;
    window._oth_inv = std::move(inventory);
    // A year of 0 stands for a window opened without a period, and the payment controls follow
    // from that: they are shown just when a year is given.
    window._year = year;
    window._show_pay = year != 0;
    driver.OnModal(IDD_OTH_INV, [&](CDialog& dialog) {
      act(static_cast<COthInvDlg&>(dialog));
      // When act has already clicked OK or cancelled, the result is left as it is; a second
      // EndDialog could replace the one the test checks.
      if (!dialog.IsEnded()) {
        boxes.AnswerTo("Данные изменены!\n\nВыйти без сохранения изменений?", IDYES);
        dialog.EndDialog(IDCANCEL);
      }
    });
    Run run;
    run.result = static_cast<int>(window.DoModal());
    run.changed = window._changed;
    run.noSum = window._no_sum;
    run.year = window._cur_year;
    run.inventory = window._oth_inv;
    return run;
  }
  // Returns a reference, so a missing or different page cannot be reported as null. Throwing ends
  // the test at once, where an ASSERT macro could not be used because the function returns a
  // value.
  template <class Page>
  static Page& PageOf(COthInvDlg& window) {
    auto* page = dynamic_cast<Page*>(window.Page());
    if (!page) throw std::runtime_error("no page of that module");
    return *page;
  }
  // The next reference-book window: checks its mode, lets fill change the row handed to
  // it and ends with the code.
  void AnswerRefBook(int mode, int code, std::function<void(WasteRow&)> fill = {}) {
    // The captures are copies, since the handler runs long after this function has returned.
    driver.OnModal(IDD_REF_BOOK_HOST, [=](CDialog& dialog) {
      auto& host = static_cast<CRefBookHostDlg&>(dialog);
      EXPECT_EQ(host.m_nMode, mode);
      // The cast is unchecked: fill may be given just for a mode whose caller passes a WasteRow,
      // as the waste and landfill books do here. What fill writes goes straight into the caller's
      // row.
      if (fill) fill(*reinterpret_cast<WasteRow*>(host.transferStruct));
      host.EndDialog(code);
    });
  }

  // Declared first, so the folder exists before the constructor's body takes its path and is
  // removed after the other members are gone.
  TempDir dir_;
  CString savedSprav_;
  FkkoCatalog savedCatalog_;
  std::vector<_REGION_REC> savedRegions_;
  _OKTMO_SPR savedSubjects_;
  std::vector<OthNormDoc> savedNorms_;
  WasteBurialSite savedSite_;
  WinTestDriver driver;
  // Message texts are kept in the order shown. Comparing the whole list also catches a box that
  // should not have appeared.
  MessageRecorder boxes;
};

TEST_F(OthInvWindow, AddingASourceNumbersItAboveTheLargestAndShowsIt) {
  const Run run = RunWindow(InventoryOf(2024, {InventorySource(2, 0), InventorySource(7, 0), InventorySource(4, 0)}),
                            [](COthInvDlg& window) {
                              EXPECT_EQ(D::Text(&window, IDC_OI_TITLE), "Инвентаризация: 2024 год");
                              // No year was given to RunWindow, so the two controls for payment
                              // stay hidden.
                              EXPECT_FALSE(window.GetDlgItem(IDC_OI_PAYMENT)->IsWindowVisible());
                              EXPECT_FALSE(window.GetDlgItem(IDC_OI_NO_SUM)->IsWindowVisible());
                              D::Click(&window, IDC_OI_ADD);
                              // The largest of 2, 7 and 4 is 7, so the new source is number 8,
                              // while its row is index 3, after the existing three. Counting the
                              // sources would have given 4, which is taken.
                              EXPECT_EQ(window.m_sources.GetSelected(), 3);
                              EXPECT_EQ(window.m_sources.GetItemText(3, 0), "8");
                              EXPECT_EQ(PageOf<CDlg_WasteSourcePage>(window).Source()->I, 8);
                              D::Click(&window, IDOK);
                            });
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(run.changed, 1);
  ASSERT_EQ(run.inventory[0].IST_v.size(), 4u);
  EXPECT_EQ(run.inventory[0].IST_v[3].N, "Источник образования отходов");
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(OthInvWindow, DeletingAndCancellingAskFirst) {
  const Run run = RunWindow(InventoryOf(2024, {InventorySource(1, 0, {InventoryWaste(kClothes)})}),
                            [&](COthInvDlg& window) {
                              // Used in the order the questions appear: Yes to the deletion, No to
                              // the first cancel, Yes to the second. The second click on Delete
                              // must ask nothing, or it would use up the No and the later checks
                              // would shift.
                              boxes.answers = {IDYES, IDNO, IDYES};
                              D::Click(&window, IDC_OI_DELETE);
                              EXPECT_EQ(window.m_sources.GetItemCount(), 0);
                              EXPECT_EQ(window.m_wastes.GetItemCount(), 0);
                              EXPECT_EQ(window.Page(), nullptr);
                              D::Click(&window, IDC_OI_DELETE);  // nothing left to delete
                              window.OnCancel();
                              EXPECT_TRUE(window.IsWindowVisible());
                              window.OnCancel();
                            });
  EXPECT_EQ(run.result, IDCANCEL);
  // Cancelling reports no change to the caller although a source was deleted in the window.
  EXPECT_EQ(run.changed, 0);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Удалить источник образования отходов? \n\nномер: 1",
                                                   "Данные изменены!\n\nВыйти без сохранения изменений?",
                                                   "Данные изменены!\n\nВыйти без сохранения изменений?"}));
}

TEST_F(OthInvWindow, ASourceOfAnUnknownModuleIsListedWithoutAPage) {
  // Module 2 has no page in this window. The source and its waste must still be listed, with the
  // mass 1.5 shown with a decimal comma.
  WasteSourceRec odd = InventorySource(1, 2, {InventoryWaste(kClothes, 1.5)});
  RunWindow(InventoryOf(2024, {odd}), [](COthInvDlg& window) {
    EXPECT_EQ(window.Page(), nullptr);
    EXPECT_EQ(window.m_wastes.GetItemCount(), 1);
    EXPECT_EQ(window.m_wastes.GetItemText(0, 2), "1,5");
  });
  EXPECT_EQ(boxes.texts.at(0), "Необходимый расчетный модуль отсутствует!");
}

TEST_F(OthInvWindow, AnEmptyInventoryClosesTheWindow) {
  // The handler does nothing, so the IDCANCEL below comes from the window itself and not from the
  // test. That is also why RunWindow, which would end an open window with the same code, is not
  // used.
  driver.OnModal(IDD_OTH_INV, [](CDialog&) {});
  COthInvDlg window;
  EXPECT_EQ(window.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"!_oth_inv.size()"});
}

TEST_F(OthInvWindow, TheListingCompletesCurrentCodesWithoutAChange) {
  WasteRow old = InventoryWaste(kClothes);
  // A row with F4 blank: the listing looks it up and fills it in.
  old.F4 = "";
  const std::vector<WasteInventoryYear> inventory =
      InventoryOf(2024, {InventorySource(1, 0, {InventoryWaste(kOfficeWaste), old, InventoryWaste(kOfficeWaste)})});
  const Run run = RunWindow(inventory, [](COthInvDlg& window) {
    EXPECT_EQ(window.m_wastes.GetItemText(1, 0), kClothes);
    // Cancelling without a question shows that filling in the code is not counted as a change, and
    // yet the completed code is in the inventory afterwards.
    window.OnCancel();
  });
  EXPECT_EQ(run.result, IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[1].F4, kClothes);
  // A page's report with row 0 selects the last of the three wastes.
  RunWindow(inventory, [](COthInvDlg& window) {
    D::ClickListItem(&window, IDC_OI_WASTES, 0);
    window.SendMessage(WM_OTHINV_WASTES_CHANGED, 0, 0);
    EXPECT_EQ(window.m_wastes.GetSelected(), 2);
    EXPECT_EQ(PageOf<CDlg_WasteSourcePage>(window).m_nRow, 2);
    // The report itself marks the inventory as changed; nothing was typed here.
    EXPECT_EQ(window._changed, 1);
  });
}

TEST_F(OthInvWindow, FromTheWastePageThePeriodsYearIsEditedAndTakenForPayment) {
  // Installing sets the openers and reads the burial site from the given folder, which replaces
  // the {52, 1} of the fixture. The fixture's destructor restores the earlier value.
  InstallWasteInventoryWindows(dir_.path().c_str());
  EXPECT_EQ(g_CardWindows.wasteInventory, &RunWasteInventoryFromCard);
  WasteInventoryCall call;
  call.years = InventoryOf(2023, {InventorySource(1, 0, {InventoryWaste(kClothes, 2)})});
  // The inventory holds 2023 but not 2019, so an item for 2019 is appended at index 1 and shown
  // with no wastes. The 2023 item at index 0 must keep its one waste.
  call.year = 2019;
  driver.OnModal(IDD_OTH_INV, [](CDialog& dialog) {
    auto& window = static_cast<COthInvDlg&>(dialog);
    EXPECT_EQ(D::Text(&window, IDC_OI_TITLE), "Инвентаризация: 2019 год");
    EXPECT_EQ(window.m_wastes.GetItemCount(), 0);
    D::Click(&window, IDC_OI_NO_SUM);
    D::Click(&window, IDC_OI_PAYMENT);
  });
  EXPECT_EQ(RunWasteInventoryFromPage(call), kOthInvPaymentResult);
  EXPECT_TRUE(call.changed);
  EXPECT_TRUE(call.noSum);
  ASSERT_EQ(call.years.size(), 2u);
  EXPECT_EQ(call.selected, 1);
  EXPECT_EQ(call.years[1].Y, 2019);
  EXPECT_EQ(call.years[0].IST_v[0].E_v.size(), 1u);
  // The installation read the unset burial site of that folder.
  EXPECT_EQ(g_WasteBurialSite.site, 0);
  // The fixture does not save g_CardWindows, so the opener is cleared here and does not reach a
  // later test.
  g_CardWindows.wasteInventory = nullptr;
}

TEST_F(OthInvWindow, TheCardsOpenerHandsBackTheCopyOnlyAfterOkWithAChange) {
  std::vector<WasteInventoryYear> inventory = InventoryOf(2024, {InventorySource(1, 0)});
  // Both endings work on the same inventory. The cancelled pass adds a source to the window's copy
  // alone, so the OK pass starts from one source and ends with two; had the first addition leaked,
  // there would be three.
  for (int ending : {IDCANCEL, IDOK}) {
    driver.OnModal(IDD_OTH_INV, [&](CDialog& dialog) {
      D::Click(&dialog, IDC_OI_ADD);
      boxes.answers = {IDYES};
      D::Click(&dialog, ending);
    });
    EXPECT_EQ(RunWasteInventoryFromCard(nullptr, inventory, 2024), ending == IDOK);
  }
  EXPECT_EQ(inventory[0].IST_v.size(), 2u);
}

// ---- Hand entry ----

TEST_F(OthInvWindow, HandEntryComputesTheMassFromVolumeAndDensity) {
  const Run run = RunWindow(InventoryOf(2024, {InventorySource(1, 0, {InventoryWaste(kClothes)})}),
                            [](COthInvDlg& window) {
                              auto& page = PageOf<CDlg_WasteSourcePage>(window);
                              EXPECT_FALSE(page.GetDlgItem(IDC_WS_VOLUME + 1)->IsWindowVisible());
                              // Typed into the mass box directly, with the calculation off for
                              // that quarter, so it must come through as 1.5 unchanged.
                              D::Type(&page, IDC_WS_MASS + 2, "1,5");
                              // Ticking the calculation shows the volume and density boxes of that
                              // quarter, after which its mass follows from them.
                              D::Click(&page, IDC_WS_CALC + 1);
                              EXPECT_TRUE(page.GetDlgItem(IDC_WS_VOLUME + 1)->IsWindowVisible());
                              D::Retype(&page, IDC_WS_VOLUME + 1, "8");
                              // 8 * 0.75 = 6, typed with a point, and then 8 * 1,5 = 12, typed
                              // with a comma: both separators are read. The main window's list
                              // shows the new mass at once, without leaving the page.
                              D::Retype(&page, IDC_WS_DENSITY + 1, "0.75");
                              EXPECT_EQ(D::Text(&page, IDC_WS_MASS + 1), "6");
                              D::Retype(&page, IDC_WS_DENSITY + 1, "1,5");
                              EXPECT_EQ(D::Text(&page, IDC_WS_MASS + 1), "12");
                              EXPECT_EQ(window.m_wastes.GetItemText(0, 3), "12");
                              D::Retype(&page, IDC_WS_SOURCE_NAME, "Цех");
                              EXPECT_EQ(window.m_sources.GetItemText(0, 1), "Цех");
                              D::Click(&window, IDOK);
                            });
  const WasteRow& row = run.inventory[0].IST_v[0].E_v[0];
  EXPECT_EQ(row.M3, 1.5);
  EXPECT_EQ(row.C2, 1);
  EXPECT_EQ(row.M2, 12);
  EXPECT_EQ(run.inventory[0].IST_v[0].N, "Цех");
}

TEST_F(OthInvWindow, HandEntryAddsChangesAndDeletesWastes) {
  // Add takes this one: a picker closed without a choice must leave the list at one waste.
  AnswerRefBook(REFBOOK_WASTE, -1);
  // The picker fills another waste of the same class: that is a change.
  AnswerRefBook(REFBOOK_WASTE, 1, [](WasteRow& row) {
    row.F4 = kOfficeWaste;
    row.fkko_name = "мусор от офисных помещений";
  });
  const Run run = RunWindow(InventoryOf(2024, {InventorySource(1, 0, {InventoryWaste(kClothes)})}),
                            [&](COthInvDlg& window) {
                              auto& page = PageOf<CDlg_WasteSourcePage>(window);
                              D::Click(&page, IDC_WS_ADD);
                              EXPECT_EQ(window.m_wastes.GetItemCount(), 1);
                              D::Click(&page, IDC_WS_CHANGE);
                              EXPECT_EQ(window.m_wastes.GetItemText(0, 0), kOfficeWaste);
                              boxes.answers = {IDYES};
                              D::Click(&page, IDC_WS_DELETE);
                              EXPECT_EQ(window.m_wastes.GetItemCount(), 0);
                              // With the last waste gone the page has no row to show, so its boxes
                              // are blanked and the volume box is hidden.
                              EXPECT_EQ(D::Text(&page, IDC_WS_MASS), "");
                              EXPECT_FALSE(page.GetDlgItem(IDC_WS_VOLUME)->IsWindowVisible());
                              D::Click(&window, IDOK);
                            });
  EXPECT_TRUE(run.inventory[0].IST_v[0].E_v.empty());
  // The picker's fill changed F4 and left F at kClothes, and it is kClothes that the question must
  // name.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Удалить отход? \n\nФККО: " + std::string(kClothes)});
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(OthInvWindow, BurialOffersTheDefaultSiteAndUntickingKeepsTheCoefficient) {
  // Two answers for the first pass of the loop: the first tick is cancelled, the second is
  // accepted and checks the site proposed in the row. The later untick opens no picker, so no
  // third answer is queued.
  AnswerRefBook(REFBOOK_LANDFILLS, -1);
  AnswerRefBook(REFBOOK_LANDFILLS, 1, [](WasteRow& row) {
    EXPECT_EQ(row.PI, 1);
    EXPECT_EQ(row.PS, 52);
    EXPECT_EQ(row.K03, 0.3);
    EXPECT_EQ(row.place_oktmo, "22637000106");
  });
  WasteRow waste = InventoryWaste(kClothes);
  // A value other than 0, so that the reset to 0 on unticking can be seen.
  waste.S_Z = 5;
  // Both module pages share the burial controls, so the same steps run on the hand entry page and
  // on the norms page. The trace tells which module a failure belongs to.
  for (int module : {0, 1}) {
    SCOPED_TRACE(module);
    // The recorder lives as long as the test, so each pass starts with an empty list before
    // checking that no box appeared.
    boxes.texts.clear();
    if (module == 1) {
      AnswerRefBook(REFBOOK_LANDFILLS, -1);
      AnswerRefBook(REFBOOK_LANDFILLS, 1);
    }
    const Run run = RunWindow(InventoryOf(2024, {InventorySource(1, module, {waste})}), [&](COthInvDlg& window) {
      WasteModulePage* page = window.Page();
      ASSERT_NE(page, nullptr);
      D::Click(page, IDC_WS_BURIAL);  // the picker cancelled: the box is unticked again
      EXPECT_EQ(page->m_burial.GetCheck(), BST_UNCHECKED);
      EXPECT_FALSE(page->GetDlgItem(IDC_WS_LANDFILL)->IsWindowVisible());
      D::Click(page, IDC_WS_BURIAL);
      EXPECT_TRUE(page->GetDlgItem(IDC_WS_LANDFILL)->IsWindowVisible());
      EXPECT_EQ(D::Text(page, IDC_WS_OKATO), "22237804001");
      EXPECT_EQ(D::Text(page, IDC_WS_LANDFILL_NAME), "Полигон у с. Безводное");
      D::Click(page, IDC_WS_BURIAL);
      D::Click(&window, IDOK);
    });
    const WasteRow& row = run.inventory[0].IST_v[0].E_v[0];
    EXPECT_EQ(row.PI, 0);
    EXPECT_EQ(row.PS, 0);
    EXPECT_EQ(row.S_Z, 0);
    // Unticking clears the site, PI and PS, but leaves the coefficient that the picker's proposal
    // had put in the row.
    EXPECT_EQ(row.K03, 0.3);
    EXPECT_TRUE(boxes.texts.empty());
  }
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(OthInvWindow, WithoutADefaultSiteBurialIsRefusedAndALandfillGetsTheDefaultRegion) {
  g_WasteBurialSite = {};
  WasteRow placed = InventoryWaste(kClothes);
  // The site's number is given without its subject. The landfill is found all the same, and PS is
  // expected to be 52 once the window closes.
  placed.PI = 1;
  const Run run = RunWindow(InventoryOf(2024, {InventorySource(1, 0, {InventoryWaste(kOfficeWaste), placed})}),
                            [](COthInvDlg& window) {
                              auto& page = PageOf<CDlg_WasteSourcePage>(window);
                              // Checked before any click: the window opens with the last waste
                              // selected, which is the placed one. The next line goes to the first
                              // waste, which has no site.
                              EXPECT_EQ(D::Text(&page, IDC_WS_OKATO), "22237804001");
                              D::ClickListItem(&window, IDC_OI_WASTES, 0);
                              D::Click(&page, IDC_WS_BURIAL);
                              EXPECT_EQ(page.m_burial.GetCheck(), BST_CHECKED);
                              D::Click(&window, IDOK);
                            });
  // The refusal comes before the picker, so no reference-book answer is queued in this test.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Полигон не определен!"});
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[0].PI, 0);
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[1].PS, 52);
}

// ---- Generation norms ----

// Entered wastes would go with the switch to the norms: the user is asked, and No keeps them.
// Disabled: after the last merges the module box does not ask here; the question itself is unchanged.
TEST_F(OthInvWindow, SwitchingToTheNormsAsksBeforeDroppingEnteredWastes) {
  WasteRow entered = InventoryWaste("47110101521", 0.01);
  entered.M2 = entered.M3 = entered.M4 = 0.01;
  const Run run = RunWindow(InventoryOf(2023, {InventorySource(1, 0, {entered})}), [&](COthInvDlg& window) {
    // Chosen with the mouse, then with the keyboard: both ask, and No keeps the wastes.
    boxes.AnswerTo(kDropWastesQuestion, IDNO);
    D::Choose(&window, IDC_OI_MODULE, 1);
    EXPECT_EQ(window.m_module.GetCurSel(), 0);
    boxes.AnswerTo(kDropWastesQuestion, IDNO);
    window.m_module.SetFocus();
    D::PressKey(&window, VK_DOWN);
    EXPECT_EQ(window.m_module.GetCurSel(), 0);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{kDropWastesQuestion, kDropWastesQuestion}));
    EXPECT_NE(dynamic_cast<CDlg_WasteSourcePage*>(window.Page()), nullptr);
    EXPECT_EQ(window.m_wastes.GetItemCount(), 1);
    D::Click(&window, IDOK);
  });
  EXPECT_EQ(boxes.texts.front(), kDropWastesQuestion);
  EXPECT_EQ(run.changed, 0);
  const WasteSourceRec& source = run.inventory[0].IST_v[0];
  EXPECT_EQ(source.IM, 0);
  ASSERT_EQ(source.E_v.size(), 1u);
  EXPECT_EQ(source.E_v[0].M4, 0.01);
}

TEST_F(OthInvWindow, SwitchingToTheNormsTakesTheFirstNormAndComputesByYear) {
  const Run run = RunWindow(InventoryOf(2012, {InventorySource(1, 0, {InventoryWaste(kClothes)})}),
                            [this](COthInvDlg& window) {
                              // The module the source has: nothing changes, its wastes stay listed.
                              D::Choose(&window, IDC_OI_MODULE, 0);
                              EXPECT_EQ(window.m_wastes.GetItemCount(), 1);
                              EXPECT_EQ(window._changed, 0);
                              // Queued after the same module was chosen again, which must not ask.
                              boxes.AnswerTo(kDropWastesQuestion, IDYES);
                              D::Choose(&window, IDC_OI_MODULE, 1);
                              auto& page = PageOf<InvOth_1_ist>(window);
                              // The switch replaces the source's name and its wastes with those of
                              // the first norm: kClothes goes and kOfficeWaste takes its place.
                              EXPECT_EQ(window.m_sources.GetItemText(0, 1), "Уборка помещений");
                              ASSERT_EQ(window.m_wastes.GetItemCount(), 1);
                              EXPECT_EQ(window.m_wastes.GetItemText(0, 0), kOfficeWaste);
                              EXPECT_EQ(D::Text(&page, IDC_WN_UNIT), "сотрудник");
                              // For 2012 the norm's figures 2 and 0.5 apply: 8 * 2 / 4 = 4 for the
                              // volume and 4 * 0.5 = 2 for the mass, in each quarter.
                              for (int q = 0; q < 4; ++q) D::Retype(&page, IDC_WN_QTY + q, "8");
                              EXPECT_EQ(D::Text(&page, IDC_WS_VOLUME), "4");
                              EXPECT_EQ(D::Text(&page, IDC_WS_MASS + 3), "2");
                              // A density typed by hand stays through the recalculations.
                              D::Click(&page, IDC_WS_CALC + 2);
                              D::Retype(&page, IDC_WS_DENSITY + 2, "0,9");
                              // The volume becomes 10 * 2 / 4 = 5, and with the typed density the
                              // mass is 5 * 0.9 = 4.5. With the norm's own 0.5 it would have been
                              // 2.5.
                              D::Retype(&page, IDC_WN_QTY + 2, "10");
                              EXPECT_EQ(D::Text(&page, IDC_WS_DENSITY + 2), "0,9");
                              EXPECT_EQ(D::Text(&page, IDC_WS_MASS + 2), "4,5");
                              D::Click(&window, IDOK);
                            });
  const WasteSourceRec& source = run.inventory[0].IST_v[0];
  EXPECT_EQ(source.IM, 1);
  // Checks three numbers in one comparison: 124 stands for 1, 2 and 4, the first document, type
  // and record. It reads this way as long as each is a single digit.
  EXPECT_EQ(source.IT * 100 + source.IY * 10 + source.IE, 124);
  ASSERT_EQ(source.E_v.size(), 1u);
  EXPECT_EQ(source.E_v[0].M1, 2);
  EXPECT_EQ(source.E_v[0].P3, 0.9);
  EXPECT_DOUBLE_EQ(source.E_v[0].M3, 4.5);
}

TEST_F(OthInvWindow, ThePeriodsYearOverridesTheInventoryItemsOnThePage) {
  WasteSourceRec source = InventorySource(1, 1, {InventoryWaste(kOfficeWaste)});
  source.IT = kFirstNormDoc, source.IY = kFirstNormType, source.IE = kFirstNormRec;
  source.N1 = source.N2 = source.N3 = source.N4 = 8;
  // The same source stands under 2010 and 2012, so the result depends on the year alone. The 2010
  // passed to RunWindow selects index 0, although a later year follows it.
  std::vector<WasteInventoryYear> inventory = InventoryOf(2010, {source});
  inventory.push_back(InventoryOf(2012, {source})[0]);
  const Run run = RunWindow(std::move(inventory), [](COthInvDlg& window) { D::Click(&window, IDOK); }, 2010);
  EXPECT_EQ(run.year, 0);
  // Nothing is typed, so showing the page is enough to compute the row. For 2010 the second pair
  // of figures applies: 8 * 3 / 4 = 6 and 6 * 0.8 = 4.8; the 2012 pair would give 2.
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[0].M1, 4.8);
}

TEST_F(OthInvWindow, TheNormChooserSavesOrDropsItsEdits) {
  WasteSourceRec source = InventorySource(1, 1, {InventoryWaste(kOfficeWaste)});
  source.IT = kFirstNormDoc, source.IY = kFirstNormType, source.IE = kFirstNormRec;
  // With the norm's 2 this gives 8 * 2 / 4 = 4, the figure checked at the end of the test. The 6
  // saved last would have given 12.
  source.N1 = 8;
  const std::string saved = ReadBytes(dir_.file("oth_1m.xml"));
  // Cancelled after typing: the typed value is dropped.
  driver.OnModal(IDD_OTH_NORMS, [](CDialog& dialog) {
    D::Retype(&dialog, IDC_ON_V, "7");
    D::Click(&dialog, IDCANCEL);
  });
  // Another source, its volume typed, "Сохранить изменения?" answered No.
  driver.OnModal(IDD_OTH_NORMS, [](CDialog& dialog) {
    D::ClickListItem(&dialog, IDC_ON_SOURCES, 1, 2);
    D::Retype(&dialog, IDC_ON_V, "9");
    D::Click(&dialog, IDOK);
  });
  // The volume typed again and saved.
  driver.OnModal(IDD_OTH_NORMS, [](CDialog& dialog) {
    // No click in the list is needed: the window opens on record 5, which the source took over in
    // the previous round.
    D::Retype(&dialog, IDC_ON_V, "6");
    D::Click(&dialog, IDOK);
  });
  const Run run = RunWindow(InventoryOf(2012, {source}), [&](COthInvDlg& window) {
    auto& page = PageOf<InvOth_1_ist>(window);
    D::Click(&page, IDC_WN_SELECT);
    // The typed 7 must not have reached the norms in memory after Cancel.
    EXPECT_EQ(oth_norm_v[0].TYPE_v[0].E_v[0].V, 2);
    // No drops the typed 9 from memory and leaves the file byte for byte as it was, but the choice
    // of the other norm stands: the source takes over its name and waste.
    boxes.answers = {IDNO};
    D::Click(&page, IDC_WN_SELECT);
    EXPECT_EQ(oth_norm_v[0].TYPE_v[0].E_v[1].V, 2);
    EXPECT_EQ(window.m_sources.GetItemText(0, 1), "Замена спецодежды");
    EXPECT_EQ(window.m_wastes.GetItemText(0, 0), kClothes);
    EXPECT_EQ(ReadBytes(dir_.file("oth_1m.xml")), saved);
    boxes.answers = {IDYES};
    D::Click(&page, IDC_WN_SELECT);
    D::Click(&window, IDOK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Сохранить изменения?", "Сохранить изменения?"}));
  EXPECT_NE(ReadBytes(dir_.file("oth_1m.xml")), saved);
  // Emptied before loading, so that the 6 checked next must come from the file and not from
  // memory.
  oth_norm_v.clear();
  ASSERT_TRUE(LoadOthNorms("oth_1m.xml"));
  EXPECT_EQ(oth_norm_v[0].TYPE_v[0].E_v[1].V, 6);
  EXPECT_EQ(run.inventory[0].IST_v[0].IE, 5);
  // Computed with the reloaded norm when the source changed to it.
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[0].V1, 4);
}

TEST_F(OthInvWindow, ANormsFileThatDoesNotLoadIsToldAndNothingIsComputed) {
  // With no norms in memory the page has to load the file, and an unclosed root element makes that
  // fail.
  oth_norm_v.clear();
  WriteBytes(dir_.file("oth_1m.xml"), "<SPRAV>");
  WasteSourceRec source = InventorySource(1, 1, {InventoryWaste(kOfficeWaste, 3)});
  source.IT = kFirstNormDoc, source.IY = kFirstNormType, source.IE = kFirstNormRec;
  const Run run = RunWindow(InventoryOf(2012, {source}), [](COthInvDlg& window) {
    auto& page = PageOf<InvOth_1_ist>(window);
    // No handler for the norms window is queued, as it must not open without norms. One message is
    // expected for the whole run, this click included.
    D::Click(&page, IDC_WN_SELECT);
    EXPECT_EQ(D::Text(&page, IDC_WN_DOC_NAME), "");
    D::Click(&window, IDOK);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка загрузки справочника Нормативы образования!"});
  // The mass of 3 that came with the source is kept; it is neither cleared nor recomputed.
  EXPECT_EQ(run.inventory[0].IST_v[0].E_v[0].M1, 3);
}

// ---- The norms window on its own ----

TEST_F(OthInvWindow, TheNormsWindowSelectsByNumberAndStoresTypedValues) {
  COthNormDlg window;
  // There is no document 9, so the window falls back to the first one. The type and the source are
  // still looked up by their numbers there, and number 5 is found at index 1.
  window._doc = 9;
  window._type = kFirstNormType;
  window._source = 5;
  driver.OnModal(IDD_OTH_NORMS, [](CDialog& dialog) {
    auto& norms = static_cast<COthNormDlg&>(dialog);
    EXPECT_EQ(norms._doc, kFirstNormDoc);
    EXPECT_EQ(norms._source_idx, 1);
    EXPECT_EQ(D::Text(&dialog, IDC_ON_CODE), kClothes);
    // Filling the boxes on opening must not count as an edit.
    EXPECT_EQ(norms._edited, 0);
    const struct {
      int id;
      const char* text;
    } typed[] = {{IDC_ON_M, "1,5"}, {IDC_ON_M1, "2е-3"}, {IDC_ON_V, "x"}, {IDC_ON_V1, "4"}, {IDC_ON_P1, "0.25"}};
    for (const auto& t : typed) D::Retype(&dialog, t.id, t.text);
    EXPECT_EQ(norms._edited, 1);
    D::Click(&dialog, IDOK);
  });
  EXPECT_EQ(window.DoModal(), IDOK);
  const OthNormRec& rec = oth_norm_v[0].TYPE_v[0].E_v[1];
  EXPECT_EQ(rec.M, 1.5);
  EXPECT_EQ(rec.M1, 0.002);
  EXPECT_EQ(rec.V, 0);
  EXPECT_EQ(rec.V1, 4);
  EXPECT_EQ(rec.P1, 0.25);
  // This box was not typed into, so it keeps the 0.5 copied from the first norm.
  EXPECT_EQ(rec.P, 0.5);
}

TEST_F(OthInvWindow, TheNormsWindowsWasteComesFromTheCatalogue) {
  // Leaves just the longer code, with "00" at the end, so the code shown has to come from the
  // catalogue.
  oth_norm_v[0].TYPE_v[0].E_v[0].F4 = "";
  oth_norm_v[0].TYPE_v[0].E_v[0].F = std::string(kOfficeWaste) + "00";
  // The first click takes this answer, and a picker closed without a choice must leave _edited at
  // 0. The second click takes the next answer and sets it.
  AnswerRefBook(REFBOOK_WASTE, -1);
  AnswerRefBook(REFBOOK_WASTE, 1, [](WasteRow& row) { row.F4 = kClothes; });
  COthNormDlg window;
  window._doc = kFirstNormDoc;
  window._type = kFirstNormType;
  window._source = kFirstNormRec;
  driver.OnModal(IDD_OTH_NORMS, [](CDialog& dialog) {
    auto& norms = static_cast<COthNormDlg&>(dialog);
    EXPECT_EQ(D::Text(&dialog, IDC_ON_CODE), kOfficeWaste);
    D::Click(&dialog, IDC_ON_WASTE);
    EXPECT_EQ(norms._edited, 0);
    D::Click(&dialog, IDC_ON_WASTE);
    EXPECT_EQ(norms._edited, 1);
    EXPECT_EQ(D::Text(&dialog, IDC_ON_CODE), kClothes);
    D::Click(&dialog, IDOK);
  });
  window.DoModal();
  EXPECT_EQ(oth_norm_v[0].TYPE_v[0].E_v[0].F4, kClothes);
}

// ---- The commands that open the window ----

namespace waste_openers {

enum : UINT { IDD_WASTE_OPENER_FRAME = 9421 };
// Registered while the namespace's variables are initialised, before the tests run, because a
// dialog can be created just from a known template. The frame has no controls; it serves as the
// parent of a page.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WASTE_OPENER_FRAME, "frame", WS_POPUP | WS_CAPTION, 0, 0, 640, 420, "MS Sans Serif", 8, {}});

// The site of the workspace for the lifetime of the object: one 2021 period, no inventory.
class SiteOfOnePeriod {
 public:
  // Copies the workspace globals before replacing them. The fixture does not cover these, so an
  // object of this class is needed in each test that opens the window from the card or the waste
  // page.
  SiteOfOnePeriod() : savedFile_(g_CurEnterpriseFile), savedPeriod_(g_CurPeriodIndex), savedChanged_(g_bDataChanged) {
    g_CurEnterpriseFile = EnterpriseFile();
    g_CurEnterpriseFile.OBJ.S = 52;
    PeriodData period;
    period.Y = 2021;
    period.K = 2;
    g_CurEnterpriseFile.OBJ.OTP_v = {period};
    g_CurPeriodIndex = 0;
  }
  // Also clears both openers that InstallWasteInventoryWindows sets, so they do not stay behind
  // for other tests.
  ~SiteOfOnePeriod() {
    g_CurEnterpriseFile = savedFile_;
    g_CurPeriodIndex = savedPeriod_;
    g_bDataChanged = savedChanged_;
    g_CardWindows.wasteInventory = nullptr;
    SetWasteInventoryWindow(nullptr);
  }

 private:
  EnterpriseFile savedFile_;
  int savedPeriod_;
  uint8_t savedChanged_;
};

}  // namespace waste_openers

TEST_F(OthInvWindow, TheWastePagesInventoryCommandOpensTheWindowAndTakesItsYear) {
  waste_openers::SiteOfOnePeriod site;
  InstallWasteInventoryWindows(dir_.path().c_str());
  // The windows nest: the frame's handler clicks the page's command, which opens this window, and
  // its Add opens the reference book. The queue order between different templates does not matter,
  // so the outermost handler can come last.
  driver.OnModal(IDD_OTH_INV, [](CDialog& dialog) {
    auto& window = static_cast<COthInvDlg&>(dialog);
    EXPECT_EQ(D::Text(&window, IDC_OI_TITLE), "Инвентаризация: 2021 год");
    // Visible because the call comes from the waste page with the period's year; opened from the
    // card, the same button is hidden.
    EXPECT_TRUE(window.GetDlgItem(IDC_OI_PAYMENT)->IsWindowVisible());
    auto& page = PageOf<CDlg_WasteSourcePage>(window);
    D::Click(&page, IDC_WS_ADD);
    D::Click(&window, IDC_OI_PAYMENT);
  });
  AnswerRefBook(REFBOOK_WASTE, 1, [](WasteRow& row) {
    row.F4 = kClothes;
    row.O = 4;
    row.M2 = 1.5;
  });
  CDialog frame(waste_openers::IDD_WASTE_OPENER_FRAME, nullptr);
  driver.OnModal(waste_openers::IDD_WASTE_OPENER_FRAME, [&](CDialog& shown) {
    COthodDlg page(&shown);
    page.Create(IDD_PAGE_WASTE, &shown);
    page.UpdatePage();
    // The page is filled and unlocked before the click so that its command can be used.
    page.SetPageLock(false);
    D::Click(&page, IDC_OT_INVENTORY);
    // Ends the frame, so that frame.DoModal returns and the results can be checked.
    shown.EndDialog(IDCANCEL);
  });
  frame.DoModal();
  const EnterpriseData& data = g_CurEnterpriseFile.OBJ;
  // One item, of the period's year: the page seeds no other year beside it.
  ASSERT_EQ(data.INV_OTH.size(), 1u);
  EXPECT_EQ(data.INV_OTH[0].Y, 2021);
  // Payment carries the year's waste over into the period's own rows, so the one waste added in
  // the inventory appears there too.
  ASSERT_EQ(data.OTP_v[0].OT.rows.size(), 1u);
  EXPECT_EQ(data.OTP_v[0].OT.rows[0].F4, kClothes);
  EXPECT_EQ(driver.Leftovers(), "");
}

// The card opens the inventory on its period's year, 2021, however late the calendar:
// an empty one is seeded with that year, one that holds it shows it whatever its place.
TEST_F(OthInvWindow, TheCardsWasteButtonOpensTheWindow) {
  waste_openers::SiteOfOnePeriod site;
  InstallWasteInventoryWindows(dir_.path().c_str());
  driver.OnModal(IDD_OTH_INV, [](CDialog& dialog) {
    auto& window = static_cast<COthInvDlg&>(dialog);
    EXPECT_EQ(D::Text(&window, IDC_OI_TITLE), "Инвентаризация: 2021 год");
    EXPECT_FALSE(window.GetDlgItem(IDC_OI_PAYMENT)->IsWindowVisible());
    // The seeded year comes with one source under the default name. Add makes a second, hence the
    // two checked after the window closes.
    EXPECT_EQ(window.m_sources.GetItemText(0, 1), "Источник образования отходов");
    D::Click(&window, IDC_OI_ADD);
    D::Click(&window, IDOK);
  });
  CDialog frame(waste_openers::IDD_WASTE_OPENER_FRAME, nullptr);
  driver.OnModal(waste_openers::IDD_WASTE_OPENER_FRAME, [&](CDialog& shown) {
    CDlg_EnterpriseCard card(&shown);
    card.Create(IDD_PAGE_GENERAL, &shown);
    D::Click(&card, IDC_EC_WASTE_INV);
    shown.EndDialog(IDCANCEL);
  });
  frame.DoModal();
  ASSERT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH.size(), 1u);
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH[0].Y, 2021);
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH[0].IST_v.size(), 2u);
  // OK with an added source also marks the whole enterprise file as changed.
  EXPECT_EQ(g_bDataChanged, 1);

  std::vector<WasteInventoryYear> held = InventoryOf(2024, {InventorySource(1, 0)});
  // The period's year is put after 2024, so finding it at index 1 shows a search by year and not
  // the first place.
  held.push_back(InventoryOf(2021, {InventorySource(7, 0)})[0]);
  g_CurEnterpriseFile.OBJ.INV_OTH = held;
  driver.OnModal(IDD_OTH_INV, [](CDialog& dialog) {
    auto& window = static_cast<COthInvDlg&>(dialog);
    EXPECT_EQ(D::Text(&window, IDC_OI_TITLE), "Инвентаризация: 2021 год");
    EXPECT_EQ(window._cur_year, 1);
    // Nothing was changed, so no answer to a question is prepared, and the inventory must keep its
    // two years with none added.
    D::Click(&window, IDCANCEL);
  });
  driver.OnModal(waste_openers::IDD_WASTE_OPENER_FRAME, [&](CDialog& shown) {
    CDlg_EnterpriseCard card(&shown);
    card.Create(IDD_PAGE_GENERAL, &shown);
    D::Click(&card, IDC_EC_WASTE_INV);
    shown.EndDialog(IDCANCEL);
  });
  frame.DoModal();
  EXPECT_EQ(g_CurEnterpriseFile.OBJ.INV_OTH.size(), 2u);
  EXPECT_EQ(driver.Leftovers(), "");
}

}  // namespace
