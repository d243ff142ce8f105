/*
 * Checks how payers and sites are picked for a report and how site files are walked on several
 * threads. The fixture fills the program's global lists in memory and points its folders at a
 * temporary directory; the tests then set fields of a default request, run a selection and compare
 * the resulting keys in order. The walk tests also save real XML files, spoil some of them, and
 * expect the same sites and the same unread list from the threaded walk, from a run on one
 * processor and from plain loading.
 */
#include "payments/selection/payer_selection.h"

#include <filesystem>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "contracts/data/dog_index.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "payments/payer_list.h"
#include "payments/stuff_reference.h"
#include "test_support.h"

namespace {

class PayerSelectionTest : public testing::Test {
 protected:
  // The member program_ is constructed before this body runs, so its path is ready for
  // SetDefaultFolders. The lists are process-wide and are emptied here and again in the
  // destructor, so no test sees another's payers.
  PayerSelectionTest() {
    SetDefaultFolders(program_.path().c_str());
    g_Payers.clear();
    g_EnterpriseRegister.clear();
    dog_index.dog_v.clear();
    // The single known code matters to the one-character KBK case, which picks the payer whose
    // payment code is not in this list.
    g_StuffReference.kbk = {CodeName{"04811201010016000120", "", "Стационарные", 0}};
  }
  ~PayerSelectionTest() override {
    g_Payers.clear();
    g_EnterpriseRegister.clear();
    dog_index.dog_v.clear();
    g_StuffReference.kbk.clear();
  }

  // The reference points into g_Payers. The tests finish filling one payer before adding the next,
  // so they don't rely on it after the list has grown.
  static C_org& AddPayer(const char* key) {
    C_org payer;
    payer.INN = key;
    g_Payers.push_back(payer);
    return g_Payers.back();
  }
  static PaymentRecord Payment(const char* kbk, double amount) {
    PaymentRecord p;
    p.KB = kbk;
    p.DP = amount;
    p.T = Midnight(2019, 3, 1);
    return p;
  }
  // Keeps the order of the list, so comparing the result checks the sequence as well as the
  // membership.
  static std::vector<std::string> Keys(const std::vector<SelectionEntry>& list) {
    std::vector<std::string> keys;
    for (const SelectionEntry& entry : list) keys.emplace_back(entry.key.GetString());
    return keys;
  }
  static _REP_FILTER Defaults() {
    _REP_FILTER request;
    request.SetDefaultFlags();
    return request;
  }

  TempDir program_;
};

// The i-th site file of the walks' tests, saved in the data folder: the site of the key,
// with periods of 2017 to 2020 and a municipality every fourth file leaves to its O
// (one the directory does not hold, so it stays unfilled).
EnterpriseFile SavedSiteFile(int key, int site, int i, int periods) {
  EnterpriseFile file;
  file.OBJ.INN.Format("%012d", key);
  file.OBJ.___I = site;
  file.OBJ.N.Format("Объект %d", i);
  // With i = 4 the file has an empty M and O "22401"; with i = 5 it has M "22701000" and an empty
  // O.
  file.OBJ.M = i % 4 ? "22701000" : "";
  file.OBJ.O = i % 4 ? "" : "22401";
  // Year and K cycle with different lengths: j = 2 gives 2019 with K 3, j = 6 gives 2019 with K 2,
  // and j = 4 gives 2017 with K 5. A file therefore needs at least three periods to hold one of
  // 2019.
  for (int j = 0; j < periods; ++j) {
    PeriodData period;
    period.Y = static_cast<int16_t>(2017 + j % 4);
    period.K = static_cast<int16_t>(1 + j % 5);
    period.N = static_cast<int16_t>(j / 5);
    period.UID = i * 100 + j;
    file.OBJ.OTP_v.push_back(period);
  }
  // The name is built from the key and the site number, so the path is set after those fields and
  // before saving.
  file.path = _base_patch + file.EnterpriseFileName();
  EXPECT_TRUE(file.SaveEnterpriseFile()) << file.path.GetString();
  return file;
}

}  // namespace

