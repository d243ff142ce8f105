/*
 * Reads two fixture files back through the office and compares their text with what was saved in
 * them, so a macro that ran would show up as a different string. The document goes through a
 * WordSession, the workbook through raw dispatch calls and then through a CalcSession.
 */
#include <gtest/gtest.h>

#include "office/calc_session.h"
#include "office/word_session.h"
#include "platform/office/ole_dispatch_driver.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

// Both files carry a Basic macro bound to their open events that overwrites their text
// with "macro ran"; opened the way the program opens a user's file it never runs.

namespace {

// Automation's usual mark for an optional argument left out: an error variant holding
// DISP_E_PARAMNOTFOUND.
VARIANT Omitted() {
  VARIANT v;
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

// Both flags are passed so that one helper serves methods and property reads alike.
COleDispatchDriver Get(const COleDispatchDriver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = d.Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
  EXPECT_EQ(v.vt, VT_DISPATCH);
  return COleDispatchDriver(v.pdispVal);
}

}  // namespace

TEST(OutsideFiles, TemplateMacroNeverRuns) {
  const std::string path = FixturePath("office/macro_form.fodt");
  WordSession s;
  ASSERT_TRUE(s.Open(path.c_str()));
  WordDriver range(WordDispRange(*s.Document, &g_OptionalArg, &g_OptionalArg));
  // Id 0 is the object's default member, which for a Word range is its text.
  VARIANT text = range.Invoke(0, DISPATCH_PROPERTYGET);
  EXPECT_EQ(cp1251::FromUtf16(text.bstrVal), "Шаблон пользователя");
  VariantClear(&text);
  s.Close("", true);
}

TEST(OutsideFiles, WorkbookMacroNeverRuns) {
  try {
    const std::string path = FixturePath("office/macro_book.fods");
    enum : DISPID { kWorkbooks = 0x23C, kAdd = 0xB5, kOpen = 0x783, kWorksheets = 0x1EE, kItem = 0xAA,
                    kRange = 0xC5, kValue2 = 0x56C, kQuit = 0x12E };
    COleDispatchDriver app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    COleDispatchDriver books = Get(app, kWorkbooks);
    // Open loads the file itself, Add makes a new workbook with it as the template; a failure
    // prints the id in decimal, 1923 or 181.
    for (DISPID how : {kOpen, kAdd}) {
      COleDispatchDriver book = Get(books, how, {ArgText(path.c_str())});
      COleDispatchDriver sheet = Get(Get(book, kWorksheets), kItem, {ArgLong(1)});
      VARIANT v = Get(sheet, kRange, {ArgText("A1"), Omitted()}).Invoke(kValue2, DISPATCH_PROPERTYGET);
      EXPECT_EQ(cp1251::FromUtf16(v.bstrVal), "Книга пользователя") << how;
      VariantClear(&v);
    }
    app.Invoke(kQuit, DISPATCH_METHOD);

    // The spreadsheet session's own route through the office's desktop.
    CalcSession calc;
    ASSERT_TRUE(calc.Connect());
    calc.Open(true, path.c_str());
    // The session is given 0 for the first sheet, where Item above takes 1.
    calc.GetSheet(0);
    calc.SelectCell("A1");
    EXPECT_EQ(calc.GetString(), "Книга пользователя");
    calc.Close();
    calc.ReleaseAll();
  } catch (const COleDispatchException& e) {
    FAIL() << e.m_strDescription.str();
  }
}
