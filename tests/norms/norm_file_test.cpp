/*
 * Checks how a _NORM_STORE travels between memory and the XML file of one enterprise: reading,
 * writing, merging and the refusal to overwrite. The fixture points the global norm folder at a
 * temporary one, so stores find their files there by the INN, which is padded with zeros to twelve
 * digits. Most tests put a file or a store in place, call LoadNorms, SaveNorms or MergeNorms, and
 * compare the bytes or a freshly loaded store. Order matters in them, because a store may replace
 * only the file contents it has read itself.
 */
#include <gtest/gtest.h>

#include "common/global_state.h"
#include "norms/norm_store.h"
#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

const char kGolden[] = "007707083893_nrm.xml";

// The norm folder in a fresh temporary folder for each test.
class NormFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = _norm_patch;
    // The subfolder does not exist yet. A first save has to create it, and a refused key can be
    // shown to leave no folder behind.
    _norm_patch = (dir_.path() + "norm/").c_str();
  }
  void TearDown() override { _norm_patch = saved_; }
  // Puts the key in as given, without padding, so callers must pass all twelve digits to reach the
  // file that the store uses.
  std::string normFile(const char* key) const { return dir_.path() + "norm/" + key + "_nrm.xml"; }
  void putGolden() const { WriteBytes(normFile("007707083893"), ReadBytes(FixturePath("norms/") + kGolden)); }

  TempDir dir_;
  CString saved_;
  MessageRecorder boxes_;
};

// One object with a registration number, a date stamp and a registration code.
_NORM_OBJ Obj(int32_t R, const char* name, CTime DI, const char* RC = "") {
  _NORM_OBJ obj;
  obj.R = R;
  obj.N = name;
  obj.DI = DI;
  // An empty code means an unregistered object, which is what the merge rules look at.
  obj.RC = RC;
  return obj;
}

