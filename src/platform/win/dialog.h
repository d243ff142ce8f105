#pragma once
// CDialog: a window made from a dialog template, modal (DoModal, which returns the code
// given to EndDialog) or modeless (Create); OnInitDialog, OnOK and OnCancel; Enter and
// Escape as the platform's dialogs take them; UpdateData with DoDataExchange.

#include "platform/win/wnd.h"

class CDataExchange;
class QEventLoop;

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Runs the dialog in a nested event loop until EndDialog; -1 when the template is
  // missing. A template that names an unknown control class is a std::logic_error.
  virtual INT_PTR DoModal();
  // A modeless dialog; shown at once when its template has WS_VISIBLE.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Ends a modal dialog with the result; hides a modeless one.
  void EndDialog(int result);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange*) {}

  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The button that Enter presses when the focus is not on a push button.
  void SetDefID(UINT id) { defId_ = id; }
  DWORD GetDefID() const;
  void GotoDlgCtrl(CWnd* control);

  UINT GetTemplateId() const { return m_nIDTemplate; }
  bool IsModal() const { return modal_; }
  // True from EndDialog until the dialog is shown again.
  bool IsEnded() const { return ended_; }

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;
  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateFromTemplate(CWnd* parent);
  void InitDialog();
  QEventLoop* loop_ = nullptr;
  bool modal_ = false;
  bool ended_ = false;
  int result_ = IDCANCEL;
  UINT defId_ = 0;
};
