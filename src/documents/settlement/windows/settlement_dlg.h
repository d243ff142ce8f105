#pragma once
// CSettlementDlg: what the windows of the settlement documents share: the working copy
// of the document, its changed and new-document flags, the rule that a control's
// notification counts only while the user works in it, the close question, the
// executor picker, the organisation and address taken from the payer, the act period
// check, and the keys (Escape kept from closing, F12 for the template buttons).

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "documents/settlement/act_lists.h"
#include "documents/settlement/enterprise_payment_data.h"
#include "platform/win/dialog.h"

class CListCtrl;

class CSettlementDlg : public CDialog {
 public:
  CSettlementDlg(UINT templateId, CWnd* parent);

  EnterprisePaymentData m_doc;  // the working copy
  bool m_bChanged = false;
  bool m_bNewDoc = false;
  // Stores the changed document while the window is still open: false (the failure said)
  // keeps the window with what was typed. None: the window just closes with OK.
  std::function<bool(const EnterprisePaymentData&)> m_store;

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Whether the control is the one with the keyboard focus, so that the window's own
  // filling of it is no change of the user's.
  bool Acts(int id) const;
  void MarkChanged() { m_bChanged = true; }
  // With changes, the question; Yes clears the flag. True when the window may close.
  bool MayClose(const char* question);
  // "Сохранить": nothing changed closes as cancelled; a changed document closes with
  // IDOK only with a valid act period, once stored.
  void SaveAndClose();
  // Closes with IDOK once a changed document is stored.
  void CloseStored();
  // The users' list; the chosen one becomes the executor shown in the edit.
  void PickExecutor(int editId);
  // The payer's name or address, else the first open base's; stored and shown when
  // there is one, the name with its legal form shortened.
  void TakeOrganisation(const CString& payerName, int editId);
  void TakeAddress(const CString& payerAddress, int editId);
  // The same from the payer file of the key: its name, its address (_A, else A).
  void TakePayerOrganisation(int editId);
  void TakePayerAddress(int editId);
  // Selects the stage of ET when it is listed.
  void ShowStage(int id);
  // The text of an edit trimmed of blanks.
  CString TrimmedText(int id) const;
  // The item text of a combo box read as a number; 0 without a selection.
  int16_t ChosenNumber(int id) const;
  // Selects value - base in the combo box, nothing for 0.
  void SelectNumber(int id, int value, int base);
  // The numbers first to last into each of the combo boxes.
  void FillNumbers(std::initializer_list<int> ids, int first, int last);
  // Each row into the list, cell by cell, after removing the old rows.
  static void FillList(CListCtrl& list, const std::vector<ListRow>& rows);
  // The columns, heading and width, and the lists' extended styles.
  static void AddColumns(CListCtrl& list, std::initializer_list<std::pair<const char*, int>> columns);
  static int ClientWidth(CListCtrl& list);
  // The document stages into the combo box as "<id>. <name>".
  void FillStages(int id);
  // The stage the user chose in the combo box becomes ET; a choice outside the list is refused.
  void TakeStage(int id);
  // Whether the document's type is known and names a template; the refusal shown when not.
  bool TypeHasTemplate();
  // F12: the template buttons shown and hidden in turn.
  void ToggleTemplateButtons(std::initializer_list<int> ids);
  bool m_bTemplateButtons = false;

  bool m_bKeepOnEscape = false;
  virtual void OnF12() {}
};

// The act period: from no later than to, less than ten years, quarters in order within a year.
bool ValidActPeriod(const EnterprisePaymentData& doc);
