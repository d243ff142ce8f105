// The import wizard through the test driver: rights, lists and filters, loading a
// folder, links by hand and new sites, the import and its messages, errors, details and
// object properties, and the single-object mode.

#include <gtest/gtest.h>

#include "common/codes.h"
#include "exchange/windows/dlg_calc_info.h"
#include "exchange/wizard/wizard_sync.h"
#include "imp_wizard_window_support.h"
#include "sites/windows/dlg_obj_prop.h"
#include "ui/list_window.h"

namespace imp_wizard_window_test {

using D = WinTestDriver;

}  // namespace imp_wizard_window_test

using namespace imp_wizard_window_test;

TEST_F(WizardWindowTest, OnlyRolesOneAndThreeOpenIt) {
  host.user.rol = 4;
  CDlg_ImpWizard refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});

  // The role is asked again by each command: a user changed meanwhile is refused there.
  host.user.rol = 3;
  boxes.texts.clear();
  CDlg_ImpWizard wizard;
  Run(wizard, [&](CDlg_ImpWizard& shown) {
    EXPECT_TRUE(boxes.texts.empty());
    host.user.rol = 2;
    D::Click(&shown, IDC_IW_SINHR);
  });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Отсутствуют необходимые права."});
}

TEST_F(WizardWindowTest, EmptySetGivesEmptyListsAndZeroCounters) {
  CDlg_ImpWizard wizard;
  Run(wizard, [](CDlg_ImpWizard& shown) {
    EXPECT_EQ(shown.m_ImpObj.GetItemCount(), 0);
    EXPECT_EQ(shown.m_BaseObj.GetItemCount(), 0);
    EXPECT_EQ(shown._selObj, -1);
    for (int id : {IDC_IW_MARKED_OBJ, IDC_IW_ALL_OBJ, IDC_IW_MARKED_OTP, IDC_IW_ALL_OTP})
      EXPECT_EQ(D::Text(&shown, id), "0");
    for (int id : {IDC_IW_DELETE, IDC_IW_COPY, IDC_IW_OWN_XML, IDC_IW_MODUL_XML, IDC_IW_BY_ID})
      EXPECT_EQ(shown.IsDlgButtonChecked(id), BST_CHECKED) << id;
    D::Click(&shown, IDC_IW_IMP_OBJ);  // nothing listed: nothing happens
  });
  EXPECT_TRUE(boxes.texts.empty());
}

// Two files of one object (ID_EO in another case) load as one object of a new INN; with
// the links removed, "+" makes it site 0.
TEST_F(WizardWindowTest, FolderLoadMergesAndPlusMakesSiteZero) {
  _ZERA_ITEM first = Object(kWizardInn, kSourceOwnXml, 3, {Period(2022, 1, 10)});
  first.OBJ.ID_EO = "ab12cd";
  _ZERA_ITEM second = Object(kWizardInn, kSourceOwnXml, 3, {Period(2022, 2, 20)});
  second.OBJ.ID_EO = "AB12CD";
  WriteExchangeFile("src/a.xml", {first});
  WriteExchangeFile("src/b.xml", {second});
  CDlg_ImpWizard wizard;
  Run(wizard, [&](CDlg_ImpWizard& shown) {
    driver.AnswerNextFolderDialog(CString((dir.path() + "src").c_str()));
    D::Click(&shown, IDC_IW_FOLDER);
    ASSERT_EQ(shown.m_ImpObj.GetItemCount(), 1);
    EXPECT_EQ(shown.m_ImpOtp.GetItemCount(), 2);
    EXPECT_EQ(D::Text(&shown, IDC_IW_PATH), (dir.path() + "src\\").c_str());
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "3+");
    D::Click(&shown, IDC_IW_NEW);
    EXPECT_EQ(boxes.texts.back(), "Уже синхронизировано!");
    boxes.AnswerTo("Удалить синхронизацию всех объектов?", IDYES);
    D::Click(&shown, IDC_IW_CLEAR_ALL);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "?");
    D::Click(&shown, IDC_IW_NEW);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "0+");
    ASSERT_EQ(shown.m_BaseObj.GetItemCount(), 1);
    EXPECT_EQ(Cell(shown.m_BaseObj, 0, 0), "+");
    EXPECT_EQ(Cell(shown.m_BaseObj, 0, 5), "+ДОБАВЛЕНИЕ НОВОГО ОБЪЕКТА+");
    EXPECT_EQ(State(shown.m_ImpObj, 0), 2u);
  });
}

