// Driver tests of the enterprise documents window: the list and its texts, new documents,
// the windows of the types, deleting, and the document's own file.

#include <filesystem>

#include <gtest/gtest.h>

#include "common/shared_file.h"
#include "documents/settlement/doc_types.h"
#include "documents/settlement/windows/dlg_document.h"
#include "documents/settlement/windows/dlg_enterprise_docs.h"
#include "documents/settlement/windows/dlg_reconciliation_act.h"
#include "documents/settlement/windows/dlg_reconciliation_act_kbk.h"
#include "documents/settlement/windows/peni_dlg.h"
#include "documents/settlement_writers_test.h"
#include "platform/sys/file_system.h"
#include "platform/win/test_driver.h"

namespace {

using D = WinTestDriver;

// Drives the enterprise documents window against list files on disk. SaveList lays the stored
// list, Run opens the window over it with a fixed clock and user, and Saved reads the list anew,
// so a test can compare what the window shows with what it stored. Handlers and answers for
// windows, questions and file dialogs have to be queued before the click that needs them. Where a
// test plays another workstation, it changes the stored data while the window is open, which
// leaves the window's own copy out of date.
class EnterpriseDocs : public WriterTest {
 protected:
  EnterpriseDocs() : savedTypes_(doc_type_v) {
    doc_type_v.clear();
    // Codes 22 and 60, used by tests below, are not in the list, so documents with them count as
    // having no defined type. Code 4 gets a name of its own, which lets the type column be told
    // apart.
    for (int32_t code : {2, 4, 20, 21, 50}) {
      CString name = code == 4 ? "Требование" : "Тип";
      doc_type_v.push_back(DocType{code, code, name, "", "rpn_t2.dot", {}});
    }
    user_.id = 7;
    user_.name = "Иванова";
  }
  ~EnterpriseDocs() override { doc_type_v = savedTypes_; }

  std::string Folder(const char* key = kPayerKey) const { return program_.file("base/Ext/" + std::string(key) + "/"); }
  std::string ListPath(const char* key = kPayerKey) const { return Folder(key) + key + "_doc.xml"; }
  // ASSERT_TRUE returns from the function it stands in, so this returns void, and a failed save
  // does not stop the calling test. Each record gets the list's key, whatever the caller set.
  static void SaveList(std::vector<EnterprisePaymentData> records, const char* key = kPayerKey) {
    DocumentList list;
    list.key = key;
    for (EnterprisePaymentData& r : records) r.key = key;
    list.records = std::move(records);
    ASSERT_TRUE(list.SaveDocList());
  }
  // Loads from disk, never from a window. The result of the load is not looked at, so several
  // callers check the number of records first or use at(0), which throws on an empty list.
  static DocumentList Saved(const char* key = kPayerKey) {
    DocumentList list;
    list.key = key;
    list.LoadDocList("");
    return list;
  }
  // The date 05.03.2019 returns in file names as 050319.
  static EnterprisePaymentData Doc(int32_t id, int32_t type) {
    EnterprisePaymentData doc;
    doc.I = id;
    doc.T = type;
    doc.D = CTime(2019, 3, 5, 0, 0, 0);
    return doc;
  }
  // Document 2 of type 21 of 15.06.2022 whose own file "old.doc" is in the payer's folder.
  void LayDocumentWithOwnFile(const char* key) {
    EnterprisePaymentData doc = Doc(2, 21);
    doc.D = CTime(2022, 6, 15, 0, 0, 0);
    doc.U = 1;
    doc.F = "old.doc";
    SaveList({doc}, key);
    WriteBytes(Folder(key) + "old.doc", "старый");
  }
  // The dialog lives within Run, so what the window holds is checked in act and what it stored by
  // Saved afterwards. The clock is set before DoModal because new documents take their date from
  // it.
  void Run(const std::function<void(CDlg_EnterpriseDocs&)>& act, const char* key = kPayerKey, bool loggedIn = true) {
    CDlg_EnterpriseDocs dialog;
    dialog.m_list.key = key;
    dialog.p_USER = loggedIn ? &user_ : nullptr;
    dialog.now = [] { return CTime(2022, 6, 15, 10, 30, 0); };
    driver_.OnModal(IDD_ENTERPRISE_DOCS, [&](CDialog& shown) {
      act(static_cast<CDlg_EnterpriseDocs&>(shown));
      if (!shown.IsEnded()) shown.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
  }
  static bool Shown(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible(); }
  static std::vector<std::string> Column(CListCtrl& list, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column).str());
    return texts;
  }

  WinTestDriver driver_;
  _USER_REC user_;

