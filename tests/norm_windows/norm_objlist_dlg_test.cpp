// The objects of negative impact window driven as a user would, over a norm file in a
// temporary folder, with the cards it opens answered here.

#include <filesystem>
#include <functional>

#include "norm_test_frame.h"
#include "norms/windows/dlg_teh_oth_param.h"
#include "norms/windows/norm_obj_dlg.h"
#include "norms/windows/norm_objlist_dlg.h"
#include "platform/sys/file_system.h"
#include "refbooks/coef_ref.h"
#include "ui/list_window.h"
#include "workspace/pnoolr_param_dlg.h"

namespace norm_objlist_dlg_test {

using D = WinTestDriver;
using norm_test_frame::kInn;

// Runs the objects window against a norm file in a temporary folder and checks what is shown, what
// is kept in memory and what reaches the file. A test writes a store, sets the INN and the site on
// the dialog, then plays its steps through Run; WriteStore has to come first, because the window
// reads the file as it opens. Adding and editing save at once, while a deletion only marks the
// store and waits for OK or the next save. StoredNorms and ReadBytes therefore look at the file,
// and _GLOB_NORM at the memory.
class ObjListTest : public norm_test_frame::NormWindowTest {
 protected:
  int Run(std::function<void(CNorm_ObjList_Dlg&)> act) {
    driver.OnModal(IDD_NORM_OBJLIST, [&](CDialog& shown) { act(static_cast<CNorm_ObjList_Dlg&>(shown)); });
    // The dialog is a member, so a test can still read its fields after the window has ended.
    return static_cast<int>(dialog.DoModal());
  }
  // The next object card: its object, then what the user does there.
  void OnCard(std::function<void(CNorm_Obj_Dlg&)> act) {
    // Captures act by copy, because the handler runs at a later click, after OnCard has returned.
    driver.OnModal(IDD_NORM_OBJ, [act](CDialog& shown) { act(static_cast<CNorm_Obj_Dlg&>(shown)); });
  }
  CNorm_ObjList_Dlg dialog;
};

// The message of a norm file that could not be written.
std::string WriteFailure(const std::string& path) {
  return "Ошибка записи файла нормативов!\n\n" + ShownPath(path.c_str()).str();
}

// A change typed into the card's name, then OK.
void RenameAndClose(CNorm_Obj_Dlg& card, const char* name) {
  D::Retype(&card, IDC_NOBJ_NAME, name);
  D::Click(&card, IDOK);
}

TEST_F(ObjListTest, ShortInnLoadsNothing) {
  dialog._INN = "12345";
  // DoModal is called without a handler: the INN is refused before a window is shown.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"ИНН не верный!"});
  EXPECT_TRUE(dialog._GLOB_NORM.INN.IsEmpty());
}

TEST_F(ObjListTest, WithoutNormFileTheSiteGivesNameAndAddressAndOkWritesNothing) {
  dialog._INN = kInn;
  dialog._siteOBJ.YN = "ООО \"Площадка\"";
  dialog._siteOBJ.YA = "г. Тула";
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              EXPECT_EQ(D::Text(&d, IDC_NOL_NAME), "ООО \"Площадка\"");
              EXPECT_EQ(D::Text(&d, IDC_NOL_ADDRESS), "г. Тула");
              EXPECT_EQ(d.m_Objects.GetItemCount(), 0);
              EXPECT_EQ(d.m_Permits.GetItemCount(), 0);
              EXPECT_EQ(d.m_Reports.GetItemCount(), 0);
              EXPECT_FALSE(d.m_btnSetReg.IsWindowVisible());
              EXPECT_FALSE(d.m_btnDelReg.IsWindowVisible());
              // Filling in the name and address from the site is not a change, which is why OK has
              // nothing to write.
              EXPECT_EQ(d._GLOB_NORM._changed, 0);
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_FALSE(FileExists(NormFile().c_str()));
}

TEST_F(ObjListTest, RegistrationButtonsAndTheSelectedObject) {
  WriteStore(norm_test_frame::ExampleStore());
  // The register button follows the mode, the unregister button any RG from zero up, so 0 counts
  // as a number and -1 as none. RG also picks the row: 12 is found in row 0, while 0, -1 and 99
  // match no object and fall back to the last row.
  const struct {
    BYTE regMode;
    int32_t RG;
    int selected;
  } cases[] = {{1, 12, 0}, {0, 0, 1}, {1, -1, 1}, {0, 99, 1}};
  for (const auto& c : cases) {
    // A new dialog for each case, so that no selection or loaded store carries over.
    CNorm_ObjList_Dlg d;
    d._INN = kInn;
    d._bRegMode = c.regMode;
    d._siteOBJ.RG = c.RG;
    driver.OnModal(IDD_NORM_OBJLIST, [&](CDialog& shown) {
      auto& w = static_cast<CNorm_ObjList_Dlg&>(shown);
      EXPECT_EQ(w.m_btnSetReg.IsWindowVisible(), c.regMode == 1) << c.RG;
      EXPECT_EQ(w.m_btnDelReg.IsWindowVisible(), c.RG >= 0) << c.RG;
      EXPECT_EQ(w.m_Objects.GetSelected(), c.selected) << c.RG;
      EXPECT_EQ(w._sel_Obj_vPos, c.selected);
      D::Click(&w, IDCANCEL);
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
  }
}

TEST_F(ObjListTest, ListTextsShortYearsAndFullYearsInTheQuestion) {
  _NORM_STORE store = norm_test_frame::ExampleStore();
  _TEHO_REC unregistered;
  // No object has a part with this ID, so the report's object count in the list is 0.
  unregistered.ID = "r2";
  unregistered.S = Midnight(2024, 1, 1);
  unregistered.E = Midnight(2024, 12, 31);
  store.PNOOLR_v[0].TEHO_v.push_back(unregistered);
  WriteStore(store);
  dialog._INN = kInn;
  boxes.AnswerTo("Удалить сведения о Техническом отчете?\n\nПериод с 01.01.2024 по 31.12.2024", IDNO);
  Run([&](CNorm_ObjList_Dlg& d) {
    EXPECT_EQ(d.m_Objects.GetItemText(0, 1), "0012");
    EXPECT_EQ(d.m_Objects.GetItemText(0, 2), "10.03.2021");
    EXPECT_EQ(d.m_Objects.GetItemText(1, 2), "");  // not registered
    EXPECT_EQ(d.m_Permits.GetItemText(0, 1), "17-Р");
    EXPECT_EQ(d.m_Permits.GetItemText(0, 2), "01.01.22");
    EXPECT_EQ(d.m_Permits.GetItemText(0, 3), "31.12.26");
    EXPECT_EQ(d.m_Permits.GetItemText(0, 4), "1");
    ASSERT_EQ(d.m_Reports.GetItemCount(), 2);
    EXPECT_EQ(d.m_Reports.GetItemText(0, 1), "15.01.24");
    EXPECT_EQ(d.m_Reports.GetItemText(0, 4), "1");
    EXPECT_EQ(d.m_Reports.GetItemText(1, 1), "---");
    EXPECT_EQ(d.m_Reports.GetItemText(1, 4), "0");
    // The last report is selected on opening, so the deletion below concerns the unregistered one
    // without a click in the list.
    EXPECT_EQ(d.m_Reports.GetSelected(), 1);
    D::Click(&d, IDC_NOL_DEL_TO);
    D::Click(&d, IDCANCEL);
  });
  // As the last message it also shows that a declined deletion is no change: Cancel asked nothing
  // more.
  EXPECT_EQ(boxes.texts.back(), "Удалить сведения о Техническом отчете?\n\nПериод с 01.01.2024 по 31.12.2024");
}

TEST_F(ObjListTest, NewObjectTakesTheSiteDefaultsAndOkAddsItEditedOrNot) {
  // The defaults are global, so they are put back at the end for the tests that follow.
  const KoefDefault saved = _KOEF_DEFAULT;
  _KOEF_DEFAULT.d_oktmo = "28701000";
  WriteStore(norm_test_frame::ExampleStore());
  dialog._INN = kInn;
  // The example already has 12 and 13, so the search for a free number ends at 14.
  dialog._RegNum = 12;  // taken: the new object gets 14
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              OnCard([](CNorm_Obj_Dlg& card) {
                EXPECT_EQ(card._Obj_vPos, -1);
                EXPECT_EQ(card.p_curOBJ->R, 14);
                // The site has no name or address here, so the general words are used; with
                // _siteOBJ.N set, the new object takes that name.
                EXPECT_EQ(card.p_curOBJ->N, "Объект");
                EXPECT_EQ(card.p_curOBJ->A, "Адрес");
                EXPECT_EQ(card.p_curOBJ->M, "28701000");
                EXPECT_EQ(card.p_curOBJ->RI, "Петрова");
                D::Click(&card, IDOK);  // as proposed
              });
              D::Click(&d, IDC_NOL_ADD_OBJ);
              ASSERT_EQ(d.m_Objects.GetItemCount(), 3);
              EXPECT_EQ(d.m_Objects.GetItemText(2, 4), "Объект");
              OnCard([](CNorm_Obj_Dlg& card) { RenameAndClose(card, "Котельная"); });
              D::Click(&d, IDC_NOL_ADD_OBJ);
              ASSERT_EQ(d.m_Objects.GetItemCount(), 4);
              // The new object comes last and becomes the selected one.
              EXPECT_EQ(d.m_Objects.GetSelected(), 3);
              EXPECT_EQ(d.m_Objects.GetItemText(3, 4), "Котельная");
              // The window keeps the number of the object added last: 14 for the first, then 15.
              EXPECT_EQ(d._RegNum, 15);
              // A card closed with the cross adds nothing.
              OnCard([](CNorm_Obj_Dlg& card) { D::Click(&card, IDCANCEL); });
              D::Click(&d, IDC_NOL_ADD_OBJ);
              EXPECT_EQ(d.m_Objects.GetItemCount(), 4);
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  // Cancel asks nothing, because each added object was written as soon as its card was confirmed.
  EXPECT_TRUE(boxes.texts.empty());
  const _NORM_STORE stored = StoredNorms();
  ASSERT_EQ(stored.OBJ_v.size(), 4u);
  EXPECT_EQ(stored.OBJ_v[2].R, 14);
  EXPECT_EQ(stored.OBJ_v[2].N, "Объект");
  EXPECT_EQ(stored.OBJ_v[3].R, 15);
  EXPECT_EQ(stored.OBJ_v[3].N, "Котельная");
  _KOEF_DEFAULT = saved;
}

TEST_F(ObjListTest, EditingAnObjectSavesOrPutsTheCopyBack) {
  WriteStore(norm_test_frame::ExampleStore());
  dialog._INN = kInn;
  boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
  Run([&](CNorm_ObjList_Dlg& d) {
    OnCard([](CNorm_Obj_Dlg& card) {
      EXPECT_EQ(card._Obj_vPos, 1);
      D::Retype(&card, IDC_NOBJ_NAME, "Забыто");
      D::Click(&card, IDCANCEL);
    });
    D::Click(&d, IDC_NOL_EDIT_OBJ);
    // The card had changed the name in place and left it so; the window put back the copy made
    // before the card opened.
    EXPECT_EQ(d._GLOB_NORM.OBJ_v[1].N, "Склад");
    OnCard([](CNorm_Obj_Dlg& card) { RenameAndClose(card, "Склад № 2"); });
    D::Click(&d, IDC_NOL_EDIT_OBJ);
    EXPECT_EQ(d.m_Objects.GetItemText(1, 4), "Склад № 2");
    D::Click(&d, IDCANCEL);
  });
  // The window was closed with Cancel, so the new name can only have been written right after the
  // card's OK.
  EXPECT_EQ(StoredNorms().OBJ_v[1].N, "Склад № 2");
}

TEST_F(ObjListTest, DeletionsThatAreRefusedAndAReportDeletedWithItsParts) {
  const std::string before = WriteStore(norm_test_frame::ExampleStore());
  dialog._INN = kInn;
  boxes.AnswerTo("Удалить сведения о объекте?", IDYES);
  boxes.AnswerTo("Удалить сведения о Техническом отчете?\n\nПериод с 01.01.2023 по 31.12.2023", IDYES);
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              d.m_Objects.SelectItem(0);  // registered
              // The question comes before the check for registration, so even a yes ends in a
              // refusal.
              D::Click(&d, IDC_NOL_DEL_OBJ);
              EXPECT_EQ(d._GLOB_NORM.OBJ_v.size(), 2u);
              // A permit with linked objects is refused without a question, as the order of the
              // messages below shows.
              D::Click(&d, IDC_NOL_DEL_PNOOLR);  // object 12 is linked
              EXPECT_EQ(d._GLOB_NORM.PNOOLR_v.size(), 1u);
              D::Click(&d, IDC_NOL_DEL_TO);
              EXPECT_TRUE(d._GLOB_NORM.PNOOLR_v[0].TEHO_v.empty());
              // The deleted report is gone from memory only; OK is what writes the file.
              EXPECT_EQ(d._GLOB_NORM._changed, 1);
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{
                             "Удалить сведения о объекте?",
                             "Для удаления необходимо снять признак регистрации объекта!",
                             "Запрещено удалять сведения о разрешении при наличии связанных объектов.",
                             "Удалить сведения о Техническом отчете?\n\nПериод с 01.01.2023 по 31.12.2023",
                         }));
  const _NORM_STORE stored = StoredNorms();
  EXPECT_TRUE(stored.PNOOLR_v[0].TEHO_v.empty());
  EXPECT_EQ(stored.OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v.size(), 1u);  // the part stays
  EXPECT_NE(ReadBytes(NormFile()), before);
}

TEST_F(ObjListTest, DeletionIsDroppedByTheRegistrationResultAndWrittenByTheNextAdd) {
  const std::string before = WriteStore(norm_test_frame::ExampleStore());
  boxes.AnswerTo("Удалить сведения о объекте?", IDYES);
  dialog._INN = kInn;
  dialog._bRegMode = 1;
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              // The last object is selected on opening and is unregistered, so it may be deleted.
              D::Click(&d, IDC_NOL_DEL_OBJ);  // the unregistered last object
              EXPECT_EQ(d._GLOB_NORM.OBJ_v.size(), 1u);
              D::Click(&d, IDC_NOL_SET_REG);
            }),
            NOL_RESULT_SET_REG);
  // The window hands the caller the number of the selected object, which after the deletion is the
  // remaining 12.
  EXPECT_EQ(dialog._RegNum, 12);
  // Ending with a registration result does not save, so the deletion is lost with the window.
  EXPECT_EQ(ReadBytes(NormFile()), before);

  // A second window reads the file anew and finds object 13 there again.
  CNorm_ObjList_Dlg again;
  again._INN = kInn;
  boxes.AnswerTo("Удалить сведения о объекте?", IDYES);
  driver.OnModal(IDD_NORM_OBJLIST, [&](CDialog& shown) {
    auto& d = static_cast<CNorm_ObjList_Dlg&>(shown);
    D::Click(&d, IDC_NOL_DEL_OBJ);
    OnCard([](CNorm_Obj_Dlg& card) { RenameAndClose(card, "Новый"); });
    // Adding writes the whole store, and the pending deletion goes into the file with it.
    D::Click(&d, IDC_NOL_ADD_OBJ);
    D::Click(&d, IDC_NOL_DEL_REG);
  });
  EXPECT_EQ(again.DoModal(), NOL_RESULT_DEL_REG);
  const _NORM_STORE stored = StoredNorms();
  // Two objects remain: 12 and the new one. Object 13 is gone although the window did not end with
  // OK.
  ASSERT_EQ(stored.OBJ_v.size(), 2u);
  EXPECT_EQ(stored.OBJ_v[0].R, 12);
  EXPECT_EQ(stored.OBJ_v[1].N, "Новый");
}