// A link by hand asks once when only OKTMO differs; No leaves the object unlinked.
TEST_F(WizardWindowTest, LinkByHandAsksAboutADifferentOktmo) {
  CDlg_ImpWizard wizard;
  wizard._expCl.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2022, 1, 5)})};
  wizard._expCl.baseOBJ_v[0].OBJ.M = "45000000000";
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 1, 5), Period(2022, 2, 5)})};
  const char question[] = "ОКТМО объектов различаются! \n \n\nПродолжить?";
  Run(wizard, [&](CDlg_ImpWizard& shown) {
    ASSERT_EQ(shown.m_BaseObj.GetItemCount(), 1);
    boxes.AnswerTo(question, IDNO);
    D::Click(&shown, IDC_IW_LINK);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "?");
    boxes.AnswerTo(question, IDYES);
    D::Click(&shown, IDC_IW_LINK);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "1");
    EXPECT_EQ(State(shown.m_BaseObj, 0), 2u);
    EXPECT_EQ(Cell(shown.m_BaseObj, 0, 2), "0");
    EXPECT_EQ(D::Text(&shown, IDC_IW_MARKED_OTP), "1");  // only the period the base lacks
    D::Click(&shown, IDC_IW_LINK);
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{question, question, "Уже синхронизировано!"}));
  EXPECT_EQ(wizard._expCl.baseOBJ_v[0].OBJ.bChanged, 1);
}

// Everything equal to the base: " Имп." and nothing to mark; ">>" on it is refused.
// Marking a period by hand and the import then write it.
TEST_F(WizardWindowTest, ImportOfTheMarkedAndTheRefusals) {
  CDlg_ImpWizard wizard;
  wizard._expCl.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2022, 1, 5)})};
  wizard._expCl.baseOBJ_v[0].OBJ.RG = 4;
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceCalcXml, -1, {Period(2022, 1, 5)})};
  wizard._expCl.zERA_v[0].OBJ.RG = 4;
  Run(wizard, [&](CDlg_ImpWizard& shown) {
    D::Click(&shown, IDC_IW_SINHR);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 5), " Имп.");
    EXPECT_EQ(State(shown.m_ImpObj, 0), 1u);
    D::Click(&shown, IDC_IW_IMP_OBJ);
    D::ClickListItem(&shown, IDC_IW_PERIODS, 0, 1);
    D::Click(&shown, IDC_IW_MARK);
    // "Обновить" marks the imported object again with all its periods.
    D::Click(&shown, IDC_IW_REFRESH);
    EXPECT_EQ(State(shown.m_ImpObj, 0), 2u);
    EXPECT_EQ(D::Text(&shown, IDC_IW_MARKED_OTP), "1");
    D::Click(&shown, IDC_IW_IMPORT);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 5), " Имп.");
  });
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Не синхронизировано!", "Отсутствует синхронизация объекта!",
                                                   "Импорт завершен.\n\nИмпортировано:\n\nобъектов: 1\nотчетов: 1"}));
  _ZERA_ITEM saved;
  ASSERT_TRUE(saved.ReadEnterpriseXml(DataPath(kWizardInn, 1).c_str(), false));
  EXPECT_EQ(saved.OBJ.OTP_v.at(0).PARAM.UID, 21);
}

TEST_F(WizardWindowTest, FiltersAndTheirCheckBoxes) {
  CDlg_ImpWizard wizard;
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 1, 5)}),
                          Object("001234567890", kSourceWorkbook, -1, {Period(2022, 1, 5)})};
  wizard._expCl.zERA_v[1].OBJ.N = "Склад ГСМ";
  wizard._expCl.zERA_v[1].OBJ.OTP_v[0].PARAM.add_ERR(1, "ошибка", 0, CTime(), false);
  Run(wizard, [](CDlg_ImpWizard& shown) {
    // The selection's INN, not yet a filter: the INN, not the 12-character file key.
    EXPECT_EQ(D::Text(&shown, IDC_IW_INN_FILTER), InnOfKey(kWizardInn));
    EXPECT_EQ(shown.m_ImpObj.GetItemCount(), 2);
    EXPECT_EQ(Cell(shown.m_ImpObj, 1, 1), "1234567890");
    D::Retype(&shown, IDC_IW_INN_FILTER, "34567");
    D::Click(&shown, IDC_IW_FILTER);
    ASSERT_EQ(shown.m_ImpObj.GetItemCount(), 1);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 0), "1");
    D::Type(&shown, IDC_IW_NAME_FILTER, "склад");
    EXPECT_EQ(D::Text(&shown, IDC_IW_INN_FILTER), "");
    D::Click(&shown, IDC_IW_FILTER);
    ASSERT_EQ(shown.m_ImpObj.GetItemCount(), 1);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 0), "1");
    D::Click(&shown, IDC_IW_NO_ERRORS);
    EXPECT_EQ(shown.m_ImpObj.GetItemCount(), 1);  // the text filters are left out
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 0), "0");
    D::Click(&shown, IDC_IW_WITH_ERRORS);
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_IW_NO_ERRORS), BST_UNCHECKED);
    EXPECT_EQ(Cell(shown.m_ImpObj, 0, 0), "1");
    D::Click(&shown, IDC_IW_NO_ERRORS);
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_IW_WITH_ERRORS), BST_UNCHECKED);
  });
}

