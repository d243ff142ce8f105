/*
 * Checks how paths become office URLs and drives CalcSession through whole spreadsheet sessions
 * against a running office. Each session connects, opens a document, takes a sheet by index and
 * activates it before touching cells. Failures don't throw: they leave a text in the
 * MessageRecorder and a fallback result, so the tests check both. The recorded list of shown
 * files, the viewer and the shown folder are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "office/calc_session.h"
#include "office/sheet_table.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_process.h"
#include "platform/text/cp1251.h"
#include "shown_documents.h"
#include "test_support.h"

// A backslash becomes a slash and Cyrillic stays as it is, while "%", "#" and "?" are escaped
// because in a URL they would start an escape, a fragment or a query.
TEST(MakeFileUrl, EscapesBlanksAndWhatWouldChangeTheName) {
  const struct {
    const char* path;
    const char* url;
  } cases[] = {
      {"/tmp/Отчёт за год.xls", "file://localhost/tmp/Отчёт%20за%20год.xls"},
      {"/tmp/dir\\file 1.ods", "file://localhost/tmp/dir/file%201.ods"},
      {"/tmp/50%#?.xls", "file://localhost/tmp/50%25%23%3F.xls"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeFileUrl(c.path), c.url) << c.path;
}

TEST(CalcSession, CallsWithoutObjectOnlyComplain) {
  MessageRecorder messages;
  CalcSession s;
  // A null object still yields S_OK, so a caller can tell the failure only by the message or by a
  // fallback such as -1 or an empty string.
  EXPECT_EQ(CalcSession::AutoWrap(DISPATCH_METHOD, nullptr, nullptr, u"getCount"), S_OK);
  EXPECT_EQ(s.GetSheetCount(), -1);
  EXPECT_EQ(s.GetString(), "");
  EXPECT_EQ(messages.texts, std::vector<std::string>(3, "NULL IDispatch passed to AutoWrap()"));
}

// A report writer's new spreadsheet, shown, then read back the way the workbook reader reads.
TEST(CalcSession, WritesShowsAndReadsASpreadsheet) {
  MessageRecorder messages;
  TempDir dir;
  g_shown.clear();
  DocumentViewer previous = SetDocumentViewer(RecordShown);
  SetShownDocumentFolder((dir.path() + "папка отчётов\\").c_str());
  {
    CalcSession writer;
    ASSERT_TRUE(writer.Connect());
    writer.Open(true, "private:factory/scalc");
    writer.GetSheet(0);
    writer.ActivateSheet();
    writer.SetString("A1", "Количество отчётов");
    writer.SetString("A2", "=1+2");
    writer.SetValue("B2", 12.5);
    // Showing is what saves the document: its path is recorded here, before Close.
    writer.SetVisible(true);
    ASSERT_EQ(g_shown.size(), 1u);
    EXPECT_EQ(g_shown[0], cp1251::ToUtf8(dir.path() + "папка отчётов/Таблица.ods"));
    writer.Close();
  }
  EXPECT_TRUE(messages.texts.empty());

  CalcSession reader;
  ASSERT_TRUE(reader.Connect());
  // The viewer received a UTF-8 path, but Open takes cp1251, hence the conversion back.
  reader.Open(true, cp1251::FromUtf8(g_shown[0]).c_str());
  ASSERT_EQ(reader.GetSheetCount(), 1);
  reader.GetSheet(0);
  reader.ActivateSheet();
  reader.SelectCell("A1");
  EXPECT_EQ(reader.GetString(), "Количество отчётов");
  reader.SelectCell("A2");
  // The text comes back as it was written, not as the result 3.
  EXPECT_EQ(reader.GetString(), "=1+2");
  reader.SelectCell("B2");
  EXPECT_EQ(reader.GetValue(), 12.5);
  EXPECT_TRUE(messages.texts.empty());

  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(CalcSession::AutoWrap(DISPATCH_METHOD, &result, reader.sheets.pdispVal, u"noSuchMember"), DISP_E_UNKNOWNNAME);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "IDispatch::GetIDsOfNames(\"noSuchMember\") failed w/err 0x80020006");

  reader.Close();
  reader.ReleaseAll();
  reader.Terminate();  // the office serves the whole run and stays
  EXPECT_TRUE(OfficeProcess::Get().Running());

  // A file that cannot be loaded: its path, and the calls after it meet no object.
  messages.texts.clear();
  CalcSession missing;
  ASSERT_TRUE(missing.Connect());
  missing.Open(true, (dir.path() + "нет.ods").c_str());
  EXPECT_EQ(missing.GetSheetCount(), -1);
  ASSERT_EQ(messages.texts.size(), 3u);
  // rfind from position 0 is a "starts with" test; the rest of the message is left unchecked.
  EXPECT_EQ(messages.texts[0].rfind("IDispatch::Invoke(\"loadComponentFromURL\"=", 0), 0u);
  EXPECT_EQ(messages.texts[1], dir.path() + "нет.ods");
  EXPECT_EQ(messages.texts[2], "NULL IDispatch passed to AutoWrap()");
  SetDocumentViewer(previous);
  SetShownDocumentFolder("");
}

// The far cell of a sheet is past the form: the values and the shown texts of the form's
// part only, the table marked clipped.
TEST(CalcSession, SheetBeyondTheFormIsReadOnlyAsFarAsTheForm) {
  MessageRecorder messages;
  CalcSession reader;
  ASSERT_TRUE(reader.Connect());
  reader.Open(true, FixturePath("office/far_cell.fods").c_str());
  reader.GetSheet(0);
  reader.ActivateSheet();
  SheetTable table;
  reader.ReadUsedArea(0, table, SheetLimits{3, 2});
  reader.Close();
  reader.ReleaseAll();
  reader.Terminate();
  EXPECT_TRUE(table.Clipped());
  // The literal is split because "\xA0234" would be read as one long hex escape; 0xA0 is the
  // no-break space of cp1251, here separating thousands.
  EXPECT_EQ(table.At("A", 1).shown, "1\xA0" "234,50");
  EXPECT_EQ(table.At("B", 1).shown, "текст");
  EXPECT_EQ(table.At("C", 1).kind, SheetCell::kEmpty);
  EXPECT_EQ(table.RowCount(), 1);
  EXPECT_TRUE(messages.texts.empty());
}
