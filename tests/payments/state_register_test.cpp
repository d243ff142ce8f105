// The state-register extracts: the address and telephone texts of an entry, the
// recognition of the layouts and the fields each layout gives.

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <utility>

#include "payments/state_register/egr_file.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace state_register_test {

_EGR_FILE Load(const char* name, bool takeUl = true, bool takeIp = true, bool* loaded = nullptr) {
  _EGR_FILE file;
  const bool ok = file.load(FixturePath(std::string("register/") + name).c_str(), takeUl, takeIp);
  if (loaded) *loaded = ok;
  return file;
}

_EGR_REC WithAddress(const _EGR_ADR& a) {
  _EGR_REC entry;
  entry.addresses.push_back(a);
  entry.make_address();
  return entry;
}

}  // namespace state_register_test

using namespace state_register_test;

TEST(StateRegister, AddressAndPhoneTexts) {
  struct Case {
    const char* what;
    _EGR_ADR a;
    const char* address;
    const char* phone;
  };
  _EGR_ADR full;
  full.index = "603000";
  full.region_name = "НИЖЕГОРОДСКАЯ ОБЛАСТЬ";
  full.city = "ГОРОД НИЖНИЙ НОВГОРОД";
  full.street = "УЛИЦА МИНИНА";
  full.house = "5";
  full.building = "2";
  full.flat = "оф. 3";
  full.phone_code = "831";
  full.phone = "123-45-67";
  full.fax = "765-43-21";
  _EGR_ADR dashes = full;
  dashes.index = "000000";
  dashes.house = "-";
  dashes.building = "-";
  dashes.flat = "-";
  dashes.phone_code = dashes.phone = "";
  _EGR_ADR titled;
  titled.region_name = "Нижегородская Область";
  titled.city = "Город Кстово";
  titled.flat = "7";
  _EGR_ADR lower;
  lower.region_name = "нижегородская область";
  lower.city = "ГОРОД ДЗЕРЖИНСК";
  _EGR_ADR cityFirst;
  cityFirst.city = "ГОРОД ДЗЕРЖИНСК";
  const Case cases[] = {
      {"all parts", full,
       "603000, НИЖЕГОРОДСКАЯ ОБЛ., Г. НИЖНИЙ НОВГОРОД, УЛИЦА МИНИНА,  5, корп. 2, оф. 3,",
       "(831) 123-45-67 ф.: 765-43-21"},
      {"000000 and dashes left out", dashes, "НИЖЕГОРОДСКАЯ ОБЛ., Г. НИЖНИЙ НОВГОРОД, УЛИЦА МИНИНА,",
       "ф.: 765-43-21"},
      {"title case, bare flat", titled, "Нижегородская Об., г. Кстово, к. 7,", ""},
      {"lower case stays", lower, "нижегородская область, Г. ДЗЕРЖИНСК,", ""},
      {"a city first keeps ГОРОД", cityFirst, "ГОРОД ДЗЕРЖИНСК,", ""},
      {"nothing", _EGR_ADR(), "", ""},
  };
  for (const Case& c : cases) {
    const _EGR_REC entry = WithAddress(c.a);
    EXPECT_EQ(entry.address, c.address) << c.what;
    EXPECT_EQ(entry.phone, c.phone) << c.what;
  }
  _EGR_REC none;
  none.address = "старый";
  none.phone = "1";
  none.make_address();
  EXPECT_EQ(none.address, "");
  EXPECT_EQ(none.phone, "");

  // Of several addresses only the first shapes the texts, however often they are made.
  _EGR_REC two = WithAddress(lower);
  two.addresses.push_back(full);
  two.make_address();
  EXPECT_EQ(two.address, "нижегородская область, Г. ДЗЕРЖИНСК,");
}

