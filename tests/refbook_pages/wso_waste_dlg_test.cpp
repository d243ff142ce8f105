// The licensed-waste dialog and its place dialog: the catalogue's view of the waste, the
// duplicate question, the refusals of a place, and the OKTMO picker started from the
// region's default without touching the place until a choice is made.

#include <gtest/gtest.h>

#include "facility_page_fixture.h"
#include "refbooks/pages/wso_place_dlg.h"
#include "refbooks/pages/wso_waste_dlg.h"

namespace {

using D = WinTestDriver;

class WsoWaste : public FacilityPageTest {};

// The order matters: the lamps are at index 1, which the duplicate question reports as position 2.
std::vector<_FKKO_REC> TwoWastes() {
  _FKKO_REC office, lamps;
  office.F4 = "73310001724";
  lamps.F4 = "47110101521";
  return {office, lamps};
}

TEST_F(WsoWaste, ShowsTheCatalogueEntryAndItsPlaces) {
  CWsoWasteDlg dialog;
  // Only the old code F is set. The dialog finds the current code through the catalogue and stores
  // it in F4, which the last check reads after a cancel.
  dialog.waste.F = "3533010013011";  // an old code the catalogue names without doubt
  _FKKO_SUB known, unknown;
  known.S = 52;
  known.O = "22203501000";
  // L1 and L4 together give the "С,Т" in the places' column 3.
  known.L1 = known.L4 = 1;
  unknown.S = 52;
  // No district has this code, so the row shows "---" for the name and is still listed.
  unknown.O = "22999999999";
  unknown.L6 = 1;
  dialog.waste.ai_v = {known, unknown};
  driver_.OnModal(IDD_WSO_WASTE, [&](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_WASTE_CODE), "47110101521");
    EXPECT_FALSE(shown.GetDlgItem(IDC_WASTE_SN)->IsWindowVisible());
    ASSERT_EQ(dialog.m_Places.GetItemCount(), 2);
    EXPECT_EQ(dialog.m_Places.GetItemText(0, 2), "Арзамасский район");
    EXPECT_EQ(dialog.m_Places.GetItemText(0, 3), "С,Т");
    EXPECT_EQ(dialog.m_Places.GetItemText(1, 2), "---");
    EXPECT_EQ(dialog.m_Places.GetSelected(), -1);
    shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(dialog.waste.F4, "47110101521");
}

TEST_F(WsoWaste, AChangedDuplicateAsksWithItsPositionAndAnUnchangedOneNever) {
  const std::vector<_FKKO_REC> list = TwoWastes();
  {
    CWsoWasteDlg dialog;
    dialog.waste.F4 = "47110101521";
    dialog._list = &list;
    // Two answers for the same text are used up in order: No on the first OK, which keeps the
    // dialog open, and Yes on the second, which accepts the duplicate.
    messages_.AnswerTo("Такой отход уже имеется в списке!\n- позиция 2\n\nПродолжить?", IDNO);
    messages_.AnswerTo("Такой отход уже имеется в списке!\n- позиция 2\n\nПродолжить?", IDYES);
    int openAfterNo = 0;
    driver_.OnModal(IDD_WSO_WASTE, [&](CDialog& shown) {
      // Changes the record before OK; the second half of the test, where nothing is typed, gets no
      // question.
      D::Retype(&shown, IDC_WASTE_OZ, "3");
      D::Click(&shown, IDOK);
      // Taken between the two clicks, since the second one closes the dialog.
      openAfterNo = shown.IsWindowVisible();
      D::Click(&shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dialog.waste.OZ, 3);
    EXPECT_EQ(messages_.texts.size(), 2u);
  }
  messages_.texts.clear();
  CWsoWasteDlg edited;
  edited.waste = list[0];
  edited._pos = 1;  // the other entry has the code too
  edited.waste.F4 = "47110101521";
  edited._list = &list;
  driver_.OnModal(IDD_WSO_WASTE, [](CDialog& shown) { D::Click(&shown, IDOK); });
  EXPECT_EQ(edited.DoModal(), IDOK);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(WsoWaste, APlaceNeedsAnActivityAndACode) {
  CWsoPlaceDlg dialog;
  driver_.OnModal(IDD_WSO_PLACE, [&](CDialog& shown) {
    D::Click(&shown, IDOK);
    // The activity boxes have consecutive ids, so L1 + 3 is the box for L4.
    D::Click(&shown, IDC_PLACE_L1 + 3);
    D::Type(&shown, IDC_PLACE_ADDRESS, "ул. Мира, 1");
    // With an activity given the check moves on to the code: an address does not replace it.
    D::Click(&shown, IDOK);
    ChooseMunicipality("22603101001", "22203501000", "г Арзамас");
    D::Click(&shown, IDC_PLACE_PICK);
    EXPECT_EQ(D::Text(&shown, IDC_PLACE_NAME), "г Арзамас");
    // The pick has filled in the code, the OKTMO and the region, so this OK passes without a
    // message.
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected = {"Не указан способ обращения с отходом!", "Не указан ОКАТО!"};
  EXPECT_EQ(messages_.texts, expected);
  EXPECT_EQ(dialog.place.L4, 1);
  EXPECT_EQ(dialog.place.A, "ул. Мира, 1");
  EXPECT_EQ(dialog.place.O, "22203501000");
  EXPECT_EQ(dialog.place.oktmo, "22603101001");
  EXPECT_EQ(dialog.place.S, 52);
}

TEST_F(WsoWaste, ACancelledPickerLeavesAPlaceWithoutCodeAsItWas) {
  CWsoPlaceDlg dialog;
  dialog.place.L2 = 1;
  _OKTMO_REC started;
  OnHost(REFBOOK_OKTMO, [&](CRefBookHostDlg& host) {
    // Copied while the picker is open, because the struct behind transferStruct belongs to the
    // caller.
    started = *reinterpret_cast<_OKTMO_REC*>(host.transferStruct);
    host.EndDialog(-1);
  });
  driver_.OnModal(IDD_WSO_PLACE, [&](CDialog& shown) {
    D::Click(&shown, IDC_PLACE_PICK);
    EXPECT_TRUE(D::Text(&shown, IDC_PLACE_CODE).IsEmpty());
    shown.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  // The place has no code of its own, so the picker starts from the region's default municipality.
  EXPECT_EQ(started.M, "22603101001");
  EXPECT_EQ(started.subj, 52);
  // The default went only to the picker. Had it been put into the place first, cancelling would
  // leave a code and a region nobody chose.
  EXPECT_TRUE(dialog.place.O.IsEmpty());
  EXPECT_EQ(dialog.place.S, 0);
  EXPECT_FALSE(dialog._changed);
}

}  // namespace
