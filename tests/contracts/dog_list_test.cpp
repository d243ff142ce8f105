/*
 * Checks how contract lists are read from XML, saved back and exported, and how the contract
 * reports' lighter reading of the same files compares with a whole one. The fixture tests put a
 * file into the contract folder, load it into a _DOG_LIST, and then look at the fields, at the
 * bytes a save leaves or at the nodes an export adds. Tests of the lighter reading load one file
 * both ways and pass each pair of contracts to ExpectReportFieldsOnly. Texts shown to the user
 * gather in messages.texts, so a test can require either an exact message or silence. The last two
 * tests need no files: they sort a list and reset a record in memory.
 */
#include "contracts/data/dog_list.h"
#include "contracts/data/contract_report_base.h"

#include <algorithm>
#include <tuple>

#include "common/xml_file.h"
#include "contracts_test_base.h"

namespace {

// The twelve-character form of the key, two zeros before ten digits. It serves both as the INN of
// the list and as the start of the file name, and SaveContracts compares the two.
const char kKey[] = "007701234567";

// What a reading for the reports gives of a contract, b, against a whole reading, a:
// the fields the reports read, nothing else.
void ExpectReportFieldsOnly(const _DOG_REC& a, const _DOG_REC& b) {
  EXPECT_EQ(std::tie(b.nom, b.type, b.data, b.cpl, b.pc, b.iotv, b.group, b.s1, b.s1a, b.s1r, b.s2a, b.s2r, b.s3a,
                     b.s3r),
            std::tie(a.nom, a.type, a.data, a.cpl, a.pc, a.iotv, a.group, a.s1, a.s1a, a.s1r, a.s2a, a.s2r, a.s3a,
                     a.s3r));
  EXPECT_EQ(std::tie(b.ps, b.pps, b.otv, b.org_name, b.inn), std::tie(a.ps, a.pps, a.otv, a.org_name, a.inn));
  // A date that did not read leaves a mark under its attribute's name. Comparing the marks tells
  // such a date from one that was simply empty.
  EXPECT_EQ(b.unread_dates.Holds("data"), a.unread_dates.Holds("data"));
  // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves just this
  // helper, so a caller's loop still goes on to its next contract.
  ASSERT_EQ(b.plata_v.size(), a.plata_v.size());
  for (size_t j = 0; j < a.plata_v.size(); ++j) {
    EXPECT_EQ(b.plata_v[j].sf_nom, a.plata_v[j].sf_nom);
    EXPECT_EQ(b.plata_v[j].d_ps, a.plata_v[j].d_ps);
    EXPECT_EQ(b.plata_v[j].d_data, a.plata_v[j].d_data);
  }
  // The sorting test below writes kpp="7701" into its contracts, and the fixture has a contract
  // with d of 1, so the blanks here mean fields passed over, not fields missing from the file.
  EXPECT_TRUE(b.kpp.IsEmpty() && b.org_bank.IsEmpty() && b.nt.IsEmpty());
  EXPECT_EQ(b.d, 0);
}

class DogListTest : public ContractsTest {
 protected:
  // Saving tests overwrite the file they loaded, so they work on a copy. Its name must hold the
  // key, because SaveContracts looks for the list's INN in the path.
  std::string FixtureCopy() {
    const std::string path = ContractFolder() + kKey + "_dog.xml";
    WriteBytes(path, ReadBytes(FixturePath(std::string("contracts/") + kKey + "_dog.xml")));
    return path;
  }
  // The file read as the contract reports' base reads it, its contracts sorted by date.
  static bool ReadReported(const std::string& path, ContractReportBase& base) {
    std::string text = ReadBytes(path);
    // A text that cannot be read returns before the sort. The sort is a separate step here, while
    // LoadContracts outside append mode gives its contracts already in date order; without it the
    // two readings could not be compared index by index.
    if (!base.AppendContractText(text)) return false;
    SortReportedContractsByDate(base.dog_v);
    return true;
  }
  // The list saved into its own file and read back into a fresh list.
  std::string SaveAndRead(_DOG_LIST& list, _DOG_LIST& back) {
    // The path is derived from INN, so the caller must set INN first.
    list.file = ContractFilePath(list.INN);
    // EXPECT and not ASSERT, since ASSERT can only be used in a function returning void and this
    // one returns the saved bytes for checks on the raw attributes.
    EXPECT_TRUE(list.SaveContracts());
    EXPECT_TRUE(back.LoadContracts(list.file));
    return ReadBytes(ContractFolder() + list.INN.GetString() + "_dog.xml");
  }
};

TEST_F(DogListTest, HandMadeFileLoadsAndSavesBackByteForByte) {
  const std::string path = FixtureCopy();
  const std::string before = ReadBytes(path);
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts(path.c_str()));
  EXPECT_EQ(list.file, path.c_str());
  EXPECT_EQ(list.INN, kKey);
  ASSERT_EQ(list.fp_v.size(), 2u);
  EXPECT_EQ(list.fp_v[0].PN, 345);
  EXPECT_EQ(list.fp_v[0].plat_inn, kKey);
  EXPECT_EQ(list.fp_v[1].OD, 1);
  ASSERT_EQ(list.dog_v.size(), 2u);

