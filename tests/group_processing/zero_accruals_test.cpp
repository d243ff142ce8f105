// "Нулевые расчеты": which payers a settlement keeps, the marks of their quarters and
// the counts of the sheet, and the job run from the group window over the base.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/bulk_progress.h"
#include "common/global_state.h"
#include "office_cells.h"
#include "payments/c_org.h"
#include "payments/kbk_codes.h"
#include "payments/kbk_group.h"
#include "payments/settlement/kbk_summary.h"
#include "platform/win/test_driver.h"
#include "reports/group_processing/group_job.h"
#include "reports/group_processing/windows/group_wk_dlg.h"
#include "reports/group_processing/zero_accruals.h"
#include "reports_window_fixture.h"
#include "ui/wait_dlg.h"

namespace zero_accruals_test {

using D = WinTestDriver;

// Quarter q (1-4) of the year: computed with the accrued amount when given, with the
// payment when above 0.
void SetQuarter(KbkSummary& settlement, int16_t year, int q, double accrued, double paid = 0) {
  SettlementYear* target = nullptr;
  for (SettlementYear& y : settlement.year_recs)
    if (y.year == year) target = &y;
  if (!target) {
    settlement.year_recs.emplace_back();
    target = &settlement.year_recs.back();
    target->year = year;
  }
  SettlementQuarter& quarter = target->quarters[q - 1];
  quarter.accruals_computed = true;
  _ACCRUAL_REC record;
  record.M = "22701000000";
  record.payable = accrued;
  quarter.AddAccrual(record);
  if (paid > 0) {
    PaymentRecord payment;
    payment.M = "22701000000";
    payment.KB = KbkGroupTable().groups[kGroupGeneral].kbk;
    payment.DP = paid;
    quarter.AddPayment(payment);
  }
}

// The payer of the settlement as the summary keeps it.
ZeroAccrualPayer Kept(const KbkSummary& settlement) {
  return {settlement.org_key, settlement.org_name, settlement.QuarterTotalsOf(2024)};
}

KbkSummary Settlement(const char* key) {
  KbkSummary settlement;
  settlement.org_key = key;
  settlement.org_name = "ООО Заря";
  return settlement;
}

class ZeroAccruals : public ReportsWindowTest {
 protected:
  ZeroAccruals() : job_(running_, progress_, "Сбор данных", 8) {}
  // The cells of the kept payers' sheet over the keys.
  CaughtCells Sheet(const std::vector<KbkSummary>& settlements, long keys) {
    std::vector<ZeroAccrualPayer> kept;
    for (const KbkSummary& settlement : settlements)
      if (settlement.HasZeroAccrualQuarter(2024)) kept.push_back(Kept(settlement));
    CaughtCells cells;
    EXPECT_TRUE(WriteZeroAccrualCells(cells, kept, 2024, keys, job_));
    return cells;
  }

