#pragma once
// CDlg_MoveCalc: "Перенос расчета", one calculation of an object moved to another object
// of the enterprise, on the window's own copy of the objects. One move per opening; IDOK
// only after a move, when the caller takes the copy back and saves both files.

#include <cstdint>
#include <vector>

#include "model/enterprise_file.h"
#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_MOVE_CALC = 323 };
enum : int {
  IDC_MOVE_SITE = 1015, IDC_MOVE_OKTMO = 1013, IDC_MOVE_REG = 1014, IDC_MOVE_YEAR = 1068, IDC_MOVE_QUARTER = 1017,
  IDC_MOVE_REPORT = 1018, IDC_MOVE_SUM = 1019, IDC_MOVE_DO = 1419, IDC_MOVE_OBJECTS = 1036, IDC_MOVE_CALCS = 1037,
};

class CDlg_MoveCalc : public CDialog {
 public:
  explicit CDlg_MoveCalc(CWnd* parent = nullptr);

  std::vector<EnterpriseFile> site_files_v;
  int src_pos = -1;
  int src_otp_pos = -1;
  int dst_row = -1;
  int dst_pos = -1;
  uint8_t b_moved = 0;

  CSelListCtrl m_Objects, m_Calcs;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void fill_dst_list();
  void fill_dst_otp();
  void OnBtnMoveTo();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void OnSelDst(NMHDR* header, LRESULT* result);
  // The object index in the hidden column of the row, -1 when outside the objects.
  int RowObject(int row) const;
};
