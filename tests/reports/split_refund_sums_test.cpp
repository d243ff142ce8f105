// Payments split and refunded in every report that adds their amounts: the payer files
// hold a payment order split in the registry's way (the part re-coded to another code
// and recipient, another split in halves, a corrected order split, a part split again
// and given to another payer), a refund and a split request, and each report's figures,
// read back from its workbook, equal the sums the test takes from the files themselves:
// a payment order once for what the treasury received, every record's DP - DS for what
// it counts where it went (a part given away at the payer it went to), a refund's DS for
// what went back, and a split as one payment.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/codes.h"
#include "payment_statistics_fixture.h"
#include "payments/registry/payment_edit.h"
#include "payments/registry/payment_rows.h"
#include "payments/settlement/payment_attribution.h"

namespace {

constexpr char kOther[] = "22637000101";  // another budget recipient: "22637101", г Кстово
constexpr char kD[] = "005260000019";

// One E of a payer file as the file holds it.
struct StoredPayment {
  double DP = 0, DS = 0, DPO = 0;
  int U = 0, OD = 0;
  std::string KB, M, ID, PID, OS;
  bool Refund() const { return U == 4; }
  bool GivenAway() const { return OD == 1; }
};

// The payment orders of one payer's file: each record by the record it was split from in
// the end, found by the PIDs of the parts.
std::string OrderOf(const std::vector<StoredPayment>& file, const StoredPayment& p) {
  const StoredPayment* at = &p;
  for (size_t steps = 0; steps < file.size() && !at->PID.empty(); ++steps) {
    const auto parent = std::find_if(file.begin(), file.end(), [&](const StoredPayment& q) { return q.ID == at->PID; });
    if (parent == file.end()) break;
    at = &*parent;
  }
  return at->ID.empty() ? std::to_string(at - file.data()) : at->ID;
}

std::vector<StoredPayment> ReadPayerFile(const CString& path) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file(NativePath(path).c_str())) << path.GetString();
  std::vector<StoredPayment> payments;
  for (pugi::xml_node e : doc.child("FP").children("E")) {
    StoredPayment p;
    p.DP = e.attribute("DP").as_double();
    p.DS = e.attribute("DS").as_double();
    p.DPO = e.attribute("DPO").as_double();
    p.U = e.attribute("U").as_int();
    p.OD = e.attribute("OD").as_int();
    p.KB = e.attribute("KB").value();
    p.M = e.attribute("M").value();
    p.ID = e.attribute("ID").value();
    p.PID = e.attribute("PID").value();
    p.OS = e.attribute("OS").value();
    payments.push_back(p);
  }
  return payments;
}

class SplitRefundSums : public PaymentStatistics {
 protected:
  SplitRefundSums() {
    C_org& a = AddPayer(kA, "Завод");
    Credited(a, kStationary, 1500);
    SplitOff(Credited(a, kStationary, 2100), 1000.40, a);               // the part stays on the code
    SplitOff(Credited(a, kStationary, 1800), 600, a, kWaste, kOther);  // the part re-coded elsewhere
    PaymentRecord& corrected = Credited(a, kWaste, 1000.50);
    corrected.DPO = 1050;
    SplitOff(corrected, 200.50, a);  // the part carries the order's DPO
    PaymentRecord& refund = Credited(a, kStationary, 0);
    refund.U = 4;
    refund.DS = 300;
    PaymentRecord& request = Credited(a, kStationary, 900);
    request.U = 1;
    request.DZ = Midnight(2022, 3, 12);
    request.OS = "НВОС за Артель ИНН 5260000019";
    SplitOff(request, 400, a);
    C_org& b = AddPayer(kD, "Артель");
    SplitOff(Credited(b, kStationary, 1500), 750, b);  // halves: one number, date and amount
    // A part split again, and the part of the part given to the other payer.
    SplitOff(Credited(g_Payers[0], kStationary, 2000), 700, g_Payers[0]);
    SplitOff(g_Payers[0].payments.back(), 100, g_Payers[0]);
    SavePayers();
    // Attributed as the registry attributes it, once the payer list is loaded.
    g_bPayersLoaded = 1;
    EXPECT_EQ(AttributePayment(1, 0, static_cast<int32_t>(g_Payers[0].payments.size() - 1), 1, 1), 0);
    g_bPayersLoaded = 0;
    // What the reports read is what the files hold.
    for (C_org& payer : g_Payers) payer = Stored(payer.INN);
  }
  // A payment the treasury credited in March 2022.
  static PaymentRecord& Credited(C_org& payer, const char* kbk, double amount) {
    PaymentRecord& p = Pay(payer, kbk, kSettlement, amount, Midnight(2022, 3, 1));
    p.TV = Midnight(2022, 3, 10);
    p.YR = 2022;
    p.KV = 1;
    return p;
  }
  // The part split off as the registry's split window does it, appended to the payer.
  static void SplitOff(PaymentRecord& parent, double amount, C_org& payer, const char* kbk = nullptr,
                       const char* oktmo = nullptr) {
    PaymentRecord part;
    ASSERT_TRUE(SplitOffPart(parent, amount, part));
    if (kbk) part.KB = kbk;
    if (oktmo) part.M = oktmo;
    payer.payments.push_back(part);
  }
  static std::vector<StoredPayment> FilePayments() {
    std::vector<StoredPayment> all;
    for (const C_org& payer : g_Payers)
      for (const StoredPayment& p : ReadPayerFile(payer.GetFileName())) all.push_back(p);
    return all;
  }
  // The payment orders of the payer's file that its records not given away make, with
  // the district (the first five characters of the OKTMO) of each.
  static std::set<std::pair<std::string, std::string>> OrdersByDistrict(const C_org& payer) {
    const std::vector<StoredPayment> file = ReadPayerFile(payer.GetFileName());
    std::set<std::pair<std::string, std::string>> orders;
    for (const StoredPayment& p : file)
      if (!p.GivenAway()) orders.emplace(p.M.substr(0, 5), OrderOf(file, p));
    return orders;
  }
  static size_t OrderCount(const C_org& payer) {
    std::set<std::string> orders;
    for (const auto& [district, order] : OrdersByDistrict(payer)) orders.insert(order);
    return orders.size();
  }
  static _REP_FILTER March(int16_t number) {
    _REP_FILTER request = Request(number);
    request.title = "дата ФК 01.03.2022 - 31.03.2022";
    request.post_from = Midnight(2022, 3, 1);
    request.post_to = Midnight(2022, 3, 31);
    request.per_from = Midnight(2022, 3, 1);
    request.per_to = Midnight(2022, 3, 31);
    request.year = 2022;
    return request;
  }
};

