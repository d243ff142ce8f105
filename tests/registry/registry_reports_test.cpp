// The report buttons of the registry: rights, checks, settings and titles.

#include <gtest/gtest.h>

#include "payments/registry/registry_reports.h"
#include "payments/registry/selection_operations.h"

namespace {

// A request that passes the checks of the reports in the title table. The title stands for text
// already there: a successful preparation replaces it, and a refused one must leave it alone. The
// years, the percentage and the dates reappear in the expected titles.
_REP_FILTER Collected() {
  _REP_FILTER request;
  request.SetDefaultFlags();
  request.title = "Примечание";
  request.year = 2023;
  request.year2 = 2024;
  request.pct = 15;
  request.post_from = CTime(2023, 1, 1, 0, 0, 0);
  request.post_to = CTime(2023, 3, 31, 0, 0, 0);
  return request;
}

TEST(RegistryReports, TitlesAndSettings) {
  // The direction changes the title only for 132, which has a row for each of its two values. The
  // text passed as the third argument becomes the title of 220, and the other rows do not show it.
  // Reports 538, 540 and 541 count back from the request's year: 2023 gives 2021, 2022, 2023.
  const struct {
    int16_t number;
    int direction;
    const char* title;
  } cases[] = {
      {131, 0, "2023"},
      {132, 1, "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (От плательщика к получателю)"},
      {132, 2, "Отчет: РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (Сопоставление получателя - плательщику)"},
      {133, 0, "Корректировка отнесения платежей"},
      {134, 0, "Отчет: Предполагаемое РАЗНЕСЕНИЕ ПЛАТЕЖЕЙ (От плательщика к получателю)"},
      {135, 0, "Контакты"},
      {136, 0, "Статистические сведения"},
      {140, 0, "Отчет по категориям: за 2023 год."},
      {142, 0, "2023"},
      {145, 0, "Сравнение ОТЧЕТНОГО: 2023 и 2024 годов. Уменьшение исполнения более 15 процентов"},
      {146, 0, "Сравнение КАЛЕНДАРНОГО: 2023 и 2024 годов. Уменьшение исполнения более 15 процентов"},
      {147, 0, "Отчет ПНВОС с 2023 по 2024 год. Календарный."},
      {148, 0, "Отчет ПНВОС с 2023 по 2024 год. Отчетный."},
      {220, 0, "7. Проверка"},
      {528, 0, "дата ФК 01.01.2023 - 31.03.2023"},
      {533, 0, "Максимальные Пени за период 01.01.2023 - 31.03.2023"},
      {534, 0, "Переуточнение в выбранных предприятиях платежей за отходы отходов 2018 на новый КБК"},
      {538, 0, "2021, 2022, 2023 годы (Периоды)"},
      {540, 0, "2021, 2022, 2023 годы (ФК)"},
      {541, 0, "2021, 2022, 2023 годы. ПНВОС, поступления ФК по ОКТМО"},
  };
  for (const auto& c : cases) {
    // A fresh request for each case, because the preparation rewrites the title and other fields
    // that would otherwise carry over into the next one.
    _REP_FILTER request = Collected();
    request.req_no = c.number;
    CString error;
    ASSERT_TRUE(PrepareRegistryReport(c.number, c.direction, "7. Проверка", request, error)) << c.number;
    EXPECT_EQ(request.title, c.title) << c.number;
    EXPECT_EQ(request.req_no, c.number);
    // list_no carries the direction for 132 and 0 for 134. For the remaining reports it is -1, so
    // 0 must not be read as "not set".
    const int16_t key1 = c.number == 132 ? c.direction : c.number == 134 ? 0 : -1;
    EXPECT_EQ(request.list_no, key1) << c.number;
    // Only the two comparisons fill kv and kv2, with 1 and 4. The other reports must end with both
    // at 0.
    const bool comparison = c.number == 145 || c.number == 146;
    EXPECT_EQ(request.kv, comparison ? 1 : 0);
    EXPECT_EQ(request.kv2, comparison ? 4 : 0);
  }
  _REP_FILTER request = Collected();
  // A non-zero amount2 adds the "Плата более" ending with two decimals. The same request is then
  // prepared again for 540, which shows that the title is built anew and not appended to the
  // previous one.
  request.amount2 = 1500;
  CString error;
  ASSERT_TRUE(PrepareRegistryReport(538, 0, "", request, error));
  EXPECT_EQ(request.title, "2021, 2022, 2023 годы (Периоды). Плата более 1500.00 руб.");
  ASSERT_TRUE(PrepareRegistryReport(540, 0, "", request, error));
  EXPECT_EQ(request.title, "2021, 2022, 2023 годы (ФК). Плата более 1500.00 руб.");
}

TEST(RegistryReports, ChecksRefuseAndLeaveTheRequest) {
  // An empty "from" means that the date of Collected() is kept. The rows sit on both sides of each
  // limit: 2018 to 2023 is a difference of 5 and passes, 2018 to 2024 is 6 and is refused. For
  // 533, 31 December 2015 is refused and 1 January 2016 passes.
  const struct {
    int16_t number;
    uint16_t year, year2;
    CTime from;
    const char* error;
  } cases[] = {
      {145, 2023, 2023, CTime(), "Сравниваемые годы должны различаться!"},
      {146, 2020, 2020, CTime(), "Сравниваемые годы должны различаться!"},
      {147, 2020, 2019, CTime(), "Не верно указаны годы периода!"},
      // Six years at most: a difference of 5.
      {148, 2018, 2024, CTime(), "Обработка не более 6 лет!"},
      {147, 2018, 2023, CTime(), ""},
      {533, 2023, 2023, CTime(2015, 12, 31, 0, 0, 0), "Начисление Пеней начинается с 2016-го года!"},
      {533, 2023, 2023, CTime(2016, 1, 1, 0, 0, 0), ""},
  };
  for (const auto& c : cases) {
    _REP_FILTER request = Collected();
    request.year = c.year;
    request.year2 = c.year2;
    if (c.from.GetTime() != 0) request.post_from = c.from;
    CString error;
    // The expected result is true exactly when the expected error text is empty.
    EXPECT_EQ(PrepareRegistryReport(c.number, 0, "", request, error), *c.error == 0) << c.number;
    EXPECT_EQ(error, c.error);
    if (*c.error) {
      EXPECT_EQ(request.title, "Примечание");
    }
  }
}

// Reports in the first list are open to roles 1 to 3 and closed to 4. Those in the second are open
// to role 1 but not to 2 or 3. 142 is open even to roles 0, 4 and 5.
TEST(RegistryReports, RolesOfTheButtons) {
  for (int16_t number : {131, 134, 135, 136, 140, 145, 146, 147, 148, 220, 528, 533, 538, 540, 541}) {
    for (int16_t role : {1, 2, 3}) EXPECT_TRUE(RegistryReportAllowed(number, role)) << number << " " << role;
    EXPECT_FALSE(RegistryReportAllowed(number, 4)) << number;
  }
  for (int16_t number : {132, 133, 534}) {
    EXPECT_TRUE(RegistryReportAllowed(number, 1));
    EXPECT_FALSE(RegistryReportAllowed(number, 2)) << number;
    EXPECT_FALSE(RegistryReportAllowed(number, 3)) << number;
  }
  for (int16_t role : {0, 1, 4, 5}) EXPECT_TRUE(RegistryReportAllowed(142, role));
}

TEST(SelectionOperations, TaskFieldsAndDays) {
  _REP_FILTER request;
  // The middle date is left empty to show that a missing date is stored as 0, between two that are
  // set.
  const TaskDates dates{CTime(2024, 3, 5, 14, 30, 0), CTime(), CTime(2024, 4, 1, 9, 0, 0)};
  SetTaskFields(request, 7, 2024, dates);
  EXPECT_EQ(request.t_id, 7);
  EXPECT_EQ(request.t_year, 2024);
  // The dates travel as GetTime() numbers with their time of day, here 14:30. Cutting to midnight
  // is a separate step, done by DayStart.
  EXPECT_EQ(request.n_spare5, CTime(2024, 3, 5, 14, 30, 0).GetTime());
  EXPECT_EQ(request.n_spare6, 0);
  EXPECT_EQ(request.n_spare7, CTime(2024, 4, 1, 9, 0, 0).GetTime());
  EXPECT_EQ(DayStart(dates.start), CTime(2024, 3, 5, 0, 0, 0));
  // An empty date has to stay empty and not turn into the midnight of some real day.
  EXPECT_EQ(DayStart(CTime()).GetTime(), 0);
  EXPECT_FALSE(TaskDates().Any());
  EXPECT_EQ(FindSelectionOperation(1435)->categoryBit, 8);
  // An unknown operation gives a null pointer, so a caller with an arbitrary number must test the
  // result before using it.
  EXPECT_EQ(FindSelectionOperation(1), nullptr);
}

}  // namespace
