// The contract list over a client with two contracts, the contract card of a contract
// in three stages and the payment document window of a paid invoice, in a data tree of
// their own.


#include "common/global_state.h"
#include "contracts/data/contract_types.h"
#include "contracts/payment_distribution.h"
#include "contracts/windows/dlg_client_payments.h"
#include "contracts/windows/dlg_contract.h"
#include "contracts/windows/dlg_contract_list.h"
#include "contracts/windows/dlg_contract_payment.h"
#include "contracts/windows/dlg_client_split_payment.h"
#include "model/user_spr.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "refbooks/classifiers.h"

namespace contract_windows_screens {

// One key for the file name, the list and the records in it, so that a window opened by this INN
// finds the example written for it.
const char kInn[] = "005260000001";

// The program's folders in a temporary tree, and two contract types, while the screen
// is taken.
class ScreenContracts {
 public:
  // The default folders are set first, since the folder tree made next and the example files below
  // are placed by _dog_patch. The two global lists are filled last and stay filled for the life of
  // the object.
  ScreenContracts() {
    SetDefaultFolders(folder_.Path().c_str());
    CreateFolderTree(_dog_patch);
    ContractType services;
    services.n = "Разработка проекта нормативов образования отходов и лимитов на их размещение";
    services.i = 1;
    services.group = 1;
    services.oe = 4;
    services.s = "Н";
    services.tmpl_dov = "dov.dot";
    services.tmpl_dov_ecp = "dov_ecp.dot";
    // Starts as a copy, so the second type keeps group 1 and both dov templates; only its name,
    // number, oe and s differ.
    ContractType report = services;
    report.n = "Отчет по форме 2-ТП (отходы)";
    report.i = 2;
    report.oe = 1;
    report.s = "О";
    dogovor_type_v = {services, report};
    const char* stages[] = {"Договор заключен", "Работы выполняются", "Работы выполнены, акт подписан"};
    for (int i = 0; i < 3; ++i) {
      _SPR_ITEM stage;
      // Stage numbers start at 1 while the array starts at 0: "Договор заключен" is stage 1 and
      // the signed act is stage 3.
      stage.I = i + 1;
      stage.N = stages[i];
      dog_etap_v.push_back(stage);
    }
    user_.id = 3;
    user_.rol = ROLE_ADMIN;
    user_.name = "Кузнецова Александра Владимировна";
  }
  // Stages are appended by the constructor, not assigned, so without this clearing a second screen
  // would hold six of them. Both lists are left empty; what they held before is not put back.
  ~ScreenContracts() {
    dogovor_type_v.clear();
    dog_etap_v.clear();
  }
  // The windows receive a pointer to this user, so the object has to be declared before the window
  // and outlive it.
  _USER_REC user_;

