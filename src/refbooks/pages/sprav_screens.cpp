// The pictures of the reference-book window and its pickers, over small example books
// put into the tables here.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/global_state.h"
#include "model/waste_row.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/oktmo_spr.h"
#include "refbooks/pages/facility_screen_data.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/ref_page_screens.h"
#include "refbooks/pages/sprav_dlg.h"
#include "refbooks/pages/sprav_okato_dlg.h"
#include "refbooks/pages/sprav_oktmo_dlg.h"
#include "refbooks/pages/sprav_topl_dlg.h"
#include "refbooks/region_old_ref.h"
#include "refbooks/waste_catalog.h"
#include "ui/ref_book_host_dlg.h"

namespace sprav_screens {

// Sets just `N` and `O`; a caller that also needs `subj` fills it in afterwards, as TakePickers
// does.
_OKATO_REC Settlement(const char* name, const char* code) {
  _OKATO_REC rec;
  rec.N = name;
  rec.O = code;
  return rec;
}

// `okato` has to repeat the code of a settlement in the example region: 22603101001 carries
// 22203501000, the code FillExampleBooks gives Арзамас. Changing one side alone breaks the pair.
_OKTMO_REC Municipality(const char* name, const char* code, const char* okato, int head) {
  _OKTMO_REC rec;
  rec.N = name;
  rec.M = code;
  rec.O = okato;
  rec.B = head;
  return rec;
}

_FKKO_REC Waste(const char* code, const char* name, int16_t hazardClass, int16_t tko) {
  _FKKO_REC rec;
  rec.F4 = code;
  rec.N = name;
  rec.O = hazardClass;
  rec.TKO = tko;
  return rec;
}

// The subject list of the example books as the pages find it: subj_rf.xml in a reference
// folder of this run, read by the pages themselves (the region list is left empty).
class ExampleSubjectFile {
 public:
  // Members are built in order of declaration, so the old path is kept and `folder_` exists before
  // this body runs. The file name is joined without a separator, so `_sprav_patch` has to end with
  // one.
  ExampleSubjectFile() : saved_(_sprav_patch) {
    _sprav_patch = folder_.Path().c_str();
    const CString path = _sprav_patch + "subj_rf.xml";
    // The declared encoding has to agree with the bytes of the Cyrillic literal. Callers test
    // `written` and take no pictures when it is false.
    written = ExampleFileWritten(
        WriteWholeFile(path, "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<SPRAV>\n<TAB NAME=\"subj_rf\">\n"
                             "<E N=\"Нижегородская область\" S=\"52\" P=\"22\" />\n</TAB>\n</SPRAV>\n"),
        path);
  }
  // This body runs before `folder_` is destroyed, so the global path no longer points into the
  // run's folder when that object goes.
  ~ExampleSubjectFile() { _sprav_patch = saved_; }

  bool written = false;  // the example file is on disk