// The text of the element as the file holds it.
std::string ElementXml(const pugi::xml_node& node) {
  std::ostringstream out;
  // Raw output has no indentation and no space before the closing slash, unlike the saved file, so
  // the expected strings below end in "/> without a space.
  node.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace

// The key has ten digits and the file name twelve, so loading also shows the padding. The checks
// in between make sure that the nested parts were really read, as a byte comparison alone could
// pass on data that was never touched.
TEST_F(NormFileTest, GoldenFileLoadsAndSavesBackByteForByte) {
  putGolden();
  _NORM_STORE store;
  ASSERT_TRUE(store.LoadNorms("7707083893"));
  EXPECT_EQ(store.INN, "007707083893");
  ASSERT_EQ(store.OBJ_v.size(), 2u);
  const _NORM_OBJ& obj = store.OBJ_v[0];
  EXPECT_EQ(obj.DI.GetTime(), Midnight(2021, 3, 5).GetTime());
  EXPECT_EQ(obj._STR.kind, 0);
  EXPECT_EQ(obj.STR.kind, 1);
  EXPECT_EQ(obj.STR.lines.size(), 1u);
  const _PNOOLR_OBJ& share = obj.PNOOLR_OBJ_v.at(0);
  EXPECT_EQ(share.rows.size(), 2u);
  const _OOT_REC& waste = share.TO_OBJ_v.at(0).OOT_v.at(0);
  // Negative values are data here and must not be dropped or turned into zero.
  EXPECT_EQ(waste.ON1, -1);
  EXPECT_DOUBLE_EQ(waste.OR, -2.5);
  EXPECT_EQ(waste.OPOST_v.size(), 2u);
  const _KONTRAG& consumer = waste.OPOTR_v.at(0);
  EXPECT_EQ(consumer.level, 0);
  // Walks down all five nested levels of intermediaries; the consumer itself is level 0 and the
  // last one level 5.
  const _KONTR_REC& fifth = consumer._K1_v.at(0)._K2_v.at(0)._K3_v.at(0)._K4_v.at(0)._K5_v.at(0);
  EXPECT_EQ(fifth.level, 5);
  EXPECT_EQ(fifth.N, "Посредник 5");
  EXPECT_EQ(consumer._K1_v.size(), 2u);
  EXPECT_EQ(store.NDOC_v.size(), 1u);
  ASSERT_EQ(store.PNOOLR_v.size(), 2u);
  EXPECT_EQ(store.PNOOLR_v[0].TEHO_v.size(), 2u);

  const std::string before = ReadBytes(normFile("007707083893"));
  // Writes the file anew with equal contents. The save must still accept it, so what counts is the
  // contents and not the time of writing.
  WriteBytes(normFile("007707083893"), before);  // the same bytes: still the file read
  ASSERT_TRUE(store.SaveNorms());
  EXPECT_EQ(ReadBytes(normFile("007707083893")), before);
}

// Fixes which values the writer leaves out. The object drops zero and negative numbers, while the
// waste row keeps -1 and -2.5, so the two must not share one rule for omitting.
TEST_F(NormFileTest, ValueFormsOfTheWriter) {
  _NORM_STORE store;
  store.INN = "7707083893";
  _NORM_OBJ obj = Obj(-1, "", CTime());
  obj.UI = -3;
  obj.S = 0;
  obj.SO = -2.5;
  _PNOOLR_OBJ share;
  share.ID = "ID1";
  _TO_OBJ part;
  part.ID = "R1";
  _OOT_REC waste;
  waste.ON1 = -1;
  waste.OR = -2.5;
  part.OOT_v.push_back(waste);
  share.TO_OBJ_v.push_back(part);
  obj.PNOOLR_OBJ_v.push_back(share);
  obj.STR.N = 2;  // only the second block has data
  store.OBJ_v.push_back(obj);
  _NORM_DOC doc;
  doc.T = 5;
  store.NDOC_v.push_back(doc);
  _PNOOLR_REC permit;
  permit.ID = "ID1";
  store.PNOOLR_v.push_back(permit);

  pugi::xml_document xml;
  ASSERT_TRUE(store._writeXML(xml));
  EXPECT_FALSE(store._writeXML(pugi::xml_node()));
  // The padding reaches the store's own field as well as the attribute.
  EXPECT_EQ(store.INN, "007707083893");
  const pugi::xml_node norm = xml.child("NORM");
  EXPECT_STREQ(norm.attribute("INN").value(), "007707083893");
  // Being the first child also shows that the empty _STR block before it was not written, as the
  // next check confirms.
  EXPECT_EQ(ElementXml(norm.child("OBJ").first_child()), "<STR N=\"2\" PN=\"\"/>");
  EXPECT_FALSE(norm.child("OBJ").child("_STR"));
  for (const char* omitted : {"R", "UI", "NP", "S", "SO"}) EXPECT_FALSE(norm.child("OBJ").attribute(omitted)) << omitted;
  EXPECT_EQ(ElementXml(norm.child("OBJ").child("PNOOLR_OBJ").child("TO_OBJ").child("OOT")),
            "<OOT F=\"\" F4=\"\" O=\"0\" ON1=\"-1\" OR=\"-2.5\"/>");
  // A zero N is still written for a document, unlike the zero S of the object.
  EXPECT_EQ(ElementXml(norm.child("NDOC")), "<NDOC T=\"5\" N=\"0\"/>");
  EXPECT_EQ(ElementXml(norm.child("PNOOLR")), "<PNOOLR ID=\"ID1\" PN=\"\"/>");

  _NORM_STORE back;
  ASSERT_TRUE(back._readXML(norm));
  // The writer puts out T as 5, but the reader takes that value as 0, so it does not survive the
  // way back.
  EXPECT_EQ(back.NDOC_v.at(0).T, 0);
}

// The reader is lenient with numbers: it takes the leading digits (12abc gives 12), accepts a
// comma as the decimal sign, keeps twelve decimals and reads text without digits as 0.
TEST_F(NormFileTest, ValueFormsOfTheReader) {
  struct Case {
    const char* xml;
    int32_t ON1;
    double OR;
    CTime DT;
  } cases[] = {
      {"<OOT ON1=\"12abc\" OR=\"0,25\" />", 12, 0.25, CTime()},
      {"<OOT OR=\"0.123456789012345\" />", 0, 0.123456789012, CTime()},
      {"<OOT ON1=\"x\" />", 0, 0, CTime()},
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.xml));
    _OOT_REC rec;
    ASSERT_TRUE(rec._readXML(doc.first_child()));
    EXPECT_EQ(rec.ON1, c.ON1) << c.xml;
    EXPECT_DOUBLE_EQ(rec.OR, c.OR) << c.xml;
  }
  const struct {
    const char* date;
    // A day of one digit does not fit the date form and gives the empty time, as does 01.01.1970;
    // only the last date is read as a real one.
    CTime value;
  } dates[] = {{"1.02.2020", CTime()}, {"01.01.1970", CTime()}, {"05.03.2021", Midnight(2021, 3, 5)}};
  for (const auto& d : dates) {
    pugi::xml_document doc;
    doc.append_child("OPOST").append_attribute("DT").set_value(d.date);
    _KONTR_REC rec;
    rec._readXML(doc.first_child());
    EXPECT_EQ(rec.DT.GetTime(), d.value.GetTime()) << d.date;
  }
  // A subject code that is not its own number's digits is written back as read.
  for (const char* code : {"45678", "-5", "77"}) {
    pugi::xml_document doc;
    doc.append_child("OBJ").append_attribute("S").set_value(code);
    _NORM_OBJ obj;
    obj._readXML(doc.first_child());
    pugi::xml_document out;
    obj._writeXML(out);
    EXPECT_STREQ(out.child("OBJ").attribute("S").value(), code);
  }
  pugi::xml_document noInn;
  noInn.append_child("NORM");
  _NORM_STORE store;
  ASSERT_TRUE(store._readXML(noInn.child("NORM")));
  // A file without the attribute still reads; the empty key is padded to twelve zeros.
  EXPECT_EQ(store.INN, "000000000000");
  EXPECT_FALSE(store._readXML(pugi::xml_node()));
}

