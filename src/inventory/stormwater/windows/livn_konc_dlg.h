#pragma once
// CLivnKoncDlg: "Концентрация вещества для отрасли", one pollutant concentration of a
// territory characteristic in voda_livn.xml: the concentration, its maximum and the
// specific-substance mark, beside the substance's name and payment rates.

#include "platform/win/dialog.h"
#include "refbooks/storm_water_refs.h"

enum : UINT { IDD_LIVN_KONC = 260 };
enum : int {
  IDC_LK_SUBSTANCE = 1284, IDC_LK_NAME = 1066, IDC_LK_YEAR = 1068, IDC_LK_PDS = 1065, IDC_LK_VSS = 1067,
  IDC_LK_SPECIFIC = 1283, IDC_LK_K = 1069, IDC_LK_KM = 1070,
};

class CLivnKoncDlg : public CDialog {
 public:
  explicit CLivnKoncDlg(CWnd* parent = nullptr);

  LivnKonc m_konc;      // the copy edited
  bool m_changed = false;

  BOOL OnInitDialog() override;

 protected:
  void OnSpecific();
  void OnConcentration();
  void OnMaximum();
  DECLARE_MESSAGE_MAP()

 private:
  bool Focused(int id) const;
};

// Runs the dialog on the row: IDOK or IDCANCEL, and whether it changed the row.
int EditLivnKonc(LivnKonc& row, bool& changed);
