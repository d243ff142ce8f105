#pragma once
// The set-up of the report tests: a program folder of their own with the regional
// reference, a payment-kind reference in memory, payers in the payer list, a recorder
// of message boxes and of the workbooks the writers show.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_state.h"
#include "payments/payer_list.h"
#include "payments/report_builder.h"
#include "payments/stuff_reference.h"
#include "platform/office/document_viewer.h"
#include "platform/office/office_process.h"
#include "platform/sys/file_system.h"
#include "refbooks/oktmo_spr.h"
#include "reports/register_reports.h"
#include "test_support.h"
#include "xlsx_cells.h"

inline constexpr char kStationary[] = "04811201010016000120";
inline constexpr char kWaste[] = "04811201041016000120";
inline constexpr char kForeign[] = "18211201010016000120";  // a code stuff.xml does not list
// Payer keys and a settlement of the regional reference.
inline constexpr char kA[] = "005260000001";
inline constexpr char kB[] = "005260000002";
inline constexpr char kC[] = "005260000003";
inline constexpr char kSettlement[] = "22607000106";

inline std::vector<std::string> g_shownBooks;
inline void RecordShownBook(const char* path) { g_shownBooks.push_back(path); }

class ReportsTest : public testing::Test {
 protected:
  ReportsTest() : previousViewer_(SetDocumentViewer(RecordShownBook)) {
    RegisterReports();
    SetDefaultFolders(program_.path().c_str());
    CreateFolderTree(_sprav_patch);
    CopyTree(FixturePath("regional").c_str(), _sprav_patch);
    OKTMO_SPR.clear();
    g_StuffReference.kbk = {CodeName{kStationary, "", "Плата за выбросы стационарными объектами", 0},
                            CodeName{kWaste, "", "Плата за размещение отходов", 0}};
    g_Payers.clear();
    SetShownDocumentFolder(program_.path().c_str());
    g_shownBooks.clear();
  }
  ~ReportsTest() override {
    g_Payers.clear();
    g_StuffReference.kbk.clear();
    OKTMO_SPR.clear();
    OfficeProcess::SetMissing(false);
    SetShownDocumentFolder("");
    SetDocumentViewer(previousViewer_);
  }

  static C_org& AddPayer(const char* key, const char* name) {
    C_org payer;
    payer.INN = key;
    payer.N = name;
    g_Payers.push_back(payer);
    return g_Payers.back();
  }
  // A payment of the payer as the payer file's loading leaves it: with its payer's key.
  static PaymentRecord& Pay(C_org& payer, const char* kbk, const char* oktmo, double amount, CTime date) {
    PaymentRecord p;
    p.KB = kbk;
    p.M = oktmo;
    p.DP = amount;
    p.T = date;
    p.PN = static_cast<int32_t>(payer.payments.size() + 1);
    p.N = payer.N;
    p.K = "526001001";
    p.OS = "Плата за НВОС";
    p.plat_inn = payer.INN;
    payer.payments.push_back(p);
    return payer.payments.back();
  }
  // Every payer and kind of 2019.
  static _REP_FILTER Request(int16_t number) {
    _REP_FILTER request;
    request.SetDefaultFlags();
    request.req_no = number;
    request.title = "2019 год";
    request.post_from = Midnight(2019, 1, 1);
    request.post_to = Midnight(2019, 12, 31);
    request.year = 2019;
    return request;
  }

  // The payers of the list written to their files, as the loader would have found them.
  static void SavePayers() {
    for (C_org& payer : g_Payers) ASSERT_TRUE(payer.Save()) << payer.INN.GetString();
  }
  static C_org Stored(const char* key) {
    C_org payer;
    EXPECT_TRUE(payer.Load(key)) << key;
    return payer;
  }
  static std::string FileText(const CString& path) {
    std::string text;
    ReadWholeFile(path, text);
    return text;
  }
  // A payer whose file cannot be written: its name made a link to it (it reads, a save
  // is refused), or a folder in its place while it has none.
  static void BlockSaving(const C_org& payer) {
    const std::string file = NativePath(payer.GetFileName());
    if (!FileExists(file.c_str())) {
      ASSERT_TRUE(CreateFolderTree(payer.GetFileName()));
      return;
    }
    std::filesystem::rename(file, file + ".real");
    std::filesystem::create_symlink(file + ".real", file);
  }
  // The builder the request's collector filled.
  static CReportBuilder Collected(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    return b;
  }
  // The one workbook shown since the test began.
  static std::string Shown() {
    EXPECT_EQ(g_shownBooks.size(), 1u);
    return g_shownBooks.empty() ? std::string() : g_shownBooks.back();
  }
  // The cells of the last workbook shown, as a recipient reads them, and its name.
  static XlsxSheet ShownCells(int sheet = 1) { return XlsxSheet(g_shownBooks.at(g_shownBooks.size() - 1), sheet); }
  static std::string ShownName() { return g_shownBooks.empty() ? std::string() : ShownFileName(g_shownBooks.back()); }
  // The request run as the report engine runs it; the text of the last box.
  std::string Run(const _REP_FILTER& request) {
    CReportBuilder b;
    b.Fill_Rep_Data(request);
    b.Make_Rep();
    return boxes.texts.empty() ? std::string() : boxes.texts.back();
  }

  TempDir program_;
  MessageRecorder boxes;

 private:
  DocumentViewer previousViewer_;
};
