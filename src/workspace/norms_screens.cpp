// The screens of the waste limit dialogs, the permit dialog and the party dialogs over
// an example norms store, with two wastes and a landfill of subject 77 in the books
// while each picture is taken.

#include <utility>

#include "model/enterprise_file.h"
#include "platform/win/screen_registry.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "workspace/dlg_waste_supplier.h"
#include "workspace/pnoolr_limit_dlg.h"
#include "workspace/pnoolr_param_dlg.h"
#include "workspace/teho_pol_oth_dlg.h"

namespace norms_screens {

// The example books, put in place of the loaded ones for the lifetime of the object.
class ExampleBooks {
 public:
  // The swaps move the loaded books into the members and leave the globals with empty ones, which
  // are then filled. The destructor runs on an exception too, so the loaded books come back
  // however the picture ends.
  ExampleBooks() {
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    const struct {
      const char* code;
      const char* name;
      int16_t kind;
    } wastes[] = {{"47110101521", "Лампы ртутные, ртутно-кварцевые, люминесцентные, утратившие потребительские свойства", 1},
                  {"73310001724", "Мусор от офисных и бытовых помещений организаций несортированный", 4}};
    // Each waste yields a catalogue record and a rate record whose ind repeats its kind, here 1
    // and 4.
    for (const auto& w : wastes) {
      _FKKO_REC rec;
      rec.F4 = w.code;
      rec.N = w.name;
      rec.O = w.kind;
      FKKO_SPR.fkko2017_v.push_back(rec);
      _FKKO_P rate;
      rate.ind = w.kind;
      FKKO_SPR.othod_p_v.push_back(rate);
    }
    _REGION_REC region;
    region.S = 77;
    region.raion_v.emplace_back();
    _WSO_REC landfill;
    landfill.i = 3;
    landfill.n = "Полигон ТБО \"Северный\"";
    landfill.GRORO = "77-00012-З-00592";
    landfill.RC = 77;
    landfill.IC = "007701000011";
    landfill.OC = "45286555000";
    region.polyhon_v.push_back(landfill);
    // This record repeats the landfill's keys: inn equals IC and o equals OC. Change them
    // together, or the two no longer match.
    _WSO_REC operatorRec;
    operatorRec.inn = "007701000011";
    operatorRec.o = "45286555000";
    operatorRec.n = "ООО \"Экополигон\"";
    region.torg_v.push_back(operatorRec);
    region_v.push_back(region);
    // Saved before it is overwritten. The new value 77 equals region.S, so the current object lies
    // in the example region.
    savedSubject_ = g_CurEnterpriseFile.OBJ.S;
    g_CurEnterpriseFile.OBJ.S = 77;
  }
  // The second swap returns the loaded books to the globals and leaves the example ones in the
  // members, which are destroyed with the object.
  ~ExampleBooks() {
    std::swap(savedCatalog_, FKKO_SPR);
    std::swap(savedRegions_, region_v);
    g_CurEnterpriseFile.OBJ.S = savedSubject_;
  }