  const _DOG_REC& older = list.dog_v[0];
  EXPECT_EQ(older.nom, 3);
  EXPECT_EQ(older.group, 1);
  EXPECT_EQ(older.inn, kKey);
  EXPECT_EQ(older.org_name, "ООО \"Ромашка\"");
  EXPECT_EQ(older.s1a, 12000.0);
  ASSERT_EQ(older.plata_v.size(), 1u);
  EXPECT_EQ(older.plata_v[0].sf_nom, 40);

  const _DOG_REC& newer = list.dog_v[1];
  EXPECT_EQ(newer.data, Midnight(2021, 2, 10));
  EXPECT_EQ(newer.nhd, 2);
  EXPECT_EQ(newer.d, 1);
  EXPECT_EQ(newer.edd, Midnight(2021, 2, 12));
  EXPECT_EQ(newer.ds, Midnight(2021, 3, 31));
  EXPECT_EQ(newer.s1, 7000.5);
  ASSERT_EQ(newer.plata_v.size(), 2u);
  const _PLATA_REC& paid = newer.plata_v[0];
  EXPECT_EQ(paid.sht, 2);
  EXPECT_EQ(paid.nom_pp, 345);
  // This number keeps its ten digits as written, while d_inn below has the twelve-character form.
  EXPECT_EQ(paid.ei, "7701234567");
  EXPECT_EQ(paid.act_data, Midnight(2021, 3, 31));
  EXPECT_EQ(paid.d_nom, 7);
  EXPECT_EQ(paid.d_type, 1);
  EXPECT_EQ(paid.d_pc, 2);
  EXPECT_EQ(paid.d_ps, "ЭК");
  EXPECT_EQ(paid.d_inn, kKey);
  // The same day as newer.data above: the line carries the date of its contract.
  EXPECT_EQ(paid.d_data, Midnight(2021, 2, 10));

