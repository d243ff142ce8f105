#pragma once
// The storm-water catchments of a site (element LIVN, one E per catchment): the areas
// from which rain, melt and washing water run off unorganised into water bodies.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/text/cstring.h"

struct StormCatchment {
  int16_t I = 0;   // number
  int16_t IF = 0;  // functional use of the area
  int16_t IH = 0;  // characteristic of the territory
  int32_t IT = 0;  // climate region
  double S = 0;    // total area, ha
  double SN = 0;   // its impermeable part, ha
  double V = 0;    // runoff of the year, m3
  double VS = 0;   // snow carried off, t
  double SU = 0;   // area washed, ha
  double RM = 1.2; // water per washing, l/m2
  double NM = 0;   // number of washings
  int16_t UL = 0;  // part of the runoff goes through the sewer
  int16_t US = 0;  // specific substances counted
  int16_t UP = 0;  // discharge within its standards
  double PL = 70.0;  // share through the sewer, percent; saved only with UL
  int16_t U = 0;     // own climate data: the four values below, saved only with U
  double UKT = 0, UKQ = 0, UHT = 0, UHD = 0;
  int16_t UK = 0;  // concentrations: 0 minimal, 1 average, 2 maximal
  int16_t UF = 0;  // background substances counted
  // Computed by the catchment window; never saved.
  double coefficient = 0;
  CString climate_name;
  double rain_volume = 0, melt_volume = 0, washing_volume = 0;

  void write_E(pugi::xml_node* parent) const;
  // A missing RM or PL reads as 0, not as the default of a new record.
  bool read_E(const pugi::xml_node& node);
};

namespace StormCatchments {

void write_LIVN(const std::vector<StormCatchment>& list, pugi::xml_node* parent);
bool read_LIVN(std::vector<StormCatchment>& list, const pugi::xml_node& node);
// The highest number, 0 when there is no positive one.
int16_t max_number(const std::vector<StormCatchment>& list);
// The index of the first catchment with that number, or -1.
int find_number(const std::vector<StormCatchment>& list, int16_t number);

}  // namespace StormCatchments