TEST(StateRegister, LayoutsAreRecognisedByRootAndKind) {
  MessageRecorder messages;
  struct Case {
    const char* file;
    bool takeUl, takeIp;
    bool loaded;
    size_t entries;
  };
  const Case cases[] = {
      {"egrul.xml", true, true, true, 3},
      {"egrul.xml", false, false, true, 3},  // the current layouts whatever the boxes say
      {"egrip.xml", true, true, true, 2},    // ТипИнф in lower case
      {"egrul_utf8.xml", true, true, true, 3},  // saved in UTF-8 by another program: read converted
      {"msp_cp1251.xml", true, true, false, 0},
      {"msp.xml", true, true, true, 2},
      {"msp.xml", false, true, true, 1},
      {"msp.xml", true, false, true, 1},
      {"flat_ul.xml", true, true, true, 2},
      {"flat_ul.xml", false, true, false, 0},
      {"flat_ip.xml", true, false, false, 0},
      {"flat_ip.xml", false, true, true, 3},
      {"missing.xml", true, true, false, 0},
  };
  for (const Case& c : cases) {
    bool loaded = false;
    const _EGR_FILE file = Load(c.file, c.takeUl, c.takeIp, &loaded);
    EXPECT_EQ(loaded, c.loaded) << c.file << " " << c.takeUl << c.takeIp;
    EXPECT_EQ(file.list.size(), c.entries) << c.file << " " << c.takeUl << c.takeIp;
  }
  // Only the file that is not there is said; a layout not taken or not known is not.
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл выписки реестра не прочитан:\n\n" +
                                                     FixturePath("register/missing.xml")});
  // No document type is followed: the outside entity stays unresolved text.
  const _EGR_FILE doctype = Load("egrul_doctype.xml");
  ASSERT_EQ(doctype.list.size(), 1u);
  EXPECT_EQ(doctype.list[0].name_short, "&outside;");
}

TEST(StateRegister, LegalEntityRegister) {
  const _EGR_FILE file = Load("egrul.xml", false, false);
  ASSERT_EQ(file.list.size(), 3u);
  const _EGR_REC& alpha = file.list[0];
  EXPECT_EQ(alpha.inn, "005201001236");
  EXPECT_EQ(alpha.ogrn, "1025201000011");
  EXPECT_EQ(alpha.kpp, "520101001");
  EXPECT_EQ(alpha.okopf, "12300");
  EXPECT_EQ(alpha.name_short, "ООО \"АЛЬФА\"");
  EXPECT_EQ(alpha.name_full, "");  // read only without the short name
  EXPECT_EQ(alpha.region, 52);
  EXPECT_EQ(alpha.okved, "38.11;38.21");
  EXPECT_EQ(alpha.reg_date, Midnight(2002, 7, 21));
  EXPECT_EQ(alpha.status, 0);
  EXPECT_EQ(alpha.address, "603000, НИЖЕГОРОДСКАЯ ОБЛ., Г. НИЖНИЙ НОВГОРОД, УЛИЦА МИНИНА,  5, оф. 3,");
  ASSERT_EQ(alpha.addresses.size(), 1u);
  EXPECT_EQ(alpha.addresses[0].index, "603000");

  const _EGR_REC& beta = file.list[1];
  EXPECT_EQ(beta.name_full, "АКЦИОНЕРНОЕ ОБЩЕСТВО \"БЕТА\"");
  EXPECT_EQ(beta.okved, ";20.13;20.14");
  EXPECT_EQ(beta.reg_date, Midnight(2005, 3, 14));  // СвОбрЮЛ without a date: the one of СвЮЛ
  EXPECT_EQ(beta.status, 101);
  EXPECT_EQ(beta.end_date, Midnight(2021, 9, 1));
  EXPECT_EQ(beta.address, "ГОРОД ДЗЕРЖИНСК,");

  const _EGR_REC& gamma = file.list[2];
  EXPECT_EQ(gamma.reg_date.GetTime(), 0);  // 1989 is before the reader's years
  EXPECT_EQ(gamma.address, "");
  EXPECT_EQ(gamma.addresses.size(), 1u);
  EXPECT_EQ(gamma.from_msp, 0);
}

