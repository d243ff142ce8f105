// The exchange data set: clearing, the split by INN, the import dispatcher and the
// base files of the items' INNs.

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "exchange/engine/vorun_xml_export.h"
#include "test_support.h"

namespace {

// Sets only these three fields and leaves the rest as constructed. Tests use the number to tell
// items apart when they check order.
_ZERA_ITEM Item(const char* inn, const char* name, int32_t number) {
  _ZERA_ITEM item;
  item.OBJ.INN = inn;
  item.OBJ.YN = name;
  item.OBJ.___I = number;
  return item;
}

// Records which reader the dispatcher called, and the root it was given.
std::vector<std::string> g_calls;
// The recorded text holds both the reader and the root's name, so "exp:EXP_VORUN" also shows that
// the declaration and the XML comment before the root were passed over.
bool RecordOwn(_VORUN_XML_EXPORT&, pugi::xml_node root, const CString&, bool) {
  g_calls.push_back(std::string("exp:") + root.name());
  return true;
}
bool RecordCalc(_VORUN_XML_EXPORT&, pugi::xml_node root, const CString&, bool) {
  g_calls.push_back(std::string("rasch:") + root.name());
  return true;
}
// This false is what the r.xml row expects back as Refused; the other recorders return true, which
// gives Taken.
bool RecordLk(_VORUN_XML_EXPORT&, pugi::xml_node, const CString&, bool) {
  g_calls.push_back("lk");
  return false;  // refused, as a reader does that finds no data it knows
}
bool RecordBook(_VORUN_XML_EXPORT&, pugi::xml_node, const CString&, bool) {
  g_calls.push_back("book");
  return true;
}

// The test has no handle on the window made through the maker, so the counts live outside the
// object.
int g_shown = 0, g_closed = 0;
class CountingWait : public ImportWaitWindow {
 public:
  void Show(const char* text) override {
    EXPECT_STREQ(text, "Импорт данных");
    ++g_shown;
  }
  void Close() override { ++g_closed; }
};
std::unique_ptr<ImportWaitWindow> MakeCountingWait() { return std::make_unique<CountingWait>(); }

// Readers and the window maker are process-wide, so the fixture swaps them in for each test and
// puts the readers back afterwards.
class ImportDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_shown = g_closed = 0;
    const std::pair<ExchangeFileKind, ExchangeFileReader> readers[] = {
        {ExchangeFileKind::OwnXml, RecordOwn},
        {ExchangeFileKind::CalcXml, RecordCalc},
        {ExchangeFileKind::Lk21, RecordLk},
        {ExchangeFileKind::Workbook, RecordBook}};
    // The setter returns the reader it replaces, so installing and saving are one step. Kinds not
    // listed keep what they had; the p.xml row relies on that.
    for (const auto& [kind, reader] : readers) saved_.emplace_back(kind, SetExchangeFileReader(kind, reader));
    SetImportWaitWindowMaker(MakeCountingWait);
  }
  void TearDown() override {
    for (const auto& [kind, reader] : saved_) SetExchangeFileReader(kind, reader);
    SetImportWaitWindowMaker(nullptr);
  }
  std::vector<std::pair<ExchangeFileKind, ExchangeFileReader>> saved_;
  TempDir dir;
};

}  // namespace

TEST(ExchangeSet, ClearKeepsContractFilterAndSession) {
  _VORUN_XML_EXPORT set;
  set.dogID = 7;
  // The pointer is only compared, not followed; the set's own address serves as a recognisable
  // non-null value.
  set.pCalc = reinterpret_cast<CalcSession*>(&set);
  set.V = "5";
  set.expOBJ_all = set.expNORM = 1;
  set.K2 = 3;
  // The cleared state of chk is 1, not 0, so one entry is moved off it to show that the reset
  // reaches it.
  set.chk[4] = 0;
  set.zERA_v.push_back(Item("007701234567", "А", 1));
  set.PODR.name = "Отдел";
  set._clear();
  EXPECT_EQ(set.dogID, 7);
  EXPECT_EQ(set.pCalc, reinterpret_cast<CalcSession*>(&set));
  EXPECT_TRUE(set.V.IsEmpty());
  // One sum covers three fields: they held 1, 1 and 3, so leaving any of them as it was makes it
  // non-zero.
  EXPECT_EQ(set.expOBJ_all + set.expNORM + set.K2, 0);
  EXPECT_TRUE(set.zERA_v.empty());
  EXPECT_TRUE(set.PODR.name.IsEmpty());
  for (uint8_t check : set.chk) EXPECT_EQ(check, 1);

  // A copy is deep: changing it leaves the original.
  set.zERA_v.push_back(Item("007701234567", "А", 1));
  _VORUN_XML_EXPORT copy = set;
  copy.zERA_v[0].OBJ.YN = "Б";
  EXPECT_EQ(set.zERA_v[0].OBJ.YN, "А");
}

