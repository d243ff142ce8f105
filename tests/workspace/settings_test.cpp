// The settings page and its jobs: the contract files, the notice files, the facility
// files and podr_info.xml as they stand after each action.

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "common/global_state.h"
#include "contracts/data/dog_list.h"
#include "model/user_spr.h"
#include "payments/treasury_test_support.h"
#include "platform/sys/file_system.h"
#include "platform/win/dialog_template.h"
#include "platform/win/test_driver.h"
#include "refbooks/coef_ref.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/podr_info.h"
#include "test_support.h"
#include "workspace/dlg_settings.h"
#include "workspace/settings_jobs.h"
#include "workspace/workspace_host.h"

namespace {

using D = WinTestDriver;

// Runs the settings page and its batch jobs against real files in a temporary program folder. The
// fixture points the global folders there, fills the global requisites and coefficients, and
// installs a host with an administrator as the current user. Page tests open the page inside a
// modal frame, act through the test driver and then read message texts, globals and files. Job
// tests write contract files, call the job directly and load the contracts again. Since the
// globals outlive a test, the fixture resets them after each one.
enum : UINT { IDD_SETTINGS_TEST_FRAME = 9248 };

// Registration is the initializer of a namespace-scope constant, so the frame's template is known
// before a test opens it. The frame has no controls of its own.
const bool settingsFrameRegistered = RegisterDialogTemplate(DialogTemplate{
    IDD_SETTINGS_TEST_FRAME, "Параметры", WS_POPUP | WS_CAPTION, 0, 0, 495, 317, "MS Sans Serif", 8, {}});

// Supplies the current user to the page. Tests change the role through the public record before
// opening the page.
class SettingsHost : public IdleWorkspaceHost {
 public:
  // The method is const but must return a mutable pointer, hence the cast. The host in the fixture
  // is not const, so writing through the pointer is well defined.
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  _USER_REC user;
};

// Each test gets a new temporary folder, driver, message recorder and host, plus the globals set
// below. A test that needs another role or other reference data changes them before it calls
// OnPage.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The default folders come first: the calls below create and fill the contract and reference
    // folders under the paths this sets.
    SetDefaultFolders(program.path().c_str());
    CreateFolderTree(_dog_patch);
    CreateFolderTree(_sprav_patch);
    host.user.id = 1;
    host.user.rol = ROLE_ADMIN;
    g_WorkspaceHost = &host;
    _PODRINFO.Reset();
    _PODRINFO.cod = 5;
    _PODRINFO.suf = "НН";
    _PODRINFO.name = "Подразделение";
    // The requisites are also written to disk, so a test can compare the file's bytes and the page
    // can read the saved values back after unsaved edits.
    SavePodrInfo();
    _KOEF_DEFAULT.Reset();
    ec_reg_v = {EcRegCoef{1, "Регион", 1.9, 1.6}};
    BasinCoef basin;
    basin.ind = 1;
    basin.name_m = "Море";
    koef_v = {basin};
  }
  void TearDown() override {
    // The host is a member of the fixture and is about to be destroyed, so the global pointer must
    // not keep its address.
    g_WorkspaceHost = nullptr;
    _PODRINFO.Reset();
    _KOEF_DEFAULT.Reset();
    ec_reg_v.clear();
    koef_v.clear();
    OKTMO_SPR.clear();
  }
  // Opens the page in a modal frame, runs the actions on it and closes it. DoModal blocks, so the
  // actions are registered with the driver first and run while the frame is shown. When this
  // returns the page is gone, and a test can check what closing it did.
  void OnPage(const std::function<void(CSettingsDlg&)>& actions) {
    CDialog frame(IDD_SETTINGS_TEST_FRAME, nullptr);
    driver.OnModal(IDD_SETTINGS_TEST_FRAME, [&](CDialog& shown) {
      {
        // The inner block destroys the page before EndDialog, while its parent frame still exists.
        CSettingsDlg page(&shown);
        page.Create(IDD_SETTINGS, &shown);
        page.ShowWindow(SW_SHOW);
        actions(page);
      }
      shown.EndDialog(IDCANCEL);
    });
    frame.DoModal();
    // Fails the test if the actions left something in the driver that was not used up.
    EXPECT_EQ(driver.Leftovers(), "");
  }
  // A contract file of the key with one contract of the year, number, type and pc that
  // has a document file of its own.
  static void WriteContract(const char* key, int year, int32_t nom, int32_t type, int32_t pc, CTime date = CTime()) {
    _DOG_LIST list;
    list.INN = key;
    list.file = ContractFilePath(key);
    _DOG_REC contract;
    contract.nom = nom;
    contract.type = type;
    contract.pc = pc;
    contract.usl = 1;
    // A default date has time 0 and stands for "not given"; the contract is then dated 1 June of
    // the year.
    contract.data = date.GetTime() ? date : CTime(year, 6, 1, 0, 0, 0);
    // The name is built from the year, number, type and pc, so those fields must be set before
    // this line.
    contract.dfn = ContractDocumentName(contract);
    WriteBytes(NativePath(_dog_patch + contract.dfn), "документ");
    list.dog_v.push_back(contract);
    ASSERT_TRUE(list.SaveContracts());
  }
  static _DOG_REC Contract(const char* key) {
    _DOG_LIST list;
    EXPECT_TRUE(list.LoadContracts(ContractFilePath(key)));
    // at() throws on an empty list, so a contract file that failed to load stops the test instead
    // of reading past the end.
    return list.dog_v.at(0);
  }
  // Raw bytes let a test prove that the file was not rewritten, or that an attribute is absent,
  // without going through the loader.
  std::string PodrInfoBytes() const { return ReadBytes(program.file("podr_info.xml")); }

  TempDir program;
  WinTestDriver driver;
  MessageRecorder boxes;
  SettingsHost host;
};

