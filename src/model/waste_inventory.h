#pragma once
// The inventory of the sources that generate waste, one list per year (element
// INV_OTH): each source (IST) with the wastes it generates as waste rows (E).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "model/waste_row.h"
#include "platform/text/cstring.h"
#include "refbooks/spr_item.h"

// One waste source; of its head only I and N are saved.
struct WasteSourceRec : _SPR_ITEM {
  int32_t IM = 0;  // 0 hand entry, 1 generation norms
  int32_t IT = 0, IY = 0, IE = 0;  // the generation norm's three levels
  double N1 = 0, N2 = 0, N3 = 0, N4 = 0;  // quantity in the norm's unit per quarter
  std::vector<WasteRow> E_v;

  void clear();
  void write_IST(pugi::xml_node* parent) const;
  bool read_IST(const pugi::xml_node& node);
};

struct WasteInventoryYear {
  int16_t Y = 0;
  int16_t _B = 0;  // kept as loaded
  std::vector<WasteSourceRec> IST_v;

  void clear() { *this = WasteInventoryYear(); }
  void write_INV_OTH(pugi::xml_node* parent) const;
  bool read_INV_OTH(const pugi::xml_node& node);
  // Adds the wastes of the year to a period's rows with the mass of quarter q (any q
  // other than 1 to 4: the year): into every equal row, or as a new row. With noSum set
  // every inventory row becomes a row of its own. The year's own rows take the mass too.
  void push_rows(std::vector<WasteRow>& target, uint8_t noSum, int16_t q);
};
