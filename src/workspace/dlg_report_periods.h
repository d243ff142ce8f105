#pragma once
// CDlg_ReportPeriods: the page "Отчеты" of the main window. It lists the reporting
// periods of the open site, makes the chosen row the current period of the whole
// workspace, creates, copies, deletes, locks and recalculates periods, and edits the
// period's flags, note, category, control data and advance-payment modes.

#include <functional>
#include <memory>

#include "calc/declaration/decl_calc.h"
#include "model/period_data.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/child_page_dlg.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_RP_LIST = 1024, IDC_RP_CAPTION = 1070, IDC_RP_LOCKER = 1222, IDC_RP_ADD = 1023, IDC_RP_DELETE = 1032,
  IDC_RP_YEAR = 1026, IDC_RP_QUARTER = 1033, IDC_RP_COPY = 1031, IDC_RP_CARRY = 1081, IDC_RP_LOCK = 1025,
  IDC_RP_RECALC = 1034, IDC_RP_HISTORY = 1035, IDC_RP_SAVE = 1049, IDC_RP_FACTOR = 1055,
  IDC_RP_ALL_DISCHARGES = 1090, IDC_RP_NO_MUNICIPAL = 1091, IDC_RP_NO_FACTOR5 = 1092, IDC_RP_PEK = 1093,
  IDC_RP_BEST_TECHNIQUES = 1094, IDC_RP_PROGRAM_PERIOD = 1096, IDC_RP_CATEGORY = 1027,
  IDC_RP_CATEGORY_LABEL = 1626, IDC_RP_DO_NOT_EXPORT = 1086, IDC_RP_NOTE = 1167, IDC_RP_ORDER = 1220,
  IDC_RP_ERROR_COUNT = 1221, IDC_RP_PRINT_DATE = 1156, IDC_RP_DATE_ON = 1079, IDC_RP_NOTES_OPTION = 1082,
  IDC_RP_PAGE_NUMBERS = 1085, IDC_RP_SPLIT_SOURCES = 1083, IDC_RP_REPORT_FOLDER = 1038, IDC_RP_SUBDIVISION = 1046,
  IDC_RP_XML = 1087, IDC_RP_XML_LK = 1095, IDC_RP_CONTROL = 1037, IDC_RP_NOTES = 1036,
  IDC_RP_ENTERPRISE_INFO = 1047, IDC_RP_ADVANCE_DATA = 1056, IDC_RP_SPLIT_KBK = 1416,
  IDC_RP_PRINT_TITLE = 1022, IDC_RP_PRINT_STATIONARY = 1039, IDC_RP_PRINT_MOBILE = 1040,
  IDC_RP_PRINT_DISCHARGES = 1041, IDC_RP_PRINT_WASTE = 1042, IDC_RP_PRINT_FULL = 1043, IDC_RP_PRINT_PAYMENT = 1044,
};

class CDlg_ReportPeriods : public CChildPageDlg {
 public:
  explicit CDlg_ReportPeriods(CWnd* parent);
  ~CDlg_ReportPeriods() override;

  CSelListCtrl m_List;
  CStatic m_Caption, m_Locker, m_Order, m_ErrorCount;
  CComboBox m_Year, m_Quarter, m_Category;
  CButton m_Copy, m_Carry, m_Lock, m_AllDischarges, m_NoMunicipal, m_NoFactor5, m_Pek, m_BestTechniques,
      m_ProgramPeriod, m_DoNotExport, m_DateOn, m_NotesOption, m_PageNumbers, m_SplitSources;
  CEdit m_Factor, m_Note;
  CDateTimeCtrl m_PrintDate;
  LinkLabel m_CategoryLabel;

  // The print options.
  BYTE m_bNotes = 1;
  BYTE m_bPageNumbers = 1;
  BYTE m_bSplitBySources = 0;
  CString m_strPrintDate = "          ";

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // Fills the list after a site was opened; false.
  bool Refresh();
  void SetLock(bool readOnly);
  void ShowCurrentPeriod();
  // True when at least one period is listed; the last one is then current.
  bool FillPeriodList();
  // Locks or unlocks the current period without asking, after the lock rule of the
  // user's role; false (after "Отсутствуют необходимые права.") when it may not.
  bool SetPeriodLock(bool lock);
  void Recalculate();

  void OnBtnAddPeriod();
  void OnBtnDeletePeriod();
  void OnChkLock();
  void OnBtnHistory();
  void OnBtnSave();
  void OnBtnReportFolder();
  void OnBtnSubdivision();
  void OnChangeFactor();
  void OnPeriodSelected(NMHDR* header, LRESULT* result);

  // The further commands.
  void OnBtnNotes();
  void ShowNote();
  void ShowOrderNumber(bool show);
  void ShowErrorCount(bool show);
  void OnBtnEnterpriseInfo();
  void OnChkAllDischarges();
  void OnChkNoMunicipalWaste();
  void OnChkNoFactor5();
  void OnChkBestTechniques();
  void OnChkProgramPeriod();
  void OnChkDoNotExport();
  void OnChkSplitBySources();
  void OnChkDate();
  void OnYearSelChange();
  void OnCategorySelChange();
  // The category routine: stores KT from the combo, lets the pages recalculate, colours
  // the category labels and shows the boxes that depend on the category.
  void RefreshAfterImport();
  void OnBtnAdvanceData();
  void OnBtnControl();
  // The exports: every site's current period in the own exchange format, and the
  // year's declaration of the open site in the personal-account format.
  void OnBtnXmlExchange();
  void OnBtnXmlLk();

  // The printed calculation of the current period.
  void OnBtnPrintTitle();
  void OnBtnPrintPayment();
  void OnBtnPrintFull();
  void OnBtnPrintStationary();
  void OnBtnPrintMobile();
  void OnBtnPrintDischarges();
  void OnBtnPrintWaste();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  PeriodData* Current();
  // The period flag of a box, set from the box while the user changes it; false (after
  // the rights message, the box showing the flag again) for a user who may not edit.
  bool TakeFlag(CButton& box, int16_t& flag);
  LRESULT OnReselect(WPARAM, LPARAM);
  // The calculation of the current period into the declaration, after the save, with
  // the wait window shown first when a title is given; false (after "Данные
  // отсутствуют.") without a current period.
  bool CalcPrintedPeriod(_DECL_CALC& decl, const char* waitTitle);
  void ShowWait(const char* title);
  // The print job over the page's options and its wait window; the flags are cleared
  // and the wait window closed when it ends.
  // The forms written into one document named after the form (formName) and the period.
  void RunPrint(_DECL_CALC& decl, const char* formName, const std::function<void()>& forms);
  // A section printout: the calculation, "Данные отсутствуют." when the section has no
  // rows, else the forms on landscape pages.
  void PrintSection(const std::function<const char*(const _DECL_CALC&)>& waitTitle,
                    bool (*hasRows)(const _DECL_CALC&), const std::function<void(_DECL_CALC&)>& forms);
  std::unique_ptr<CWaitDlg> m_pWait;
  // A selection is being decided (the save question may be open).
  bool m_bSelecting = false;
  bool m_bPlacingNew = false;  // the add command is selecting its new period
};

// The periods page made last and still alive, null while there is none: the declaration
// pages write their totals into the current period's line of its list.
CDlg_ReportPeriods* OpenReportPeriodsPage();

// The page as the main window holds it.
std::unique_ptr<WorkspacePage> MakeReportPeriodsPage(CWnd* parent);
