// The screens of the objects of negative impact window, the object card, the technical
// report window and the technical report object window over an example norms store,
// for a user of role "Нормирование".

#include <utility>

#include "common/global_state.h"
#include "norms/windows/dlg_teh_oth_param.h"
#include "norms/windows/norm_obj_dlg.h"
#include "norms/windows/norm_objlist_dlg.h"
#include "norms/windows/pnoolr_to_dlg.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "refbooks/waste_catalog.h"
#include "workspace/workspace_host.h"

namespace norm_windows_screens {

// A workspace host that does nothing but supply a user. NormUser reads the global host, so the
// role given here is what CanEditNorms judges when the list window opens.
class NormsUserHost : public WorkspaceHost {
 public:
  NormsUserHost() {
    user.id = 4;
    user.rol = ROLE_NORMS;
    user.name = "Иванова М.П.";
  }
  // The interface wants a non-const pointer from a const method, hence the cast.
  _USER_REC* CurrentUser() const override { return const_cast<_USER_REC*>(&user); }
  CWnd* HostWindow() override { return nullptr; }
  void UpdatePages() override {}
  void SetPagesLock() override {}
  bool SaveData() override { return true; }
  void FormatPeriodText() override {}
  void ForgetPagePeriods() override {}
  void RecalcSectionPages(unsigned) override {}
  void ShowCategoryFace(COLORREF, COLORREF, bool) override {}
  void ShowHistory() override {}
  void _findFP_ByINN(const _REP_FILTER&) override {}
  void ImportPayerRecords(std::vector<C_org>, int32_t, int32_t, int32_t, int32_t) override {}
  void OpenPaymentRegistry(int, const CString&) override {}
  bool ImportCalculation(const CString&, std::vector<EnterpriseData>&) override { return false; }
  bool RunImport(std::vector<EnterpriseData>&, std::vector<EnterpriseFile>&) override { return false; }
  _USER_REC user;
};

// These ids tie the example together: the permit and each object's share carry the first, the
// report and each part the second. The lists count objects by them, so a mismatch would show up as
// wrong counts.
const char kPermitId[] = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const char kReportId[] = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

_TO_OBJ ExamplePart() {
  _TO_OBJ part;
  part.ID = kReportId;
  _OOT_REC lamps;
  lamps.F4 = "47110101521";
  lamps.O = 1;
  lamps.OS = 0.12;
  lamps.ON = 0.15;
  _KONTR_REC supplier;
  supplier.INN = "7701234567";
  supplier.N = "ООО \"Светотехника\"";
  supplier.OO = 0.02;
  lamps.OPOST_v.push_back(supplier);
  _KONTRAG consumer;
  consumer.INN = "7702345678";
  consumer.N = "АО \"Меркурий-Утилизация\"";
  consumer.OO = 0.14;
  lamps.OPOTR_v.push_back(consumer);
  part.OOT_v.push_back(lamps);
  _OOT_REC litter;
  litter.F4 = "73310001724";
  litter.O = 4;
  litter.OS = 2.5;
  litter.OSR = 2.5;
  part.OOT_v.push_back(litter);
  return part;
}

// Builds a store in memory with one permit, one report and two objects. The report's year 2023
// lies inside the permit's 2022 to 2026, and DR falls after the report period ends.
_NORM_STORE ExampleStore() {
  _NORM_STORE store;
  // Its 12 characters pass the length test of at least 9 in the list window.
  store.INN = "007707083893";
  store.N = "ООО \"Пример\"";
  store.A = "170100, г. Тверь, ул. Советская, д. 1";
  _PNOOLR_REC permit;
  permit.ID = kPermitId;
  permit.N = 17;
  permit.N_SUF = "-Р";
  permit.S = CTime(2022, 1, 1, 0, 0, 0);
  permit.E = CTime(2026, 12, 31, 0, 0, 0);
  _TEHO_REC report;
  report.ID = kReportId;
  report.S = CTime(2023, 1, 1, 0, 0, 0);
  report.E = CTime(2023, 12, 31, 0, 0, 0);
  report.DR = CTime(2024, 1, 15, 0, 0, 0);
  permit.TEHO_v.push_back(report);
  store.PNOOLR_v.push_back(permit);
  const struct {
    int32_t R;
    const char* name;
    bool registered;
  } objects[] = {{12, "Производственная площадка № 1", true}, {13, "Склад готовой продукции", false}};
  for (const auto& o : objects) {
    _NORM_OBJ obj;
    obj.R = o.R;
    obj.M = "28701000001";
    obj.N = o.name;
    obj.A = "170100, г. Тверь, ул. Советская, д. 1";
    obj.K = "695001001";
    obj.T = "(4822) 32-10-10";
    obj.L = "Петров И.С.";
    obj.NS = 14;
    obj.NO = 2;
    obj.SO = 2048.5;
    obj.RI = "Иванова М.П.";
    obj.RD = CTime(2021, 3, 10, 0, 0, 0);
    // Only object 12 is given a code, so the example holds one object with it and one without.
    if (o.registered) obj.RC = obj._makeRegCode(store.INN);
    _PNOOLR_OBJ share;
    share.ID = kPermitId;
    share.TO_OBJ_v.push_back(ExamplePart());
    obj.PNOOLR_OBJ_v.push_back(share);
    store.OBJ_v.push_back(obj);
  }
  return store;
}

// The user above, and a norm folder of its own, while a picture is taken.
class ExampleSetting {
 public:
  // Swaps three globals for example values: the host, the norm folder and the waste catalogue. The
  // old host and folder are saved in the initializer list, before the body overwrites them.
  ExampleSetting() : previousHost_(g_WorkspaceHost), previousFolder_(_norm_patch) {
    g_WorkspaceHost = &host_;
    _norm_patch = folder_.Path().c_str();
    // The real catalogue moves into the member and the global becomes the fresh one, so the loop
    // below adds to a catalogue of its own.
    std::swap(savedCatalog_, FKKO_SPR);
    const struct {
      const char* code;
      const char* name;
    } wastes[] = {{"47110101521", "Лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства"},
                  {"73310001724", "Мусор от офисных и бытовых помещений организаций несортированный"}};
    // The codes must equal the F4 values in ExamplePart for the waste names to be found.
    for (const auto& w : wastes) {
      _FKKO_REC rec;
      rec.F4 = w.code;
      rec.N = w.name;
      FKKO_SPR.fkko2017_v.push_back(rec);
    }
  }
  // The globals are put back in the destructor body, before the members are destroyed, so
  // g_WorkspaceHost is never left pointing at a dead host_.
  ~ExampleSetting() {
    std::swap(savedCatalog_, FKKO_SPR);
    g_WorkspaceHost = previousHost_;
    _norm_patch = previousFolder_;
  }