TEST(ExchangeSet, SplitByInnWalksFromTheEnd) {
  std::vector<_VORUN_XML_EXPORT> groups(1);
  groups[0].INN = "000000000001";
  _VORUN_XML_EXPORT source;
  source.zERA_v = {Item("000000000002", "", 1), Item("000000000001", "Старый", 2), Item("000000000002", "Новый", 3),
                   Item("000000000003", "", 4)};
  // Walking back, item 4 opens a group for ...003, item 3 opens one for ...002, item 2 joins the
  // existing ...001 and item 1 joins ...002. New groups go after those already there, and the
  // source is emptied.
  SplitByINN(groups, source);
  EXPECT_TRUE(source.zERA_v.empty());
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].zERA_v.size(), 1u);
  EXPECT_EQ(groups[1].INN, "000000000003");  // met first from the end
  EXPECT_TRUE(groups[1].YN.IsEmpty());         // its only item has no name
  EXPECT_EQ(groups[2].INN, "000000000002");
  EXPECT_EQ(groups[2].YN, "Новый");            // named by the later item, which starts it
  ASSERT_EQ(groups[2].zERA_v.size(), 2u);
  EXPECT_EQ(groups[2].zERA_v[0].OBJ.___I, 3);  // the later item first
  EXPECT_EQ(groups[2].zERA_v[1].OBJ.___I, 1);
  for (const auto& group : groups)
    for (uint8_t check : group.chk) EXPECT_EQ(check, 1);
}

TEST_F(ImportDispatch, RoutesByExtensionAndRoot) {
  using R = ImportResult;
  // The length is given because the text contains zero bytes: without it the string would end
  // after the first 8 of its 16 bytes.
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const struct {
    const char* name;
    std::string text;
    // A Response root reaches its reader even with 0, while EXP_VORUN and .xls are ignored then.
    int allow;  // the four allow flags alike
    bool quiet;
    const char* call;  // "" for none
    ImportResult result;
    const char* message;  // the start of the one message, "" for none
    // False suits files turned away by extension alone. An .xml file has to be opened to learn its
    // root, so e2.xml shows the window although it is ignored.
    bool opened = true;   // read at all: the wait window shows unless quiet
  } cases[] = {
      {"REPORT.XML", "<rasch/>", 1, false, "rasch:rasch", R::Taken, ""},
      {"e.xml", "<?xml version=\"1.0\"?><!-- c --><EXP_VORUN V=\"5\"/>", 1, true, "exp:EXP_VORUN", R::Taken, ""},
      {"e2.xml", "<EXP_VORUN/>", 0, false, "", R::Ignored, ""},
      {"r.xml", "<Response/>", 0, false, "lk", R::Refused, ""},
      {"p.xml", "<DATA_PACKET_NI/>", 1, false, "", R::Ignored, ""},  // no packet reader installed
      {"o.xml", "<OTHER/>", 1, false, "", R::OtherRoot, "Файл не содержит данных для импорта:\n"},
      {"o2.xml", "<OTHER/>", 1, true, "", R::OtherRoot, ""},
      {"t.xml", "<RASCH><TL>", 1, false, "", R::Unreadable, "Ошибка чтения файла:\n"},
      {"b.xml", binary, 1, false, "", R::Unreadable, "Ошибка чтения файла:\n"},
      {"calc.xlsx", "PK", 1, false, "book", R::Taken, ""},
      {"calc.ODS", "PK", 1, false, "book", R::Taken, ""},
      {"calc.xls", "PK", 0, false, "", R::Ignored, "", false},
      {"calc.xlsm", "PK", 1, false, "", R::Ignored, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, not once per row, so the records are reset here.
    g_calls.clear();
    g_shown = g_closed = 0;
    WriteBytes(dir.file(c.name), c.text);
    MessageRecorder messages;
    _VORUN_XML_EXPORT set;
    EXPECT_EQ(set._import(dir.file(c.name).c_str(), c.allow, c.allow, c.allow, c.allow, c.quiet), c.result);
    // Comparing the whole list also catches a second reader being called for the same file.
    EXPECT_EQ(g_calls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    EXPECT_EQ(g_shown, !c.quiet && c.opened ? 1 : 0);
    // Each window shown must be closed again, also when the file is unreadable or refused.
    EXPECT_EQ(g_closed, g_shown);
    if (c.message[0]) {
      ASSERT_EQ(messages.texts.size(), 1u);
      EXPECT_EQ(messages.texts[0], c.message + dir.file(c.name));
    } else {
      // The r.xml row ends here too: on a refusal the dispatcher adds no message of its own.
      EXPECT_TRUE(messages.texts.empty());
    }
  }
  g_shown = 0;
  MessageRecorder messages;
  _VORUN_XML_EXPORT set;
  EXPECT_EQ(set._import(dir.file("missing.xml").c_str(), 1, 1, 1, 1, false), R::Missing);
  EXPECT_EQ(g_shown, 0);  // a missing file shows no wait window, only the message
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл не найден:\n" + dir.file("missing.xml")});
}

// The shipped readers refuse what they cannot read whole and name the file.
TEST(ExchangeSet, ShippedReadersRefuseWhatDoesNotRead) {
  // Without the ImportDispatch fixture, the recorders are not installed and the real readers run.
  TempDir dir;
  WriteBytes(dir.file("calc.xml"), "<RASCH V=\"1\"/>");
  MessageRecorder messages;
  _VORUN_XML_EXPORT set;
  EXPECT_EQ(set._import(dir.file("calc.xml").c_str(), 1, 1, 1, 1, false), ImportResult::Refused);
  EXPECT_TRUE(set.zERA_v.empty());
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"Файл не является расчетом платы, импорт отменен:\n" + dir.file("calc.xml")});
  // The recorder still holds the first message. The quiet run must give the same result with no
  // text.
  messages.texts.clear();
  EXPECT_EQ(set._import(dir.file("calc.xml").c_str(), 1, 1, 1, 1, true), ImportResult::Refused);
  EXPECT_TRUE(messages.texts.empty());
}

