#pragma once
// The modeless windows that say the program is busy: CWaitDlg beside every long
// operation (a title, an item count, a progress bar and "Отмена", which clears
// g_bKeepRunning), and CDlg_WaitPacket, one line of text while a report's data are gathered.
// Neither runs a loop of its own: the operation drives the controls and pumps messages.

#include "common/batch_outcome.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "platform/win/progress_ctrl.h"
#include "platform/win/static.h"
#include "ui/themed_button.h"

enum : UINT { IDD_WAIT = 162, IDD_WAIT_PACKET = 330 };
enum : int {
  IDC_WAIT_PROGRESS = 1124, IDC_WAIT_TITLE = 1125, IDC_WAIT_COUNT = 1126, IDC_WAIT_COUNT_LABEL = 1127,
  IDC_WAIT_DETAIL = 1128, IDC_WAIT_CANCEL = 1073, IDC_WAIT_PACKET_TEXT = 1070,
};

class CWaitDlg : public CDialog {
 public:
  explicit CWaitDlg(CWnd* parent = nullptr);

  CEdit m_Detail;
  CThemeButton m_Cancel;
  CStatic m_CountLabel;
  CStatic m_Count;
  CEdit m_Title;
  CProgressCtrl m_Progress;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  // "Отмена": the running operation stops at its next test of g_bKeepRunning.
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  DECLARE_MESSAGE_MAP()
};

class CDlg_WaitPacket : public CDialog {
 public:
  explicit CDlg_WaitPacket(CWnd* parent = nullptr);
  CStatic m_Text;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
};

// What a batch job could not do, once it has ended: the held files, the failures and a
// cancel, in one message; nothing when it did everything.
void ShowBatchOutcome(const BatchOutcome& outcome);