  uint8_t running_ = 0;
  BulkProgress progress_;
  GroupJob job_;
};

TEST_F(ZeroAccruals, TheQuartersOfTheKeptPayers) {
  std::vector<KbkSummary> settlements;
  // A zero quarter with payments, a zero one, a negative one and none.
  settlements.push_back(Settlement("005260000001"));
  SetQuarter(settlements.back(), 2024, 1, 0, 150);
  SetQuarter(settlements.back(), 2024, 2, 0);
  SetQuarter(settlements.back(), 2024, 3, -20);
  // Quarters 1 and 3 with totals: not kept.
  settlements.push_back(Settlement("005260000002"));
  SetQuarter(settlements.back(), 2024, 1, 100);
  SetQuarter(settlements.back(), 2024, 3, 50);
  // A zero quarter of another year only: not kept.
  settlements.push_back(Settlement("005260000003"));
  SetQuarter(settlements.back(), 2023, 2, 0);
  // Zero in the second quarter and nothing elsewhere.
  settlements.push_back(Settlement("005260000004"));
  SetQuarter(settlements.back(), 2024, 2, 0);
  // The year's calculation in the fourth quarter, zero.
  settlements.push_back(Settlement("005260000005"));
  SetQuarter(settlements.back(), 2024, 4, 0);
  // Every total 0 but no calculation: not kept.
  settlements.push_back(Settlement("005260000006"));
  settlements.back().year_recs.emplace_back().year = 2024;

  const CaughtCells cells = Sheet(settlements, 40);
  const std::pair<const char*, const char*> expected[] = {
      {"A1", "Отчет:"}, {"B1", "Нулевые начисления."}, {"A2", "Год:"}, {"B2", "2024"}, {"A3", "Предприятий:"},
      {"B3", "3 из 40"}, {"A5", "Количество:"}, {"B5", "3"}, {"C5", "0"}, {"D5", "2"}, {"E5", "0"}, {"F5", "1"},
      {"A6", "ИНН"}, {"B6", "Предприятие"}, {"C6", "1 кв"}, {"F6", "4 кв"},
      {"A7", "5260000001"}, {"B7", "ООО Заря"}, {"C7", "ошибка ?"}, {"D7", "0.00"}, {"E7", "-20.00"}, {"F7", "---"},
      {"A8", "5260000004"}, {"C8", "---"}, {"D8", "0.00"}, {"E8", "---"}, {"F8", "---"},
      {"A9", "5260000005"}, {"C9", "---"}, {"E9", "---"}, {"F9", "0.00"}, {"A10", ""}};
  for (const auto& [cell, text] : expected) EXPECT_EQ(cells[cell], text) << cell;
  EXPECT_EQ(cells.amounts, (std::vector<std::string>{"D7", "E7", "D8", "F9"}));
}

TEST_F(ZeroAccruals, AStopInTheRowsLeavesTheFixedCells) {
  std::vector<ZeroAccrualPayer> kept(2);
  running_ = 0;  // as "Выход" leaves it
  CaughtCells cells;
  EXPECT_FALSE(WriteZeroAccrualCells(cells, kept, 2024, 2, job_));
  EXPECT_EQ(cells["B3"], "2 из 2");
  EXPECT_FALSE(cells.Has("A7"));
  EXPECT_FALSE(cells.Has("B5"));
}

// A payer file of the key with a payment a quarter of 2024 (and one of 2023), of the
// amount given.
void AddPayments(const char* key, double amount) {
  CreateFolderTree(_pl_fact_patch);
  C_org org;
  org.INN = key;
  org.N = "ООО Плательщик";
  for (int16_t q = 0; q <= 4; ++q) {
    PaymentRecord p;
    p.KB = KbkGroupTable().groups[kGroupGeneral].kbk;
    p.DP = amount;
    p.YR = q == 0 ? 2023 : 2024;
    p.KV = q == 0 ? 4 : q;
    p.M = "22701000000";
    p.T = CTime(2024, q == 0 ? 1 : 3 * q, 1, 0, 0, 0);
    p.PN = q;
    org.payments.push_back(p);
  }
  ASSERT_TRUE(org.Save());
}

// The payers the full settlement of each key keeps.
std::vector<ZeroAccrualPayer> FullyKept(const std::vector<CString>& keys) {
  std::vector<ZeroAccrualPayer> kept;
  for (const CString& key : keys) {
    KbkSummary settlement;
    settlement.ComputeSettlement(key, 1, "", "", "", 0, false);
    if (settlement.HasZeroAccrualQuarter(2024)) kept.push_back(Kept(settlement));
  }
  return kept;
}

// The kept payers as text, every amount to the bit.
std::string Text(const std::vector<ZeroAccrualPayer>& kept) {
  std::string text;
  char amounts[80];
  for (const ZeroAccrualPayer& payer : kept) {
    text += payer.key.str() + "|" + payer.name.str();
    for (const QuarterTotals& q : payer.quarters) {
      std::snprintf(amounts, sizeof amounts, "|%d %.17g %.17g", q.accruals_computed, q.accrued, q.paid);
      text += amounts;
    }
    text += "\n";
  }
  return text;
}

// The walk reads only the year's periods and settles the one year, with the lookups of
// the run shared: it keeps the payers, names and quarters that the full settlement of
// each key gives.
TEST_F(ZeroAccruals, TheWalkKeepsWhatTheFullSettlementOfEachKeyGives) {
  const std::string zero = "<ST><E C=\"301\" M=\"0\" /></ST>";
  const std::string charged = "<ST><E C=\"301\" M=\"3\" /></ST>";
  const auto period = [](int year, int quarter, const std::string& rows, int number = 0) {
    return "<OTP Y=\"" + std::to_string(year) + "\" K=\"" + std::to_string(quarter) + "\" N=\"" +
           std::to_string(number) + "\">" + rows + "</OTP>";
  };
  // Years before, a zero quarter with payments, and a zero correction over a charge.
  AddSite("005260000001", 1,
          period(2022, 3, charged) + period(2023, 1, zero) + period(2024, 1, charged) + period(2024, 2, zero) +
              period(2024, 3, charged) + period(2024, 3, zero, 1),
          "YN=\"ООО Заря\"");
  AddPayments("005260000001", 120);
  // A zero year 2023 alone: not kept.
  AddSite("005260000002", 1, period(2023, 2, zero));
  AddPayments("005260000002", 40);
  // Two sites: a charged quarter and a whole year (K 0 after 2015) with nothing.
  AddSite("005260000003", 1, period(2024, 1, charged), "N=\"Площадка\"");
  AddSite("005260000003", 2, period(2024, 0, zero));
  // Payments without a site; a charged site without a payer file.
  AddPayments("005260000004", 10);
  AddSite("005260000005", 1, period(2024, 4, charged));
  AddSite("005260000006", 1, period(2024, 4, zero) + period(2025, 1, zero));

  const std::vector<CString> keys = {"005260000001", "005260000002", "005260000003",
                                     "005260000004", "005260000005", "005260000006"};
  std::vector<ZeroAccrualPayer> kept;
  ASSERT_TRUE(CollectZeroAccruals(keys, 2024, job_, kept));
  const std::vector<ZeroAccrualPayer> full = FullyKept(keys);
  ASSERT_EQ(full.size(), 3u);
  ASSERT_EQ(kept.size(), full.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].key, full[i].key);
    EXPECT_EQ(kept[i].name, full[i].name);
    for (int q = 0; q < 4; ++q) {
      const QuarterTotals &found = kept[i].quarters[q], &own = full[i].quarters[q];
      EXPECT_EQ(found.accruals_computed, own.accruals_computed) << kept[i].key.str() << " " << q;
      EXPECT_EQ(found.accrued, own.accrued) << kept[i].key.str() << " " << q;
      EXPECT_EQ(found.paid, own.paid) << kept[i].key.str() << " " << q;
    }
  }
  EXPECT_GT(kept[0].quarters[1].paid, 0);
}

