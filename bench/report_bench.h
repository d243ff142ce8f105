#pragma once
// The report benchmarks over a generated base: a report's collection against parsing
// the files it walks.

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_floor.h"
#include "generated_base.h"
#include "payments/report_builder.h"

// Runs the request's collection against a bare parse of the paths on the walk's threads
// and reports the ratio, its goal and the rows collected. After the turns the last
// collection is handed to the check, which fails the row, saying `what`, when it returns
// false.
inline void MeasureReport(benchmark::State& state, const std::vector<std::string>& paths,
                          const _REP_FILTER& request, double goal,
                          const std::function<bool(const CReportBuilder&)>& check, const std::string& what) {
  CReportBuilder collected;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(
        [&] { ThreadedBareParse(paths); },
        [&] {
          CReportBuilder builder;
          builder.Fill_Rep_Data(request);
          std::swap(collected, builder);
        },
        [&] { collected = CReportBuilder(); });
    ReportAgainstFloor(state, floor, figure, goal);
    state.counters["rows"] = static_cast<double>(collected.rows.size());
  }
  CheckDone(state, check(collected), what);
}
