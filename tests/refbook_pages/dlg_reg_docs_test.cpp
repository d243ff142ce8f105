// The regulatory document dialog: what OK refuses, the exclusion date shown only with an
// exclusion order, and a Cancel that leaves nothing to take back.

#include <gtest/gtest.h>

#include "platform/win/test_driver.h"
#include "refbooks/pages/dlg_reg_docs.h"
#include "test_support.h"

namespace {

using D = WinTestDriver;

TEST(DlgRegDocs, AnUntouchedDocumentClosesWithNothingToTakeBack) {
  WinTestDriver driver;
  MessageRecorder boxes;
  CDlg_RegDocs dialog;
  // The handler has to be registered before DoModal, which runs it while the dialog is shown and
  // returns only after the dialog has ended.
  driver.OnModal(IDD_REG_DOCS, [](CDialog& shown) { D::Click(&shown, IDOK); });
  // OK on an untouched document ends the dialog as a cancel, so a caller testing for IDOK sees no
  // edit to store.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(dialog._changed);
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST(DlgRegDocs, OkRefusesEachMissingPartInTurn) {
  WinTestDriver driver;
  MessageRecorder boxes;
  CDlg_RegDocs dialog;
  bool pickerShownWithNumber = false, pickerHiddenWithout = true;
  // One showing of the dialog takes five clicks on OK. The first four are refused with a message
  // each and leave it open, and a part is supplied or withdrawn between clicks. The fifth passes.
  driver.OnModal(IDD_REG_DOCS, [&](CDialog& shown) {
    EXPECT_FALSE(shown.GetDlgItem(IDC_REGDOC_EXCL_DATE)->IsWindowVisible());
    D::Type(&shown, IDC_REGDOC_EXCL_NUMBER, "12");
    pickerShownWithNumber = shown.GetDlgItem(IDC_REGDOC_EXCL_DATE)->IsWindowVisible();
    D::Click(&shown, IDOK);
    D::Type(&shown, IDC_REGDOC_GN, "52-00004-З-00300-030317");
    D::Click(&shown, IDOK);
    D::Type(&shown, IDC_REGDOC_NUMBER, "300");
    D::Click(&shown, IDOK);
    D::PickDate(&shown, IDC_REGDOC_DATE, 2017, 3, 3);
    // The document's number, order number and order date are all given by now. What is still
    // refused is the exclusion order "12", which has no date of its own.
    D::Click(&shown, IDOK);
    // Without the exclusion order its hidden date no longer counts.
    D::Retype(&shown, IDC_REGDOC_EXCL_NUMBER, "");
    D::PressKey(&shown, VK_BACK);
    pickerHiddenWithout = !shown.GetDlgItem(IDC_REGDOC_EXCL_DATE)->IsWindowVisible();
    D::Click(&shown, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(pickerShownWithNumber);
  EXPECT_TRUE(pickerHiddenWithout);
  // The texts stand in the order in which OK checks the parts. An exact match also shows that the
  // fifth click raised no message.
  const std::vector<std::string> expected = {"Не указан номер ГРОРО!", "Не указан номер приказа!",
                                             "Не указана дата приказа!", "Не указана дата приказа Исключения!"};
  EXPECT_EQ(boxes.texts, expected);
  EXPECT_TRUE(dialog._changed);
  // The picked day is stored as its midnight, without a time of day.
  EXPECT_EQ(dialog.doc.PT, Midnight(2017, 3, 3));
  EXPECT_EQ(dialog.doc.PN, "300");
  EXPECT_TRUE(dialog.doc.PNE.IsEmpty());
}

TEST(DlgRegDocs, CancelAfterAChangeAsksAndYesLeavesNothingChanged) {
  WinTestDriver driver;
  MessageRecorder boxes;
  // The answers are used up in order: No to the first question keeps the dialog open, Yes to the
  // second lets it close. That is why exactly two texts are expected below.
  boxes.answers = {IDNO, IDYES};
  CDlg_RegDocs dialog;
  dialog.doc.GN = "52-1";
  bool openAfterNo = false;
  driver.OnModal(IDD_REG_DOCS, [&](CDialog& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_REGDOC_GN), "52-1");
    D::Type(&shown, IDC_REGDOC_GN, "7");
    D::Click(&shown, IDCANCEL);
    openAfterNo = shown.IsWindowVisible();
    D::Click(&shown, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(openAfterNo);
  // The field was edited, yet after a confirmed Cancel the flag is down again, so a caller relying
  // on it saves nothing.
  EXPECT_FALSE(dialog._changed);
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], "Данные изменены!\n\nВыйти без сохранения изменений?");
}

}  // namespace
