// An owner-data list view of 100,000 rows: opening it and scrolling through it ask the
// parent only for the rows in view, so both stay fast whatever the number of rows.

#include <benchmark/benchmark.h>
#include <cstdio>

#include "platform/win/list_ctrl.h"
#include "platform/win/test_driver.h"

namespace {

class Host : public CWnd {
 public:
  long asked = 0;
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
    if (static_cast<int>(info->hdr.code) != LVN_GETDISPINFO) return FALSE;
    ++asked;
    std::snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "%d:%d", info->item.iItem,
                  info->item.iSubItem);
    return TRUE;
  }
};

void OpenAndScroll(benchmark::State& state) {
  WinTestDriver driver;
  const int rows = 100000;
  long asked = 0;
  for (auto _ : state) {
    Host host;
    host.Create("Host", "", WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
    CListCtrl list;
    list.Create(LVS_REPORT | LVS_OWNERDATA | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1);
    list.InsertColumn(0, "Номер", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Наименование", LVCFMT_LEFT, 400);
    list.SetItemCount(rows);
    WinTestDriver::Pump();
    host.UpdateWindow();
    for (int row = 0; row < rows; row += rows / 20) {
      list.EnsureVisible(row, FALSE);
      host.UpdateWindow();
    }
    asked += host.asked;
  }
  state.counters["texts_asked_per_run"] = static_cast<double>(asked) / static_cast<double>(state.iterations());
}
BENCHMARK(OpenAndScroll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
