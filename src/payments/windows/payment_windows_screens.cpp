// The payer registry over two payers found, the first chosen with its payments; the
// recipient picker of an assignment; the selection attributes window over a selection.

#include "payments/payment_record.h"
#include "payments/windows/dlg_change_sum.h"
#include "payments/windows/dlg_paid_offset.h"
#include "payments/windows/dlg_payment_props.h"
#include "payments/windows/dlg_split_payment.h"
#include "payments/selection/payer_protocol.h"
#include "payments/stuff_reference.h"
#include "payments/windows/dlg_registry.h"
#include "payments/windows/dlg_pay_doc_info.h"
#include "payments/windows/dlg_selection_attributes.h"
#include "payments/windows/dlg_sufd_docs.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace payment_windows_screens {

const char kAir[] = "04811201010010000120";
const char kMobile[] = "04811201020016000120";

// The registry's global state while a screen is taken.
class ScreenPayers {
 public:
  // The old reference is copied into stuff_ before it is overwritten, so the destructor can put it
  // back. The selections and working payers are not saved: they are only emptied afterwards.
  ScreenPayers() : stuff_(g_StuffReference) {
    g_StuffReference.kbk = {{kAir, "", "Плата за выбросы стационарными объектами", 0},
                             {kMobile, "", "Плата за выбросы передвижными объектами", 0}};
    g_StuffReference.per = {{"", "", "за _y", 1}};
    // Both indexes get the same two payers, so TakeRegistry with mode 0 and TakePicker with mode 1
    // start from equal data.
    for (int mode : {0, 1}) {
      g_FpSelection[mode] = {Row(0, "007707083893", "ООО \"Северная промышленная компания\""),
                             Row(1, "500100732259", "ИП Кузнецова Александра Владимировна")};
      C_org& payer = g_FpWork[mode];
      // The payments are appended below, so anything left in the global payer has to go first.
      payer.clear();
      payer.INN = "007707083893";
      payer.N = "ООО \"Северная промышленная компания\"";
      const int16_t kinds[] = {0, 1, 3, 4, 0};
      for (int i = 0; i < 5; ++i) {
        PaymentRecord payment;
        payment.U = kinds[i];
        // The month steps by two: i = 0 gives 15 January and i = 4 gives 15 September 2024, with
        // TV two days after T each time.
        payment.T = CTime(2024, 1 + 2 * i, 15, 0, 0, 0);
        payment.TV = CTime(2024, 1 + 2 * i, 17, 0, 0, 0);
        // The first four amounts are multiples of 125400.5, from 125400.5 up to 501602.
        payment.DP = i == 4 ? 12540050.75 : 125400.5 * (i + 1);  // the last as wide as amounts go
        payment.PN = 10245 + i;
        payment.KB = kAir;
        payment.M = "22701000001";
        payment.O = "22401000000";
        payment.OS = "Плата за негативное воздействие на окружающую среду за 4 квартал 2023 г.";
        payer.payments.push_back(payment);
      }
      // The fifth payment alone names another payer: OPI equals the key of the second selection
      // row.
      payer.payments[4].OD = 1;
      payer.payments[4].OPI = "500100732259";
    }
  }
  ~ScreenPayers() {
    // Runs after the window is gone, because the screens declare ScreenPayers before their dialog
    // and locals are destroyed in reverse order. Swapping those declarations would empty the
    // globals while a dialog still exists.
    g_StuffReference = stuff_;
    for (int mode : {0, 1}) {
      g_FpSelection[mode].clear();
      g_FpWork[mode].clear();
    }
  }

 private:
  static SelectionEntry Row(int32_t index, const char* key, const char* name) {
    SelectionEntry entry;
    entry.index = index;
    entry.key = key;
    entry.name = name;
    return entry;
  }
  StuffReference stuff_;
};

// The texts the window sets at run time, at their longest.
void ShowFound(CDialog& shown) {
  // The cast is unchecked, so the callback may be used only with a CDlg_Registry. TakeRegistry and
  // TakePicker both meet this.
  auto& registry = static_cast<CDlg_Registry&>(shown);
  registry.RebuildList();
  // The list and payment are refreshed before the fixed texts are written, so the long texts stand
  // even where these calls fill the same boxes.
  registry.ShowPayment(-1);
  registry.ShowPayerTotal("125 000");
  registry.SetDlgItemText(IDC_REG_FOUND, "125 000");
  registry.SetDlgItemText(IDC_REG_INN_PATH, "/home/eco/Реестр/Списки/inn_2024_нижегородская.txt");
  registry.SetDlgItemText(IDC_REG_INN_COUNT, "12500/1250");
  registry.SetDlgItemText(IDC_REG_KBK_NAME, "Плата за выбросы стационарными объектами");
  registry.SetDlgItemText(IDC_REG_PAY_PLACE, "муниципальное образование городской округ город Нижний Новгород");
  registry.SetDlgItemText(IDC_REG_PAY_SUM, "1881007.50");
}

