#pragma once
// CDlg_PlanByDistrict: dialog 362 "План исполнения по районам", the revenue plan of one
// selected year: per budget recipient its facts, plan and percentage of execution for
// the year and each quarter. "Обновить" asks the report engine for report 17, whose
// result comes back through ReceiveReport while the window is open.

#include "payments/report_builder.h"
#include "platform/win/combo_box.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/button.h"
#include "reports/revenue_plan.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"

enum : UINT { IDD_PLAN_BY_DISTRICT = 362 };
enum : int {
  IDC_PLAN_GRID = 1047,
  IDC_PLAN_YEAR = 1026,
  IDC_PLAN_PERCENT = 1569,
  IDC_PLAN_SET_PERCENT = 1053,
  IDC_PLAN_REFRESH = 1052,
  IDC_PLAN_ADD = 1050,
  IDC_PLAN_DELETE = 1051,
  IDC_PLAN_SAVE = 1305,
};
// The grid's columns: name, code, five facts, five plans, five percentages.
enum : int { kPlanColName = 0, kPlanColCode = 1, kPlanColFact = 2, kPlanColPlan = 7, kPlanColPercent = 12,
             kPlanColumns = 17 };

class CDlg_PlanByDistrict : public CDialog, public ReportReceiver {
 public:
  explicit CDlg_PlanByDistrict(CWnd* parent = nullptr);
  ~CDlg_PlanByDistrict() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  // Report 17's result: the facts of the year taken over and the grid refreshed.
  void ReceiveReport(CReportBuilder builder) override { ApplyReportFacts(std::move(builder)); }
  void ApplyReportFacts(CReportBuilder builder);

  void RefreshGrid();
  void RefreshRows(int row);
  void RefreshRow(int row);
  void UpdateCaptions();

  RevenuePlan m_Plan;
  int m_nYear = 0;
  // The year the window takes as the current one; 0: the clock's.
  int m_nCurrentYear = 0;

  CVirtualGridCtrl m_Grid;
  CComboBox m_Year;
  CEdit m_Percent;
  CButton m_btnRefresh;
  CThemeButton m_btnAdd, m_btnDelete, m_btnSave, m_btnExit;

 protected:
  void OnBtnSave();
  void OnSelchangeYear();
  void OnBtnAdd();
  void OnBtnDelete();
  void OnBtnRefresh();
  void OnChangePercent();
  void OnBtnPlanPercent();
  void OnGridGetCellText(NMHDR* header, LRESULT* result);
  void OnGridSetEditText(NMHDR* header, LRESULT* result);
  void OnGridEditCloseUp(NMHDR* header, LRESULT* result);
  void OnGridEditButton(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupGrid();
  bool IsPlanRow(int row) const { return row >= 0 && row < static_cast<int>(m_Plan.districts.size()); }
  // A municipality of the region chosen in the list window; false when none was.
  bool PickMunicipality(CString& code);
  void ShowPercent();

  GridCell m_Applied;  // the cell whose edited text was just taken
  CString m_AppliedText;
};

// "143. План" of the payer registry: the window, modal.
void RunPlanByDistrict(CWnd* parent);
