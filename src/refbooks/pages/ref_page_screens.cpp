// The pictures of the air and water pickers in the single-page host, and the example
// pollutant and storm-water books that these and the reference-book window's pictures
// show, replacing the tables while the pictures are taken.


#include "common/global_state.h"
#include "model/discharge_block.h"
#include "platform/sys/file_system.h"
#include "platform/win/screen_registry.h"
#include "refbooks/air_pollutants.h"
#include "refbooks/pages/ref_book_pages.h"
#include "refbooks/pages/ref_page_screens.h"
#include "refbooks/pages/sprav_voda_dlg.h"
#include "refbooks/pages/sprav_vozduh_dlg.h"
#include "refbooks/storm_water_refs.h"
#include "refbooks/water_pollutants.h"
#include "ui/ref_book_host_dlg.h"

namespace ref_page_screens {

// Fills a whole record from a few numbers, deriving the rest: for code 301, pdv 52 gives vsv 260,
// p16 138.8 gives p_17pdv 145.2, and c344 5 gives cod_913 7.
PollutantRef Air(int32_t cod, const char* name, const char* formula, double pdv, double p16, int16_t c344) {
  PollutantRef r;
  r.cod = cod;
  r.name = name;
  r.formula = formula;
  r.use = 1;
  r.pdv = pdv;
  r.vsv = pdv * 5;
  r.year = 2003;
  r.p_16pdv = p16;
  r.p_17pdv = p16 + 6.4;
  r.p_18pdv = p16;
  r.pdkmr = 0.2;
  r.kl = 3;
  r.cod_344 = c344;
  r.name_344 = name;
  r.cod_913 = static_cast<int16_t>(c344 + 2);
  return r;
}

// Works like Air, but the code also serves as cod_2tp and cod_913 is one above c344: for code 12,
// pds 5510 gives vss 27550 and c344 80 gives cod_913 81.
WaterPollutantRef Water(int32_t ind, const char* name, double pds, double p16, int16_t c344) {
  WaterPollutantRef r;
  r.ind = ind;
  r.name = name;
  r.use = 1;
  r.pds = pds;
  r.vss = pds * 5;
  r.year = 2003;
  r.p_16pdv = p16;
  r.p_17pdv = p16 + 6.4;
  r.p_18pdv = p16;
  r.cod_2tp = static_cast<int16_t>(ind);
  r.name_2tp = name;
  r.cod_344 = c344;
  r.name_344 = name;
  r.cod_913 = static_cast<int16_t>(c344 + 1);
  r.name_913 = name;
  return r;
}

// The example tables, in place while the screens are taken.
class ExampleBooks {
 public:
  // The initializer list copies the live tables and the path before the body overwrites them; an
  // assignment moved ahead of its copy would lose the real data. With two objects alive, the later
  // one saves the examples of the earlier, so they must be released in reverse order.
  ExampleBooks() : air_(vozduh_v), water_(voda_v), klimat_(klimat_v), fon_(fon_v), livn_(livn_v), sprav_(_sprav_patch) {
    vozduh_v = {Air(301, "Азота диоксид (Двуокись азота; пероксид азота)", "NO2", 52, 138.8, 5),
                Air(304, "Азот (II) оксид (Азота оксид)", "NO", 35, 93.5, 6),
                Air(330, "Сера диоксид (Ангидрид сернистый)", "SO2", 40, 45.4, 37),
                Air(337, "Углерода оксид", "CO", 0.6, 1.6, 44),
                Air(2908, "Пыль неорганическая: 70-20% SiO2", "", 21, 56.1, 252)};
    voda_v = {Water(1, "Взвешенные вещества", 366, 975.4, 3), Water(2, "БПК полн.", 91, 243.8, 4),
              Water(12, "Нефтепродукты (нефть)", 5510, 14711.7, 80), Water(20, "Азот аммонийный", 690, 1843.4, 10)};
    klimat_v = {{1, "Нижегородская область", 450, 150, 0.6, 0.5}};
    // The leading 1 and 12 here and in konc_v below are also codes in voda_v, so keep them in step
    // when the example substances change.
    fon_v = {{1, 10, 15, 20}, {12, 0.01, 0.02, 0}};
    LivnOtrasl industry;
    industry.i = 5;
    industry.n = "Машиностроение";
    industry.konc_v = {{1, 650, 2000, 0}, {12, 12, 30, 1}};
    LivnTerr territory;
    territory.i = 1;
    territory.n = "Промышленная зона";
    territory.otrasl_v = {industry};
    livn_v = {territory, LivnTerr{2, "Селитебная зона", {}}};
    // The storm-water page reads its book when it opens: a copy in a folder of its own.
    _sprav_patch = folder_.Path().c_str();
    // Comes last: the tables must be filled and _sprav_patch must already point to the temporary
    // folder, or the example would be saved in the real book's place.
    SaveVodaLivn();
  }
  // Puts the tables back in memory only. The path is restored in this body, before folder_ is
  // destroyed with the other members, so _sprav_patch does not name the temporary folder beyond
  // its lifetime.
  ~ExampleBooks() {
    vozduh_v = air_;
    voda_v = water_;
    klimat_v = klimat_;
    fon_v = fon_;
    livn_v = livn_;
    _sprav_patch = sprav_;
  }

 private:
  std::vector<PollutantRef> air_;
  std::vector<WaterPollutantRef> water_;
  std::vector<LivnKlimat> klimat_;
  std::vector<LivnFon> fon_;
  std::vector<LivnTerr> livn_;
  CString sprav_;
  ScreenFolder folder_{"vorun_ref_screens"};
};

// Locals are destroyed in reverse order: the host goes first, then the choice it points to, and
// the real tables return last. The pages are registered before the host opens, as it needs a maker
// for its kind.
void TakeAirPicker(ScreenShot& shot) {
  ExampleBooks books;
  RegisterRefBookPages();
  PollutantChoice choice{1, "Котельная", 330};
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_AIR;
  // The cast drops the type, so the structure has to match m_nMode: a PollutantChoice for air, a
  // DischargeRow for water. Its 330 is a code of the example air table.
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&choice);
  shot.TakeModal(host);
}

void TakeWaterPicker(ScreenShot& shot) {
  ExampleBooks books;
  RegisterRefBookPages();
  DischargeRow row;
  row.NV = 1;
  row.NAMEV = "Выпуск в р. Ока";
  // A code from the example water table, so the picker has a matching row.
  row.C = 12;
  row.period_k = 5;
  row.UC = 1;
  row.UV = 12000;
  row.UK = 0.3;
  row.UF = 0.05;
  CRefBookHostDlg host;
  host.m_nMode = REFBOOK_WATER;
  host.transferStruct = reinterpret_cast<DWORD_PTR>(&row);
  shot.TakeModal(host);
}

}  // namespace ref_page_screens

// make_shared keeps the real type's destructor behind the void pointer, so the release of the last
// copy of the result restores the tables.
std::shared_ptr<void> HoldPollutantScreenBooks() { return std::make_shared<ref_page_screens::ExampleBooks>(); }

REGISTER_SCREEN("sprav_vozduh_picker", ref_page_screens::TakeAirPicker);
REGISTER_SCREEN("sprav_voda_picker", ref_page_screens::TakeWaterPicker);
