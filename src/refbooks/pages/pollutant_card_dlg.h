#pragma once
// CPollutantCardDlg: what the cards of an air and a water substance share. A card edits a
// copy of its record and takes each field as the user types it; Enter and Escape close
// nothing, the card ends through its buttons only.

#include <cstdint>
#include <cstdlib>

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
  // The edit takes no more than the limit as typed (a longer stored text shows whole).
  void LimitText(int id, int limit);
  // The text is stored with its apostrophes as quotes.
  void OnQuotedText(const CString& text, CString& field);
};

// The codes of the orders (ПНВ, 344, 913) and their names sit in the same controls on both
// cards: takes a user's edit of one of them, false for any other control.
template <class Rec>
bool TakeOrderField(Rec& rec, int id, const CString& text) {
  const int value = std::atoi(text);
  switch (id) {
    case 1069: rec.cod_pnv = value; return true;
    case 1070: rec.name_pnv = text; return true;
    case 1071: rec.cod_344 = static_cast<int16_t>(value); return true;
    case 1072: rec.name_344 = text; return true;
    case 1076: rec.cod_913 = static_cast<int16_t>(value); return true;
    case 1077: rec.name_913 = text; return true;
  }
  return false;
}
