#pragma once
// The common set-up of the page tests: a reference folder of their own holding the books
// a test writes, the water, air and storm-water tables empty, a logged-in user of the
// test's choice, the window driver and a recorder of message boxes.

#include <string>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "test_support.h"

using D = WinTestDriver;

class BookPageTest : public testing::Test {
 protected:
  BookPageTest();
  ~BookPageTest() override;

  // Writes a book (cp1251 text as compiled) into the reference folder.
  void WriteBook(const std::string& name, const std::string& text);
  std::string ReadBook(const std::string& name) { return ReadBytes(dir_.file(name)); }
  // Logs in a user of that id and role; id 0 logs nobody in.
  void LogIn(int32_t id, int16_t rol);

  TempDir dir_;
  WinTestDriver driver_;
  MessageRecorder messages_;

 private:
  CString savedSprav_;
  CString savedProgram_;
  USER_SPR savedUsers_;
};

// Makes a user of that id and role the only one of the user list and the current user;
// id 0 logs nobody in.
void LogInListUser(int32_t id, int16_t rol);

// A saved book's frame around its rows.
std::string BookText(const char* table, const std::string& rows);

#include "platform/win/dialog.h"
#include "ui/page_tab_ctrl.h"

class CChildPageDlg;

// A window with one tab holding the page, made as the reference-book window makes its
// pages: created as the window's child, then handed to the tab control.
class TabHostDlg : public CDialog {
 public:
  enum : UINT { IDD = 9650 };
  explicit TabHostDlg(CChildPageDlg& page) : CDialog(IDD), page_(page) {}
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  CPageTabCtrl tabs;

 private:
  CChildPageDlg& page_;
};