 private:
  FkkoCatalog savedCatalog_;
  std::vector<_REGION_REC> savedRegions_;
  int16_t savedSubject_ = 0;
};

_PNOOLR_OBJ ExampleShare() {
  _PNOOLR_OBJ share;
  // The same ID as the permit's in ExampleStore, so the share and the permit match.
  share.ID = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  share.period_S = CTime(2022, 1, 1, 0, 0, 0);
  share.period_E = CTime(2026, 12, 31, 0, 0, 0);
  // k runs from 0 to 4, giving the calendar years 2022 to 2026, which together cover period_S to
  // period_E without a gap.
  for (int k = 0; k < 5; ++k) {
    share.years[k].S = CTime(2022 + k, 1, 1, 0, 0, 0);
    share.years[k].E = CTime(2022 + k, 12, 31, 0, 0, 0);
    share.years[k].share = 1;
  }
  WasteRow lamps;
  // The codes of both rows are those ExampleBooks puts into the catalogue.
  lamps.F4 = "47110101521";
  lamps.O = 1;
  lamps.OS = 0.12;
  // PI 3 and PS 77 repeat the i and RC of the example landfill.
  lamps.PI = 3;
  lamps.PS = 77;
  lamps.RT = 1;
  lamps.M1 = lamps.M2 = 0.12;
  share.rows.push_back(lamps);
  WasteRow litter;
  litter.F4 = "73310001724";
  litter.O = 4;
  litter.OS = 2.5;
  litter.P1 = 2.5;
  share.rows.push_back(litter);
  return share;
}

_NORM_STORE ExampleStore() {
  _NORM_STORE store;
  store.INN = "007707083893";
  store.N = "ООО \"Пример\"";
  _PNOOLR_REC permit;
  permit.ID = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  permit.N = 17;
  permit.N_SUF = "-Р";
  permit.S = CTime(2022, 1, 1, 0, 0, 0);
  permit.E = CTime(2026, 12, 31, 0, 0, 0);
  permit.PN = "245-п";
  permit.PD = CTime(2021, 12, 20, 0, 0, 0);
  permit.NO = "Кузнецов А.В.";
  permit.IS = "Орлова Е.С.";
  permit.NT = "Выдано по заявлению от 01.12.2021.";
  store.PNOOLR_v.push_back(permit);
  const struct {
    int32_t R;
    const char* oktmo;
    const char* name;
  } objects[] = {{12, "45380000", "Производственная площадка № 1"}, {13, "45381000", "Склад готовой продукции"}};
  // Each object gets its own copy of the same share, so the one permit has a match in both
  // objects.
  for (const auto& o : objects) {
    _NORM_OBJ obj;
    obj.R = o.R;
    obj.M = o.oktmo;
    obj.N = o.name;
    obj.PNOOLR_OBJ_v.push_back(ExampleShare());
    store.OBJ_v.push_back(obj);
  }
  return store;
}

void TakeLimits(ScreenShot& shot) {
  // Declared before the dialog and therefore destroyed after it: the example books stay in place
  // for the dialog's whole life.
  ExampleBooks books;
  C_Pnoolr_Limit_dlg dialog;
  dialog.m_PNOOLR_OBJ = ExampleShare();
  shot.TakeModal(dialog);
}

void TakeParams(ScreenShot& shot) {
  _NORM_STORE store = ExampleStore();
  C_Pnoolr_Param_dlg dialog;
  // The three pointers lead into the local store, which is declared first so that it outlives the
  // dialog. Element 0 exists because ExampleStore adds one permit; adding permits after this point
  // could move it.
  dialog.p_GLOB_NORM = &store;
  dialog.p_curPNOOLR = &store.PNOOLR_v[0];
  dialog.p_OBJ_v = &store.OBJ_v;
  shot.TakeModal(dialog);
}

void TakeConsumerTree(ScreenShot& shot) {
  _NORM_STORE store = ExampleStore();
  CTehoPolOthDlg dialog;
  dialog.p_GLOB_NORM = &store;
  // A reference to the dialog's own record, so the tree is filled in place before the dialog
  // opens.
  _KONTRAG& consumer = dialog.m_Kontrag;
  consumer.INN = "7702345678";
  consumer.N = "АО \"Вторресурс\"";
  consumer.OO = 0.05;
  // first refers to an element inside _K1_v, and second to one inside its _K2_v. Finish with both
  // before the later emplace_back on _K1_v, which may move the elements.
  _KONTR_K1& first = consumer._K1_v.emplace_back();
  first.INN = "7703456789";
  first.N = "ООО \"Транспорт отходов\"";
  _KONTR_K2& second = first._K2_v.emplace_back();
  second.INN = "5260000001";
  second.N = "ООО \"Переработка\"";
  consumer._K1_v.emplace_back().N = "ИП Смирнов С.С.";
  shot.TakeModal(dialog);
}

// One dialog class serves both sides; the flag m_bConsumer is the single difference between the
// two pictures.
void TakeParty(ScreenShot& shot, bool consumer) {
  CDlg_WasteSupplier dialog;
  dialog.m_bConsumer = consumer ? 1 : 0;
  dialog.m_Counterparty.INN = "007707083893";
  dialog.m_Counterparty.N = "ООО \"Пример\"";
  dialog.m_Party.INN = "7701234567";
  dialog.m_Party.N = "ООО \"Поставщик\"";
  dialog.m_Party.A = "170100, г. Тверь, ул. Советская, д. 10";
  dialog.m_Party.DN = "15/2";
  dialog.m_Party.DT = CTime(2022, 2, 1, 0, 0, 0);
  dialog.m_Party.OI = 0.1;
  dialog.m_Party.OZ = 12500.75;
  shot.TakeModal(dialog);
}

}  // namespace norms_screens

REGISTER_SCREEN("pnoolr_limit_dlg", norms_screens::TakeLimits);
REGISTER_SCREEN("pnoolr_param_dlg", norms_screens::TakeParams);
REGISTER_SCREEN("teho_pol_oth_dlg", norms_screens::TakeConsumerTree);
// TakeParty needs a second argument, so a lambda supplies it and keeps the one-parameter form the
// other screens register.
REGISTER_SCREEN("dlg_waste_supplier", [](ScreenShot& shot) { norms_screens::TakeParty(shot, false); });
REGISTER_SCREEN("dlg_waste_supplier_consumer", [](ScreenShot& shot) { norms_screens::TakeParty(shot, true); });