// As found, then with the keyboard on the payments list, which shows it.
void TakeRegistry(ScreenShot& shot) {
  // Must be declared before the registry: the window then opens on filled globals and is destroyed
  // before they are cleared.
  ScreenPayers payers;
  CDlg_Registry registry;
  registry.m_nMode = 0;
  shot.TakeModal(registry, [&shot](CDialog& shown) {
    ShowFound(shown);
    shot.Take(&shown);
    shown.GetDlgItem(IDC_REG_PAYMENT_LIST)->SetFocus();
  });
}

void TakePicker(ScreenShot& shot) {
  ScreenPayers payers;
  // The picker is given a copy, so the payment inside g_FpWork[1] is not reached through
  // m_pPayment. The copy is a local whose address the dialog holds, so it must live until
  // TakeModal returns.
  PaymentRecord payment = g_FpWork[1].payments[0];
  payment.plat_inn = "007707083893";
  CDlg_Registry picker;
  picker.m_nMode = 1;
  picker.m_pPayment = &payment;
  shot.TakeModal(picker, [](CDialog& shown) {
    ShowFound(shown);
    // The other payer chosen: the recipient that "Отнести!" confirms.
    g_FpWork[1].INN = "500100732259";
    // Only INN and N are replaced, after ShowFound has filled the window. The payments list in
    // g_FpWork[1] stays the one built for the first payer.
    g_FpWork[1].N = "ИП Кузнецова Александра Владимировна";
    // Position 1 is the second row built by ScreenPayers, the one whose key matches the INN just
    // set. The row and the working payer have to be changed together.
    static_cast<CSelListCtrl*>(shown.GetDlgItem(IDC_REG_PAYER_LIST))->SelectItem(1);
    // ShowFound made this call for the former payer, so it is repeated now that the payer has
    // changed.
    static_cast<CDlg_Registry&>(shown).ShowPayment(-1);
  });
}

void TakeSelectionAttributes(ScreenShot& shot) {
  CDlg_SelectionAttributes window;
  // One INN repeated 12500 times gives a five-digit list size; the entries are deliberately not
  // distinct.
  window.m_Request.list_v.assign(12500, "007707083893");
  shot.TakeModal(window, [](CDialog& shown) {
    for (int id : {IDC_SA_START_ON, IDC_SA_DEADLINE_ON, IDC_SA_DONE_ON}) shown.CheckDlgButton(id, BST_CHECKED);
    // CheckDlgButton sets the marks without a click notification, so the date pickers are brought
    // into line by an explicit call.
    static_cast<CDlg_SelectionAttributes&>(shown).UpdateDatePickers();
    shown.SetDlgItemText(IDC_SA_TASK_TYPE, "12. Проверка сведений о постановке на учет объектов НВОС");
  });
}

// A settlement-documents folder chosen, the date filter and the add-only box shown.
void TakeSufdDocs(ScreenShot& shot) {
  ScreenPayers payers;  // the budget classification reference loaded
  CDlg_SufdDocs window;
  shot.TakeModal(window, [](CDialog& shown) {
    auto& sufd = static_cast<CDlg_SufdDocs&>(shown);
    sufd.SetDlgItemText(IDC_SUFD_BD_PATH, "/home/eco/Казначейство/Расчетные документы/2024/декабрь");
    sufd.SetDlgItemText(IDC_SUFD_FILES, "12500");
    sufd.SetDlgItemText(IDC_SUFD_INN, "526000000101");
    sufd.SetDlgItemText(IDC_SUFD_PN, "102450");
    // The date filter is switched on by a simulated click, unlike the boxes in
    // TakeSelectionAttributes, whose marks are set directly.
    WinTestDriver::Click(&sufd, IDC_SUFD_DATE_ON);
    sufd.ToggleAddOnlyCheck();
  });
}