// A new permit given an object (which writes the file) and then closed with the cross is
// gone from the list, the objects and the file; confirmed, it counts its object.
TEST_F(ObjListTest, ACancelledNewPermitLeavesNoTraceAndAConfirmedOneCountsItsObject) {
  WriteStore(norm_test_frame::ExampleStore());
  dialog._INN = kInn;
  auto addWithObject = [&](CNorm_ObjList_Dlg& d, int closeWith) {
    driver.OnModal(IDD_PNOOLR_PARAM, [&, closeWith](CDialog& shown) {
      // A far end date gives the permit a valid period, which OK requires.
      D::PickDate(&shown, IDC_PRM_END, 2037, 12, 31);
      // Set from inside the permit window, because the list opens on top of it.
      driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) {
        static_cast<ListWindow&>(list).m_nChosen = 1;  // "0013: Склад"
        list.EndDialog(IDOK);
      });
      D::Click(&shown, IDC_PRM_ADD_OBJECT);
      // Only the cross leads to this question; the permit has been changed by the date and the
      // object.
      if (closeWith == IDCANCEL) boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
      D::Click(&shown, closeWith);
    });
    D::Click(&d, IDC_NOL_ADD_PNOOLR);
  };
  Run([&](CNorm_ObjList_Dlg& d) {
    addWithObject(d, IDCANCEL);
    EXPECT_EQ(d.m_Permits.GetItemCount(), 1);
    EXPECT_EQ(d._GLOB_NORM._countPnoolrObj(d._GLOB_NORM.PNOOLR_v[0].ID), 1);
    EXPECT_TRUE(d._GLOB_NORM.OBJ_v[1].PNOOLR_OBJ_v.empty());
    // Read while the window is still open: adding the object had written the new permit, so
    // cancelling it has to write the file once more.
    EXPECT_EQ(StoredNorms().PNOOLR_v.size(), 1u);
    addWithObject(d, IDOK);
    ASSERT_EQ(d.m_Permits.GetItemCount(), 2);
    // The object counts once, so the cancelled attempt left no share behind.
    EXPECT_EQ(d.m_Permits.GetItemText(1, 4), "1");
    D::Click(&d, IDCANCEL);
  });
  const _NORM_STORE stored = StoredNorms();
  ASSERT_EQ(stored.PNOOLR_v.size(), 2u);
  EXPECT_EQ(stored.OBJ_v[1].PNOOLR_OBJ_v.size(), 1u);
}

