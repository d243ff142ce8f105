// The treasury reading and the payer loader against outputs recorded before they were
// made faster: the same payers, payments and report lines, byte for byte.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "common/xml_file.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "payments/treasury/bd_data.h"
#include "payments_fixture.h"
#include "treasury_test_support.h"

namespace {

// Gives the recorded runs their own small reference file and clears the global reference and payer
// list afterwards, so that no test sees what another one loaded.
class RecordedPayments : public PaymentsTest {
 protected:
  RecordedPayments() {
    WriteBytes(program_.file("base/sprav/stuff.xml"),
               "<SPRAV><TAB NAME=\"per\"><E n=\"за_yг\" k=\"4\" /><E n=\"1кв._y\" k=\"1\" /></TAB>"
               "<TAB NAME=\"kbk\"><E kb=\"04811201010016000120\" /></TAB></SPRAV>");
    // The reference is global, so it is replaced by a fresh one once the file is in place; entries
    // left from an earlier test would otherwise change the output.
    g_StuffReference = StuffReference();
  }
  ~RecordedPayments() override {
    g_StuffReference = StuffReference();
    // The loader is stopped before the list is cleared and before the base class removes the
    // program folder it reads from.
    StopPayerLoader();
    g_Payers.clear();
  }

  // The payers as their files would hold them, one after the other.
  std::string PayersWritten(std::vector<C_org>& payers) {
    // All payers go under one root and through the real file writer, so the comparison also covers
    // the order of the payers and the encoding of the file.
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("PAYERS");
    for (C_org& payer : payers) payer.WriteXml(root);
    EXPECT_TRUE(SaveXmlFile(doc, dir.file("payers.xml").c_str()));
    return ReadBytes(dir.file("payers.xml"));
  }

  static void ExpectRecorded(const std::string& actual, const std::string& name) {
    EXPECT_EQ(actual, ReadBytes(FixturePath("payments/recorded/" + name))) << name;
  }

  TempDir dir;
  MessageRecorder boxes;
};

// A BDPD line of the 51-field form: document n of payer p.
std::string Document(int n, int p, const std::string& date, const std::string& purpose) {
  // Everything varies with n and p alone, so the text is the same on each run. Document(3, 3, ...)
  // has number 103, amount "13,5", payer number 7701000013 and "guid-3"; field 35 is filled as 3
  // divides by 3, and field 45 is empty as 3 does not divide by 4.
  return LineWith("BDPD", 49,
                  {{4, std::to_string(100 + n)},
                   {5, date},
                   {6, std::to_string(10 + n) + ",5"},
                   {11, "77010000" + std::to_string(10 + p)},
                   {12, "770101001"},
                   {13, "ООО \"Плательщик " + std::to_string(p) + "\""},
                   {30, purpose},
                   {32, p % 2 ? "04811201010016000120" : "04811201041016000120"},
                   {33, "45382000"},
                   {35, n % 3 ? "" : "КВ.02.2020"},
                   {45, n % 4 ? "" : "22.04.2021"},
                   {46, "guid-" + std::to_string(n)}});
}

}  // namespace

TEST_F(RecordedPayments, SettlementDocumentsConvertIntoTheRecordedPayers) {
  std::string text = "FK|TXBD|СУФД|1.0|\r\nFROM|1|x|y|\r\nBD|1|20.04.2021|\r\n";
  const char* purposes[] = {"Плата за НВОС за 1 кв. 2021 г.", "плата за 2020 г", "Плата", ""};
  // The remainders by 7, 5 and 4 spread 40 documents over seven payers, two dates and four
  // purposes in changing combinations.
  for (int n = 0; n < 40; ++n)
    text += Document(n, n % 7, n % 5 ? "12.04.2021" : "03.02.2021", purposes[n % 4]);
  // The loop made this very line at n = 3, so the same guid arrives twice in one file.
  text += Document(3, 3, "12.04.2021", purposes[3]);  // a document again
  // The next two lines cover another record type and a shorter BDPD form. Their numbers, ending in
  // 11 and 12, are those Document gives to payers 1 and 2.
  text += LineWith("BDPL", 44, {{1, "guid-pl"}, {3, "7"}, {4, "01.03.2021"}, {8, "99,9"}, {15, "7701000011"}});
  text += LineWith("BDPD", 41, {{4, "1"}, {14, "7701000012"}});
  WriteBytes(dir.file("d.bd1"), text);
  _BD_DATA data;
  ASSERT_TRUE(data.ReadTreasuryBdFile(dir.file("d.bd1").c_str(), 0));
  CReportBuilder rep;
  data.ConvertBdToPayments(&rep, "", 0, CTime());
  // The report lines follow the payers' bytes with nothing between them, as in the recorded file.
  std::string lines;
  for (const CString& line : rep.texts_a) lines += line.str();
  ExpectRecorded(PayersWritten(data.ORG_v) + lines, "bd_payers.xml");
}

TEST_F(RecordedPayments, TheLoaderHandsOverTheRecordedPayers) {
  CopyFileTo(FixturePath("payments/005200000001_fpl.xml").c_str(), PayerFile("005200000001").c_str(), false);
  C_org payer;
  ASSERT_TRUE(payer.Load("005200000001"));
  // One loaded payer is saved again under the numbers ending in 02, 03 and 04, which with the
  // copied file makes the four payers expected below.
  for (int i = 2; i <= 4; ++i) {
    payer.INN.Format("0052000000%02d", i);
    // Each copy holds one payment fewer than the last, but never less than one, so the files
    // differ in length.
    payer.payments.resize(payer.payments.size() > 1 ? payer.payments.size() - 1 : 1);
    ASSERT_TRUE(payer.Save());
  }
  StartPayerLoader();
  // The payers are taken over on this thread, by polling. The limit of 20000 tries, a millisecond
  // or more apart, turns a stuck loader into a failed size check instead of a hang.
  for (int i = 0; i < 20000 && !TakeLoadedPayers(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(g_Payers.size(), 4u);
  ExpectRecorded(PayersWritten(g_Payers), "loaded_payers.xml");
}
