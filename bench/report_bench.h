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
// and reports the ratio, its goal and the rows collected. A check, when given, is handed
// each collection and fails the run when it returns false.
inline void MeasureReport(benchmark::State& state, const std::vector<std::string>& paths,
                          const _REP_FILTER& request, double goal,
                          const std::function<bool(const CReportBuilder&)>& check = {}) {
  size_t rows = 0;
  bool right = true;
  for (auto _ : state) {
    auto [floor, figure] = FloorAndFigure(
        [&] { ThreadedBareParse(paths); },
        [&] {
          CReportBuilder builder;
          builder.Fill_Rep_Data(request);
          rows = builder.rows.size();
          if (check && !check(builder)) right = false;
        });
    ReportAgainstFloor(state, floor, figure, goal);
    state.counters["rows"] = static_cast<double>(rows);
  }
  if (!right) state.SkipWithError("wrong figures");
}