// Opened over a range without requests: the counts are the longest a base holds.
void TakePayDocInfo(ScreenShot& shot) {
  CDlgPayDocInfo window;
  // The range is set before TakeModal, so the window already has both days when it opens.
  window.m_FirstDay = CTime(2024, 1, 1, 0, 0, 0);
  window.m_LastDay = CTime(2024, 12, 31, 0, 0, 0);
  shot.TakeModal(window, [](CDialog& shown) {
    CReportBuilder counts;
    // The elements are taken by reference; a plain double would change copies and leave the report
    // as constructed. The filled report then goes straight to ReceiveReport, so the figures shown
    // do not come from a query.
    for (double& amount : counts.amounts) amount = 125000;
    static_cast<CDlgPayDocInfo&>(shown).ReceiveReport(counts);
  });
}

// A confirmed notice with its primary image, request and notice, at its longest texts.
PaymentRecord ScreenPayment() {
  // This record is the base of the properties, split payment and split amount screens, so a field
  // changed here shows in all three. TakeSplitPayment overrides U, ID and DS on its own copy.
  PaymentRecord p;
  p.U = 3;
  p.plat_inn = "007707083893";
  p.K = "770701001";
  p.N = "ООО \"Северная промышленная компания\"";
  p.OS = "Плата за негативное воздействие на окружающую среду за 4 квартал 2023 г. по декларации";
  p.T = CTime(2024, 1, 15, 0, 0, 0);
  p.PN = 10245;
  p.DP = 125400.5;
  p.DPO = 130000;
  p.KB = kAir;
  p.O = "22401000000";
  p.M = "22701000001";
  p.IP = "5260000001";
  p.KP = "526001001";
  p.NP = "Межрегиональное управление Росприроднадзора по Нижегородской области";
  // The underscored fields repeat O, M, IP and KP but differ in the amount, KB and NP: 130000
  // against 125400.5, for example. The window thus has both equal and differing pairs to show.
  p._DP = 130000;
  p._KB = kMobile;
  p._O = "22401000000";
  p._M = "22701000001";
  p._IP = "5260000001";
  p._KP = "526001001";
  p._NP = "УФК по Нижегородской области";
  p.NZ = "000245";
  // The dates from here on run forward from T: 1, 20, 21 and 22 February after 15 January. Keep
  // that order when changing one.
  p.DZ = CTime(2024, 2, 1, 0, 0, 0);
  p.NU = "000311";
  p.DU = CTime(2024, 2, 20, 0, 0, 0);
  p.PU = CTime(2024, 2, 21, 0, 0, 0);
  p.DO = CTime(2024, 2, 22, 0, 0, 0);
  p.FN = 125;
  // KV and YR agree with NLP, "КВ.04.2023", and with the quarter and year written in OS. Change
  // them together.
  p.KV = 4;
  p.YR = 2023;
  p.NLP = "КВ.04.2023";
  p.NOTE = "Сверено с актом от 01.03.2024";
  p.NOTE_UF = "Уточнение по письму плательщика № 15 от 25.01.2024";
  p.GUID = "3f2504e04f8941d39a0c0305e82c3301";
  p.GUID_FK = "9a0c0305-e82c-3301-3f25-04e04f8941d3";
  return p;
}

// Without service the callback takes one shot itself and then moves the focus for a second state;
// with service it reveals five more buttons instead. The fixed place texts are common to both.
void ShowPaymentProps(ScreenShot& shot, bool service) {
  ScreenPayers payers;
  PaymentRecord payment = ScreenPayment();
  CDlg_PaymentProps props;
  // The dialog holds a pointer to the local record, which therefore has to outlive the modal run.
  props.p_pl = &payment;
  shot.TakeModal(props, [service, &shot](CDialog& shown) {
    shown.SetDlgItemText(IDC_PP_PLACE, "муниципальное образование городской округ город Нижний Новгород");
    shown.SetDlgItemText(IDC_PP_P_PLACE, "муниципальное образование городской округ город Нижний Новгород");
    shown.SetDlgItemText(IDC_PP_U_PLACE, "НЕ ОПРЕДЕЛЕНО!");
    shown.SetDlgItemText(IDC_PP_MARK_LABEL, "НЕ УТВЕРЖДЕНО");
    if (!service) {
      // As it opens, then with the payer's name, a read-only box, reached by the keyboard.
      shot.Take(&shown);
      shown.GetDlgItem(IDC_PP_NAME)->SetFocus();
      // The first Tab leaves the name box and the second press goes back to it, so the final focus
      // comes from the keyboard and not from SetFocus.
      WinTestDriver::PressKey(&shown, VK_TAB);
      WinTestDriver::PressKey(&shown, VK_TAB, true);
      return;
    }
    for (int id : {IDC_PP_TO_REQUEST, IDC_PP_CONFIRM, IDC_PP_REFUND, IDC_PP_NOTICE_TO_REQUEST, IDC_PP_CHANGE_SUM})
      shown.GetDlgItem(id)->ShowWindow(SW_SHOW);
  });
}