// The first hour of the norms from the sites window: no period is open, the site has its
// reports. An object added as proposed is attached to a new permit, whose dates are the
// site's latest period; the permit names its object and the permits list counts it.
TEST_F(ObjListTest, AnAddedObjectIsAttachedToANewPermitDatedByTheSitesLatestPeriod) {
  // The open period is global state; it is set to none here and put back after the run.
  const int32_t savedIndex = g_CurPeriodIndex;
  g_CurPeriodIndex = -1;
  dialog._INN = kInn;
  dialog._siteOBJ.N = "Основная площадка";
  // The later year is added first, so a permit dated by the last entry would get 2023 instead of
  // the expected 2024.
  for (int16_t year : {2024, 2023}) {
    PeriodData& period = dialog._siteOBJ.OTP_v.emplace_back();
    period.Y = year;
    period.K = 5;
  }
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              OnCard([](CNorm_Obj_Dlg& card) { D::Click(&card, IDOK); });
              D::Click(&d, IDC_NOL_ADD_OBJ);
              ASSERT_EQ(d.m_Objects.GetItemCount(), 1);
              driver.OnModal(IDD_PNOOLR_PARAM, [&](CDialog& shown) {
                auto& permit = static_cast<C_Pnoolr_Param_dlg&>(shown);
                EXPECT_EQ(permit.p_curPNOOLR->S.GetTime(), Midnight(2024, 1, 1).GetTime());
                EXPECT_EQ(permit.p_curPNOOLR->E.GetTime(), Midnight(2024, 12, 31).GetTime());
                driver.OnModal(IDD_LIST_WINDOW, [](CDialog& list) {
                  auto& choice = static_cast<ListWindow&>(list);
                  // The entry is the number with four digits and the name. The first object of an
                  // empty store without a registration number shows as 0000.
                  EXPECT_EQ(choice.m_vItems.at(0).ni, "0000: Основная площадка");
                  choice.m_nChosen = 0;
                  list.EndDialog(IDOK);
                });
                D::Click(&shown, IDC_PRM_ADD_OBJECT);
                ASSERT_EQ(permit.m_Objects.GetItemCount(), 1);
                EXPECT_EQ(permit.m_Objects.GetItemText(0, 4), "Основная площадка");
                // The permit takes its text from the object attached to it.
                EXPECT_EQ(D::Text(&shown, IDC_PRM_ID), "Основная площадка");
                D::Click(&shown, IDOK);
                EXPECT_TRUE(permit.IsEnded());
              });
              D::Click(&d, IDC_NOL_ADD_PNOOLR);
              ASSERT_EQ(d.m_Permits.GetItemCount(), 1);
              EXPECT_EQ(d.m_Permits.GetItemText(0, 2), "01.01.24");
              EXPECT_EQ(d.m_Permits.GetItemText(0, 4), "1");  // "Объектов"
              D::Click(&d, IDOK);
            }),
            IDOK);
  g_CurPeriodIndex = savedIndex;
  // The message part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  const _NORM_STORE stored = StoredNorms();
  ASSERT_EQ(stored.OBJ_v.size(), 1u);
  ASSERT_EQ(stored.PNOOLR_v.size(), 1u);
  EXPECT_EQ(stored.OBJ_v[0].PNOOLR_OBJ_v.at(0).ID, stored.PNOOLR_v[0].ID);
}

