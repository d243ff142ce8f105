#pragma once
// CVozduhPropDlg: the card of one air pollutant ("ВОЗДУХ. Свойства загрязняющего
// вещества"). It edits a copy of the record; only the user whose id is the card editor's
// may change it, and its OK checks the payment rates and their year.

#include <cstdint>

#include "platform/win/dialog.h"
#include "refbooks/air_pollutants.h"

enum : UINT { IDD_VOZDUH_PROP = 235 };

class CVozduhPropDlg : public CDialog {
 public:
  explicit CVozduhPropDlg(CWnd* parent = nullptr);

  PollutantRef rec;
  bool _edit = false;
  int32_t _pos = 0;
  bool _changed = false;

  BOOL OnInitDialog() override;
  void OnOK() override;
  // Enter and Escape close nothing: the card ends through its buttons only.
  BOOL PreTranslateMessage(MSG* msg) override;
  void SetReadOnly();

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnUse();
  DECLARE_MESSAGE_MAP()

 private:
  void OnFieldChange(int id);
  void OnName(const CString& text);
  void OnFormula(const CString& text);
  void OnClass(const CString& text);
};