TEST_F(NormFileTest, ShortInnNamesThePaddedFile) {
  _NORM_STORE store;
  store.INN = "7707083893";
  // The name is padded before anything is saved; the save then pads the INN of the store too.
  EXPECT_EQ(store._getFileName(), CString(normFile("007707083893").c_str()));
  ASSERT_TRUE(store.SaveNorms());
  EXPECT_EQ(store.INN, "007707083893");
  // An empty store still makes a full file: the declaration and a bare root, with CRLF line ends
  // and without the empty name.
  EXPECT_EQ(ReadBytes(normFile("007707083893")),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<NORM INN=\"007707083893\" />\r\n");
}

TEST_F(NormFileTest, KeysThatAreNoDigitsOfTwelveAreRefused) {
  // One key with path characters, one with a wildcard, one of thirteen digits and an empty one. As
  // the key becomes part of a file name, it must be refused before any path is built from it.
  for (const char* key : {"..\\x", "12*", "1234567890123", ""}) {
    _NORM_STORE store;
    store.INN = key;
    EXPECT_TRUE(store._getFileName().IsEmpty()) << key;
    EXPECT_FALSE(store.SaveNorms()) << key;
    EXPECT_FALSE(store.MergeNorms()) << key;
    EXPECT_EQ(store.ReadNorms(key), NormFileRead::BadKey) << key;
    // No refused call may pad or replace the key.
    EXPECT_EQ(store.INN, key);
  }
  // The refusals come before the folder is created.
  EXPECT_FALSE(DirectoryExists(_norm_patch));
}

TEST_F(NormFileTest, LoadTellsMissingFromUnreadable) {
  _NORM_STORE store;
  // Callers can tell a new enterprise from a damaged file: no file is Missing, while broken XML
  // and a wrong root element are both Unreadable.
  EXPECT_EQ(store.ReadNorms("7707083893"), NormFileRead::Missing);
  WriteBytes(normFile("007707083893"), "<NORM INN=");
  EXPECT_EQ(store.ReadNorms("7707083893"), NormFileRead::Unreadable);
  WriteBytes(normFile("007707083893"), "<OTHER />");
  EXPECT_EQ(store.ReadNorms("7707083893"), NormFileRead::Unreadable);
  // After a failed read the store has the key as it was passed, not padded, and no objects.
  EXPECT_EQ(store.INN, "7707083893");
  EXPECT_TRUE(store.OBJ_v.empty());
}

// A copied or renamed file names another enterprise, or no key at all: the store keeps
// the key it was opened by, so saving writes its own file and leaves the other's alone.
TEST_F(NormFileTest, FileNamingAnotherInnKeepsTheOpeningKey) {
  const std::string other = "<?xml version=\"1.0\"?>\r\n<NORM INN=\"005555555555\" N=\"Другое\" />\r\n";
  WriteBytes(normFile("005555555555"), other);
  // The second name decodes to 0&7707083893, which has twelve characters but not only digits, so a
  // check of the length alone would let it through.
  for (const char* named : {"005555555555", "0&amp;7707083893"}) {
    SCOPED_TRACE(named);
    WriteBytes(normFile("007707083893"), std::string("<NORM INN=\"") + named + "\" />");
    _NORM_STORE store;
    ASSERT_TRUE(store.LoadNorms("7707083893"));
    EXPECT_EQ(store.INN, "007707083893");
    EXPECT_TRUE(store.SaveNorms());
    EXPECT_EQ(ReadBytes(normFile("005555555555")), other);
    // The file's own attribute is corrected by the save, since the opening key is what gets
    // written.
    EXPECT_NE(ReadBytes(normFile("007707083893")).find("INN=\"007707083893\""), std::string::npos);
  }
}