 private:
  // As a member it exists before the constructor body asks for its path, and goes only after the
  // destructor body has run.
  ScreenFolder folder_{"vorun_contract_screens"};
};

_DOG_REC Contract(int32_t nom, int32_t type, CTime date) {
  _DOG_REC dog;
  dog.nom = nom;
  dog.type = type;
  dog.data = date;
  dog.pc = 2;
  dog.ps = "НН";
  dog.pps = "НН";
  dog.inn = kInn;
  dog.otv = "Кузнецова А.В.";
  dog.org_name = "ООО \"Северная промышленная компания\"";
  dog.org_ruk_dol = "генерального директора";
  dog.org_ruk_name_ip = "Иванов Иван Иванович";
  dog.org_ruk_name_rp = "Иванова Ивана Ивановича";
  dog.org_ruk_osn = "Устава";
  dog.org_ur_adr = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 125, офис 1204";
  dog.org_fact_adr = dog.org_ur_adr;
  dog.kpp = "526001001";
  dog.phone = "+7 (831) 412-55-00";
  dog.org_rsh = "40702810900000012345";
  dog.org_ksh = "30101810900000000603";
  dog.org_bik = "042202603";
  dog.org_bank = "Волго-Вятский банк ПАО Сбербанк";
  dog.nt = "Разработка проекта нормативов образования отходов для трех производственных площадок";
  dog.s1a = 125400.5;
  dog.s1r = 125400.5;
  // The second pair is the one with unequal sums, 12540050.75 against 80000; the first and third
  // pairs hold the same value twice.
  dog.s2a = 12540050.75;
  dog.s2r = 80000;
  dog.s3a = 60000;
  dog.s3r = 60000;
  dog.d = 1;
  dog.dd = date;
  dog.dn = "12/24-Н-НН";
  dog.ed = 1;
  dog.edd = date;
  dog.edn = "12-Н-НН-ЭЦП";
  dog.s = 1;
  dog.ds = CTime(2024, 12, 20, 0, 0, 0);
  return dog;
}

// A payment document with all its parts filled in. The one date serves for data, data_pp, act_data
// and sf_data, and sum_bn repeats sum, so the record agrees with itself. Callers switch parts off
// afterwards by setting bn or sf to 0.
_PLATA_REC PaidInvoice(int32_t nom, CTime date) {
  _PLATA_REC doc;
  doc.bn = 1;
  doc.nom = nom;
  doc.data = date;
  doc.otv = "Кузнецова Александра Владимировна";
  doc.osn = "Оплата по договору за разработку проекта нормативов образования отходов";
  doc.sum = 12540050.75;
  doc.bn_pp = 1;
  doc.nom_pp = 104577;
  doc.data_pp = date;
  doc.sum_bn = doc.sum;
  doc.act = 1;
  doc.act_data = date;
  doc.sf = 1;
  doc.sf_nom = 1245;
  doc.sf_data = date;
  doc.ei = "007707083893";
  return doc;
}

void TakeContractList(ScreenShot& shot) {
  ScreenContracts tree;
  _DOG_LIST list;
  // Gives the folder followed by "005260000001_dog.xml". The window further down is handed only
  // the INN, not this list, so the data has to reach it through the file.
  list.file = _dog_patch + kInn + "_dog.xml";
  list.INN = kInn;
  // Position 1 is contract 12, the one the following lines extend with payments and marks;
  // contract 11 at position 0 stays without payments.
  list.dog_v = {Contract(11, 2, CTime(2024, 2, 1, 0, 0, 0)), Contract(12, 1, CTime(2024, 3, 5, 0, 0, 0))};
  list.dog_v[1].nhd = 2;
  list.dog_v[1].cpl = 1;
  list.dog_v[1].EDO = 1;
  // Only the bn and sf marks are cleared. The numbers and dates that PaidInvoice filled in for
  // them remain in the record.
  _PLATA_REC cash = PaidInvoice(1245, CTime(2024, 3, 20, 0, 0, 0));
  cash.bn = 0;
  cash.sf = 0;
  list.dog_v[1].plata_v = {cash, PaidInvoice(2, CTime(2024, 4, 2, 0, 0, 0))};
  // When the example cannot be written the function returns here and no picture is taken, rather
  // than one of a list without its contracts.
  if (!ExampleFileWritten(list.SaveContracts(), list.file)) return;
  CDlg_ContractList window;
  window.p_USER = &tree.user_;
  window.m_strInn = kInn;
  shot.TakeModal(window, [](CDialog& shown) {
    shown.SetDlgItemText(IDC_CL_INFO, "Оплата по договору за разработку проекта нормативов образования отходов");
  });
}

// The list with its further commands: a contract of a type that names every template,
// with a document file of its own.
void TakeContractListCommands(ScreenShot& shot) {
  ScreenContracts tree;
  // The loop takes references, so the templates land in the global list itself. It has to follow
  // the construction of the tree, which replaces that list.
  for (ContractType& type : dogovor_type_v) {
    type.tmpl_dog = "dog_nvos.dot";
    type.tmpl_ch = "sch.dot";
    type.tmpl_act = "act.dot";
    type.tmpl_prot = "prot.dot";
    type.tmpl_act_prot = "act_prot.dot";
  }
  _DOG_LIST list;
  list.file = _dog_patch + kInn + "_dog.xml";
  list.INN = kInn;
  list.dog_v = {Contract(12, 1, CTime(2024, 3, 5, 0, 0, 0))};
  list.dog_v[0].usl = 1;
  // The name is worked out from the record, so it is set after the contract has been filled in.
  list.dog_v[0].dfn = list.dog_v[0].DocFileName();
  list.dog_v[0].plata_v = {PaidInvoice(2, CTime(2024, 4, 2, 0, 0, 0))};
  if (!ExampleFileWritten(list.SaveContracts(), list.file)) return;
  CDlg_ContractList window;
  window.p_USER = &tree.user_;
  window.m_strInn = kInn;
  shot.TakeModal(window);
}

// A payment of the sample client: sum, date and number vary, the texts and the payer's INN are
// fixed. DPO, DS and the link fields keep their defaults until a caller sets them.
PaymentRecord ClientPayment(double sum, CTime date, int32_t number) {
  PaymentRecord pay;
  pay.DP = sum;
  pay.T = date;
  pay.PN = number;
  pay.OS = "Оплата по счету № 12/2-Н-НН от 02.04.2024 за разработку проекта нормативов образования отходов";
  pay.SS = "ООО \"Северная промышленная компания\" р/с 40702810900000012345";
  pay.plat_inn = kInn;
  return pay;
}

// A client's payments: one split with its primary sum, one partly returned, one paying
// an invoice of another client's contract, which is current.
void TakeClientPayments(ScreenShot& shot) {
  ScreenContracts tree;
  _DOG_LIST list;
  // Nothing is written at this point: the window gets the list by pointer and copies it when it
  // opens. The path only tells it where a save would go.
  list.file = _dog_patch + kInn + "_dog.xml";
  list.INN = kInn;
  PaymentRecord split = ClientPayment(12540050.75, CTime(2024, 4, 8, 0, 0, 0), 104577);
  split.DPO = 13000000;
  PaymentRecord returned = ClientPayment(125400.5, CTime(2024, 4, 15, 0, 0, 0), 104602);
  // Returns 25400.5 of 125400.5, so the window's remainder field comes to 100000.
  returned.DS = 25400.5;
  PaymentRecord assigned = ClientPayment(60000, CTime(2024, 5, 6, 0, 0, 0), 1048);
  // A nonzero OD makes the window treat the payment as assigned: it ticks the box and shows the
  // INN. With d_nom 1245 and p_nom 12 the invoice text begins "1245/12".
  assigned.OD = 2;
  assigned.OPI = "007707083893";
  assigned.d_nom = 1245;
  assigned.d_type = 1;
  assigned.d_ps = "НН";
  assigned.d_data = CTime(2024, 3, 5, 0, 0, 0);
  assigned.d_pc = 2;
  assigned.p_nom = 12;
  assigned.p_data = CTime(2024, 4, 2, 0, 0, 0);
  assigned.EN = "Оплачено за ООО \"Южная промышленная компания\" по письму от 06.05.2024";
  list.fp_v = {split, returned, assigned};
  // The list columns show link texts held in the records, and none is set by hand above, so this
  // call comes before the window fills its rows.
  FillPaymentLinkTexts(list);
  CDlg_ClientPayments window;
  window.p_USER = &tree.user_;
  window.p_DOG_LIST = &list;
  shot.TakeModal(window, [](CDialog& shown) {
    // Rows follow the order of fp_v, so row 2 is the assigned payment. Left alone, the window
    // would open on row 0.
    static_cast<CSelListCtrl*>(shown.GetDlgItem(IDC_CPM_LIST))->SelectItem(2);
  });
}

void TakeSplitPayment(ScreenShot& shot) {
  ScreenContracts tree;
  PaymentRecord pay = ClientPayment(12540050.75, CTime(2024, 4, 8, 0, 0, 0), 104577);
  pay.DPO = 13000000;
  // With 40050.75 returned out of 12540050.75, 12500000 remains of the payment.
  pay.DS = 40050.75;
  CDlg_ClientSplitPayment window;
  window.pay_v = {pay};
  // The index refers to pay_v just above, whose single entry makes 0 the only valid value.
  window.cur_pay = 0;
  shot.TakeModal(window, [](CDialog& shown) { shown.SetDlgItemText(IDC_CSP_AMOUNT, "1 200 000,25"); });
}

void TakeContractCard(ScreenShot& shot) {
  ScreenContracts tree;
  _DOG_REC dog = Contract(12, 1, CTime(2024, 3, 5, 0, 0, 0));
  dog.cpl = 2;
  CDlg_Contract card;
  card.p_USER = &tree.user_;
  // The card works on the caller's record through a pointer, so dog must stay alive until
  // TakeModal returns.
  card.p_DOG = &dog;
  card.m_strInn = kInn;
  // The label is hidden until its mode is on, so it is shown by hand for the picture.
  shot.TakeModal(card, [](CDialog& shown) { shown.GetDlgItem(IDC_DC_ADMIN)->ShowWindow(SW_SHOW); });
}

void TakeContractPayment(ScreenShot& shot) {
  ScreenContracts tree;
  _PLATA_REC doc = PaidInvoice(2, CTime(2024, 4, 2, 0, 0, 0));
  doc.sf = 0;
  CDlg_ContractPayment window;
  window.p_USER = &tree.user_;
  window.p_PLATA = &doc;
  // The contract is handed over as a copy, the payment document by pointer; doc therefore has to
  // outlive the window, the temporary contract does not.
  window.dog = Contract(12, 1, CTime(2024, 3, 5, 0, 0, 0));
  shot.TakeModal(window, [](CDialog& shown) { shown.GetDlgItem(IDC_CP_ADMIN)->ShowWindow(SW_SHOW); });
}

}  // namespace contract_windows_screens

REGISTER_SCREEN("contract_list", contract_windows_screens::TakeContractList);
REGISTER_SCREEN("contract_list_commands", contract_windows_screens::TakeContractListCommands);
REGISTER_SCREEN("client_payments", contract_windows_screens::TakeClientPayments);
REGISTER_SCREEN("client_split_payment", contract_windows_screens::TakeSplitPayment);
REGISTER_SCREEN("contract_card", contract_windows_screens::TakeContractCard);
REGISTER_SCREEN("contract_payment", contract_windows_screens::TakeContractPayment);