  // Emptying the file first means that equal bytes can come only from the save, not from a file
  // left untouched.
  WriteBytes(path, "");
  ASSERT_TRUE(list.SaveContracts());
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(DogListTest, ClientWithoutContractsKeepsOnlyWhatItHas) {
  _DOG_LIST list, back;
  list.INN = kKey;
  std::string bytes = SaveAndRead(list, back);
  // With neither payments nor contracts the root closes itself and has INN as its one attribute.
  EXPECT_NE(bytes.find("<DOG_LIST INN=\"007701234567\" />"), std::string::npos) << bytes;
  EXPECT_TRUE(back.dog_v.empty());

  PaymentRecord payment;
  payment.T = Midnight(2021, 5, 4);
  payment.DP = 100;
  payment.S = 45;
  list.fp_v.push_back(payment);
  bytes = SaveAndRead(list, back);
  EXPECT_NE(bytes.find("<FP>"), std::string::npos);
  // The space matters: without it the search would also match the root's own "<DOG_LIST".
  EXPECT_EQ(bytes.find("<DOG "), std::string::npos);
  ASSERT_EQ(back.fp_v.size(), 1u);
  EXPECT_EQ(back.fp_v[0].T, payment.T);
}

// Each value is set while the flag or number that governs it is off. The save then leaves it out,
// and the fresh list shows the default instead, so code that sets such a value must set its
// condition too.
TEST_F(DogListTest, FieldsWrittenOnlyUnderTheirConditionsAreLostOnTheRoundTrip) {
  _DOG_LIST list, back;
  list.INN = kKey;
  _DOG_REC dog;
  dog.nom = 1;
  dog.s1 = -5;        // not written
  dog.dn = "1/Д";     // d is 0
  dog.ds = Midnight(2021, 1, 1);  // s is 0
  _PLATA_REC doc;
  doc.sht = 0;
  doc.ei = "7701234567";           // bn_pp is 0
  doc.act_data = Midnight(2021, 1, 2);  // act is 0
  doc.sf_nom = 9;                  // sf is 0
  doc.sf_data = Midnight(2021, 1, 3);
  dog.plata_v.push_back(doc);
  list.dog_v.push_back(dog);
  const std::string bytes = SaveAndRead(list, back);
  // The contract's date is the exception: it was never set, yet it is written, as the first day of
  // 1970, and reads back as time 0.
  EXPECT_NE(bytes.find("data=\"01.01.1970\""), std::string::npos);
  ASSERT_EQ(back.dog_v.size(), 1u);
  const _DOG_REC& got = back.dog_v[0];
  EXPECT_EQ(got.data.GetTime(), 0);
  EXPECT_EQ(got.s1, 0.0);
  EXPECT_EQ(got.dn, "");
  EXPECT_EQ(got.ds.GetTime(), 0);
  const _PLATA_REC& gotDoc = got.plata_v.at(0);
  // A count of 0 does not survive: it comes back as 1, the same value that Reset gives.
  EXPECT_EQ(gotDoc.sht, 1);
  EXPECT_EQ(gotDoc.ei, "");
  EXPECT_EQ(gotDoc.act_data.GetTime(), 0);
  EXPECT_EQ(gotDoc.sf_nom, 0);
  EXPECT_EQ(gotDoc.sf_data.GetTime(), 0);
  EXPECT_EQ(got.group, -1);  // type 0 is no contract type
}

// The empty date, a damaged date and one past 2038 are written back as they were read,
// in contracts and their invoice lines alike.
TEST_F(DogListTest, DatesThatReadAsNoneSaveBackAsWritten) {
  const std::string path = ContractFolder() + kKey + "_dog.xml";
  // The flags d, ed and act are 1 because the dates beside them are written only under those
  // flags; with 0 the save would drop the texts this test looks for.
  WriteBytes(path,
             "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<DOG_LIST INN=\"007701234567\">"
             "<DOG nom=\"1\" type=\"1\" data=\"01.01.1970\" otv=\"\" iotv=\"0\" d=\"1\" dn=\"\" dd=\"10.01.20..\""
             " ed=\"1\" edn=\"\" edd=\"31.12.2040\"><PLATA bn=\"1\" otv=\"\" iotv=\"0\" nom=\"1\""
             " data=\"01.01.1970\" osn=\"\" sht=\"1\" sum=\"1\" sum_bn=\"0\" act=\"1\" act_data=\"32.13.2021\"/>"
             "</DOG></DOG_LIST>");
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts(path.c_str()));
  ASSERT_EQ(list.dog_v.size(), 1u);
  EXPECT_EQ(list.dog_v[0].data.GetTime(), 0);
  ASSERT_TRUE(list.SaveContracts());
  const std::string after = ReadBytes(path);
  for (const char* text : {"dd=\"10.01.20..\"", "edd=\"31.12.2040\"", "act_data=\"32.13.2021\""})
    EXPECT_NE(after.find(text), std::string::npos) << text;
  // The text must occur twice, once for the contract and once for its invoice line. The second
  // search starts one character on, so the first match is not counted again.
  const size_t first = after.find("data=\"01.01.1970\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(after.find("data=\"01.01.1970\"", first + 1), std::string::npos);
}

