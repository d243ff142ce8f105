/*
 * Turns the settings of the group window into a report request and words the caption and the
 * confirmation question for it. FillGroupRequest copies the settings, FindGroupReportCommand picks
 * the table row of the pressed button, and PrepareGroupReport applies that row to the filled
 * request, so the request has to be filled before it is prepared. What differs between the reports
 * lies mostly in the table; two request fields depend on the report number inside
 * FillGroupRequest.
 */
#include "reports/group_processing/group_reports.h"

#include <cstdlib>

#include "common/number_format.h"
#include "common/path_keys.h"

namespace group_reports {

using C = GroupCaption;
using Q = GroupQuestion;
using O = GroupOverride;

// The caption and question kinds of a row decide which arguments its texts are formatted with, and
// the compiler does not check the match. A Year caption needs one %d, Dates two %s and YearQuarter
// two %d; a HazardCaption question needs %ld and then %s. Period and Keep captions use no text of
// the row, hence nullptr, and so does the question of a None row.
const std::vector<GroupReportCommand> kCommands = {
    {1043, 500, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел СТАЦИОНАРНЫЕ\n\nПериод: %s", false, O::None},
    {1044, 501, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел ПЕРЕДВИЖНЫЕ\n\nПериод: %s", false, O::None},
    {1046, 502, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел Орг. Сброс\n\nПериод: %s", false, O::None},
    {1047, 503, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел Неорг. Сброс\n\nПериод: %s", false, O::None},
    {1050, 504, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел ОТХОДЫ\n\nПериод: %s", false, O::None},
    {1056, 510, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел Сброс\n\nПериод: %s", false, O::None},
    {1058, 511, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел ОТХОДЫ, Массы по ИНН\n\nПериод: %s", false, O::None},
    {1059, 512, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел СТАЦИОНАРНЫЕ, Массы по ИНН\n\nПериод: %s", false, O::None},
    {1060, 513, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nРаздел СБРОСЫ, Массы по ИНН\n\nПериод: %s", false, O::None},
    {1061, 514, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nСальдо за период, по ИНН\n\nПериод: %s", false, O::None},
    {1066, 515, C::Period, nullptr, Q::Caption, "Создать отчет?\nПериод: %s", false, O::None},
    {1054, 508, C::YearQuarter, "Год %d квартал %d", Q::YearQuarter,
     "Создать отчет?\n\nРеестр предприятий разместивших отходы в районе\n\nгод: %d\nквартал %d", false, O::NoLastPeriod},
    {1045, 509, C::YearQuarter, "Год %d квартал %d", Q::Year, "Создать сводный отчет?\n\nНачисление по ОКАТО\n\nгод: %d", false, O::None},
    {1211, 539, C::Keep, nullptr, Q::Plain, "Удалить Ликвидированные предприятия без начислений и исполнений?", false, O::None},
    {1068, 517, C::Period, nullptr, Q::Caption, "Создать отчет?\n\nНачисление по районам\n\nПериод: %s", false, O::None},
    {1070, 519, C::Period, nullptr, Q::Caption, "Создать отчет?\n\nОТХОДЫ с коэф. 0.3\nСумма по ИНН\n\nПериод: %s", false, O::None},
    {1071, 520, C::Period, nullptr, Q::Caption, "Создать отчет?\n\nОТХОДЫ, передача права\nМассы по ИНН\n\nПериод: %s", false, O::None},
    {1214, 521, C::Year, "Начисление по лимиту МСП за %d год", Q::Caption, "Создать сводный отчет?\n\n%s", false, O::YearRule},
    {1222, 522, C::Year, "Начисление по ПНООЛР за %d год", Q::Caption, "Создать отчет?\n\n%s", false, O::YearRule},
    {1072, 523, C::Period, nullptr, Q::Caption, "Создать сводный отчет?\n\nНВОС по ОКВЭД\n\nПериод: %s", false, O::None},
    {1073, 524, C::Period, nullptr, Q::Caption,
     "Создать сводный отчет?\n\nПНВОС, вклад Объектов от 0.1 процента \n\nПериод: %s", false, O::None},
    {1074, 525, C::Period, nullptr, Q::Caption, "Создать отчет?\n\nКорректирующие отчеты\n\nПериод: %s", false, O::None},
    {1075, 526, C::Dates, "Календарное сальдо за период: %s - %s", Q::None, nullptr, true, O::None},
    {1078, 527, C::Dates, "Календарное сальдо ФК за период: %s - %s", Q::None, nullptr, true, O::None},
    {1224, 529, C::Year, "Начисление по ПДВ за %d год", Q::Caption, "Создать отчет?\n\n%s", false, O::YearRule},
    {1225, 530, C::Period, nullptr, Q::HazardCaption,
     "Создать отчет?\n\nДвижение отходов %ld класса опасности\n\nПериод: %s", false, O::None},
    {1226, 531, C::Year, "Начисление по НДС за %d год", Q::Caption, "Создать отчет?\n\n%s", false, O::YearRule},
    {1227, 532, C::Text, "Контакты", Q::Caption, "Создать отчет?\n\n%s", false, O::None},
    {1229, 535, C::Keep, nullptr, Q::Plain, "Создать Отчет по данным расчета ливневки (Объем, площади)?", false,
     O::NoFirstYear},
    {1062, 536, C::Dates, "Обработано начислений (блокировка) за период: %s - %s", Q::Caption, "Создать Отчет: %s", true,
     O::None},
    {1634, 537, C::Year, "%d год", Q::Caption, "Создать сводный отчет?\n\nРаздел СБРОСЫ, Вещества по ОКВЭД\n\nПериод: %s",
     false, O::None},
};

// Reads the request as the form filled it, since it runs before the row's override.
CString Caption(const GroupReportCommand& command, const _REP_FILTER& req) {
  CString text;
  switch (command.caption) {
    case C::Period:
      return PeriodCaption(req);
    case C::Year:
      text.Format(command.captionText, req.year);
      return text;
    case C::Dates:
      // The formatted dates are temporaries that live until the end of this statement, long enough
      // for the pointers handed to Format.
      text.Format(command.captionText, req.post_from.Format("%d.%m.%Y").GetString(),
                  req.post_to.Format("%d.%m.%Y").GetString());
      return text;
    case C::YearQuarter:
      text.Format(command.captionText, req.year, req.kv);
      return text;
    case C::Text:
      return command.captionText;
    case C::Keep:
      break;
  }
  // Keep leaves the title that is already in the request, which after FillGroupRequest is its
  // default text.
  return req.title;
}

// An empty result means that the row has no question. The Caption and HazardCaption kinds insert
// req.title, so the title must be set by then.
CString Question(const GroupReportCommand& command, const _REP_FILTER& req) {
  CString text;
  switch (command.ask) {
    case Q::None:
      break;
    case Q::Plain:
      text = command.question;
      // Taken as it stands, without formatting, so a percent sign in a Plain question would need
      // no doubling.
      break;
    case Q::Caption:
      text.Format(command.question, req.title.GetString());
      break;
    case Q::Year:
      text.Format(command.question, req.year);
      break;
    case Q::YearQuarter:
      text.Format(command.question, req.year, req.kv);
      break;
    case Q::HazardCaption:
      // The cast matches %ld: a narrower field passed through variable arguments would arrive as
      // an int.
      text.Format(command.question, static_cast<long>(req.w_class), req.title.GetString());
      break;
  }
  return text;
}

}  // namespace group_reports

void FillGroupRequest(const GroupSettings& settings, int16_t sel, int16_t number, _REP_FILTER& req) {
  // Clearing first matters when a request is reused: the keys below are appended, and the fields
  // set only for some reports would otherwise keep the values of the previous one.
  req.clear();
  req.list_no = sel;
  req.req_no = number;
  req.title = "Примечание";
  req.subj = settings.region;
  req.raion = settings.raion;
  req.year = static_cast<uint16_t>(settings.year_from);
  // A text that does not begin with a number gives 0 here.
  req.w_class = static_cast<uint16_t>(std::atoi(settings.hazard_class));
  req.kv = static_cast<uint16_t>(settings.kv_from);
  req.year2 = static_cast<uint16_t>(settings.year_to);
  req.kv2 = static_cast<uint16_t>(settings.kv_to);
  // For the other report numbers the field keeps its cleared value, whatever the form holds; the
  // substance code of 512 below is treated the same way.
  if (number == 514) req.detail = static_cast<uint16_t>(settings.impact_kind);
  req.post_from = settings.date_from;
  req.post_to = settings.date_to;
  req.oktmo = settings.oktmo;
  req.only_sel = settings.kpp_split ? 1 : 0;
  if (number == 512) req.subst_code = std::atoi(settings.subst_code);
  req.no_errors = settings.no_errors ? 1 : 0;
  // Keys refused by IsSafePathKey are dropped without a message, so list_v can be shorter than the
  // selection or even empty.
  for (const CString& key : settings.keys)
    if (IsSafePathKey(key)) req.list_v.push_back(key);
  req.sel_id = settings.user_id;
  req.amount1 = ParseNumber(settings.sum_from);
  req.amount2 = ParseNumber(settings.sum_to);
}

// First year 2022, quarter 3 and last year 2023, quarter 2 give "с 2022/3 по 2023/2".
CString PeriodCaption(const _REP_FILTER& req) {
  CString text;
  text.Format("с %d/%d по %d/%d", req.year, req.kv, req.year2, req.kv2);
  return text;
}

const std::vector<GroupReportCommand>& GroupReportCommands() { return group_reports::kCommands; }

// The result points into the constant table, so the caller must not free it and may keep it; a
// button without a row gives nullptr, to be checked before use.
const GroupReportCommand* FindGroupReportCommand(int button) {
  for (const GroupReportCommand& command : group_reports::kCommands)
    if (command.button == button) return &command;
  return nullptr;
}

// The title is stored first because the question quotes it, and the override comes between the
// two. Button 1214 with the year 2023 gets the title "Начисление по лимиту МСП за 2023 год", the
// period 2023/1 to 2023/4, and a question ending with that title.
CString PrepareGroupReport(const GroupReportCommand& command, _REP_FILTER& req) {
  req.title = group_reports::Caption(command, req);
  switch (command.override_) {
    case GroupOverride::YearRule:
      // Widens the request to the whole first year: 2022/3 to 2023/2 becomes 2022/1 to 2022/4, the
      // form's last year being ignored.
      req.year2 = req.year;
      req.kv = 1;
      req.kv2 = 4;
      break;
    case GroupOverride::NoFirstYear:
      req.year = 0;
      break;
    case GroupOverride::NoLastPeriod:
      // Only the end of the period is zeroed; the first year and quarter stay, and the question
      // built below still prints them.
      req.year2 = 0;
      req.kv2 = 0;
      break;
    case GroupOverride::None:
      break;
  }
  return group_reports::Question(command, req);
}

// An upper sum of zero or less sets no bound, so 100 to 0 passes. With a positive upper sum the
// lower one must be strictly less: 50 to 100 passes, 100 to 100 and 100 to 50 do not.
bool GroupSumRangeValid(const _REP_FILTER& req) { return !(req.amount1 >= req.amount2 && req.amount2 > 0); }