// "Ошибки" lists notes then errors; "Детали" shows the imported period with the
// object's category when its own is 0, the base period with none.
TEST_F(WizardWindowTest, ErrorsAndDetails) {
  CDlg_ImpWizard wizard;
  wizard._expCl.baseOBJ_v = {WriteBase(kWizardInn, 1, {Period(2022, 1, 5)})};
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 2, 5)})};
  EnterpriseData& object = wizard._expCl.zERA_v[0].OBJ;
  object.KT = 3;
  object.KO = "45-0177-000123-П";
  object.OTP_v[0].PARAM.add_note(9, "Ошибка в ИНН: 1", 0, CTime());
  object.OTP_v[0].PARAM.add_ERR(1, "Сумма", 0, CTime(), false);
  std::vector<std::string> listed;
  driver.OnModal(IDD_LIST_WINDOW, [&](CDialog& shown) {
    for (const _ID_NAME_ITEM& item : static_cast<ListWindow&>(shown).m_vItems) listed.push_back(item.ni.str());
    shown.EndDialog(IDOK);
  });
  std::vector<int> categories;
  std::vector<std::string> codes;
  for (int k = 0; k < 2; ++k)
    driver.OnModal(IDD_CALC_INFO, [&](CDialog& shown) {
      auto& info = static_cast<CDlg_CalcInfo&>(shown);
      categories.push_back(info.m_nCategory);
      codes.push_back(info.m_strObjectCode.str());
      shown.EndDialog(IDOK);
    });
  Run(wizard, [](CDlg_ImpWizard& shown) {
    D::ClickListItem(&shown, IDC_IW_PERIODS, 0, 1);
    EXPECT_EQ(Cell(shown.m_ImpOtp, 0, 7), "1  |  1");
    D::Click(&shown, IDC_IW_ERRORS);
    D::Click(&shown, IDC_IW_DETAILS);
    D::ClickListItem(&shown, IDC_IW_BASE_PERIODS, 0, 1);
    D::Click(&shown, IDC_IW_BASE_DETAILS);
  });
  EXPECT_EQ(listed, (std::vector<std::string>{"ОШИБКА: Ошибка в ИНН: 1", "Сумма"}));
  EXPECT_EQ(categories, (std::vector<int>{3, 0}));
  EXPECT_EQ(codes, (std::vector<std::string>{"45-0177-000123-П", ""}));
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

// Changed properties come back to the object, which is linked again with the questions;
// a double click opens them, and so does Enter on the chosen object.
TEST_F(WizardWindowTest, PropertiesChangeTheObjectAndLinkItAgain) {
  const auto base = WriteBase(kWizardInn, 1, {Period(2022, 1, 5)});
  for (bool byEnter : {false, true}) {
    SCOPED_TRACE(byEnter);
    boxes.texts.clear();
    CDlg_ImpWizard wizard;
    wizard._expCl.baseOBJ_v = {base};
    wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 2, 5)})};
    LinkByHand(wizard._expCl, 0, 0, false);
    driver.OnModal(IDD_OBJ_PROP, [](CDialog& shown) {
      auto& props = static_cast<CDlg_ObjProp&>(shown);
      props.OBJ_imp.N = "Котельная № 7";
      props.OBJ_imp.M = "45000000000";
      props.b_changed = 1;
      shown.EndDialog(IDOK);
    });
    boxes.AnswerTo("ОКТМО объектов различаются! \n \n\nПродолжить?", IDYES);
    Run(wizard, [byEnter](CDlg_ImpWizard& shown) {
      D::ClickListItem(&shown, IDC_IW_OBJECTS, 0, 2, !byEnter);
      if (byEnter) D::PressKey(&shown, VK_RETURN);
      EXPECT_EQ(D::Text(&shown, IDC_IW_NAME), "Котельная № 7");
      EXPECT_EQ(Cell(shown.m_ImpObj, 0, 3), "45000000000");
      EXPECT_EQ(Cell(shown.m_ImpObj, 0, 6), "1");
    });
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"ОКТМО объектов различаются! \n \n\nПродолжить?"});
  }
  EXPECT_TRUE(driver.Leftovers().IsEmpty()) << driver.Leftovers().GetString();
}

