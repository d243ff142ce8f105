// The screens of the storm-water inventory: the catchment window with its runoff page,
// the area and the concentration dialogs, and the section page, over example books
// written to a folder of their own while a screen is taken.


#include "calc/permit_shares.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "inventory/stormwater/windows/dlg_livn_inventory.h"
#include "inventory/stormwater/windows/livn_area_dlg.h"
#include "inventory/stormwater/windows/livn_dlg.h"
#include "inventory/stormwater/windows/livn_konc_dlg.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"
#include "workspace/workspace_page.h"

namespace storm_screens {

enum : UINT { IDD_STORM_SECTION_FRAME = 9427 };

// The template has no controls of its own; SectionFrame creates the page inside it at run time.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_STORM_SECTION_FRAME, "Страница", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, kPageTabWidth, kPageTabHeight,
    "MS Sans Serif", 8, {}});

// The two integers and the two coefficients stand side by side with equal types, so swapped
// arguments would compile without a warning.
LivnKlimat Climate(int32_t i, const char* n, int32_t hd, int32_t ht, double kq, double kt) {
  LivnKlimat c;
  c.i = i;
  c.n = n;
  c.hd = hd;
  c.ht = ht;
  c.k_q = kq;
  c.k_t = kt;
  return c;
}

WaterPollutantRef Water(int32_t code, const char* name) {
  WaterPollutantRef ref;
  ref.ind = code;
  ref.name = name;
  ref.use = 1;
  ref.pds = 5000;
  ref.vss = 25000;
  ref.year = 2018;
  return ref;
}

// The example books, in memory and in a folder of their own.
class ExampleBooks {
 public:
  // The initialisers copy the global books before the body overwrites them; the destructor puts
  // these copies back. Code 9 in the background entry and codes 9, 7 and 2 in the concentrations
  // all have an entry in voda_v, so the screens can find a name for each.
  ExampleBooks() : klimat_(klimat_v), fon_(fon_v), livn_(livn_v), voda_(voda_v), sprav_(_sprav_patch) {
    g_bBatchMode = 1;
    klimat_v = {Climate(1, "Центральный район", 500, 200, 0.6, 0.5), Climate(2, "Северный район", 400, 300, 0.5, 0.6)};
    LivnFon suspended;
    suspended.i = 9;
    suspended.konc_d = 15;
    suspended.konc_t = 20;
    suspended.konc_p = 10;
    fon_v = {suspended};
    LivnTerr industrial{1, "Промышленная зона", {}};
    industrial.otrasl_v = {LivnOtrasl{12, "Машиностроение", {{9, 300, 650, 0}, {7, 8, 25, 0}, {2, 1.5, 3, 1}}},
                           LivnOtrasl{14, "Прочие отрасли", {{9, 400, 0, 0}}}};
    LivnTerr housing{2, "Селитебная территория", {}};
    housing.otrasl_v = {LivnOtrasl{12, "Жилая застройка", {{9, 200, 500, 0}}}};
    livn_v = {industrial, housing, LivnTerr{3, "Земли", {LivnOtrasl{1, "Земли сельскохозяйственного назначения", {}}}}};
    voda_v = {Water(2, "Азот аммонийный"), Water(7, "Нефтепродукты (нефть)"), Water(9, "Взвешенные вещества")};
    // The path has to change before the save, so that the example books go to the temporary folder
    // and not over the books in use.
    _sprav_patch = folder_.Path().c_str();
    SaveVodaLivn();
  }
  // This body runs before the members are destroyed, so the global path has already left the
  // example folder when folder_ goes.
  ~ExampleBooks() {
    klimat_v = klimat_;
    fon_v = fon_;
    livn_v = livn_;
    voda_v = voda_;
    _sprav_patch = sprav_;
    g_bBatchMode = 0;
  }

 private:
  std::vector<LivnKlimat> klimat_;
  std::vector<LivnFon> fon_;
  std::vector<LivnTerr> livn_;
  std::vector<WaterPollutantRef> voda_;
  CString sprav_;
  ScreenFolder folder_{"vorun_storm_screens"};
};

// SN and SU follow from the area: 4.5 gives 1.8 and 0.9. The other values are the same for every
// catchment.
StormCatchment ExampleCatchment(int16_t number, int16_t use, int16_t characteristic, double area) {
  StormCatchment c;
  c.I = number;
  c.IF = use;
  c.IH = characteristic;
  c.IT = 1;
  c.S = area;
  c.SN = area * 0.4;
  c.VS = 1200;
  c.SU = area * 0.2;
  c.NM = 12;
  c.US = 1;
  c.UK = 2;
  return c;
}

