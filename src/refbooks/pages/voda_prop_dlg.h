#pragma once
// CVodaPropDlg: the card of one water substance ("СБРОСЫ. Свойства загрязняющего
// вещества "). It edits a copy of the record; only the user whose id is the card editor's
// may change it, and its OK wants a code that no other substance has.

#include <cstdint>

#include "platform/win/dialog.h"
#include "refbooks/water_pollutants.h"

enum : UINT { IDD_VODA_PROP = 242 };

class CVodaPropDlg : public CDialog {
 public:
  explicit CVodaPropDlg(CWnd* parent = nullptr);

  WaterPollutantRef rec;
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
  // A text shorter than the limit is stored with its apostrophes as quotes; a longer one
  // is refused and the stored text comes back.
  void OnLimitedText(int id, const CString& text, int limit, CString& field);
  void OnCode2tp(const CString& text);
  void OnYear(const CString& text);
};
