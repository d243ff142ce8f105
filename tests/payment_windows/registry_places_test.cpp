// The registry's subject and district, and its OKTMO and task criteria.

#include "registry_test_support.h"

#include "refbooks/coef_ref.h"
#include "ui/list_window.h"
#include "ui/ref_book_host_dlg.h"

namespace {

using D = WinTestDriver;

// Adds a subject file and one district file to the data tree of RegistryTest. The base constructor
// has run before this body, so the default folders already point at dir when the files are
// written, and the windows that a test opens later find them there.
class RegistryPlaces : public RegistryTest {
 protected:
  RegistryPlaces() {
    // The names are spelled as byte escapes, so the bytes written do not depend on the encoding of
    // this source. A hex escape takes in each hex digit that follows it, so the text after the
    // last escape of a name has to begin with something else, here a space or a quote. The order
    // of the entries counts: SubjectAndDistrict picks subject 7 as entry 1.
    WriteBytes(dir.file("base/sprav/subj_rf.xml"),
               "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB NAME=\"subj_rf\">"
               "<E N=\"\xCD\xE8\xE6\xE5\xE3\xEE\xF0\xEE\xE4\xF1\xEA\xE0\xFF \xEE\xE1\xEB\xE0\xF1\xF2\xFC\" S=\"52\" P=\"22\"/>"
               "<E N=\"\xD0\xE5\xF1\xEF\xF3\xE1\xEB\xE8\xEA\xE0\" S=\"7\" P=\"83\"/></TAB></SPRAV>\n");
    // The order of the rows gives the numbers for ChooseInNextList: 0 is 22603 and 1 is 22721. The
    // tests expect the M value as the district's code, not the O value.
    CString districts = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV><TAB SUBJ=\"52\" NAME=\"OKTMO\">"
                        "<R N=\"Арзамасский муниципальный район\" M=\"22603\" O=\"22203\"/>"
                        "<R N=\"городской округ город Выкса\" M=\"22721\" O=\"22421\"/></TAB></SPRAV>\n";
    // The file is named after its subject, and only subject 52 gets one, so subject 7 has no
    // districts to choose from.
    WriteBytes(dir.file("base/sprav/m52.xml"), districts.GetString());
    // The registry starts from this subject once its box is ticked. It is a global that the
    // destructors do not restore, so a test that changes it has to set 52 again.
    _KOEF_DEFAULT.d_okato_reg = 52;
  }
  // The next list window chooses its entry (-1 cancels) and keeps its texts.
  void ChooseInNextList(int entry) {
    // Must be called before the click that opens the list, since that click returns only after the
    // window has ended. The entry is captured by value because the handler runs when this method
    // has already returned.
    driver.OnModal(IDD_LIST_WINDOW, [this, entry](CDialog& shown) {
      auto& list = static_cast<ListWindow&>(shown);
      // Each window starts the texts afresh, so listed holds just the last list shown, also when
      // the choice is cancelled.
      listed.clear();
      for (const _ID_NAME_ITEM& item : list.m_vItems) listed.push_back(item.ni);
      if (entry < 0) {
        shown.EndDialog(IDCANCEL);
        return;
      }
      // Set before the dialog ends, because the code that opened the list reads the choice after
      // that. The number is not checked against the size of the list.
      list.m_nChosen = entry;
      shown.EndDialog(IDOK);
    });
  }
  std::vector<CString> listed;
};

// Walks one registry through the states of the two boxes, each step starting from what the last
// one left: subject on, district cancelled, chosen, changed, another subject, all off.
TEST_F(RegistryPlaces, SubjectAndDistrict) {
  RunRegistry([&](CDlg_Registry& registry) {
    // Without a subject there is nothing to list districts for, so the district box itself is
    // hidden.
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_DISTRICT_ON)->IsWindowVisible());
    D::Click(&registry, IDC_REG_SUBJECT_ON);
    EXPECT_EQ(registry.SubjectCode(), 52);
    EXPECT_EQ(D::Text(&registry, IDC_REG_SUBJECT), "52. Нижегородская область");
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_DISTRICT_ON)->IsWindowVisible());
    // Cancelling the district choice unticks the box.
    ChooseInNextList(-1);
    D::Click(&registry, IDC_REG_DISTRICT_ON);
    EXPECT_EQ(registry.IsDlgButtonChecked(IDC_REG_DISTRICT_ON), BST_UNCHECKED);
    EXPECT_EQ(registry.District(), "");
    ChooseInNextList(0);
    D::Click(&registry, IDC_REG_DISTRICT_ON);
    // The window shortens "муниципальный район" to "м/р" but leaves "городской округ" as the file
    // has it.
    EXPECT_EQ(listed, (std::vector<CString>{"Арзамасский м/р", "городской округ город Выкса"}));
    EXPECT_EQ(registry.District(), "22603");
    EXPECT_EQ(D::Text(&registry, IDC_REG_DISTRICT), "22603 Арзамасский м/р");
    ChooseInNextList(1);
    // The pick button opens the list again while the box stays ticked, and the new choice replaces
    // 22603.
    D::Click(&registry, IDC_REG_DISTRICT_PICK);
    EXPECT_EQ(D::Text(&registry, IDC_REG_DISTRICT), "22721 городской округ город Выкса");
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(host.searches.back().subj, 52);
    EXPECT_EQ(host.searches.back().raion, "22721");
    // Another subject empties the district; it is unknown to the districts file.
    ChooseInNextList(1);
    // Subjects are chosen in the same kind of window as districts, so the helper serves both;
    // entry 1 is the subject with the code 7.
    D::Click(&registry, IDC_REG_SUBJECT_PICK);
    EXPECT_EQ(registry.SubjectCode(), 7);
    EXPECT_EQ(registry.District(), "");
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_DISTRICT)->IsWindowVisible());
    // Unticking the subject hides and empties everything.
    D::Click(&registry, IDC_REG_SUBJECT_ON);
    // Code 0 stands for no subject chosen.
    EXPECT_EQ(registry.SubjectCode(), 0);
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_SUBJECT)->IsWindowVisible());
  });
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(driver.Leftovers(), "");
}

