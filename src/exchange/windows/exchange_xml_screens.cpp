// The data-exchange window opened from the payer registry for three payers, with an
// INN list read and an exchange file loaded.

#include "exchange/windows/dlg_exchange_xml.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace exchange_xml_screens {

void TakeExchangeXml(ScreenShot& shot) {
  CDlg_ExchangeXml exchange;
  exchange._innReg_v = {"005260000001", "005260000002", "005260000003"};
  shot.TakeModal(exchange, [](CDialog& shown) {
    using D = WinTestDriver;
    D::Click(&shown, IDC_EX_REESTR);
    D::Click(&shown, IDC_EX_PLAT);
    D::Click(&shown, IDC_EX_DOG);
    shown.CheckDlgButton(IDC_EX_INN_LIST, BST_CHECKED);
    static_cast<CDlg_ExchangeXml&>(shown).UpdateInnListState();
    shown.SetDlgItemText(IDC_EX_INN_PATH, "/home/eco/Реестр/inn_2024.xlsx");
    shown.SetDlgItemText(IDC_EX_INN_COUNT, "1 254");
    shown.SetDlgItemText(IDC_EX_FILE, "/home/eco/Обмен/exp_20240412_101500_Бор.xml");
    shown.SetDlgItemText(IDC_EX_DOG_COUNT, "2 / 5");
    shown.SetDlgItemText(IDC_EX_OBJ_COUNT, "1 / 3");
    shown.SetDlgItemText(IDC_EX_FPL_COUNT, "3");
    shown.SetDlgItemText(IDC_EX_PAY_COUNT, "12");
  });
}

}  // namespace exchange_xml_screens

REGISTER_SCREEN("exchange_xml", exchange_xml_screens::TakeExchangeXml);