TEST(StateRegister, EntrepreneurRegister) {
  const _EGR_FILE file = Load("egrip.xml");
  ASSERT_EQ(file.list.size(), 2u);
  const _EGR_REC& petrov = file.list[0];
  EXPECT_EQ(petrov.inn, "520100123468");
  EXPECT_EQ(petrov.name_short, "ПЕТРОВ  ИВАНОВИЧ");  // no first name: two blanks
  EXPECT_EQ(petrov.reg_date, Midnight(2010, 1, 15));
  EXPECT_EQ(petrov.region, 52);
  EXPECT_EQ(petrov.address, "НИЖЕГОРОДСКАЯ ОБЛ., СЕЛО ВАД,");
  EXPECT_EQ(petrov.okved, "47.11");
  EXPECT_EQ(petrov.status, 0);
  const _EGR_REC& sidorova = file.list[1];
  EXPECT_EQ(sidorova.name_short, "СИДОРОВА АННА ПЕТРОВНА");
  EXPECT_EQ(sidorova.reg_date, Midnight(2015, 6, 1));
  EXPECT_EQ(sidorova.status, 201);
  EXPECT_EQ(sidorova.end_date, Midnight(2020, 2, 2));
  EXPECT_EQ(sidorova.ogrn, "");
}

TEST(StateRegister, SmallBusinessRegister) {
  const _EGR_FILE file = Load("msp.xml");
  ASSERT_EQ(file.list.size(), 2u);  // ВидСубМСП 3 gives no entry
  const _EGR_REC& delta = file.list[0];
  EXPECT_EQ(delta.from_msp, 1);
  EXPECT_EQ(delta.msp_cat, 1);
  EXPECT_EQ(delta.inn, "005203007890");
  EXPECT_EQ(delta.name_short, "ООО «ДЕЛЬТА»");
  EXPECT_EQ(delta.region, 52);
  EXPECT_EQ(delta.address, "Нижегородская область, г Нижний Новгород,");
  EXPECT_EQ(delta.okved, "38.11;38.12;");
  EXPECT_EQ(delta.status, 0);
  const _EGR_REC& orlov = file.list[1];
  EXPECT_EQ(orlov.inn, "770100111290");
  EXPECT_EQ(orlov.name_firm, "ИП Орлов Олег ");
  EXPECT_EQ(orlov.msp_cat, 2);
  EXPECT_EQ(orlov.region, 77);
  EXPECT_EQ(orlov.okved, "");

  // Without ОргВклМСП the INN is all zeros; without ВидСубМСП no entry.
  const _EGR_FILE partial = Load("msp_partial.xml");
  ASSERT_EQ(partial.list.size(), 1u);
  EXPECT_EQ(partial.list[0].inn, "000000000000");
  EXPECT_EQ(partial.list[0].msp_cat, 3);
  EXPECT_EQ(partial.list[0].address, "");
  EXPECT_EQ(partial.list[0].addresses.size(), 1u);
}

TEST(StateRegister, FlatLegalEntities) {
  const _EGR_FILE file = Load("flat_ul.xml");
  ASSERT_EQ(file.list.size(), 2u);
  const _EGR_REC& first = file.list[0];
  EXPECT_EQ(first.inn, "005201001236");
  EXPECT_EQ(first.status, 5);  // 131 counts as operating
  EXPECT_EQ(first.end_date.GetTime(), 0);
  EXPECT_EQ(first.okved, "02.22;01.11;");
  EXPECT_EQ(first.name_short, "ВТОРОЕ");  // the second UL_NAME wins
  EXPECT_EQ(first.name_full, "ВТОРОЕ ПОЛНОЕ");
  EXPECT_EQ(first.name_firm, "");
  EXPECT_EQ(first.okopf, "");
  EXPECT_EQ(first.reg_date, Midnight(2001, 5, 17));
  EXPECT_EQ(first.address, "603001, Нижегородская Об., Кстовский район, г. Кстово, ул. Ленина,  7, к. 7,");
  EXPECT_EQ(first.phone, "(831) 123-45-67 ф.: 765-43-21");
  EXPECT_EQ(first.addresses.size(), 2u);
  const _EGR_REC& second = file.list[1];
  EXPECT_EQ(second.status, 101);
  EXPECT_EQ(second.end_date, Midnight(2019, 3, 15));
  EXPECT_EQ(second.okopf, "47");
  EXPECT_EQ(second.phone, "ф.: 111-22-33");
  EXPECT_EQ(second.address, "");
}

