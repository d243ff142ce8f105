// The waste catalogue page: the searches, the rate rows a waste may take, the picker's
// confirmation with the project name, and the administrator's TKO switch written at once.

#include "page_test_support.h"
#include "platform/text/cp1251.h"
#include "model/waste_row.h"
#include "refbooks/pages/ref_page_support.h"
#include "refbooks/pages/sprav_othod_dlg.h"
#include "refbooks/waste_catalog.h"

namespace {

class OthodTest : public PageTest {
 protected:
  OthodTest() {
    auto waste = [](const char* code, const char* name, int16_t hazardClass, int16_t tko, const char* old) {
      _FKKO_REC rec;
      rec.F4 = code;
      rec.N = name;
      rec.O = hazardClass;
      rec.TKO = tko;
      if (*old) rec.of_v.push_back({old, 0, ""});
      return rec;
    };
    FKKO_SPR.fkko2017_v = {waste("40211001624", "Спецодежда 4711", 4, 0, "1234500000000"),
                           waste("47110001524", "Лампы ртутные", 1, 0, ""),
                           waste("73111001724", "Отходы из жилищ", 4, 1, ""),
                           waste("91200000000", "Отход без класса", 0, 0, "1230000000000")};
    for (int16_t kind = 1; kind <= 9; ++kind) {
      _FKKO_P rate;
      rate.ind = kind;
      rate.name.Format("Вид %d", kind);
      rate.year = 2018;
      FKKO_SPR.othod_p_v.push_back(rate);
    }
  }
  static std::vector<CString> Codes(CSpravOthodDlg& page) {
    std::vector<CString> codes;
    for (int r = 0; r < page.m_list.GetItemCount(); ++r) codes.push_back(page.m_list.GetItemText(r, 1));
    return codes;
  }
  // Chooses rate row k (from 1) as the user does: the focus in the rate list, a click.
  static void ChooseRate(CSpravOthodDlg& page, int kind) {
    page.m_rates.SetFocus();
    D::ClickListItem(&page, IDC_OTHOD_RATES, kind - 1, 1);
  }
};

const char kTkoOnly[] = "Изменять норматив платы возможно только для отходов\nс признаком ТКО";

TEST_F(OthodTest, SearchesByCodeOrNameAndByOldCode) {
  WasteRow row;
  RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_rates.GetItemText(6, 3), "2003*");
    D::Type(&page, IDC_OTHOD_FIND, "4711");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"40211001624", "47110001524"}));
    D::Type(&page, IDC_OTHOD_FIND_OLD, "123");
    EXPECT_EQ(D::Text(&page, IDC_OTHOD_FIND), "");
    EXPECT_EQ(Codes(page), (std::vector<CString>{"40211001624", "91200000000"}));
    host.EndDialog(-1);
  });
}

TEST_F(OthodTest, RateRowsFollowTheClassAndTheTkoFlag) {
  WasteRow row;
  RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
    // Class IV selects kind 4; kind 8 is refused for a waste that is no TKO.
    D::ClickListItem(&page, IDC_OTHOD_LIST, 0, 1);
    EXPECT_EQ(page.m_rates.GetSelected(), 3);
    ChooseRate(page, 8);
    EXPECT_EQ(page.m_rates.GetSelected(), 3);
    EXPECT_EQ(boxes_.texts, (std::vector<std::string>{kTkoOnly}));
    // A waste without a class takes kinds 1 to 7.
    D::ClickListItem(&page, IDC_OTHOD_LIST, 3, 1);
    ChooseRate(page, 6);
    EXPECT_EQ(page.m_rates.GetSelected(), 5);
    // A TKO waste takes kind 8.
    D::ClickListItem(&page, IDC_OTHOD_LIST, 2, 1);
    ChooseRate(page, 8);
    EXPECT_EQ(page.m_rates.GetSelected(), 7);
    EXPECT_EQ(boxes_.texts.size(), 1u);
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(row.F4, "73111001724");
  EXPECT_EQ(row.fkko_name, "Отходы из жилищ");
  EXPECT_EQ(row.O, 8);
  EXPECT_EQ(row.SN, "");
}

TEST_F(OthodTest, TheProjectNameIsAskedForBeforeConfirming) {
  WasteRow row;
  row.F4 = "47110001524";
  row.O = 1;
  row.SN = "Лампы из проекта";
  RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
    EXPECT_EQ(page.m_list.GetSelected(), 1);
    EXPECT_EQ(page.m_rates.GetSelected(), 0);
    EXPECT_EQ(page.m_useProject.GetCheck(), BST_CHECKED);
    page.m_projectName.SetWindowText("");
    D::Click(&page, IDOK);
    EXPECT_EQ(boxes_.texts, (std::vector<std::string>{
                                "Выделен параметр: наименование из ПНООЛР,\nно наименование не введено!"}));
    // The stored name is now empty: Enter in the list asks for it.
    page.m_list.SetFocus();
    D::PressKey(&page, VK_RETURN);
    EXPECT_EQ(boxes_.texts.back(), "Введите наименование отхода из ПНООЛР!");
    D::Retype(&page, IDC_OTHOD_PROJECT_NAME, "Лампы");
    D::Click(&page, IDOK);
  });
  EXPECT_EQ(row.SN, "Лампы");
  EXPECT_EQ(row.O, 1);
}

