// The import wizard's operations without its window: the sources of a folder and the
// merge of one object's files, synchronisation, the rows and filters of its lists, and
// the import with its archive copies, deletions and the objects it must leave marked.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "calc/period_recalc.h"
#include "common/file_utils.h"
#include "exchange/import_xml/imp_zr_xml_sets.h"
#include "exchange/engine/source_copy.h"
#include "exchange/wizard/wizard_import.h"
#include "exchange/wizard/wizard_lists.h"
#include "exchange/wizard/wizard_progress.h"
#include "exchange/wizard/wizard_sources.h"
#include "exchange/wizard/wizard_sync.h"
#include "imp_wizard_fixture.h"
#include "refbooks/waste_catalog.h"

namespace imp_wizard_ops_test {

std::vector<std::string> Names(const std::vector<CString>& paths) {
  std::vector<std::string> names;
  for (const CString& path : paths) names.push_back(path.Mid(std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1).str());
  return names;
}

// Stops the run when the given title is shown.
class StopAt : public WizardProgress {
 public:
  explicit StopAt(std::string title) : title_(std::move(title)) {}
  void Title(const char* text) override { stop_ = stop_ || title_ == text; }
  void Count(const char*) override {}
  void Range(int) override {}
  void Position(int) override {}
  bool KeepRunning() override { return !stop_; }

 private:
  std::string title_;
  bool stop_ = false;
};

// Runs the work once when the given title is shown: another workstation acting while
// the run goes on.
class AtTitle : public WizardProgress {
 public:
  AtTitle(std::string title, std::function<void()> work) : title_(std::move(title)), work_(std::move(work)) {}
  void Title(const char* text) override {
    if (work_ && title_ == text) std::exchange(work_, nullptr)();
  }
  void Count(const char*) override {}
  void Range(int) override {}
  void Position(int) override {}
  bool KeepRunning() override { return true; }

 private:
  std::string title_;
  std::function<void()> work_;
};

uint32_t FixedTick() { return 4242; }

std::vector<int> AllRows(const _VORUN_XML_EXPORT& set) {
  std::vector<int> rows;
  for (size_t i = 0; i < set.zERA_v.size(); ++i) rows.push_back(static_cast<int>(i));
  return rows;
}

}  // namespace imp_wizard_ops_test

using namespace imp_wizard_ops_test;

class WizardOps : public WizardTree {};

TEST_F(WizardOps, FolderSourcesByKindOrderAndNesting) {
  const std::string folder = dir.path() + "src/";
  for (const char* name : {"x.xml", "y.xlsx", "z.ods", "w.xls", "sub/v.xml", "note.txt"}) WriteBytes(folder + name, "-");
  const struct {
    bool nested, workbooks, xml;
    std::vector<std::string> files;
  } cases[] = {
      {false, false, false, {}},
      {false, true, false, {"w.xls", "z.ods", "y.xlsx"}},
      {false, true, true, {"w.xls", "z.ods", "y.xlsx", "x.xml"}},
      {true, false, true, {"v.xml", "x.xml"}},
  };
  for (const auto& c : cases) {
    WizardSourceKinds kinds;
    kinds.nested = c.nested;
    kinds.workbooks = c.workbooks;
    kinds.ownXml = kinds.packets = c.xml;
    std::vector<std::string> names = Names(ListWizardSources(folder.c_str(), kinds));
    std::sort(names.begin() + (c.workbooks ? 3 : 0), names.end());
    EXPECT_EQ(names, c.files) << c.nested << c.workbooks << c.xml;
  }
  WizardSourceKinds all;
  all.workbooks = all.calcXml = true;
  EXPECT_TRUE(ListWizardSources((dir.path() + "empty/").c_str(), all).empty());
}

