// The screens of the waste page and the municipal solid waste page, over an example
// site held in memory with a small waste catalogue of its own.

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "refbooks/waste_catalog.h"
#include "workspace/othod_dlg.h"
#include "workspace/othod2tp_dlg.h"
#include "workspace/othod_tko_dlg.h"
#include "workspace/waste_2tp_rules.h"
#include "workspace/workspace_page.h"

namespace waste_screens {

enum : UINT { IDD_WASTE_FRAME = 9133 };

// Registered while static objects are initialised, so the template is known before any screen is
// taken. Its control list is empty: the page is created later as a child of the frame, not listed
// here.
const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_WASTE_FRAME, "3. Отходы", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, kPageTabWidth, kPageTabHeight,
    "MS Sans Serif", 8, {}});

// Callers pass either code or old and leave the other empty. The values not taken from parameters
// are the same in every example row.
WasteRow ExampleRow(const char* code, const char* old, double formed, double buried) {
  WasteRow row;
  row.F4 = code;
  row.F = old;
  row.O = 4;
  row.K03 = 1.0;
  row.OS = formed;
  row.S_Z = buried;
  row.LR = 12.5;
  return row;
}

// The example site and catalogue while a screen is taken; the batch flag keeps the
// books' notices quiet.
class ExampleWasteSite {
 public:
  // The initialiser copies FKKO_SPR before the body replaces it; the destructor puts that copy
  // back. Filling the catalogue without this copy would lose the loaded one for whatever runs
  // next.
  ExampleWasteSite() : catalogue_(FKKO_SPR) {
    g_bBatchMode = 1;
    FKKO_SPR = FkkoCatalog();
    const struct {
      const char* code;
      const char* name;
      const char* old;
    } wastes[] = {{"73310001724", "мусор от офисных и бытовых помещений организаций несортированный", "9120040001004"},
                  {"40211001624", "спецодежда из хлопчатобумажного и смешанных волокон", ""},
                  {"46101001205", "лом и отходы, содержащие незагрязненные черные металлы", ""}};
    for (const auto& w : wastes) {
      _FKKO_REC entry;
      entry.F4 = w.code;
      entry.N = w.name;
      entry.O = 4;
      // An empty old code adds no link, so of the three wastes only 73310001724 gets an of_v
      // entry, the one for 9120040001004.
      if (*w.old) {
        _FKKO_OF old;
        old.F = w.old;
        old.L = 2;
        entry.of_v.push_back(old);
      }
      FKKO_SPR.fkko2017_v.push_back(entry);
    }
    // The same old code also gets an entry of its own in the 2002 list, so the first example row,
    // which carries only the old code, has a catalogue entry under it.
    _FKKO_REC old;
    old.F = "9120040001004";
    old.N = "мусор от бытовых помещений организаций несортированный";
    FKKO_SPR.fkko2002_v.push_back(old);

    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    site.INN = "005260000001";
    site.N = "ООО \"Пример\"";
    site.S = 52;
    site.M = "22701000001";
    PeriodData period;
    period.Y = 2021;
    period.K = 2;
    period.KT = 2;
    WasteBlock& ot = period.OT;
    ot.R = 1;
    ot.RN = "52-17";
    ot.RD = CTime(2020, 12, 20, 0, 0, 0);
    ot.RS = CTime(2021, 1, 1, 0, 0, 0);
    ot.RE = CTime(2021, 5, 15, 0, 0, 0);
    ot.R2 = 1;
    ot.R2N = "52-31";
    ot.R2D = CTime(2021, 5, 10, 0, 0, 0);
    ot.R2S = CTime(2021, 5, 16, 0, 0, 0);
    ot.R2E = CTime(2025, 12, 31, 0, 0, 0);
    ot.rows = {ExampleRow("", "9120040001004", 4.25, 4.25), ExampleRow("40211001624", "", 0.35, 0.0),
               ExampleRow("46101001205", "", 12.0, 0.0)};
    // The indexes follow the list above: rows[2] is 46101001205 and rows[1] is 40211001624.
    ot.rows[2].SN = "Лом черных металлов (по проекту)";
    ot.rows[1].KST = 0.49;
    period.TKO.R = 1;
    period.TKO.RN = "ТКО-4";
    period.TKO.RD = CTime(2021, 1, 15, 0, 0, 0);
    period.TKO.RS = CTime(2021, 1, 15, 0, 0, 0);
    period.TKO.RE = CTime(2026, 1, 14, 0, 0, 0);
    // These are copies taken after the edits above, so the second one carries KST 0.49. A later
    // change to ot.rows would not reach them.
    period.TKO.rows = {ot.rows[0], ot.rows[1]};
    // One row is derived from each waste row in the same order, so indexes 0 to 2 below name the
    // same wastes as in ot.rows.
    for (const WasteRow& row : ot.rows) period.OT2TP.rows.push_back(Waste2tpRowFromWaste(row));
    period.OT2TP.rows[0].RP = 1.5;
    period.OT2TP.rows[1].M2 = 0.35;
    period.OT2TP.rows[2].M3 = 14.0;
    // The period is copied into the list, so every edit of it has to come before this line. Index
    // 0 then names it, provided the list was empty before.
    site.OTP_v.push_back(period);
    g_CurPeriodIndex = 0;
  }
  // The flags go back to fixed values, not to those they had before, and the open site is cleared.
  // Two such objects must therefore not overlap: the end of the inner one would take the site away
  // from the outer.
  ~ExampleWasteSite() {
    FKKO_SPR = catalogue_;
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    g_bBatchMode = 0;
  }