TEST_F(ObjListTest, PermitsAndReportsThroughTheirWindows) {
  dialog._INN = kInn;
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              // No window is prepared for this click: without a permit there is nothing to attach
              // a report to, and a message comes instead.
              D::Click(&d, IDC_NOL_ADD_TO);
              driver.OnModal(IDD_PNOOLR_PARAM, [](CDialog& shown) {
                // The permit has its ID before its window opens, so objects can be linked to it
                // from there.
                EXPECT_EQ(static_cast<C_Pnoolr_Param_dlg&>(shown).p_curPNOOLR->ID.GetLength(), 32);
                shown.EndDialog(IDCANCEL);
              });
              D::Click(&d, IDC_NOL_ADD_PNOOLR);
              EXPECT_TRUE(d._GLOB_NORM.PNOOLR_v.empty());
              EXPECT_EQ(d.m_Permits.GetItemCount(), 0);
              // Ends the window from outside, so its own checks at OK do not run; only the list's
              // handling of the result is tested.
              driver.OnModal(IDD_PNOOLR_PARAM, [](CDialog& shown) { shown.EndDialog(IDOK); });
              D::Click(&d, IDC_NOL_ADD_PNOOLR);
              EXPECT_EQ(d.m_Permits.GetItemCount(), 1);
              // The permit exists but has no reports, which gives the second of the two messages.
              D::Click(&d, IDC_NOL_EDIT_TO);
              driver.OnModal(IDD_TEH_OTH_PARAM, [](CDialog& shown) { shown.EndDialog(IDCANCEL); });
              D::Click(&d, IDC_NOL_ADD_TO);
              EXPECT_EQ(d.m_Reports.GetItemCount(), 0);
              driver.OnModal(IDD_TEH_OTH_PARAM, [](CDialog& shown) {
                auto& report = static_cast<CDlgTehOthParam&>(shown);
                report.p_curTEHO->E = Midnight(2037, 12, 31);  // a valid period
                shown.EndDialog(IDOK);
              });
              D::Click(&d, IDC_NOL_ADD_TO);
              EXPECT_EQ(d.m_Reports.GetItemCount(), 1);
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Лимиты отсутствуют!", "Тех. отчеты отсутствуют!"}));
  const _NORM_STORE stored = StoredNorms();
  ASSERT_EQ(stored.PNOOLR_v.size(), 1u);
  // The window was cancelled, so the permit and the report were saved one by one when their
  // windows ended.
  EXPECT_EQ(stored.PNOOLR_v[0].TEHO_v.size(), 1u);
}