// Two files describe one object under one ID_EO in another case: one object with both
// periods, a period held twice taken from the earlier object; objects without ID_EO stay.
TEST_F(WizardOps, FolderLoadMergesTheFilesOfOneObject) {
  _ZERA_ITEM first = Object(kWizardInn, kSourceOwnXml, 1, {Period(2022, 1, 10)});
  first.OBJ.ID_EO = "ab12cd";
  _ZERA_ITEM second = Object(kWizardInn, kSourceOwnXml, 1, {Period(2022, 1, 99), Period(2022, 2, 20)});
  second.OBJ.ID_EO = "AB12CD";
  _ZERA_ITEM plain = Object(kWizardInn, kSourceOwnXml, 2, {Period(2022, 1, 5)});
  WriteExchangeFile("src/a.xml", {first});
  WriteExchangeFile("src/b.xml", {second, plain});
  _VORUN_XML_EXPORT set;
  WizardSourceKinds kinds;
  LoadWizardFolder(set, (dir.path() + "src/").c_str(), kinds, nullptr);
  ASSERT_EQ(set.zERA_v.size(), 2u);
  const EnterpriseData& merged = set.zERA_v[0].OBJ;
  ASSERT_EQ(merged.OTP_v.size(), 2u);
  EXPECT_EQ(merged.OTP_v[0].PRB.rows.at(0).M, 10);
  EXPECT_EQ(merged.OTP_v[1].K, 2);
  EXPECT_EQ(set.zERA_v[1].OBJ.___I, 2);
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);

  // Of two later objects with the same period, the last one's is taken.
  _VORUN_XML_EXPORT three;
  three.zERA_v = {first, second, second};
  three.zERA_v[1].OBJ.OTP_v[1].PRB.rows[0].amount = 21;
  MergeSameObjects(three, nullptr);
  ASSERT_EQ(three.zERA_v.size(), 1u);
  EXPECT_EQ(three.zERA_v[0].OBJ.OTP_v.at(1).PRB.rows.at(0).amount, 20);
}

TEST_F(WizardOps, ReloadTakesOnlyAFileOfOneObject) {
  const std::string two = WriteExchangeFile("two.xml", {Object(kWizardInn, kSourceOwnXml, 1, {Period(2023, 1, 1)}),
                                                        Object(kWizardInn, kSourceOwnXml, 2, {Period(2023, 1, 2)})});
  _ZERA_ITEM fresh = Object(kWizardInn, kSourceOwnXml, 7, {Period(2023, 4, 3)});
  fresh.OBJ.N = "Новое имя";
  const std::string one = WriteExchangeFile("one.xml", {fresh});
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceOwnXml, 1, {Period(2023, 1, 1)})};
  MakeNewSite(set, 0);
  CString refusal;
  EXPECT_FALSE(ReloadObject(set, 0, two.c_str(), refusal));
  EXPECT_EQ(refusal, "Файл содержит 2 объектов\n\nОтдельная перезагрузка не возможна!");
  EXPECT_EQ(set.zERA_v[0].OBJ.sinhrI, -1);  // the link went first
  EXPECT_FALSE(ReloadObject(set, 0, (dir.path() + "none.xml").c_str(), refusal));
  EXPECT_EQ(refusal, "Ошибка чтения объектов! \n\nфайл нарушен?");
  EXPECT_EQ(set.zERA_v[0].OBJ.N, "Котельная");
  EXPECT_TRUE(ReloadObject(set, 0, one.c_str(), refusal));
  EXPECT_EQ(set.zERA_v[0].OBJ.N, "Новое имя");
  EXPECT_EQ(set.zERA_v[0].OBJ.OTP_v.at(0).PARAM._srcFile, one);
}

// Calculation files link by registration number and keep their amounts as read.
TEST_F(WizardOps, SynchronisationLinksMarksAndFlagsWhatBringsNothing) {
  _VORUN_XML_EXPORT set;
  set.baseOBJ_v = {Object(kWizardInn, kSourceOwnXml, 1, {Period(2022, 1, 100), Period(2022, 2, 50)}),
                   Object(kWizardInn, kSourceOwnXml, 2, {Period(2022, 1, 7)})};
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 100.004), Period(2022, 2, 50)}),
                Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 8), Period(2022, 3, 1)}),
                Object("001234567890", kSourceCalcXml, -1, {Period(2022, 1, 1)})};
  for (int k : {0, 1}) set.baseOBJ_v[k].OBJ.RG = set.zERA_v[k].OBJ.RG = 11 + k;
  WizardSyncOptions options;
  SyncAllObjects(set, options);
  const EnterpriseData &same = set.zERA_v[0].OBJ, &changed = set.zERA_v[1].OBJ, &fresh = set.zERA_v[2].OBJ;
  EXPECT_EQ(ObjectStatusText(same), " Имп.");
  EXPECT_EQ(same.bSinhr, 0);
  EXPECT_EQ(changed.bSinhr, 1);
  EXPECT_EQ(changed.OTP_v[0]._impMark, 1);
  EXPECT_EQ(changed.OTP_v[0]._B, 1);
  EXPECT_EQ(ObjectLinkText(changed), "2");
  EXPECT_EQ(ObjectLinkText(fresh), "0+");

  options.onlyNew = true;
  SyncAllObjects(set, options);
  EXPECT_EQ(changed.OTP_v[0]._impMark, 0);  // in the base, though its amount differs
  EXPECT_EQ(changed.OTP_v[1]._impMark, 1);
}

