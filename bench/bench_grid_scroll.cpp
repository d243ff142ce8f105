// Scrolling a virtual grid of 1,000,000 rows, each step repainted into an off-screen
// image (the parent answering every cell text it is asked for): a page at a time, and
// a line at a time from the middle of the table.

#include <benchmark/benchmark.h>

#include "platform/win/test_driver.h"
#include "ui/virtual_grid_ctrl.h"

namespace {

class Page : public CWnd {
 public:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    auto* r = reinterpret_cast<GridNotifyRecord*>(lParam);
    if (static_cast<int>(r->hdr.code) == GRID_GETCELLTEXT && (r->mask & GRID_MASK_TEXT))
      r->text.Format("%d.%d", r->row, r->column);
    return TRUE;
  }
};

void BM_GridScroll(benchmark::State& state) {
  WinTestDriver driver;
  Page page;
  page.Create("Page", "", WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
  CVirtualGridCtrl grid;
  grid.Create(CRect(0, 0, 640, 480), &page, 1047);
  for (int c = 0; c < 6; ++c) grid.AddColumn("", 100, 0);
  grid.SetFixedCount(1);
  grid.SetRowCount(1000000);
  UINT code = static_cast<UINT>(state.range(0));
  if (code == SB_LINEDOWN) {
    grid.SetScrollPos(SB_VERT, 500000);
    grid.UpdateVisibleArea();
  }
  for (auto _ : state) {
    grid.SendMessage(WM_VSCROLL, code, 0);
    benchmark::DoNotOptimize(WinTestDriver::Render(&grid));
  }
}
BENCHMARK(BM_GridScroll)->Arg(SB_PAGEDOWN)->Arg(SB_LINEDOWN);

}  // namespace

BENCHMARK_MAIN();
