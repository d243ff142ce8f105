// Who may write the books through these pages: one table over the users (nobody, roles,
// ids, the card editor's id from the settings) and every command that writes a book.

#include <gtest/gtest.h>

#include "office/workbook_texts.h"
#include "page_fixture.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/pages/sprav_livn_dlg.h"
#include "refbooks/pages/sprav_voda_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "refbooks/pages/voda_prop_dlg.h"
#include "refbooks/pages/vozduh_prop_dlg.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"

namespace {

// Sheet 1: ПНВ codes 7 and 9 under key 1 (and names "1"); sheet 2: key 1 with code 3 of order 344.
class RightsWorkbook : public WorkbookTexts {
 public:
  // Cells not listed read as empty text, so the data ends after row 2 on the first sheet and after
  // row 1 on the second.
  CString Text(int sheet, const char* cell) override {
    const CString name(cell);
    if (sheet == 1 && name == "A1") return "7";
    if (sheet == 1 && name == "A2") return "9";
    if (sheet == 1 && (name == "B1" || name == "B2")) return "1";
    if (sheet == 2 && name == "A1") return "1";
    if (sheet == 2 && name == "C1") return "3";
    return "";
  }
};
std::unique_ptr<WorkbookTexts> OpenRightsWorkbook(const CString&) { return std::make_unique<RightsWorkbook>(); }

class PageRightsTest : public BookPageTest {
 protected:
  // The order matters: the files are written first, then the settings and tables are read from
  // them. Saving the tables at once brings the files into the writer's own form, without which a
  // mere change of layout would look like a written book.
  PageRightsTest() {
    WriteBook("vozduh.xml", BookText("vozduh", "<E cod=\"301\" name=\"Азота диоксид\" formula=\"NO2\" />\r\n"));
    WriteBook("voda.xml", BookText("voda", "<E ind=\"1\" name=\"Взвешенные вещества\" cod_pnv=\"7\" cod_344=\"3\" />\r\n"));
    WriteBook("voda_livn.xml",
              "<SPRAV><TAB NAME=\"klimat\"><E i=\"1\"/></TAB><TAB NAME=\"fon\"><E i=\"1\"/></TAB>"
              "<TAB NAME=\"livn\"><TERR i=\"1\"><OTRASL i=\"1\"><KONC i=\"1\" k=\"1\"/></OTRASL></TERR></TAB></SPRAV>");
    WriteBook("vorun.ini", "[SPRAV]\r\ncard_user=5\r\n");
    LoadRefBookSettings(g_ProgramFolder);
    // Each book as its writer writes it, so that only a change of its data shows.
    LoadVozduh();
    SaveVozduh();
    LoadVoda();
    SaveVoda();
    LoadVodaLivn();
    SaveVodaLivn();
    previous_ = SetWorkbookTextsOpener(&OpenRightsWorkbook);
    // Stands in for the concentration dialog. It raises the value from the file's 1 to 2 and
    // reports a change confirmed with OK, so a permitted edit alters the file.
    SetLivnKoncEditor([](LivnKonc& row, bool& changed) {
      row.k = 2;
      changed = true;
      return static_cast<int>(IDOK);
    });
  }
  ~PageRightsTest() override {
    SetWorkbookTextsOpener(previous_);
    SetLivnKoncEditor(nullptr);
  }
  // The page is declared before the window that refers to it and so outlives it. Capturing by
  // reference is sound because DoModal returns only after the handler has run.
  template <class Page>
  void OnTab(const std::function<void(Page&)>& action) {
    Page page;
    TabHostDlg window(page);
    driver_.OnModal(TabHostDlg::IDD, [&](CDialog& shown) {
      action(page);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  void EditCard(CWnd& page, UINT cardTemplate) {
    // Queued before the click below, which opens the card. For a user who is refused the card does
    // not open and the handler has nothing to do.
    driver_.OnModal(cardTemplate, [&](CDialog& card) {
      D::Type(&card, 1066, " (изменено)");
      D::Click(&card, IDOK);
    });
    D::Click(&page, 1088);
  }
  void Sinhr(CWnd& page, int command) {
    // The file dialog gets its answer in advance. The named file need not exist, since the opener
    // installed by the constructor ignores the path.
    driver_.AnswerNextFileDialog(CString("/x.xls"));
    page.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
  }

  WorkbookTextsOpener previous_ = nullptr;
};

TEST_F(PageRightsTest, EveryWritingCommandAgainstEveryUser) {
  struct User {
    int32_t id;
    int16_t rol;
  };
  // The pairs keep id and role apart. User 2 as administrator may run the synchronisations but not
  // edit a card; user 5 is the reverse, with two roles that are not the administrator's. User 1
  // appears with and without that role.
  const User users[] = {{0, 0}, {1, ROLE_ADMIN}, {1, ROLE_PNVOS}, {2, ROLE_ADMIN}, {5, ROLE_ACCOUNTANT},
                        {5, ROLE_CONTROL}, {3, ROLE_NORMS}};
  struct Command {
    const char* name;
    const char* book;
    std::function<void()> run;
    std::function<bool(const User&)> allowed;
  };
  auto cardEditor = [](const User& u) { return u.id == 5; };  // the settings name user 5
  // The id is tested as well, because id 0 logs nobody in whatever role is given.
  auto administrator = [](const User& u) { return u.id != 0 && u.rol == ROLE_ADMIN; };
  const Command commands[] = {
      {"air card", "vozduh.xml",
       [&] { OnTab<CSpravVozduhDlg>([&](CSpravVozduhDlg& page) { EditCard(page, IDD_VOZDUH_PROP); }); }, cardEditor},
      {"water card", "voda.xml",
       [&] { OnTab<CSpravVodaDlg>([&](CSpravVodaDlg& page) { EditCard(page, IDD_VODA_PROP); }); }, cardEditor},
      {"Sinhr_344", "voda.xml", [&] { OnTab<CSpravVodaDlg>([&](CSpravVodaDlg& page) { Sinhr(page, 1254); }); },
       administrator},
      {"Sinhr_РНВ", "voda.xml", [&] { OnTab<CSpravVodaDlg>([&](CSpravVodaDlg& page) { Sinhr(page, 1255); }); },
       administrator},
      {"storm-water concentration", "voda_livn.xml",
       [&] {
         OnTab<CSpravLivnDlg>([&](CSpravLivnDlg& page) {
           D::ClickListItem(&page, 1279, 0, 1);
           D::Click(&page, 1281);
         });
       },
       administrator},
  };
  for (const User& user : users) {
    for (const Command& command : commands) {
      LogIn(user.id, user.rol);
      // An earlier permitted command has changed the tables in memory as well as the file. Reading
      // the restored books again gives the next command the original data to change.
      LoadVozduh();
      LoadVoda();
      const std::string before = ReadBook(command.book);
      command.run();
      // The right to write is judged by the bytes of the book alone, so a refusal counts as such
      // only if the file is untouched.
      const bool written = ReadBook(command.book) != before;
      EXPECT_EQ(written, command.allowed(user)) << command.name << ", user " << user.id << " role " << user.rol;
      // Puts the book back after a permitted command. The storm-water value, for instance, returns
      // from 2 to 1 in the file, so the next permitted run shows as a change again.
      WriteBook(command.book, before);
    }
  }
  // The default card editor is user 1.
  WriteBook("vorun.ini", "");
  LoadRefBookSettings(g_ProgramFolder);
  // The same user and role were refused the air card in the table above, while the settings named
  // user 5. Only the setting differs now.
  LogIn(1, ROLE_PNVOS);
  const std::string before = ReadBook("vozduh.xml");
  OnTab<CSpravVozduhDlg>([&](CSpravVozduhDlg& page) { EditCard(page, IDD_VOZDUH_PROP); });
  EXPECT_NE(ReadBook("vozduh.xml"), before);
}

}  // namespace
