/*
 * Supplies the imports with a wait window through a maker function, so that the import code need
 * not know the dialog class.
 */
#include "app/import_wait_window.h"

#include "exchange/engine/vorun_xml_export.h"
#include "ui/wait_dlg.h"

namespace {

class WaitDlgImportWindow : public ImportWaitWindow {
 public:
  void Show(const char* text) override {
    dialog_.Create(IDD_WAIT, nullptr);
    dialog_.ShowWindow(SW_SHOW);
    dialog_.UpdateWindow();
    dialog_.m_Title.SetWindowText(text);
  }
  void Close() override {
    // The handle test lets Close be called without a preceding Show.
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
  }

 private:
  CWaitDlg dialog_;
};

std::unique_ptr<ImportWaitWindow> MakeWaitDlgImportWindow() { return std::make_unique<WaitDlgImportWindow>(); }

}  // namespace

void InstallImportWaitWindow() { SetImportWaitWindowMaker(MakeWaitDlgImportWindow); }
