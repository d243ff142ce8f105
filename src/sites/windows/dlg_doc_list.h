#pragma once
// CDlg_Doc_list: "Начисление платежей на объектах предприятия", the objects of an
// enterprise (its site data files) with their calculations, and the reports of an
// imported file offered to an object. Its commands delete objects and calculations,
// move a calculation, add an imported one and set the registration number; each writes
// the changed files at once. IDOK only after an import.

#include <vector>

#include "model/enterprise_file.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "sites/site_file_aside.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

enum : UINT { IDD_DOC_LIST = 316 };
enum : int {
  IDC_DOC_INN = 1572, IDC_DOC_NAME = 1011, IDC_DOC_NORM = 1390, IDC_DOC_DEL_OBJ = 1389, IDC_DOC_OBJECTS = 1036,
  IDC_DOC_CALCS = 1037, IDC_DOC_DEL_CALC = 1418, IDC_DOC_MOVE_CALC = 1419, IDC_DOC_DEL_EMPTY = 1420,
  IDC_DOC_DEL_PERIOD = 1421, IDC_DOC_IMP_CAPTION = 1411, IDC_DOC_IMP_NAME = 1012, IDC_DOC_IMP_ADDRESS = 1013,
  IDC_DOC_IMP_OKTMO = 1014, IDC_DOC_IMP_PLACE = 1015, IDC_DOC_IMPORTED = 1038, IDC_DOC_ADD_TO_OBJ = 1062,
  IDC_DOC_IMP_NEW = 1061, IDC_DOC_ERRORS = 1060,
};

class CDlg_Doc_list : public CDialog {
 public:
  explicit CDlg_Doc_list(CWnd* parent = nullptr);

  CString _INN;
  EnterpriseFile* p_IMP_OBJ = nullptr;
  std::vector<EnterpriseFile> site_files_v;
  int _sel_Obj_row = 0, _sel_Otp_row = 0, _sel_Imp_row = 0;

  CSelListCtrl m_Objects, m_Calcs, m_Imported;
  CThemeButton m_DelCalc, m_DelObj, m_AddToObj, m_ImpNew, m_Errors, m_MoveCalc;
  LinkLabel m_ImpCaption;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnCancel(); }

  void fill_obj_list();
  void fill_otp_list();
  void fill_imp_list();
  void show_imp_info();

  void OnBtnErrors();
  void OnBtnDelCalc();
  void OnBtnDelObj();
  void OnBtnMoveCalc();
  void OnBtnDelEmptyObj();
  void OnBtnDelPeriodCalc();
  void OnBtnAddToObj();
  void OnBtnImpNewObj();
  void OnBtnNorm();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetColumns();
  void OnSelObj(NMHDR* header, LRESULT* result);
  void OnSelOtp(NMHDR* header, LRESULT* result);
  void OnSelImp(NMHDR* header, LRESULT* result);
  // The record index in column 0 of the row, -1 when the row or index is not valid.
  static int RowIndex(CSelListCtrl& list, int row, size_t size);
  int SelectedObject();
  int SelectedCalc(int object);
  int SelectedImported();
  void ReselectObject();
  // Sets the object's file aside through the main window while `may` accepts it as read
  // again under its lock; a file set aside or gone leaves the list, and one kept by the
  // check is shown as it was read then.
  SiteAside RemoveObject(int index, const SiteAsideCheck& may);
  void FillCalcRow(CSelListCtrl& list, int row, const PeriodData& period, bool imported);
};