 private:
  std::vector<DocType> savedTypes_;
};

TEST_F(EnterpriseDocs, AnEmptyListHidesTheOwnFileControlsAndItsCommandsDoNothing) {
  Run([&](CDlg_EnterpriseDocs& d) {
    EXPECT_EQ(d.m_Docs.GetItemCount(), 0);
    for (int id : {IDC_ED_KEEP_FILE, IDC_ED_FILE, IDC_ED_IMPORT}) EXPECT_FALSE(Shown(d, id)) << id;
    for (int id : {IDC_ED_OLD_DEMAND, IDC_ED_ACT}) EXPECT_FALSE(Shown(d, id)) << id;
    // No handler or answer is queued: with nothing selected these commands must open no window and
    // ask nothing, which the two checks after Run confirm.
    for (int id : {IDC_ED_PROPERTIES, IDC_ED_DELETE, IDC_ED_PRINT}) D::Click(&d, id);
  });
  EXPECT_TRUE(messages_.texts.empty());
  EXPECT_EQ(driver_.modalTemplates, std::vector<UINT>{IDD_ENTERPRISE_DOCS});
}

TEST_F(EnterpriseDocs, AListThatDoesNotReadIsSaidNotShownEmpty) {
  SaveList({Doc(1, 4), Doc(2, 20)});
  const std::string whole = ReadBytes(ListPath());
  // Half of the file is no longer well-formed XML, so the load fails.
  WriteBytes(ListPath(), whole.substr(0, whole.size() / 2));
  Run([&](CDlg_EnterpriseDocs& d) { EXPECT_EQ(d.m_Docs.GetItemCount(), 0); });
  ASSERT_EQ(messages_.texts.size(), 1u);
  EXPECT_EQ(messages_.texts[0], "Список документов не прочитан:\n" + std::string(ShownPath(ListPath().c_str())));
  // The broken file stays byte for byte as it was: an empty list saved over it would lose what is
  // left in it.
  EXPECT_EQ(ReadBytes(ListPath()), whole.substr(0, whole.size() / 2));
}

TEST_F(EnterpriseDocs, TheListShowsPeriodsByTypeAndSelectsTheLastRow) {
  // Types 4 and 50 start their range at the incoming year and quarter when that year is set, here
  // 2019/3; types 20 and 22 ignore it. Type 2 shows year/quarter, and nothing while the quarter is
  // 0. Type 22 has a range though it is not a defined type, so the period goes by the number, not
  // by the type list.
  const struct {
    int32_t type;
    int16_t incomingYear, year, quarter;
    int32_t task;
    const char* period;
    const char* typeText;
  } cases[] = {{4, 0, 0, 0, 0, "2020/1 - 2021/4", "Требование"},
               {4, 2019, 0, 0, 0, "2019/3 - 2021/4", "Требование"},
               {50, 2019, 0, 0, 0, "2019/3 - 2021/4", "Тип"},
               {22, 2019, 0, 0, 0, "2020/1 - 2021/4", "Тип документа не определен!"},
               {20, 2019, 0, 0, 0, "2020/1 - 2021/4", "Тип"},
               {2, 0, 2021, 0, 0, "", "Тип"},
               {2, 0, 2021, 3, 0, "2021/3", "Тип"},
               {60, 0, 0, 0, 0, "", "Тип документа не определен!"},
               {4, 0, 0, 0, 4, "2020/1 - 2021/4", "[4/2022] Требование"}};
  std::vector<EnterprisePaymentData> docs;
  std::vector<std::string> periods, types;
  for (const auto& c : cases) {
    EnterprisePaymentData doc = Doc(static_cast<int32_t>(docs.size() + 1), c.type);
    doc.S_AY = 2020, doc.S_AK = 1, doc.E_AY = 2021, doc.E_AK = 4;
    doc.YSS = c.incomingYear, doc.KSS = 3;
    doc.Y = c.year, doc.K = c.quarter;
    // A task number other than 0 puts [number/year] before the type text: 4 and 2022 give
    // [4/2022].
    doc.T_I = c.task, doc.T_Y = 2022;
    docs.push_back(doc);
    periods.push_back(c.period);
    types.push_back(c.typeText);
  }
  // Nine cases, so the last document is row 8. It alone has an own file, which the selection
  // checks below use.
  docs.back().EI = "45";
  docs.back().O = "Петрова";
  docs.back().U = 1;
  docs.back().F = "act.doc";
  SaveList(docs);
  Run([&](CDlg_EnterpriseDocs& d) {
    EXPECT_EQ(Column(d.m_Docs, 3), periods);
    EXPECT_EQ(Column(d.m_Docs, 4), types);
    EXPECT_EQ(d.m_Docs.GetItemText(8, 1), "45");
    EXPECT_EQ(d.m_Docs.GetItemText(8, 2), "05.03.2019");
    EXPECT_EQ(d.m_Docs.GetItemText(8, 6), "Петрова");
    // The last document is selected and its own file shows at once.
    EXPECT_EQ(d.m_Docs.GetSelected(), 8);
    EXPECT_EQ(d.m_nSelected, 8);
    for (int id : {IDC_ED_KEEP_FILE, IDC_ED_FILE, IDC_ED_IMPORT}) EXPECT_TRUE(Shown(d, id)) << id;
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ED_KEEP_FILE), BST_CHECKED);
    EXPECT_EQ(D::Text(&d, IDC_ED_FILE), "act.doc");
    D::ClickListItem(&d, IDC_ED_LIST, 0, 1);
    EXPECT_TRUE(Shown(d, IDC_ED_KEEP_FILE));
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ED_KEEP_FILE), BST_UNCHECKED);
    EXPECT_FALSE(Shown(d, IDC_ED_FILE));
    EXPECT_FALSE(Shown(d, IDC_ED_IMPORT));
  });
}