// The treasury received every order once, at its amount as received; the base counts
// each record where it went; the refund took nothing in and gave 300 back; a split is
// one payment of its payer.
TEST_F(SplitRefundSums, TreasuryReceiptsCountAnOrderOnce) {
  std::map<std::string, double> treasury, base;
  double treasuryTotal = 0, baseTotal = 0;
  for (const StoredPayment& p : FilePayments()) {
    if (p.GivenAway()) continue;
    const double received = !p.PID.empty() ? 0 : p.DPO > 0 ? p.DPO : p.DP;
    treasury[p.KB] += received;
    base[p.KB] += p.DP - p.DS;
    treasuryTotal += received;
    baseTotal += p.DP - p.DS;
  }
  EXPECT_DOUBLE_EQ(treasuryTotal, 1500 + 2100 + 1800 + 1050 + 900 + 1500 + 2000);
  EXPECT_DOUBLE_EQ(baseTotal, 1500 + 2100 + 1800 + 1000.50 - 300 + 900 + 1500 + 2000);
  const size_t orders = OrderCount(g_Payers[0]) + OrderCount(g_Payers[1]);
  EXPECT_EQ(orders, 9u);
  EXPECT_EQ(Run(March(528)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('C', 3), "Все КБК");
  EXPECT_NEAR(book.Number('C', 4), treasuryTotal, 0.005);
  EXPECT_NEAR(book.Number('C', 5), baseTotal, 0.005);
  EXPECT_EQ(book.Number('C', 6), static_cast<double>(orders));
  EXPECT_EQ(book.Number('C', 7), 2);
  for (int row = 11; row <= 12; ++row) {
    const std::string code = book.Text('A', row);
    EXPECT_NEAR(book.Number('C', row), treasury.at(code), 0.005) << code;
    EXPECT_NEAR(book.Number('D', row), base.at(code), 0.005) << code;
  }
  EXPECT_EQ(book.Text('A', 13), "");
}

// Report 541: what came in at each recipient is what the records count for there, and
// only the refund is a return.
TEST_F(SplitRefundSums, ReceiptsByRecipientTakeTheRefundOut) {
  std::map<std::string, double> received;
  double returned = 0;
  for (const StoredPayment& p : FilePayments()) {
    if (p.U == 2 || p.GivenAway()) continue;
    if (p.Refund()) returned -= p.DS;
    else received[p.M] += p.DP - p.DS;
  }
  EXPECT_DOUBLE_EQ(received.at(kOther), 600);
  EXPECT_EQ(Run(March(541)), "");
  SavedBook book(Shown());
  EXPECT_EQ(book.Text('G', 9), "22637101");
  EXPECT_NEAR(book.Number('E', 8), received.at(kSettlement), 0.005);
  EXPECT_NEAR(book.Number('F', 8), returned, 0.005);
  EXPECT_NEAR(book.Number('E', 9), received.at(kOther), 0.005);
  EXPECT_NEAR(book.Number('F', 9), 0, 0.005);
}

// The attributions a purpose suggests (134) list what attributing each record would move.
TEST_F(SplitRefundSums, SuggestedAttributionsAddUpToTheOrder) {
  double suggested = 0;
  for (const StoredPayment& p : ReadPayerFile(g_Payers[0].GetFileName()))
    if (p.OS.find("5260000019") != std::string::npos) suggested += p.DP - p.DS;
  const CString savedPrefix = InnSearchPrefix;
  InnSearchPrefix = "52";
  _REP_FILTER request = March(134);
  request.inn = kA;
  EXPECT_EQ(Run(request), "");
  InnSearchPrefix = savedPrefix;
  SavedBook book(Shown());
  EXPECT_NEAR(book.Number('B', 7) + book.Number('B', 8), suggested, 0.005);
  EXPECT_NEAR(suggested, 900, 0.005);
}

// The requests list's total adds the documents' amounts, an order once.
TEST_F(SplitRefundSums, RequestsListTotalCountsAnOrderOnce) {
  double requested = 0;
  for (const StoredPayment& p : FilePayments())
    if (p.U == 1 && p.PID.empty()) requested += p.DP;
  _REP_FILTER request = March(15);
  request.only_sel = 1;
  EXPECT_EQ(Run(request), "");
  SavedBook book(Shown());
  EXPECT_NEAR(book.Number('C', 4), requested, 0.005);
  EXPECT_NEAR(requested, 900, 0.005);
}

// A split's records share their order's number and date, and halves or an order's DPO
// their amount: they are one payment, never a pair of similar ones.
TEST_F(SplitRefundSums, TheRecordsOfOneSplitAreNoSimilarPayments) {
  CReportBuilder b;
  b.Fill_Rep_Data(March(142));
  EXPECT_TRUE(b.rows.empty()) << b.rows.size();
  // A record entered twice still pairs with each record of the split it repeats.
  C_org& d = g_Payers[1];
  PaymentRecord twice = d.payments[1];
  twice.PID.Empty();
  twice.ID.Empty();
  d.payments.push_back(twice);
  CReportBuilder again;
  again.Fill_Rep_Data(March(142));
  EXPECT_EQ(again.rows.size(), 3u);
}

// The registry's sum is what the payer holds: neither the part it gave away nor an
// unconfirmed notice, which repeats a payment; the part shows where it went by INN.
TEST_F(SplitRefundSums, TheRegistrySumIsWhatThePayerHolds) {
  PaymentRecord notice = g_Payers[0].payments[0];
  notice.U = 2;
  g_Payers[0].payments.push_back(notice);
  SavePayers();
  for (C_org& payer : g_Payers) {
    payer = Stored(payer.INN);
    double held = 0;
    for (const StoredPayment& p : ReadPayerFile(payer.GetFileName()))
      if (!p.GivenAway() && p.U != 2) held += p.DP - p.DS;
    _REP_FILTER request;
    request.SetDefaultFlags();
    double sum = 0;
    const std::vector<RegistryPaymentRow> rows = BuildPaymentRows(payer, {}, request, sum);
    EXPECT_EQ(rows.size(), payer.payments.size());
    EXPECT_NEAR(sum, held, 0.005) << payer.INN;
  }
  ASSERT_EQ(g_Payers[1].payments.size(), 3u);
  EXPECT_EQ(PaymentAssignmentText(g_Payers[0].payments[g_Payers[0].payments.size() - 2]), "к --> 5260000019");
  EXPECT_EQ(PaymentAssignmentText(g_Payers[1].payments.back()), "от <-- 5260000001");
}

// Report 120 counts a payment once in each district it has a record in and once in the
// report; report 136 once for its payer, with what the payer holds as its sum.
TEST_F(SplitRefundSums, ReportsCountASplitAsOnePayment) {
  std::map<std::string, size_t> byDistrict;
  size_t orders = 0;
  for (const C_org& payer : g_Payers) {
    for (const auto& [district, order] : OrdersByDistrict(payer)) ++byDistrict[district];
    orders += OrderCount(payer);
  }
  CReportBuilder districts = Collected(March(120));
  ASSERT_EQ(districts.groups.size(), byDistrict.size());
  for (const KbkGroupTable& g : districts.groups) EXPECT_EQ(g.word1, byDistrict.at(g.oktmo.GetString())) << g.oktmo;
  EXPECT_EQ(districts.amounts[1], static_cast<double>(orders));

  CReportBuilder list = Collected(March(136));
  ASSERT_EQ(list.rows.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    double held = 0;
    for (const StoredPayment& p : ReadPayerFile(g_Payers[i].GetFileName()))
      if (!p.GivenAway()) held += p.DP - p.DS;
    EXPECT_EQ(list.rows[i].num[1], static_cast<int32_t>(OrderCount(g_Payers[i]))) << i;
    EXPECT_NEAR(list.rows[i].amount[0], held, 0.005) << i;
  }
}

}  // namespace
