// "Найти!" of the payer registry over 20,000 payers with their addresses, of which the
// text finds 10,200: 10,000 by their name, 200 by the street of their address. The
// request collected, the payers selected, the list shown, the first payer chosen and its
// payments listed, against the least any search must do (goal 1.5): the typed text
// sought in any case in each payer's name and addresses, and the payers found listed
// with their keys and names. Floor and figure are taken kShortTurns times each, in turn,
// and the lowest time of each kept; the last search must have chosen the payers the
// floor finds.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench_floor.h"
#include "floor_text.h"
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
  void _findFP_ByINN(const _REP_FILTER& request) override { FindRegistryPayers(request); }
  void _getFP_plVector(int16_t distance, int32_t payer, int32_t payment, int32_t action) override {
    RunPayerOperation(distance, payer, payment, action);
  }
};

void Prepare() {
  g_StuffReference.kbk = {{"04811201010010000120", "", "Выбросы", 0}};
  g_StuffReference.per = {{"", "", "за _y", 1}};
  g_Payers.resize(kPayers);
  for (int i = 0; i < kPayers; ++i) {
    C_org& payer = g_Payers[static_cast<size_t>(i)];
    payer.INN = Key(i);
    payer.N = i % 2 == 0 ? "ООО \"Завод\"" : "АО \"Фабрика\"";
    // Of every hundred one on the street that the text finds too.
    const char* street = i % 100 == 1 ? "ул Заводская" : "ул Большая Покровская";
    payer.A.Format("603%03d, Нижегородская обл, г Нижний Новгород, %s, д %d", i % 1000, street, 1 + i % 150);
    payer._A.Format("603%03d, г Нижний Новгород, %s, д %d, офис %d", i % 1000, street, 1 + i % 150, 1 + i % 40);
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

struct Found {
  size_t index;
  std::string key, name;
};

std::vector<Found> SearchNames(std::string_view lowerText) {
  std::vector<Found> found;
  for (size_t i = 0; i < g_Payers.size(); ++i) {
    const C_org& payer = g_Payers[i];
    if (FloorContainsNoCase(payer.N.str(), lowerText) || FloorContainsNoCase(payer.A.str(), lowerText) ||
        FloorContainsNoCase(payer._A.str(), lowerText))
      found.push_back({i, payer.INN.str(), payer.N.str()});
  }
  return found;
}

// Whether the registry's selection holds the payers the floor found, in its order.
bool SameSelection(const std::vector<SelectionEntry>& selected, const std::vector<Found>& found) {
  if (found.empty() || selected.size() != found.size()) return false;
  for (size_t i = 0; i < found.size(); ++i)
    if (static_cast<size_t>(selected[i].index) != found[i].index || selected[i].key != found[i].key.c_str()) return false;
  return true;
}

void BM_RegistrySearch(benchmark::State& state) {
  Prepare();
  WinTestDriver driver;
  SearchHost host;
  g_WorkspaceHost = &host;
  CDlg_Registry registry;
  registry.m_nMode = 0;
  std::vector<Found> found;
  std::vector<SelectionEntry> selected;
  driver.OnModal(IDD_REGISTRY_WINDOW, [&](CDialog& shown) {
    shown.SetDlgItemText(IDC_REG_NAME, "завод");
    for (auto _ : state) {
      const auto [floor, figure] = FloorAndFigure([&] { found = SearchNames("завод"); },
                                                  [&] { WinTestDriver::Click(&shown, IDC_REG_FIND); },
                                                  [] { g_FpSelection[0].clear(); }, kShortTurns);
      ReportAgainstFloor(state, floor, figure, 1.5);
    }
    selected = g_FpSelection[0];
    shown.EndDialog(IDCANCEL);
  });
  registry.DoModal();
  g_WorkspaceHost = nullptr;
  state.counters["found"] = static_cast<double>(found.size());
  CheckDone(state, SameSelection(selected, found), "the payers the floor finds, chosen");
}
BENCHMARK(BM_RegistrySearch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
