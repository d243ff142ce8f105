/*
 * Checks the report builder through the message boxes it raises, caught by a recorder, and through
 * the rows and title it leaves behind. A last test covers the total of a payment group.
 */
#include "payments/report_builder.h"

#include <gtest/gtest.h>

#include "test_support.h"

TEST(ReportBuilder, TheImportSummaryShowsItsCounts) {
  MessageRecorder boxes;
  CReportBuilder b;
  b.number = 16;
  // Each count gets a value of its own, 1 to 5 and 10 to 21, so two swapped places in the summary
  // would show.
  for (int i = 0; i < 5; ++i) b.counters[i] = i + 1;
  for (int i = 0; i < 12; ++i) b.amounts[i] = 10 + i;
  // This count has no place in the summary: 99 must not appear in the text.
  b.amounts[kKind7Counted] = 99;
  b.Make_Rep();
  b.clear();
  b.number = 16;
  b.Make_Rep();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0],
            "Операция завершена.\n\nОбработано предприятий: 1\n - новых: 2\n - изменено: 3\n\n"
            "Обработано расч. документов: 10\n - новых: 11\n - изменено: 12\n\n"
            "Обработано запросов: 13\n - новых: 14\n - изменено: 15\n\n"
            "Обработано уведомлений: 16\n - новых: 17\n - изменено: 18\n\n"
            "Обработано неподтв. уведомлений: 19\n - новых: 20\n - изменено: 21\n\n"
            "Обработано возвратов: 4\n - новых: 5\n");
  EXPECT_NE(boxes.texts[1].find("Обработано предприятий: 0\n - новых: 0\n - изменено: 0"), std::string::npos);
}

TEST(ReportBuilder, NumbersWithoutStepsAndTheStatementCheck) {
  MessageRecorder boxes;
  CReportBuilder b;
  b.rows.resize(2);
  b.title = "заголовок";
  _REP_FILTER request;
  request.req_no = 999;
  // An unknown request empties the rows but leaves the title, and number stays 0, as the next
  // message shows.
  b.Fill_Rep_Data(request);
  EXPECT_TRUE(b.rows.empty());
  EXPECT_EQ(b.title, "заголовок");
  b.Make_Rep();
  b.number = 18;  // its result goes to the document group window
  b.Make_Rep();
  // Exactly two boxes: number 18 adds none.
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Fill_Rep_Data: Тип отчета не определен!",
                                                   "Make_Rep(0)\n\nТип отчета не определен!"}));
}

TEST(ReportBuilder, AGroupTotalIsPaidLessDeducted) {
  KbkGroup group;
  PaymentRecord p;
  p.DP = 250;
  p.DS = 40;
  group.payments.push_back(p);
  // 250 less 40; a group without payments gives 0.
  EXPECT_DOUBLE_EQ(group.PaymentsTotal(), 210);
  EXPECT_DOUBLE_EQ(KbkGroup().PaymentsTotal(), 0);
}