TEST_F(EnterpriseDocs, ANewDocumentTakesItsDefaultsAndIsKeptOnlyWhenSaved) {
  // The name is stored with spaces around it, and the new document gets it trimmed: "ООО Ромашка".
  SavePayer({Payment(kStac, 100, 2021, 1)}, "  ООО Ромашка ");
  std::vector<EnterprisePaymentData> seen;
  const auto take = [&](int ending) {
    // ending is copied because the handler runs after take has returned; seen outlives both and is
    // held by reference.
    driver_.OnModal(IDD_RECONCILIATION_ACT_KBK, [&, ending](CDialog& shown) {
      auto& act = static_cast<CDlg_ReconciliationActKbk&>(shown);
      // The copy is taken before the click, so it holds the defaults as the window received them.
      seen.push_back(act.m_doc);
      EXPECT_TRUE(act.m_bNewDoc);
      D::Click(&act, ending);
    });
  };
  Run([&](CDlg_EnterpriseDocs& d) {
    take(IDCANCEL);
    D::Click(&d, IDC_ED_NEW_KBK_ACT);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 0);
    take(IDOK);
    D::Click(&d, IDC_ED_NEW_KBK_ACT);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 1);
    EXPECT_EQ(d.m_Docs.GetSelected(), 0);
  });
  ASSERT_EQ(seen.size(), 2u);
  // seen[0] is from the cancelled window, so its defaults owe nothing to saving. The id is 1
  // because the list was still empty.
  const EnterprisePaymentData& doc = seen[0];
  EXPECT_EQ(doc.key, kPayerKey);
  EXPECT_EQ(doc.I, 1);
  EXPECT_EQ(doc.T, 21);
  EXPECT_EQ(doc.G, 21);
  EXPECT_EQ(doc.PTS, 1);
  EXPECT_EQ(doc.UPP, 1);
  EXPECT_EQ(doc.DET_OB, 1);
  EXPECT_EQ(doc.C, 7);
  EXPECT_EQ(doc.O, "Иванова");
  EXPECT_EQ(doc.N, "ООО Ромашка");
  EXPECT_EQ(doc.D, CTime(2022, 6, 15, 10, 30, 0));
  const DocumentList saved = Saved();
  ASSERT_EQ(saved.records.size(), 1u);
  EXPECT_EQ(saved.records[0].T, 21);
  EXPECT_EQ(saved.records[0].O, "Иванова");
}

TEST_F(EnterpriseDocs, ANewDocumentCancelledWritesNothingAndNeedsALoggedInUser) {
  driver_.OnModal(IDD_RECONCILIATION_ACT, [](CDialog& shown) { D::Click(&shown, IDCANCEL); });
  // Cancel on a new reconciliation act asks before leaving although nothing was typed.
  messages_.AnswerTo("Данные изменены!\n\nВыйти без сохранения изменений?", IDYES);
  Run([&](CDlg_EnterpriseDocs& d) { D::Click(&d, IDC_ED_NEW_ACT); });
  EXPECT_FALSE(std::filesystem::exists(ListPath()));
  messages_.texts.clear();
  // No user is set, so the command is refused before a window opens; the template list shows one
  // act window, from the first run.
  Run([&](CDlg_EnterpriseDocs& d) { D::Click(&d, IDC_ED_NEW_DEMAND); }, kPayerKey, false);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
  EXPECT_EQ(driver_.modalTemplates,
            (std::vector<UINT>{IDD_ENTERPRISE_DOCS, IDD_RECONCILIATION_ACT, IDD_ENTERPRISE_DOCS}));
  EXPECT_FALSE(std::filesystem::exists(ListPath()));
}