TEST(StateRegister, FlatEntrepreneurs) {
  const _EGR_FILE file = Load("flat_ip.xml");
  ASSERT_EQ(file.list.size(), 3u);
  EXPECT_EQ(file.list[0].status, 5);  // ID 0
  EXPECT_EQ(file.list[0].name_short, "ИП СИДОРОВ ПЁТР ");
  EXPECT_EQ(file.list[0].reg_date, Midnight(2001, 5, 17));
  EXPECT_EQ(file.list[0].okved, "47.19;47.11;");
  EXPECT_TRUE(file.list[0].addresses.empty());
  EXPECT_EQ(file.list[1].status, 5);  // STATUS without ID
  EXPECT_EQ(file.list[1].name_short, "ИП ОРЛОВ ОЛЕГ ОЛЕГОВИЧ");
  EXPECT_EQ(file.list[1].end_date, Midnight(2020, 2, 1));
  EXPECT_EQ(file.list[2].status, 0);  // no STATUS
  EXPECT_EQ(file.list[2].name_short, "ИП ИВАНОВ ");  // "%s %s" with nothing after the surname
  EXPECT_EQ(file.list[2].reg_date.GetTime(), 0);  // "2004-6-5" is not ten characters
}

// A document refused by its INN gives no entry, in each of the current layouts.
TEST(StateRegister, RefusedInnsGiveNoEntries) {
  for (const char* name : {"egrul.xml", "egrip.xml", "msp.xml"}) {
    _EGR_FILE file;
    file.keep = [](const _EGR_REC& entry) { return entry.inn.Find("5201") >= 0; };
    EXPECT_TRUE(file.load(FixturePath(std::string("register/") + name).c_str(), true, true)) << name;
    std::vector<std::string> inns;
    for (const _EGR_REC& entry : file.list) inns.push_back(entry.inn.str());
    const std::vector<std::string> expected =
        name == std::string("egrul.xml") ? std::vector<std::string>{"005201001236"}
        : name == std::string("egrip.xml") ? std::vector<std::string>{"520100123468"}
                                           : std::vector<std::string>{};
    EXPECT_EQ(inns, expected) << name;
  }
}

// An entry read after a refused or a taken one holds nothing of theirs: keeping every
// other document gives the same entries as reading them all.
TEST(StateRegister, EntriesBesideRefusedOnesAreReadWhole) {
  const auto Fields = [](const _EGR_REC& e) {
    CString text;
    text.Format("%s|%s|%s|%s|%d|%d|%d|%d|%d|%s|%d", e.inn.GetString(), e.name_short.GetString(),
                e.name_full.GetString(), e.okved.GetString(), e.status, e.end_date.GetTime(), e.reg_date.GetTime(),
                static_cast<int>(e.addresses.size()), e.from_msp, e.address.GetString(), e.msp_cat);
    return text.str();
  };
  for (const char* name : {"egrul.xml", "egrip.xml", "msp.xml"}) {
    const std::string path = FixturePath(std::string("register/") + name);
    _EGR_FILE all, alternate;
    ASSERT_TRUE(all.load(path.c_str(), true, true)) << name;
    int asked = 0;
    alternate.keep = [&asked](const _EGR_REC&) { return asked++ % 2 == 0; };
    ASSERT_TRUE(alternate.load(path.c_str(), true, true)) << name;
    ASSERT_GE(all.list.size(), 2u) << name;
    std::vector<std::string> expected, kept;
    for (size_t i = 0; i < all.list.size(); i += 2) expected.push_back(Fields(all.list[i]));
    for (const _EGR_REC& entry : alternate.list) kept.push_back(Fields(entry));
    EXPECT_EQ(kept, expected) << name;
  }
}

// An extract past the size limit is refused unread, and named.
TEST(StateRegister, AnOverSizeExtractIsRefusedUnread) {
  TempDir dir;
  const std::string big = dir.file("big.xml");
  WriteBytes(big, "<EGRUL_UL_DATA></EGRUL_UL_DATA>");
  std::filesystem::resize_file(big, (std::uintmax_t{256} << 20) + 1);  // sparse: nothing is written
  MessageRecorder messages;
  _EGR_FILE file;
  EXPECT_FALSE(file.load(big.c_str(), true, true));
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Файл выписки реестра больше 256 МБ и не считывается:\n\n" + big});
}

