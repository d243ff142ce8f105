// "Отчет ДОГОВОРЫ" and "ИНН без договора": which contracts and keys the filter selects,
// and the workbooks read back.

#include "contract_reports/contract_list_reports.h"

#include <filesystem>

#include "common/codes.h"
#include "contract_reports_test_base.h"
#include "contracts/contract_rules.h"
#include "contracts/data/contract_types.h"
#include "contracts/document_text.h"
#include "model/enterprise_titles.h"

namespace {

using ContractListReports = ContractReportsTest;

// SelectContracts returns pointers, not copies. They are read here while the caller still holds
// the base.
std::vector<int32_t> Numbers(const ContractReportBase& base, const ContractReportFilter& filter) {
  std::vector<int32_t> numbers;
  for (const _DOG_REC* dog : SelectContracts(base, filter)) numbers.push_back(dog->nom);
  return numbers;
}

TEST_F(ContractListReports, SelectionByDaySubdivisionPersonAndType) {
  ContractReportBase base;
  // Left to its defaults, Contract() gives person 5 and subdivision 0, as the cases below show.
  // Contracts 1 and 4 are a day outside the period, and 5 has no date; 6 and 7 differ in type,
  // person and subdivision.
  base.dog_v = {Contract(1, Midnight(2024, 3, 9)),          Contract(2, Midnight(2024, 3, 10)),
                Contract(3, CTime(2024, 3, 20, 18, 0, 0)),  Contract(4, Midnight(2024, 3, 21)),
                Contract(5, CTime()),                       Contract(6, Midnight(2024, 3, 15), 2, -1, 3),
                Contract(7, Midnight(2024, 3, 15), 77, 40000, 0)};
  struct Case {
    const char* what;
    ContractReportFilter filter;
    std::vector<int32_t> numbers;
  };
  // Start after end must select nothing rather than be put in order.
  ContractReportFilter reversed = March();
  std::swap(reversed.from, reversed.to);
  // Applies one change to a fresh March() filter, so a case differs from the first one in a single
  // field.
  auto with = [](auto change) {
    ContractReportFilter filter = March();
    change(filter);
    return filter;
  };
  // -1 as a person is an id and finds contract 6, but as a type it finds none, since no contract
  // has it. The filter's person has 16 bits: 40000 turns into -25536 there and must not match the
  // 40000 stored in contract 7.
  const Case cases[] = {
      {"both bounds whatever the time of day", March(), {2, 3, 6, 7}},
      {"start after end", reversed, {}},
      {"subdivision 0", with([](ContractReportFilter& f) { f.subdivision = 0; }), {2, 3, 7}},
      {"subdivision 3", with([](ContractReportFilter& f) { f.subdivision = 3; }), {6}},
      {"no person chosen", with([](ContractReportFilter& f) { f.person = -1; }), {6}},
      {"person 5", with([](ContractReportFilter& f) { f.person = 5; }), {2, 3}},
      {"an id beyond 16 bits", with([](ContractReportFilter& f) { f.person = static_cast<int16_t>(40000); }), {}},
      {"type 2", with([](ContractReportFilter& f) { f.type = 2; }), {6}},
      {"no type chosen", with([](ContractReportFilter& f) { f.type = -1; }), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Numbers(base, c.filter), c.numbers) << c.what;
}

// A report that the filter leaves nothing says which part of it did: the subdivision
// (with those the base holds), the type, the person, else the period.
TEST_F(ContractListReports, NothingSelectedSaysWhichFilterLeftNothing) {
  ContractReportBase base;
  // Both contracts have type 1 and person 5 and lie in the period; they differ in subdivision, 0
  // and 4, which the first message has to list.
  base.dog_v = {Contract(1, Midnight(2024, 3, 12)), Contract(2, Midnight(2024, 3, 14), 1, 5, 4)};
  auto with = [](auto change) {
    ContractReportFilter filter = March();
    change(filter);
    return filter;
  };
  // Where two parts of the filter are set, as with type 77 and subdivision 4, the message names
  // both, because subdivision 4 alone would have left a contract. The period is blamed last, when
  // the other parts do leave something.
  const struct {
    ContractReportFilter filter;
    const char* reason;
  } cases[] = {
      {with([](ContractReportFilter& f) { f.subdivision = 1; }),
       "Нет договоров подразделения 1 (поле «Подразделение»). Подразделения договоров базы: 0 (не указано), 4."},
      {with([](ContractReportFilter& f) { f.type = -1; }), "Не выбран тип договора (поле «Договор»)."},
      {with([](ContractReportFilter& f) { f.type = 77; f.subdivision = 4; }),
       "Нет договоров типа «Тип договора не определен» подразделения 4."},
      {with([](ContractReportFilter& f) { f.person = -1; }), "Не выбран исполнитель (поле «Исп.»)."},
      {with([](ContractReportFilter& f) { f.person = 9; }),
       "Нет договоров и документов выбранного исполнителя (поле «Исп.»)."},
      {with([](ContractReportFilter& f) { f.from = f.to = Midnight(2024, 4, 1); }),
       "За период с 01.04.2024 по 01.04.2024 данных нет."},
  };
  for (const auto& c : cases) {
    // Messages pile up between the cases, and the comparison below expects exactly one.
    messages.texts.clear();
    StopAfter all(100);
    ContractsReport(base, c.filter, all);
    EXPECT_EQ(messages.texts, std::vector<std::string>{std::string("Данные отсутствуют!\n\n") + c.reason});
    EXPECT_TRUE(g_shownReports.empty());
  }
}

TEST_F(ContractListReports, ContractsWorkbook) {
  ContractReportBase base;
  base.dog_v = {Contract(4, Midnight(2024, 3, 12)), Contract(9, Midnight(2024, 3, 14), 77)};
  // A reference into the vector: it holds because no contract is added after this point.
  _DOG_REC& known = base.dog_v[0];
  // Stage 2 is printed as "Завершен"; the second contract leaves cpl alone and gets an empty cell.
  known.cpl = 2;
  known.org_name = "ООО Ромашка";
  known.otv = "Иванов И.И.";
  known.s1 = 100.0;
  // The sum is split over two fields to show that the report adds them: 100 + 0.75 is printed as
  // 100.75.
  known.s2a = 0.75;
  // A negative sum with a fraction, to be printed with its sign and without rounding.
  base.dog_v[1].s1 = -2.4;
  StopAfter all(100);
  ContractsReport(base, March(), all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(RowOf(*book, 1, 9), (std::vector<std::string>{"№ договора", "Дата", "Стадия", "ИНН", "Контрагент",
                                                          "Тип договора", "Ответственный", "Номенклатура", "Сумма"}));
  EXPECT_EQ(RowOf(*book, 2, 9),
            (std::vector<std::string>{FormatDocNumber(1, 4, "").str(), "12.03.2024", "Завершен", kA + 2, "ООО Ромашка",
                                      "Расчет платы за НВОС", "Иванов И.И.", "1", "100.75"}));
  // An unknown type gives -1 in the "Номенклатура" column and a fixed text as its name, while the
  // contract is still listed.
  EXPECT_EQ(RowOf(*book, 3, 9), (std::vector<std::string>{FormatDocNumber(77, 9, "").str(), "14.03.2024", "", kA + 2, "",
                                                          "Тип договора не определен", "", "-1", "-2.4"}));
  EXPECT_EQ(ColourOf(book->sheet, "I3"), 36);
  EXPECT_NE(ColourOf(book->sheet, "A1"), 36);
  // The text columns are formatted as columns: no row past the report's last.
  for (const char* name : {"D4", "P65000"}) EXPECT_EQ(FormatOf(book->sheet, name), "@") << name;
  // The headings and two contracts.
  EXPECT_EQ(LastRowOf(SheetXmlOf(g_shownReports[0])), 3);
  // The sum is an amount, though the columns round it are texts.
  const XlsxSheet cells(g_shownReports[0]);
  EXPECT_TRUE(MoneyCells(cells, "I", 2, 3));
  // The row below the last contract has the money format as well, so the format belongs to the
  // column and not just to the filled cells.
  EXPECT_EQ(cells.At("I4").format, "0.00");
}

TEST_F(ContractListReports, NothingSelectedOrCancelled) {
  // With no contracts in the base the message says so, before any part of the filter is blamed.
  ContractReportBase base;
  StopAfter all(100);
  ContractsReport(base, March(), all);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Данные отсутствуют!\n\nВ базе нет договоров."});
  EXPECT_TRUE(g_shownReports.empty());

  for (int i = 0; i < 12; ++i) base.dog_v.push_back(Contract(i + 1, Midnight(2024, 3, 12)));
  // Ten of twelve contracts are written, and the stopped report is still shown.
  StopAfter ten(10);
  ContractsReport(base, March(), ten);
  const auto book = Shown();
  ASSERT_TRUE(book);
  // Contract n is in row n + 1, so the tenth is in row 11 and nothing follows it.
  EXPECT_EQ(CellOf(book->sheet, "A11"), FormatDocNumber(1, 10, "").str());
  EXPECT_EQ(CellOf(book->sheet, "A12"), "");
  // The colouring ends with the rows written, not with the rows that were selected.
  EXPECT_NE(ColourOf(book->sheet, "A12"), 36);
}

TEST_F(ContractListReports, KeysWithoutAContractOfAnyKind) {
  // Two files share the key 007707083893 and one is not an XML file, so five files give three
  // keys.
  for (const char* name : {"007707083893_0001.xml", "007707083893_0002.xml", "005260000001_0001.xml",
                           "000000000042_0001.xml", "005260000003.txt"})
    WriteBytes(program.file(std::string("base/Data/") + name), "<x/>");
  ContractReportBase base;
  // Contract 1 has no date, an unusual type and another subdivision. It still counts as a contract
  // for kB, because no filter is applied here.
  base.dog_v = {Contract(1, CTime(), 99, -1, 7), Contract(2, Midnight(2024, 3, 1))};
  base.dog_v[0].inn = kB;
  base.dog_v[1].inn = "42";  // a file INN without its zeros counts for no enterprise
  const std::vector<CString> keys = KeysOfTitles(ListEnterpriseTitles({}));
  // Later lines index two expected keys, so a wrong count has to end the test here.
  ASSERT_EQ(keys.size(), 3u);
  std::vector<CString> expected;
  // Keeps the order of keys, which KeysWithoutContract must keep too.
  for (const CString& key : keys)
    if (key != kB) expected.push_back(key);
  const std::vector<CString> without = KeysWithoutContract(base, keys);
  EXPECT_EQ(without, expected);

  StopAfter all(100);
  NoContractReport(without, all);
  auto book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(CellOf(book->sheet, "A1"), "ИНН без договора");
  EXPECT_EQ(CellOf(book->sheet, "B1"), "-----");
  EXPECT_EQ(CellOf(book->sheet, "A2"), InnOfKey(expected[0]).str());
  EXPECT_EQ(CellOf(book->sheet, "A3"), InnOfKey(expected[1]).str());
  EXPECT_EQ(ColourOf(book->sheet, "B3"), 36);
  EXPECT_EQ(CellOf(book->sheet, "A4"), "");
  // Lets go of the first workbook before the list of shown reports is cleared and a second one is
  // made.
  book.reset();

  g_shownReports.clear();
  // An empty list still gives a workbook with its headings, where the contracts report would give
  // a message.
  NoContractReport({}, all);
  book = Shown();
  ASSERT_TRUE(book);
  EXPECT_EQ(CellOf(book->sheet, "B1"), "-----");
  EXPECT_EQ(CellOf(book->sheet, "A2"), "");
}

TEST_F(ContractListReports, NoSpreadsheet) {
  // Makes Excel appear to be absent. The base holds a contract of the period, so the report gets
  // past its check for data and fails at the start of Excel.
  OfficeProcess::SetMissing(true);
  ContractReportBase base;
  base.dog_v = {Contract(1, Midnight(2024, 3, 12))};
  StopAfter all(100);
  ContractsReport(base, March(), all);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Ошибка запуска: Excel."});
  EXPECT_TRUE(g_shownReports.empty());
}

}  // namespace

namespace {

// Every contract type of the default data tree carries its price, and "Отчет ДОГОВОРЫ"
// prints a contract's price to the kopeck, as its sums add up.
TEST_F(ContractListReports, ShippedTypesCarryTheirPriceAndItIsPrintedToTheKopeck) {
  // The path is joined from two string literals, so VORUN_DATA_TREE must be one itself. The copy
  // puts the default types where the loader reads them.
  ASSERT_TRUE(CopyFileTo(VORUN_DATA_TREE "base/sprav/dogtype.xml", _sprav_patch + "dogtype.xml", false));
  // Removes types loaded earlier, so the loop sees what the copied file holds.
  dogovor_type_v.clear();
  LoadContractTypes();
  // Without types the loops below would check nothing and pass.
  ASSERT_FALSE(dogovor_type_v.empty());
  ContractReportBase base;
  std::vector<double> prices;
  for (const auto& type : dogovor_type_v) {
    // The price typed into the first sum the type's card shows; the card keeps it.
    const StageScheme scheme = StageSchemeOf(type.oe, true);
    EXPECT_TRUE(scheme.total) << type.n.GetString();
    // The type's id is used as the contract number too, so the contracts can be told apart.
    _DOG_REC dog = Contract(type.i, Midnight(2024, 3, 12), type.i);
    double price = 0;
    // Stops after the first shown sum, as price is then no longer 0. ContractSum gives access to
    // the field itself, so one assignment fills both the contract and price. 36000.50 has an exact
    // binary form and can be compared directly.
    for (int i = 0; i < kContractSums && price == 0; ++i)
      if (scheme.shown[i]) price = ContractSum(dog, i) = 36000.50;
    // Fails for a type whose scheme shows no sum, since price would still be 0.
    EXPECT_EQ(price, 36000.50) << type.n.GetString();
    // Runs after the price is entered. If it cleared that sum, the printed total would no longer
    // equal the saved price.
    ApplyStageScheme(dog);
    prices.push_back(price);
    base.dog_v.push_back(dog);
  }
  StopAfter all(100);
  ContractsReport(base, March(), all);
  const auto book = Shown();
  ASSERT_TRUE(book);
  // Rows count from 1 and the first holds the headings, so contract 0 is read from I2.
  for (size_t row = 0; row < base.dog_v.size(); ++row) {
    const std::string cell = CellOf(book->sheet, ("I" + std::to_string(row + 2)).c_str());
    // Compares numbers instead of texts, so "36000.5" and "36000.50" are equally good.
    EXPECT_DOUBLE_EQ(std::atof(cell.c_str()), prices[row]) << cell;
  }
}

// The base is every client file of the folder, whatever the case of its name; a folder
// named as a file and a file that is not a contract list are passed over; a stopped read
// leaves no base.
TEST_F(ContractListReports, TheBaseReadsEachClientFileAndPassesOverTheRest) {
  _DOG_LIST a;
  a.dog_v = {Contract(1, CTime(2024, 3, 12, 0, 0, 0))};
  // One payment in the file, to check that payments are collected beside the contracts.
  a.fp_v.resize(1);
  a.fp_v[0].T = CTime(2024, 3, 13, 0, 0, 0);
  a.fp_v[0].DP = 5;
  SaveClient(a, kA);
  _DOG_LIST b;
  b.dog_v = {Contract(2, CTime(2024, 3, 11, 0, 0, 0))};
  SaveClient(b, kB);
  // The name in capitals must be found in the same way as the lower case one.
  std::filesystem::rename(ContractFile(kB), ContractFolder() + kB + "_DOG.XML");
  // A folder and a broken XML file under names that fit a contract file. Neither may end the read
  // or add a contract.
  std::filesystem::create_directory(ContractFolder() + "001111111111_dog.xml");
  WriteBytes(ContractFolder() + "002222222222_dog.xml", "<DOG_LIST");

  ContractReportBase base;
  BulkProgress progress;
  ASSERT_TRUE(ReadAllContracts(base, progress));
  // Ends the test before the elements are indexed.
  ASSERT_EQ(base.dog_v.size(), 2u);
  // The file of kB is read first. The test never gives contract 2 that key itself; it comes from
  // saving the file under kB.
  EXPECT_EQ(std::make_pair(base.dog_v[0].nom, base.dog_v[0].inn), std::make_pair(2, CString(kB)));
  EXPECT_EQ(std::make_pair(base.dog_v[1].nom, base.dog_v[1].inn), std::make_pair(1, CString(kA)));
  ASSERT_EQ(base.fp_v.size(), 1u);
  // A payment on its own does not say whose it is, so the base records the key of its file.
  EXPECT_EQ(base.fp_v[0].plat_inn, kA);
  EXPECT_EQ(base.fp_v[0].DP, 5);

  ContractReportBase stopped;
  // A read that is stopped returns false, and the caller must not find part of the contracts in
  // the base.
  StopAfter none(0);
  EXPECT_FALSE(ReadAllContracts(stopped, none));
  EXPECT_TRUE(stopped.dog_v.empty() && stopped.fp_v.empty());
}

// The base holds the payments of every file by date, as every report over it takes them;
// payments of one date keep their order, file after file.
TEST_F(ContractListReports, TheBaseHoldsThePaymentsByDateOneDateInFileOrder) {
  // The amount serves as a label that identifies a payment in the sorted list.
  const auto payment = [](CTime date, double amount) {
    PaymentRecord p;
    p.T = date;
    p.DP = amount;
    return p;
  };
  _DOG_LIST a;
  // Out of date order within the file, so joining the files is not enough to pass.
  a.fp_v = {payment(Midnight(2024, 3, 13), 1), payment(Midnight(2024, 3, 11), 2)};
  SaveClient(a, kA);
  _DOG_LIST b;  // listed first: its key is the lower
  b.fp_v = {payment(Midnight(2024, 3, 11), 3), payment(Midnight(2024, 3, 12), 4)};
  SaveClient(b, kB);

  ContractReportBase base;
  BulkProgress progress;
  ASSERT_TRUE(ReadAllContracts(base, progress));
  std::vector<double> amounts;
  for (const ReportedPayment& p : base.fp_v) amounts.push_back(p.DP);
  // On the 11th there are two payments: 3 from the file read first, then 2. The 12th gives 4 and
  // the 13th gives 1. A sort that does not keep equal dates in order could exchange the first two.
  EXPECT_EQ(amounts, (std::vector<double>{3, 2, 4, 1}));
}

// Each person once under the first name met, the contract's before its lines', also
// where an id comes back after others; each type once, an unknown one named so.
TEST_F(ContractListReports, PersonsAndTypesListEachIdOnceInTheOrderMet) {
  ContractReportBase base;
  // Person 5 returns in contract 3 under another name, after person 6, so comparing with the
  // previous id alone would list him twice.
  base.dog_v = {Contract(1, Midnight(2024, 3, 1), 1, 5), Contract(2, Midnight(2024, 3, 2), 1, 6),
                Contract(3, Midnight(2024, 3, 3), 999, 5), Contract(4, Midnight(2024, 3, 4), 1, 7)};
  const char* const names[] = {"Иванов", "Петров", "Иванов И.", "Сидоров"};
  for (size_t i = 0; i < base.dog_v.size(); ++i) base.dog_v[i].otv = names[i];
  _PLATA_REC line;
  line.iotv = 8;
  line.otv = "Кассир";
  // Two equal lines, to show that person 8 is listed once within a contract too.
  base.dog_v[0].plata_v = {line, line};
  base.dog_v[2].plata_v = {line};
  // The earlier contracts hold copies of the line, so changing it here does not affect them.
  line.iotv = 6;
  line.otv = "Петров П.";
  base.dog_v[3].plata_v = {line};

  std::vector<_USER_REC> persons;
  std::vector<ContractType> types;
  ListPersonsAndTypes(base, persons, types);
  // Pairs of id and name allow the order, the ids and the chosen names to be compared at once.
  std::vector<std::pair<int32_t, CString>> listed;
  for (const _USER_REC& person : persons) listed.emplace_back(person.id, person.name);
  // Contract 1 gives 5 and, from its lines, 8; contract 2 gives 6; contract 3 adds nobody;
  // contract 4 gives 7. Its line names person 6 again as "Петров П.", but the first name stays.
  const std::vector<std::pair<int32_t, CString>> expected = {
      {5, "Иванов"}, {8, "Кассир"}, {6, "Петров"}, {7, "Сидоров"}};
  EXPECT_EQ(listed, expected);
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].i, 1);
  // An id that is not among the known types is still listed, so contracts of that type can be
  // chosen.
  EXPECT_EQ(std::make_pair(types[1].i, types[1].n), std::make_pair(999, CString("Тип договора не определен")));
}

}  // namespace