TEST_F(ObjListTest, FailedSaveKeepsTheChangeAndTheWindowOpen) {
  dialog._INN = kInn;
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              // The number is kept in the file before the card opens; the object's save fails.
              OnCard([&](CNorm_Obj_Dlg& card) {
                // Blocked only once the card is open. Done earlier, the save of the number would
                // fail and no card would appear.
                BlockSaving();
                RenameAndClose(card, "Котельная");
              });
              D::Click(&d, IDC_NOL_ADD_OBJ);
              EXPECT_EQ(d._GLOB_NORM._changed, 1);
              // OK tries the save again, and its failure keeps the window open with the change
              // still marked.
              D::Click(&d, IDOK);
              EXPECT_FALSE(d.IsEnded());
              EXPECT_EQ(d._GLOB_NORM._changed, 1);
              boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  const std::string failure = WriteFailure(dir_.path() + "blocked/" + kInn + "_nrm.xml");
  // One failure from the added object and one from OK; the question comes from Cancel, and a no
  // drops the change.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{failure, failure, "Данные изменены, сохранить?"}));
}

// A number the norm file cannot keep is given to no object: the card does not open.
TEST_F(ObjListTest, NoObjectIsAddedWhoseNumberTheFileCannotKeep) {
  dialog._INN = kInn;
  BlockSaving();
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              // No card handler is set, since the number is saved first and the failure ends the
              // adding there.
              D::Click(&d, IDC_NOL_ADD_OBJ);
              EXPECT_TRUE(d._GLOB_NORM.OBJ_v.empty());
              // Cancel asks nothing, so the failed attempt leaves no change marked.
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{WriteFailure(dir_.path() + "blocked/" + kInn + "_nrm.xml")});
}

