// The sites window over an enterprise of three sites and the site-change window, in a
// data tree of their own.


#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "platform/win/test_driver.h"
#include "sites/site_list.h"
#include "sites/windows/dlg_change_site.h"
#include "sites/windows/dlg_doc_list.h"
#include "sites/windows/dlg_move_calc.h"
#include "sites/windows/dlg_obj_prop.h"
#include "sites/windows/dlg_sites.h"

namespace sites_screens {

const char kInn[] = "005260000001";

// The program's folders in a temporary tree while the screen is taken.
class ScreenTree {
 public:
  ScreenTree() {
    SetDefaultFolders(folder_.Path().c_str());
    CreateFolderTree(_base_patch);
    g_bBatchMode = 1;
  }
  ~ScreenTree() {
    g_bBatchMode = 0;
    g_SiteList.clear();
  }

 private:
  ScreenFolder folder_{"vorun_sites_screens"};
};

PeriodData Period(int year, int quarter, int number) {
  PeriodData period;
  period.Y = static_cast<int16_t>(year);
  period.K = static_cast<int16_t>(quarter);
  period.N = static_cast<int16_t>(number);
  return period;
}

bool WriteSite(int number, const char* kpp, const char* oktmo, const char* name, const char* address) {
  EnterpriseFile file;
  file.OBJ.INN = kInn;
  file.OBJ.___I = number;
  file.OBJ.YN = "ООО \"Заря\"";
  file.OBJ.K = kpp;
  file.OBJ.M = oktmo;
  file.OBJ.KO = "22-0152-001234-П";
  file.OBJ.N = name;
  file.OBJ.A = address;
  if (number == 1) file.OBJ.OTP_v = {Period(2023, 5, 0), Period(2024, 1, 0), Period(2024, 1, 1)};
  if (number == 2) file.OBJ.OTP_v = {Period(2024, 1, 0)};
  file.path = _base_patch + file.EnterpriseFileName();
  return ExampleFileWritten(file.SaveEnterpriseFile(), file.path);
}

bool WriteEnterprise() {
  if (!WriteSite(1, "526001001", "22701000001", "Общество с ограниченной ответственностью \"Заря\"",
                 "г. Бор, ул. Луговая, 3") ||
      !WriteSite(2, "526001002", "22701000001", "ООО \"Заря\", цех № 2", "г. Бор, ул. Заводская, 11") ||
      !WriteSite(5, "", "", "ООО \"Заря\", склад", "Борский р-н, д. Ивановское"))
    return false;
  LoadEnterpriseFile(kInn, g_SiteList);
  return true;
}

void TakeSites(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteEnterprise()) return;
  CDlg_Sites sites;
  shot.TakeModal(sites, [](CDialog& shown) { WinTestDriver::ClickListItem(&shown, IDC_SITES_LIST, 1, 0); });
}

void TakeChangeSite(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteEnterprise()) return;
  CDlg_ChangeSite change;
  change.m_site = g_SiteList.front();
  shot.TakeModal(change);
}

// The objects with an imported report offered to them.
void TakeDocList(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteEnterprise()) return;
  EnterpriseFile imported;
  imported.OBJ.N = "ООО \"Заря\", цех № 2";
  imported.OBJ.A = "г. Бор, ул. Заводская, 11";
  imported.OBJ.M = "22701000001";
  imported.OBJ.OTP_v = {Period(2024, 2, 0)};
  imported.OBJ.OTP_v[0].PARAM.add_note(3, "Не указан КБК", 0, CTime());
  CDlg_Doc_list objects;
  objects._INN = kInn;
  objects.p_IMP_OBJ = &imported;
  shot.TakeModal(objects);
}

void TakeMoveCalc(ScreenShot& shot) {
  ScreenTree tree;
  if (!WriteEnterprise()) return;
  CDlg_MoveCalc move;
  LoadEnterpriseFiles(kInn, move.site_files_v);
  move.site_files_v[0].OBJ.RG = 12;
  move.src_pos = 0;
  move.src_otp_pos = 1;
  shot.TakeModal(move);
}

// An imported object beside the base object it was matched to.
void TakeObjProp(ScreenShot& shot) {
  CDlg_ObjProp prop;
  prop.OBJ_imp.YN = "ООО \"Заря\"";
  prop.OBJ_imp.N = "Цех № 2";
  prop.OBJ_imp.A = "г. Бор, ул. Заводская, 11";
  prop.OBJ_imp.O = "22401000000";
  prop.OBJ_imp.ID_EO = "3f2a9c1e0b7d4e5f8a6b1c2d3e4f5a6b";
  prop.OBJ_base.INN = kInn;
  prop.OBJ_base.YN = "Общество с ограниченной ответственностью \"Заря\"";
  prop.OBJ_base.N = "ООО \"Заря\", цех № 2";
  prop.OBJ_base.A = "Нижегородская обл., г. Бор, ул. Заводская, 11";
  prop.OBJ_base.O = "22401000000";
  shot.TakeModal(prop);
}

}  // namespace sites_screens

REGISTER_SCREEN("dlg_sites", sites_screens::TakeSites);
REGISTER_SCREEN("dlg_change_site", sites_screens::TakeChangeSite);
REGISTER_SCREEN("dlg_doc_list", sites_screens::TakeDocList);
REGISTER_SCREEN("dlg_move_calc", sites_screens::TakeMoveCalc);
REGISTER_SCREEN("dlg_obj_prop", sites_screens::TakeObjProp);