// The layouts from 4.06 on keep the short name in СвНаимЮЛСокр; the same extract saved
// in UTF-8 by another program reads alike, unless a character has no cp1251 byte: that
// file is named and refused.
TEST(StateRegister, CurrentShortNameAndExtractsSavedInUtf8) {
  TempDir dir;
  MessageRecorder messages;
  const std::string body =
      " ИдФайл=\"EGRUL_52_2\" ТипИнф=\"ЕГРЮЛ_ОТКР_СВЕД\" ВерсФорм=\"4.07\" КолДок=\"1\">\n"
      "<Документ ИдДок=\"1\"><СвЮЛ ИНН=\"5201001236\"><СвНаимЮЛ НаимЮЛПолн=\"ОБЩЕСТВО &quot;ДЕЛЬТА&quot;\">"
      "<СвНаимЮЛСокр НаимСокр=\"ООО &quot;ДЕЛЬТА&quot;\"/></СвНаимЮЛ></СвЮЛ></Документ>\n</Файл>\n";
  const std::string cp = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Файл" + body;
  const std::string utf8 = "\xEF\xBB\xBF" + cp1251::ToUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Файл" + body);
  std::string lossy = utf8;
  lossy.insert(lossy.find(cp1251::ToUtf8("ДЕЛЬТА&quot;\"/>")), "\xC7\xA2");  // a letter cp1251 lacks
  for (const auto& [name, bytes] : {std::pair{"cp.xml", cp}, std::pair{"utf8.xml", utf8}}) {
    WriteBytes(dir.file(name), bytes);
    _EGR_FILE file;
    ASSERT_TRUE(file.load(dir.file(name).c_str(), false, false)) << name;
    ASSERT_EQ(file.list.size(), 1u) << name;
    EXPECT_EQ(file.list[0].name_short, "ООО \"ДЕЛЬТА\"") << name;
  }
  EXPECT_TRUE(messages.texts.empty());
  WriteBytes(dir.file("lossy.xml"), lossy);
  _EGR_FILE file;
  EXPECT_FALSE(file.load(dir.file("lossy.xml").c_str(), false, false));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find(dir.file("lossy.xml")), std::string::npos) << messages.texts[0];
  // Named in the program's Windows form, the file is said as it is on disk, in one box.
  messages.texts.clear();
  std::string windowsForm = dir.file("lossy.xml");
  std::replace(windowsForm.begin(), windowsForm.end(), '/', '\\');
  EXPECT_FALSE(file.load(windowsForm.c_str(), false, false));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find(dir.file("lossy.xml")), std::string::npos) << messages.texts[0];
  EXPECT_EQ(messages.texts[0].find('\\'), std::string::npos) << messages.texts[0];
}

// Every layout saved in UTF-8 by another program is converted before its fields are
// read: the flat layouts, whose roots are plain ASCII, give the names and addresses of the
// cp1251 file, and one with a character cp1251 lacks is named and refused.
TEST(StateRegister, EveryLayoutSavedInUtf8IsConvertedFirst) {
  TempDir dir;
  MessageRecorder messages;
  for (const char* name : {"flat_ul.xml", "flat_ip.xml", "egrip.xml"}) {
    std::string cp = ReadBytes(FixturePath(std::string("register/") + name));
    const std::string declared = "encoding=\"windows-1251\"";
    ASSERT_NE(cp.find(declared), std::string::npos) << name;
    std::string utf8 = cp1251::ToUtf8(cp);
    utf8.replace(utf8.find(declared), declared.size(), "encoding=\"UTF-8\"");
    WriteBytes(dir.file(name), utf8);
    const _EGR_FILE expected = Load(name);
    _EGR_FILE file;
    ASSERT_TRUE(file.load(dir.file(name).c_str(), true, true)) << name;
    ASSERT_EQ(file.list.size(), expected.list.size()) << name;
    for (size_t i = 0; i < file.list.size(); ++i) {
      EXPECT_EQ(file.list[i].name_short, expected.list[i].name_short) << name << " " << i;
      EXPECT_EQ(file.list[i].name_full, expected.list[i].name_full) << name << " " << i;
      EXPECT_EQ(file.list[i].address, expected.list[i].address) << name << " " << i;
    }
    EXPECT_TRUE(messages.texts.empty()) << name;
    std::string lossy = utf8;
    lossy.insert(lossy.rfind("\">"), "\xC7\xA2");  // a letter cp1251 lacks, in the last attribute
    const std::string path = dir.file(std::string("lossy_") + name);
    WriteBytes(path, lossy);
    _EGR_FILE refused;
    EXPECT_FALSE(refused.load(path.c_str(), true, true)) << name;
    EXPECT_TRUE(refused.list.empty()) << name;
    ASSERT_EQ(messages.texts.size(), 1u) << name;
    EXPECT_NE(messages.texts[0].find(path), std::string::npos) << messages.texts[0];
    messages.texts.clear();
  }
}

