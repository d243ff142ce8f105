// The state-register import window through the test driver: its boxes, the refusals
// before any file is read, the filters over a folder of extracts, the small-business
// subject and marker, "Отмена", and what the payer import is handed and merges.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/codes.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "payments/payer_import.h"
#include "payments/payer_list.h"
#include "payments/windows/dlg_egrul_import.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"
#include "test_support.h"
#include "ui/wait_dlg.h"
#include "workspace/workspace_host.h"

namespace egrul_import_test {

using D = WinTestDriver;

// Records every hand-over to the payer import and merges it as the main window does.
class ImportHost : public IdleWorkspaceHost {
 public:
  ImportHost() : previous_(g_WorkspaceHost) { g_WorkspaceHost = this; }
  ~ImportHost() override { g_WorkspaceHost = previous_; }
  struct Call {
    std::vector<C_org> records;
    int32_t noNew, attrs, docs, marker;
  };
  void ImportPayerRecords(std::vector<C_org> records, int32_t option1, int32_t option2, int32_t option3,
                          int32_t option4) override {
    calls.push_back({records, option1, option2, option3, option4});
    MergeImportedPayers(records, 0, static_cast<uint16_t>(option1), static_cast<uint16_t>(option2),
                        static_cast<uint16_t>(option3), static_cast<uint16_t>(option4));
  }
  std::vector<Call> calls;

 private:
  WorkspaceHost* previous_;
};

// Presses "Отмена" of the wait window at the first pump.
class CancellingRecorder : public MessageRecorder {
 public:
  void PumpMessages() override {
    if (CDialog* wait = driver->Modeless(IDD_WAIT)) D::Click(wait, IDC_WAIT_CANCEL);
  }
  WinTestDriver* driver = nullptr;
};

std::vector<std::string> Inns(const std::vector<C_org>& records) {
  std::vector<std::string> inns;
  for (const C_org& record : records) inns.push_back(record.INN.str());
  return inns;
}

class EgrulImportTest : public ::testing::Test {
 protected:
  EgrulImportTest() {
    StopPayerLoader();
    TakeLoadedPayers();
    SetDefaultFolders(CString(dir.path().c_str()));
    CreateFolderTree(_pl_fact_patch);
    g_Payers.clear();
    g_bPayersLoaded = 1;
  }
  ~EgrulImportTest() override {
    g_Payers.clear();
    g_bPayersLoaded = 0;
  }
  // A folder holding copies of the register fixtures named.
  CString Folder(std::initializer_list<const char*> names) {
    const std::string folder = dir.path() + "extracts";
    CreateFolderTree(folder.c_str());
    for (const char* name : names)
      WriteBytes(folder + "/" + name, ReadBytes(FixturePath(std::string("register/") + name)));
    return folder.c_str();
  }
  // The window opened; act runs in it after the folder was chosen (none for an empty one).
  void Run(const CString& folder, const std::function<void(CDlg_EgrulImport&)>& act) {
    CDlg_EgrulImport window;
    driver.OnModal(IDD_EGRUL_IMPORT, [&](CDialog& shown) {
      if (!folder.IsEmpty()) {
        driver.AnswerNextFolderDialog(folder);
        D::Click(&shown, IDC_EGR_SEL_FOLDER);
      }
      act(static_cast<CDlg_EgrulImport&>(shown));
      shown.EndDialog(IDOK);
    });
    window.DoModal();
  }
  bool WaitShown() const {
    for (UINT id : driver.modelessTemplates)
      if (id == IDD_WAIT) return true;
    return false;
  }

  TempDir dir;
  WinTestDriver driver;
  MessageRecorder boxes;
  ImportHost host;
};

}  // namespace egrul_import_test

using namespace egrul_import_test;

