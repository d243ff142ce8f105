#pragma once
// CSpravVodaDlg: the water substances page. On the tab "Вода" of the reference-book
// window it shows voda.xml with its searches, opens the substance card and runs the two
// hidden service commands that fill ПНВ codes and names from a workbook; in the
// single-page host it chooses the substance of a discharge row and edits the row's
// outlet and the inputs of its mass calculation.

#include <cstdint>
#include <memory>

#include "platform/win/image_list.h"
#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"
#include "ui/themed_button.h"

class CRefBookHostDlg;
struct DischargeRow;
struct WaterPollutantRef;

enum : UINT { IDD_SPRAV_VODA = 155 };

class CSpravVodaDlg : public CChildPageDlg {
 public:
  explicit CSpravVodaDlg(CWnd* parent = nullptr);

  DischargeRow* p_row = nullptr;
  bool _picker = false;
  bool _mass = false;
  double vol_year = 0, vol_quarter = 0, conc = 0, conc_fon = 0, purif = 0, mass_year = 0, mass_quarter = 0;

  CSelListCtrl m_list;
  CThemeButton m_btnEdit;
  CThemeButton m_btnOK;
  CImageList m_images;

  // Rebuilds the list: the name filter and the codes of the two orders (0: no filter).
  void FillList(CString filter, int16_t code344, int16_t code913);
  // The whole table with the discharge row applied.
  void Refresh();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnSelectRow(NMHDR* header, LRESULT* result);
  void OnNameSearch();
  void OnFilter344();
  void OnFilter913();
  void OnMassCalc();
  void OnVolumeYear();
  void OnVolumeQuarter();
  void OnConcentration();
  void OnBackground();
  void OnPurification();
  void OnExtraCoefficient();
  void OnEditSubstance();
  void OnSinhr344();
  void OnSinhrRnv();
  LRESULT OnRefChosen(WPARAM code, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void RecalcMass();
  void LoadInputsFromRow();
  void ShowInputs();
  void Confirm();
  void ShowSubstance(int row);
  void InsertRow(const WaterPollutantRef& rec);
  void RedrawRow(int row, const WaterPollutantRef& rec);
  double InputValue(int id) const;
};

// The host's page of mode REFBOOK_WATER; the host's transferStruct is a DischargeRow*.
std::unique_ptr<CChildPageDlg> MakeSpravVodaPage(const CRefBookHostDlg* host);
