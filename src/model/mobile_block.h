#pragma once
// The mobile source section of a reporting period (element PR): one row per fuel line
// and the section total.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/text/cstring.h"
#include "platform/ui_services.h"

struct MobileSourceRow {
  int16_t C = 0;  // fuel code
  double M = 0;   // fuel used
  int16_t IKT = 0, IKL = 0, INV = 0, UN = 0;
  int16_t UC = 0;   // UTS is looked up when set
  int16_t UTS = 0;
  double LO = 0, LB = 0, LK = 0;
  double _N = 0;  // rate of the fuel, frozen with the period's lock
  int16_t _Y = 0;
  CString fuel_name, vehicle_name, fuel_unit;
  double amount = 0;
  double FormRate = 0, FormKinf = 0;  // as stated by an imported calculation
  int16_t H_P = 0;  // payment entered by hand
  double S_P = 0;
  COLORREF color = 0;

  MobileSourceRow();
  void clear() { *this = MobileSourceRow(); }
  void write_E(pugi::xml_node* parent, int16_t locked) const;
  // Clears the row and reads the element into it; read_new_E reads into a row as made anew.
  bool read_E(const pugi::xml_node& node, int16_t locked);
  bool read_new_E(const pugi::xml_node& node, int16_t locked);
};

struct MobileBlock {
  double S = 0;  // total; written, never read
  std::vector<MobileSourceRow> rows;

  void clear() { *this = MobileBlock(); }
  // The total in every mode but 2: mobile sources carry no corrections.
  double amount(int mode) const { return mode == 2 ? 0 : S; }
  void write_xml(pugi::xml_node* parent, int16_t locked) const;
  // Clears the block and reads the element; read_new_xml reads into a block as made anew.
  bool read_xml(const pugi::xml_node& node, int16_t locked);
  bool read_new_xml(const pugi::xml_node& node, int16_t locked);
};
