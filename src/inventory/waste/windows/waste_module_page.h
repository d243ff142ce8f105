#pragma once
// The two module pages of the waste inventory window (hand entry and generation norms)
// share their quarterly fields, the burial controls and the reports to the window. Each
// edits the window's source and waste rows in place and tells the window with
// WM_OTHINV_SOURCE_CHANGED and WM_OTHINV_WASTES_CHANGED.

#include <array>
#include <vector>

#include "inventory/air/calc_module_page.h"
#include "platform/win/button.h"
#include "platform/win/edit.h"

struct WasteRow;
struct WasteSourceRec;
struct _WSO_REC;

enum : UINT {
  WM_OTHINV_SOURCE_CHANGED = 0x3037,  // wParam -1, lParam the source
  WM_OTHINV_WASTES_CHANGED = 0x3039,  // wParam the waste row to select (-1: keep), lParam the source
};

// The controls both pages have, by the same ids.
enum : int {
  IDC_WS_WASTE_NAME = 1500, IDC_WS_BURIAL = 1501, IDC_WS_OKATO_LABEL = 1502, IDC_WS_OKATO = 1503,
  IDC_WS_LANDFILL = 1504, IDC_WS_LANDFILL_NAME = 1505,
  // Quarters I to IV: first id of four.
  IDC_WS_CALC = 1510, IDC_WS_VOLUME = 1514, IDC_WS_DENSITY = 1518, IDC_WS_MASS = 1522,
};

struct DialogItem;

class WasteModulePage : public CalcModulePage {
 public:
  WasteModulePage(UINT templateId, int32_t module);

  // The waste row that the window selected; -1 when none.
  int m_nRow = -1;
  std::array<CButton, 4> m_calc;
  std::array<CEdit, 4> m_volume, m_density, m_mass;
  CButton m_burial;

  WasteSourceRec* Source() const;
  // The selected row when the page has a source and the index is one of its rows.
  WasteRow* CurrentRow() const;
  virtual void ShowRow() = 0;

  void OnCheckBurial();
  void OnBtnLandfill();
  void ShowDisposalSite();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  bool Focused(int id);
  void NotifySourceChanged();
  void NotifyWastesChanged(int row);
  void ShowQuarterValues(const WasteRow& row);
  // The row's own name, else the catalogue's name of its code. A row without a current
  // code takes the one the catalogue gives, with currentOnly only for a code found as
  // current (not through an old code of a changed status).
  void ShowWasteName(WasteRow& row, bool currentOnly);
  // The default burial site in the reference the page uses; found when found == 2.
  virtual _WSO_REC FindDefaultSite() const = 0;
  // The landfill picker on a copy of the row; true when it ended with OK and changed the
  // placement, the copy then replacing the row.
  bool PickLandfill(WasteRow& row, WasteRow& copy);

 private:
  void ShowBurialControls(bool shown);
};

// The quarter headings, the "расчет" boxes and the volume, density and mass rows, their
// first column at x, one column every step, from the row of the headings at y.
void AddWasteQuarterItems(std::vector<DialogItem>& items, int x, int step, int y, int calcY);
// "Захоронение", the OKATO label and edit, "полигон ..." and the landfill name at x, y.
void AddBurialItems(std::vector<DialogItem>& items, int x, int y);
