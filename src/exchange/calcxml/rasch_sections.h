#pragma once
// The sections of one object of the payment-calculation document: its sums (SUML),
// air emissions (SATM), fuel (TOPL), discharges (VODA), waste placement (POCH), each
// with its permit blocks (RAZR) and rows (VESH), and the storm-water figures (LIVN0),
// which only a reader fills. Each record begins with the handle of its element.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _RASCH_SUML {
  pugi::xml_node node;
  double SM_BL = 0, SM_OHR = 0, SM_BUD = 0, SM_KNL = 0, SMVS = 0;
  CString KBK;

  void clear() { *this = _RASCH_SUML(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads the first child of that name; false when there is none.
  bool read(pugi::xml_node parent);
};

// An air pollutant.
struct _RASCH_SATM_VESH {
  pugi::xml_node node;
  int16_t NPP = 0;
  CString NAIM, ED_IZ;
  double YST_PDV = 0, YST_VSV = 0, FACT = 0, FPDV = 0, FVSV = 0, FSLM = 0, NM_PDV = 0,
         NM_VSV = 0, K_SLM = 0, DK_2 = 0, DK_12 = 0, KINF = 0, SPDV = 0, SVSV = 0, SSLM = 0,
         SVSG = 0;
  int16_t KOD_SPB = 0;
  int16_t KOD_344 = 0;

  void clear() { *this = _RASCH_SATM_VESH(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_SATM_RAZR {
  pugi::xml_node node;
  CTime DATA;
  CString NOM;
  CTime SROK, KOL_DAY;
  int16_t PO_DAY = 0, PO_TERR = 0;
  std::vector<_RASCH_SATM_VESH> VESH_v;

  void clear() { *this = _RASCH_SATM_RAZR(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_SATM {
  pugi::xml_node node;
  double SM_PDV = 0, SM_VSV = 0, SM_SLM = 0;
  std::vector<_RASCH_SATM_RAZR> RAZR_v;

  void clear() { *this = _RASCH_SATM(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

// A fuel of the mobile sources.
struct _RASCH_TOPL_VESH {
  pugi::xml_node node;
  CString NAIM;
  double FACT = 0;
  CString ED_IZ;
  double NORM = 0, DK_2 = 0, DK_12 = 0, KINF = 0, SM = 0;

  void clear() { *this = _RASCH_TOPL_VESH(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_TOPL {
  pugi::xml_node node;
  double SM_TPL = 0;
  std::vector<_RASCH_TOPL_VESH> VESH_v;

  void clear() { *this = _RASCH_TOPL(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

// A water pollutant. NV is read only.
struct _RASCH_VODA_VESH {
  pugi::xml_node node;
  int16_t NPP = 0;
  int16_t NV = 0;
  CString NAIM;
  double YST_PDS = 0, YST_VSS = 0, FACT = 0, FPDS = 0, FVSS = 0, FSLM = 0, NM_PDS = 0,
         NM_VSS = 0, K_SLM = 0, KEZ = 0, DK_2 = 0, KVZV = 0, KINF = 0, SPDS = 0, SVSS = 0,
         SSLM = 0, SVSG = 0;
  int16_t KOD = 0;

  void clear() { *this = _RASCH_VODA_VESH(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_VODA_RAZR {
  pugi::xml_node node;
  CTime DATA;
  CString NOM;
  CTime SROK, KOL_DAY;
  int16_t PO_DAY = 0, PO_TERR = 0;
  std::vector<_RASCH_VODA_VESH> VESH_v;

  void clear() { *this = _RASCH_VODA_RAZR(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_VODA {
  pugi::xml_node node;
  double SM_PDS = 0, SM_VSS = 0, SM_SLM = 0;
  std::vector<_RASCH_VODA_RAZR> RAZR_v;

  void clear() { *this = _RASCH_VODA(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

// A waste row. OBJ_POLIG_OKATO is read only.
struct _RASCH_POCH_VESH {
  pugi::xml_node node;
  int16_t NPP = 0;
  CString NAIM, KOD, ED_IZ;
  int16_t CLASS = 0;
  double LRAZM = 0, MASS_LIM = 0, MASS_SLM = 0, OBRZP = 0, POSTDR = 0, ISP_SR = 0,
         OBEZ_SR = 0, PERED = 0, PER_YTIL = 0, FRAZM = 0, FRAZML = 0, FRAZMSL = 0, MASS_3 = 0,
         NORM = 0, K_SLM = 0, DK_2 = 0, KINF = 0, KMEST = 0, SL = 0, SSLM = 0, SVSG = 0;
  int16_t VIDOT = 0;
  CString YT_NAME, OBJ_POLIG_NUM, OBJ_POLIG_OKATO;

  void clear() { *this = _RASCH_POCH_VESH(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_POCH_RAZR {
  pugi::xml_node node;
  CTime DATA;
  CString NOM;
  CTime SROK, KOL_DAY;
  int16_t PO_DAY = 0, PROMZ = 0, POLIG = 0;
  std::vector<_RASCH_POCH_VESH> VESH_v;

  void clear() { *this = _RASCH_POCH_RAZR(); }
  void write(pugi::xml_node parent);
  // Clears the record and reads it from its own element (a repeated element).
  void read(pugi::xml_node element);
};

struct _RASCH_POCH {
  pugi::xml_node node;
  double SM_LM = 0, SM_SLM = 0;
  std::vector<_RASCH_POCH_RAZR> RAZR_v;

  void clear() { *this = _RASCH_POCH(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

// Storm-water figures: read from a file, never written.
struct _RASCH_LIVN0 {
  double L_KKT = 0, L_KKQ = 0, L_SOH = 0, L_SOT = 0, L_OP = 0, L_PTP = 0;
  pugi::xml_node node;

  void clear() { *this = _RASCH_LIVN0(); }
  bool read(pugi::xml_node parent);
};