// Four payers that differ in the fields the request tests. The second one has PS 7 and stays out
// of every result below, even where its key would match.
TEST_F(PayerSelectionTest, FiltersOfTheRequest) {
  C_org& a = AddPayer("000052000011");
  a.N = "Завод";
  a.A = "г Бор";
  a.PS = 1;
  a.payments = {Payment("04811201010016000120", 150.0)};
  C_org& b = AddPayer("520000000123");
  b.PS = 7;
  C_org& c = AddPayer("005211110000");
  c.N = "Фабрика";
  c.payments = {Payment("18211201010016000120", 50.0)};
  C_org& d = AddPayer("000000530011");
  d._A = "г ДЗЕРЖИНСК";
  d.RD = Midnight(2015, 1, 1);
  d.OKVED2014 = "20.1;35.11";

  struct Case {
    const char* what;
    std::function<void(_REP_FILTER&)> set;
    std::vector<std::string> keys;
  };
  // The key 000052000011 matches "5200" once its leading zeros are gone, while 005211110000
  // becomes 5211110000 and does not. "Individuals only" is empty because the one key without
  // leading zeros belongs to the dropped PS 7 payer. In the OKVED cases "35" matches the second
  // code of "20.1;35.11", so asking for the main code alone finds nobody.
  const Case cases[] = {
      {"defaults: PS 7 dropped", [](_REP_FILTER&) {},
       {"000052000011", "005211110000", "000000530011"}},
      {"four digits without zeros", [](_REP_FILTER& r) { r.inn = "5200"; }, {"000052000011"}},
      {"twelve characters as the key", [](_REP_FILTER& r) { r.inn = "000000530011"; }, {"000000530011"}},
      {"name text in lower case", [](_REP_FILTER& r) { r.name = "фабр"; }, {"005211110000"}},
      {"name text with capitals selects nobody", [](_REP_FILTER& r) { r.name = "Фабр"; }, {}},
      {"name text in an address, in any case", [](_REP_FILTER& r) { r.name = "дзерж"; }, {"000000530011"}},
      {"name text over the name and the address", [](_REP_FILTER& r) { r.name = "завод#г б"; }, {"000052000011"}},
      {"name text over an empty name", [](_REP_FILTER& r) { r.name = "##г д"; }, {"000000530011"}},
      {"individuals only", [](_REP_FILTER& r) { r.ul = 0; }, {}},
      {"legal entities only", [](_REP_FILTER& r) { r.ip = 0; }, {"000052000011", "005211110000", "000000530011"}},
      {"with payments", [](_REP_FILTER& r) { r.payers = 1; }, {"000052000011", "005211110000"}},
      {"without payments", [](_REP_FILTER& r) { r.nonpayers = 1; }, {"000000530011"}},
      {"registration to before from", [](_REP_FILTER& r) {
         // A reversed range selects the payers whose registration date was never set; the one
         // registered in 2015 drops out.
         r.reg_from = Midnight(2020, 1, 1);
         r.reg_to = Midnight(2019, 1, 1);
       }, {"000052000011", "005211110000"}},
      {"registration range", [](_REP_FILTER& r) {
         // In an ordinary range it is the other way round: 1 January 2015 lies inside it and
         // payers without a date are left out.
         r.reg_from = Midnight(2014, 1, 1);
         r.reg_to = Midnight(2016, 1, 1);
       }, {"000000530011"}},
      {"further OKVED", [](_REP_FILTER& r) { r.okved = "35"; }, {"000000530011"}},
      {"main OKVED only", [](_REP_FILTER& r) { r.okved = "35"; r.okved_main = 1; }, {}},
      {"one-character KBK: a code unknown to stuff.xml", [](_REP_FILTER& r) { r.kbk = "1"; }, {"005211110000"}},
      {"whole KBK", [](_REP_FILTER& r) { r.kbk = "04811201010016000120"; }, {"000052000011"}},
      {"amounts 100 to 0 select nobody", [](_REP_FILTER& r) { r.pay_from = 100; r.pay_to = 0; }, {}},
      {"amounts 100 to 200", [](_REP_FILTER& r) { r.pay_from = 100; r.pay_to = 200; }, {"000052000011"}},
      {"category bits", [](_REP_FILTER& r) { r.size_set = 2; }, {"000052000011"}},
      {"key list", [](_REP_FILTER& r) { r.list_v = {"000000530011"}; }, {"000000530011"}},
  };
  for (const Case& c : cases) {
    _REP_FILTER request = Defaults();
    c.set(request);
    // Starts with two blank entries, so the comparison also shows that the selection replaces what
    // the list held instead of adding to it.
    std::vector<SelectionEntry> list(2);
    SelectPayersForReport(request, list, 0);
    EXPECT_EQ(Keys(list), c.keys) << c.what;
  }
}

