#pragma once
// CPollutantCardDlg: what the cards of an air and a water substance share. A card edits a
// copy of its record and takes each field as the user types it; Enter and Escape close
// nothing, the card ends through its buttons only.

#include <cstdint>

#include "platform/win/dialog.h"

class CPollutantCardDlg : public CDialog {
 public:
  CPollutantCardDlg(UINT templateId, CWnd* parent);

  bool _edit = false;
  int32_t _pos = 0;
  bool _changed = false;

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // A user's edit of a field (the focus tells it from the card's own filling).
  virtual void OnFieldChange(int id) = 0;
  // A text shorter than the limit is stored with its apostrophes as quotes; a longer one
  // is refused and the stored text comes back.
  void OnLimitedText(int id, const CString& text, int limit, CString& field);
};