TEST(ExchangeSet, BaseFilesOfTheItemsInns) {
  TempDir dir;
  const CString savedBase = _base_patch;
  // The base folder is a global, so it points at the temporary folder until the last line restores
  // it.
  _base_patch = dir.path().c_str();
  for (int number : {1, 2}) {
    EnterpriseFile file;
    file.OBJ.INN = "007701234567";
    file.OBJ.___I = number;
    file.OBJ.N = number == 1 ? "Цех" : "Склад";
    file.path = (dir.path() + (number == 1 ? "007701234567_0001.xml" : "007701234567_0002.xml")).c_str();
    ASSERT_TRUE(file.SaveEnterpriseFile());
  }
  _VORUN_XML_EXPORT set;
  // The last two INNs hold a path step and a wildcard; they must add no base objects to the two of
  // the real INN.
  set.zERA_v = {Item("007701234567", "", 5), Item("007701234567", "", 6), Item("..\\1", "", 1),
                Item("1234*", "", 1)};
  set._loadBase();
  ASSERT_EQ(set.baseOBJ_v.size(), 2u);  // read once for two items of the INN
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.___I, 1);
  EXPECT_EQ(set.baseOBJ_v[1].OBJ.N, "Склад");
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.srcKind, kSourceOwnXml);
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.sinhrPos, -1);
  set._loadBase();
  EXPECT_EQ(set.baseOBJ_v.size(), 2u);  // no doubling on a rerun

  _VORUN_XML_EXPORT byInn;
  // The first flag asks for the objects and the second for expDOG, so this call succeeds yet
  // leaves zERA_v empty.
  EXPECT_TRUE(byInn._loadINN("007701234567", false, true, false));
  EXPECT_TRUE(byInn.zERA_v.empty());
  EXPECT_EQ(byInn.expOBJ_sel, 0);
  EXPECT_EQ(byInn.expDOG, 1);
  EXPECT_TRUE(byInn._loadINN("007701234567", true, false, false));
  ASSERT_EQ(byInn.zERA_v.size(), 2u);
  EXPECT_EQ(byInn.zERA_v[1].OBJ.___I, 2);
  _VORUN_XML_EXPORT unsafe;
  // Twelve question marks match any INN of that length when used as a file mask, so the two saved
  // files would be found if the text went into the search as it is.
  unsafe._loadINN("????????????", true, true, false);
  EXPECT_TRUE(unsafe.zERA_v.empty());
  _base_patch = savedBase;
}