// The flag is bound in two thin functions because a registered screen takes only the ScreenShot.
void TakePaymentProps(ScreenShot& shot) { ShowPaymentProps(shot, false); }
void TakePaymentPropsService(ScreenShot& shot) { ShowPaymentProps(shot, true); }

void TakeChangeSum(ScreenShot& shot) {
  CDlg_ChangeSum change;
  change.m_dCurrent = 12540000.5;
  change.m_dPrevious = 13000000;
  shot.TakeModal(change, [](CDialog& shown) { shown.SetDlgItemText(IDC_CS_NEW, "12 500 000,00"); });
}

void TakeSplitPayment(ScreenShot& shot) {
  ScreenPayers payers;
  CDlg_SplitPayment split;
  PaymentRecord parent = ScreenPayment();
  parent.U = 0;
  parent.ID = "parent";
  // DS is the sum of the two parts added below: 25000 + 20400.5 = 45400.5. Of the parent's DP of
  // 125400.5 that leaves 80000, so changing a part means changing DS too.
  parent.DS = 45400.5;
  split.m_Payments = {parent};
  for (double amount : {25000.0, 20400.5}) {
    PaymentRecord part = parent;
    // A part starts as a full copy of the parent, so its ID is emptied and PID is pointed at the
    // parent's ID. DS is zeroed as well, or each part would carry the parent's 45400.5.
    part.ID.Empty();
    part.PID = "parent";
    part.DP = amount;
    part.DS = 0;
    split.m_Payments.push_back(part);
  }
  // Index 0 is the parent, which is why it goes into m_Payments before its parts.
  split.m_nPayment = 0;
  shot.TakeModal(split, [](CDialog& shown) {
    shown.SetDlgItemText(IDC_SP_PLACE, "г Нижний Новгород");
  });
}

void TakeSplitAmount(ScreenShot& shot) {
  CDlg_SplitAmount amount;
  amount.m_Parent = ScreenPayment();
  shot.TakeModal(amount, [](CDialog& shown) { shown.SetDlgItemText(IDC_SA_AMOUNT, "25 000,00"); });
}

void TakePaidOffset(ScreenShot& shot) {
  CDlg_PaidOffset offset;
  offset.m_Data.key = "007707083893";
  shot.TakeModal(offset, [](CDialog& shown) {
    shown.SetDlgItemText(IDC_PO_YEARS, "Доступно: 2016 - 2024");
    shown.SetDlgItemText(IDC_PO_KINDS, "Доступно: 1 2 3 4 5 6");
    shown.SetDlgItemText(IDC_PO_OKTMO, "22701000001");
    shown.SetDlgItemText(IDC_PO_PLACE, "муниципальное образование городской округ город Нижний Новгород");
    auto* kinds = static_cast<CComboBox*>(shown.GetDlgItem(IDC_PO_KIND));
    for (const char* kind : {"Выберите значение", "4. Отходы производства"}) kinds->AddString(kind);
    // Index 1 is the second string added above. This relies on the list being empty before the
    // loop and keeping the order of adding.
    kinds->SetCurSel(1);
  });
}

}  // namespace payment_windows_screens

// These lines stand outside the namespace, so the functions are named with it in full.
REGISTER_SCREEN("registry", payment_windows_screens::TakeRegistry);
REGISTER_SCREEN("registry_picker", payment_windows_screens::TakePicker);
REGISTER_SCREEN("selection_attributes", payment_windows_screens::TakeSelectionAttributes);
REGISTER_SCREEN("payment_props", payment_windows_screens::TakePaymentProps);
REGISTER_SCREEN("payment_props_service", payment_windows_screens::TakePaymentPropsService);
REGISTER_SCREEN("change_sum", payment_windows_screens::TakeChangeSum);
REGISTER_SCREEN("split_payment", payment_windows_screens::TakeSplitPayment);
REGISTER_SCREEN("split_amount", payment_windows_screens::TakeSplitAmount);
REGISTER_SCREEN("paid_offset", payment_windows_screens::TakePaidOffset);
REGISTER_SCREEN("sufd_docs", payment_windows_screens::TakeSufdDocs);
REGISTER_SCREEN("pay_doc_info", payment_windows_screens::TakePayDocInfo);