TEST_F(EnterpriseDocs, PropertiesOpenTheWindowOfTheTypeAndKeepItsChanges) {
  SavePayer({});
  // Types and windows: 2 opens the document card, 20 the act, 21 and 4 the KBK act, 50 the
  // penalties, and 60 no window but a message.
  SaveList({Doc(1, 2), Doc(2, 20), Doc(3, 21), Doc(4, 4), Doc(5, 50), Doc(6, 60)});
  driver_.OnModal(IDD_DOCUMENT, [](CDialog& shown) {
    D::Retype(&shown, IDC_DC_NUMBER, "17/2023");
    D::Click(&shown, IDOK);
  });
  // One handler serves one showing, so the KBK act is queued twice.
  for (UINT id : {UINT(IDD_RECONCILIATION_ACT), UINT(IDD_RECONCILIATION_ACT_KBK), UINT(IDD_RECONCILIATION_ACT_KBK),
                  UINT(IDD_PENALTIES)})
    driver_.OnModal(id, [](CDialog& shown) { D::Click(&shown, IDCANCEL); });
  Run([&](CDlg_EnterpriseDocs& d) {
    for (int row = 0; row < 6; ++row) {
      D::ClickListItem(&d, IDC_ED_LIST, row, 1);
      D::Click(&d, IDC_ED_PROPERTIES);
      EXPECT_EQ(d.m_Docs.GetSelected(), row);
    }
    EXPECT_EQ(d.m_Docs.GetItemText(0, 1), "17/2023");
    // Row 5, of the undefined type 60, is still selected. Its properties gave the first message,
    // printing it gives the second.
    D::Click(&d, IDC_ED_PRINT);
  });
  EXPECT_EQ(driver_.modalTemplates,
            (std::vector<UINT>{IDD_ENTERPRISE_DOCS, IDD_DOCUMENT, IDD_RECONCILIATION_ACT, IDD_RECONCILIATION_ACT_KBK,
                               IDD_RECONCILIATION_ACT_KBK, IDD_PENALTIES}));
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"Тип документа не определен!", "Ошибка позиционирования в векторе!"}));
  EXPECT_EQ(Saved().records[0].EI, "17/2023");
}

TEST_F(EnterpriseDocs, DeletingTheMiddleOfThreeRetiresItsFile) {
  EnterprisePaymentData middle = Doc(2, 20);
  middle.F = "act2.doc";
  SaveList({Doc(1, 20), middle, Doc(3, 20)});
  WriteBytes(Folder() + "act2.doc", "акт");
  Run([&](CDlg_EnterpriseDocs& d) {
    D::ClickListItem(&d, IDC_ED_LIST, 1, 1);
    messages_.answers = {IDNO};
    D::Click(&d, IDC_ED_DELETE);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 3);
    D::ClickListItem(&d, IDC_ED_LIST, 1, 1);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_DELETE);
    // Column 0 is the row number, counted anew from 0, while the stored documents keep their ids 1
    // and 3.
    EXPECT_EQ(Column(d.m_Docs, 0), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(d.m_Docs.GetSelected(), 1);
  });
  const DocumentList saved = Saved();
  ASSERT_EQ(saved.records.size(), 2u);
  EXPECT_EQ(saved.records[0].I, 1);
  EXPECT_EQ(saved.records[1].I, 3);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "act2.doc"));
  EXPECT_EQ(messages_.texts, std::vector<std::string>(2, "Удалить документ?"));
}

TEST_F(EnterpriseDocs, TheOwnFileBoxAsksAndNamesOrRetiresTheFile) {
  SaveList({Doc(3, 21)});
  // The name is made of the key, the id 3, the date 05.03.2019 as 050319, the type 21 and a
  // closing 0.
  const std::string base = std::string(kPayerKey) + "_3_050319_21_0.doc";
  Run([&](CDlg_EnterpriseDocs& d) {
    messages_.answers = {IDNO};
    D::Click(&d, IDC_ED_KEEP_FILE);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ED_KEEP_FILE), BST_UNCHECKED);
    EXPECT_EQ(d.m_list.records[0].U, 0);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_KEEP_FILE);
    EXPECT_TRUE(Shown(d, IDC_ED_FILE));
    EXPECT_TRUE(Shown(d, IDC_ED_IMPORT));
    EXPECT_EQ(D::Text(&d, IDC_ED_FILE), base.c_str());
    EXPECT_EQ(Saved().records[0].F, base.c_str());
    EXPECT_EQ(Saved().records[0].U, 1);
  });
  // A real file stands under the name from here on, so clearing the box has something to set
  // aside.
  WriteBytes(Folder() + base, "свой документ");  // as the office saved it
  Run([&](CDlg_EnterpriseDocs& d) {
    messages_.answers = {IDNO};
    D::Click(&d, IDC_ED_KEEP_FILE);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ED_KEEP_FILE), BST_CHECKED);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_KEEP_FILE);
    EXPECT_FALSE(Shown(d, IDC_ED_FILE));
    EXPECT_FALSE(Shown(d, IDC_ED_IMPORT));
  });
  EXPECT_EQ(Saved().records[0].U, 0);
  EXPECT_TRUE(Saved().records[0].F.IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(Folder() + base)) << "set aside";
  // Questions 0 and 1 belong to checking the box in the first run, so 2 is the first one about
  // clearing it.
  EXPECT_EQ(messages_.texts[2], "Удаление сохраненного файла документа.\n\nПродолжить?");
}