TEST_F(WizardOps, LinkQuestionAndNewSiteNumbers) {
  EnterpriseData item = Object(kWizardInn, kSourceCalcXml, -1).OBJ, base = item;
  const struct {
    const char *itemM, *itemId, *baseId, *question;
  } cases[] = {
      {kWizardOktmo, "", "", ""},
      {"45000000000", "", "x", "ОКТМО объектов различаются! \n \n\nПродолжить?"},
      {kWizardOktmo, "ab", "AB", ""},
      {kWizardOktmo, "ab", "cd", "ID_EO объектов различаются! \n\nПродолжить?"},
      {"45000000000", "ab", "cd", "ОКТМО объектов различаются! \nID_EO объектов различаются! \n\nПродолжить?"},
  };
  for (const auto& c : cases) {
    item.M = c.itemM;
    item.ID_EO = c.itemId;
    base.ID_EO = c.baseId;
    EXPECT_EQ(LinkWarning(item, base), c.question) << c.question;
  }

  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2024, 1, 1)}), Object(kWizardInn, kSourceCalcXml, -1),
                Object("001234567890", kSourceCalcXml, -1)};
  EXPECT_EQ(NextNewSiteNumber(set, "001234567890"), 0);
  set.baseOBJ_v = {Object(kWizardInn, kSourceOwnXml, 3)};
  set.zERA_v[1].OBJ.sinhrI = 5;
  MakeNewSite(set, 0);
  const EnterpriseData& made = set.zERA_v[0].OBJ;
  EXPECT_EQ(made.sinhrI, 6);
  EXPECT_EQ(made.___I, 6);
  EXPECT_EQ(made.OTP_v[0]._impMark, 1);
  EXPECT_EQ(made.OTP_v[0]._B, 0);  // marked without the lock
}

TEST_F(WizardOps, FiltersOfTheObjectList) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceOwnXml, 1, {Period(2022, 1, 1)}),
                Object(kWizardInn, kSourceOwnXml, 2, {Period(2022, 1, 1)}),
                Object("001234567890", kSourceOwnXml, 3, {Period(2022, 1, 1)}), Object("001234567891", 2, 4)};
  set.zERA_v[0].OBJ.N = "Цех № 1 (литейный)";
  set.zERA_v[1].OBJ.OTP_v[0].PARAM.add_ERR(1, "Сумма", 0, CTime(), false);
  set.zERA_v[2].OBJ.OTP_v[0].PARAM.add_note(9, "Ошибка в ИНН", 0, CTime());
  set.zERA_v[0].OBJ.sinhrI = 1;
  set.zERA_v[2].OBJ.sinhrI = 3;
  set.zERA_v[2].OBJ.bImported = 1;
  const auto filter = [](const char* inn, const char* name, int flags) {
    WizardFilter f;
    f.inn = inn;
    f.name = name;
    f.notSynced = flags & 1;
    f.toImport = flags & 2;
    f.withErrors = flags & 4;
    f.withoutErrors = flags & 8;
    return f;
  };
  const struct {
    WizardFilter filter;
    std::vector<int> rows;
  } cases[] = {
      {filter("", "", 0), {0, 1, 2, 3}},
      {filter("0770", "", 0), {0, 1}},
      {filter("", "цех№1(ЛИТ", 0), {0}},
      {filter("", "", 1), {1, 3}},
      {filter("", "", 2), {0}},
      {filter("", "", 4), {1, 2}},  // errors or notes; no periods at all drops too
      {filter("", "", 8), {2, 3}},  // the other object of an INN with errors goes with it
  };
  for (const auto& c : cases) EXPECT_EQ(ListedObjects(set, c.filter), c.rows);
}