TEST_F(EgrulImportTest, OpensWithItsBoxesAndRefusesBeforeReading) {
  Run("", [&](CDlg_EgrulImport& shown) {
    for (int id : {IDC_EGR_UL, IDC_EGR_IP, IDC_EGR_STAMP, IDC_EGR_OPERATING})
      EXPECT_EQ(shown.IsDlgButtonChecked(id), BST_CHECKED) << id;
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_EGR_NO_NEW), BST_UNCHECKED);
    EXPECT_EQ(D::Text(&shown, IDC_EGR_FOLDER), "");
    D::Click(&shown, IDC_EGR_LOAD);
    D::Type(&shown, IDC_EGR_INN, "1234567890123");
    D::Click(&shown, IDC_EGR_LOAD);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Укажите путь к файлам!", "Слишком длинная строка поиска по ИНН!"}));

  // Thirteen digits are refused before the folder is read; leading zeros do not count.
  boxes.texts.clear();
  const CString folder = Folder({"flat_ip.xml"});
  Run(folder, [&](CDlg_EgrulImport& shown) {
    EXPECT_EQ(D::Text(&shown, IDC_EGR_FOLDER), folder);
    D::Type(&shown, IDC_EGR_INN, "1234567890123");
    D::Click(&shown, IDC_EGR_LOAD);
    EXPECT_FALSE(WaitShown());
    D::Retype(&shown, IDC_EGR_INN, "0001234567894");
    D::Click(&shown, IDC_EGR_LOAD);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Слишком длинная строка поиска по ИНН!"});
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(Inns(host.calls[0].records), std::vector<std::string>{"001234567894"});
}

// The payer list still loading: the loader's refusal before any file is read.
TEST_F(EgrulImportTest, WaitsForNothingWhileThePayersLoad) {
  g_bPayersLoaded = 0;
  Run(Folder({"egrul.xml"}), [](CDlg_EgrulImport& shown) { D::Click(&shown, IDC_EGR_LOAD); });
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Загрузка данных еще не завершена!", 0), 0u);
  EXPECT_FALSE(WaitShown());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(EgrulImportTest, FiltersChooseTheEntries) {
  struct Case {
    const char* what;
    int id;  // the edit typed into, or the box cleared
    const char* text;
    std::vector<std::string> inns;
  };
  // egrul_utf8.xml is egrul.xml saved in UTF-8: it reads alike.
  const Case cases[] = {
      {"operating only", 0, "",
       {"520100123468", "005201001236", "005203007890", "005201001236", "005203007890", "520300789093",
        "770100111290", "001234567894", "005201001236"}},
      {"INN prefix 000123 filters on 123", IDC_EGR_INN, "000123", {"001234567894"}},
      {"index: entries without an address never pass", IDC_EGR_INDEX, "603",
       {"005201001236", "005201001236", "005201001236"}},
      {"address fragment in any case", IDC_EGR_ADDRESS, "кстово", {"005201001236"}},
      {"terminated ones too", IDC_EGR_OPERATING, nullptr,
       {"520100123468", "520200456799", "005201001236", "005202004568", "005203007890", "005201001236",
        "005202004568", "005203007890", "520300789093", "770100111290", "001234567894", "005201001236",
        "005202004568"}},
  };
  const CString folder = Folder({"egrip.xml", "egrul.xml", "flat_ip.xml", "flat_ul.xml", "egrul_utf8.xml"});
  for (const Case& c : cases) {
    host.calls.clear();
    Run(folder, [&](CDlg_EgrulImport& shown) {
      if (c.id && c.text) D::Type(&shown, c.id, c.text);
      if (c.id && !c.text) D::Click(&shown, c.id);
      D::Click(&shown, IDC_EGR_LOAD);
    });
    ASSERT_EQ(host.calls.size(), 1u) << c.what;
    // Files in name order; two files with one INN give two records.
    EXPECT_EQ(Inns(host.calls[0].records), c.inns) << c.what;
    EXPECT_EQ(host.calls[0].marker, 0) << c.what;
  }
  EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(EgrulImportTest, RecordsAndWhatTheImportGets) {
  Run(Folder({"egrul.xml"}), [](CDlg_EgrulImport& shown) {
    D::Click(&shown, IDC_EGR_NO_NEW);
    D::Click(&shown, IDC_EGR_LOAD);
  });
  ASSERT_EQ(host.calls.size(), 1u);
  const ImportHost::Call& call = host.calls[0];
  EXPECT_EQ(call.noNew, 1);
  EXPECT_EQ(call.attrs, 1);
  EXPECT_EQ(call.docs, 0);
  ASSERT_EQ(call.records.size(), 2u);
  const C_org& alpha = call.records[0];
  EXPECT_EQ(alpha.N, "ООО \"АЛЬФА\"");
  EXPECT_EQ(alpha.A, "603000, НИЖЕГОРОДСКАЯ ОБЛ., Г. НИЖНИЙ НОВГОРОД, УЛИЦА МИНИНА,  5, оф. 3,");
  EXPECT_EQ(alpha.OKVED2014, "38.11;38.21");
  EXPECT_EQ(alpha.KPP, "520101001");
  EXPECT_EQ(alpha.OGRN, "1025201000011");
  EXPECT_EQ(alpha.OKOPF, "12300");
  EXPECT_EQ(alpha.RD, Midnight(2002, 7, 21));
  EXPECT_EQ(alpha.msp_mark, 0);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(alpha.DS, Midnight(now.GetYear(), now.GetMonth(), now.GetDay()));
  EXPECT_EQ(call.records[1].N, "ПК \"ГАММА\"");
  EXPECT_TRUE(g_Payers.empty());  // no new payers asked

  // Without the change-date box the records carry none.
  host.calls.clear();
  Run(Folder({"egrul.xml"}), [](CDlg_EgrulImport& shown) {
    D::Click(&shown, IDC_EGR_STAMP);
    D::Click(&shown, IDC_EGR_LOAD);
  });
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].records[0].DS.GetTime(), 0);
  EXPECT_EQ(g_Payers.size(), 2u);
}

TEST_F(EgrulImportTest, SmallBusinessNeedsTheSubject) {
  const CString folder = Folder({"egrul.xml", "msp.xml"});
  Run(folder, [](CDlg_EgrulImport& shown) { D::Click(&shown, IDC_EGR_LOAD); });
  // Also when no entry of the register would pass the INN filter.
  Run(folder, [](CDlg_EgrulImport& shown) {
    D::Type(&shown, IDC_EGR_INN, "999");
    D::Click(&shown, IDC_EGR_LOAD);
  });
  EXPECT_EQ(boxes.texts,
            std::vector<std::string>(2, "Не указан номер субъекта для импорта!"));
  EXPECT_TRUE(host.calls.empty());
}

// With a subject, entries of other regions are skipped while the marker is set; the
// merge then forces the category of the register's own records only, so the other
// registers' records leave a payer's category as it was.
TEST_F(EgrulImportTest, SubjectMarkerAndTheCategoryOfOtherRecords) {
  C_org alpha, delta;
  alpha.INN = "005201001236";
  alpha.PS = 2;
  delta.INN = "005203007890";
  alpha.DS = delta.DS = Midnight(2030, 1, 1);
  g_Payers = {alpha, delta};
  Run(Folder({"egrul.xml", "msp.xml"}), [](CDlg_EgrulImport& shown) {
    D::Type(&shown, IDC_EGR_SUBJECT, "52");
    D::Click(&shown, IDC_EGR_LOAD);
  });
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_EQ(host.calls.size(), 1u);
  const ImportHost::Call& call = host.calls[0];
  EXPECT_EQ(call.marker, 200);
  EXPECT_EQ(Inns(call.records), (std::vector<std::string>{"005201001236", "005203007890", "005203007890"}));
  const C_org& msp = call.records[2];
  EXPECT_EQ(msp.msp_mark, 1);
  EXPECT_EQ(msp.DS.GetTime(), -100);
  EXPECT_EQ(msp.PS, 1);
  EXPECT_EQ(msp.N, "ООО «ДЕЛЬТА»");
  EXPECT_EQ(g_Payers[0].PS, 2);
  EXPECT_EQ(g_Payers[1].PS, 1);
  C_org stored;
  ASSERT_TRUE(stored.Load("005201001236"));
  EXPECT_EQ(stored.PS, 2);
}

// A file of the folder that is no XML document is named and passed over, the others
// read; an XML file of another layout is passed over unsaid.
TEST_F(EgrulImportTest, AFileThatIsNoXmlIsNamedAndPassedOver) {
  const CString folder = Folder({"egrul.xml"});
  const std::string native = folder.str();
  WriteBytes(native + "/broken.xml", "<Файл ИдФайл=\"1\"><Док");
  WriteBytes(native + "/empty.xml", "");
  WriteBytes(native + "/other.xml", "<SPRAV />");
  Run(folder, [](CDlg_EgrulImport& shown) { D::Click(&shown, IDC_EGR_LOAD); });
  const auto passedOver = [&](const char* name) {
    return "Файл выписки реестра не является документом XML и не считывается:\n\n" +
           ShownPath(folder + "\\" + name).str();
  };
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{passedOver("broken.xml"), passedOver("empty.xml")}));
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(Inns(host.calls[0].records), (std::vector<std::string>{"005201001236", "005203007890"}));
}

TEST_F(EgrulImportTest, CancelImportsNothing) {
  CancellingRecorder cancelling;
  cancelling.driver = &driver;
  Run(Folder({"egrul.xml", "flat_ul.xml"}), [](CDlg_EgrulImport& shown) { D::Click(&shown, IDC_EGR_LOAD); });
  EXPECT_TRUE(WaitShown());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(driver.Modeless(IDD_WAIT), nullptr);
  EXPECT_EQ(g_bKeepRunning, 0);
}

// A key that is not all digits never reaches the payer import; the INN check refuses it
// too.
TEST_F(EgrulImportTest, KeyOfOtherCharactersIsSkipped) {
  EXPECT_FALSE(CheckInn("../../../../"));
  Run(Folder({"egrul_bad_inn.xml"}), [](CDlg_EgrulImport& shown) { D::Click(&shown, IDC_EGR_LOAD); });
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_TRUE(host.calls[0].records.empty());
  EXPECT_TRUE(g_Payers.empty());
}