// "UF|...|" with `values` values, the given ones set (the tag and the empty last field
// make the line's item count values + 2).
std::string UfLine(const char* tag, int values, std::initializer_list<std::pair<int, std::string>> set) {
  // Positions count from 1 and slot 0 is never printed, hence the extra element; a position must
  // not exceed `values`. For example, tag UF with 3 values and position 2 set to x gives
  // "UF||x||", which splits into 5 items.
  std::vector<std::string> v(static_cast<size_t>(values) + 1);
  for (const auto& [at, text] : set) v[static_cast<size_t>(at)] = text;
  std::string line = std::string(tag) + "|";
  for (int i = 1; i <= values; ++i) line += v[static_cast<size_t>(i)] + "|";
  return line + "\r\n";
}

const char kNoticeHeader[] = "FK|TXUF|1|СЭД|\r\nFROM|x|\r\n";

}  // namespace

// The name takes the year from the contract's date. A pc of 0 adds nothing, while 7 adds "_7"
// before the extension.
TEST(SettingsJobsTest, ContractDocumentNames) {
  _DOG_REC contract;
  contract.data = CTime(2021, 3, 1, 0, 0, 0);
  contract.nom = 15;
  contract.type = 2;
  EXPECT_EQ(ContractDocumentName(contract), "2021_15_2.doc");
  contract.pc = 7;
  EXPECT_EQ(ContractDocumentName(contract), "2021_15_2_7.doc");
}