// "Отчеты в базе" shows a period's computed total: the waste the stored sums leave out counts.
TEST_F(WizardOps, ABasePeriodsRowCarriesItsComputedWaste) {
  const FkkoCatalog savedCatalog = FKKO_SPR;
  _FKKO_P rate;
  rate.ind = 4;
  rate.n_pl = rate.n_16pl = rate.n_17pl = rate.n_18pl = 100;
  rate.year = 2016;
  FKKO_SPR.othod_p_v = {rate};
  _FKKO_REC waste;
  waste.F4 = "40000000004";
  FKKO_SPR.fkko2017_v = {waste};
  EnterpriseData site;
  site.M = kWizardOktmo;
  site.S = 52;
  PeriodData period;
  period.Y = 2023;
  period.K = 5;
  WasteRow row;
  row.F4 = waste.F4;
  row.O = 4;
  row.OS = row.S_Z = 10;
  period.OT.rows = {row};
  const WizardPeriodRow shown = BasePeriodRowTexts(site, period);
  PeriodData computed = period;
  RecalcPeriod(computed, site.M, site.S);
  FKKO_SPR = savedCatalog;
  const double wastePart = computed.OT.line_sum(0, 0);
  ASSERT_GT(wastePart, 0);
  CString expected;
  expected.Format("%.2f", wastePart);
  EXPECT_EQ(shown.amount, expected);
  EXPECT_EQ(PeriodRowTexts(period).amount, "0.00");  // the stored sums alone
}

TEST_F(WizardOps, PeriodRowsCountersAndProblemEntries) {
  PeriodData year = Period(2023, 5, 100.01);
  year.PARAM.SI = 100.00;
  year.PC = 12;
  const WizardPeriodRow yearly = PeriodRowTexts(year);
  EXPECT_EQ(yearly.quarter, " ");
  EXPECT_EQ(yearly.amount, "100.01");
  EXPECT_EQ(yearly.balance, "");  // exactly one kopeck
  EXPECT_EQ(yearly.problems, "");
  EXPECT_EQ(yearly.subdivision, "12");
  PeriodData quarter = Period(2023, 2, 150.02);
  quarter.PARAM.SI = 100.00;
  quarter.PARAM.add_note(9, "первая", 0, CTime());
  quarter.PARAM.add_note(21, "вторая", 0, CTime());
  quarter.PARAM.add_ERR(1, "третья", 0, CTime(), false);
  const WizardPeriodRow row = PeriodRowTexts(quarter);
  EXPECT_EQ(row.quarter, "2");
  EXPECT_EQ(row.balance, "50.02");
  EXPECT_EQ(row.problems, "2  |  1");
  EXPECT_EQ(row.subdivision, "");

  const std::vector<_ID_NAME_ITEM> entries = PeriodMessageEntries(quarter);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].ni, "ОШИБКА: первая");
  EXPECT_EQ(entries[1].i, 2);
  EXPECT_EQ(entries[2].ni, "третья");
  EXPECT_EQ(entries[2].i, 1);

  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, 1, 1, {year, quarter}), Object(kWizardInn, 1, 2, {year})};
  set.zERA_v[0].OBJ.bSinhr = 1;
  set.zERA_v[0].OBJ.OTP_v[1]._impMark = 1;
  const WizardCounters counters = CountListed(set, {0});
  EXPECT_EQ(counters.markedObjects, 1);
  EXPECT_EQ(counters.objects, 2);
  EXPECT_EQ(counters.periods, 2);
  EXPECT_EQ(counters.markedPeriods, 1);
}

