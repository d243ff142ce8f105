// The pictures of the settlement documents' windows: a reconciliation act, an act by
// KBK and its claim letter, a penalty calculation, over a payer file with payments of
// two kinds written into a scratch folder.


#include "common/global_state.h"
#include "documents/settlement/windows/dlg_claim_letter.h"
#include "documents/settlement/windows/dlg_reconciliation_act.h"
#include "documents/settlement/windows/dlg_reconciliation_act_kbk.h"
#include "documents/settlement/windows/peni_dlg.h"
#include "payments/c_org.h"
#include "payments/stuff_reference.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"

namespace settlement_screens {

constexpr char kKey[] = "005200000001";

// The payer file of the pictures in a scratch folder, removed afterwards.
class ScratchPayer {
 public:
  ScratchPayer() : saved_(_pl_fact_patch), savedBase_(_base_patch) {
    _pl_fact_patch = folder_.Path().c_str();
    _base_patch = folder_.Path().c_str();
    C_org org;
    org.INN = kKey;
    org.N = "Общество с ограниченной ответственностью \"Ромашка\"";
    org.A = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 1";
    org.RD = CTime(2016, 3, 14, 0, 0, 0);
    const struct {
      const char* kbk;
      double amount;
      int16_t year, quarter;
      int32_t number;
    } payments[] = {{"04811201010016000120", 15300, 2022, 1, 12},
                    {"04811201010016000120", 4820.5, 2022, 3, 31},
                    {"04811201041016000120", 1250, 2023, 2, 7}};
    for (const auto& p : payments) {
      PaymentRecord r;
      r.KB = p.kbk;
      r.DP = p.amount;
      r.YR = p.year;
      r.KV = p.quarter;
      r.PN = p.number;
      r.M = "22701000000";
      r.K = "526001001";
      r.T = CTime(p.year, p.quarter * 3, 10, 0, 0, 0);
      org.payments.push_back(r);
    }
    written = ExampleFileWritten(org.Save(), org.GetFileName());
  }
  ~ScratchPayer() {
    _pl_fact_patch = saved_;
    _base_patch = savedBase_;
  }

  bool written = false;  // the example file is on disk

 private:
  CString saved_, savedBase_;
  ScreenFolder folder_{"vorun_settlement_screens"};
};

void Fill(EnterprisePaymentData& doc, int32_t type) {
  doc.key = kKey;
  doc.T = type;
  doc.EI = "17/2023";
  doc.O = "Петрова Анна Александровна";
  doc.D = CTime(2023, 7, 12, 0, 0, 0);
  doc.OFL = "Иванов И.И.";
  doc.OFP = "8 (831) 000-00-00";
}

void TakeAct(ScreenShot& shot) {
  ScratchPayer payer;
  if (!payer.written) return;
  CDlg_ReconciliationAct dialog;
  Fill(dialog.m_doc, 20);
  dialog.m_doc.KPP = "526001001";
  dialog.m_doc.HS = 1;
  dialog.m_doc.SSD = 1234.5;
  dialog.m_bNewDoc = dialog.m_bChanged = true;
  dialog.now = [] { return CTime(2023, 8, 1, 0, 0, 0); };
  // The quarter with a payment, so that its municipality and KBK show.
  shot.TakeModal(dialog, [](CDialog& shown) { WinTestDriver::ClickListItem(&shown, IDC_RA_QUARTERS, 1); });
}

// The claim paragraphs of a new act, in place of stuff.xml.
class ExampleParagraphs {
 public:
  ExampleParagraphs() : saved_(g_StuffReference) {
    g_StuffReference.per = {CodeName{"", "", "1 квартал _y года", 1}};
    g_StuffReference.kbk = {CodeName{"04811201010016000120", "", "Выбросы", 0}};
    g_StuffReference.rpn_str.clear();
    for (int16_t n = 1; n <= 7; ++n) g_StuffReference.rpn_str.push_back(CodeName{"", "", "Абзац письма", n});
  }
  ~ExampleParagraphs() { g_StuffReference = saved_; }

 private:
  StuffReference saved_;
};

void TakeActKbk(ScreenShot& shot) {
  ScratchPayer payer;
  if (!payer.written) return;
  ExampleParagraphs paragraphs;
  CDlg_ReconciliationActKbk dialog;
  Fill(dialog.m_doc, 21);
  dialog.m_bNewDoc = dialog.m_bChanged = true;
  // The kind with a payment in the act period, down to its line.
  shot.TakeModal(dialog, [](CDialog& shown) { WinTestDriver::ClickListItem(&shown, IDC_RK_KINDS, 2, 1); });
}

void TakeClaimLetter(ScreenShot& shot) {
  EnterprisePaymentData doc;
  doc.N1 = "Управление направляет акт сверки расчетов по плате за негативное воздействие на окружающую среду.";
  doc.N2 = "По состоянию на дату акта за организацией числится задолженность.";
  doc.N3 = "Просим погасить задолженность в течение 10 дней.";
  doc.N4 = "-";
  doc.N5 = "Переплату можно зачесть в счет будущих платежей.";
  doc.N6 = "Подписанный акт просим вернуть в Управление.";
  doc.N7 = "Приложение: акт сверки на 2 л.";
  doc.uN2 = doc.uN3 = doc.uN6 = doc.uN7 = 1;
  doc.N10 = "Заместитель руководителя";
  doc.N11 = "Сидоров С.С.";
  CDlg_ClaimLetter dialog;
  dialog.p_doc = &doc;
  shot.TakeModal(dialog);
}

void TakePenalties(ScreenShot& shot) {
  ScratchPayer payer;
  CPeniDlg dialog;
  Fill(dialog.m_doc, 50);
  dialog.m_doc.N = "ООО \"Ромашка\"";
  dialog.m_doc.A = "603000, г. Нижний Новгород, ул. Большая Покровская, д. 1";
  dialog.m_doc.DPS = CTime(2022, 1, 1, 0, 0, 0);
  dialog.m_doc.DPE = CTime(2023, 12, 31, 0, 0, 0);
  dialog.m_doc.ST_REF = 7.5;
  dialog.m_doc.UPP = 1;
  // The advances of 2023 follow the payments of 2022 and stay unpaid, so they bear a penalty.
  shot.TakeModal(dialog);
}

}  // namespace settlement_screens

REGISTER_SCREEN("reconciliation_act_324", settlement_screens::TakeAct);
REGISTER_SCREEN("reconciliation_act_kbk_358", settlement_screens::TakeActKbk);
REGISTER_SCREEN("claim_letter_360", settlement_screens::TakeClaimLetter);
REGISTER_SCREEN("penalties_368", settlement_screens::TakePenalties);