// The number of items in the UF line decides which field holds a requisite. The same orfk_name is
// read from field 12, 13 or 14 when the line has 33, 34 or 35 values, so a fixed position would
// read a neighbouring field in the other forms.
TEST_F(SettingsTest, NoticeRequisitesByLineForm) {
  const struct {
    int values;  // the line's items less the tag and the empty last field
    int field;
    // A pointer to a member lets one loop check a different requisite in each case.
    CString PodrInfo::* requisite;
  } cases[] = {
      {34, 6, &PodrInfo::ubp_ls},       {34, 23, &PodrInfo::ubp_ruk_dol}, {35, 28, &PodrInfo::ubp_isp_tel},
      {33, 12, &PodrInfo::orfk_name},   {34, 13, &PodrInfo::orfk_name},   {35, 14, &PodrInfo::orfk_name},
  };
  for (const auto& c : cases) {
    WriteBytes(program.file("n.uf1"), kNoticeHeader + UfLine("UF", c.values, {{c.field, "значение"}}) +
                                          UfLine("UFPP", 18, {}) +
                                          UfLine("UFPP_N", 12, {{3, "5260000019"}, {4, "526001001"}}));
    _UF_DATA data;
    ASSERT_EQ(ReadNoticeFile(program.file("n.uf1").c_str(), data), NoticeImport::Done);
    PodrInfo info;
    // Seeded so that the check below can tell an empty field copied over the old value from a
    // field that was skipped.
    info.orfk_kod = "прежний";
    EXPECT_EQ(ApplyNoticeRequisites(data, info), NoticeImport::Done);
    EXPECT_EQ(info.*c.requisite, "значение") << c.values << " " << c.field;
    EXPECT_EQ(info.orfk_kod, "");  // copied empty
    EXPECT_EQ(info.inn_ubp, "5260000019");
    EXPECT_EQ(info.kpp_ubp, "526001001");
  }
  // A zipped notice file reads as the plain one.
  const std::string plain = kNoticeHeader + UfLine("UF", 34, {{6, "счет"}}) + UfLine("UFPP", 18, {}) +
                            UfLine("UFPP_N", 12, {});
  // The archive itself carries the .uf1 extension, so the reader has to recognise it by content
  // and not by name.
  WriteTestZip(program.file("z.uf1"), {{"n.uf1", plain}});
  _UF_DATA zipped;
  ASSERT_EQ(ReadNoticeFile(program.file("z.uf1").c_str(), zipped), NoticeImport::Done);
  PodrInfo info;
  ApplyNoticeRequisites(zipped, info);
  EXPECT_EQ(info.ubp_ls, "счет");
}

TEST_F(SettingsTest, ImportRefusesUnequalRecordsAndChangesNothing) {
  // Two UFPP records stand against one UFPP_N; the unequal counts must make the whole import fail.
  WriteBytes(program.file("n.uf1"), kNoticeHeader + UfLine("UF", 34, {{6, "x"}}) + UfLine("UFPP", 18, {}) +
                                        UfLine("UFPP", 18, {}) + UfLine("UFPP_N", 12, {}));
  _PODRINFO.ubp_ls = "прежний";
  OnPage([&](CSettingsDlg& page) {
    // The answers to the question and to the file dialog are set before the click, because the
    // click runs the import through to its end.
    boxes.AnswerTo(
        "Импорт реквизитов.\n\nДля импорта требуется файл СЭД подтвержденных уведомлений (*.UF?).\n\n"
        "После импорта проверьте новые реквизиты.\n\nНезаполненные реквизиты необходимо ввести в ручную!\n\n"
        "Продолжить?",
        IDYES);
    driver.AnswerNextFileDialog(CString(program.file("n.uf1").c_str()));
    D::Click(&page, IDC_ST_IMPORT);
    EXPECT_EQ(boxes.texts.back(), "Ошибка формата!");
    EXPECT_EQ(_PODRINFO.ubp_ls, "прежний");
    // The save button stays hidden because the refused import changed no requisite.
    EXPECT_FALSE(page.m_SaveSubdivision.IsWindowVisible());
  });
}