TEST_F(DogListTest, UnreadableFilesGiveFalseWithoutAMessage) {
  const std::string foreign = program.file("foreign.xml");
  WriteBytes(foreign, "<?xml version=\"1.0\"?>\n<FP INN=\"1\"><E/></FP>\n");
  const std::string broken = program.file("broken.xml");
  WriteBytes(broken, "<DOG_LIST INN=\"1\"><DOG");
  // Three kinds of failure: well-formed XML with another root, XML that breaks off, and a file
  // that does not exist.
  for (const std::string& path : {foreign, broken, program.file("none.xml")}) {
    _DOG_LIST list;
    // Filled beforehand to show what a failed load leaves: the contracts are cleared, but INN
    // keeps its old value, even though two of the files carry an INN of "1", and file stays empty.
    list.dog_v.resize(2);
    list.INN = kKey;
    EXPECT_FALSE(list.LoadContracts(path.c_str())) << path;
    EXPECT_TRUE(list.dog_v.empty());
    EXPECT_EQ(list.INN, kKey);
    EXPECT_EQ(list.file, "");
  }
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(DogListTest, SaveRefusesWithoutFileOrKeyAndCorrectsAForeignKey) {
  _DOG_LIST list;
  list.INN = kKey;
  // Each refusal has one cause: here the key is set and the path is not, below the path is set and
  // the key is not.
  EXPECT_FALSE(list.SaveContracts());
  list.file = ContractFilePath(kKey);
  list.INN.Empty();
  EXPECT_FALSE(list.SaveContracts());
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "Файл не задан!");
  EXPECT_EQ(messages.texts[1], "Не указано ИНН!");

  messages.texts.clear();
  // The path holds 007701234567 but the list says 005000000001. The save still succeeds: it shows
  // a message, takes the key from the path into INN and writes that one.
  list.INN = "005000000001";
  ASSERT_TRUE(list.SaveContracts());
  ASSERT_EQ(messages.texts.size(), 1u);
  // Position 0 means the message starts with this text; what follows it is left open.
  EXPECT_EQ(messages.texts[0].find("Не корректный ИНН в данных файла договора\n\n"), 0u);
  EXPECT_EQ(list.INN, kKey);
  EXPECT_NE(ReadBytes(ContractFolder() + kKey + "_dog.xml").find("INN=\"007701234567\""),
            std::string::npos);

  // A key anywhere in the path passes.
  messages.texts.clear();
  // The folder carries the list's key while the file name carries another, so INN is left as it is
  // and no message appears.
  list.file = (ContractFolder() + "005000000001/" + kKey + "_dog.xml").c_str();
  list.INN = "005000000001";
  WriteBytes(ContractFolder() + "005000000001/x", "");
  EXPECT_TRUE(list.SaveContracts());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(DogListTest, ExportFiltersBySubdivisionAndAddsTheAttributesForOutsideReaders) {
  _DOG_LIST list;
  ASSERT_TRUE(list.LoadContracts(FixtureCopy().c_str()));
  pugi::xml_document doc;
  pugi::xml_node block = doc.append_child("BLOC_DOG");
  // No contract matches 9, so the export returns false and adds nothing to the node it was given.
  EXPECT_FALSE(list.WriteXml(block, 9, true));
  EXPECT_FALSE(block.first_child());

  list.dog_v[0].type = 77;  // a type that is not among the contract types
  list.append_mode = 1;
  // Here -1 takes every contract. The one of unknown type is still exported, with one message, and
  // lacks just the attributes _ds and _nra.
  ASSERT_TRUE(list.WriteXml(block, -1, true));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Не найден тип договора: 77");
  const pugi::xml_node root = block.child("DOG_LIST");
  EXPECT_FALSE(root.child("FP"));
  const pugi::xml_node unknown = root.child("DOG");
  EXPECT_FALSE(unknown.attribute("_ds"));
  EXPECT_FALSE(unknown.attribute("_nra"));
  EXPECT_STREQ(unknown.attribute("_sn").value(), "ООО \"Ромашка\"");
  // The export drops the two leading zeros: 007701234567 becomes 7701234567.
  EXPECT_STREQ(unknown.attribute("inn").value(), "7701234567");
  const pugi::xml_node known = unknown.next_sibling("DOG");
  EXPECT_STREQ(known.attribute("_ds").value(), "Д");
  EXPECT_STREQ(known.attribute("_nra").value(), "12");

  pugi::xml_node second = doc.append_child("ONE");
  ASSERT_TRUE(list.WriteXml(second, 2, true));
  const pugi::xml_node only = second.child("DOG_LIST").child("DOG");
  EXPECT_STREQ(only.attribute("nom").value(), "7");
  EXPECT_FALSE(only.next_sibling("DOG"));
}

TEST_F(DogListTest, AppendModeCollectsTheContractsOfManyFiles) {
  const std::string first = FixtureCopy();
  _DOG_LIST one;
  one.INN = "005000000001";
  one.dog_v.resize(1);
  // Earlier than the fixture's contract of 10.02.2021, so a sort would move this contract ahead of
  // it; finding it at index 2 shows that append mode keeps the order of loading.
  one.dog_v[0].data = Midnight(2019, 1, 1);
  one.file = ContractFilePath(one.INN);
  ASSERT_TRUE(one.SaveContracts());

  _DOG_LIST all;
  all.append_mode = 1;
  ASSERT_TRUE(all.LoadContracts(first.c_str()));
  ASSERT_TRUE(all.LoadContracts(one.file));
  ASSERT_EQ(all.dog_v.size(), 3u);
  EXPECT_EQ(all.dog_v[2].inn, "005000000001");  // appended, not sorted
  EXPECT_EQ(all.dog_v[0].inn, kKey);
  EXPECT_EQ(all.fp_v.size(), 2u);
  // INN is that of the file loaded last, so in a collected list the client of a contract must be
  // taken from the contract's own inn.
  EXPECT_EQ(all.INN, "005000000001");
}

TEST_F(DogListTest, ReportFieldsReadAsAWholeReadGivesThemAndLeaveTheRest) {
  const std::string path = FixtureCopy();
  _DOG_LIST whole;
  ContractReportBase reported;
  ASSERT_TRUE(whole.LoadContracts(path.c_str()));
  ASSERT_TRUE(ReadReported(path, reported));
  ASSERT_EQ(reported.dog_v.size(), whole.dog_v.size());
  for (size_t i = 0; i < whole.dog_v.size(); ++i) ExpectReportFieldsOnly(whole.dog_v[i], reported.dog_v[i]);
  EXPECT_EQ(whole.dog_v[1].nhd, 2) << "the fixture holds what the reports leave";
  ASSERT_EQ(reported.fp_v.size(), whole.fp_v.size());
  for (size_t i = 0; i < whole.fp_v.size(); ++i) {
    const PaymentRecord& a = whole.fp_v[i];
    const ReportedPayment& b = reported.fp_v[i];
    EXPECT_EQ(std::tie(b.T, b.PN, b.DP, b.DS, b.OD, b.d_nom, b.d_type, b.p_nom, b.p_data),
              std::tie(a.T, a.PN, a.DP, a.DS, a.OD, a.d_nom, a.d_type, a.p_nom, a.p_data));
    EXPECT_EQ(std::tie(b.OS, b.SS, b.EN, b.plat_inn), std::tie(a.OS, a.SS, a.EN, a.plat_inn));
    EXPECT_EQ(b.d_ps.Get(), a.d_ps.Get());
  }
  EXPECT_EQ(whole.fp_v[1].d_ps, "ЭК") << "the fixture holds an attribution";
}

// Contracts stored out of date order, every one with its own values of what the reports
// read: sorting the reports' reading moves each contract whole, as sorting a whole reading does.
TEST_F(DogListTest, ReportReadSortsItsContractsWhole) {
  std::string text = "<DOG_LIST INN=\"007701234567\">";
  // Contract 0 gets 01.01, contract 1 gets 08.02, contract 2 gets 05.03 and contract 3 gets 02.01,
  // so file order is not date order. Days repeat after 10 and months after 3, so contracts 0 and
  // 30 share a date, and ties are compared as well.
  for (int i = 0; i < 40; ++i) {
    CString date, dog;
    if (i == 7) date = "31.12.2040";
    else date.Format("%02d.%02d.2024", 1 + (i * 7) % 10, 1 + i % 3);
    // The contract's number runs through most fields: contract 12 has s1 of 12.5 and an invoice
    // line with sf_nom of 112. A field or line that stayed behind in the sort would therefore
    // show.
    dog.Format("<DOG nom=\"%d\" type=\"%d\" data=\"%s\" cpl=\"%d\" pc=\"%d\" ps=\"П%d\" pps=\"К%d\" "
               "otv=\"Исполнитель %d\" iotv=\"%d\" org_name=\"ООО &quot;Предприятие %d&quot;\" kpp=\"7701\" s1=\"%d.5\" "
               "s1a=\"1\" s1r=\"2\" s2a=\"3\" s2r=\"4\" s3a=\"5\" s3r=\"%d\">"
               "<PLATA bn=\"1\" nom=\"%d\" data=\"01.03.2024\" sum=\"10\" sf=\"1\" sf_nom=\"%d\"/></DOG>",
               i, 1 + i % 3, date.GetString(), i % 2, i % 4, i, i, i, i, i, i, i, i, 100 + i);
    text += dog.str();
  }
  text += "</DOG_LIST>";
  const std::string path = ContractFolder() + kKey + "_dog.xml";
  WriteBytes(path, text);
  _DOG_LIST whole;
  ContractReportBase reported;
  ASSERT_TRUE(whole.LoadContracts(path.c_str()));
  ASSERT_TRUE(ReadReported(path, reported));
  ASSERT_EQ(reported.dog_v.size(), 40u);
  // The file lists contracts by rising nom. If they were still in that order after loading,
  // nothing would have moved and the comparison below would prove little.
  ASSERT_FALSE(std::is_sorted(whole.dog_v.begin(), whole.dog_v.end(),
                              [](const _DOG_REC& a, const _DOG_REC& b) { return a.nom < b.nom; }))
      << "the contracts are moved";
  for (size_t i = 0; i < whole.dog_v.size(); ++i) ExpectReportFieldsOnly(whole.dog_v[i], reported.dog_v[i]);
  EXPECT_TRUE(reported.dog_v[0].unread_dates.Holds("data")) << "the date that did not read leads";
}

// The older attributes OI and EI of an attribution stand for OD 1 and 2 in both reads.
TEST_F(DogListTest, ReportReadTakesTheOlderAttributionAttributes) {
  const std::string path = ContractFolder() + kKey + "_dog.xml";
  WriteBytes(path, "<DOG_LIST INN=\"007701234567\"><FP><E T=\"01.02.2021\" DP=\"5\" OI=\"005012345678\" d_nom=\"3\"/>"
                   "<E T=\"02.02.2021\" DP=\"6\" EI=\"005012345678\" p_nom=\"4\"/><E T=\"x\" DP=\"7\" d_nom=\"9\"/>"
                   "</FP></DOG_LIST>");
  _DOG_LIST whole;
  ContractReportBase reported;
  ASSERT_TRUE(whole.LoadContracts(path.c_str()));
  ASSERT_TRUE(ReadReported(path, reported));
  ASSERT_EQ(reported.fp_v.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const PaymentRecord& a = whole.fp_v[i];
    const ReportedPayment& b = reported.fp_v[i];
    EXPECT_EQ(std::tie(b.T, b.DP, b.OD, b.d_nom, b.p_nom), std::tie(a.T, a.DP, a.OD, a.d_nom, a.p_nom)) << i;
  }
  // Fixed values as well as the comparison, because two readings that were wrong in the same way
  // would still agree.
  EXPECT_EQ(reported.fp_v[0].OD, 1);
  EXPECT_EQ(reported.fp_v[1].OD, 2);
  // The third payment has d_nom="9" but neither OI nor EI, so the number is ignored.
  EXPECT_EQ(reported.fp_v[2].d_nom, 0) << "no attribution, no document";
}

TEST_F(DogListTest, PathsOnlyFromSafeKeys) {
  // Ten digits are padded with zeros to twelve before the name is built.
  EXPECT_EQ(ContractFilePath("7701234567"),
            (program.path() + "base\\Dogovor\\007701234567_dog.xml").c_str());
  // Refused keys give an empty path: no key, one that climbs out of the folder, one with a slash
  // though it is ten characters long, and one of 13 digits.
  for (const char* key : {"", "..\\..\\x", "77012345/7", "1234567890123"})
    EXPECT_EQ(ContractFilePath(key), "") << key;
}

// Contracts of equal dates keep the order that sorting the contracts themselves gives:
// the reports list the base in that order.
TEST(SortContracts, EqualDatesInTheOrderOfSortingTheContractsThemselves) {
  // One date makes all 300 contracts tie, three make groups of 100, and forty make groups of 7 or
  // 8.
  for (const int dates : {1, 3, 40}) {
    SCOPED_TRACE(dates);
    _DOG_LIST list;
    for (int i = 0; i < 300; ++i) {
      _DOG_REC& dog = list.dog_v.emplace_back();
      dog.nom = i;
      dog.data = Midnight(2024, 1, 1 + (i * 7) % dates);
    }
    // Copied before either sort. std::sort promises no order for equal elements, so the result for
    // ties depends on the starting order as well as the algorithm, and both sorts must begin from
    // the same sequence.
    std::vector<_DOG_REC> expected = list.dog_v;
    std::sort(expected.begin(), expected.end(), [](const _DOG_REC& a, const _DOG_REC& b) { return a.data < b.data; });
    SortContractsByDate(list);
    ASSERT_EQ(list.dog_v.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list.dog_v[i].nom, expected[i].nom) << i;
  }
}

TEST(PayDocReset, KeepsTheContractNumbersAndReportFields) {
  _PLATA_REC doc;
  doc.nom = 5;
  doc.sht = 4;
  doc.d_nom = 7;
  doc.d_type = 2;
  doc.d_pc = 3;
  doc.d_ps = "Д";
  doc.rep_sum = 1.5;
  // Reset clears the line's own number, puts sht back to 1 and empties d_ps, but leaves d_nom,
  // d_type, d_pc and rep_sum. Code that reuses a record for another contract must set those
  // itself.
  doc.Reset();
  EXPECT_EQ(doc.nom, 0);
  EXPECT_EQ(doc.sht, 1);
  EXPECT_EQ(doc.d_nom, 7);
  EXPECT_EQ(doc.d_type, 2);
  EXPECT_EQ(doc.d_pc, 3);
  EXPECT_EQ(doc.d_ps, "");
  EXPECT_EQ(doc.rep_sum, 1.5);
}

}  // namespace