// A small-business extract is judged by the values it gives: a character that cp1251
// lacks in a document that gives no entry leaves the file read, one in an entry taken
// names the file and refuses it, leaving the list as it was.
TEST(StateRegister, SmallBusinessValuesWithoutCp1251Form) {
  TempDir dir;
  MessageRecorder messages;
  const std::string msp = ReadBytes(FixturePath("register/msp.xml"));
  const auto lossyBefore = [&](const char* text, const char* name) {
    std::string bytes = msp;
    bytes.insert(bytes.find(cp1251::ToUtf8(text)), "\xC7\xA2");  // a letter cp1251 lacks
    WriteBytes(dir.file(name), bytes);
    return dir.file(name);
  };
  const std::string unread = lossyBefore("ВИД\"", "unread.xml");
  const std::string taken = lossyBefore("ДЕЛЬТА»\" ИННЮЛ", "taken.xml");

  _EGR_FILE file;
  ASSERT_TRUE(file.load(unread.c_str(), true, true));
  EXPECT_EQ(file.list.size(), 2u);
  EXPECT_TRUE(messages.texts.empty());

  file.list.resize(1);
  EXPECT_FALSE(file.load(taken.c_str(), true, true));
  EXPECT_EQ(file.list.size(), 1u);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find(taken), std::string::npos) << messages.texts[0];

  // Refused by its INN, the entry is not read, nor its name judged.
  messages.texts.clear();
  _EGR_FILE others;
  others.keep = [](const _EGR_REC& entry) { return entry.inn != "005203007890"; };
  ASSERT_TRUE(others.load(taken.c_str(), true, true));
  ASSERT_EQ(others.list.size(), 1u);
  EXPECT_EQ(others.list[0].inn, "770100111290");
  EXPECT_TRUE(messages.texts.empty());
}

// One reader over files of every layout and size in turn, as the import reads a folder:
// each file gives the entries, loaded or not, that a reader of its own gives, whatever
// bytes the files before it left in the reader's buffers.
TEST(StateRegister, AReaderOfManyFilesReadsEachAsAlone) {
  const auto entries = [](const _EGR_FILE& file) {
    std::string text;
    for (const _EGR_REC& e : file.list)
      text += (e.inn + "|" + e.ogrn + "|" + e.kpp + "|" + e.okved + "|" + e.okopf + "|" + e.name_full + "|" +
               e.name_short + "|" + e.name_firm + "|" + e.address + "|" + e.phone + "|")
                  .str() +
              std::to_string(e.region) + "|" + std::to_string(e.status) + "|" + std::to_string(e.msp_cat) + "|" +
              std::to_string(e.reg_date.GetTime()) + "|" + std::to_string(e.end_date.GetTime()) + "\n";
    return text;
  };
  MessageRecorder messages;
  _EGR_FILE reader;
  for (const char* name : {"egrul_utf8.xml", "msp.xml", "egrul.xml", "egrip.xml", "msp_cp1251.xml", "msp.xml",
                           "missing.xml", "egrul_utf8.xml", "flat_ul.xml", "egrip.xml", "flat_ip.xml", "msp.xml"}) {
    bool alone = false;
    const _EGR_FILE own = Load(name, true, true, &alone);
    reader.list.clear();
    EXPECT_EQ(reader.load(FixturePath(std::string("register/") + name).c_str(), true, true), alone) << name;
    EXPECT_EQ(entries(reader), entries(own)) << name;
  }
}
