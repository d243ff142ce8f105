// Two programs editing one reference book in turn, each from the copy it read at start:
// the file keeps what both changed, by the records' codes and numbers.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/file_lock.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/coef_ref.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

#include "book_fixture.h"

namespace {

// A book: its file as the test lays it, its reader and its writer, and the edit of the
// program numbered `who` (0 or 1): a change of its own record and a record of its own
// added. The file then holds every text of `expected` after both programs' saves.
struct KeyedBookCase {
  const char* file;
  const char* text;
  void (*load)();
  bool (*save)();
  void (*edit)(int who);
  std::vector<std::string> expected;
};

CString ChangedName(int who) { return who == 0 ? "Изменено здесь" : "Изменено там"; }

const KeyedBookCase kBooks[] = {
    {"voda.xml",
     "<SPRAV><TAB NAME=\"voda\"><E ind=\"1\" name=\"А\" /><E ind=\"2\" name=\"Б\" /></TAB></SPRAV>", LoadVoda,
     SaveVoda,
     [](int who) {
       voda_v[who].name = ChangedName(who);
       WaterPollutantRef added;
       added.ind = 100 + who;
       added.name = "Новое";
       voda_v.push_back(added);
     },
     {"<E ind=\"1\" name=\"Изменено здесь\"", "<E ind=\"2\" name=\"Изменено там\"", "ind=\"100\"", "ind=\"101\""}},
    {"vozduh.xml",
     "<SPRAV><TAB NAME=\"vozduh\"><E cod=\"1\" name=\"А\" /><E cod=\"2\" name=\"Б\" /></TAB></SPRAV>", LoadVozduh,
     SaveVozduh,
     [](int who) {
       vozduh_v[who].name = ChangedName(who);
       PollutantRef added;
       added.cod = 100 + who;
       added.name = "Новое";
       vozduh_v.push_back(added);
     },
     {"<E cod=\"1\" name=\"Изменено здесь\"", "<E cod=\"2\" name=\"Изменено там\"", "cod=\"100\"", "cod=\"101\""}},
    {"fcco2017.xml",
     "<SPRAV><TAB NAME=\"fkko\"><E F4=\"11111111111\" N=\"А\" /><E F4=\"22222222222\" N=\"Б\" /></TAB>"
     "<TAB NAME=\"agr\" /><TAB NAME=\"othod_p\"><E ind=\"1\" name=\"I\" n_pl=\"1\" year=\"2024\" /></TAB></SPRAV>",
     LoadFkko, SaveFkko,
     [](int who) {
       FKKO_SPR.fkko2017_v[who].N = ChangedName(who);
       _FKKO_REC added;
       added.F4.Format("3333333333%d", who);
       added.N = "Новое";
       FKKO_SPR.fkko2017_v.push_back(added);
     },
     {"F4=\"11111111111\" N=\"Изменено здесь\"", "F4=\"22222222222\" N=\"Изменено там\"", "33333333330",
      "33333333331"}},
    {"voda_livn.xml",
     "<SPRAV><TAB NAME=\"klimat\"><E i=\"1\" n=\"А\" /><E i=\"2\" n=\"Б\" /></TAB><TAB NAME=\"fon\"><E i=\"1\" /></TAB>"
     "<TAB NAME=\"livn\"><TERR i=\"1\" n=\"Т\"><OTRASL i=\"1\" n=\"О\"><KONC i=\"1\" k=\"1\" /><KONC i=\"2\" k=\"2\" />"
     "</OTRASL></TERR></TAB></SPRAV>",
     [] { LoadVodaLivn(); }, SaveVodaLivn,
     [](int who) {
       klimat_v[who].n = ChangedName(who);
       LivnKlimat added;
       added.i = 100 + who;
       klimat_v.push_back(added);
       livn_v[0].otrasl_v[0].konc_v[who].k = 10 + who;  // a level deep down
     },
     {"<E i=\"1\" n=\"Изменено здесь\"", "<E i=\"2\" n=\"Изменено там\"", "i=\"100\"", "i=\"101\"",
      "<KONC i=\"1\" k=\"10\"", "<KONC i=\"2\" k=\"11\""}},
    {"coef.xml",
     "<SPRAV><TAB NAME=\"default\"><E c_town=\"1\" d_ecreg=\"1\" d_oktmo=\"22701000\" /></TAB>"
     "<TAB NAME=\"ec_reg\"><E ind=\"1\" name=\"А\" /><E ind=\"2\" name=\"Б\" /></TAB>"
     "<TAB NAME=\"koef_v\"><E ind=\"1\" name_m=\"М\" /></TAB></SPRAV>",
     LoadKoef, SaveKoef,
     [](int who) {
       ec_reg_v[who].name = ChangedName(who);
       EcRegCoef added;
       added.ind = static_cast<int16_t>(100 + who);
       ec_reg_v.push_back(added);
       // The one row of defaults: each program changes a field of its own.
       if (who == 0) _KOEF_DEFAULT.c_town = 2;
       else _KOEF_DEFAULT.d_ecreg = 7;
     },
     {"<E ind=\"1\" name=\"Изменено здесь\"", "<E ind=\"2\" name=\"Изменено там\"", "ind=\"100\"", "ind=\"101\"",
      "c_town=\"2\"", "d_ecreg=\"7\""}},
};

class KeyedBooksTest : public BookTest {};

TEST_F(KeyedBooksTest, TwoProgramsEditingOneBookKeepBothChanges) {
  for (const KeyedBookCase& book : kBooks) {
    WriteBook(book.file, book.text);
    book.load();
    {
      // The other program read the same book and saves its edit first.
      OtherProgram other([&book](int round) {
        if (round == 0) {
          book.edit(1);
          book.save();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      });
      ASSERT_TRUE(other.WaitForRounds(1)) << book.file;
    }
    book.edit(0);
    EXPECT_TRUE(book.save()) << book.file;
    const std::string saved = ReadBook(book.file);
    for (const std::string& text : book.expected) EXPECT_NE(saved.find(text), std::string::npos) << text << "\n" << saved;
    ClearAllBooks();
  }
}

// The lock is the common save's: one book shows it (each refusal waits a few seconds).
TEST_F(KeyedBooksTest, ABookHeldElsewhereIsNotChangedAndSaysWho) {
  const KeyedBookCase& book = kBooks[0];
  WriteBook(book.file, book.text);
  book.load();
  book.edit(0);
  FileLock held;
  ASSERT_TRUE(held.Lock(dir_.file(book.file).c_str(), "Другое место"));
  EXPECT_FALSE(book.save());
  held.Unlock();
  EXPECT_EQ(ReadBook(book.file), book.text);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Занят: Другое место"});
}

TEST_F(KeyedBooksTest, NothingChangedWritesNothingAndAFileThatDoesNotReadStays) {
  for (const KeyedBookCase& book : kBooks) {
    WriteBook(book.file, book.text);
    book.load();
    EXPECT_TRUE(book.save()) << book.file;
    EXPECT_EQ(ReadBook(book.file), book.text) << book.file;  // not even written anew
    WriteBook(book.file, "<SPRAV><TAB");
    book.edit(0);
    messages_.texts.clear();
    EXPECT_FALSE(book.save()) << book.file;
    EXPECT_EQ(ReadBook(book.file), "<SPRAV><TAB") << book.file;
    ASSERT_FALSE(messages_.texts.empty()) << book.file;
    EXPECT_NE(messages_.texts.back().find("файл не перезаписан"), std::string::npos) << book.file;
    ClearAllBooks();
  }
}

}  // namespace
