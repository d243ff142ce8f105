// The machining editor's element dialog: titles and fields by level, the order of OK's
// checks, the owner's refusal and the two units of a substance's emission.

#include <gtest/gtest.h>

#include "common/number_format.h"
#include "inventory/air/methods/windows/dlg_obr_met_item_props.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

namespace {

using D = WinTestDriver;

// An owner that refuses the numbers it holds and says so as the editor does.
struct Owner : ObrMetItemOwner {
  std::vector<int32_t> taken;
  std::vector<std::pair<int, int32_t>> asked;
  bool AcceptItemCode(int level, int32_t number) override {
    // Recorded before the decision, so refused numbers appear in the list too.
    asked.emplace_back(level, number);
    for (int32_t t : taken)
      if (t == number) {
        // The owner explains the refusal itself; the dialog then just stays open.
        AfxMessageBox("Такой код уже существует!", MB_OK);
        return false;
      }
    return true;
  }
};

// Shows the dialog, lets act work on its controls and returns the modal result.
int RunItemProps(WinTestDriver& driver, CDlg_ObrMetItemProps& dialog, const std::function<void(CDialog&)>& act) {
  driver.OnModal(IDD_OBR_MET_ITEM_PROPS, [&act](CDialog& shown) {
    act(shown);
    // A value that is neither IDOK nor IDCANCEL, so a dialog that act left open cannot be mistaken
    // for one that the user closed.
    if (!shown.IsEnded()) shown.EndDialog(-5);
  });
  return static_cast<int>(dialog.DoModal());
}

// One dialog serves all five levels: the level picks the noun of the title and the visible fields,
// the mode picks the verb.
TEST(ObrMetItemProps, TitleAndFieldsByLevelAndMode) {
  WinTestDriver driver;
  const struct {
    int level;
    uint8_t add;
    const char* title;
    bool values, grinding;
  } cases[] = {
      {kObrMetProcess, 1, "ДОБАВЛЕНИЕ Процесса", false, false},
      {kObrMetOperation, 0, "РЕДАКТИРОВАНИЕ Операции", false, false},
      {kObrMetEquipment, 1, "ДОБАВЛЕНИЕ Оборудования", false, true},
      {kObrMetFeature, 0, "РЕДАКТИРОВАНИЕ Характеристики", false, false},
      {kObrMetSubstance, 0, "РЕДАКТИРОВАНИЕ Вещества", true, false},
  };
  for (const auto& c : cases) {
    CDlg_ObrMetItemProps dialog;
    // Level, mode, flag and name are set before the dialog is shown, because it builds its title
    // and fields from them.
    dialog.m_item.kind = c.level;
    dialog.m_bAddMode = c.add;
    // Set for each level, although the check box is shown for equipment alone.
    dialog.m_nFlagS = 1;
    dialog.m_item.N = "Шлифование";
    RunItemProps(driver, dialog, [&c](CDialog& shown) {
      EXPECT_EQ(D::Text(&shown, IDC_OMI_TITLE), c.title);
      EXPECT_EQ(D::Text(&shown, IDC_OMI_NUMBER), "0");
      EXPECT_EQ(D::Text(&shown, IDC_OMI_NAME), "Шлифование");
      for (int id : {IDC_OMI_GS, IDC_OMI_MGS, IDC_OMI_GS_LABEL, IDC_OMI_MGS_LABEL})
        EXPECT_EQ(shown.GetDlgItem(id)->IsWindowVisible() != FALSE, c.values) << c.level;
      EXPECT_EQ(shown.GetDlgItem(IDC_OMI_GRINDING)->IsWindowVisible() != FALSE, c.grinding) << c.level;
      if (c.grinding) {
        EXPECT_EQ(shown.IsDlgButtonChecked(IDC_OMI_GRINDING), 1u);
      }
      // For a substance the typing must have no effect, so the old name is still there afterwards.
      D::Retype(&shown, IDC_OMI_NAME, "Другое");
      EXPECT_EQ(D::Text(&shown, IDC_OMI_NAME), c.values ? "Шлифование" : "Другое");  // read-only for a substance
    });
  }
}

// The order is: nothing changed, then a missing number, then the owner's decision. A check that
// fails leaves the dialog open.
TEST(ObrMetItemProps, OkChecksInOrder) {
  WinTestDriver driver;
  MessageRecorder boxes;
  Owner owner;
  owner.taken = {7};
  CDlg_ObrMetItemProps untouched;
  untouched.m_pOwner = &owner;
  untouched.m_item.kind = kObrMetProcess;
  untouched.m_item.I = 7;  // taken, but nothing was changed
  // OK without a change ends like Cancel. The owner is not asked, so the taken number 7 raises no
  // message.
  EXPECT_EQ(RunItemProps(driver, untouched, [](CDialog& shown) { D::Click(&shown, IDOK); }), IDCANCEL);

  CDlg_ObrMetItemProps dialog;
  dialog.m_pOwner = &owner;
  dialog.m_item.kind = kObrMetOperation;
  dialog.m_bAddMode = 1;
  EXPECT_EQ(RunItemProps(driver, dialog,
                [](CDialog& shown) {
                  // The number is still 0, which counts as not given. The owner is not asked about
                  // it, as its list below shows.
                  D::Retype(&shown, IDC_OMI_NAME, "Точение");
                  D::Click(&shown, IDOK);
                  EXPECT_FALSE(shown.IsEnded());
                  D::Retype(&shown, IDC_OMI_NUMBER, "7");
                  D::Click(&shown, IDOK);
                  EXPECT_FALSE(shown.IsEnded());  // the owner refused: still open for correction
                  D::Retype(&shown, IDC_OMI_NUMBER, "8");
                  D::Click(&shown, IDOK);
                }),
            IDOK);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не указан код!", "Такой код уже существует!"}));
  // Just the two real numbers reached the owner, together with the level that they are meant for.
  EXPECT_EQ(owner.asked, (std::vector<std::pair<int, int32_t>>{{kObrMetOperation, 7}, {kObrMetOperation, 8}}));
  // The item holds the number that was accepted last, not the refused 7.
  EXPECT_EQ(dialog.m_item.I, 8);
  EXPECT_EQ(dialog.m_item.N, "Точение");
}

// The two fields show one value, and typing in either rewrites the other: 0.25 g is 250 mg, and 4
// mg is 0.004 g.
TEST(ObrMetItemProps, EmissionInGramsAndMilligrams) {
  WinTestDriver driver;
  CDlg_ObrMetItemProps dialog;
  dialog.m_item.kind = kObrMetSubstance;
  // A number other than 0 is needed for OK to get past its first check.
  dialog.m_item.I = 3;
  SetSprItemValue(dialog.m_item, 0.002);
  RunItemProps(driver, dialog, [](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_OMI_GS), FormatNumber(0.002));
    EXPECT_EQ(D::Text(&shown, IDC_OMI_MGS), "2");
    D::Retype(&shown, IDC_OMI_GS, "0,25");
    EXPECT_EQ(D::Text(&shown, IDC_OMI_MGS), "250");
    D::Retype(&shown, IDC_OMI_MGS, "4");
    EXPECT_EQ(D::Text(&shown, IDC_OMI_GS), FormatNumber(0.004));
    // The comma and the exponent are read together, giving 0.0015, which OK stores in grams.
    D::Retype(&shown, IDC_OMI_GS, "1,5е-3");
    D::Click(&shown, IDOK);
  });
  EXPECT_DOUBLE_EQ(SprItemValue(dialog.m_item), 0.0015);
}

// Switching the box is a change by itself: OK returns IDOK although number and name are untouched.
// No owner is set here, and the dialog accepts the number without one.
TEST(ObrMetItemProps, TheEquipmentBoxSetsTheFlag) {
  WinTestDriver driver;
  CDlg_ObrMetItemProps dialog;
  dialog.m_item.kind = kObrMetEquipment;
  dialog.m_item.I = 2;
  dialog.m_nFlagS = 1;
  EXPECT_EQ(RunItemProps(driver, dialog,
                [](CDialog& shown) {
                  // The box starts checked from flag 1, so one click clears it.
                  D::Click(&shown, IDC_OMI_GRINDING);
                  D::Click(&shown, IDOK);
                }),
            IDOK);
  EXPECT_EQ(dialog.m_nFlagS, 0);
}

}  // namespace