// The pairs 1/12, 2/12 and 3/1 each exist in the example territories. The window gets a pointer to
// the list, so the list is declared before it and outlives it; the books are declared first and go
// last.
void TakeInventory(ScreenShot& shot) {
  ExampleBooks books;
  std::vector<StormCatchment> list = {ExampleCatchment(1, 1, 12, 4.5), ExampleCatchment(2, 2, 12, 2.25),
                                      ExampleCatchment(3, 3, 1, 10)};
  CDlg_LivnInventory window;
  window.m_pList = &list;
  window.m_bPayment = 1;
  shot.TakeModal(window);
}

void TakeArea(ScreenShot& shot) {
  ExampleBooks books;
  CLivnAreaDlg dialog;
  dialog.m_purpose = 1;
  dialog.m_characteristic = 12;
  shot.TakeModal(dialog);
}

// Fills the dialog directly, without EditLivnKonc, because the shot needs the dialog object
// itself. Code 9 is in the example book, so the year 2018 and the rates 5000 and 25000 appear as
// well.
void TakeConcentration(ScreenShot& shot) {
  ExampleBooks books;
  CLivnKoncDlg dialog;
  dialog.m_konc = LivnKonc{9, 300, 650, 0};
  shot.TakeModal(dialog);
}

// Gives the section page, a child window, a parent of a tab's size so that it can be shown modally
// on its own.
class SectionFrame : public CDialog {
 public:
  SectionFrame() : CDialog(IDD_STORM_SECTION_FRAME, nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The page's window must exist before it is laid out or filled, and the focus cell is set
    // last, once Refresh has run.
    page_.Create(IDD_PAGE_STORM, this);
    page_.ShowWindow(SW_SHOW);
    CRect client;
    GetClientRect(&client);
    const CRect area = PageAreaOfTab(client);
    page_.Layout(area.left, area.top, area.Width(), area.Height());
    page_.Refresh();
    page_.SetLock(false);
    page_.m_Grid.SetFocusCell(GridCell{1, 1});
    return TRUE;
  }

 private:
  CLivnDlg page_;
};

// Builds one example period, makes it the current one for the page and clears the global state
// afterwards. Index 0 points at this period only if the enterprise had no periods before.
void TakeSection(ScreenShot& shot) {
  ExampleBooks books;
  EnterpriseData& site = g_CurEnterpriseFile.OBJ;
  site.INN = "005260000001";
  site.N = "ООО \"Пример\"";
  PeriodData period;
  period.Y = 2020;
  period.K = 2;
  period.KT = 2;
  period.VK = 1.0;
  period.k_water = 1.0;
  DischargeBlock& lv = period.LV;
  lv.R = 1;
  lv.RN = "52-017-Л";
  lv.RS = CTime(2020, 4, 1, 0, 0, 0);
  lv.RE = CTime(2020, 6, 30, 0, 0, 0);
  const struct {
    int32_t code;
    double p, v, m;
  } rows[] = {{9, 0.35, 0.5, 0.42}, {7, 0.002, 0.004, 0.0031}, {2, 0, 0, 0.012}};
  for (const auto& r : rows) {
    DischargeRow row;
    row.C = r.code;
    row.P = r.p;
    row.V = r.v;
    row.M = r.m;
    lv.rows.push_back(row);
  }
  // Index 2 is the row with code 2, the last in the table above; reordering the table would move
  // these values to another substance.
  lv.rows[2].UC = 1;
  lv.rows[2].UV = 8000, lv.rows[2].UK = 1.5, lv.rows[2].UO = 0;
  // The shares are worked out before push_back, because the list stores a copy and later changes
  // to the local period would not reach it.
  PermitPeriodShares(period);
  site.OTP_v.push_back(period);
  g_CurPeriodIndex = 0;
  {
    // The inner block destroys the frame and its page before the enterprise is cleared, since the
    // page keeps a bare pointer to its period.
    SectionFrame frame;
    shot.TakeModal(frame);
  }
  g_CurEnterpriseFile.Clear();
  // With the list empty, -1 leaves no period current, and resetting the changed flag keeps the
  // example from counting as unsaved work.
  g_CurPeriodIndex = -1;
  g_bDataChanged = 0;
}

}  // namespace storm_screens

REGISTER_SCREEN("livn_inventory", storm_screens::TakeInventory);
REGISTER_SCREEN("livn_area", storm_screens::TakeArea);
REGISTER_SCREEN("livn_konc", storm_screens::TakeConcentration);
REGISTER_SCREEN("livn_section", storm_screens::TakeSection);
