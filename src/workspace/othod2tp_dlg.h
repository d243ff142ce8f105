#pragma once
// COthod2tpDlg: the optional page "2-ТП отходы": the rows of the statistical waste report
// (OT2TP) of the current period, one grid row per waste with its movement in the period
// and the stock at its end, filled by hand or from the wastes section, printed through
// Word, with the enterprise's payer details and its personal-account export of the year.
// A locked period makes it read-only like the other section pages.

#include <memory>

#include "model/period_data.h"
#include "office/word_session.h"
#include "platform/win/button.h"
#include "ui/child_page_dlg.h"
#include "ui/ref_book_host_dlg.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"
#include "workspace/workspace_page.h"

enum : int {
  IDC_2TP_GRID = 1047, IDC_2TP_SAVE = 1049, IDC_2TP_ADD = 1050, IDC_2TP_DELETE = 1051, IDC_2TP_REPORT = 1052,
  IDC_2TP_MARK = 1058, IDC_2TP_COPY = 1623, IDC_2TP_ORG_INFO = 1624, IDC_2TP_XML = 1625,
};

class COthod2tpDlg : public CChildPageDlg {
 public:
  explicit COthod2tpDlg(CWnd* parent);

  WordSession m_Word;
  PeriodData* m_pPeriod = nullptr;
  CVirtualGridCtrl m_Grid;
  CRefBookHostDlg m_RefBook;
  CThemeButton m_Report, m_Save, m_Delete, m_Add;
  CButton m_Copy;
  // The value each amount column (4 to 20) had before its last typed change.
  double m_dPrevValue[17] = {};

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  // The page protocol.
  void UpdatePage();
  void RefreshRows(int row = -1);
  void MovePage(int left, int top, int right, int bottom);
  void SetPageLock(bool locked);
  void EndGridEditing();
  void ForgetPeriod();

  // The grid.
  void OnGetCellText(NMHDR* header, LRESULT* result);
  void OnSetEditText(NMHDR* header, LRESULT* result);
  void OnEditClosed(NMHDR* header, LRESULT* result);
  void OnCellButton(NMHDR* header, LRESULT* result);

  // The commands.
  void OnAdd();
  void OnDelete();
  void OnSave();
  void OnCopyFromWastes();
  void OnMakeReport();
  void OnBtnOrgInfo();
  void OnBtnXmlYear();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetUpGrid();
  void UpdatePageContents();
  bool CanChange() const { return m_pPeriod && !m_bLocked; }
  bool m_bLocked = false;
};

std::unique_ptr<WorkspacePage> MakeWaste2tpPage(CWnd* parent);
