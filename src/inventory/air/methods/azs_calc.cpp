#include "inventory/air/methods/azs_calc.h"

#include <algorithm>

#include "inventory/air/calc_module_page.h"
#include "inventory/air/methods/method_rows.h"

void WriteAzsDefaults(AirInvVid& p) {
  p.I1 = 1;
  p.I2 = 2;
  p.I3 = 2;
  p.I6 = 1;
  p.I7 = 1;
  p.M1 = p.M2 = p.M3 = p.M4 = 16.0;
  p.D1 = p.D2 = p.D3 = p.D4 = 0.8;
}

bool CalculateFillingStation(AirInvVid& p, bool asked) {
  if (azs_topl_v.empty()) return false;
  int32_t* choices[] = {&p.I1, &p.I2, &p.I3};
  const int found[] = {FindAzsFuel(p.I1), FindAzsZone(p.I1, p.I2), FindAzsTankType(p.I1, p.I2, p.I3)};
  for (int k = 0; k < 3; ++k)
    if (found[k] < 0) {
      p.E_v.clear();
      SayMethodWarning(asked, "Ошибка позиционирования в векторе!");
      *choices[k] = -1;
      return true;
    }
  const AzsFuel& fuel = azs_topl_v[static_cast<size_t>(found[0])];
  // A fuel without vapour concentrations is a table not filled in: nothing is computed.
  if (std::none_of(fuel.conc_v.begin(), fuel.conc_v.end(), [](const AzsConc& c) { return c.C != 0; })) {
    SayMethodWarning(asked, kMethodTablesEmpty);
    return true;
  }
  p.E_v.clear();
  if (p.I6 == 0 && p.I7 == 0) SayMethodWarning(asked, "Не выбран объект расчета (резервуар, ТРК)!");
  const AzsClimateZone& zone = fuel.zone_v[static_cast<size_t>(found[1])];
  const AzsTankType& tank = zone.tank_v[static_cast<size_t>(found[2])];
  // Quarters I and IV are autumn-winter, II and III spring-summer.
  const double tankC[] = {tank.Z, tank.L, tank.L, tank.Z};
  const double zoneC[] = {zone.Z, zone.L, zone.L, zone.Z};
  const double k[] = {p.K1, p.K2, p.K3, p.K4};
  const double m[] = {p.M1, p.M2, p.M3, p.M4};
  const double d[] = {p.D1, p.D2, p.D3, p.D4};
  const double spill = 0.5 * fuel.J;
  for (const AzsConc& pollutant : fuel.conc_v) {
    const double c = pollutant.C;
    double g[4] = {0, 0, 0, 0}, t[4] = {0, 0, 0, 0};
    for (int q = 0; q < 4; ++q) {
      if (p.I6 != 0) t[q] += ((spill + tankC[q]) * k[q] * c) * 1e-8;
      if (p.I7 != 0) t[q] += ((spill + zoneC[q]) * k[q] * c) * 1e-8;
      g[q] = AzsDispensersOnly(p) ? ((c * d[q]) * zone.M) * 2.777777777777778e-06
                                  : ((c * m[q]) * tank.M) * 2.777777777777778e-06;
    }
    p.E_v.push_back(MethodRow(pollutant.I, g, t));
  }
  return true;
}

void WriteAzsFormulaLog(WordDriver& range, const CString& moduleName, const AirInvVid& process) {
  const bool dispensersOnly = AzsDispensersOnly(process);
  auto line = [&range](const char* text, int paragraphs) {
    if (*text) WordDispInsertAfter(range, text);
    for (int k = 0; k < paragraphs; ++k) WordDispInsertParagraphAfter(range);
  };
  WriteModuleHeading(range, moduleName);
  line("G = Gp + Gтрк, т/год (1.37) [3]", 2);
  line("Gp = Gзак. + Gпр.р", 1);
  line("Gзак. = (Cоз.р * Qоз + Cвл.р * Qвл) * 0.000001, т/год (1.32) [3]", 1);
  line("Gпр.р = 0.5 * J * (Qоз + Qвл) * 0.000001, т/год (1.35) [3]", 1);
  if (!dispensersOnly) line("Mр = Ср.макс * (Vсл / t) / 3600, г/с (7.2.1) [36]", 1);
  line("", 1);
  line("Gтрк = Gб.а. + Gпр.а., т/год (1.33) [3]", 1);
  line("Gб.а. = (Cоз.б * Qоз + Cвл.б * Qвл) * 0.000001, т/год\t(1.34) [3]", 1);
  line("Gпр.а. = 0,5 * J * (Qоз + Qвл) * 0.000001, т/год\t(1.36) [3]", 1);
  if (dispensersOnly) line("Мба = Vч.факт * Cб.а.макс / 3600, г/с (1.38) [3]", 1);
  line("", 1);
  const char* legend[] = {
      "Где:",
      "G - валовый выброс паров нефтепродуктов, т/год;",
      "Gp - выбросы паров нефтепродуктов от резервуара хранения нефтепродукта, т/год;",
      "Gтрк - выбросы паров нефтепродуктов от топливораздаточных колонок (ТРК) , т/год;",
      "Gзак. - выбросы паров нефтепродуктов из резервуара при закачке, т/год;",
      "Gпр.р - выбросы паров нефтепродуктов при проливах (резервуар) , т/год;",
      "Gб.а. - выбросы паров нефтепродуктов из баков автомобилей, т/год;",
      "Gпр.а. - выбросы паров нефтепродуктов при проливах (ТРК) , т/год;",
      "Cоз.р, Cвл.р - концентрация паров нефтепродуктов в выбросах при заполнении резервуаров в осенне-зимний и "
      "весенне-летний период соответственно (Приложение 15 [36]);",
      "Cоз.б, Cвл.б - концентрации паров нефтепродуктов в выбросах при заполнении баков автомобилей в осенне-зимний "
      "и весенне-летний период соответственно (Приложение 15 [36]);",
  };
  for (const char* text : legend) line(text, 1);
}