TEST_F(NormFileTest, FailedSaveKeepsTheMarks) {
  _NORM_STORE store;
  store.INN = "007707083893";
  store._changed = 1;
  _PNOOLR_REC permit;
  permit.ID = "P";
  permit._changed = permit._new = 1;
  store.PNOOLR_v.push_back(permit);
  store.OBJ_v.push_back(Obj(1, "Цех", CTime()));
  store.OBJ_v[0]._changed = 1;
  {
    // The folder is made beforehand so that the save fails while writing the file and not earlier.
    // The limit of ten bytes is shorter than the XML declaration, and it ends with the block, so
    // the later save can succeed.
    CreateFolder(_norm_patch);
    FileSizeLimit full(10);
    EXPECT_FALSE(store.SaveNorms());
  }
  // The marks may be cleared only after the file is written; otherwise the changes would look
  // saved and could be lost on closing.
  EXPECT_EQ(store._changed, 1);
  EXPECT_EQ(store.PNOOLR_v[0]._changed, 1);
  EXPECT_EQ(store.PNOOLR_v[0]._new, 1);
  EXPECT_EQ(store.OBJ_v[0]._changed, 1);
  // Nothing half written is left under the final name.
  EXPECT_FALSE(FileExists(normFile("007707083893").c_str()));

  ASSERT_TRUE(store.SaveNorms());
  EXPECT_EQ(store._changed, 0);
  EXPECT_EQ(store.PNOOLR_v[0]._new, 0);
  EXPECT_EQ(store.OBJ_v[0]._changed, 0);
}

// Objects are matched by R. A registered one wins over an unregistered one whatever the dates, and
// between equals the later DI wins.
TEST_F(NormFileTest, MergeByRegistrationNumber) {
  const CTime early = Midnight(2021, 1, 1), late = Midnight(2022, 1, 1);
  // Stored: 1 unregistered early, 2 registered early, 3 registered late, 4 unregistered late.
  _NORM_STORE stored;
  stored.INN = "007707083893";
  stored.N = "Старое имя";
  stored.OBJ_v = {Obj(1, "s1", early), Obj(2, "s2", early, "RC"), Obj(3, "s3", late, "RC"), Obj(4, "s4", late)};
  _NORM_DOC doc;
  doc.N = 9;
  stored.NDOC_v.push_back(doc);
  _PNOOLR_REC permit;
  permit.ID = "OWN";
  stored.PNOOLR_v.push_back(permit);
  ASSERT_TRUE(stored.SaveNorms());

  _NORM_STORE incoming;
  incoming.INN = "007707083893";
  incoming.N = "Новое имя";
  incoming.OBJ_v = {
      Obj(1, "i1 later unregistered", late),    // replaces: later among unregistered
      Obj(2, "i2 later registered", late, "RC"),  // replaces: later among registered
      Obj(3, "i3 unregistered", late),           // kept out: the stored one is registered
      Obj(4, "i4 registered", early, "RC"),      // replaces: registered over unregistered
      Obj(7, "i7 first", early),                 // appended
      Obj(7, "i7 second later", late),           // against the appended one: later, replaces
  };
  // An empty permit that must not get into the file: when a file exists, its permits and documents
  // stay, and only the name and the objects come from the incoming store.
  incoming.PNOOLR_v.push_back(_PNOOLR_REC());
  incoming.NDOC_v.clear();
  ASSERT_TRUE(incoming.MergeNorms());

  _NORM_STORE merged;
  ASSERT_TRUE(merged.LoadNorms("007707083893"));
  EXPECT_EQ(merged.N, "Новое имя");
  std::vector<CString> names;
  for (const _NORM_OBJ& obj : merged.OBJ_v) names.push_back(obj.N);
  // Replaced objects keep their stored places and new ones go to the end. Number 7 appears once,
  // because the second entry is compared with the one just appended.
  EXPECT_EQ(names, (std::vector<CString>{"i1 later unregistered", "i2 later registered", "s3", "i4 registered",
                                         "i7 second later"}));
  ASSERT_EQ(merged.PNOOLR_v.size(), 1u);
  EXPECT_EQ(merged.PNOOLR_v[0].ID, "OWN");
  EXPECT_EQ(merged.NDOC_v.size(), 1u);
}