TEST_F(SettingsTest, SubdivisionJobRenamesTheDocuments) {
  // The three contracts share year, number and type and differ only in pc: 2, 0 and 3. Their
  // document names therefore differ only in the suffix, which is what lets them collide later.
  WriteContract("005260000001", 2019, 4, 1, 2);
  WriteContract("005260000002", 2019, 4, 1, 0);
  WriteContract("005260000003", 2019, 4, 1, 3);
  SubdivisionJob job;
  // Only contracts whose pc equals the selector are changed: the one with 2 becomes 5 and its
  // document is renamed with it, while the one with 0 stays.
  job.selector = 2;
  job.cod = 5;
  job.suf = "НН";
  ApplySubdivisionToContracts(job, nullptr);
  EXPECT_EQ(Contract("005260000001").dfn, "2019_4_1_5.doc");
  EXPECT_EQ(Contract("005260000001").ps, "НН");
  EXPECT_TRUE(FileExists(_dog_patch + "2019_4_1_5.doc"));
  EXPECT_FALSE(FileExists(_dog_patch + "2019_4_1_2.doc"));
  EXPECT_EQ(Contract("005260000002").pc, 0);

  // Three contracts of one number move into one subdivision: the first takes the name,
  // the second keeps its document under its name, the third's has gone.
  job.selector = -1;
  job.cod = 6;
  std::remove(NativePath(_dog_patch + "2019_4_1_3.doc").c_str());
  // Different content for the second document shows whether it was overwritten or swapped with the
  // first one.
  WriteBytes(NativePath(_dog_patch + "2019_4_1.doc"), "второй");
  // All three want the name 2019_4_1_6.doc. The first rename succeeds, the second finds the name
  // taken, and the third has no source file. The last two still get pc 6, keep their old dfn and
  // are listed as failed.
  const BatchOutcome outcome = ApplySubdivisionToContracts(job, nullptr);
  EXPECT_EQ(Contract("005260000001").dfn, "2019_4_1_6.doc");
  EXPECT_EQ(ReadBytes(NativePath(_dog_patch + "2019_4_1_6.doc")), "документ");
  EXPECT_EQ(Contract("005260000002").pc, 6);
  EXPECT_EQ(Contract("005260000002").dfn, "2019_4_1.doc");
  EXPECT_EQ(ReadBytes(NativePath(_dog_patch + "2019_4_1.doc")), "второй");
  EXPECT_EQ(Contract("005260000003").pc, 6);
  EXPECT_EQ(Contract("005260000003").dfn, "2019_4_1_3.doc");  // keeps the name of the file it had
  EXPECT_EQ(outcome.failed,
            (std::vector<CString>{"2019_4_1.doc -> 2019_4_1_6.doc", "2019_4_1_3.doc -> 2019_4_1_6.doc"}));
}

// Another client's contract of the same number in the new subdivision (written by
// another workstation) keeps its document; the moved contract keeps its own.
TEST_F(SettingsTest, SubdivisionJobKeepsTheDocumentOfTheNewName) {
  WriteContract("005260000001", 2019, 4, 1, 2);
  WriteContract("005260000002", 2019, 4, 1, 5);
  // Replaces the content that WriteContract gave this file, so the two documents can be told apart
  // afterwards.
  WriteBytes(NativePath(_dog_patch + "2019_4_1_5.doc"), "чужой документ");
  SubdivisionJob job;
  job.selector = 2;
  job.cod = 5;
  const BatchOutcome outcome = ApplySubdivisionToContracts(job, nullptr);
  EXPECT_EQ(ReadBytes(NativePath(_dog_patch + "2019_4_1_5.doc")), "чужой документ");
  EXPECT_EQ(ReadBytes(NativePath(_dog_patch + "2019_4_1_2.doc")), "документ");
  // The contract moves to the new subdivision even though its document could not be renamed. dfn
  // keeps the old name, so it still points at a file that exists.
  EXPECT_EQ(Contract("005260000001").pc, 5);
  EXPECT_EQ(Contract("005260000001").dfn, "2019_4_1_2.doc");
  EXPECT_EQ(outcome.failed, (std::vector<CString>{"2019_4_1_2.doc -> 2019_4_1_5.doc"}));
}

// A contract file cut in half is left byte for byte and named.
TEST_F(SettingsTest, SubdivisionJobLeavesACutContractFileAndNamesIt) {
  WriteContract("005260000001", 2019, 4, 1, 2);
  const std::string path = NativePath(ContractFilePath("005260000001"));
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path.c_str(), text));
  // Half of a valid file keeps a proper beginning but loses its end, as after an interrupted
  // write.
  const std::string cut = text.substr(0, text.size() / 2);
  ASSERT_TRUE(WriteWholeFile(path.c_str(), cut));
  SubdivisionJob job;
  job.cod = 5;
  const BatchOutcome outcome = ApplySubdivisionToContracts(job, nullptr);
  // The job must not save what it could not read in full: writing back a partly loaded list would
  // lose the remaining contracts.
  ASSERT_TRUE(ReadWholeFile(path.c_str(), text));
  EXPECT_EQ(text, cut);
  ASSERT_EQ(outcome.failed.size(), 1u);
  EXPECT_EQ(outcome.failed[0], "Файл не прочитан и не изменен: " + ContractFilePath("005260000001"));
}