// A new site and a linked one: files saved, the new one registered, the sources copied
// under their archive names and deleted, the periods stamped and locked.
TEST_F(WizardOps, ImportSavesCopiesRegistersAndDeletes) {
  const std::string source = dir.path() + "in/report.xml";
  WriteBytes(source, "<RASCH/>");
  _VORUN_XML_EXPORT set;
  set.KeepSource(StampOf(source.c_str(), "<RASCH/>"));  // as the loading read it
  set.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2021, 4, 1)})};
  set.baseOBJ_v[0].OBJ.N = "";
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 10, source)}),
                Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 2, 20, source)})};
  set.zERA_v[0].OBJ.N = "Котельная № 2";
  set.zERA_v[0].OBJ.ID_EO = "eo-1";
  LinkByHand(set, 0, 0, false);
  MakeNewSite(set, 1);
  WizardImportOptions options;
  options.userId = 17;
  options.rpn = true;
  options.clock = FixedTick;
  boxes.answers = {IDYES};  // the file's site name may fill the base's empty one
  const WizardImportResult result = ImportObjects(set, AllRows(set), -1, options, nullptr);
  EXPECT_TRUE(result.summary);
  EXPECT_EQ(ImportSummaryText(result), "Импорт завершен.\n\nИмпортировано:\n\nобъектов: 2\nотчетов: 2");
  EXPECT_TRUE(result.wasImported);

  _ZERA_ITEM linked, made;
  ASSERT_TRUE(linked.ReadEnterpriseXml(DataPath(kWizardInn, 1).c_str(), false));
  ASSERT_TRUE(made.ReadEnterpriseXml(DataPath(kWizardInn, 2).c_str(), false));
  EXPECT_EQ(linked.OBJ.N, "Котельная № 2");  // the base had no name
  EXPECT_EQ(linked.OBJ.ID_EO, "eo-1");
  ASSERT_EQ(linked.OBJ.OTP_v.size(), 2u);
  const PeriodData& taken = linked.OBJ.OTP_v[1];
  EXPECT_EQ(taken._B, 1);
  EXPECT_EQ(taken._UID, 17);
  EXPECT_EQ(taken.PARAM.UID, 17);
  EXPECT_EQ(taken.PC, 0);
  const CString day = CTime::GetCurrentTime().Format("%d%m%y");
  EXPECT_EQ(taken.PARAM.LF, "op_007707083893_2022_1_0_" + day + "_4242.xml");
  EXPECT_EQ(made.OBJ.OTP_v.at(0).PARAM.LF, "op_007707083893_2022_2_0_" + day + "_4242.xml");
  EXPECT_EQ(ReadBytes((_ex_data_patch + kWizardInn + "/" + taken.PARAM.LF).str()), "<RASCH/>");
  EXPECT_FALSE(FileExists(source.c_str()));
  ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
  EXPECT_EQ(g_EnterpriseRegister[0].___I, 2);
  for (const _ZERA_ITEM& item : set.zERA_v) {
    EXPECT_EQ(item.OBJ.bImported, 1);
    EXPECT_EQ(item.OBJ.bSinhr, 0);
  }
}

// Another workstation put a new version of the source in its place after the wizard
// read it: the import copies and keeps it, and says so instead of deleting it.
TEST_F(WizardOps, ASourceReplacedSinceItWasReadIsNotDeleted) {
  const std::string source = dir.path() + "in/report.xml";
  WriteBytes(source, "<RASCH/>");
  _VORUN_XML_EXPORT set;
  set.KeepSource(StampOf(source.c_str(), "<RASCH/>"));
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 2, 20, source)})};
  MakeNewSite(set, 0);
  WriteBytes(source, "<RASCH NPR=\"182\"/>");
  WizardImportOptions options;
  options.clock = FixedTick;
  const WizardImportResult result = ImportObjects(set, AllRows(set), -1, options, nullptr);
  EXPECT_EQ(result.objects, 1);
  EXPECT_EQ(ReadBytes(source), "<RASCH NPR=\"182\"/>");
  EXPECT_EQ(boxes.texts, std::vector<std::string>{ChangedElsewhereText("Файл загрузки", source.c_str()).str() +
                                                  "\nФайл не удален."});
}

// A file whose details differ from the linked enterprise's card is shown and asked about
// before anything is taken: No keeps the card and imports the periods all the same.
TEST_F(WizardOps, DifferingDetailsAreShownAndAskedBeforeTheCardChanges) {
  _VORUN_XML_EXPORT set;
  set.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2021, 4, 1)})};
  EnterpriseData& card = set.baseOBJ_v[0].OBJ;
  card.YN = "ООО \"База\"";
  card.N = "Цех базы";
  card.K = "770701001";
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 10)})};
  EnterpriseData& file = set.zERA_v[0].OBJ;
  file.YN = "ООО \"Файл\"";
  file.N = "Цех файла";
  file.K = "770701001";
  LinkByHand(set, 0, 0, false);
  // Each run starts from the base file as the set read it.
  const std::string basePath = NativePath(set.baseOBJ_v[0].path), original = ReadBytes(basePath);
  for (int answer : {IDNO, IDYES}) {
    WriteBytes(basePath, original);
    boxes.texts.clear();
    boxes.answers = {answer};
    _VORUN_XML_EXPORT run = set;
    ImportObjects(run, AllRows(run), -1, WizardImportOptions(), nullptr);
    ASSERT_EQ(boxes.texts.size(), 1u) << answer;
    const std::string& question = boxes.texts[0];
    EXPECT_NE(question.find("Юридическое лицо: \"ООО \"База\"\" -> \"ООО \"Файл\"\""), std::string::npos) << question;
    EXPECT_NE(question.find("Промплощадка: \"Цех базы\" -> \"Цех файла\""), std::string::npos) << question;
    EXPECT_EQ(question.find("КПП"), std::string::npos) << question;
    _ZERA_ITEM saved;
    ASSERT_TRUE(saved.ReadEnterpriseXml(DataPath(kWizardInn, 1).c_str(), false));
    EXPECT_EQ(saved.OBJ.YN, answer == IDYES ? "ООО \"Файл\"" : "ООО \"База\"") << answer;
    EXPECT_EQ(saved.OBJ.N, answer == IDYES ? "Цех файла" : "Цех базы") << answer;
    EXPECT_EQ(saved.OBJ.OTP_v.size(), 2u) << answer;
  }
}

