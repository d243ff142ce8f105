#pragma once
// The floor of the benchmarks that read data files: a bare parse of a file, alone or of
// each file on the walk's threads.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"

inline void BareParse(const std::string& path) {
  std::string data;
  ReadWholeFile(path.c_str(), data);
  pugi::xml_document doc;
  benchmark::DoNotOptimize(doc.load_buffer(data.data(), data.size()));
}

inline void ThreadedBareParse(const std::vector<std::string>& paths) {
  RunOnIoThreads(paths.size(), [&](size_t i) { BareParse(paths[i]); }, WalkThreads());
}