TEST_F(SettingsTest, SubdivisionJobDateLimitsAndHeldFiles) {
  const CTime limit(2020, 3, 1, 0, 0, 0);
  // The contract's date equals the limit exactly, the one date at which including or excluding the
  // boundary matters.
  WriteContract("005260000001", 2020, 1, 1, 0, limit);
  SubdivisionJob job;
  job.cod = 4;
  job.limitDate = limit;
  job.limitMode = 1;
  ApplySubdivisionToContracts(job, nullptr);
  // Mode 1 leaves out a contract dated on the limit itself. Mode 2 takes it, as the last run in
  // this test shows.
  EXPECT_EQ(Contract("005260000001").pc, 0);
  job.limitMode = 2;
  FileLock other;
  // Another lock object holds the contract file, as a second workstation would. The job must list
  // the file as held and leave it alone.
  ASSERT_TRUE(other.Lock(ContractFilePath("005260000001"), "Договоры"));
  const BatchOutcome held = ApplySubdivisionToContracts(job, nullptr);
  EXPECT_EQ(held.held.size(), 1u);
  EXPECT_EQ(Contract("005260000001").pc, 0);
  other.Unlock();
  // The same job repeated after the unlock succeeds, so the earlier run changed nothing because of
  // the lock and not because of the date.
  ApplySubdivisionToContracts(job, nullptr);
  EXPECT_EQ(Contract("005260000001").pc, 4);
}

// Text that is no number counts as selector 0 and not as "all": the contract with pc 0 gets the
// page's code 5, and the one with pc 2 stays.
TEST_F(SettingsTest, SelectorThatIsNotANumberCountsZero) {
  WriteContract("005260000001", 2019, 4, 1, 0);
  WriteContract("005260000002", 2019, 5, 1, 2);
  OnPage([&](CSettingsDlg& page) {
    D::Retype(&page, IDC_ST_SUBDIVISION_SELECTOR, "x");
    boxes.answers = {IDYES};
    D::Click(&page, IDC_ST_APPLY_SUBDIVISION);
    // rfind with position 0 can match only at the start, so this checks the beginning of the
    // message without fixing the rest.
    EXPECT_EQ(boxes.texts.at(0).rfind("Новые параметры ДЛЯ ПОДРАЗДЕЛЕНИЯ № 0 :", 0), 0u);
  });
  EXPECT_EQ(Contract("005260000001").pc, 5);
  EXPECT_EQ(Contract("005260000002").pc, 2);
  EXPECT_TRUE(FileExists(_sprav_patch + "coef.xml"));
}

// The page writes each edit into the global requisites at once, before anything is saved. Closing
// without saving must therefore restore them from podr_info.xml, or later code would use values
// that were never stored.
TEST_F(SettingsTest, UnsavedEditsAreReadBackAndEmptyCodeIsNotWritten) {
  const std::string before = PodrInfoBytes();
  OnPage([&](CSettingsDlg& page) {
    D::Retype(&page, IDC_ST_SUF, "ZZ");
    EXPECT_EQ(_PODRINFO.suf, "ZZ");
    EXPECT_TRUE(page.m_SaveSubdivision.IsWindowVisible());
  });
  EXPECT_EQ(PodrInfoBytes(), before);
  EXPECT_EQ(_PODRINFO.suf, "НН");

  OnPage([&](CSettingsDlg& page) {
    D::Item(&page, IDC_ST_COD)->SetFocus();
    // Selecting the whole text first lets one Backspace empty the field; the code in memory then
    // becomes 0.
    static_cast<CEdit*>(D::Item(&page, IDC_ST_COD))->SetSel(0, -1);
    D::PressKey(&page, VK_BACK);
    EXPECT_EQ(_PODRINFO.cod, 0);
    D::Click(&page, IDC_ST_SAVE_SUBDIVISION);
  });
  // An empty code is left out of the file, not stored as 0. The name check proves that the file
  // was written and that only this attribute is absent.
  EXPECT_EQ(PodrInfoBytes().find("cod="), std::string::npos);
  EXPECT_NE(PodrInfoBytes().find("name="), std::string::npos);
}

