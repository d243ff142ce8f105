/*
 * Registers the newest application object for AfxGetApp and drives its run.
 */
#include "platform/win/win_app.h"

#include "platform/win/window_layer.h"

namespace {
CWinApp* theApplication = nullptr;
}

CWinApp::CWinApp() { theApplication = this; }

CWinApp::~CWinApp() {
  // An object already replaced leaves its successor registered.
  if (theApplication == this) theApplication = nullptr;
}

int CWinApp::Run() {
  InitWindowLayer();
  if (InitInstance()) RunWindowLayer();
  return ExitInstance();
}

CWinApp* AfxGetApp() { return theApplication; }
