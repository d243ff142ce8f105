#pragma once
// CVodaPropDlg: the card of one water substance ("СБРОСЫ. Свойства загрязняющего
// вещества "). It edits a copy of the record; only the user whose id is the card editor's
// may change it, and its OK wants a code that no other substance has.

#include "refbooks/water_pollutants.h"
#include "refbooks/pages/pollutant_card_dlg.h"
#include "ui/number_fields.h"

enum : UINT { IDD_VODA_PROP = 242 };

class CVodaPropDlg : public CPollutantCardDlg {
 public:
  explicit CVodaPropDlg(CWnd* parent = nullptr);

  WaterPollutantRef rec;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void SetReadOnly();

 protected:
  void OnUse();
  void OnFieldChange(int id) override;
  DECLARE_MESSAGE_MAP()

 private:
  // A year outside 2000 to 2049 is refused when OK is asked for.
  void OnYear(const CString& text);
  RefusedTexts m_refused;
};
