/*
 * Decides who may ask for a registry report and readies its request. PrepareRegistryReport first
 * runs CheckError, then writes the settings that some numbers need, and last stores the title from
 * TitleOf. The other helpers only build title texts from the request's years, dates and limits.
 */
#include "payments/registry/registry_reports.h"

// The header's extern declaration gives this constant external linkage. Without that include a
// namespace-level const would be private to its source file, and other users would fail to link.
const char kReRefinementTitle[] = "Переуточнение в выбранных предприятиях платежей за отходы отходов 2018 на новый КБК";

namespace registry_reports {

// The format must hold exactly three %d, filled from the oldest year on: 2024 gives 2022, 2023,
// 2024.
CString Years(int year, const char* format) {
  CString text;
  text.Format(format, year - 2, year - 1, year);
  return text;
}

// Reports 538 and 540: the three years, with the threshold when it is not exactly 0.
CString ThreeYears(const _REP_FILTER& request, const char* kind) {
  CString text = Years(request.year, "%d, %d, %d годы (");
  text += kind;
  text += ")";
  if (request.amount2 != 0) {
    CString amount;
    amount.Format(". Плата более %.2f руб.", request.amount2);
    text += amount;
  }
  return text;
}

// The format must hold two %s, the start date first. The formatted temporaries live until the call
// ends, so their pointers stay valid in it.
CString DateRange(const char* format, const _REP_FILTER& request) {
  CString text;
  text.Format(format, request.post_from.Format("%d.%m.%Y").GetString(), request.post_to.Format("%d.%m.%Y").GetString());
  return text;
}

CString Comparison(const char* kind, const _REP_FILTER& request) {
  CString text;
  text.Format("Сравнение %s: %d и %d годов. Уменьшение исполнения более %d процентов", kind, request.year,
              request.year2, request.pct);
  return text;
}

CString YearRange(const char* kind, const _REP_FILTER& request) {
  CString text;
  text.Format("Отчет ПНВОС с %d по %d год. %s.", request.year, request.year2, kind);
  return text;
}

CString CheckError(int16_t number, const _REP_FILTER& request) {
  switch (number) {
    case 145:
    case 146:
      if (request.year == request.year2) return "Сравниваемые годы должны различаться!";
      break;
    case 147:
    case 148:
      if (request.year > request.year2) return "Не верно указаны годы периода!";
      // Both end years count, so a difference of 5 is six years: 2019 to 2024 passes, 2018 to 2024
      // is refused. The check above has already ruled out a reversed range.
      if (request.year2 - request.year > 5) return "Обработка не более 6 лет!";
      break;
    case 533:
      if (request.post_from.GetYear() < 2016) return "Начисление Пеней начинается с 2016-го года!";
      break;
    default: break;
  }
  return "";
}

// A number without a case keeps the title the request came with, so a new report needs a case here
// only for a title of its own.
CString TitleOf(int16_t number, int direction, const CString& taskText, const _REP_FILTER& request) {
  CString text;
  switch (number) {
    case 131:
    case 142: text.Format("%d", request.year); return text;
    case 132:
      return direction == 1 ? "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (От плательщика к получателю)"
                            : "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (Сопоставление получателя - плательщику)";
    case 133: return "Корректировка отнесения платежей";
    case 134: return "Отчет: Предполагаемое РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (От плательщика к получателю)";
    case 135: return "Контакты";
    case 136: return "Статистические сведения";
    case 140: text.Format("Отчет по категориям: за %d год.", request.year); return text;
    case 145: return Comparison("ОТЧЕТНОГО", request);
    case 146: return Comparison("КАЛЕНДАРНОГО", request);
    case 147: return YearRange("Календарный", request);
    case 148: return YearRange("Отчетный", request);
    case 220: return taskText;
    case 528: return DateRange("дата ФК %s - %s", request);
    case 533: return DateRange("Максимальные Пени за период %s - %s", request);
    case 534: return kReRefinementTitle;
    case 538: return ThreeYears(request, "Периоды");
    case 540: return ThreeYears(request, "ФК");
    case 541: return Years(request.year, "%d, %d, %d годы. ПНВОС, поступления ФК по ОКТМО");
    default: return request.title;
  }
}

}  // namespace registry_reports

// The order matters: 142 is let through before the role is looked at, so even a role outside 1 to
// 3 may ask for it.
bool RegistryReportAllowed(int16_t number, int16_t role) {
  if (number == 142) return true;
  if (number == 132 || number == 133 || number == 534) return role == 1;
  return role >= 1 && role <= 3;
}

bool PrepareRegistryReport(int16_t number, int direction, const CString& taskText, _REP_FILTER& request,
                           CString& error) {
  // The check comes before the first write to the request, which is what leaves it unchanged on
  // failure. On success the error is empty.
  error = registry_reports::CheckError(number, request);
  if (!error.IsEmpty()) return false;
  if (number == 132) request.list_no = static_cast<int16_t>(direction);
  if (number == 134) request.list_no = 0;
  // The year comparisons run with kv 1 and kv2 4, whatever was collected.
  if (number == 145 || number == 146) {
    request.kv = 1;
    request.kv2 = 4;
  }
  request.title = registry_reports::TitleOf(number, direction, taskText, request);
  return true;
}
