// The screens of the stationary-sources page over an example period held in memory:
// rows under both permits with the uneven split, and the same period locked.

#include "calc/period_coefficients.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/air_pollutants.h"
#include "workspace/stac_dlg.h"
#include "workspace/workspace_page.h"

namespace stac_screens {

enum : UINT { IDD_STAC_FRAME = 9130 };

// The initialiser runs at program start, so the template is known before a frame asks for it by
// id. Its last member is empty: the frame has no controls of its own, and the page created in
// StacFrame::OnInitDialog fills it.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_STAC_FRAME, "1. Стационарные", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, kPageTabWidth, kPageTabHeight,
    "MS Sans Serif", 8, {}});

// The example site while a screen is taken, with the air pollutants its rows name.
class ExampleSection {
 public:
  // Builds the example in the same globals that the frame reads afterwards. The pollutant list is
  // kept aside first, because the entries below are appended to it and the destructor has to put
  // it back.
  ExampleSection() {
    g_bBatchMode = 1;
    pollutants_ = vozduh_v;
    const struct {
      int32_t code;
      const char* name;
      int16_t hazard;
    } books[] = {{301, "Азота диоксид", 3}, {304, "Азота оксид", 3}, {330, "Серы диоксид", 3},
                 {337, "Углерода оксид", 4}, {2908, "Пыль неорганическая: 70-20% SiO2", 3}};
    for (const auto& b : books) {
      PollutantRef ref;
      ref.cod = b.code;
      ref.name = b.name;
      ref.kl = b.hazard;
      ref.pdv = 52;
      ref.year = 2003;
      ref.p_16pdv = ref.p_17pdv = ref.p_18pdv = 138.8;
      vozduh_v.push_back(ref);
    }
    PeriodData period;
    period.Y = 2018;
    period.K = 5;
    period.KT = 2;
    period.VK = 1.0;
    StationaryBlock& st = period.ST;
    st.R = 1;
    st.RN = "52-15/0377";
    st.RD = CTime(2015, 12, 28, 0, 0, 0);
    st.RS = CTime(2016, 1, 1, 0, 0, 0);
    st.RE = CTime(2018, 6, 30, 0, 0, 0);
    st.ID = "3f2a9c1e-7b41-4d0a-9e51-0c6d2b8a1f77";
    st.NER = 1;
    st.R2 = 1;
    st.R2N = "52-18/0112";
    st.R2D = CTime(2018, 6, 15, 0, 0, 0);
    st.R2S = CTime(2018, 7, 1, 0, 0, 0);
    st.R2E = CTime(2025, 6, 30, 0, 0, 0);
    const struct {
      int32_t source;
      const char* name;
      int32_t code;
      // M is M1 + M2 in the rows 301, 337 and 2908, as 1.2 + 1.218 = 2.418; in 304 and 330 it is
      // larger, by 0.003 and 0.005. The zeros in p and v give empty cells, since
      // StationaryCellText shows no permitted amount of 0.
      double m, p, v, m1, p2, m2;
    } rows[] = {{1, "Котельная", 301, 2.418, 2.5, 0, 1.2, 2.4, 1.218},
                {1, "Котельная", 304, 0.393, 0.41, 0, 0.19, 0.4, 0.2},
                {1, "Котельная", 337, 6.75, 7.1, 0.5, 3.3, 7, 3.45},
                {2, "Сушильный барабан", 2908, 1.862, 1.2, 0.8, 0.9, 1.6, 0.962},
                {3, "Дизель-генератор", 330, 0.055, 0, 0, 0.02, 0.06, 0.03}};
    for (const auto& r : rows) {
      StationaryEmissionRow row;
      row.NI = r.source;
      row.NAMEI = r.name;
      row.C = r.code;
      row.M = r.m, row.P = r.p, row.V = r.v, row.M1 = r.m1, row.P2 = r.p2, row.M2 = r.m2;
      st.rows.push_back(row);
    }
    // A nonzero H_P makes the stated column show S_P as money; with 0 the cell reads "--".
    st.rows[3].H_P = 1;
    st.rows[3].S_P = 412.5;
    g_CurEnterpriseFile.OBJ.INN = "005260000001";
    g_CurEnterpriseFile.OBJ.OTP_v.push_back(period);
    g_CurPeriodIndex = 0;
  }
  // Only the pollutant list gets its earlier contents back. The other globals are set to fixed
  // values, so an enterprise that was open before is not restored.
  ~ExampleSection() {
    vozduh_v = pollutants_;
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    g_bBatchMode = 0;
  }

 private:
  std::vector<PollutantRef> pollutants_;
};

class StacFrame : public CDialog {
 public:
  explicit StacFrame(bool locked) : CDialog(IDD_STAC_FRAME, nullptr), page(nullptr), locked_(locked) {}
  // The page is created and sized before it is filled, and the coefficients are checked before
  // Refresh shows the period. The focus is placed before the sums line is renewed, because that
  // line is made for one current row.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.Create(IDD_PAGE_STATIONARY, this);
    CRect client;
    GetClientRect(&client);
    const CRect area = PageAreaOfTab(client);
    page.Resize(area.left, area.top, area.right, area.bottom);
    page.ShowWindow(SW_SHOW);
    CheckPeriodCoefficients(g_CurEnterpriseFile.OBJ.OTP_v[0]);
    page.Refresh();
    page.SetLock(locked_);
    page.m_Grid.SetFocusCell(GridCell{STAC_COL_M, 2});
    page.UpdateSumsLine();
    return TRUE;
  }
  CStacDlg page;

 private:
  bool locked_;
};

void TakePage(ScreenShot& shot) {
  // Declared before the frame, so it is destroyed after it: the page is gone before the example
  // data is cleared.
  ExampleSection section;
  StacFrame frame(false);
  shot.TakeModal(frame);
}

void TakeLockedPage(ScreenShot& shot) {
  ExampleSection section;
  StacFrame frame(true);
  shot.TakeModal(frame);
}

}  // namespace stac_screens

REGISTER_SCREEN("stationary_page", stac_screens::TakePage);
REGISTER_SCREEN("stationary_page_locked", stac_screens::TakeLockedPage);
