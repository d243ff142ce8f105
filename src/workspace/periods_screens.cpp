// The screens of the periods page and its two dialogs, over an example site of three
// periods held in memory.

#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/win/dialog_template.h"
#include "platform/win/screen_registry.h"
#include "workspace/dlg_period_errors.h"
#include "workspace/dlg_period_params.h"
#include "workspace/dlg_report_periods.h"

namespace periods_screens {

enum : UINT { IDD_PERIODS_FRAME = 9136 };

const bool frameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_PERIODS_FRAME, "Отчеты", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 486, 294, "MS Sans Serif",
    8, {}});

// The example site while a screen is taken; the batch flag keeps the books' notices quiet.
class ExampleSite {
 public:
  ExampleSite() {
    g_bBatchMode = 1;
    EnterpriseData& site = g_CurEnterpriseFile.OBJ;
    site.INN = "005260000001";
    site.N = "ООО \"Пример\"";
    const struct {
      int16_t y, k, n, locked;
    } periods[] = {{2015, 4, 0, 1}, {2021, 5, 0, 0}, {2021, 5, 1, 0}};
    for (const auto& p : periods) {
      PeriodData period;
      period.Y = p.y;
      period.K = p.k;
      period.N = p.n;
      period._B = p.locked;
      period._D = CTime(2022, 3, 1, 0, 0, 0);
      period.DS = CTime(2022, 2, 10, 0, 0, 0);
      period.PR = p.y < 2016 ? 182 : 1043;
      period.KT = 2;
      period.PC = 52;
      period.VK = 1.0;
      period.PARAM.N = "Расчет уточнен по данным ПЭК.";
      site.OTP_v.push_back(period);
    }
    PeriodParams& params = site.OTP_v.back().PARAM;
    params.add_ERR(0, "Не указан норматив образования отходов", 0, CTime(0), false);
    params.add_ERR(0, "Неверный код ОКТМО", 0, CTime(2022, 4, 5, 0, 0, 0), false);
    params.OP.resize(2);
    params.OP[0].M = "22401000000";
    params.OP[0].VP = 1250.5;
    params.OP[1].M = "22701000000";
    params.OP[1].OL = 320;
    params.LF = "C:\\Расчеты\\005260000001_2021.xml";
    params.LD = CTime(2022, 4, 1, 0, 0, 0);
    params.SI = 1570.5;
    g_CurPeriodIndex = static_cast<int32_t>(site.OTP_v.size()) - 1;
  }
  ~ExampleSite() {
    g_CurEnterpriseFile.Clear();
    g_CurPeriodIndex = -1;
    g_bDataChanged = 0;
    g_bBatchMode = 0;
  }
};

class PeriodsFrame : public CDialog {
 public:
  PeriodsFrame() : CDialog(IDD_PERIODS_FRAME, nullptr), page(nullptr) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    page.Create(IDD_PAGE_PERIODS, this);
    page.ShowWindow(SW_SHOW);
    page.Refresh();
    page.SetLock(false);
    return TRUE;
  }
  CDlg_ReportPeriods page;
};

void TakePage(ScreenShot& shot) {
  ExampleSite site;
  PeriodsFrame frame;
  shot.TakeModal(frame);
}

void TakeErrors(ScreenShot& shot) {
  ExampleSite site;
  CDlg_PeriodErrors dialog;
  dialog.m_Params = g_CurEnterpriseFile.OBJ.OTP_v.back().PARAM;
  dialog.m_strInn = g_CurEnterpriseFile.OBJ.INN;
  shot.TakeModal(dialog);
}

void TakeParams(ScreenShot& shot) {
  ExampleSite site;
  CDlg_PeriodParams dialog;
  dialog.m_Params.HVA = 1;
  dialog.m_Params.AST = 1;
  dialog.m_Params.AVSB = 2;
  dialog.m_Params.AVOT = 3;
  shot.TakeModal(dialog);
}

}  // namespace periods_screens

REGISTER_SCREEN("periods_page", periods_screens::TakePage);
REGISTER_SCREEN("period_errors", periods_screens::TakeErrors);
REGISTER_SCREEN("period_params", periods_screens::TakeParams);
