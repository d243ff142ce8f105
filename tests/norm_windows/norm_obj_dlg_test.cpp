// The object card driven as a user would: its fields, its registration, and its shares of
// permits and report parts with the windows they open answered here.

#include <functional>

#include "norm_test_frame.h"
#include "norms/windows/norm_obj_dlg.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "refbooks/oktmo_spr.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"
#include "workspace/pnoolr_limit_dlg.h"

namespace norm_obj_dlg_test {

using D = WinTestDriver;
using norm_test_frame::kPermitId;
using norm_test_frame::kReportId;

// Runs the object card on an object of a store held in memory and checks which edits reach the
// object, which are refused and which write the norm file. The card works on the object in place,
// so a test can look at the store right after a click. Answers for the windows that the card opens
// are queued with ChooseEntry or driver.OnModal before the click that needs them, as that click
// returns only when the nested window has ended. Message boxes are answered through boxes, which
// also collects their texts in order.
class ObjCardTest : public norm_test_frame::NormWindowTest {
 protected:
  void SetUp() override {
    NormWindowTest::SetUp();
    store = norm_test_frame::ExampleStore();
  }
  // The card on the store's object at pos, or on fresh with pos -1.
  int Run(int pos, std::function<void(CNorm_Obj_Dlg&)> act) {
    CNorm_Obj_Dlg card;
    card.p_GLOB_NORM = &store;
    // A position of zero or more has to be a valid index of OBJ_v; with -1 the card works on
    // fresh, which stays outside the store.
    card.p_curOBJ = pos >= 0 ? &store.OBJ_v[pos] : &fresh;
    card._Obj_vPos = pos;
    driver.OnModal(IDD_NORM_OBJ, [&](CDialog& shown) { act(static_cast<CNorm_Obj_Dlg&>(shown)); });
    return static_cast<int>(card.DoModal());
  }
  // The next list window ends with the entry at position (IDOK), or is cancelled (-1).
  void ChooseEntry(int position, std::vector<_ID_NAME_ITEM>* shown = nullptr) {
    // Captures by copy, because the handler runs after ChooseEntry has returned. The vector that
    // shown points to has to live until the list window has ended.
    driver.OnModal(IDD_LIST_WINDOW, [=](CDialog& dialog) {
      auto& list = static_cast<ListWindow&>(dialog);
      if (shown) *shown = list.m_vItems;
      list.m_nChosen = position;
      list.EndDialog(position >= 0 ? IDOK : IDCANCEL);
    });
  }
  _NORM_STORE store;
  _NORM_OBJ fresh;
};

TEST_F(ObjCardTest, UnchangedOkEndsWithOkWhateverTheNumber) {
  store.OBJ_v[1].R = 12;  // a duplicate
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) { D::Click(&d, IDOK); }), IDOK);
  // Neither the duplicate 12 nor a number above 9999 is questioned, because OK on an untouched
  // card skips the number checks. An object with an old, odd number can thus be opened and closed
  // freely.
  store.OBJ_v[1].R = 12000;
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) {
              EXPECT_EQ(D::Text(&d, IDC_NOBJ_REG_NUM), "12000");
              EXPECT_EQ(D::Text(&d, IDC_NOBJ_INN), "7707083893");
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(store.OBJ_v[1]._changed, 0);
}

TEST_F(ObjCardTest, DuplicateNumberBlocksANewObjectButNotTheObjectItself) {
  // Object 13 in the store already has this number.
  fresh.R = 13;
  EXPECT_EQ(Run(-1, [](CNorm_Obj_Dlg& d) {
              // The phone is retyped only to make the card changed, so that OK runs the number
              // checks.
              D::Retype(&d, IDC_NOBJ_PHONE, "1");
              D::Click(&d, IDOK);
              EXPECT_FALSE(d.IsEnded());
              D::Retype(&d, IDC_NOBJ_REG_NUM, "14");
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Такой Регистрационный номер уже существует!"});
  EXPECT_EQ(fresh.R, 14);
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) {
              D::Retype(&d, IDC_NOBJ_PHONE, "2");
              D::Click(&d, IDOK);
            }),
            IDOK);
  // Still the one message from the first run: the object finds its own 13 in the store and does
  // not take it for a duplicate.
  EXPECT_EQ(boxes.texts.size(), 1u);
}

// The shown number is the INN padded with zeros to 12 digits, a hyphen and the object's number:
// 7707083893 and 12345 give 007707083893-12345. The date is the one the object already holds.
const char kRegisterStore[] =
    "Зарегистрировать объект?\n\nНазвание: Склад\nРег. №: 007707083893-12345\n\nДата регистрации: 10.03.2021";