// The two payers are opposites: the first is in the register and has no contract, the second has a
// contract and is not in the register. Each filter must therefore return exactly one of them.
TEST_F(PayerSelectionTest, RegisterContractsAndEntries) {
  AddPayer("000052000011").N = "Завод";
  // This holder value comes back as extra in the entry below; the payer whose holder is not set
  // here gives -1.
  AddPayer("005211110000").holder = 0;
  EnterpriseData site;
  site.INN = "000052000011";
  site.___I = 1;
  g_EnterpriseRegister.push_back(site);
  ContractKey contract;
  contract.inn = "005211110000";
  dog_index.dog_v.push_back(contract);

  _REP_FILTER request = Defaults();
  request.in_base = 1;
  std::vector<SelectionEntry> list;
  SelectPayersForReport(request, list, 1);
  ASSERT_EQ(Keys(list), std::vector<std::string>{"000052000011"});
  EXPECT_EQ(list[0].name, "Завод");
  EXPECT_EQ(list[0].index, 0);
  EXPECT_EQ(list[0].site, -1);
  EXPECT_EQ(list[0].extra, -1);
  request = Defaults();
  request.not_in_base = 1;
  SelectPayersForReport(request, list, 0);
  ASSERT_EQ(Keys(list), std::vector<std::string>{"005211110000"});
  EXPECT_EQ(list[0].extra, 0);
  EXPECT_TRUE(list[0].name.IsEmpty());

  request = Defaults();
  request.status |= 4;  // only with a contract
  SelectPayersForReport(request, list, 0);
  EXPECT_EQ(Keys(list), std::vector<std::string>{"005211110000"});
  // Assigned, not or-ed in, because the 4 set for the previous selection would otherwise stay on
  // beside the 8.
  request.status = 3 | 8;  // only without one
  SelectPayersForReport(request, list, 0);
  EXPECT_EQ(Keys(list), std::vector<std::string>{"000052000011"});

  // The lookup takes the key with its leading zeros; the same digits without them are not found.
  EXPECT_TRUE(HasEnterpriseRecord("000052000011"));
  EXPECT_FALSE(HasEnterpriseRecord("52000011"));
}