TEST_F(EnterpriseDocs, ImportCopiesAFileOfADocumentKindUnderTheBaseName) {
  const char key[] = "000000004567";
  LayDocumentWithOwnFile(key);
  WriteBytes(program_.file("letter.odt"), "письмо");
  WriteBytes(program_.file("notes.txt"), "заметки");
  // The new name is built from the document, with id 2, date 150622 and type 21, and takes its
  // extension from the chosen file.
  const std::string target = "000000004567_2_150622_21_0.odt";
  // The refused files come first: they leave old.doc in place for the next case, while the
  // accepted one removes it. gone.odt is never written, so its copying fails.
  const struct {
    const char* chosen;
    const char* message;
  } cases[] = {{"notes.txt", "Недопустимый тип файла документа!\n\nДопускаются файлы .doc, .docx, .odt, .rtf, .xls, "
                             ".xlsx, .ods и .pdf."},
               {"gone.odt", "Не удалось скопировать файл документа!"},
               {"letter.odt", nullptr}};
  for (const auto& c : cases) {
    messages_.texts.clear();
    driver_.AnswerNextFileDialog(CString(program_.file(c.chosen).c_str()));
    Run([&](CDlg_EnterpriseDocs& d) {
      D::Click(&d, IDC_ED_IMPORT);
      EXPECT_EQ(D::Text(&d, IDC_ED_FILE), c.message ? "old.doc" : target.c_str()) << c.chosen;
    }, key);
    EXPECT_EQ(messages_.texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    const EnterprisePaymentData saved = Saved(key).records.at(0);
    EXPECT_EQ(saved.F, c.message ? "old.doc" : target.c_str()) << c.chosen;
    EXPECT_EQ(saved.U, 1);
    EXPECT_EQ(std::filesystem::exists(Folder(key) + "old.doc"), c.message != nullptr) << c.chosen;
  }
  EXPECT_EQ(ReadBytes(Folder(key) + target), "письмо");
  EXPECT_FALSE(std::filesystem::exists(Folder(key) + target + ".part")) << "no partial copy is left";
}

// Another workstation imported its file as the same document's own file after this
// window read the list: that file stays, this import is refused and said, and the
// former file keeps its place.
TEST_F(EnterpriseDocs, ImportOverAnotherWorkstationsImportIsRefused) {
  const char key[] = "000000004567";
  LayDocumentWithOwnFile(key);
  const std::string target = Folder(key) + "000000004567_2_150622_21_0.odt";
  // The file appears under the target name without a change to the list, so the window's document
  // still names old.doc.
  WriteBytes(target, "другое рабочее место");
  WriteBytes(program_.file("letter.odt"), "письмо");
  driver_.AnswerNextFileDialog(CString(program_.file("letter.odt").c_str()));
  Run([&](CDlg_EnterpriseDocs& d) {
    D::Click(&d, IDC_ED_IMPORT);
    EXPECT_EQ(D::Text(&d, IDC_ED_FILE), "old.doc");
  }, key);
  EXPECT_EQ(messages_.texts, std::vector<std::string>{ChangedElsewhereText("Файл документа", target.c_str()).str()});
  EXPECT_EQ(ReadBytes(target), "другое рабочее место");
  EXPECT_EQ(ReadBytes(Folder(key) + "old.doc"), "старый");
  EXPECT_EQ(Saved(key).records.at(0).F, "old.doc");
  // A refused import leaves no partial copy behind either.
  EXPECT_TRUE(FindFiles((Folder(key) + "*.part").c_str()).empty());
}

// Another workstation imported its file under the same name (the document's own file
// was already an .odt) after this window read the list: the import here, clearing the
// box and deleting the document each keep that file and say so; the window then knows
// the file, and a second import sets it aside.
TEST_F(EnterpriseDocs, AnotherWorkstationsFileUnderTheSameNameIsKept) {
  const char key[] = "000000004567";
  const std::string name = "000000004567_2_150622_21_0.odt", target = Folder(key) + name;
  WriteBytes(program_.file("letter.odt"), "письмо");
  // Each command starts from an emptied folder, a fresh list and the former file, since the one
  // before it has changed them.
  for (const int command : {IDC_ED_IMPORT, IDC_ED_KEEP_FILE, IDC_ED_DELETE}) {
    std::filesystem::remove_all(Folder(key));
    EnterprisePaymentData doc = Doc(2, 21);
    doc.D = CTime(2022, 6, 15, 0, 0, 0);
    doc.U = 1;
    doc.F = name.c_str();
    SaveList({doc}, key);
    WriteBytes(target, "прежний");
    messages_.texts.clear();
    Run([&](CDlg_EnterpriseDocs& d) {
      DocumentList other = Saved(key);
      // Saved loaded the list without this flag, so it is loaded again with the flag set before
      // ChangeOwnFile is called.
      other.knows_own_files = true;
      other.LoadDocList("");
      const std::string theirs = "другое рабочее место";
      bool gone = false;
      FileStamp found;
      // The same record goes in as old and new, so the bytes of the file change while its name
      // stays; the name alone cannot tell the window that the file is another one.
      ASSERT_TRUE(other.ChangeOwnFile(other.records[0], other.records[0], true, &theirs, gone, found));
      messages_.answers = {IDYES};
      driver_.AnswerNextFileDialog(CString(program_.file("letter.odt").c_str()));
      D::Click(&d, command);
      // Clearing the box and deleting have nothing to repeat; the second import needs a file
      // answer of its own.
      if (command != IDC_ED_IMPORT) return;
      driver_.AnswerNextFileDialog(CString(program_.file("letter.odt").c_str()));
      D::Click(&d, IDC_ED_IMPORT);
      EXPECT_EQ(ReadBytes(target), "письмо") << "the second import sets the file said aside";
    }, key);
    const std::string said = ChangedElsewhereText("Файл документа", target.c_str()).str();
    ASSERT_FALSE(messages_.texts.empty()) << command;
    // The last message is compared because deleting and clearing ask a question first.
    EXPECT_EQ(messages_.texts.back(), said) << command;
    if (command == IDC_ED_IMPORT) continue;
    EXPECT_EQ(ReadBytes(target), "другое рабочее место") << command;
    // Deleting still removes the record, although the other workstation's file stays in the
    // folder.
    EXPECT_EQ(Saved(key).records.size(), command == IDC_ED_DELETE ? 0u : 1u);
    if (command == IDC_ED_KEEP_FILE) {
      EXPECT_EQ(Saved(key).records[0].F, name.c_str());
    }
  }
}

// Another workstation changes the list while the window is open: what it added stays
// through this window's new document, properties and deletion, and a document it
// deleted is said to be gone.
TEST_F(EnterpriseDocs, ChangesGoToTheListAsAnotherWorkstationLeftIt) {
  SavePayer({Payment(kStac, 100, 2021, 1)});
  SaveList({Doc(1, 2), Doc(2, 2)});
  // Loads a list of its own at each call, so the change starts from what the window last stored.
  auto elsewhere = [](const std::function<void(std::vector<EnterprisePaymentData>&)>& change) {
    DocumentList other = Saved();
    ASSERT_TRUE(other.ChangeDocList([&](std::vector<EnterprisePaymentData>& records) {
      change(records);
      return true;
    }));
  };
  driver_.OnModal(IDD_RECONCILIATION_ACT_KBK, [](CDialog& shown) { D::Click(&shown, IDOK); });
  driver_.OnModal(IDD_DOCUMENT, [](CDialog& shown) {
    D::Retype(&shown, IDC_DC_NUMBER, "17/2023");
    D::Click(&shown, IDOK);
  });
  Run([&](CDlg_EnterpriseDocs& d) {
    // Stored ids: 1, 2 and the added 3. The new act must take 4, and the window then shows four
    // rows.
    elsewhere([](std::vector<EnterprisePaymentData>& records) { records.push_back(Doc(3, 21)); });
    D::Click(&d, IDC_ED_NEW_KBK_ACT);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 4) << "the other document is shown too";
    // With 5 added and 1 deleted the file holds 2, 3, 4 and 5: four rows again.
    elsewhere([](std::vector<EnterprisePaymentData>& records) { records.push_back(Doc(5, 21)); });
    D::ClickListItem(&d, IDC_ED_LIST, 0, 1);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_DELETE);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 4);
    // Document 2 goes from the file while the window still shows it in row 0. Properties finds it
    // gone, and three rows remain: 3, 4 and 5.
    elsewhere([](std::vector<EnterprisePaymentData>& records) { records.erase(records.begin()); });
    D::ClickListItem(&d, IDC_ED_LIST, 0, 1);
    D::Click(&d, IDC_ED_PROPERTIES);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 3) << "the list as the file holds it";
  });
  std::vector<int32_t> ids;
  for (const EnterprisePaymentData& r : Saved().records) ids.push_back(r.I);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(messages_.texts.back(), "Документ удален на другом рабочем месте.");
}

