/*
 * Covers the loading of the code lists in stuff.xml and the lookups over them. A lookup loads the
 * file by itself, so callers need no separate load first. Once a full file is in, later loads
 * leave the lists alone, while a missing or incomplete file is read again on the next call. The
 * last case turns from temporary files to the shipped data.
 */
#include "payments/stuff_reference.h"

#include <gtest/gtest.h>

#include "payments_fixture.h"

namespace {

// The odd entries each back a check: the X element and the list named KBK in capitals must be
// ignored, the code repeated in mvdkbk must lose to kbk, and the second text for key 2 must lose
// to the first.
const char kStuff[] =
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
    "<ANY>\n"
    "<TAB NAME=\"per\"><E n=\"за_yг\" k=\"3\" /></TAB>\n"
    "<TAB NAME=\"kbk\"><E kb=\"04811201010016000120\" ls=\"04321000001\" n=\"Стационарные\" />"
    "<X kb=\"04811201020016000120\" /></TAB>\n"
    "<TAB NAME=\"mvdkbk\"><E kb=\"04811201010016000120\" n=\"второй\" />"
    "<E kb=\"18811630020016000140\" ls=\"04321000002\" n=\"Штрафы\" /></TAB>\n"
    "<TAB NAME=\"KBK\"><E kb=\"04811201030016000120\" n=\"не тот список\" /></TAB>\n"
    "<TAB NAME=\"rpn_str\"><E k=\"1\" n=\"Первый\" /><E k=\"2\" n=\"Второй\" /><E k=\"2\" n=\"Повтор\" /></TAB>\n"
    "<TAB NAME=\"kbk\"><E kb=\"04811201041016000120\" n=\"Отходы\" /></TAB>\n"
    "</ANY>\n";

class StuffReferenceTest : public PaymentsTest {
 protected:
  std::string StuffFile() const { return program_.file("base/sprav/stuff.xml"); }
  StuffReference stuff;
};

}  // namespace

TEST_F(StuffReferenceTest, ListsAndLookups) {
  WriteBytes(StuffFile(), kStuff);
  const struct {
    const char* code;
    const char* name;
    const char* ls;
  } cases[] = {
      {"04811201010016000120", "Стационарные", "04321000001"},  // the kbk entry first
      {"18811630020016000140", "Штрафы", "04321000002"},        // found in mvdkbk
      {"04811201041016000120", "Отходы", ""},                   // a second kbk TAB appends
      {"04811201010016000120 ", "", ""},
      {"04811201030016000120", "", ""},
      {"04811201020016000120", "", ""},
  };
  for (const auto& c : cases) {
    const CodeName entry = stuff.FindStuffKbk(c.code);
    EXPECT_EQ(entry.n, c.name) << c.code;
    EXPECT_EQ(entry.ls, c.ls) << c.code;
    // A miss returns an entry with empty fields, so the code is expected back only where a name
    // is.
    EXPECT_EQ(entry.kb, *c.name ? c.code : "") << c.code;
  }
  ASSERT_EQ(stuff.per.size(), 1u);
  EXPECT_EQ(stuff.per[0].k, 3);
  EXPECT_EQ(stuff.kbk.size(), 2u);
  EXPECT_EQ(stuff.FindStuffRpnText(2), "Второй");
  // The dash is the answer for an unknown key; the check of the shipped data relies on it.
  EXPECT_EQ(stuff.FindStuffRpnText(7), "-");
  // Loaded once: a later change of the file is not read.
  WriteBytes(StuffFile(), "<ANY />");
  stuff.LoadStuffReference();
  EXPECT_EQ(stuff.kbk.size(), 2u);
  EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(StuffReferenceTest, MissingFileIsReportedOnceAndRetried) {
  stuff.LoadStuffReference();
  StuffReference other;
  // Two objects make seven attempts in all, so the limit of one message holds across objects, not
  // for each of them.
  for (int i = 0; i < 3; ++i) {
    other.FindStuffKbk("04811201010016000120");
    stuff.LoadStuffReference();
  }
  // Whether an earlier test of the run reported it already: at most one box per run.
  EXPECT_LE(messages_.texts.size(), 1u);
  if (!messages_.texts.empty()) {
    EXPECT_EQ(messages_.texts[0], "Отсутствует справочник stuff.xml");
  }
  EXPECT_TRUE(stuff.kbk.empty());
  // A file that appears later is read by the next lookup.
  WriteBytes(StuffFile(), kStuff);
  EXPECT_EQ(other.FindStuffKbk("04811201041016000120").n, "Отходы");
}

TEST_F(StuffReferenceTest, AnIncompleteFileIsReadAgainSilently) {
  // Only the kbk list is present, which leaves the reference incomplete and so open to another
  // read.
  WriteBytes(StuffFile(), "<ANY><TAB NAME=\"kbk\"><E kb=\"04811201010016000120\" n=\"a\" /></TAB></ANY>");
  stuff.LoadStuffReference();
  EXPECT_EQ(stuff.kbk.size(), 1u);
  stuff.LoadStuffReference();
  EXPECT_EQ(stuff.kbk.size(), 1u);  // emptied and read again, not appended
  WriteBytes(StuffFile(), "<ANY");
  stuff.LoadStuffReference();
  // A file that cannot be parsed must not leave the entry of the previous read behind.
  EXPECT_TRUE(stuff.kbk.empty());
  EXPECT_TRUE(messages_.texts.size() <= 1u);
}

TEST(StuffDataTest, TheShippedReferenceHasWhatTheProgramNeeds) {
  StuffReference stuff;
  const std::string path = FixturePath("../../data/base/sprav/");
  const CString saved = _sprav_patch;
  _sprav_patch = path.c_str();
  stuff.LoadStuffReference();
  // Restored before the first ASSERT, because a failing ASSERT returns from the test and would
  // leave the changed path to later tests.
  _sprav_patch = saved;
  ASSERT_FALSE(stuff.per.empty());
  for (const CodeName& p : stuff.per) {
    // The _y mark holds the place of the year in a purpose text, and k becomes the quarter of the
    // payment, hence the range 1 to 4.
    EXPECT_NE(p.n.Find("_y"), -1) << p.n;
    EXPECT_GE(p.k, 1);
    EXPECT_LE(p.k, 4);
  }
  for (const char* code : {"04811201000010000120", "04811201010016000120", "04811201020016000120",
                           "04811201030016000120", "04811201041016000120", "04811201050016000120",
                           "04811201070016000120", "04811201042016000120"})
    EXPECT_FALSE(stuff.FindStuffKbk(code).n.IsEmpty()) << code;
  EXPECT_FALSE(stuff.mvdkbk.empty());
  for (int16_t k = 1; k <= 7; ++k) EXPECT_NE(stuff.FindStuffRpnText(k), "-") << k;
}