TEST_F(PayerSelectionTest, SitesByKeyPeriodAndOktmo) {
  EnterpriseFile file;
  file.OBJ.INN = "000052000011";
  file.OBJ.___I = 1;
  file.OBJ.M = "22701000";
  PeriodData period;
  period.Y = 2019;
  period.K = 2;
  file.OBJ.OTP_v.push_back(period);
  // The folder must exist before the file is saved into it.
  std::filesystem::create_directories(program_.file("base/Data"));
  file.path = _base_patch + file.EnterpriseFileName();
  ASSERT_TRUE(file.SaveEnterpriseFile());
  EnterpriseData other;
  other.INN = "000052000022";
  other.___I = 3;
  // The second site has no file and no periods. It is still selected when no period is asked for,
  // and falls out as soon as one is.
  g_EnterpriseRegister = {file.OBJ, other};

  struct Case {
    const char* what;
    std::function<void(_REP_FILTER&)> set;
    std::vector<std::string> keys;
  };
  // The saved period is 2019 with K 2. The range from 2018/1 to 2019/1 ends just before it and
  // selects nothing, while the one ending at 2019/3 takes it in. A year without a quarter does not
  // filter at all.
  const Case cases[] = {
      {"everything", [](_REP_FILTER&) {}, {"000052000011", "000052000022"}},
      {"only the from year does not filter", [](_REP_FILTER& r) { r.year = 2019; }, {"000052000011", "000052000022"}},
      {"the from period", [](_REP_FILTER& r) { r.year = 2019; r.kv = 2; }, {"000052000011"}},
      {"a range", [](_REP_FILTER& r) { r.year = 2018; r.kv = 1; r.year2 = 2019; r.kv2 = 1; }, {}},
      {"a range holding it", [](_REP_FILTER& r) { r.year = 2018; r.kv = 1; r.year2 = 2019; r.kv2 = 3; },
       {"000052000011"}},
      {"OKTMO", [](_REP_FILTER& r) { r.oktmo = "227"; }, {"000052000011"}},
      {"key list", [](_REP_FILTER& r) { r.list_v = {"000052000022"}; }, {"000052000022"}},
  };
  for (const Case& c : cases) {
    _REP_FILTER request = Defaults();
    c.set(request);
    std::vector<SelectionEntry> list;
    SelectSitesForReport(request, list);
    EXPECT_EQ(Keys(list), c.keys) << c.what;
    for (const SelectionEntry& entry : list) EXPECT_EQ(entry.extra, -1);
  }
  std::vector<SelectionEntry> list;
  SelectSitesForReport(Defaults(), list);
  ASSERT_EQ(list.size(), 2u);
  // The site comes from ___I of the register entry, and the index is its position in the register,
  // counted from 0.
  EXPECT_EQ(list[1].site, 3);
  EXPECT_EQ(list[1].index, 1);
}

// The walk reads the files on several threads, each with only the periods the selection
// tests, and gives the visitor and the unread list exactly what one thread gives, in
// register order: checked over files of many periods, among them a damaged file, one of
// another root, a missing one and a key that cannot name a file; the periods seen are
// those of a full load within the tested ones.
TEST_F(PayerSelectionTest, TheThreadedWalkGivesWhatOneThreadGives) {
  std::filesystem::create_directories(program_.file("base/Data"));
  g_EnterpriseRegister.clear();
  // Forty keys with one file each; site numbers cycle through 1 to 3 and the number of periods
  // through 1 to 9.
  for (int i = 0; i < 40; ++i) {
    const EnterpriseFile file = SavedSiteFile(520000 + i, 1 + i % 3, i, 1 + i % 9);
    g_EnterpriseRegister.push_back(file.OBJ);
  }
  // Builds the file name from the register entry, so it must be called while the entry still has
  // the key its file was saved under.
  const auto damage = [&](int i, const char* text) {
    const EnterpriseData& entry = g_EnterpriseRegister[static_cast<size_t>(i)];
    CString name;
    name.Format("%s_%.4d.xml", entry.INN.GetString(), entry.___I);
    WriteBytes(program_.file(("base/Data/" + name.str()).c_str()), text);
  };
  // The first file breaks off inside an attribute; the second is well-formed XML with a different
  // root. Both must be reported as unread.
  damage(7, "<VORUN><OBJ INN=\"000000520007\"><OTP Y=");
  damage(19, "<OTHER><OBJ INN=\"000000520019\"/></OTHER>");
  std::filesystem::remove(program_.file("base/Data/000000520023_0003.xml"));
  // Changes the key in the register alone; the file saved under the old key stays in the folder.
  g_EnterpriseRegister[31].INN = "52003x";

  struct Walk {
    std::vector<std::string> seen;
    std::vector<CString> unread;
    bool operator==(const Walk&) const = default;
  };
  // What the visitor sees of each site; with `whole` the site's file loaded in full
  // instead, cut to the periods of 2019.
  const auto walk = [](const _REP_FILTER& request, bool whole) {
    Walk w;
    std::vector<SelectionEntry> list;
    SelectSitesForReport(
        request, list,
        [&](const SelectionEntry& entry, EnterpriseFile& file) {
          // Used with the 2019 request only, whose visited sites all have readable files. The path
          // is copied first because the reading refills the same object that holds it.
          if (whole) {
            const CString path = file.path;
            ASSERT_TRUE(file.ReadEnterpriseXml(path, false));
            // Comparing the year is enough: with at most nine periods a file's 2019 entries have K
            // 3 or 2, both inside the requested quarters 1 to 4.
            std::erase_if(file.OBJ.OTP_v, [](const PeriodData& p) { return p.Y != 2019; });
          }
          pugi::xml_document doc;
          pugi::xml_node root = doc.append_child("VORUN");
          file.OBJ.write_OBJ(&root, 0, 0, 0, 0, false, CTime());
          std::ostringstream text;
          doc.save(text);
          // The index in front of the XML makes the comparison cover register order as well as
          // content.
          w.seen.push_back(std::to_string(entry.index) + " " + text.str());
        },
        nullptr, &w.unread);
    return w;
  };
  const auto onOneProcessor = [&](const _REP_FILTER& request) {
    Walk single;
    OnOneProcessor([&] { single = walk(request, false); });
    return single;
  };
  _REP_FILTER year = Defaults();
  year.year = 2019;
  year.kv = 1;
  year.year2 = 2019;
  year.kv2 = 4;
  // Files 7 and 19 both have site number 2. The missing file and the key that cannot name one are
  // not listed as unread.
  const std::vector<CString> unread = {"000000520007_0002.xml", "000000520019_0002.xml"};
  for (const _REP_FILTER& request : {Defaults(), year}) {
    const Walk threaded = walk(request, false);
    EXPECT_EQ(threaded, onOneProcessor(request));
    EXPECT_EQ(threaded.unread, unread);
    // Without a period all 40 entries are visited, the unreadable ones included. For 2019, ten
    // files have fewer than three periods, which leaves 30; files 7, 23 and 31 fall out too, and
    // 27 remain. File 19 is already among the ten.
    EXPECT_EQ(threaded.seen.size(), request.year ? 27u : 40u);
  }
  const Walk cut = walk(year, true);
  EXPECT_EQ(walk(year, false).seen, cut.seen);
}

