#pragma once
// COthNormDlg: the modal window "Нормативы образования" in which the user picks the
// generation norm of a waste source by document, source type and source, and may correct
// the norm's values and its waste in the norms table itself. Saving or dropping those
// edits is the caller's.

#include <cstdint>

#include "platform/win/dialog.h"
#include "ui/sel_list_ctrl.h"

enum : UINT { IDD_OTH_NORMS = 295 };
enum : int {
  IDC_ON_P1 = 262, IDC_ON_V1 = 261, IDC_ON_M1 = 1362, IDC_ON_UNIT = 1118, IDC_ON_P = 1364, IDC_ON_V = 260,
  IDC_ON_M = 1363, IDC_ON_CLASS = 1117, IDC_ON_NAME = 1115, IDC_ON_CODE = 1116, IDC_ON_DOCS = 1357,
  IDC_ON_TYPES = 1358, IDC_ON_SOURCES = 1359, IDC_ON_WASTE = 1088,
};

class COthNormDlg : public CDialog {
 public:
  explicit COthNormDlg(CWnd* parent = nullptr);

  // The chosen numbers (set by the caller, following every selection) and their indexes.
  int32_t _doc = 0, _type = 0, _source = 0;
  int32_t _doc_idx = 0, _type_idx = 0, _source_idx = 0;
  uint8_t _edited = 0;  // a norm value or a source's waste was changed

  BOOL OnInitDialog() override;
  void FillDocs();
  void FillTypes();
  void FillSources();
  void ShowSource();

  void OnDocSelected(NMHDR* header, LRESULT* result);
  void OnTypeSelected(NMHDR* header, LRESULT* result);
  void OnSourceSelected(NMHDR* header, LRESULT* result);
  void OnChangeValue(UINT id);
  void OnBtnWaste();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

 private:
  struct OthNormRec* Selected();
  // The row's hidden index and its number.
  void TakeRow(CSelListCtrl& list, int row, int32_t& index, int32_t& number);

  CSelListCtrl m_docs, m_types, m_sources;
};
