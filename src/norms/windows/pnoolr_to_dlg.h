#pragma once
// CPnoolrToDlg: "Технический отчет: Объект.", one object's part of one technical report:
// a grid of its wastes and, for the current waste, the amounts received, used,
// transferred, placed and stored, with its suppliers and consumers. It edits the part in
// place and marks it changed; the caller saves the store or drops the changes.

#include "norms/norm_store.h"
#include "platform/win/dialog.h"
#include "platform/win/edit.h"
#include "ui/color_edit.h"
#include "ui/label_ctrl.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"
#include "ui/virtual_grid_ctrl.h"

enum : UINT { IDD_PNOOLR_TO = 353 };
enum : int {
  IDC_PTO_GRID = 1047, IDC_PTO_ID = 1016, IDC_PTO_ROW = 1525, IDC_PTO_CODE = 1526, IDC_PTO_NAME = 1527,
  IDC_PTO_POST_TOTAL = 1496, IDC_PTO_POST_USE = 1497, IDC_PTO_POST_NEUTRAL = 1498, IDC_PTO_POST_STORE = 1499,
  IDC_PTO_POST_BURY = 1500, IDC_PTO_OWN_OBJECT = 1501, IDC_PTO_OWN_USE = 1502, IDC_PTO_OWN_NEUTRAL = 1503,
  IDC_PTO_POTR_TOTAL = 1504, IDC_PTO_POTR_USE = 1505, IDC_PTO_POTR_NEUTRAL = 1506, IDC_PTO_POTR_STORE = 1507,
  IDC_PTO_POTR_BURY = 1508, IDC_PTO_LIMIT = 1509, IDC_PTO_PLACE_OBJECT = 1510, IDC_PTO_PLACE_YEAR = 1511,
  IDC_PTO_PLACE_LIMIT = 1512, IDC_PTO_PLACE_TOTAL = 1513, IDC_PTO_STORE_OBJECT = 1514, IDC_PTO_STORE_YEAR = 1515,
  IDC_PTO_STORE_TOTAL = 1516, IDC_PTO_STORE_DEBIT = 1517, IDC_PTO_PLACE_BTN = 1518, IDC_PTO_PLACE_TEXT = 1519,
  IDC_PTO_CAPTION_POST = 1520, IDC_PTO_CAPTION_OWN = 1521, IDC_PTO_CAPTION_POTR = 1522,
  IDC_PTO_CAPTION_PLACE = 1523, IDC_PTO_CAPTION_STORE = 1524, IDC_PTO_SUPPLIERS = 1528,
  IDC_PTO_ADD_SUPPLIER = 1529, IDC_PTO_EDIT_SUPPLIER = 1530, IDC_PTO_DEL_SUPPLIER = 1531,
  IDC_PTO_CONSUMERS = 1532, IDC_PTO_ADD_CONSUMER = 1533, IDC_PTO_EDIT_CONSUMER = 1534,
  IDC_PTO_DEL_CONSUMER = 1535, IDC_PTO_ADD = 1050, IDC_PTO_DELETE = 1051, IDC_PTO_OPERATIONS = 1052,
  IDC_PTO_LINE = 1053,
};

class CPnoolrToDlg : public CDialog {
 public:
  explicit CPnoolrToDlg(CWnd* parent = nullptr);

  _NORM_STORE* p_GLOB_NORM = nullptr;
  _TO_OBJ* p_CUR_TO = nullptr;
  // Set by the caller for a user who may only look: nothing can be changed and
  // "Сохранить" ends with IDCANCEL.
  BYTE m_bReadOnly = 0;

  CVirtualGridCtrl m_grid;
  CEdit m_Id, m_Row, m_Code, m_Name;
  CColorEdit m_Fields[22];  // 1496 to 1517
  CColorEdit m_PlaceText;
  LinkLabel m_Captions[5];  // 1520 to 1524
  CSelListCtrl m_Suppliers, m_Consumers;
  CThemeButton m_btnOK, m_btnAdd, m_btnDelete, m_btnCancel, m_btnOperations, m_btnLine, m_btnPlace;
  CThemeButton m_btnSupplier[3], m_btnConsumer[3];

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  void fill_grid();
  void refresh_row(int row);
  void row_changed(int row);
  void show_row(int row);
  void show_place(int16_t PI3, int16_t PS3, int32_t ON3, CColorEdit& description, CColorEdit& number);
  void fill_suppliers(int select);
  void fill_consumers(int select);

  void OnBtnAdd();
  void OnBtnDel();
  void OnBtnPlace();
  void OnBtnAddSupplier();
  void OnBtnEditSupplier();
  void OnBtnDelSupplier();
  void OnBtnAddConsumer();
  void OnBtnEditConsumer();
  void OnBtnDelConsumer();

  int ShownRow() const { return m_nShownRow; }

 protected:
  void OnChangeEdit(UINT id);
  void OnGridGetCellText(NMHDR* header, LRESULT* result);
  void OnGridSetEditText(NMHDR* header, LRESULT* result);
  void OnGridEditClose(NMHDR* header, LRESULT* result);
  void OnGridEditButton(NMHDR* header, LRESULT* result);
  void OnGridFocusChanged(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetupButtons();
  void SetupGrid();
  void SetupLists();
  CColorEdit& Field(int id) { return m_Fields[id - IDC_PTO_POST_TOTAL]; }
  int RowCount() const { return static_cast<int>(p_CUR_TO->OOT_v.size()); }
  bool HasRows() const { return m_grid.GetRowCount() > 0 && RowCount() > 0; }
  _OOT_REC* CurrentRow();
  // The stored value of a right-part edit, under the rules of edit_to_double/_long.
  bool MayStoreEdit(int id) const;
  void edit_to_double(int id, double& field);
  void edit_to_long(int id, int32_t& field);
  void MarkChanged() { p_CUR_TO->_changed = 1; }
  // The entry of "!" and "-": the number of the list's selected line (0 with none).
  int ListEntry(const CSelListCtrl& list, size_t count) const;
  int m_nShownRow = -1;
  GridCell m_EditCell;
  double m_dBefore = 0;
};