// Another workstation deletes the document the window shows, the payer's last, and adds
// one of the same type: the new one takes a new id, so neither "Удалить" nor "Свойства"
// of the window reaches it; each says the shown one is gone and changes nothing.
TEST_F(EnterpriseDocs, AStaleWindowNeverReachesTheDocumentAddedInItsPlace) {
  SaveList({Doc(1, 2), Doc(2, 2)});
  driver_.OnModal(IDD_DOCUMENT, [](CDialog& shown) {
    D::Retype(&shown, IDC_DC_NUMBER, "17/2023");
    D::Click(&shown, IDOK);
  });
  const char* const gone = "Документ удален на другом рабочем месте.";
  for (const int button : {IDC_ED_DELETE, IDC_ED_PROPERTIES}) {
    // Both buttons meet the same start: ids 1 and 2, with the window on row 1.
    SaveList({Doc(1, 2), Doc(2, 2)});
    messages_.texts.clear();
    Run([&](CDlg_EnterpriseDocs& d) {
      D::ClickListItem(&d, IDC_ED_LIST, 1, 1);
      DocumentList other = Saved();
      ASSERT_TRUE(other.ChangeDocList([](std::vector<EnterprisePaymentData>& records) {
        records.pop_back();
        return true;
      }));
      ASSERT_TRUE(other.ChangeStoredList([](DocumentList& stored) {
        // IssueDocId gives 3, not the freed 2. Were 2 used again, the window, which goes by the
        // id, would delete or edit the new document.
        EnterprisePaymentData added = Doc(stored.IssueDocId(), 2);
        added.EI = "другое";
        stored.records.push_back(added);
        return true;
      }));
      messages_.answers = {IDYES};
      D::Click(&d, button);
      EXPECT_EQ(Column(d.m_Docs, 1), (std::vector<std::string>{"", "другое"})) << "the list as the file holds it";
    });
    const DocumentList stored = Saved();
    ASSERT_EQ(stored.records.size(), 2u) << button;
    EXPECT_EQ(stored.records[1].I, 3);
    EXPECT_EQ(stored.records[1].EI, "другое") << button;
    EXPECT_EQ(messages_.texts.back(), gone) << button;
  }
}