// A base of many keys on the walk's threads: payments of several municipalities, codes
// and quarters, some reduced or attributed away or without a period; sites charging in
// several quarters, some with waste on a landfill of another municipality, some with a
// whole-year period, some named by their OKATO code alone. The walk keeps, to the bit,
// what the full settlement of each key and a walk on one processor keep.
TEST_F(ZeroAccruals, ManyKeysOnTheWalksThreadsKeepWhatOneThreadKeeps) {
  const char* const oktmo[] = {"22607101001", "22637000101", "22607000106"};
  const char* const kbk[] = {g_KbkGeneral, g_KbkAirStationary, g_KbkWaste, g_KbkAssociatedGas, kKbkOtherKinds};
  std::vector<CString> keys;
  for (int e = 0; e < 48; ++e) {
    CString key;
    key.Format("%012d", 5260000 + e);
    keys.push_back(key);
    for (int site = 1; site <= 1 + e % 2; ++site) {
      std::string body;
      for (int q = 1; q <= 4; ++q) {
        // The second quarter emits nothing unless e is a multiple of 5.
        const bool zero = q == 2 && e % 5 != 0;
        const std::string mass = zero ? "0" : std::to_string(1 + (e * 7 + q * 3 + site) % 11) + ".3";
        body += "<OTP Y=\"2024\" K=\"" + std::to_string(q) + "\" N=\"0\"><ST><E C=\"301\" M=\"" + mass + "\" />" +
                "<E C=\"330\" M=\"" + (zero ? "0" : "0.2") + "\" /></ST>" +
                (e % 4 == 1 && !zero
                     ? "<OT R=\"1\" RN=\"O-1\" RS=\"01.03.2023\" RE=\"31.12.2025\"><E F4=\"73310001724\" O=\"5\" "
                       "OS=\"2\" PS=\"52\" PI=\"44\" S_Z=\"2\" /></OT>"
                     : "") +
                "</OTP>";
      }
      if (e % 7 == 3) body += "<OTP Y=\"2024\" K=\"0\" N=\"0\"><ST><E C=\"301\" M=\"9\" /></ST></OTP>";
      AddSite(key, site, body, "N=\"ООО Заря\"");
      CString name;
      name.Format("%s%s_%.4d.xml", _base_patch.GetString(), key.GetString(), site);
      name.Replace("\\", "/");
      std::string text = ReadBytes(name.str());
      const std::string code = e % 6 == 5 ? "O=\"22203501000\"" : std::string("M=\"") + oktmo[(e + site) % 3] + "\"";
      text.replace(text.find("M=\"22701000001\""), 15, code);
      WriteBytes(name.str(), text);
    }
    C_org org;
    org.INN = key;
    org.N = e % 3 ? "ООО Плательщик" : "ООО";
    for (int i = 0; i < 6; ++i) {
      PaymentRecord p;
      p.KB = kbk[(e + i) % 5];
      p.DP = 100.1 + 0.37 * (e + i);
      p.DS = i == 2 ? 0.45 : 0;
      p.YR = i == 5 ? 0 : 2024;
      p.KV = i == 5 ? 0 : static_cast<int16_t>(1 + (e + i) % 4);
      p.OD = e % 8 == 7 && i == 1 ? 1 : 0;
      p.M = oktmo[(e + 2 * i) % 3];
      p.T = CTime(2024, 1 + (e * 5 + i) % 12, 10, 0, 0, 0);
      p.PN = i + 1;
      org.payments.push_back(p);
    }
    CreateFolderTree(_pl_fact_patch);
    ASSERT_TRUE(org.Save());
  }

  std::vector<ZeroAccrualPayer> kept, single;
  ASSERT_TRUE(CollectZeroAccruals(keys, 2024, job_, kept));
  OnOneProcessor([&] { EXPECT_TRUE(CollectZeroAccruals(keys, 2024, job_, single)); });
  EXPECT_GE(kept.size(), 30u);
  EXPECT_EQ(Text(kept), Text(single));
  EXPECT_EQ(Text(kept), Text(FullyKept(keys)));
}

