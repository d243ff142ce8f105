#pragma once
// CSpravVozduhDlg: the air pollutants page. On the tab "Воздух" of the reference-book
// window it shows vozduh.xml with its searches and opens the pollutant card; in the
// single-page host it is the picker of an emission source's pollutant.

#include <cstdint>
#include <memory>

#include "platform/win/image_list.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;
struct PollutantRef;

enum : UINT { IDD_SPRAV_VOZDUH = 141 };

// What the picker fills for its caller: the source and the chosen pollutant.
struct PollutantChoice {
  int32_t number = 0;
  CString name;
  int32_t cod = 0;
};

class CSpravVozduhDlg : public CChildPageDlg {
 public:
  explicit CSpravVozduhDlg(CWnd* parent = nullptr);

  PollutantChoice* p_choice = nullptr;
  bool _picker = false;

  CSelListCtrl m_list;
  CThemeButton m_btnEdit;
  CThemeButton m_btnOK;
  CImageList m_images;

  // Rebuilds the list: the name filter and the codes of the two orders (0: no filter).
  void FillList(CString filter, int16_t code344, int16_t code913);
  // The whole table, with the caller's choice selected.
  void Refresh();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnCodeSearch();
  void OnNameSearch();
  void OnFilter344();
  void OnFilter913();
  void OnCodeFocus();
  void OnNameFocus();
  void OnEditPollutant();
  LRESULT OnRefChosen(WPARAM code, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void Confirm();
  void ShowPollutant(int row);
  void InsertRow(const PollutantRef& rec);
  void RedrawRow(int row, const PollutantRef& rec);
};

// The host's page of mode REFBOOK_AIR; the host's transferStruct is a PollutantChoice*.
std::unique_ptr<CChildPageDlg> MakeSpravVozduhPage(const CRefBookHostDlg* host);
