/*
 * Checks two readers of text bank statements: ReadBankStatement1C, which finds fields by key, and
 * ReadBankStatement1COld, which expects them on fixed lines chosen by the format version. A test
 * builds the text from the constants and helpers below, and the fixture writes it to a temporary
 * file, runs a reader on it and lets the test compare the records, the version and the recorded
 * messages. The version is carried from one read to the next within a test, so the order of reads
 * matters to the positional reader. The last test calls the key splitter directly.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "contract_reports/bank_statement.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace {

// Three lines, which the line numbers expected in the messages below count on. The text is held as
// single Windows-code-page bytes, so the DOS and UTF-8 cases need other bytes or a conversion.
const std::string kHead = "1CClientBankExchange\nВерсияФормата=1.03\nКодировка=Windows\n";
const std::string kSection = "СекцияДокумент=Платежное поручение\n";
const std::string kKeys =
    "Номер=12\nСумма=1500,50\nПлательщикИНН=7701234567\nПлательщик=ООО Ромашка\n"
    "НазначениеПлатежа=Оплата по счету 5\nДатаПоступило=05.03.2024\n";

std::string Document(const std::string& keys = kKeys) { return kSection + keys + "КонецДокумента\n"; }

// The keys without the line of one of them, or with it replaced.
std::string KeysWith(const std::string& key, const std::string& line) {
  std::string keys = kKeys;
  // The "=" keeps "Плательщик" from matching the longer key "ПлательщикИНН". The key must be
  // present in kKeys: with no match, replace is given npos and throws std::out_of_range.
  const size_t at = keys.find(key + "=");
  // The span replaced includes the line end, so a replacement has to bring its own "\n", while an
  // empty one removes the line whole.
  keys.replace(at, keys.find('\n', at) + 1 - at, line);
  return keys;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// One document of the statement in the DOS code page (866).
const std::string kDosDocument =
    "\x91\xA5\xAA\xE6\xA8\xEF\x84\xAE\xAA\xE3\xAC\xA5\xAD\xE2=\x8F\xAB\xA0\xE2\xA5\xA6\xAD\xAE\xA5 "
    "\xAF\xAE\xE0\xE3\xE7\xA5\xAD\xA8\xA5\n\x8D\xAE\xAC\xA5\xE0=12\n\x91\xE3\xAC\xAC\xA0=1500,50\n"
    "\x8F\xAB\xA0\xE2\xA5\xAB\xEC\xE9\xA8\xAA\x88\x8D\x8D=7701234567\n"
    "\x8F\xAB\xA0\xE2\xA5\xAB\xEC\xE9\xA8\xAA=\x8E\x8E\x8E \xF0\xAB\xAA\xA0 \xFC" "1\n"
    "\x8D\xA0\xA7\xAD\xA0\xE7\xA5\xAD\xA8\xA5\x8F\xAB\xA0\xE2\xA5\xA6\xA0=\x8E\xAF\xAB\xA0\xE2\xA0 "
    "\xAF\xAE \xE1\xE7\xA5\xE2\xE3 5\n\x84\xA0\xE2\xA0\x8F\xAE\xE1\xE2\xE3\xAF\xA8\xAB\xAE=05.03.2024\n"
    "\x8A\xAE\xAD\xA5\xE6\x84\xAE\xAA\xE3\xAC\xA5\xAD\xE2\xA0\n";

class BankStatementTextTest : public testing::Test {
 protected:
  // The dummy record pushed before the call makes an empty statement afterwards meaningful: the
  // reader itself must have cleared the list, on refusal as well as on success.
  bool Read(const std::string& text) {
    WriteBytes(path, text);
    statement.push_back(PaymentRecord());  // a read never keeps an earlier statement
    return ReadBankStatement1C(path.c_str(), ownInns, version, statement);
  }
  bool ReadOld(const std::string& text) {
    WriteBytes(path, text);
    return ReadBankStatement1COld(path.c_str(), version, statement);
  }

  // Members are initialised in the order declared, so the folder has to stand before the path that
  // is made from it.
  TempDir folder;
  std::string path = folder.file("statement.txt");
  MessageRecorder messages;
  // Written in the twelve-character form the readers give a payer's INN: a statement line with the
  // INN 1 is padded to this value and so counts as the own firm.
  std::vector<CString> ownInns{"000000000001"};
  // Passed by reference and overwritten when a file names its version. If it still reads "0000"
  // after a call, no version was taken from the file.
  CString version = "0000";
  std::vector<PaymentRecord> statement;
};

TEST_F(BankStatementTextTest, DocumentReadWhateverItsLineEnds) {
  const std::string lf = kHead + Document() + "КонецФайла\n";
  // The third text ends in a lone carriage return and has no end-of-file line, so the last
  // document must be closed without a line feed.
  for (const std::string& text : {lf, WithCrLf(lf), kHead + kSection + kKeys + "КонецДокумента\r"}) {
    ASSERT_TRUE(Read(text));
    ASSERT_EQ(statement.size(), 1u);
    const PaymentRecord& p = statement[0];
    EXPECT_EQ(p.PN, 12);
    EXPECT_EQ(p.DP, 1500.5);
    EXPECT_EQ(p.plat_inn, "007701234567");
    EXPECT_EQ(p.SS, "ООО Ромашка");
    EXPECT_EQ(p.OS, "Оплата по счету 5");
    EXPECT_EQ(p.T, Midnight(2024, 3, 5));
  }
  EXPECT_EQ(version, "1.03");
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BankStatementTextTest, SectionsTakenAndSkipped) {
  // Differs from the standard document in its number alone, so the list of numbers read shows
  // which documents were taken and which were passed over.
  const std::string second = KeysWith("Номер", "Номер=13\n");
  const struct {
    const char* name;
    std::string text;
    std::vector<int32_t> numbers;
  } cases[] = {
      {"header in capitals", kHead + "СЕКЦИЯДОКУМЕНТ=ПЛАТЕЖНОЕ ПОРУЧЕНИЕ\n" + kKeys + "КонецДокумента\n", {12}},
      {"header with a trailing blank",
       kHead + "СекцияДокумент=Платежное поручение \n" + kKeys + "КонецДокумента\n" + Document(second), {13}},
      {"another document kind", kHead + "СекцияДокумент=Аккредитив\n" + kKeys + "КонецДокумента\n" + Document(second),
       {13}},
      {"order and requirement kinds",
       kHead + "СекцияДокумент=Банковский ордер\n" + kKeys + "КонецДокумента\n" +
           "СекцияДокумент=Платежное требование\n" + second + "КонецДокумента\n",
       {12, 13}},
      {"end of file inside a section", kHead + Document() + kSection + second, {12, 13}},
      {"keys in another order, unknown keys skipped",
       kHead + kSection + "ДатаПоступило=05.03.2024\nНазначениеПлатежа=x\nПлательщик=y\nКорсчет=1\n"
                          "ПлательщикИНН=7701234567\nСумма=2\nНомер=12\nКонецДокумента\n",
       {12}},
      {"keys and end in any case",
       kHead + kSection + "НОМЕР=12\nсумма=2\nПЛАТЕЛЬЩИКИНН=7701234567\nплательщик=y\nНазначениеплатежа=x\n"
                          "ДАТАПОСТУПИЛО=05.03.2024\nКОНЕЦДОКУМЕНТА\n" + Document(second),
       {12, 13}},
      {"amount not a number", kHead + Document(KeysWith("Сумма", "Сумма=abc\n")) + Document(second), {13}},
      {"amount zero", kHead + Document(KeysWith("Сумма", "Сумма=0.00\n")), {}},
      {"own INN", kHead + Document(KeysWith("ПлательщикИНН", "ПлательщикИНН=1\n")) + Document(second), {13}},
      // Numbers a payment file cannot keep become its 0, so a repeated load meets them.
      {"numbers outside 1 to 2147483647",
       kHead + Document(KeysWith("Номер", "Номер=-7\n")) + Document(KeysWith("Номер", "Номер=4294967297\n")) +
           Document(KeysWith("Номер", "Номер=2147483647\n")),
       {0, 0, 2147483647}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Read(c.text)) << c.name;
    std::vector<int32_t> numbers;
    for (const PaymentRecord& p : statement) numbers.push_back(p.PN);
    EXPECT_EQ(numbers, c.numbers) << c.name;
  }
  // Passing over a document is silent: another kind, an own INN, a zero amount or one that is not
  // a number leaves no message, unlike the malformed documents of the next test.
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BankStatementTextTest, MalformedDocumentStopsTheLoadKeepingTheOnesBefore) {
  // The key and "=" add 18 characters to the 4100, which puts the line well past the limit of
  // 4096.
  const std::string longLine = "НазначениеПлатежа=" + std::string(4100, 'x') + "\n";
  // The failing document is the second; its header is line 12.
  const std::string numbered = "\n\nДокумент № 12, строка 12", unnumbered = "\n\nДокумент без номера, строка 12";
  // A failure gives two messages: the reason, then the notice that reading stopped, with the
  // place. For a missing key the reason carries the place too; for a bad amount or line it does
  // not. The place names the document's number if that was already read, hence the separate
  // wording for the case without a number.
  const struct {
    const char* name;
    std::string document;
    std::string message;
    std::string place;
  } cases[] = {
      {"no number", Document(KeysWith("Номер", "")), "!_v_NOM" + unnumbered, unnumbered},
      {"no amount", Document(KeysWith("Сумма", "")), "!_v_SUM" + numbered, numbered},
      {"no payer INN", Document(KeysWith("ПлательщикИНН", "")), "!_v_pINN" + numbered, numbered},
      {"no payer", Document(KeysWith("Плательщик", "")), "!_v_pNAME" + numbered, numbered},
      {"no purpose", Document(KeysWith("НазначениеПлатежа", "")), "!_v_OS" + numbered, numbered},
      {"no date", Document(KeysWith("ДатаПоступило", "")), "!_v_T i: _pl.PN = 12" + numbered, numbered},
      {"amount beyond the range", Document(KeysWith("Сумма", "Сумма=1e999\n")), "Недопустимая сумма платежа: 1e999",
       numbered},
      {"amount too large", Document(KeysWith("Сумма", "Сумма=1000000000000\n")),
       "Недопустимая сумма платежа: 1000000000000", numbered},
      {"over-long line", Document(KeysWith("НазначениеПлатежа", longLine)),
       "Строка 17 файла выписки длиннее 4096 символов.", numbered},
      {"NUL byte", Document(KeysWith("Плательщик", std::string("Плательщик=a\0b\n", 15))),
       "Строка 16 файла выписки содержит нулевой символ.", numbered},
  };
  for (const auto& c : cases) {
    messages.texts.clear();
    // A good document stands on both sides of the bad one. A single record afterwards shows that
    // the load stopped there and did not go on to the third.
    EXPECT_FALSE(Read(kHead + Document() + c.document + Document())) << c.name;
    ASSERT_EQ(statement.size(), 1u) << c.name;
    EXPECT_EQ(statement[0].PN, 12) << c.name;
    EXPECT_EQ(messages.texts, (std::vector<std::string>{c.message, "Считывание прервано!" + c.place})) << c.name;
  }
}

// The header names the code page: Windows as read, DOS converted; UTF-8 or another
// name is refused with the file's path, with or without the header.
TEST_F(BankStatementTextTest, CodePageOfTheHeader) {
  const std::string dos =
      "1CClientBankExchange\n\x82\xA5\xE0\xE1\xA8\xEF\x94\xAE\xE0\xAC\xA0\xE2\xA0=1.03\n"
      "\x8A\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA0=DOS\n" +
      kDosDocument;
  ASSERT_TRUE(Read(dos));
  ASSERT_EQ(statement.size(), 1u);
  EXPECT_EQ(statement[0].PN, 12);
  // Ё and № lie outside the main alphabet ranges of both code pages, so they come out right only
  // if the conversion covers them as well as the ordinary letters.
  EXPECT_EQ(statement[0].SS, "ООО Ёлка №1");
  EXPECT_EQ(statement[0].OS, "Оплата по счету 5");
  EXPECT_EQ(version, "1.03");
  ASSERT_TRUE(Read("1CClientBankExchange\nКодировка=windows\n" + Document()));
  EXPECT_EQ(statement.size(), 1u);
  EXPECT_TRUE(messages.texts.empty());

  const std::string refused = "Файл выписки не в кодировке Windows или DOS и не считывается:\n\n" + path;
  // UTF-8 text is refused with its header, without it and with a byte order mark; the last text is
  // refused for the name in its code-page line, although its bytes are in the Windows code page.
  for (const std::string& text : {cp1251::ToUtf8(kHead + Document()), cp1251::ToUtf8(Document()),
                                  "\xEF\xBB\xBF" + cp1251::ToUtf8(Document()),
                                  "1CClientBankExchange\nКодировка=KOI8-R\n" + Document()}) {
    messages.texts.clear();
    EXPECT_FALSE(Read(text));
    EXPECT_TRUE(statement.empty());
    EXPECT_EQ(messages.texts, std::vector<std::string>{refused});
  }
}

// The code-page key is matched as the other keys are, case-blind and here with blanks
// around it, in either code page's letters; a text whose sections never read (one wholly
// in KOI8-R) is refused with its path, never taken as a statement without documents.
TEST_F(BankStatementTextTest, CodePageKeyAsTypedAndTextsWithoutSections) {
  const std::string dosKey = "\x8A\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA0";  // "Кодировка" in 866
  const std::string dosLowerKey = "\xAA\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA0";  // "кодировка" in 866
  // The document that follows is in DOS bytes, so its payer reads correctly only if the key was
  // recognised in this spelling and the text converted.
  for (const std::string& key : {std::string("кодировка=DOS"), std::string("Кодировка = DOS"),
                                 std::string("КОДИРОВКА=dos "), std::string("\tКодировка\t=\tDOS"),
                                 dosLowerKey + "=DOS", dosKey + " = Dos"}) {
    messages.texts.clear();
    ASSERT_TRUE(Read("1CClientBankExchange\n" + key + "\n" + kDosDocument)) << key;
    ASSERT_EQ(statement.size(), 1u) << key;
    EXPECT_EQ(statement[0].SS, "ООО Ёлка №1") << key;
    EXPECT_TRUE(messages.texts.empty()) << key;
  }
  const std::string koi8 =
      "1CClientBankExchange\n\xF7\xC5\xD2\xD3\xC9\xD1\xE6\xCF\xD2\xCD\xC1\xD4\xC1=1.03\n"
      "\xEB\xCF\xC4\xC9\xD2\xCF\xD7\xCB\xC1=Windows\n"
      "\xF3\xC5\xCB\xC3\xC9\xD1\xE4\xCF\xCB\xD5\xCD\xC5\xCE\xD4=\xF0\xCC\xC1\xD4\xC5\xD6\xCE\xCF\xC5 "
      "\xD0\xCF\xD2\xD5\xDE\xC5\xCE\xC9\xC5\n\xEE\xCF\xCD\xC5\xD2=12\n\xF3\xD5\xCD\xCD\xC1=1500,50\n"
      "\xF0\xCC\xC1\xD4\xC5\xCC\xD8\xDD\xC9\xCB\xE9\xEE\xEE=7701234567\n"
      "\xEE\xC1\xDA\xCE\xC1\xDE\xC5\xCE\xC9\xC5\xF0\xCC\xC1\xD4\xC5\xD6\xC1=\xEF\xD0\xCC\xC1\xD4\xC1 5\n"
      "\xE4\xC1\xD4\xC1\xF0\xCF\xD3\xD4\xD5\xD0\xC9\xCC\xCF=05.03.2024\n"
      "\xEB\xCF\xCE\xC5\xC3\xE4\xCF\xCB\xD5\xCD\xC5\xCE\xD4\xC1\n";
  const std::string refused = "В файле выписки нет ни одной секции, файл не считывается:\n\n" + path;
  // The first text names Windows as its code page, so the name gives no ground for refusal; what
  // stops it is that no section is found. The second has a readable head but no section at all.
  for (const std::string& text : {koi8, std::string("1CClientBankExchange\nКодировка=Windows\nКонецФайла\n")}) {
    messages.texts.clear();
    EXPECT_FALSE(Read(text));
    EXPECT_TRUE(statement.empty());
    EXPECT_EQ(messages.texts, std::vector<std::string>{refused});
    EXPECT_FALSE(ReadOld(text));
    EXPECT_TRUE(statement.empty());
  }
  // A statement with its account section and no document is a day without receipts.
  messages.texts.clear();
  // An account section is enough to make the text a statement, so the result is success with an
  // empty list, where the text above without any section was refused.
  EXPECT_TRUE(Read(kHead + "СекцияРасчСчет\nКонецРасчСчет\nКонецФайла\n"));
  EXPECT_TRUE(statement.empty());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BankStatementTextTest, OverSizeFileRefusedUnread) {
  WriteBytes(path, kHead + Document());
  // 16u << 20 is 16777216 bytes, so the file is one byte over the limit. Its beginning stays a
  // valid statement, which would have set the version to 1.03 had it been read.
  std::filesystem::resize_file(path, (16u << 20) + 1);  // sparse: nothing is written
  // Called directly because the fixture's Read would write the file anew and lose the enlarged
  // size.
  EXPECT_FALSE(ReadBankStatement1C(path.c_str(), ownInns, version, statement));
  EXPECT_TRUE(statement.empty());
  ASSERT_EQ(messages.texts.size(), 1u);
  // rfind with position 0 tests for a prefix, so the rest of the message is left open.
  EXPECT_EQ(messages.texts[0].rfind("Файл выписки больше 16 МБ", 0), 0u) << messages.texts[0];
  EXPECT_EQ(version, "0000");  // not even the head was read
}

TEST_F(BankStatementTextTest, DateAndPayerRulesInEitherOrder) {
  const std::string rest = "Номер=12\nСумма=1\nПлательщикИНН=7701234567\nНазначениеПлатежа=x\n";
  const std::string payer = "Плательщик=Второй\n";
  const std::string received = "ДатаПоступило=05.03.2024\n";
  // A received date wins over a written-off one in either order. An empty received date gives way
  // to a written-off date that follows it, but clears one that came before: 01.03.2024 and then an
  // empty value leaves CTime(). The payer under "Плательщик1" wins wherever it stands.
  const struct {
    const char* name;
    std::string lines;
    CTime date;
    const char* payer;
  } cases[] = {
      {"received after written off", payer + "ДатаСписано=01.03.2024\n" + received, Midnight(2024, 3, 5), "Второй"},
      {"received before written off", payer + received + "ДатаСписано=01.03.2024\n", Midnight(2024, 3, 5), "Второй"},
      {"empty received before", payer + "ДатаПоступило=\nДатаСписано=01.03.2024\n", Midnight(2024, 3, 1), "Второй"},
      {"empty received after", payer + "ДатаСписано=01.03.2024\nДатаПоступило=\n", CTime(), "Второй"},
      {"payer 1 first", "Плательщик1=Первый\n" + payer + received, Midnight(2024, 3, 5), "Первый"},
      {"payer 1 after", payer + "Плательщик1=Первый\n" + received, Midnight(2024, 3, 5), "Первый"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Read(kHead + Document(rest + c.lines))) << c.name;
    ASSERT_EQ(statement.size(), 1u) << c.name;
    EXPECT_EQ(statement[0].T, c.date) << c.name;
    EXPECT_EQ(statement[0].SS, c.payer) << c.name;
  }
}

// A document of the older layout: the keys on their fixed lines after the header.
std::string OldDocument(int dateLine, int numberLine = 2) {
  // The index is the distance from the header line, and "Прочее=" fills the places not set below.
  // dateLine must be above 14, or the writes below run past the end or overwrite the purpose.
  std::vector<std::string> lines(dateLine + 1, "Прочее=");
  lines[0] = "СекцияДокумент=Платежное поручение";
  lines[numberLine] = "Номер=7";
  lines[3] = "Сумма=250";
  lines[6] = "ПлательщикИНН=000000000001";
  lines[7] = "Плательщик1=Своя фирма";
  lines[14] = "НазначениеПлатежа=Перевод";
  lines[dateLine] = "ДатаСписано=04.03.2024";
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text + "КонецДокумента\n";
}

TEST_F(BankStatementTextTest, PositionalReaderByVersion) {
  // A new window knows no version.
  EXPECT_FALSE(ReadOld(OldDocument(27)));
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"Версия формата 0000 не поддерживается!\n\nСообщите разработчику!",
                                                      "Считывание прервано!\n\nДокумент без номера, строка 1"}));
  messages.texts.clear();
  EXPECT_FALSE(ReadOld("ВерсияФормата=1.03\n" + OldDocument(27)));
  EXPECT_EQ(messages.texts[0], "Версия формата 1.03 не поддерживается!\n\nСообщите разработчику!");

  // The own INN is taken by this reader; a later file without a version keeps 1.02.
  messages.texts.clear();
  ASSERT_TRUE(ReadOld("ВерсияФормата=1.02\n" + OldDocument(27)));
  ASSERT_TRUE(ReadOld(OldDocument(27)));
  // Two loads succeeded, yet there is one record: a load replaces the list and does not add to it.
  ASSERT_EQ(statement.size(), 1u);
  EXPECT_EQ(statement[0].PN, 7);
  EXPECT_EQ(statement[0].DP, 250.0);
  EXPECT_EQ(statement[0].plat_inn, "000000000001");
  EXPECT_EQ(statement[0].SS, "Своя фирма");
  EXPECT_EQ(statement[0].T, Midnight(2024, 3, 4));
  ASSERT_TRUE(ReadOld("ВерсияФормата=1.01\n" + OldDocument(26)));
  EXPECT_EQ(statement.size(), 1u);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BankStatementTextTest, PositionalReaderStopsAtAKeyOffItsLine) {
  EXPECT_FALSE(ReadOld("ВерсияФормата=1.02\n" + OldDocument(27, 1)));
  EXPECT_TRUE(statement.empty());
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"Прочее", "Считывание прервано!\n\nДокумент без номера, строка 2"}));
  messages.texts.clear();
  EXPECT_FALSE(ReadOld("ВерсияФормата=1.01\n" + OldDocument(27)));  // the date a line late
  EXPECT_EQ(messages.texts, (std::vector<std::string>{"q ДатаСписано", "000000000001", "Прочее=",
                                                      "Считывание прервано!\n\nДокумент № 7, строка 2"}));
}

TEST_F(BankStatementTextTest, KeySplitAtTheFirstEquals) {
  CString key = "x", value = "y";
  SplitKeyValue("Назначение=a=b ", key, value);
  EXPECT_EQ(key, "Назначение");
  EXPECT_EQ(value, "a=b ");
  // The key still holds "Назначение" from the call above, so its being empty afterwards shows that
  // a text without "=" clears it.
  SplitKeyValue("без ключа", key, value);
  EXPECT_TRUE(key.IsEmpty());
  EXPECT_EQ(value, "без ключа");
}

}  // namespace