 private:
  FkkoCatalog catalogue_;
};

// A frame of the main window's tab area holding one page, laid out as the main window
// lays it out.
template <class Page>
class PageFrame : public CDialog {
 public:
  // Only the pointer to the title is kept, so the text must live until OnInitDialog has run; the
  // callers pass literals.
  PageFrame(UINT pageTemplate, const char* title)
      : CDialog(IDD_WASTE_FRAME, nullptr), page(this), pageTemplate_(pageTemplate), title_(title) {}
  // The page window has to exist before it can be moved, shown or updated, so Create comes first.
  // The area is computed from the frame's real client rectangle, which is known only once the
  // frame itself has been created.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetWindowText(title_);
    page.Create(pageTemplate_, this);
    CRect client;
    GetClientRect(&client);
    const CRect area = PageAreaOfTab(client);
    page.MovePage(area.left, area.top, area.right, area.bottom);
    page.ShowWindow(SW_SHOW);
    page.UpdatePage();
    page.SetPageLock(false);
    return TRUE;
  }
  Page page;

 private:
  UINT pageTemplate_;
  const char* title_;
};

// The site is declared before the frame, so it is destroyed after it: the page can still reach the
// site's data while it is being torn down. The other two functions keep the same order.
void TakeWastePage(ScreenShot& shot) {
  ExampleWasteSite site;
  PageFrame<COthodDlg> frame(IDD_PAGE_WASTE, "3. Отходы");
  // The details under the grid, as the row refresh beside the periods page shows them.
  shot.TakeModal(frame, [&](CDialog&) { frame.page.ShowRowSummary(); });
}

void TakeTkoPage(ScreenShot& shot) {
  ExampleWasteSite site;
  PageFrame<COthodTkoDlg> frame(IDD_PAGE_TKO, "3.1 ТКО (в разработке)");
  shot.TakeModal(frame);
}

void TakeWaste2tpPage(ScreenShot& shot) {
  ExampleWasteSite site;
  PageFrame<COthod2tpDlg> frame(IDD_PAGE_WASTE_2TP, "2-ТП отходы");
  shot.TakeModal(frame);
}

}  // namespace waste_screens

REGISTER_SCREEN("othod_dlg", waste_screens::TakeWastePage);
REGISTER_SCREEN("othod_tko_dlg", waste_screens::TakeTkoPage);
REGISTER_SCREEN("othod2tp_dlg", waste_screens::TakeWaste2tpPage);
