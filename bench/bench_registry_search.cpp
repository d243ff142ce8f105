// "Найти!" of the payer registry over 20,000 payers, of which the name finds 10,000:
// the request collected, the payers selected, the list shown, the first payer chosen
// and its payments listed, against the selection alone on the same request.

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "payments/payer_list.h"
#include "payments/selection/payer_protocol.h"
#include "payments/stuff_reference.h"
#include "payments/windows/dlg_registry.h"
#include "platform/win/test_driver.h"
#include "workspace/workspace_host.h"

namespace {

const int kPayers = 20000;

// The main window's part of the search and of the choice of a payer.
class SearchHost : public IdleWorkspaceHost {
 public:
  void _findFP_ByINN(const _REP_FILTER& request) override {
    last = request;
    FindRegistryPayers(request);
  }
  void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) override {
    RunPayerOperation(distance, payer, payment, action);
  }
  _REP_FILTER last;
};

void Prepare() {
  g_StuffReference.kbk = {{"04811201010010000120", "", "Выбросы", 0}};
  g_StuffReference.per = {{"", "", "за _y", 1}};
  g_Payers.resize(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org& payer = g_Payers[static_cast<size_t>(i)];
    payer.INN = Key(i);
    payer.N = i % 2 == 0 ? "ООО \"Завод\"" : "АО \"Фабрика\"";
    for (int k = 0; k < 3; ++k) {
      PaymentRecord payment;
      payment.T = CTime(2023, 1 + 3 * k, 10, 0, 0, 0);
      payment.DP = 1000.0 * (k + 1);
      payment.KB = "04811201010010000120";
      payer.payments.push_back(payment);
    }
  }
  g_bPayersLoaded = 1;
}

void BM_RegistrySearch(benchmark::State& state) {
  Prepare();
  WinTestDriver driver;
  SearchHost host;
  g_WorkspaceHost = &host;
  CDlg_Registry registry;
  registry.m_nMode = 0;
  size_t found = 0;
  driver.OnModal(IDD_REGISTRY_WINDOW, [&](CDialog& shown) {
    shown.SetDlgItemText(IDC_REG_NAME, "завод");
    for (auto _ : state) {
      std::vector<SelectionEntry> list;
      const auto [floor, figure] = FloorAndFigure([&] { SelectPayersForReport(host.last, list, 1); },
                                                  [&] { WinTestDriver::Click(&shown, IDC_REG_FIND); });
      found = list.size();
      ReportAgainstFloor(state, floor, figure);
    }
    shown.EndDialog(IDCANCEL);
  });
  // The request of the first search gives the floor its request.
  host.last.SetDefaultFlags();
  host.last.name = "завод";
  registry.DoModal();
  g_WorkspaceHost = nullptr;
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_RegistrySearch)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
