#pragma once
// CPageTabCtrl: a tab control that holds one page window per tab, shows only the current
// one, sizes it to the area beside the tabs, remembers for every page the control that
// had the focus when the page was left, and tells its parent when the user switches tabs.

#include <vector>

#include "platform/win/tab_ctrl.h"

class CChildPageDlg;

enum : int { PTN_PAGEHIDING = -179, PTN_PAGESHOWN = -180 };

class CPageTabCtrl : public CTabCtrl {
 public:
  CPageTabCtrl();
  ~CPageTabCtrl() override;

  // A page that the caller created and keeps owning; the new tab's index, or -1.
  int AddPage(const char* title, DWORD pageId, CWnd* page);
  // A CChildPageDlg made here from the template and owned here; the index, or -1.
  int AddPageTemplate(const char* title, DWORD pageId, UINT templateId);
  BOOL DeletePage(int index);
  // Makes the tab current from the program, without PTN_PAGEHIDING and PTN_PAGESHOWN.
  BOOL SelectPage(int index);

  // The page of a tab, null for none.
  CWnd* GetPage(int index) const;
  // Where the pages lie, in the client coordinates: beside the tabs, inside a margin.
  // A host that lays out its pages' controls fits them to this rectangle.
  CRect PageRect() const;

  // TRUE makes the page's first child its remembered focus, FALSE the focus of now.
  virtual BOOL OnPageAdded(int index, DWORD pageId);
  // After the page the user chose is shown: PTN_PAGESHOWN to the parent.
  virtual void OnPageShown(int index, DWORD pageId);
  // Before the current page is hidden because the user chose another: PTN_PAGEHIDING.
  virtual void OnPageHiding(int index, DWORD pageId);
  virtual void OnPageRemoved(int index, DWORD pageId);

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // The tabs are left out of the Tab order: the keyboard chooses pages with Ctrl+Tab,
  // Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp from any control of the window.
  void PreSubclassWindow() override;

 protected:
  void OnDestroy();
  void OnSetFocus(CWnd* oldWnd);
  void OnKillFocus(CWnd* newWnd);
  void OnSelChanging(NMHDR* header, LRESULT* result);
  void OnSelChange(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  struct PageEntry {
    CWnd* page = nullptr;
    int owned = 0;
  };
  int AddPageEntry(const char* title, DWORD pageId, CWnd* page, int owned);
  void LayoutPage(int index);
  void FocusPage(int index);
  void RememberFocus(int index);
  void FreePage(const PageEntry& entry);
  void NotifyHost(int code);

  std::vector<PageEntry> m_pages;
  std::vector<CWnd*> m_focus;
  std::vector<DWORD> m_pageIds;
};
