// The screens of the water-discharges page and the mobile-sources page, over an example
// period held in memory with example reference entries.

#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/fuels.h"
#include "refbooks/water_pollutants.h"
#include "workspace/fuel_grid_dlg.h"
#include "workspace/sbros_dlg.h"
#include "workspace/workspace_page.h"

namespace sections_screens {

enum : UINT { IDD_SECTIONS_FRAME = 9132 };

// The constant exists for its initializer, which registers the frame's template at program start,
// before a SectionFrame can ask for it. The template has no controls of its own, because the page
// is created inside it as a child.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SECTIONS_FRAME, "Страница", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, kPageTabWidth, kPageTabHeight,
    "MS Sans Serif", 8, {}});

// The limits are derived from the one norm: a pds of 0.5 gives V 0.75, V2 0.6 and V3 0.5, so the
// three permits show different figures.
DischargeRow ExampleDischarge(int32_t outlet, const char* name, int32_t code, double mass, double pds) {
  DischargeRow row;
  row.NV = outlet;
  row.NAMEV = name;
  row.C = code;
  row.M = mass;
  row.P = pds;
  row.V = pds * 1.5;
  row.P2 = pds;
  row.V2 = pds * 1.2;
  row.P3 = pds;
  row.V3 = pds;
  return row;
}

MobileSourceRow ExampleFuel(int16_t fuel, double amount, int16_t vehicles, int16_t kind) {
  MobileSourceRow row;
  row.C = fuel;
  row.M = amount;
  row.UN = vehicles;
  // Kind 0 stands for a fuel line without a vehicle kind, and UC follows from it so that the two
  // cannot disagree.
  row.UC = kind != 0 ? 1 : 0;
  row.UTS = kind;
  return row;
}

// The example site and reference entries while a screen is taken.
class ExampleSection {
 public:
  // Copies the three reference books before replacing their contents; the destructor puts the
  // copies back. The object therefore has to outlive every window that reads the books or the
  // current period.
  ExampleSection() : refs_(voda_v), fuels_(topl_v), kinds_(topl_ts_v) {
    g_bBatchMode = 1;
    const struct {
      int32_t code;
      const char* name;
    } pollutants[] = {{2, "Азот аммонийный"}, {7, "Нефтепродукты (нефть)"}, {9, "Взвешенные вещества"},
                      {11, "Сульфат-анион (сульфаты)"}};
    voda_v.clear();
    for (const auto& p : pollutants) {
      WaterPollutantRef ref;
      ref.ind = p.code;
      ref.name = p.name;
      ref.pds = 5000;
      ref.vss = 25000;
      ref.p_18pdv = 5000;
      voda_v.push_back(ref);
    }
    topl_v.clear();
    for (const auto& [code, name] : {std::pair{1, "Бензин"}, std::pair{2, "Дизельное топливо"}}) {
      FuelRef fuel;
      fuel.ind = static_cast<int16_t>(code);
      fuel.name = name;
      fuel.ed_izm = "т";
      fuel.norm_pl = 1.3;
      fuel.year = 2020;
      topl_v.push_back(fuel);
    }
    VehicleKindRef truck;
    truck.ind = 4;
    truck.name = "Грузовой бензиновый";
    truck.n_1 = 1.6;
    topl_ts_v = {truck};

    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    site.INN = "005260000001";
    site.N = "ООО \"Пример\"";
    PeriodData period;
    period.Y = 2020;
    period.K = 2;
    period.KT = 2;
    period.VK = 1.0;
    period.k_water = 1.0;
    period.k_air_mobile = 1.0;
    DischargeBlock& vd = period.VD;
    vd.R = vd.R2 = vd.R3 = 1;
    vd.RN = "52-001";
    vd.R2N = "52-014";
    vd.R3N = "52-020";
    vd.RD = CTime(2019, 12, 20, 0, 0, 0);
    // The three permits follow each other without a gap or an overlap: the first ends on 30 April,
    // the second covers May, the third starts on 1 June. Keep them so when changing a date, or the
    // shares worked out below change their meaning.
    vd.RS = CTime(2020, 1, 1, 0, 0, 0);
    vd.RE = CTime(2020, 4, 30, 0, 0, 0);
    vd.R2D = CTime(2020, 4, 25, 0, 0, 0);
    vd.R2S = CTime(2020, 5, 1, 0, 0, 0);
    vd.R2E = CTime(2020, 5, 31, 0, 0, 0);
    vd.R3D = CTime(2020, 5, 28, 0, 0, 0);
    vd.R3S = CTime(2020, 6, 1, 0, 0, 0);
    vd.R3E = CTime(2024, 12, 31, 0, 0, 0);
    vd.ID = "a3f0c2d4e5b6478990ab12cd34ef5601";
    vd.rows = {ExampleDischarge(1, "Главный", 2, 0.42, 0.5), ExampleDischarge(1, "Главный", 9, 3.1, 2.8),
               ExampleDischarge(2, "Ливневый", 7, 0, 0.02), ExampleDischarge(2, "Ливневый", 11, 12.5, 15)};
    // This is the row of outlet 2 with code 7. With UC set it is the one row that shows values in
    // the volume, concentration, background and purification columns.
    DischargeRow& calculated = vd.rows[2];
    calculated.UC = 1;
    calculated.UV = 125000, calculated.UK = 0.35, calculated.UF = 0.05, calculated.UO = 10;
    vd.rows[3].KOR = 150;
    // Only this row has a declared sum; the others show "--" in that column.
    vd.rows[1].H_P = 1;
    vd.rows[1].S_P = 1200;
    period.PRB.rows = {ExampleFuel(1, 2.0, 5, 4), ExampleFuel(2, 12.75, 1, 0)};
    // The shares depend on the permit dates, so they are worked out after those are set, and
    // before push_back copies the period into the site: a later change to the local period would
    // not reach the pages.
    PermitPeriodShares(period);
    site.OTP_v.push_back(period);
    // Index 0 is the period just added only if the site held none before.
    g_CurPeriodIndex = 0;
  }
  ~ExampleSection() {
    voda_v = refs_;
    topl_v = fuels_;
    topl_ts_v = kinds_;
    // The enterprise file is emptied and the flags are reset, not restored: unlike the reference
    // books, their earlier values were not kept. An index of -1 leaves no period selected.
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    g_bBatchMode = 0;
  }