// "РПН" takes 200 characters as typed, without a message; a longer stored text shows whole.
TEST_F(SettingsTest, RpnStopsTypingAtItsLimitAndShowsAStoredTextWhole) {
  const CString limit(std::string(200, 'a').c_str());
  OnPage([&](CSettingsDlg& page) {
    D::Retype(&page, IDC_ST_RPN, limit + "bc");
    EXPECT_EQ(D::Text(&page, IDC_ST_RPN), limit);
    EXPECT_EQ(_KOEF_DEFAULT.d_ter_rtn, limit);
  });
  // The streamed text is evaluated only when the check fails, so index 0 is not read from an empty
  // list.
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
  // One character over the limit, 201 in all. The limit applies to typing only: the stored text
  // must not be cut when shown, and a further key must change neither the field nor the stored
  // value.
  _KOEF_DEFAULT.d_ter_rtn = limit + "d";
  OnPage([&](CSettingsDlg& page) {
    EXPECT_EQ(D::Text(&page, IDC_ST_RPN), limit + "d");
    D::Type(&page, IDC_ST_RPN, "e");
    EXPECT_EQ(D::Text(&page, IDC_ST_RPN), limit + "d");
    EXPECT_EQ(_KOEF_DEFAULT.d_ter_rtn, limit + "d");
  });
}

// The bank's correspondent account stands beside its BIC: typed, it is saved with the
// other requisites in podr_info.xml and shown again when the page opens.
TEST_F(SettingsTest, CorrespondentAccountIsStoredWithTheRequisites) {
  OnPage([&](CSettingsDlg& page) {
    D::Retype(&page, IDC_ST_BIK, "042202603");
    D::Retype(&page, IDC_ST_CORR_ACCOUNT, "30101810900000000603");
    D::Click(&page, IDC_ST_SAVE_SUBDIVISION);
  });
  EXPECT_NE(PodrInfoBytes().find("bik_ubp=\"042202603\""), std::string::npos) << PodrInfoBytes();
  EXPECT_NE(PodrInfoBytes().find("kschet_ubp=\"30101810900000000603\""), std::string::npos) << PodrInfoBytes();
  // Loading from disk again shows that the account survives in the file and is not merely left in
  // memory by the page.
  LoadPodrInfo();
  EXPECT_EQ(_PODRINFO.kschet_ubp, "30101810900000000603");
  OnPage([&](CSettingsDlg& page) { EXPECT_EQ(D::Text(&page, IDC_ST_CORR_ACCOUNT), "30101810900000000603"); });
}

TEST_F(SettingsTest, AccountantReadsButOnlyThePathsWork) {
  host.user.rol = ROLE_ACCOUNTANT;
  OnPage([&](CSettingsDlg& page) {
    // Text fields are made read-only and not disabled, while the buttons that apply changes are
    // disabled.
    EXPECT_NE(D::Item(&page, IDC_ST_SUF)->GetStyle() & ES_READONLY, 0u);
    EXPECT_NE(D::Item(&page, IDC_ST_RPN)->GetStyle() & ES_READONLY, 0u);
    EXPECT_FALSE(D::Item(&page, IDC_ST_APPLY_SUBDIVISION)->IsWindowEnabled());
    EXPECT_FALSE(D::Item(&page, IDC_ST_APPLY_USER)->IsWindowEnabled());
    EXPECT_TRUE(D::Item(&page, IDC_ST_PATHS)->IsWindowEnabled());
    D::Click(&page, IDC_ST_PATHS);
    EXPECT_EQ(boxes.texts.back().rfind("Программа: ", 0), 0u);
    // The operation itself refuses, also when its button is reached.
    page.OnBtnFacilityIds();
    EXPECT_EQ(boxes.texts.back(), "Отсутствуют необходимые права.");
  });
}

