// The XML data import window over two loaded organisations: one with a report that
// reached the base and one whose report carries notes.

#include "common/message_pump.h"
#include "exchange/import_xml/imp_zr_xml_transfer.h"
#include "exchange/windows/dlg_imp_zr_xml.h"
#include "platform/win/screen_registry.h"

namespace imp_zr_xml_screen {

PeriodData Report(int year, int quarter, int number) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  return period;
}

_ZERA_ITEM Object(const char* inn, const char* organisation, const char* name, const char* address, int number) {
  _ZERA_ITEM object;
  object.OBJ.INN = inn;
  object.OBJ.YN = organisation;
  object.OBJ.N = name;
  object.OBJ.A = address;
  object.OBJ.K = "526001001";
  object.OBJ.M = "22701000001";
  object.OBJ.RG = number;
  return object;
}

void Take(ScreenShot& shot) {
  // The window as the program has it, with the site merge installed.
  ImpZrXmlServices& services = GetImpZrXmlServices();
  const auto installed = services.mergeSite;
  if (!installed) services.mergeSite = [](_ZERA_ITEM&) {};
  // The report list recalculates the reports; no reference books are loaded here.
  const int32_t batch = g_bBatchMode;
  g_bBatchMode = 1;
  CDlg_ImpZrXML window;
  window.Create(IDD_IMP_ZR_XML, nullptr);
  _VORUN_XML_EXPORT zarya;
  zarya.INN = "005260000001";
  zarya.YN = "Общество с ограниченной ответственностью \"Заря\"";
  zarya.zERA_v = {Object(zarya.INN, zarya.YN, "ООО \"Заря\", цех № 2", "г. Бор, ул. Заводская, 11", 7),
                  Object(zarya.INN, zarya.YN, "ООО \"Заря\", котельная", "г. Бор, ул. Луговая, 3", -1)};
  std::vector<PeriodData>& reports = zarya.zERA_v[0].OBJ.OTP_v;
  reports = {Report(2023, 4, 0), Report(2024, 1, 0)};
  reports[0].PARAM._baseFile = "base\\Data\\005260000001_0002.xml";
  reports[1].PARAM.add_ERR(3, "Не указан тер. орган", 0, CTime(), false);
  _VORUN_XML_EXPORT voskhod;
  voskhod.INN = "007707083893";
  voskhod.YN = "Акционерное общество \"Восход\"";
  voskhod.zERA_v = {Object(voskhod.INN, voskhod.YN, "АО \"Восход\"", "г. Москва, ул. Новая, 1", 12)};
  voskhod.zERA_v[0].OBJ.OTP_v = {Report(2023, 4, 1)};
  window._org_v = {zarya, voskhod};
  window.SetDlgItemText(IDC_IZX_FOLDER_PATH, "/home/eco/Расчеты/2023");
  window.FillOrgList("");
  window.ShowWindow(SW_SHOW);
  shot.Take(&window);
  window.DestroyWindow();
  services.mergeSite = installed;
  g_bBatchMode = batch;
}

}  // namespace imp_zr_xml_screen

REGISTER_SCREEN("imp_zr_xml", imp_zr_xml_screen::Take);