// What cannot be imported stays marked and unimported: a linked object whose base file
// is gone from the list, a new object whose file exists (its periods keep their marks),
// and an object whose INN cannot name a file. Their shared source is kept.
TEST_F(WizardOps, ObjectsThatCannotBeImportedStayMarked) {
  const std::string source = dir.path() + "in/shared.xml";
  WriteBytes(source, "x");
  WriteBase(kWizardInn, 0);
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 1, source)}),
                Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 2, source)}),
                Object("77/../1", kSourceCalcXml, -1, {Period(2022, 1, 3, source)})};
  set.zERA_v[0].OBJ.sinhrI = 9;  // linked to a site the base does not hold
  set.zERA_v[0].OBJ.bSinhr = 1;
  set.zERA_v[0].OBJ.OTP_v[0]._impMark = 1;
  MakeNewSite(set, 1);  // site 0, whose file exists
  set.zERA_v[1].OBJ.sinhrI = set.zERA_v[1].OBJ.___I = 0;
  MakeNewSite(set, 2);
  const WizardImportResult result = ImportObjects(set, AllRows(set), -1, WizardImportOptions(), nullptr);
  EXPECT_EQ(result.objects, 0);
  for (const _ZERA_ITEM& item : set.zERA_v) {
    EXPECT_EQ(item.OBJ.bSinhr, 1) << item.OBJ.INN;
    EXPECT_EQ(item.OBJ.bImported, 0) << item.OBJ.INN;
    EXPECT_EQ(item.OBJ.OTP_v[0]._impMark, 1) << item.OBJ.INN;
  }
  EXPECT_EQ(set.zERA_v[1].OBJ.bNewOBJ, 1);
  EXPECT_TRUE(set.baseOBJ_v.empty());
  EXPECT_TRUE(FileExists(source.c_str()));
  EXPECT_TRUE(trace.Has("OnBtnImpData continue (FindFile)"));
  // Nothing was written anywhere but the input: no data file, no copy.
  std::vector<CString> files;
  CollectFilesRecursive(dir.path().c_str(), files);
  std::vector<std::string> written;
  for (const CString& file : files) written.push_back(file.Mid(static_cast<int>(dir.path().size())).str());
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (std::vector<std::string>{"Data\\007707083893_0000.xml", "in\\shared.xml"}));
}

