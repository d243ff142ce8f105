#pragma once
// The set-up of the page tests: a reference folder of their own with the books they
// write, the tables of the pages emptied, the pages registered with the host, a user
// logged in by role and id, the test driver and a recorder of message boxes.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "ui/ref_book_host_dlg.h"
#include "test_support.h"

class PageTest : public testing::Test {
 protected:
  PageTest();
  ~PageTest() override;

  // Writes a file (cp1251 as compiled) into the reference folder.
  void WriteBook(const std::string& name, const std::string& text) { WriteBytes(dir_.file(name), text); }
  std::string ReadBook(const std::string& name) { return ReadBytes(dir_.file(name)); }
  // subj_rf.xml with subject 20 and its older regional file r20.xml, in which "Заречье"
  // lies in a district other than its code's, so the code lookup misses it.
  void WriteOkatoBooks();
  // Logs in a user of the role and id; role 0 logs out.
  void LogIn(int16_t role, int32_t id = 7);
  // Runs the host of the mode over the record; the handler acts on its page.
  int RunHost(int mode, void* record, const std::function<void(CRefBookHostDlg&)>& act);

  // The host's transferStruct when it ended.
  DWORD_PTR lastTransfer_ = 0;
  TempDir dir_;
  WinTestDriver driver_;
  MessageRecorder boxes_;
  _USER_REC user_;

 private:
  CString savedSprav_;
};

using D = WinTestDriver;