// The group window's button over the base.
class ZeroAccrualsJob : public ZeroAccruals {
 protected:
  void Press(int year) {
    CGroupWKdlg window;
    driver.OnModal(IDD_GROUP_WK, [&](CDialog& shown) {
      D::Choose(&shown, IDC_GW_YEAR_FROM, year - 2000);
      D::Click(&shown, 1048);
      shown.EndDialog(IDCANCEL);
    });
    window.DoModal();
  }
  WinTestDriver driver;
  MessageRecorder boxes;
};

TEST_F(ZeroAccrualsJob, TheBaseWithoutAZeroQuarterHasNoData) {
  AddSite("005260000001", 1, "<OTP Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>",
          "YN=\"ООО Заря\"");
  Press(2024);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Данные отсутствуют."});
  EXPECT_TRUE(reports_window_fixture::g_shown.empty());
  EXPECT_EQ(g_bKeepRunning, 0);
  EXPECT_EQ(g_bBatchMode, 0);
  EXPECT_EQ(driver.modelessTemplates, std::vector<UINT>{IDD_WAIT});
}

TEST_F(ZeroAccrualsJob, AZeroQuarterOfTheBaseGoesIntoTheWorkbook) {
  AddSite("005260000001", 1, "<OTP Y=\"2024\" K=\"1\" N=\"0\"><ST><E C=\"301\" M=\"7\" /></ST></OTP>");
  // The second quarter calculated with nothing emitted, the third with a charge.
  AddSite("005260000002", 1,
          "<OTP Y=\"2024\" K=\"2\" N=\"0\"><ST><E C=\"301\" M=\"0\" /></ST></OTP>"
          "<OTP Y=\"2024\" K=\"3\" N=\"0\"><ST><E C=\"301\" M=\"3\" /></ST></OTP>",
          "N=\"ООО Восход\"");
  Press(2024);
  EXPECT_TRUE(boxes.texts.empty());
  ASSERT_EQ(reports_window_fixture::g_shown.size(), 1u);
  ShownWorkbook book(reports_window_fixture::g_shown[0]);
  const std::pair<const char*, const char*> cells[] = {
      {"B2", "2024"}, {"B3", "1 из 2"}, {"B5", "1"}, {"D5", "1"}, {"E5", "0"}, {"A7", "5260000002"},
      {"B7", "ООО Восход"}, {"C7", "---"}, {"D7", "0"}, {"F7", "---"}, {"A8", ""}};
  for (const auto& [cell, text] : cells) EXPECT_EQ(CellOf(book.sheet, cell), text) << cell;
  EXPECT_GT(std::stod(CellOf(book.sheet, "E7")), 0);
  EXPECT_EQ(ColourOf(book.sheet, "F6"), 36);
  EXPECT_EQ(FormatOf(book.sheet, "A7"), "@");
  EXPECT_TRUE(MoneyCells(XlsxSheet(reports_window_fixture::g_shown[0]), "DE", 7, 7));
  EXPECT_EQ(ShownFileName(reports_window_fixture::g_shown[0]),
            "Нулевые начисления 2024 от " + std::string(CTime::GetCurrentTime().Format("%d.%m.%Y")) + ".xlsx");
}

}  // namespace zero_accruals_test
