#pragma once
// CSpravLivnDlg: the tab "Ливневка" of the reference-book window: voda_livn.xml in five
// linked lists (territories, their industries, an industry's concentrations, climatic
// characteristics, background concentrations). Only a concentration row can be changed,
// through the storm-water inventory's concentration dialog, and the book is written at once.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/child_page_dlg.h"
#include "ui/sel_list_ctrl.h"

class CRefBookHostDlg;

struct LivnKonc;

enum : UINT { IDD_SPRAV_LIVN = 259 };

// The concentration dialog ("Концентрация вещества для отрасли") on a copy of one row:
// IDOK or IDCANCEL, and after IDOK whether the copy was changed. The storm-water
// inventory provides it.
using LivnKoncEditor = std::function<int(LivnKonc& row, bool& changed)>;
void SetLivnKoncEditor(LivnKoncEditor editor);

class CSpravLivnDlg : public CChildPageDlg {
 public:
  explicit CSpravLivnDlg(CWnd* parent = nullptr);

  CSelListCtrl m_terr;   // 1277
  CSelListCtrl m_otr;    // 1278
  CSelListCtrl m_konc;   // 1279
  CSelListCtrl m_klim;   // 1283
  CSelListCtrl m_fon;    // 1284
  int32_t _pos_terr = -1, _pos_otr = -1, _pos_konc = -1, _pos_klim = -1, _pos_fon = -1;
  CWnd* _active = nullptr;

  void FillTerr();
  void FillOtrasl();
  void FillKonc();
  void FillKlim();
  void FillFon();

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

 protected:
  void OnSelectTerr(NMHDR* header, LRESULT* result);
  void OnSelectOtr(NMHDR* header, LRESULT* result);
  void OnSelectKonc(NMHDR* header, LRESULT* result);
  void OnSelectKlim(NMHDR* header, LRESULT* result);
  void OnSelectFon(NMHDR* header, LRESULT* result);
  void OnListFocus(UINT id, NMHDR* header, LRESULT* result);
  void OnProperties();
  DECLARE_MESSAGE_MAP()

 private:
  void EditConcentration();
};

// The page of the reference-book window's tab; it is no picker.
std::unique_ptr<CChildPageDlg> MakeSpravLivnPage(const CRefBookHostDlg* host);
