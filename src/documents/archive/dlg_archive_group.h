#pragma once
// CDlgArchiveGroup: "Группа документов" (365). Edits a working copy of one group of an
// archive (name, type, validity period, number, note, access list), adds documents by
// the file picker or by dropping files and folders, opens, annotates and (after F12,
// administrators only) deletes them. A statement group (type 1000) shows the day totals
// of the selected statement, checks the statements of a range of days against the
// archive's settlement documents and notices, reports their unmatched payments and
// requests their synchronisation with the base.

#include <memory>

#include "documents/archive/c_arch.h"
#include "platform/win/button.h"
#include "platform/win/combo_box.h"
#include "platform/win/date_time_ctrl.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/static.h"
#include "ui/color_edit.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"

class CReportBuilder;
class ReportReceiver;
class CWaitDlg;
struct VipiskaData;
struct _USER_REC;

enum : UINT { IDD_ARCHIVE_GROUP = 365 };
enum : int {
  IDC_AG_NAME = 1577, IDC_AG_TYPE = 1579, IDC_AG_FROM_BTN = 1262, IDC_AG_FROM = 1612, IDC_AG_TO_BTN = 1263,
  IDC_AG_TO = 1611, IDC_AG_NOM = 1582, IDC_AG_NOTE = 1171, IDC_AG_HEADING = 1070, IDC_AG_USERS = 1478,
  IDC_AG_ACCESS = 1260, IDC_AG_DEL_USER = 1261, IDC_AG_DELETE_SOURCE = 1387, IDC_AG_SUBFOLDERS = 1386,
  IDC_AG_NEW_DOC = 1581, IDC_AG_DOCS = 1580, IDC_AG_VIEW = 1583, IDC_AG_ERRORS = 1604, IDC_AG_DELETE = 1609,
  IDC_AG_DOC_NOTE = 1170, IDC_AG_HEAD_RECEIPTS = 1586, IDC_AG_HEAD_RETURNS = 1587, IDC_AG_HEAD_OFFSETS = 1588,
  IDC_AG_HEAD_UNUSED_RETURNS = 1589, IDC_AG_HEAD_UNUSED_OFFSETS = 1590, IDC_AG_ROW_START = 1584,
  IDC_AG_ROW_END = 1585, IDC_AG_TOTAL_FIRST = 1591, IDC_AG_TOTAL_LAST = 1600, IDC_AG_RANGE_FROM_LABEL = 1607,
  IDC_AG_RANGE_FROM = 1602, IDC_AG_RANGE_TO_LABEL = 1608, IDC_AG_RANGE_TO = 1603, IDC_AG_CHECK_SOURCE = 1601,
  IDC_AG_LOAD = 1605, IDC_AG_CHECK_BASE = 1606, IDC_AG_FOLDER = 1578,
};

class CDlgArchiveGroup : public CDialog {
 public:
  CDlgArchiveGroup();
  ~CDlgArchiveGroup() override;

  C_ARCH_GROUP cur_GROUP;
  C_ARCH* p_ARCH = nullptr;
  int group_index = -1;
  bool del_visible = false;
  bool refresh_needed = false;
  _USER_REC* p_USER = nullptr;  // the logged-in user, handed on by the archive window
  std::unique_ptr<ReportReceiver> sync_receiver;  // g_pDocGroupWnd while the window is open

  CButton m_Delete;
  CEdit m_Nom;
  CDateTimeCtrl m_DateTo, m_DateFrom;
  CEdit m_Note;
  CSelListCtrl m_Users;
  LinkLabel m_Heading;
  CColorEdit m_DocNote;
  CStatic m_RangeToLabel, m_RangeFromLabel;
  CButton m_CheckBase, m_Errors, m_Load;
  CDateTimeCtrl m_RangeTo, m_RangeFrom;
  CButton m_CheckSource;
  CEdit m_Totals[10];  // 1591 to 1600
  CStatic m_Heads[7];  // 1584 to 1590
  CButton m_DeleteSource, m_Subfolders;
  CSelListCtrl m_Docs;
  CComboBox m_Type;
  CEdit m_Folder, m_Name;
  int doc_index = -1;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  void ShowGroup();
  void ShowTypeControls();
  void FillDocList(int selection);
  void FillUserList(int selection);
  // The result of the statement synchronisation (report 18), which the report engine
  // hands to the open window.
  void ShowSyncResult(CReportBuilder builder);
  // Checks one statement of the group against the archive's settlement documents and
  // notices of its day; true when the entry was checked (and the group must be saved).
  bool ch_VIPISKA_data(VipiskaData& statement, C_ARCH_DOC& doc, CWaitDlg* wait);

  // Handlers the test driver reaches through the controls, and the drop.
  void OnDropFiles(HDROP drop);

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnChangeName();
  void OnSelChangeType();
  void OnBtnNewDoc();
  void OnBtnView();
  void OnSelectDoc(NMHDR* header, LRESULT* result);
  void OnBtnCheckSource();
  void OnBtnErrors();
  void OnBtnLoad();
  void OnBtnCheckBase();
  void OnChangeDocNote();
  void OnBtnAccess();
  void OnBtnDelUser();
  void OnChangeGroupNote();
  void OnChangeNom();
  void OnDateFromChange(NMHDR* header, LRESULT* result);
  void OnDateToChange(NMHDR* header, LRESULT* result);
  void OnBtnDateFrom();
  void OnBtnDateTo();
  void OnBtnDeleteFile();
  void ToggleDeleteButton();

  // The checks before acting on the selected document; its index, or -1 after the message.
  int CheckedDocument();
  // A new group is stored first; false after the message.
  bool StoreNewGroup(const char* prefix);
  // Unsaved edits go to the stored group before documents are added or deleted.
  void StoreEdits();
  bool MayChangeDocuments();
  // Adds the files to the group in one change of its index; step as add_DOCS takes it.
  void AddDocuments(const std::vector<CString>& paths, const std::function<bool(size_t)>& step = {});
  void ShowStatementTotals(const C_ARCH_DOC& doc);
  // The statement range; false when it is refused.
  bool StatementRange(CTime& from, CTime& to);
  C_ARCH_GROUP* StoredGroup();
};

// The open group window, which receives report 18's result; null while none is open.
extern CDlgArchiveGroup* p_ArchiveGroupDlg;