// The walk by key lists the data folder once and reads the files on several threads, yet
// gives the visitor each key's sites exactly as LoadEnterpriseFile of that key loads them
// (ordered by site number, the first the main site), and the same unread list: checked
// over keys of up to three sites, among them a damaged file, one of another root, a key
// without files, one that cannot name a file and files that only look like a key's.
// With a period set the sites are those of the full load cut to the set's periods.
TEST_F(PayerSelectionTest, TheThreadedWalkByKeyGivesWhatEachKeyLoadGives) {
  std::filesystem::create_directories(program_.file("base/Data"));
  std::vector<CString> keys;
  // Fifteen keys with three sites each, saved in the order 3, 2, 1, so the expected order by site
  // number cannot come from the order of saving.
  for (int i = 0; i < 45; ++i) {
    const EnterpriseFile file = SavedSiteFile(530000 + i / 3, 3 - i % 3, i, 1 + i % 7);
    if (i % 3 == 0) keys.push_back(file.OBJ.INN);
  }
  WriteBytes(program_.file("base/Data/000000530002_0002.xml"), "<VORUN><OBJ INN=\"000000530002\"><OTP Y=");
  WriteBytes(program_.file("base/Data/000000530005_0001.xml"), "<OTHER><OBJ INN=\"000000530005\"/></OTHER>");
  WriteBytes(program_.file("base/Data/000000530007_00x1.xml"), "<VORUN/>");
  // A directory whose name has the form of a site file's must not be taken for a site.
  std::filesystem::create_directories(program_.file("base/Data/000000530008_0004.xml"));
  for (const char* name : {"000000530009_0001.xml", "000000530009_0002.xml", "000000530009_0003.xml"})
    std::filesystem::remove(program_.file(("base/Data/" + std::string(name)).c_str()));
  // The bad key goes into the middle of the list and a repeated one to its end, so the walk has to
  // pass over the first and deliver the second twice.
  keys.insert(keys.begin() + 4, "53000x");
  keys.push_back(keys[1]);

  struct Walk {
    std::vector<std::string> seen;
    std::vector<CString> unread;
    bool operator==(const Walk&) const = default;
  };
  const auto text = [](const CString& key, std::vector<EnterpriseData>& sites) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(key.GetString());
    for (EnterpriseData& site : sites) {
      site.write_OBJ(&root, 0, 0, 0, 0, false, CTime());
      // Written beside the site's own XML so that a difference in which site is the main one also
      // fails the comparison.
      root.last_child().append_attribute("main").set_value(site.bMainSite);
    }
    std::ostringstream out;
    doc.save(out);
    return out.str();
  };
  const auto walk = [&](const YearQuarterSet* only) {
    Walk w;
    EXPECT_TRUE(ForEachEnterpriseLoaded(keys, only, [&](const CString& key, std::vector<EnterpriseData>& sites) {
      w.seen.push_back(text(key, sites));
      return true;
    }, &w.unread));
    return w;
  };
  // Each key loaded alone, cut to the periods of the set when one is given.
  const auto eachKey = [&](const YearQuarterSet* only) {
    Walk w;
    for (const CString& key : keys) {
      std::vector<EnterpriseData> sites;
      // A key that yields no sites gets no entry, just as the walk does not call its visitor for
      // it.
      if (LoadEnterpriseFile(key, sites, &w.unread) <= 0) continue;
      // Only periods are removed. A site left with none stays in the list, and the walk must keep
      // it too.
      if (only)
        for (EnterpriseData& site : sites)
          std::erase_if(site.OTP_v, [&](const PeriodData& p) { return !only->Contains(p.Y, p.K); });
      w.seen.push_back(text(key, sites));
    }
    return w;
  };
  YearQuarterSet year;
  // Runs to 5 because the saved files use K from 1 to 5.
  for (int16_t q = 1; q <= 5; ++q) year.Add(2019, q);
  const std::vector<CString> unread = {"000000530002_0002.xml", "000000530005_0001.xml"};
  const YearQuarterSet* const sets[] = {nullptr, &year};
  for (const YearQuarterSet* only : sets) {
    const Walk threaded = walk(only);
    EXPECT_EQ(threaded, eachKey(only));
    Walk single;
    OnOneProcessor([&] { single = walk(only); });
    EXPECT_EQ(threaded, single);
    EXPECT_EQ(threaded.unread, unread);
    // The list has 17 keys: 15 saved, one bad and one repeated. The bad key and the key whose
    // files were removed give no visit, which leaves 15. Keys with one unreadable file are still
    // visited with their other sites.
    EXPECT_EQ(threaded.seen.size(), 15u);
  }
  // A visitor that stops the walk stops it at once.
  size_t visited = 0;
  EXPECT_FALSE(ForEachEnterpriseLoaded(keys, nullptr, [&](const CString&, std::vector<EnterpriseData>&) {
    // Returns true for the first two keys and false at the third, so exactly three visits are made
    // and the walk itself returns false.
    return ++visited < 3;
  }, nullptr));
  EXPECT_EQ(visited, 3u);
}

// A repeated key is kept once in its group, and the group numbers 5 and -1 are ignored. The total
// over all lists is 2, which shows that "3" did not end up in some other group.
TEST_F(PayerSelectionTest, GroupKeyLists) {
  GroupKeyLists lists;
  lists.AddKeyToGroupList("1", 0);
  lists.AddKeyToGroupList("1", 0);
  lists.AddKeyToGroupList("2", 4);
  lists.AddKeyToGroupList("3", 5);
  lists.AddKeyToGroupList("3", -1);
  EXPECT_EQ(lists.lists[0].size(), 1u);
  EXPECT_EQ(lists.lists[4].size(), 1u);
  size_t all = 0;
  for (const auto& list : lists.lists) all += list.size();
  EXPECT_EQ(all, 2u);
}