// The first run gives an ID to the landfill that lacks one and counts the receiver's existing one:
// 1 had, 1 new. The second run finds both and makes none.
TEST_F(SettingsTest, FacilityIdsTwice) {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  _WSO_REC landfill;
  landfill.i = 1;
  subject.polyhon_v = {landfill};
  _WSO_REC receiver;
  receiver.ID_WSO = "есть";
  subject.torg_v = {receiver};
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.push_back(subject);
  OnPage([&](CSettingsDlg& page) {
    D::Click(&page, IDC_ST_FACILITY_IDS);
    EXPECT_EQ(boxes.texts.back(), "_HAVE = 1, _NEW = 1");
    EXPECT_EQ(OKTMO_SPR[0].polyhon_v[0].ID_WSO.GetLength(), 32);
    const std::vector<FindEntry> written = FindFiles(_sprav_patch + "*");
    EXPECT_EQ(written.size(), 2u);  // the landfills and the receivers of the subject
    // Removing the written files lets the second run prove that it writes nothing when no ID is
    // new; a rewrite would bring them back.
    for (const FindEntry& entry : written) std::remove(NativePath(_sprav_patch + entry.name).c_str());
    D::Click(&page, IDC_ST_FACILITY_IDS);
    EXPECT_EQ(boxes.texts.back(), "_HAVE = 2, _NEW = 0");
    EXPECT_TRUE(FindFiles(_sprav_patch + "*").empty());
  });
}

TEST_F(SettingsTest, FacilityIdsThatCouldNotBeWrittenAreNotMade) {
  _SUBJ subject;
  subject.S = 52;
  subject.P = 22;
  _WSO_REC landfill;
  landfill.i = 1;
  subject.polyhon_v = {landfill};
  subject.torg_v = {_WSO_REC()};
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.push_back(subject);
  // The landfills' file cannot be replaced: a folder holds its name.
  CreateFolderTree(_sprav_patch + "p52.xml\\held\\");
  OnPage([&](CSettingsDlg& page) {
    D::Click(&page, IDC_ST_FACILITY_IDS);
    // Only the receiver's ID counts as new. The landfill's file could not be saved, so its ID is
    // cleared again; otherwise memory would hold an ID that is not on disk.
    EXPECT_EQ(boxes.texts.back(), "_HAVE = 0, _NEW = 1");
    EXPECT_TRUE(OKTMO_SPR[0].polyhon_v[0].ID_WSO.IsEmpty());
    EXPECT_EQ(OKTMO_SPR[0].torg_v[0].ID_WSO.GetLength(), 32);
  });
  // The error is looked for among all messages because the summary with the counts comes after it.
  EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(), "Ошибка сохранения справочника polyhon!"), boxes.texts.end());
}

TEST_F(SettingsTest, OutsideLibraryIsCalledOnceFromTheProgramFolder) {
  const std::string log = program.file("rvk.log");
  // The stub library writes its log to the path in this variable, so it must be set before the
  // library is called.
  setenv("VORUN_RVK_LOG", log.c_str(), 1);
  OnPage([&](CSettingsDlg& page) {
    // The first click finds no library in the program folder and reports the error. The second
    // comes after the stub has been copied there.
    D::Click(&page, IDC_ST_IG);
    EXPECT_EQ(boxes.texts.back(), "Err load dll");
    WriteBytes(program.file("rvk.dll"), ReadBytes(VORUN_RVK_STUB));
    D::Click(&page, IDC_ST_IG);
  });
  // Environment variables belong to the whole process, so this one is removed before other tests
  // run.
  unsetenv("VORUN_RVK_LOG");
  const std::string expected = "1|" + std::string(g_ProgramFolder.GetString()) + "|" + _base_patch.GetString() +
                               "|" + _sprav_patch.GetString() + "|1|0\n";
  // The whole log is compared, and it holds a single line: of the two clicks only the second
  // reached the library, and it called it once.
  EXPECT_EQ(ReadBytes(log), expected);
}