 private:
  CString saved_;
  ScreenFolder folder_{"vorun_sprav_screens"};
};

// Every table is assigned whole and nothing is appended, so a repeated call puts back the same
// books whatever a page changed in between. The loops below count on that.
void FillExampleBooks() {
  ec_reg_v = {{1, "Северный", 1.4, 1.4}, {2, "Северо-Западный", 1.5, 1.3}, {3, "Центральный", 1.9, 1.6},
              {4, "Волго-Вятский", 1.1, 1.5}};
  koef_v = {{1, "Балтийское", "Нева", "Ленинградская область", 1.51},
            {2, "Каспийское", "Волга", "Нижегородская область", 1.12}};
  // The fuel numbers skip 3, so number and row differ: fuel 4 stands at index 2. Its density is 0,
  // which gives the fuel page a fuel that has no conversion to litres.
  topl_v = {{1, "Бензин неэтилированный", "т", 0.75, 1.3, 2018}, {2, "Дизельное топливо", "т", 0.85, 2.5, 2018},
            {4, "Сжатый природный газ", "тыс. м3", 0, 0.7, 2018}};
  topl_ts_v = {{1, "Легковые автомобили", 1.2, 0, 0, 0, 0}, {2, "Грузовые автомобили", 4.5, 7.3, 0, 3.1, 0},
               {3, "Автобусы", 5.1, 8.8, 0, 0, 4.4}};
  okved2_v = {{"01", "Растениеводство и животноводство, охота"}, {"01.1", "Выращивание однолетних культур"},
              {"01.11", "Выращивание зерновых культур"}, {"02", "Лесоводство и лесозаготовки"}};
  FKKO_SPR.fkko2017_v = {Waste("40211001624", "Спецодежда из хлопчатобумажного волокна, утратившая свойства", 4, 0),
                         Waste("73111001724", "Отходы из жилищ несортированные (исключая крупногабаритные)", 4, 1),
                         Waste("73310001725", "Мусор от офисных и бытовых помещений", 5, 1)};
  FKKO_SPR.othod_p_v = {{1, "I класс", 4643.7, 0, 0, 0, 2018}, {4, "IV класс", 663.2, 0, 0, 0, 2018},
                        {5, "V класс", 17.3, 0, 0, 0, 2018}, {8, "ТКО IV класса", 95, 0, 0, 0, 2018}};
  _REGION_REC region;
  region.N = "Нижегородская область";
  region.S = kHomeRegionCode;  // the installation's region, which the pages show
  region.P = 22;
  // The districts are filled by hand just below, so the region is marked as already read.
  region.file = BookFileState::Read;
  _OKATO_RAION district;
  district.N = "Арзамасский район";
  district.O = "22203";
  district.okato_v = {Settlement("Арзамас", "22203501000"), Settlement("Выездное, село", "22203804001")};
  region.raion_v = {district};
  region_v = {region};
  _SUBJ subject;
  subject.N = region.N;
  subject.S = kHomeRegionCode;
  subject.P = 22;
  _RAION raion;
  raion.N = "Арзамасский район";
  raion.M = "22603";
  raion.O = "22203";
  raion.oktmo_v = {Municipality("г Арзамас", "22603101001", "22203501000", 1),
                   Municipality("с Выездное", "22603000111", "22203804001", 0)};
  subject.raion_v = {raion};
  subject.polyhon_file = subject.torg_file = BookFileState::Read;
  OKTMO_SPR.assign(1, subject);
}

void TakeSpravTabs(ScreenShot& shot) {
  // Held in a local until the function returns, so it spans every window opened by the loop.
  const std::shared_ptr<void> pollutants = HoldPollutantScreenBooks();
  const ExampleSubjectFile subjects;
  if (!subjects.written) return;
  FillFacilityScreenData();
  for (size_t i = 0; i < SpravTabs().size(); ++i) {
    FillExampleBooks();  // the settings tab reloads the coefficients from disk as it closes
    // The OKTMO page finds its subjects through the program's own loading.
    if (SpravTabs()[i].templateId == IDD_SPRAV_OKTMO) region_v.clear();
    CSpravDlg window;
    // The callback is handed a plain CDialog; the downcast holds because `window` is the CSpravDlg
    // built above. The index into SpravTabs() doubles as the page number, so the table and the
    // tabs have to keep the same order.
    shot.TakeModal(window, [i](CDialog& dialog) { static_cast<CSpravDlg&>(dialog).m_tabs.SelectPage(static_cast<int>(i)); });
  }
}

// Each picker in the host, with a caller's record.
void TakePickers(ScreenShot& shot) {
  FillExampleBooks();
  RegisterRefBookPages();
  FuelChoice fuel{2, 1.5, 3, 1, 2};
  WasteRow waste;
  waste.F4 = "73111001724";
  waste.O = 8;
  waste.SN = "Мусор бытовой";
  _OKATO_REC okato = Settlement("", "22203804001");
  okato.subj = kHomeRegionCode;
  _OKTMO_REC oktmo;
  KoefDefault koef;
  koef.d_bassein = 2;
  koef.d_ecreg = 3;
  CString okved = "01";
  // The mode decides how the untyped pointer is cast back (the fuel page takes it as a
  // FuelChoice), so mode and record must stay paired. The records are locals declared outside the
  // loop and outlive each host.
  const struct {
    int mode;
    void* record;
  } pickers[] = {{REFBOOK_WASTE, &waste}, {REFBOOK_FUEL, &fuel},    {REFBOOK_OKATO, &okato},
                 {REFBOOK_COEFFICIENTS, &koef}, {REFBOOK_OKTMO, &oktmo}, {REFBOOK_OKVED, &okved}};
  const ExampleSubjectFile subjects;
  if (!subjects.written) return;
  for (const auto& picker : pickers) {
    FillExampleBooks();
    if (picker.mode == REFBOOK_OKTMO) region_v.clear();
    CRefBookHostDlg host;
    host.m_nMode = picker.mode;
    // The field goes in holding the caller's record and may come back holding another. The
    // comparison after the dialog keeps the local `oktmo` from being deleted when nothing replaced
    // it.
    host.transferStruct = reinterpret_cast<DWORD_PTR>(picker.record);
    shot.TakeModal(host);
    // The municipality chosen (by a key of the sweep) is a record of the caller's.
    if (picker.mode == REFBOOK_OKTMO && host.transferStruct != reinterpret_cast<DWORD_PTR>(picker.record))
      delete reinterpret_cast<_OKTMO_REC*>(host.transferStruct);
  }
}

void TakeOkatoProps(ScreenShot& shot) {
  CDlg_OkatoProps box;
  box.rec = Settlement("Выездное, село", "22203804001");
  shot.TakeModal(box);
}

}  // namespace sprav_screens

// Each function sets up the data it needs by itself, so the screens can be taken in any order.
REGISTER_SCREEN("sprav_dlg", sprav_screens::TakeSpravTabs);
REGISTER_SCREEN("sprav_pickers", sprav_screens::TakePickers);
REGISTER_SCREEN("okato_props", sprav_screens::TakeOkatoProps);