// Subject 99 is in neither file: its label stays empty and the district box cannot stay ticked.
TEST_F(RegistryPlaces, UnknownSubjectRefusesTheDistrictChoice) {
  _KOEF_DEFAULT.d_okato_reg = 99;
  RunRegistry([&](CDlg_Registry& registry) {
    D::Click(&registry, IDC_REG_SUBJECT_ON);
    EXPECT_EQ(D::Text(&registry, IDC_REG_SUBJECT), "");
    // No handler for a list window is registered, as the refusal is expected as a message alone.
    D::Click(&registry, IDC_REG_DISTRICT_ON);
    EXPECT_EQ(registry.IsDlgButtonChecked(IDC_REG_DISTRICT_ON), BST_UNCHECKED);
  });
  // The global outlives this test, and plain RegistryTest does not set it.
  _KOEF_DEFAULT.d_okato_reg = 52;
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"_PS < 0"}));
}

TEST_F(RegistryPlaces, OktmoPickerGivesTheFirstEightDigits) {
  RunRegistry([&](CDlg_Registry& registry) {
    EXPECT_FALSE(registry.GetDlgItem(IDC_REG_OKTMO)->IsWindowVisible());
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) {
      // This host is the reference book's dialog and hides the fixture's member of the same name;
      // the lambda captures nothing, so the two cannot be mixed up.
      auto& host = static_cast<CRefBookHostDlg&>(shown);
      EXPECT_EQ(host.m_nMode, REFBOOK_OKTMO);
      // The cast holds only while the dialog works on OKTMO records, hence the mode check before
      // it. The code has eleven digits, "22701000123", and the registry keeps the first eight,
      // "22701000".
      reinterpret_cast<_OKTMO_REC*>(host.transferStruct)->M = "22701000123";
      shown.EndDialog(IDOK);
    });
    // Ticking the box opens the picker at once, so the handler has to be registered by now.
    D::Click(&registry, IDC_REG_OKTMO_ON);
    EXPECT_EQ(D::Text(&registry, IDC_REG_OKTMO), "22701000");
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_OKTMO)->IsWindowVisible());
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(host.searches.back().oktmo, "22701000");
    // A cancelled picker keeps the edit.
    driver.OnModal(IDD_REF_BOOK_HOST, [](CDialog& shown) { shown.EndDialog(-1); });
    D::Click(&registry, IDC_REG_OKTMO_PICK);
    EXPECT_EQ(D::Text(&registry, IDC_REG_OKTMO), "22701000");
  });
  EXPECT_EQ(driver.Leftovers(), "");
}

TEST_F(RegistryPlaces, TaskCriterionAndContracts) {
  // Stands in for the window that chooses a task type, so no dialog opens. The fixture's
  // destructor resets the whole set of hooks, and the next test does not see this one.
  GetRegistryWindows().taskTypes = [](CWnd*, TaskType& chosen) {
    // The number 7 comes back as t_id and, joined with the name, as the label "7. Проверка"; the
    // year of the date comes back as t_year, 2024.
    chosen = {7, "Проверка", CTime(2024, 2, 1, 0, 0, 0)};
    return true;
  };
  RunRegistry([&](CDlg_Registry& registry) {
    // The controls that appear and vanish together with the task box.
    const int companions[] = {IDC_REG_TASK_PICK, IDC_REG_TASK_TYPE, IDC_REG_TASK_DONE, IDC_REG_REP220};
    for (int id : companions) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
    D::Click(&registry, IDC_REG_TASKS);
    for (int id : companions) EXPECT_TRUE(registry.GetDlgItem(id)->IsWindowVisible());
    EXPECT_EQ(D::Text(&registry, IDC_REG_TASK_TYPE), "7. Проверка");
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(host.searches.back().t_id, 7);
    EXPECT_EQ(host.searches.back().t_year, 2024);
    D::Click(&registry, IDC_REG_REP220);
    // The report's title is the label of the chosen task type.
    EXPECT_EQ(host.reports.back().title, "7. Проверка");
    D::Click(&registry, IDC_REG_TASKS);
    for (int id : companions) EXPECT_FALSE(registry.GetDlgItem(id)->IsWindowVisible());
    // Unticking keeps the text of the type, yet the next search sends t_id 0: the box decides, not
    // the text.
    EXPECT_EQ(D::Text(&registry, IDC_REG_TASK_TYPE), "7. Проверка");
    D::Click(&registry, IDC_REG_FIND);
    EXPECT_EQ(host.searches.back().t_id, 0);
    // "есть" and "нет" exclude each other; both may be clear.
    D::Click(&registry, IDC_REG_CONTRACTS_NO);
    D::Click(&registry, IDC_REG_CONTRACTS_YES);
    EXPECT_EQ(registry.IsDlgButtonChecked(IDC_REG_CONTRACTS_NO), BST_UNCHECKED);
    // A second click on the ticked box clears it without ticking its opposite, so no criterion
    // remains.
    D::Click(&registry, IDC_REG_CONTRACTS_YES);
    EXPECT_EQ(registry.IsDlgButtonChecked(IDC_REG_CONTRACTS_YES), BST_UNCHECKED);
    // The registration dates show with their box.
    D::Click(&registry, IDC_REG_REGISTERED);
    EXPECT_TRUE(registry.GetDlgItem(IDC_REG_REG_FROM)->IsWindowVisible());
  });
}

}  // namespace
