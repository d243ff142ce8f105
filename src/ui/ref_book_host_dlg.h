#pragma once
// CRefBookHostDlg: the modal window ("Справочник.") that hosts one reference-book page
// and so turns it into a picker. The page, chosen by m_nMode, ends the host with its own
// code after putting its result where transferStruct says; closing the window gives -1.

#include <memory>

#include "platform/win/dialog.h"

class CChildPageDlg;
class CRefBookHostDlg;

enum : UINT { IDD_REF_BOOK_HOST = 143 };

// Makes the page of one mode: a new page object (constructed with a null parent) with
// the host's transferStruct in its own copy, its m_bInHost set to 1 and, for the
// settlement page, the host's m_bLockRegion. The host then creates its window from the
// page's template and shows it. The reference-book pages register their makers.
using RefBookPageMaker = std::unique_ptr<CChildPageDlg> (*)(const CRefBookHostDlg& host);
// The modes of the pages, as the callers set m_nMode.
enum : int {
  REFBOOK_AIR = 1, REFBOOK_WASTE = 2, REFBOOK_FUEL = 3, REFBOOK_WATER = 4, REFBOOK_LANDFILLS = 5, REFBOOK_OKATO = 6,
  REFBOOK_COEFFICIENTS = 9, REFBOOK_RECEIVERS = 10, REFBOOK_OKTMO = 11, REFBOOK_OKVED = 12,
};
void RegisterRefBookPage(int mode, RefBookPageMaker maker);
// What a page posts to itself to confirm its chosen row (WPARAM: the row's code, or 0).
enum : UINT { WM_REF_CHOSEN = 104 };

class CRefBookHostDlg : public CDialog {
 public:
  explicit CRefBookHostDlg(CWnd* parent = nullptr);
  ~CRefBookHostDlg() override;

  int m_nMode = 0;
  BYTE m_bLockRegion = 0;
  // What the caller hands to the page (as a rule a pointer to the record it fills); the
  // settlement page puts its chosen record's pointer here.
  DWORD_PTR transferStruct = 0;

  // The page of this showing, null while none is open.
  CChildPageDlg* GetPage() const { return m_pPage.get(); }

  BOOL OnInitDialog() override;
  // Enter never closes the host; Escape and the close box end it with -1.
  void OnOK() override {}
  void OnCancel() override;

 protected:
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CChildPageDlg> m_pPage;
};