TEST_F(NormFileTest, MergeWithoutChangesOrFileAndIntoAnUnreadableFile) {
  _NORM_STORE stored;
  stored.INN = "007707083893";
  stored.N = "Старое";
  stored.OBJ_v = {Obj(1, "s1", Midnight(2021, 1, 1), "RC")};
  ASSERT_TRUE(stored.SaveNorms());
  const std::string before = ReadBytes(normFile("007707083893"));

  _NORM_STORE incoming;
  incoming.INN = "007707083893";
  incoming.N = "Другое";
  // Two years later, but unregistered against a registered one, so nothing is replaced. The file
  // then stays byte for byte, and even the new name is not written.
  incoming.OBJ_v = {Obj(1, "unregistered", Midnight(2023, 1, 1))};
  ASSERT_TRUE(incoming.MergeNorms());
  EXPECT_EQ(ReadBytes(normFile("007707083893")), before);

  // No file: the incoming store is written whole, permits and documents included.
  _NORM_STORE fresh;
  fresh.INN = "000000000042";
  fresh.OBJ_v = {Obj(5, "new", CTime())};
  fresh.PNOOLR_v.push_back(_PNOOLR_REC());
  fresh.NDOC_v.push_back(_NORM_DOC());
  ASSERT_TRUE(fresh.MergeNorms());
  _NORM_STORE written;
  // The short key 42 is padded with ten zeros and finds the file just written.
  ASSERT_TRUE(written.LoadNorms("42"));
  EXPECT_EQ(written.OBJ_v.size(), 1u);
  EXPECT_EQ(written.PNOOLR_v.size(), 1u);
  EXPECT_EQ(written.NDOC_v.size(), 1u);

  // A file that does not read stays as it is and the merge says so.
  WriteBytes(normFile("007707083893"), "<NORM broken");
  EXPECT_FALSE(incoming.MergeNorms());
  EXPECT_EQ(ReadBytes(normFile("007707083893")), "<NORM broken");
  ASSERT_EQ(boxes_.texts.size(), 1u);
  // Compares only the start of the message, as the path of the temporary folder that follows
  // differs from run to run.
  EXPECT_EQ(boxes_.texts[0].rfind("Файл нормативов не прочитан: ", 0), 0u);

  // A merge does not pad a short key as a save does; it refuses it.
  incoming.INN = "7707083893";  // not 12 characters
  EXPECT_FALSE(incoming.MergeNorms());
}

// Two workstations hold the norms of one enterprise open: the copy loaded before the
// other's save is refused with the message, writes nothing and keeps its data and mark;
// a store read without a file makes only a new one. A merge goes into what is stored.
TEST_F(NormFileTest, ACopyReplacesOnlyTheFileItRead) {
  _NORM_STORE first;
  first.INN = "007707083893";
  first.OBJ_v = {Obj(1, "s1", Midnight(2021, 1, 1))};
  ASSERT_TRUE(first.SaveNorms());
  _NORM_STORE a, b;
  ASSERT_TRUE(a.LoadNorms("007707083893"));
  ASSERT_TRUE(b.LoadNorms("007707083893"));
  b.OBJ_v.push_back(Obj(2, "added by b", Midnight(2021, 1, 1)));
  // Accepted, because the file still holds what b read. From here on the copy in a is out of date.
  ASSERT_TRUE(b.SaveNorms());
  const std::string stored = ReadBytes(normFile("007707083893"));

  a.N = "renamed by a";
  a._changed = 1;
  EXPECT_FALSE(a.SaveNorms());
  EXPECT_TRUE(a.ChangedElsewhere());
  // The text passed in is the general one; the store returns its own message instead when the file
  // was changed elsewhere.
  EXPECT_EQ(a.SaveFailureText("Ошибка записи файла нормативов!"),
            "Файл нормативов изменен на другом рабочем месте: " + ShownPath(normFile("007707083893").c_str()));
  EXPECT_EQ(a._changed, 1);
  EXPECT_EQ(a.N, "renamed by a");
  EXPECT_EQ(ReadBytes(normFile("007707083893")), stored);

  // This store has read no file, so any file already there counts as changed elsewhere, even
  // though nobody wrote it after the store was made.
  _NORM_STORE fresh;
  fresh.INN = "007707083893";
  EXPECT_FALSE(fresh.SaveNorms());
  EXPECT_TRUE(fresh.ChangedElsewhere());
  EXPECT_EQ(ReadBytes(normFile("007707083893")), stored);

  _NORM_STORE incoming;
  incoming.INN = "007707083893";
  incoming.OBJ_v = {Obj(7, "merged", Midnight(2021, 1, 1))};
  // Not refused, although the incoming store has read nothing either: the merge starts from the
  // file as it is now, so the object added by b stays.
  ASSERT_TRUE(incoming.MergeNorms());
  _NORM_STORE merged;
  ASSERT_TRUE(merged.LoadNorms("007707083893"));
  std::vector<CString> names;
  for (const _NORM_OBJ& obj : merged.OBJ_v) names.push_back(obj.N);
  EXPECT_EQ(names, (std::vector<CString>{"s1", "added by b", "merged"}));
}
