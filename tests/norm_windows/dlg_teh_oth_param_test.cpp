// The technical report window driven as a user would: a new report, its period and
// registration, and the objects' parts opened with "!".

#include <functional>

#include "norm_test_frame.h"
#include "norms/windows/dlg_teh_oth_param.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "platform/sys/file_system.h"

namespace dlg_teh_oth_param_test {

using D = WinTestDriver;
using norm_test_frame::kReportId;

// Runs the report window over a norm store held in memory and checks what its edits leave in the
// report, in the objects' parts and in the norm file. Run hands the window pointers into that
// store and plays the test's steps inside the modal loop, so a step's effect can be checked right
// after its click. OnPart has to be called before the click that opens an object's part, because
// that click returns only when the nested window has ended. The file is read back to tell a saved
// change from one that is only in memory.
CTime Today() {
  const CTime now = CTime::GetCurrentTime();
  return Midnight(now.GetYear(), now.GetMonth(), now.GetDay());
}

class ReportWindowTest : public norm_test_frame::NormWindowTest {
 protected:
  void SetUp() override {
    NormWindowTest::SetUp();
    store = norm_test_frame::ExampleStore();
    // Object 13 is covered too, without a part of the report; a third object is not.
    _PNOOLR_OBJ share;
    share.ID = norm_test_frame::kPermitId;
    // The share has no TO_OBJ_v entry, so object 13 is listed for the report but has no part yet.
    store.OBJ_v[1].PNOOLR_OBJ_v.push_back(share);
    store.OBJ_v.emplace_back().N = "Не в разрешении";
  }
  _TEHO_REC& report() { return store.PNOOLR_v[0].TEHO_v[0]; }
  int Run(_TEHO_REC& edited, std::function<void(CDlgTehOthParam&)> act) {
    CDlgTehOthParam window;
    window.p_GLOB_NORM = &store;
    window.p_curTEHO = &edited;
    window.p_PNOOLR = &store.PNOOLR_v[0];
    window.p_OBJ_v = &store.OBJ_v;
    window.m_bReadOnly = readOnly;
    // The handler is set before DoModal, which blocks until the window ends; capturing by
    // reference is enough, as act outlives the call.
    driver.OnModal(IDD_TEH_OTH_PARAM, [&](CDialog& shown) { act(static_cast<CDlgTehOthParam&>(shown)); });
    return static_cast<int>(window.DoModal());
  }
  // The next object window: its part gets a waste when changes are asked for.
  void OnPart(int result, bool change) {
    // Captures by copy, because the handler runs after OnPart has returned and its arguments are
    // gone.
    driver.OnModal(IDD_PNOOLR_TO, [=, this](CDialog& shown) {
      auto& window = static_cast<CPnoolrToDlg&>(shown);
      if (change) {
        window.p_CUR_TO->OOT_v.emplace_back().F4 = "73310001724";
        window.p_CUR_TO->_changed = 1;
      }
      EXPECT_EQ(window.m_bReadOnly, readOnly);
      shown.EndDialog(result);
    });
  }
  _NORM_STORE store;
  BYTE readOnly = 0;
};

TEST_F(ReportWindowTest, NewReportGetsAnIdAndTodayAndCancelAsksAtOnce) {
  _TEHO_REC fresh;
  boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
  EXPECT_EQ(Run(fresh, [&](CDlgTehOthParam& d) {
              EXPECT_EQ(fresh.ID.GetLength(), 32);
              // SpanIncluding returns the leading run of the given characters, so equality with
              // the whole ID means it holds nothing but lowercase hex digits.
              EXPECT_EQ(fresh.ID.SpanIncluding("0123456789abcdef"), fresh.ID);
              EXPECT_EQ(D::Text(&d, IDC_TOP_ID), fresh.ID);
              CTime shown;
              d.m_Start.GetTime(shown);
              EXPECT_EQ(shown.Format("%d.%m.%Y"), Today().Format("%d.%m.%Y"));
              d.m_End.GetTime(shown);
              EXPECT_EQ(shown.Format("%d.%m.%Y"), Today().Format("%d.%m.%Y"));
              EXPECT_EQ(fresh.S.GetTime(), Today().GetTime());
              EXPECT_EQ(D::Text(&d, IDC_TOP_PERMIT_NUMBER), "17");
              D::Click(&d, IDCANCEL);
            }),
            IDCANCEL);
  // Nothing was edited, yet closing asks: a new report counts as changed from the start.
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные изменены, сохранить?"});
}

TEST_F(ReportWindowTest, UnchangedReportEndsCancelled) {
  // OK without an edit gives IDCANCEL, so a caller can take IDOK to mean that there is something
  // to keep.
  EXPECT_EQ(Run(report(), [](CDlgTehOthParam& d) { D::Click(&d, IDOK); }), IDCANCEL);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(ReportWindowTest, PeriodRule) {
  // Length in days does not decide: the accepted period spans 729 days, the last refused one only
  // 366. That one touches three calendar years, 2021 to 2023, while the accepted one touches two.
  // A period of a single day is refused as well.
  const struct {
    int sy, sm, sd, ey, em, ed;
    bool accepted;
  } cases[] = {
      {2021, 5, 1, 2021, 5, 1, false},
      {2021, 1, 1, 2022, 12, 31, true},
      {2021, 12, 31, 2023, 1, 1, false},
  };
  for (const auto& c : cases) {
    boxes.texts.clear();
    // Each case edits a copy, so the store's report keeps its dates for the next case.
    _TEHO_REC edited = report();
    EXPECT_EQ(Run(edited,
                  [&](CDlgTehOthParam& d) {
                    D::PickDate(&d, IDC_TOP_START, c.sy, c.sm, c.sd);
                    D::PickDate(&d, IDC_TOP_END, c.ey, c.em, c.ed);
                    D::Click(&d, IDOK);
                    // A refused OK leaves the window open; IDABORT ends it with a code that
                    // neither OK nor Cancel gives.
                    if (!d.IsEnded()) d.EndDialog(IDABORT);
                  }),
              c.accepted ? IDOK : IDABORT)
        << c.sy << "-" << c.ey;
    EXPECT_EQ(boxes.texts, c.accepted ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Не корректный период отчета!"});
    // The picked start is in the record even when OK refused the period, so the dates are stored
    // on picking and not at OK.
    EXPECT_EQ(edited.S.GetTime(), Midnight(c.sy, c.sm, c.sd).GetTime());
  }
}

TEST_F(ReportWindowTest, RegistrationBoxAndDate) {
  Run(report(), [](CDlgTehOthParam& d) {
    EXPECT_EQ(d.m_chkRegistered.GetCheck(), BST_CHECKED);
    D::Click(&d, IDC_TOP_REGISTERED);
    D::Click(&d, IDOK);
  });
  // A zero DR means not registered, and the box follows from it at the next opening. Picking a
  // date is enough to register again, without a click on the box.
  EXPECT_EQ(report().DR.GetTime(), 0);
  Run(report(), [](CDlgTehOthParam& d) {
    EXPECT_EQ(d.m_chkRegistered.GetCheck(), BST_UNCHECKED);
    D::PickDate(&d, IDC_TOP_REG_DATE, 2024, 2, 20);
    D::Click(&d, IDOK);
  });
  EXPECT_EQ(report().DR.GetTime(), Midnight(2024, 2, 20).GetTime());
  Run(report(), [](CDlgTehOthParam& d) {
    EXPECT_EQ(d.m_chkRegistered.GetCheck(), BST_CHECKED);
    D::Click(&d, IDCANCEL);
  });
}

TEST_F(ReportWindowTest, CoveredObjectsOnlyAndANewPartAppendedAndSaved) {
  Run(report(), [&](CDlgTehOthParam& d) {
    ASSERT_EQ(d.m_Objects.GetItemCount(), 2);
    EXPECT_EQ(d.m_Objects.GetItemText(0, 3), "0012");
    EXPECT_EQ(d.m_Objects.GetItemText(0, 6), "1");
    EXPECT_EQ(d.m_Objects.GetItemText(1, 5), "Склад");
    EXPECT_EQ(d.m_Objects.GetItemText(1, 6), "-");
    EXPECT_EQ(d.m_Objects.GetSelected(), 1);
    OnPart(IDCANCEL, true);
    D::Click(&d, IDC_TOP_OPEN);
    // The waste was already added through p_CUR_TO, but a cancelled window leaves no new part
    // behind.
    EXPECT_TRUE(store.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v.empty());
    OnPart(IDOK, true);
    D::Click(&d, IDC_TOP_OPEN);
    EXPECT_EQ(d.m_Objects.GetItemText(1, 6), "1");
    EXPECT_EQ(d.m_Objects.GetSelected(), 1);
    D::Click(&d, IDOK);
  });
  const _NORM_STORE stored = StoredNorms();
  ASSERT_EQ(stored.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v.size(), 1u);
  // The part is tied to its report by the ID alone.
  EXPECT_EQ(stored.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v[0].ID, kReportId);
}

TEST_F(ReportWindowTest, AnExistingPartIsRestoredWhenItsWindowIsCancelled) {
  Run(report(), [&](CDlgTehOthParam& d) {
    d.m_Objects.SelectItem(0);
    OnPart(IDCANCEL, true);
    D::Click(&d, IDC_TOP_OPEN);
    // The window added a second waste; one waste here means that the part was put back as it was
    // before the window opened.
    EXPECT_EQ(store.OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v[0].OOT_v.size(), 1u);
    D::Click(&d, IDOK);
  });
  // The store was never written by the test, so a file here would mean that the cancelled part or
  // the unchanged report caused a save.
  EXPECT_FALSE(FileExists(NormFile().c_str()));
}

TEST_F(ReportWindowTest, ANewReportDroppedAfterAPartWasSavedLeavesThePart) {
  _TEHO_REC fresh;
  boxes.AnswerTo("Данные изменены, сохранить?", IDNO);
  Run(fresh, [&](CDlgTehOthParam& d) {
    OnPart(IDOK, true);
    D::Click(&d, IDC_TOP_OPEN);  // object 13, the last row
    D::Click(&d, IDCANCEL);
  });
  const _NORM_STORE stored = StoredNorms();
  // The one report is the example's own. Saving the part does not add the new report to the
  // permit, and dropping the report does not take the part back.
  EXPECT_EQ(stored.PNOOLR_v[0].TEHO_v.size(), 1u);
  ASSERT_EQ(stored.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v.size(), 1u);
  EXPECT_EQ(stored.OBJ_v[1].PNOOLR_OBJ_v[0].TO_OBJ_v[0].ID, fresh.ID);
}

TEST_F(ReportWindowTest, ReadOnlyChangesAndWritesNothing) {
  readOnly = 1;
  _TEHO_REC fresh;
  EXPECT_EQ(Run(fresh, [&](CDlgTehOthParam& d) {
              EXPECT_FALSE(d.m_Start.IsWindowEnabled());
              OnPart(IDOK, false);
              D::Click(&d, IDC_TOP_OPEN);
              D::Click(&d, IDOK);
            }),
            IDCANCEL);
  // In read-only mode even a new report gets no ID, and OK ends as a cancel.
  EXPECT_TRUE(fresh.ID.IsEmpty());
  EXPECT_FALSE(FileExists(NormFile().c_str()));
}

}  // namespace dlg_teh_oth_param_test