// Another workstation changes the document the window shows: "Удалить" from the older
// copy leaves it as the other left it, says so and shows the list as the file holds it.
TEST_F(EnterpriseDocs, ADocumentChangedElsewhereIsNotDeletedFromAnOlderCopy) {
  SaveList({Doc(1, 2), Doc(2, 2)});
  Run([&](CDlg_EnterpriseDocs& d) {
    D::ClickListItem(&d, IDC_ED_LIST, 1, 1);
    DocumentList other = Saved();
    // The change comes after the row was selected, so the window holds the document without the
    // number and the file has it with one.
    ASSERT_TRUE(other.ChangeDocList([](std::vector<EnterprisePaymentData>& records) {
      records[1].EI = "там";
      return true;
    }));
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_DELETE);
    EXPECT_EQ(Column(d.m_Docs, 1), (std::vector<std::string>{"", "там"})) << "the list as the file holds it";
  });
  const DocumentList stored = Saved();
  ASSERT_EQ(stored.records.size(), 2u);
  EXPECT_EQ(stored.records[1].EI, "там");
  // The comparison with the stored document follows the answer, so the question is still asked.
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Удалить документ?",
                                                       "Документ изменен на другом рабочем месте и не удален."}));
}

// Another workstation sets the stage and an own file of the document the window shows,
// and its number: OK in the document's window then stores only the number it typed, and
// the stage and the own file stay.
TEST_F(EnterpriseDocs, PropertiesStoreOnlyTheFieldsTheWindowChanged) {
  SaveList({Doc(1, 2)});
  driver_.OnModal(IDD_DOCUMENT, [](CDialog& shown) {
    D::Retype(&shown, IDC_DC_NUMBER, "17/2023");
    D::Click(&shown, IDOK);
  });
  Run([&](CDlg_EnterpriseDocs& d) {
    // The other copy is stored after the window has read its list, so the window knows neither the
    // stage nor the file, and not the number 16/2023.
    DocumentList other = Saved();
    ASSERT_TRUE(other.ChangeDocList([](std::vector<EnterprisePaymentData>& records) {
      records[0].ET = 3;
      records[0].U = 1;
      records[0].F = "own.doc";
      records[0].EI = "16/2023";
      return true;
    }));
    D::Click(&d, IDC_ED_PROPERTIES);
    EXPECT_EQ(D::Text(&d, IDC_ED_FILE), "own.doc") << "the window shows the document as stored";
  });
  const EnterprisePaymentData stored = Saved().records.at(0);
  // Both sides changed the number, and the one stored last wins; the stage and the file differ
  // from the window's copy but were not edited there, so they are kept from the list file.
  EXPECT_EQ(stored.EI, "17/2023");
  EXPECT_EQ(stored.ET, 3);
  EXPECT_EQ(stored.U, 1);
  EXPECT_EQ(stored.F, "own.doc");
  EXPECT_TRUE(messages_.texts.empty());
}

// A list whose lock file cannot be made (a folder at its name) is said at once and
// stays as stored.
TEST_F(EnterpriseDocs, AListWhoseLockCannotBeMadeIsSaid) {
  SaveList({Doc(1, 2)});
  const std::string stored = ReadBytes(ListPath());
  // A folder at the lock's name keeps a file of that name from being made, whatever the rights of
  // the user running the test.
  std::filesystem::create_directory(ListPath() + "_lock");
  Run([&](CDlg_EnterpriseDocs& d) {
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_DELETE);
    // The failed delete must not take the row out of the window while the document is still
    // stored.
    EXPECT_EQ(d.m_Docs.GetItemCount(), 1);
  });
  EXPECT_EQ(messages_.texts,
            (std::vector<std::string>{"Удалить документ?", "Файл недоступен для записи: " + NativePath(Saved().DocListFileName())}));
  EXPECT_EQ(ReadBytes(ListPath()), stored);
}

