#pragma once
// The inventory of stationary air pollution sources, one tree per year (element INV):
// workshops (CEH), sections (UCH), emission sources (VBR), release sources (VID) and
// the substances a release source emits (E).

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/text/cstring.h"
#include "refbooks/spr_item.h"

// One substance of a release source; the head's number I is the substance code C.
struct AirInvSubst : _SPR_ITEM {
  double G1 = 0, G2 = 0, G3 = 0, G4 = 0;  // maximum emission in quarters I to IV, g/s
  double M1 = 0, M2 = 0, M3 = 0, M4 = 0;  // gross emission in quarters I to IV, t

  void write_E(pugi::xml_node* parent) const;
  bool read_E(const pugi::xml_node& node);
  double max_G() const;
  double sum_M() const { return M1 + M2 + M3 + M4; }
  // The own name, else the air pollutant reference's name up to its first ";", else "-".
  CString display_name() const;
  // Adds the g/s and the tonnes of the other substance, quarter by quarter.
  void add(const AirInvSubst& other);
};

// Merges substances into a list: into the first entry of the same code, or appended.
void MergeSubstances(std::vector<AirInvSubst>& totals, const std::vector<AirInvSubst>& substances);

// Release source (kind 4).
struct AirInvVid : _SPR_ITEM {
  int16_t W = 0;   // waste accounting
  int32_t IM = 0;  // calculation module; 0 substances entered by hand
  int32_t NM = 0, PR = 0, MT = 0, NO = 0;
  int32_t I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0, I6 = 0, I7 = 0, I8 = 0, I9 = 0, I10 = 0;
  double D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0, D6 = 0, D7 = 0, D8 = 0, D9 = 0, D10 = 0;
  double K1 = 0, K2 = 0, K3 = 0, K4 = 0;      // quantity processed per quarter
  double M1 = 0, M2 = 0, M3 = 0, M4 = 0;      // its maximum rate per quarter
  double DT1 = 0, DT2 = 0, DT3 = 0, DT4 = 0;  // process hours per quarter
  int32_t T1 = 0, T2 = 0, T3 = 0, T4 = 0;     // longest continuous run, s
  int32_t N1 = 0, N2 = 0, N3 = 0, N4 = 0;     // most units working at once
  CString TXT;
  std::vector<AirInvSubst> E_v;

  void Clear();
  void write_VID(pugi::xml_node* parent) const;
  bool read_VID(const pugi::xml_node& node);
  double sum_K() const { return K1 + K2 + K3 + K4; }
  double max_M() const;
  double sum_DT() const { return DT1 + DT2 + DT3 + DT4; }
  int32_t max_T() const;
  int32_t max_N() const;
  double max_D1_4() const;
  void merge_substances(const std::vector<AirInvSubst>& substances) { MergeSubstances(E_v, substances); }
};

// Emission source (kind 3).
struct AirInvVbr : _SPR_ITEM {
  int32_t T = 0;  // type of source, 0 to 5
  int32_t K = 0;  // number of identical sources
  double H = 0, D = 0, L = 0, S = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double PS = 0;  // width between the two points
  double TC = 0;  // temperature of the gas-air mixture
  double W = 0;   // its volume flow
  double V = 0;   // its exit speed
  double R = 0;   // terrain coefficient
  std::vector<AirInvVid> VID_v;

  void Clear();
  void write_VBR(pugi::xml_node* parent) const;
  bool read_VBR(const pugi::xml_node& node);
  void collect_substances(std::vector<AirInvSubst>& totals) const;
};

// Section (kind 2).
struct AirInvUch : _SPR_ITEM {
  std::vector<AirInvVbr> VBR_v;

  void Clear();
  void write_UCH(pugi::xml_node* parent) const;
  bool read_UCH(const pugi::xml_node& node);
  void collect_substances(std::vector<AirInvSubst>& totals) const;
};

// Workshop (kind 1).
struct AirInvCeh : _SPR_ITEM {
  std::vector<AirInvUch> UCH_v;

  void Clear();
  void write_CEH(pugi::xml_node* parent) const;
  bool read_CEH(const pugi::xml_node& node);
  void collect_substances(std::vector<AirInvSubst>& totals) const;
};

// The node kinds of the tree.
enum : int { kInvWorkshop = 1, kInvSite = 2, kInvSource = 3, kInvProcess = 4 };

struct AirInventoryYear {
  int16_t Y = 0;
  int16_t _B = 0;  // kept as loaded
  std::vector<AirInvCeh> CEH_v;

  void Clear() { *this = AirInventoryYear(); }
  void write_INV(pugi::xml_node* parent) const;
  bool read_INV(const pugi::xml_node& node);
  // Adds the substances of the whole year into the totals, one entry per code.
  void collect_substances(std::vector<AirInvSubst>& totals) const;

  // Tree operations; nodes are addressed by the numbers on their path.
  AirInvCeh* find_CEH(int32_t ceh);
  AirInvUch* find_UCH(int32_t ceh, int32_t uch);
  AirInvVbr* find_VBR(int32_t ceh, int32_t uch, int32_t vbr);
  AirInvVid* find_VID(int32_t ceh, int32_t uch, int32_t vbr, int32_t vid);
  uint32_t handle_CEH(int32_t ceh);
  uint32_t handle_UCH(int32_t ceh, int32_t uch);
  uint32_t handle_VBR(int32_t ceh, int32_t uch, int32_t vbr);
  uint32_t handle_VID(int32_t vbr, int32_t vid);
  int32_t next_CEH_number() const;
  int32_t next_UCH_number(int32_t ceh) const;
  int32_t next_VBR_number() const;
  int32_t next_VID_number(int32_t vbr) const;
  bool CEH_number_free(int32_t oldNumber, int32_t newNumber, uint8_t adding) const;
  bool UCH_number_free(int32_t ceh, int32_t oldNumber, int32_t newNumber, uint8_t adding) const;
  bool VBR_number_free(int32_t oldNumber, int32_t newNumber, uint8_t adding) const;
  bool VID_number_free(int32_t vbr, int32_t oldNumber, int32_t newNumber, uint8_t adding) const;
  bool add_UCH(int32_t ceh, const AirInvUch& uch);
  bool add_VBR(int32_t ceh, int32_t uch, const AirInvVbr& vbr);
  bool add_VID(int32_t vbr, const AirInvVid& vid);
  bool delete_CEH(int32_t ceh);
  bool delete_UCH(int32_t ceh, int32_t uch);
  bool delete_VBR(int32_t ceh, int32_t uch, int32_t vbr);
  bool delete_VID(int32_t ceh, int32_t uch, int32_t vbr, int32_t vid);
};

// A year holding workshop 1 "цех" > site 1 "участок" > source 1 "источник" > process 1
// "процесс", every other value zero: the start of a new inventory year.
AirInventoryYear NewInventoryYear(int16_t year);