const char kAbove9999[] = "Регистрационный номер превышает 9999\n\nПродолжить?";

TEST_F(ObjCardTest, NumberAbove9999IsQuestionedOnlyAtOk) {
  // Registration stops earlier without an inspector, so one is set here.
  store.OBJ_v[1].RI = "Иванова";
  boxes.AnswerTo(kRegisterStore, IDYES);
  boxes.AnswerTo(kAbove9999, IDNO);
  EXPECT_EQ(Run(1, [&](CNorm_Obj_Dlg& d) {
              D::Retype(&d, IDC_NOBJ_REG_NUM, "12345");
              D::Click(&d, IDC_NOBJ_REGISTER);
              // Only the registration question has come so far; a number above 9999 does not hold
              // up the registration.
              EXPECT_EQ(boxes.texts.size(), 1u);
              D::Click(&d, IDOK);
              EXPECT_FALSE(d.IsEnded());
              // The refusal is not remembered: the next OK asks the same question again, now
              // answered with yes. The typed number stays in the card in between.
              boxes.AnswerTo(kAbove9999, IDYES);
              D::Click(&d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{kRegisterStore, kAbove9999, kAbove9999}));
  const _NORM_OBJ& obj = store.OBJ_v[1];
  EXPECT_EQ(obj.R, 12345);
  EXPECT_EQ(obj.RC.GetLength(), 36);
  EXPECT_EQ(obj._changed, 1);
}

TEST_F(ObjCardTest, RegistrationNeedsAnInspector) {
  // An inspector made of spaces counts as none.
  store.OBJ_v[1].RI = "   ";
  Run(1, [](CNorm_Obj_Dlg& d) {
    D::Click(&d, IDC_NOBJ_REGISTER);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Не указан инспектор!"});
  EXPECT_TRUE(store.OBJ_v[1].RC.IsEmpty());
}

// The picker shows the date the object holds: none before the registration, and the
// registration's date after it.
TEST_F(ObjCardTest, ThePickerShowsOnlyTheDateTheObjectHolds) {
  _NORM_OBJ& obj = store.OBJ_v[1];
  // A default CTime is zero, which the card treats as no date.
  obj.RD = CTime();
  Run(1, [&](CNorm_Obj_Dlg& d) {
    CTime shown;
    EXPECT_EQ(d.m_RegDate.GetTime(shown), static_cast<DWORD>(GDT_NONE));
    // The question contains today's date, so it is answered without naming its text.
    boxes.answers = {IDYES};
    D::Click(&d, IDC_NOBJ_REGISTER);
    // The picker fills shown only when it holds a date, so the next check means nothing unless
    // this one passes.
    ASSERT_EQ(d.m_RegDate.GetTime(shown), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(shown.Format("%d.%m.%Y"), obj.RD.Format("%d.%m.%Y"));
    D::Click(&d, IDOK);
  });
  EXPECT_NE(obj.RD.GetTime(), 0);
  EXPECT_FALSE(obj.RC.IsEmpty());
}

TEST_F(ObjCardTest, NoDateShowsTodayAndNoLeavesTheObjectUnmarked) {
  _NORM_OBJ& obj = store.OBJ_v[1];
  obj.RD = CTime();
  const CString today = CTime::GetCurrentTime().Format("%d.%m.%Y");
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) {
              // No answer is prepared for the question, and the box's default does not register
              // the object.
              D::Click(&d, IDC_NOBJ_REGISTER);
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find(std::string("Дата регистрации: ") + today.GetString()), std::string::npos);
  // The object has received today's date although the registration did not go through. This is not
  // counted as a change, so Cancel closes the card without asking to save.
  EXPECT_NE(obj.RD.GetTime(), 0);
  EXPECT_EQ(obj._changed, 0);
  EXPECT_TRUE(obj.RC.IsEmpty());
}

TEST_F(ObjCardTest, UnregisteringKeepsNumberInspectorAndDateAndRegisteringAgainMakesANewCode) {
  _NORM_OBJ& obj = store.OBJ_v[0];
  // A copy, because the card empties obj.RC in place.
  const CString firstCode = obj.RC;
  boxes.AnswerTo("Снять регистрацию объекта?", IDYES);
  boxes.answers = {IDYES};  // the registration question
  Run(0, [&](CNorm_Obj_Dlg& d) {
    EXPECT_TRUE(d.m_btnUnregister.IsWindowVisible());
    EXPECT_FALSE(d.m_btnRegister.IsWindowVisible());
    EXPECT_FALSE(d.m_RegDate.IsWindowEnabled());
    EXPECT_FALSE(d.m_btnOktmo.IsWindowEnabled());
    EXPECT_FALSE(d.m_btnInspector.IsWindowEnabled());
    // While the object is registered its identifying fields are locked, but the phone can still be
    // edited. Edit boxes are locked by style and stay enabled; the picker and the buttons are
    // disabled.
    EXPECT_TRUE(d.GetDlgItem(IDC_NOBJ_NAME)->GetStyle() & ES_READONLY);
    EXPECT_FALSE(d.GetDlgItem(IDC_NOBJ_PHONE)->GetStyle() & ES_READONLY);
    D::Click(&d, IDC_NOBJ_UNREGISTER);
    // The code goes at once, not at OK, and the fields below stay so that registering again does
    // not need them typed anew.
    EXPECT_TRUE(obj.RC.IsEmpty());
    EXPECT_EQ(obj.R, 12);
    EXPECT_EQ(obj.RI, "Иванова");
    EXPECT_EQ(obj.RD.GetTime(), Midnight(2021, 3, 10).GetTime());
    EXPECT_TRUE(d.m_btnRegister.IsWindowVisible());
    EXPECT_TRUE(d.m_RegDate.IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(IDC_NOBJ_NAME)->GetStyle() & ES_READONLY);
    D::PickDate(&d, IDC_NOBJ_REG_DATE, 2022, 5, 6);
    D::Click(&d, IDC_NOBJ_REGISTER);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(obj.RC.GetLength(), 36);
  EXPECT_NE(obj.RC, firstCode);
  // Calling _makeRegCode again gives the same code, so it can be checked later against the object
  // and the INN.
  EXPECT_EQ(obj.RC, obj._makeRegCode(store.INN));
  EXPECT_EQ(obj.RD.GetYear(), 2022);
}

// The picker hands back a record of its own, as the OKTMO page does: that is the choice,
// and the card frees it; a cancelled picker changes nothing.
TEST_F(ObjCardTest, TheChosenMunicipalityIsTheOneThePickerHandsBack) {
  const CString before = store.OBJ_v[1].M;
  const int16_t subject = store.OBJ_v[1].S;
  // The cancelled run has to come first: the chosen one changes the object in place, and before
  // and subject would no longer match it.
  for (bool cancel : {true, false}) {
    Run(1, [&](CNorm_Obj_Dlg& d) {
      driver.OnModal(IDD_REF_BOOK_HOST, [&](CDialog& shown) {
        auto& host = static_cast<CRefBookHostDlg&>(shown);
        EXPECT_EQ(host.m_nMode, REFBOOK_OKTMO);
        if (!cancel) {
          // Allocated with new because the card deletes it; a record on the stack or a shared one
          // would break here.
          auto* handed = new _OKTMO_REC;
          handed->M = "22701000123";
          handed->N = "г Нижний Новгород";
          handed->subj = 52;
          // The pointer travels as an integer. In the cancelled run it is left unset, so the card
          // gets no record to free.
          host.transferStruct = reinterpret_cast<DWORD_PTR>(handed);
        }
        shown.EndDialog(cancel ? -1 : IDOK);
      });
      D::Click(&d, IDC_NOBJ_OKTMO_BTN);
      EXPECT_EQ(D::Text(&d, IDC_NOBJ_OKTMO), cancel ? before : CString("22701000123")) << cancel;
      EXPECT_EQ(d.p_curOBJ->M, cancel ? before : CString("22701000123")) << cancel;
      EXPECT_EQ(d.p_curOBJ->S, cancel ? subject : 52) << cancel;
      D::Click(&d, IDOK);
    });
  }
}

TEST_F(ObjCardTest, TypedAreaAndCountsAreStored) {
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) {
              // A space between digit groups is dropped and a comma is the decimal sign, so 2
              // 048,5 is stored as 2048.5. Text that is no number is stored as zero, and the
              // inspector loses the spaces around the name.
              D::Retype(&d, IDC_NOBJ_CATCHMENT, "2 048,5");
              D::Retype(&d, IDC_NOBJ_SEALED, "площадь");
              D::Retype(&d, IDC_NOBJ_STATIONARY, "14");
              D::Retype(&d, IDC_NOBJ_INSPECTOR, "  Сидоров  ");
              // The typed text is not reformatted while the card is open.
              EXPECT_EQ(D::Text(&d, IDC_NOBJ_CATCHMENT), "2 048,5");
              D::Click(&d, IDOK);
            }),
            IDOK);
  const _NORM_OBJ& obj = store.OBJ_v[1];
  EXPECT_DOUBLE_EQ(obj.SO, 2048.5);
  EXPECT_EQ(obj.SV, 0);
  EXPECT_EQ(obj.NS, 14);
  EXPECT_EQ(obj.RI, "Сидоров");
}

TEST_F(ObjCardTest, CancelAnsweredNoKeepsTheMark) {
  boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
  EXPECT_EQ(Run(1, [](CNorm_Obj_Dlg& d) {
              D::Retype(&d, IDC_NOBJ_CONTACT, "Кто-то");
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  // The card does not clear the mark when saving is declined; putting the old object back is left
  // to whoever opened the card.
  EXPECT_EQ(store.OBJ_v[1]._changed, 1);
}

TEST_F(ObjCardTest, ReadOnlyCardRefusesEveryChange) {
  SetRole(ROLE_ACCOUNTANT);
  const _NORM_OBJ before = store.OBJ_v[0];
  EXPECT_EQ(Run(0, [](CNorm_Obj_Dlg& d) {
              EXPECT_TRUE(d.GetDlgItem(IDC_NOBJ_PHONE)->GetStyle() & ES_READONLY);
              D::Click(&d, IDC_NOBJ_UNREGISTER);
              // The handlers are called directly, so each one has to check the rights itself,
              // whether or not its button can be clicked. With the click above this makes the nine
              // refusals counted below.
              d.OnBtnRegister();
              d.OnBtnInspector();
              d.OnBtnAddPnoolrData();
              d.OnBtnLinkPnoolr();
              d.OnBtnDelPnoolrData();
              d.OnBtnAddToData();
              d.OnBtnLinkTo();
              d.OnBtnDelToData();
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>(9, "Отсутствуют необходимые права."));
  EXPECT_EQ(store.OBJ_v[0].RC, before.RC);
  EXPECT_EQ(store.OBJ_v[0]._changed, 0);
}

// ---- Shares of permits and report parts ----

TEST_F(ObjCardTest, AShareWithoutPermitAndLinkingIt) {
  std::vector<_ID_NAME_ITEM> offered;
  boxes.AnswerTo("Включить объект в выбранное разрешение?", IDYES);
  Run(1, [&](CNorm_Obj_Dlg& d) {
    EXPECT_EQ(d.m_Permits.GetItemCount(), 0);
    // Entry 0 stands for no permit; the example's only permit follows as entry 1.
    ChooseEntry(0, &offered);
    D::Click(&d, IDC_NOBJ_ADD_SHARE);
    ASSERT_EQ(d.m_Permits.GetItemCount(), 1);
    EXPECT_EQ(d.m_Permits.GetItemText(0, 1), "--");
    EXPECT_EQ(d.m_Permits.GetItemText(0, 2), "--");
    std::vector<_ID_NAME_ITEM> reports;
    ChooseEntry(0, &reports);
    D::Click(&d, IDC_NOBJ_ADD_PART);
    // A share without a permit has no reports to choose from, so the only entry is the one for
    // data without a report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].ni, "Данные без отнесения к ТО ПНООЛР № 0");
    EXPECT_EQ(d.m_Reports.GetItemCount(), 1);
    // Now the permit itself is chosen; the share is relinked in place rather than replaced by a
    // new one.
    ChooseEntry(1);
    D::Click(&d, IDC_NOBJ_LINK_SHARE);
    EXPECT_EQ(d.m_Permits.GetItemText(0, 1), "17-Р");
    EXPECT_EQ(d.m_Reports.GetItemCount(), 1);  // the part stays with the share
    ChooseEntry(0);
    D::Click(&d, IDC_NOBJ_LINK_PART);  // already without report
    D::Click(&d, IDOK);
  });
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[1].ni, "№17-Р с 01.01.2022 по 31.12.2026");
  // Choosing the link that the part already has changes nothing and is told to the user.
  EXPECT_EQ(boxes.texts.back(), "Данные не изменены!");
  ASSERT_EQ(store.OBJ_v[1].PNOOLR_OBJ_v.size(), 1u);
  EXPECT_EQ(store.OBJ_v[1].PNOOLR_OBJ_v[0].ID, kPermitId);
  EXPECT_EQ(store.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v.size(), 1u);
  EXPECT_EQ(store.OBJ_v[1]._changed, 1);
}

TEST_F(ObjCardTest, ARemovedPermitShowsDashesAndTheLimitsWindowGetsThePermitYears) {
  Run(0, [&](CNorm_Obj_Dlg& d) {
    EXPECT_EQ(d.m_Permits.GetItemText(0, 1), "17-Р");
    EXPECT_EQ(d.m_Reports.GetItemText(0, 2), "15.01.24");
    driver.OnModal(IDD_PNOOLR_LIMIT, [](CDialog& shown) {
      auto& limits = static_cast<C_Pnoolr_Limit_dlg&>(shown);
      // The window receives the permit's period through the share. The years are counted from its
      // start: with 2022 as index 0, index 4 is 2026, the last covered year, and index 5 lies
      // outside and has no share.
      EXPECT_EQ(limits.m_PNOOLR_OBJ.period_S.GetTime(), Midnight(2022, 1, 1).GetTime());
      EXPECT_EQ(limits.m_PNOOLR_OBJ.period_E.GetTime(), Midnight(2026, 12, 31).GetTime());
      EXPECT_DOUBLE_EQ(limits.m_PNOOLR_OBJ.years[4].share, 1.0);
      EXPECT_EQ(limits.m_PNOOLR_OBJ.years[5].share, 0);
      limits.m_PNOOLR_OBJ.rows.emplace_back();
      limits.EndDialog(IDOK);
    });
    D::Click(&d, IDC_NOBJ_EDIT_SHARE);
    // The row added in the window reaches the store only through the card, which takes the
    // window's share over after OK.
    EXPECT_EQ(store.OBJ_v[0].PNOOLR_OBJ_v[0].rows.size(), 1u);
    // The permit disappears behind the card's back. The shares still name it by ID, so the
    // refilled lists keep their rows and show dashes where the permit or report is not found.
    store.PNOOLR_v.clear();
    d.fill_ObjPnoolrList(-1);
    EXPECT_EQ(d.m_Permits.GetItemText(0, 1), "--");
    EXPECT_EQ(d.m_Reports.GetItemText(0, 3), "---");
    D::Click(&d, IDCANCEL);
  });
}

TEST_F(ObjCardTest, AnEditedPartSavesTheStoreAndACancelledOneIsRestored) {
  _NORM_STORE saved = store;
  ASSERT_TRUE(saved.SaveNorms());
  store._read = saved._read;  // the window's store is the file as read
  Run(0, [&](CNorm_Obj_Dlg& d) {
    driver.OnModal(IDD_PNOOLR_TO, [](CDialog& shown) {
      auto& window = static_cast<CPnoolrToDlg&>(shown);
      window.p_CUR_TO->OOT_v.clear();
      window.p_CUR_TO->_changed = 1;
      shown.EndDialog(IDCANCEL);
    });
    D::Click(&d, IDC_NOBJ_EDIT_PART);
    // The window had emptied the list in place; after its cancel the part is back with its one
    // waste.
    EXPECT_EQ(store.OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v[0].OOT_v.size(), 1u);
    driver.OnModal(IDD_PNOOLR_TO, [](CDialog& shown) {
      auto& window = static_cast<CPnoolrToDlg&>(shown);
      window.p_CUR_TO->OOT_v.emplace_back().F4 = "73310001724";
      window.p_CUR_TO->_changed = 1;
      shown.EndDialog(IDOK);
    });
    D::Click(&d, IDC_NOBJ_EDIT_PART);
    // The card itself is cancelled, yet the confirmed part is in the file: a part is saved when
    // its window ends, not with the card.
    D::Click(&d, IDCANCEL);
  });
  EXPECT_EQ(store.OBJ_v[0]._changed, 0);  // the part edit does not mark the object
  EXPECT_EQ(StoredNorms().OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v[0].OOT_v.size(), 2u);
}

TEST_F(ObjCardTest, APartEditOfANewObjectSavesTheStoreWithoutIt) {
  _PNOOLR_OBJ share;
  // The part is put in before the share is copied into fresh; adding it to share afterwards would
  // not reach the object.
  share.TO_OBJ_v.emplace_back();
  fresh.PNOOLR_OBJ_v.push_back(share);
  fresh.R = 40;
  Run(-1, [&](CNorm_Obj_Dlg& d) {
    driver.OnModal(IDD_PNOOLR_TO, [](CDialog& shown) {
      static_cast<CPnoolrToDlg&>(shown).p_CUR_TO->_changed = 1;
      shown.EndDialog(IDOK);
    });
    D::Click(&d, IDC_NOBJ_EDIT_PART);
    D::Click(&d, IDOK);
  });
  // The save writes the store's own two objects. The new one is not among them, even after OK,
  // because adding it to the store is not the card's work.
  EXPECT_EQ(StoredNorms().OBJ_v.size(), 2u);
}

}  // namespace norm_obj_dlg_test
