#pragma once
// The enterprise data files of a generated regional base: the golden fixture's record
// saved with SaveEnterpriseFile with 1 to 53 periods, its own periods again under the
// years from 2010 and the quarters 1 to 5; the i-th file holds i % 53 + 1 of them under
// the key Key(i). Needs VORUN_FIXTURES.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "bench_floor.h"
#include "parse_floor.h"
#include "common/global_state.h"
#include "common/message_pump.h"
#include "model/enterprise_data.h"
#include "model/enterprise_file.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"

inline constexpr int kGeneratedMostPeriods = 53;

// The golden periods again, n of them, under the years from 2010 and the quarters 1 to 5.
inline std::vector<PeriodData> GeneratedPeriods(const std::vector<PeriodData>& golden, int n) {
  std::vector<PeriodData> periods;
  for (int j = 0; j < n; ++j) {
    PeriodData period = golden[j % golden.size()];
    period.Y = static_cast<int16_t>(2010 + j / 5);
    period.K = static_cast<int16_t>(1 + j % 5);
    periods.push_back(period);
  }
  return periods;
}

struct GeneratedTexts {
  std::vector<std::string> texts;  // of each period count, with the key 999999999999
};

// A change of each period of the text of n periods, given the period and n.
using PeriodAdjust = std::function<void(PeriodData&, int)>;

// The texts, saved once through the given folder (ending in "/"), which becomes the data
// folder; each period changed by `adjust` when one is given.
inline GeneratedTexts MakeGeneratedTexts(const std::string& folder, const PeriodAdjust& adjust = {}) {
  g_VersionText = "5.02.36";
  g_bBatchMode = 1;
  EnterpriseFile golden;
  if (!golden.ReadEnterpriseXml(VORUN_FIXTURES "model/enterprise_golden_0003.xml", false)) std::abort();
  const std::vector<PeriodData> goldenPeriods = golden.OBJ.OTP_v;
  _base_patch = folder.c_str();
  GeneratedTexts generated;
  for (int n = 1; n <= kGeneratedMostPeriods; ++n) {
    EnterpriseFile file = golden;
    file.OBJ.INN = "999999999999";
    file.OBJ.OTP_v = GeneratedPeriods(goldenPeriods, n);
    if (adjust)
      for (PeriodData& period : file.OBJ.OTP_v) adjust(period, n);
    file.path = _base_patch + "999999999999_0001.xml";
    std::remove(file.path.GetString());  // each text is saved as a new file
    if (!file.SaveEnterpriseFile()) std::abort();
    std::ifstream in(file.path.GetString(), std::ios::binary);
    generated.texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove((folder + "999999999999_0001.xml").c_str());
  return generated;
}

// The i-th file's name and text.
inline std::string GeneratedFileName(int i) { return std::string(Key(i).GetString()) + "_0001.xml"; }
inline std::string GeneratedText(const GeneratedTexts& generated, int i) {
  std::string text = generated.texts[i % kGeneratedMostPeriods];
  text.replace(text.find("999999999999"), 12, Key(i).GetString());
  return text;
}

// The first count generated files written into the folder, each listed in
// the register as site 1 of its key; their paths.
inline std::vector<std::string> WriteRegisteredFiles(const std::string& folder, int count,
                                                     const PeriodAdjust& adjust = {}) {
  const GeneratedTexts generated = MakeGeneratedTexts(folder, adjust);
  std::vector<std::string> paths;
  g_EnterpriseRegister.clear();
  for (int i = 0; i < count; ++i) {
    paths.push_back(folder + GeneratedFileName(i));
    std::ofstream(paths.back(), std::ios::binary) << GeneratedText(generated, i);
    EnterpriseData entry;
    entry.INN = Key(i);
    entry.___I = 1;
    g_EnterpriseRegister.push_back(entry);
  }
  return paths;
}
