// A book that two workstations change, each from the copy it read: the other's save is
// the file as each case lays it, then this program saves its own change of the book.

#include "common/keyed_book.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/file_system.h"
#include "test_support.h"

namespace {

const char kRead[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="3" a="p3" /></B>)";

class KeyedBookTest : public testing::Test {
 protected:
  KeyedBookTest() : path_(dir_.file("book.xml")), book_({{"k"}, "", XmlLineEnd::None, {}}) {}

  static pugi::xml_document Parsed(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return doc;
  }
  // The file's elements as one line, to compare with the text of a book.
  std::string Stored() const {
    std::string text;
    ReadWholeFile(path_.c_str(), text);
    return XmlFileText(Parsed(text), "", XmlLineEnd::None);
  }
  static std::string Normal(const std::string& text) { return XmlFileText(Parsed(text), "", XmlLineEnd::None); }
  std::string Said(const std::string& text) const { return text + "\n\n" + ShownPath(path_.c_str()).str(); }

  TempDir dir_;
  MessageRecorder messages_;
  std::string path_;
  KeyedBook book_;
};

// This program's book, each element standing for the record read at its place (-1: one
// added here); with no places the elements are not marked.
struct MergeCase {
  const char* name;
  const char* ours;
  std::vector<int> places;
  const char* other;   // the file as the other workstation left it
  const char* stored;  // the file after this program's save
  std::vector<std::string> said;
};

const char kLastDeletedOneAdded[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="n5" a="p1" /></B>)";
const char kThirdRenamed[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="7" a="p3" /></B>)";
const char kThirdChangedThere[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="3" a="p3" c="other" /></B>)";
const char kSecondRenamedThere[] = R"(<B><E k="1" a="p1" /><E k="2" a="there" /><E k="3" a="p3" /></B>)";
const char kThirdDeleted[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /></B>)";
const char kAddedKept[] = R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="n5" a="p1" /></B>)";
const char kSaidKept3[] = "Запись изменена на другом рабочем месте и не удалена: k=\"3\"";

const MergeCase kCases[] = {
    // A record deleted here and one added where it stood are two records, whatever the
    // other workstation did to the first: the one added is saved.
    {"the third deleted there", kLastDeletedOneAdded, {}, kThirdDeleted, kAddedKept, {}},
    {"the third deleted there, marked", kLastDeletedOneAdded, {0, 1, -1}, kThirdDeleted, kAddedKept, {}},
    {"the third re-keyed there", kLastDeletedOneAdded, {},
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="4" a="p3" /></B>)",
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="n5" a="p1" /><E k="4" a="p3" /></B>)", {}},
    // The other's change of the record deleted here neither goes into the one added nor
    // is dropped unsaid.
    {"the third changed there", kLastDeletedOneAdded, {}, kThirdChangedThere,
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="n5" a="p1" /><E k="3" a="p3" c="other" /></B>)",
     {kSaidKept3}},
    {"the third changed there, marked", kLastDeletedOneAdded, {0, 1, -1}, kThirdChangedThere,
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="n5" a="p1" /><E k="3" a="p3" c="other" /></B>)",
     {kSaidKept3}},
    {"the second deleted here, renamed there", R"(<B><E k="1" a="p1" /><E k="3" a="p3" /></B>)", {},
     kSecondRenamedThere, kSecondRenamedThere, {"Запись изменена на другом рабочем месте и не удалена: k=\"2\""}},
    {"the second deleted here, the first changed there", R"(<B><E k="1" a="p1" /><E k="3" a="p3" /></B>)", {},
     R"(<B><E k="1" a="there" /><E k="2" a="p2" /><E k="3" a="p3" /></B>)",
     R"(<B><E k="1" a="there" /><E k="3" a="p3" /></B>)", {}},
    // A key changed here is the record's own, told by what it stands for: the change
    // reaches the record as stored, wherever the record now stands.
    {"the third re-keyed here, changed there", kThirdRenamed, {0, 1, 2}, kThirdChangedThere,
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="7" a="p3" c="other" /></B>)", {}},
    {"the third re-keyed and moved first here, changed there",
     R"(<B><E k="7" a="p3" /><E k="1" a="p1" /><E k="2" a="p2" /></B>)", {2, 0, 1}, kThirdChangedThere,
     R"(<B><E k="1" a="p1" /><E k="2" a="p2" /><E k="7" a="p3" c="other" /></B>)", {}},
    {"the third re-keyed here, deleted there", kThirdRenamed, {0, 1, 2}, kThirdDeleted, kThirdDeleted,
     {"Запись удалена на другом рабочем месте: k=\"7\""}},
};

TEST_F(KeyedBookTest, AnOlderCopysDeletesAddsAndKeyChangesKeepTheOthersChanges) {
  for (const MergeCase& c : kCases) {
    const pugi::xml_document read = Parsed(kRead), ours = Parsed(c.ours);
    struct Record {
      BookRecordId book_id;
    };
    const std::vector<Record> records(3);
    KeyedRecordIds readIds, ourIds;
    if (!c.places.empty()) readIds.MarkRecords(read.child("B"), "E", records);
    size_t j = 0;
    for (pugi::xml_node e : ours.child("B").children("E")) {
      if (j < c.places.size())
        ourIds.Mark(e, c.places[j] < 0 ? BookRecordId() : records[static_cast<size_t>(c.places[j])].book_id);
      ++j;
    }
    book_.RememberAsRead(path_.c_str(), read, readIds);
    ASSERT_TRUE(WriteWholeFile(path_.c_str(), c.other));
    messages_.texts.clear();
    EXPECT_TRUE(book_.Save(path_.c_str(), ours, ourIds).Done()) << c.name;
    EXPECT_EQ(Stored(), Normal(c.stored)) << c.name;
    std::vector<std::string> said;
    for (const std::string& text : c.said) said.push_back(Said(text));
    EXPECT_EQ(messages_.texts, said) << c.name;
  }
}

// An element that holds an attribute twice is no record of its own: a record this program
// did not change is left as the file holds it, and a file holding such an element is not
// written over.
TEST_F(KeyedBookTest, AnAttributeHeldTwice) {
  const char twice[] = R"(<B><E k="1" k="2" a="x" /><E k="3" a="y" /></B>)";
  const pugi::xml_document read = Parsed(twice), ours = Parsed(R"(<B><E k="1" k="2" a="x" /><E k="3" a="z" /></B>)");
  book_.RememberAsRead(path_.c_str(), read);
  ASSERT_TRUE(WriteWholeFile(path_.c_str(), R"(<B><E k="1" a="x" /><E k="3" a="y" /></B>)"));
  EXPECT_EQ(book_.Save(path_.c_str(), ours).result, KeyedSave::kSaved);
  EXPECT_EQ(Stored(), Normal(R"(<B><E k="1" a="x" /><E k="3" a="z" /></B>)"));

  book_.RememberAsRead(path_.c_str(), read);
  ASSERT_TRUE(WriteWholeFile(path_.c_str(), twice));
  EXPECT_EQ(book_.Save(path_.c_str(), ours).result, KeyedSave::kRefused);
  std::string text;
  ReadWholeFile(path_.c_str(), text);
  EXPECT_EQ(text, twice);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Справочник не прочитан, файл не перезаписан:\n" +
                                                      ShownPath(path_.c_str()).str()});
}

}  // namespace