TEST_F(OthodTest, TheAdministratorsF12SwitchesTheTkoFlagAndWritesTheCatalogue) {
  WasteRow row;
  const int result = RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
    page.m_list.SetFocus();
    D::PressKey(&page, VK_F12_KEY);
    EXPECT_TRUE(page.m_adminLabel.IsWindowVisible());
    D::ClickListItem(&page, IDC_OTHOD_LIST, 0, 4, true);
    D::Pump();
    EXPECT_EQ(page.m_list.GetItemText(0, 4), "ТКО");
    EXPECT_TRUE(IsWindow(&page));  // nothing confirmed
    D::PressKey(&page, VK_F12_KEY);
    D::ClickListItem(&page, IDC_OTHOD_LIST, 0, 4, true);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(row.F4, "40211001624");
  EXPECT_EQ(FKKO_SPR.fkko2017_v[0].TKO, 1);
  const std::string file = ReadBook("fcco2017.xml");
  EXPECT_NE(file.find("F4=\"40211001624\""), std::string::npos);
  EXPECT_NE(file.find("TKO=\"1\""), std::string::npos);
}

TEST_F(OthodTest, AFailedWriteOfTheCatalogueIsShownAndTheFlagStaysOnScreen) {
  _sprav_patch = (dir_.path() + "missing/").c_str();
  WasteRow row;
  RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    auto& page = static_cast<CSpravOthodDlg&>(*host.GetPage());
    page.m_list.SetFocus();
    D::PressKey(&page, VK_F12_KEY);
    D::ClickListItem(&page, IDC_OTHOD_LIST, 1, 4, true);
    D::Pump();
    EXPECT_EQ(page.m_list.GetItemText(1, 4), "ТКО");
    host.EndDialog(-1);
  });
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Ошибка сохранения справочника othod.xml!"}));
  EXPECT_EQ(FKKO_SPR.fkko2017_v[1].TKO, 1);
}

// A flat spreadsheet of the office: one text cell per column of each row.
std::string FlatSheet(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
      "office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
      "<office:body><office:spreadsheet><table:table table:name=\"Sheet1\">\n";
  for (const auto& [code, name] : rows) {
    text += "<table:table-row>";
    for (const std::string* cell : {&code, &name})
      text += "<table:table-cell office:value-type=\"string\"><text:p>" + cp1251::ToUtf8(*cell) +
              "</text:p></table:table-cell>";
    text += "</table:table-row>\n";
  }
  return text + "</table:table></office:spreadsheet></office:body></office:document>\n";
}

TEST_F(OthodTest, ImportAddsTheMissingWastesOfAWorkbookAndWritesTheCatalogue) {
  // Blanks and no-break spaces inside a code are dropped; the short code ends the rows.
  const std::string sheet = FlatSheet({{"7311 1001 724", "Есть уже"},
                                       {"91200000\xA0" "001", "  Новый отход  "},
                                       {" 12345678901", "Первый по коду"},
                                       {"123", "Конец"},
                                       {"55555555555", "После конца"}});
  WriteBytes(dir_.file("list.fods"), sheet);
  driver_.AnswerNextFileDialog(CString(dir_.file("list.fods").c_str()));
  WasteRow row;
  RunHost(REFBOOK_WASTE, &row, [&](CRefBookHostDlg& host) {
    static_cast<CSpravOthodDlg&>(*host.GetPage()).ImportExcel();
    host.EndDialog(-1);
  });
  EXPECT_EQ(boxes_.texts, (std::vector<std::string>{"Прочитано строк: = 4\nДобавлено: 2"}));
  ASSERT_EQ(FKKO_SPR.fkko2017_v.size(), 6u);
  EXPECT_EQ(FKKO_SPR.fkko2017_v[0].F4, "12345678901");
  EXPECT_EQ(FKKO_SPR.fkko2017_v[0].N, "Первый по коду");
  const std::string file = ReadBook("fcco2017.xml");
  EXPECT_NE(file.find("F4=\"91200000001\""), std::string::npos) << file;
  EXPECT_NE(file.find("N=\"Новый отход\""), std::string::npos);
  EXPECT_EQ(file.find("55555555555"), std::string::npos);
}

}  // namespace
