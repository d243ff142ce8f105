// The object properties: the copy buttons, typing, the unknown municipality, and what
// OK and Отмена hand back.

#include <gtest/gtest.h>

#include "platform/win/test_driver.h"
#include "sites/windows/dlg_obj_prop.h"
#include "sites_test_support.h"
#include "ui/ref_book_host_dlg.h"

namespace {

using D = WinTestDriver;

// Scripts clicks in the object properties dialog and checks what is left in prop afterwards. The
// constructor fills the imported object and copies it to the base one, so both sides start equal
// and a test changes just the values it is about. Run registers the script before the modal call,
// because DoModal returns only once the dialog is closed.
class ObjectProperties : public ::testing::Test {
 protected:
  ObjectProperties() {
    prop.OBJ_imp.YN = "ООО \"Заря\"";
    prop.OBJ_imp.N = "Цех";
    prop.OBJ_imp.A = "ул. Луговая, 3";
    prop.OBJ_imp.M = "45000000001";
    prop.OBJ_imp.O = "45000000000";
    prop.OBJ_imp.ID_EO = "ab12";
    prop.OBJ_base = prop.OBJ_imp;
    prop.OBJ_base.INN = kSitesInn;
  }

  int Run(const std::function<void(CDialog&)>& act) {
    driver.OnModal(IDD_OBJ_PROP, act);
    return static_cast<int>(prop.DoModal());
  }

  CDlg_ObjProp prop;
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(ObjectProperties, EqualValuesAreReportedAndOkClosesAsCancelled) {
  EXPECT_EQ(Run([](CDialog& w) {
              EXPECT_EQ(D::Text(&w, IDC_PROP_ID_EO), "ab12");
              // M holds 45000000001, yet the unknown municipality leaves the OKTMO edit empty,
              // while OKATO still shows the stored O.
              EXPECT_EQ(D::Text(&w, IDC_PROP_PLACE), "НЕ ОПРЕДЕЛЕНО!");
              EXPECT_EQ(D::Text(&w, IDC_PROP_OKATO), "45000000000");
              EXPECT_EQ(D::Text(&w, IDC_PROP_OKTMO), "");
              for (int id : {int(IDC_PROP_ORG_COPY), int(IDC_PROP_NAME_COPY), int(IDC_PROP_ADDR_COPY),
                             int(IDC_PROP_OKTMO_COPY)})
                D::Click(&w, id);
              D::Click(&w, IDOK);
            }),
            IDCANCEL);
  // The organisation and name buttons share one text, so the first two entries are equal; the
  // order follows the clicks.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Названия одинаковые!", "Названия одинаковые!",
                                                   "Адреса одинаковые", "ОКТМО одинаковые"}));
  EXPECT_EQ(prop.b_changed, 0);
}

TEST_F(ObjectProperties, CopiesTheBaseValuesAndOkHandsThemBack) {
  prop.OBJ_base.N = "Цех № 2";
  prop.OBJ_base.M = "45000000002";
  prop.OBJ_base.O = "45000000009";
  prop.OBJ_base.S = 45;
  EXPECT_EQ(Run([](CDialog& w) {
              D::Click(&w, IDC_PROP_NAME_COPY);
              D::Click(&w, IDC_PROP_OKTMO_COPY);
              EXPECT_EQ(D::Text(&w, IDC_PROP_NAME), "Цех № 2");
              D::Click(&w, IDOK);
            }),
            IDOK);
  EXPECT_EQ(prop.OBJ_imp.N, "Цех № 2");
  // One click on the OKTMO copy button must bring O and S over too, as no other click here touches
  // them.
  EXPECT_EQ(prop.OBJ_imp.O, "45000000009");
  EXPECT_EQ(prop.OBJ_imp.S, 45);
}

TEST_F(ObjectProperties, WithoutABaseObjectNothingIsCopied) {
  // The key without its two leading zeros differs from kSitesInn, which is enough for the base
  // object to count as absent.
  prop.OBJ_base.INN = "7707083893";
  Run([](CDialog& w) {
    EXPECT_EQ(D::Text(&w, IDC_PROP_BASE_NAME), "");
    D::Click(&w, IDC_PROP_ORG_COPY);
    D::Click(&w, IDOK);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Объект в базе отсутствует!"});
}

TEST_F(ObjectProperties, TypedThenCancelledHandsNothingBack) {
  EXPECT_EQ(Run([](CDialog& w) {
              D::Retype(&w, IDC_PROP_ADDR, "ул. Новая, 1");
              D::Click(&w, IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(prop.b_changed, 0);
}

TEST_F(ObjectProperties, ThePickerClosedWithoutAChoiceChangesNothing) {
  // The picker opens while the properties dialog is still running, so its handler has to be
  // registered before Run. It ends with -1, no choice, and OK then finds nothing changed and
  // closes as cancelled.
  driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& books) { books.EndDialog(-1); });
  EXPECT_EQ(Run([](CDialog& w) {
              D::Click(&w, IDC_PROP_OKTMO_SEL);
              D::Click(&w, IDOK);
            }),
            IDCANCEL);
  EXPECT_EQ(prop.OBJ_imp.M, "45000000001");
}

}  // namespace