 private:
  std::vector<WaterPollutantRef> refs_;
  std::vector<FuelRef> fuels_;
  std::vector<VehicleKindRef> kinds_;
};

template <class Page>
class SectionFrame : public CDialog {
 public:
  // The page gets no parent here, as the frame has no window yet; OnInitDialog creates it with the
  // frame as parent.
  explicit SectionFrame(UINT page) : CDialog(IDD_SECTIONS_FRAME, nullptr), page_(nullptr), template_(page) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page_.Create(template_, this);
    page_.ShowWindow(SW_SHOW);
    CRect client;
    GetClientRect(&client);
    // The page is laid out first, then filled and unlocked. The focus cell is set after
    // UpdatePage, when the grid has its rows, and the sum comes last because it describes the
    // current row.
    Fit(PageAreaOfTab(client));
    page_.UpdatePage();
    page_.SetPageLock(false);
    page_.m_Grid.SetFocusCell(GridCell{1, 1});
    ShowSum();
    return TRUE;
  }

 private:
  // Fit and ShowSum have no general body, since the pages name these methods differently. A
  // further page type needs its own specializations of both, declared before the frame is first
  // used with it.
  void Fit(const CRect& area);
  void ShowSum();
  Page page_;
  UINT template_;
};

template <>
void SectionFrame<CSbrosDlg>::Fit(const CRect& area) {
  page_.ResizePage(area.left, area.top, area.right, area.bottom);
}
template <>
void SectionFrame<CSbrosDlg>::ShowSum() {
  page_.ShowSumLine();
}
template <>
void SectionFrame<CFuelGridDlg>::Fit(const CRect& area) {
  page_.LayoutControls(area.left, area.top, area.right, area.bottom);
}
template <>
void SectionFrame<CFuelGridDlg>::ShowSum() {
  page_.ShowRowSum();
}

void TakeDischarges(ScreenShot& shot) {
  // The section is declared before the frame, so it is destroyed after it and the example data
  // stays in place while the page exists.
  ExampleSection section;
  SectionFrame<CSbrosDlg> frame(IDD_PAGE_DISCHARGE);
  shot.TakeModal(frame);
}

void TakeMobile(ScreenShot& shot) {
  ExampleSection section;
  SectionFrame<CFuelGridDlg> frame(IDD_PAGE_MOBILE);
  shot.TakeModal(frame);
}

}  // namespace sections_screens

REGISTER_SCREEN("sbros_dlg", sections_screens::TakeDischarges);
REGISTER_SCREEN("fuel_grid_dlg", sections_screens::TakeMobile);
