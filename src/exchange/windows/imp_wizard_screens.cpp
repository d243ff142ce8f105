// The import wizard over objects of two enterprises: linked, new, unlinked and imported
// ones, with notes and errors, beside the base's sites of the first enterprise; and the
// calculation-information window.

#include "exchange/windows/dlg_imp_wizard.h"
#include "exchange/wizard/wizard_sync.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"
#include "workspace/workspace_host.h"

namespace imp_wizard_screens {

// INNs are held at twelve characters, so a ten-digit one carries two leading zeros.
const char kInn[] = "005260000001";
const char kOtherInn[] = "007707083893";

// A logged-in user of role 1 while the picture is taken.
class ScreenHost : public IdleWorkspaceHost {
 public:
  // The previous host is taken before the body replaces it, and the destructor puts it back.
  ScreenHost() : previous_(g_WorkspaceHost) {
    user_.id = 7;
    user_.rol = 1;
    g_WorkspaceHost = this;
  }
  ~ScreenHost() override { g_WorkspaceHost = previous_; }
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user_); }

 private:
  _USER_REC user_;
  WorkspaceHost* previous_;
};

// A period with one mobile row. The same amount goes into the row, PRB.S and PARAM.SI, so they
// agree until the caller changes one.
PeriodData Period(int year, int quarter, double amount) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.PRB.rows.resize(1);
  period.PRB.rows[0].amount = amount;
  period.PRB.S = amount;
  period.PARAM.SI = amount;
  period.PARAM._srcFile = "/home/eco/Отчеты/2024/zr_5260000001_2024_1.xml";
  return period;
}

// The number is matched with a base site's ___I; -1 is passed for objects that have no site in the
// base.
_ZERA_ITEM Object(const char* inn, int32_t kind, int32_t number, const char* code, const char* name) {
  _ZERA_ITEM item;
  item.OBJ.INN = inn;
  item.OBJ.srcKind = kind;
  item.OBJ.___I = number;
  item.OBJ.KO = code;
  item.OBJ.M = "22701000001";
  item.OBJ.YN = "ООО \"Заря\"";
  item.OBJ.N = name;
  item.OBJ.A = "г. Бор, ул. Луговая, 3";
  return item;
}

// Both lists and their periods are filled first, because the linking calls at the end address
// objects and base sites by index. Object 2 gets no such call and stays the unlinked one.
void Fill(_VORUN_XML_EXPORT& set) {
  set.baseOBJ_v = {Object(kInn, kSourceOwnXml, 1, "22-0152-001234-П", "Общество с ограниченной ответственностью \"Заря\""),
                   Object(kInn, kSourceOwnXml, 2, "22-0152-001235-П", "ООО \"Заря\", цех № 2")};
  set.baseOBJ_v[0].OBJ.OTP_v = {Period(2023, 5, 18250.4), Period(2024, 1, 4120)};
  set.zERA_v = {Object(kInn, kSourceOwnXml, 1, "22-0152-001234-П", "ООО \"Заря\""),
                Object(kInn, kSourceCalcXml, -1, "22-0152-001236-П", "ООО \"Заря\", котельная"),
                Object(kInn, kSourcePacket, -1, "22-0152-001237-П", "ООО \"Заря\", склад"),
                Object(kInn, kSourceOwnXml, 2, "22-0152-001235-П", "ООО \"Заря\", цех № 2"),
                Object(kOtherInn, kSourceWorkbook, -1, "", "АО \"Восход\"")};
  set.zERA_v[0].OBJ.OTP_v = {Period(2023, 5, 18250.4), Period(2024, 1, 4180.25), Period(2024, 2, 3975.5)};
  set.zERA_v[0].OBJ.OTP_v[1].PARAM.SI = 4180.25;
  // Makes SI differ from the period's amount, 3900 against 3975.5.
  set.zERA_v[0].OBJ.OTP_v[2].PARAM.SI = 3900;
  set.zERA_v[0].OBJ.OTP_v[2].PARAM.add_note(15, "Ошибка в КБК: 04811201010016000120", 0, CTime());
  set.zERA_v[0].OBJ.OTP_v[2].PARAM.add_ERR(7, "Не заполнены сведения о руководителе организации", 0, CTime(), false);
  set.zERA_v[1].OBJ.OTP_v = {Period(2024, 1, 612.3)};
  set.zERA_v[2].OBJ.OTP_v = {Period(2024, 1, 98.1)};
  set.zERA_v[3].OBJ.OTP_v = {Period(2024, 1, 250)};
  set.zERA_v[4].OBJ.OTP_v = {Period(2024, 1, 1520)};
  LinkByHand(set, 0, 0, false);
  // The 2023 period has the same amount in the base, 18250.4, so it is left out of the marked
  // ones.
  set.zERA_v[0].OBJ.OTP_v[0]._impMark = 0;
  MakeNewSite(set, 1);
  // Object 3 and base site 1 both have number 2 and the same code.
  set._linkOBJ(3, 1);
  // These are the flags UpdateLinked leaves on an object after an import, so it appears as
  // imported without a run.
  set.zERA_v[3].OBJ.bSinhr = 0;
  set.zERA_v[3].OBJ.bImported = 1;
  MakeNewSite(set, 4);
}

void TakeImpWizard(ScreenShot& shot) {
  // Declared before the wizard so that it is destroyed after it: the current user exists for the
  // wizard's whole life.
  ScreenHost host;
  CDlg_ImpWizard wizard;
  Fill(wizard._expCl);
  wizard._pathFolder = "/home/eco/Отчеты/2024\\";
  shot.TakeModal(wizard, [](CDialog& shown) {
    shown.SetDlgItemText(IDC_IW_PATH, "/home/eco/Отчеты/2024\\");
    WinTestDriver::ClickListItem(&shown, IDC_IW_PERIODS, 2, 1);
  });
}

}  // namespace imp_wizard_screens

REGISTER_SCREEN("imp_wizard", imp_wizard_screens::TakeImpWizard);