 private:
  // Declare the setting before the dialog that uses it: locals are destroyed in reverse order, so
  // the host and folder outlast the window.
  NormsUserHost host_;
  FkkoCatalog savedCatalog_;
  WorkspaceHost* previousHost_;
  CString previousFolder_;
  ScreenFolder folder_{"vorun_screens_norms"};
};

// The list window reads its store by INN from a file, so the example is first saved into the
// setting's folder; if that fails, no picture is taken.
void TakeObjectList(ScreenShot& shot) {
  ExampleSetting setting;
  _NORM_STORE store = ExampleStore();
  if (!ExampleFileWritten(store.SaveNorms(), store._getFileName())) return;
  CNorm_ObjList_Dlg dialog;
  dialog._INN = store.INN;
  dialog._bRegMode = 1;
  // Matches the first example object, so its row is selected, and being 0 or more it also makes
  // the number removal button visible. _bRegMode shows the other one.
  dialog._siteOBJ.RG = 12;
  shot.TakeModal(dialog);
}

void TakeObjectCard(ScreenShot& shot) {
  ExampleSetting setting;
  _NORM_STORE store = ExampleStore();
  CNorm_Obj_Dlg dialog;
  dialog.p_GLOB_NORM = &store;
  // The card takes its object by pointer from the store in memory, with no file needed. The
  // pointer and _Obj_vPos must name the same object, here the unregistered one.
  dialog.p_curOBJ = &store.OBJ_v[1];
  dialog._Obj_vPos = 1;
  shot.TakeModal(dialog);
}

void TakeReport(ScreenShot& shot) {
  ExampleSetting setting;
  _NORM_STORE store = ExampleStore();
  CDlgTehOthParam dialog;
  dialog.p_GLOB_NORM = &store;
  // The permit, the report and the objects must all come from the same store, since they refer to
  // each other by id.
  dialog.p_PNOOLR = &store.PNOOLR_v[0];
  dialog.p_curTEHO = &store.PNOOLR_v[0].TEHO_v[0];
  dialog.p_OBJ_v = &store.OBJ_v;
  shot.TakeModal(dialog);
}

void TakeReportObject(ScreenShot& shot) {
  ExampleSetting setting;
  _NORM_STORE store = ExampleStore();
  CPnoolrToDlg dialog;
  dialog.p_GLOB_NORM = &store;
  // Follows the nesting from object to permit share to report part; each vector has an element at
  // 0 because ExampleStore fills it.
  dialog.p_CUR_TO = &store.OBJ_v[0].PNOOLR_OBJ_v[0].TO_OBJ_v[0];
  shot.TakeModal(dialog);
}

}  // namespace norm_windows_screens

// Each screen is registered under the name of the header that declares its dialog.
REGISTER_SCREEN("norm_objlist_dlg", norm_windows_screens::TakeObjectList);
REGISTER_SCREEN("norm_obj_dlg", norm_windows_screens::TakeObjectCard);
REGISTER_SCREEN("dlg_teh_oth_param", norm_windows_screens::TakeReport);
REGISTER_SCREEN("pnoolr_to_dlg", norm_windows_screens::TakeReportObject);
