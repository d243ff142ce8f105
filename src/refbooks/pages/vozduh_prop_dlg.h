#pragma once
// CVozduhPropDlg: the card of one air pollutant ("ВОЗДУХ. Свойства загрязняющего
// вещества"). It edits a copy of the record; only the user whose id is the card editor's
// may change it, and its OK checks the payment rates and their year.

#include "refbooks/air_pollutants.h"
#include "refbooks/pages/pollutant_card_dlg.h"

enum : UINT { IDD_VOZDUH_PROP = 235 };

class CVozduhPropDlg : public CPollutantCardDlg {
 public:
  explicit CVozduhPropDlg(CWnd* parent = nullptr);

  PollutantRef rec;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void SetReadOnly();

 protected:
  void OnUse();
  void OnFieldChange(int id) override;
  DECLARE_MESSAGE_MAP()
};