// A list that cannot be saved (its name a link) keeps the window's documents and the
// own file, and says so.
TEST_F(EnterpriseDocs, AFailedSaveIsSaidAndLeavesTheDocumentAndItsFile) {
  EnterprisePaymentData doc = Doc(1, 20);
  doc.U = 1;
  doc.F = "act1.doc";
  SaveList({doc});
  WriteBytes(Folder() + "act1.doc", "акт");
  const std::string real = Folder() + "real.xml";
  // Through the link the list still reads, so the window shows the document, but the save refuses
  // a link.
  std::filesystem::rename(ListPath(), real);
  std::filesystem::create_symlink(real, ListPath());
  const std::string stored = ReadBytes(real);
  const std::string failed = "Список документов не записан:\n" + ShownPath(Saved().DocListFileName()).str();
  WriteBytes(program_.file("letter.odt"), "письмо");
  driver_.AnswerNextFileDialog(CString(program_.file("letter.odt").c_str()));
  Run([&](CDlg_EnterpriseDocs& d) {
    // Three commands in turn fail at the same save: delete, clearing the box, and import. The
    // import asks nothing, so it gets no answer, just the file chosen before Run.
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_DELETE);
    EXPECT_EQ(d.m_Docs.GetItemCount(), 1);
    messages_.answers = {IDYES};
    D::Click(&d, IDC_ED_KEEP_FILE);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ED_KEEP_FILE), BST_CHECKED);
    D::Click(&d, IDC_ED_IMPORT);
    EXPECT_EQ(D::Text(&d, IDC_ED_FILE), "act1.doc");
  });
  EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Удалить документ?", failed,
                                                       "Удаление сохраненного файла документа.\n\nПродолжить?", failed,
                                                       failed}));
  EXPECT_EQ(ReadBytes(real), stored);
  EXPECT_EQ(ReadBytes(Folder() + "act1.doc"), "акт");
  // No copy may stay under the new name, since the stored document still names act1.doc.
  EXPECT_FALSE(std::filesystem::exists(Folder() + std::string(kPayerKey) + "_1_050319_20_0.odt"));
}

// A document the list file does not take (it does not read) keeps its window with what
// was typed; once the file reads again the same OK stores it. So does a changed one.
TEST_F(EnterpriseDocs, ADocumentTheListDoesNotTakeKeepsItsWindow) {
  SavePayer({});
  SaveList({Doc(1, 21)});
  const std::string unread = "Список документов не прочитан:\n" + std::string(ShownPath(ListPath().c_str()));
  // The second pass builds on the first: the new document has made the list two long, and changing
  // document 1 leaves it at two.
  for (bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "new" : "properties");
    const std::string whole = ReadBytes(ListPath());
    messages_.texts.clear();
    driver_.OnModal(IDD_RECONCILIATION_ACT_KBK, [&](CDialog& shown) {
      D::Retype(&shown, IDC_RK_NUMBER, "17/2023");
      // The list is cut short with the window already open, so opening succeeds and it is OK that
      // meets the unreadable file.
      WriteBytes(ListPath(), whole.substr(0, whole.size() / 2));
      D::Click(&shown, IDOK);
      EXPECT_EQ(messages_.texts, std::vector<std::string>{unread});
      ASSERT_FALSE(shown.IsEnded());
      EXPECT_EQ(D::Text(&shown, IDC_RK_NUMBER), "17/2023");
      WriteBytes(ListPath(), whole);
      D::Click(&shown, IDOK);
      EXPECT_TRUE(shown.IsEnded());
    });
    Run([&](CDlg_EnterpriseDocs& d) {
      D::ClickListItem(&d, IDC_ED_LIST, 0, 1);
      D::Click(&d, isNew ? IDC_ED_NEW_KBK_ACT : IDC_ED_PROPERTIES);
      EXPECT_EQ(d.m_Docs.GetItemText(isNew ? 1 : 0, 1), "17/2023");
    });
    const DocumentList saved = Saved();
    ASSERT_EQ(saved.records.size(), 2u);
    EXPECT_EQ(saved.records[isNew ? 1 : 0].EI, "17/2023");
  }
}

TEST_F(EnterpriseDocs, NoNewDocumentPastTheLargestId) {
  // 2147483647 is the largest int32_t, so the next id would overflow. The command stops before the
  // act's window opens.
  SaveList({Doc(2147483647, 20)});
  Run([&](CDlg_EnterpriseDocs& d) { D::Click(&d, IDC_ED_NEW_ACT); });
  EXPECT_EQ(messages_.texts, std::vector<std::string>{kNoFreeDocId});
  EXPECT_EQ(driver_.modalTemplates, std::vector<UINT>{IDD_ENTERPRISE_DOCS});
}

}  // namespace