// A source goes only once the file holding its report is saved: a linked site another
// workstation changed since it was read and a new site it made meanwhile are not saved,
// their objects keep their marks, their sources stay and no copy of them is left; the
// site saved loses its source.
TEST_F(WizardOps, ASourceWhoseReportWasNotSavedStaysWithItsMark) {
  const std::string linked = dir.path() + "in/linked.xml", made = dir.path() + "in/made.xml",
                    saved = dir.path() + "in/saved.xml";
  _VORUN_XML_EXPORT set;
  for (const std::string& source : {linked, made, saved}) {
    WriteBytes(source, "<RASCH/>");
    set.KeepSource(StampOf(source.c_str(), "<RASCH/>"));
  }
  set.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2021, 4, 1)})};
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 10, linked)}),
                Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 2, 20, made)}),
                Object("001234567890", kSourceCalcXml, -1, {Period(2022, 3, 30, saved)})};
  LinkByHand(set, 0, 0, false);
  MakeNewSite(set, 1);
  MakeNewSite(set, 2);
  const std::string basePath = DataPath(kWizardInn, 1), baseBytes = "<VORUN V=\"другое место\"/>";
  WriteBytes(basePath, baseBytes);
  AtTitle elsewhere("Обновление объектов...", [&] { WriteBytes(DataPath(kWizardInn, 2), "<VORUN/>"); });
  WizardImportOptions options;
  options.clock = FixedTick;
  const WizardImportResult result = ImportObjects(set, AllRows(set), -1, options, &elsewhere);
  EXPECT_EQ(result.objects, 1);
  EXPECT_EQ(result.reports, 1);
  EXPECT_EQ(Names(result.loadedFiles), std::vector<std::string>{"saved.xml"});
  EXPECT_TRUE(FileExists(linked.c_str()));
  EXPECT_TRUE(FileExists(made.c_str()));
  EXPECT_FALSE(FileExists(saved.c_str()));
  EXPECT_EQ(ReadBytes(basePath), baseBytes);
  EXPECT_EQ(ReadBytes(DataPath(kWizardInn, 2)), "<VORUN/>");
  EXPECT_EQ(boxes.texts.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const EnterpriseData& object = set.zERA_v[i].OBJ;
    EXPECT_EQ(object.bSinhr, 1) << i;
    EXPECT_EQ(object.bImported, 0) << i;
    EXPECT_EQ(object.OTP_v.at(0)._impMark, 1) << i;
    EXPECT_EQ(object.OTP_v.at(0).PARAM.LF, "") << i;
  }
  EXPECT_EQ(set.zERA_v[1].OBJ.bNewOBJ, 1);
  EXPECT_EQ(set.zERA_v[2].OBJ.bImported, 1);
  // The base holds what it held, and only the saved site was added.
  ASSERT_EQ(set.baseOBJ_v.size(), 2u);
  EXPECT_EQ(set.baseOBJ_v[0].OBJ.OTP_v.size(), 1u);
  EXPECT_EQ(set.baseOBJ_v[1].OBJ.INN, "001234567890");
  std::vector<CString> copies;
  CollectFilesRecursive(_ex_data_patch, copies);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0].Find("001234567890"), -1) << copies[0];
  ASSERT_EQ(g_EnterpriseRegister.size(), 1u);
  EXPECT_EQ(g_EnterpriseRegister[0].INN, "001234567890");
}

// "Удалять загруженные" removes a source only once its archive copy is there: a copy that
// cannot be made keeps the source.
TEST_F(WizardOps, ASourceWithoutItsCopyIsKept) {
  const std::string source = dir.path() + "in/report.xml";
  WriteBytes(source, "<RASCH/>");
  WriteBytes(NativePath(_ex_data_patch + kWizardInn), "not a folder");
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 1, source)})};
  MakeNewSite(set, 0);
  const WizardImportResult result = ImportObjects(set, {0}, -1, WizardImportOptions(), nullptr);
  EXPECT_EQ(result.objects, 1);
  EXPECT_TRUE(result.loadedFiles.empty());
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибка копирования файла!"});
  EXPECT_TRUE(FileExists(source.c_str()));
}

// A source still read by an unimported object stays; one no longer needed goes.
TEST_F(WizardOps, SourceStillUsedIsKept) {
  const std::string shared = dir.path() + "in/shared.xml", own = dir.path() + "in/own.xml";
  WriteBytes(shared, "s");
  WriteBytes(own, "o");
  _VORUN_XML_EXPORT set;
  set.KeepSource(StampOf(shared.c_str(), "s"));
  set.KeepSource(StampOf(own.c_str(), "o"));
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 1, shared), Period(2022, 2, 1, own)}),
                Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 3, 2, shared)})};
  MakeNewSite(set, 0);
  const WizardImportResult result = ImportObjects(set, {0}, -1, WizardImportOptions(), nullptr);
  EXPECT_EQ(result.objects, 1);
  EXPECT_EQ(result.loadedFiles.size(), 2u);
  EXPECT_TRUE(FileExists(shared.c_str()));
  EXPECT_FALSE(FileExists(own.c_str()));
  EXPECT_EQ(set.zERA_v[1].OBJ.OTP_v[0].PARAM.UID, 0);  // not listed: not stamped
}