// The single-object mode: the source controls are off and the objects are linked at
// once; after the import the caller gets the base files.
TEST_F(WizardWindowTest, SingleObjectModeHandsBackTheBase) {
  WriteBase(kWizardInn, 1, {Period(2022, 1, 5)});
  std::vector<EnterpriseData> objects = {Object(kWizardInn, kSourceOwnXml, 1, {Period(2022, 2, 9)}).OBJ};
  driver.OnModal(IDD_IMP_WIZARD, [](CDialog& shown) {
    for (int id : {IDC_IW_FILE, IDC_IW_FOLDER, IDC_IW_RELOAD, IDC_IW_CLEAR_ALL, IDC_IW_DELETE, IDC_IW_COPY})
      EXPECT_FALSE(shown.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(shown.IsDlgButtonChecked(IDC_IW_COPY), BST_UNCHECKED);
    EXPECT_EQ(WizardWindowTest::Cell(static_cast<CDlg_ImpWizard&>(shown).m_ImpObj, 0, 6), "1");
    D::Click(&shown, IDC_IW_IMPORT);
    shown.EndDialog(IDOK);
  });
  std::vector<EnterpriseFile> base;
  EXPECT_TRUE(RunImpWizardSingle(objects, base));
  ASSERT_EQ(base.size(), 1u);
  EXPECT_EQ(base[0].OBJ.OTP_v.size(), 2u);
}

TEST_F(WizardWindowTest, ReportWithoutProblemsSaysSo) {
  CDlg_ImpWizard wizard;
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 2, 5)})};
  Run(wizard, [](CDlg_ImpWizard& shown) { D::Click(&shown, IDC_IW_REPORT); });
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Ошибки отсутствуют"});
  EXPECT_EQ(wizard._expCl.zERA_v.size(), 1u);
}

// "O" opens the source of a file this window loaded, and no path the set brought along.
TEST_F(WizardWindowTest, OpenSourceOnlyForFilesLoadedHere) {
  const std::string chosen = WriteExchangeFile("in/chosen.xml", {Object(kWizardInn, kSourceOwnXml, 2, {Period(2022, 1, 1)})});
  CDlg_ImpWizard wizard;
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 1, 1, dir.path() + "in/chosen.xml")})};
  Run(wizard, [&](CDlg_ImpWizard& shown) {
    D::Click(&shown, IDC_IW_OPEN);
    EXPECT_TRUE(driver.shellOpened.empty());
    driver.AnswerNextFileDialog(CString(chosen.c_str()));
    D::Click(&shown, IDC_IW_FILE);
    ASSERT_EQ(shown.m_ImpObj.GetItemCount(), 1);
    EXPECT_EQ(D::Text(&shown, IDC_IW_SOURCE), "chosen.xml");
    D::Click(&shown, IDC_IW_OPEN);
  });
  EXPECT_EQ(driver.shellOpened, std::vector<CString>{CString(chosen.c_str())});
}

// A period's mark is removed after the question; its lock stays.
TEST_F(WizardWindowTest, UnmarkingAPeriodAsks) {
  CDlg_ImpWizard wizard;
  wizard._expCl.zERA_v = {Object(kWizardInn, kSourceWorkbook, -1, {Period(2022, 1, 1), Period(2022, 2, 1)})};
  MakeNewSite(wizard._expCl, 0);
  wizard._expCl.zERA_v[0].OBJ.OTP_v[1]._impMark = 0;
  boxes.AnswerTo("Удалить синхронизацию отчетного периода?", IDYES);
  Run(wizard, [](CDlg_ImpWizard& shown) {
    D::ClickListItem(&shown, IDC_IW_PERIODS, 1, 1);
    D::Click(&shown, IDC_IW_UNMARK);
    D::Click(&shown, IDC_IW_MARK);
    EXPECT_EQ(State(shown.m_ImpOtp, 1), 2u);
    EXPECT_EQ(D::Text(&shown, IDC_IW_MARKED_OTP), "2");
    D::Click(&shown, IDC_IW_UNMARK);
    EXPECT_EQ(State(shown.m_ImpOtp, 1), 1u);
    EXPECT_EQ(D::Text(&shown, IDC_IW_MARKED_OTP), "1");
  });
  EXPECT_EQ(boxes.texts,
            (std::vector<std::string>{"Синхронизация отсутствует!", "Удалить синхронизацию отчетного периода?"}));
  EXPECT_EQ(wizard._expCl.zERA_v[0].OBJ.OTP_v[1]._B, 1);
}