// A folder where the norm file goes: the edit is told as not written, with the file's
// path, and stays in the window to be written or dropped on closing.
TEST_F(ObjListTest, AnEditThatCannotBeWrittenNamesTheFileAndStaysUnsaved) {
  WriteStore(norm_test_frame::ExampleStore());
  dialog._INN = kInn;
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              // Done after the window has loaded the file. The file has to go first, as a
              // directory cannot be created under a name in use, and a directory there makes
              // writing fail whatever rights the tests run with.
              std::filesystem::remove(NormFile());
              std::filesystem::create_directory(NormFile());
              OnCard([](CNorm_Obj_Dlg& card) { RenameAndClose(card, "Склад № 2"); });
              D::Click(&d, IDC_NOL_EDIT_OBJ);
              // The failed save does not undo the edit, unlike a cancelled card.
              EXPECT_EQ(d.m_Objects.GetItemText(1, 4), "Склад № 2");
              EXPECT_EQ(d._GLOB_NORM._changed, 1);
              boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{WriteFailure(NormFile()), "Данные изменены, сохранить?"}));
  EXPECT_TRUE(std::filesystem::is_directory(NormFile()));
}

TEST_F(ObjListTest, UnreadableNormFileOpensReadOnlyAndStaysAsItWas) {
  // No store is written in this test, so the folder for the file has to be made here.
  CreateFolderTree(_norm_patch);
  WriteBytes(NormFile(), "<NORM INN=");
  dialog._INN = kInn;
  EXPECT_EQ(Run([&](CNorm_ObjList_Dlg& d) {
              EXPECT_EQ(d.m_bReadOnly, 1);
              // Typed into a read-only window; the text must not reach the file through the OK
              // that follows.
              D::Type(&d, IDC_NOL_NAME, "x");
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  ASSERT_EQ(boxes.texts.size(), 1u);
  // rfind from position 0 tests the beginning only, as the rest of the message tells what went
  // wrong in reading.
  EXPECT_EQ(boxes.texts[0].rfind("Файл нормативов не прочитан: ", 0), 0u);
  // The broken text is kept byte for byte; a save here would replace what might still be recovered
  // by hand.
  EXPECT_EQ(ReadBytes(NormFile()), "<NORM INN=");
}

TEST_F(ObjListTest, ReadOnlyUsersLookAndOpenCardsButChangeNothing) {
  const std::string before = WriteStore(norm_test_frame::ExampleStore());
  // Role 0 is tried with nobody logged in, so a user without any role is held to the same limits.
  for (const int16_t role : {int16_t(ROLE_ACCOUNTANT), int16_t(ROLE_CONTROL), int16_t(0)}) {
    if (role == 0) LogOut();
    SetRole(role);
    boxes.texts.clear();
    CNorm_ObjList_Dlg d;
    d._INN = kInn;
    d._siteOBJ.RG = 12;
    driver.OnModal(IDD_NORM_OBJLIST, [&](CDialog& shown) {
      auto& w = static_cast<CNorm_ObjList_Dlg&>(shown);
      EXPECT_TRUE(w.m_Name.GetStyle() & ES_READONLY);
      EXPECT_FALSE(w.m_btnAddObj.IsWindowEnabled());
      // The edit button stays enabled because it is also the way to look at a card.
      EXPECT_TRUE(w.m_btnEditObj.IsWindowEnabled());
      w.OnBtnAddObj();
      w.OnBtnDelPnoolr();
      w.OnBtnDelTO();
      // Object 13 is unregistered, so only the missing rights can stop its deletion.
      w.m_Objects.SelectItem(1);
      w.OnBtnDelObj();
      EXPECT_EQ(w._GLOB_NORM.OBJ_v.size(), 2u);
      OnCard([](CNorm_Obj_Dlg& card) {
        EXPECT_EQ(card.m_bReadOnly, 1);
        // The read-only mode passes on to the card, which refuses by itself. Together with the
        // four calls above this gives the five messages expected below.
        card.OnBtnUnregister();
        D::Click(&card, IDOK);
      });
      D::Click(&w, IDC_NOL_EDIT_OBJ);
      D::Click(&w, IDOK);
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL) << role;
    EXPECT_EQ(boxes.texts, std::vector<std::string>(5, "Отсутствуют необходимые права.")) << role;
    EXPECT_EQ(ReadBytes(NormFile()), before) << role;
  }
}

}  // namespace norm_objlist_dlg_test