// "Отмена" before the save leaves nothing in the register and no file; a later run saves.
TEST_F(WizardOps, CancelledRunRegistersNothing) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 1)})};
  MakeNewSite(set, 0);
  StopAt stop("Обновление объектов...");
  const WizardImportResult cancelled = ImportObjects(set, {0}, -1, WizardImportOptions(), &stop);
  EXPECT_TRUE(cancelled.summary);
  EXPECT_EQ(cancelled.objects, 0);
  EXPECT_TRUE(g_EnterpriseRegister.empty());
  EXPECT_FALSE(FileExists(DataPath(kWizardInn, 0).c_str()));
  ASSERT_EQ(set.baseOBJ_v.size(), 1u);
  set.zERA_v.push_back(Object(kWizardInn, kSourceCalcXml, -1));
  const WizardImportResult later = ImportObjects(set, {1}, -1, WizardImportOptions(), nullptr);
  EXPECT_EQ(later.objects, 1);
  EXPECT_EQ(g_EnterpriseRegister.size(), 1u);
  EXPECT_TRUE(FileExists(DataPath(kWizardInn, 0).c_str()));
}

// Copies of one second never overwrite each other: a clock that stands still gives the
// next tick to the second copy.
TEST_F(WizardOps, CopiesOfOneTickGetTheNextTick) {
  const std::string source = dir.path() + "a.ods";
  WriteBytes(source, "book");
  const PeriodData period = Period(2024, 5, 0);
  const CString folder = (dir.path() + "Ext/" + kWizardInn + "/").c_str();
  const CTime now = CTime::GetCurrentTime();
  const CString first = CopySourceFile(source.c_str(), folder, kWizardInn, period, now, FixedTick());
  const CString second = CopySourceFile(source.c_str(), folder, kWizardInn, period, now, FixedTick());
  const CString day = now.Format("%d%m%y");
  EXPECT_EQ(first, "op_007707083893_2024_5_0_" + day + "_4242.ods");
  EXPECT_EQ(second, "op_007707083893_2024_5_0_" + day + "_4243.ods");
  EXPECT_TRUE(CopySourceFile((dir.path() + "missing.xml").c_str(), folder, kWizardInn, period, now, FixedTick()).IsEmpty());
}

// A copy that reads back other bytes than the source's (one byte changed, cut short, one
// more) is no copy: it is removed, and only an identical one counts.
TEST_F(WizardOps, OnlyACopyThatReadsBackIdenticalCounts) {
  const std::string copy = dir.path() + "op_copy.xml";
  const struct {
    const char* written;
    bool counts;
  } cases[] = {{"<VORUN/>", true}, {"<VORUN?>", false}, {"<VORUN", false}, {"<VORUN/>\n", false}};
  for (const auto& c : cases) {
    WriteBytes(copy, c.written);
    EXPECT_EQ(CopyReadsBack(copy.c_str(), "<VORUN/>"), c.counts) << c.written;
    EXPECT_EQ(FileExists(copy.c_str()), c.counts) << c.written;
  }
  EXPECT_FALSE(CopyReadsBack((dir.path() + "never_written.xml").c_str(), ""));
}

// ">>": only the object asked for is stamped and imported; the other rows are passed over.
TEST_F(WizardOps, SingleObjectRunLeavesTheOtherRows) {
  _VORUN_XML_EXPORT set;
  set.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 1)}),
                Object("001234567890", kSourceCalcXml, -1, {Period(2022, 1, 2)})};
  MakeNewSite(set, 0);
  MakeNewSite(set, 1);
  WizardImportOptions options;
  options.userId = 5;
  const WizardImportResult result = ImportObjects(set, {0, 1}, 1, options, nullptr);
  EXPECT_EQ(result.objects, 1);
  EXPECT_EQ(set.zERA_v[0].OBJ.bSinhr, 1);
  EXPECT_EQ(set.zERA_v[0].OBJ.OTP_v[0].PARAM.UID, 0);
  EXPECT_EQ(set.zERA_v[1].OBJ.bImported, 1);
  EXPECT_TRUE(FileExists(DataPath("001234567890", 0).c_str()));
  EXPECT_FALSE(FileExists(DataPath(kWizardInn, 0).c_str()));
  for (const char* skipped : {"continue 0", "continue 1", "continue 2"}) EXPECT_TRUE(trace.Has(skipped)) << skipped;

  // A row that names no object stops the run without its summary.
  const WizardImportResult stopped = ImportObjects(set, {0, 7}, -1, options, nullptr);
  EXPECT_FALSE(stopped.summary);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"_expCl.vXML_v ошибка позиции"});
}
