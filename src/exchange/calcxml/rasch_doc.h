#pragma once
// The payment-calculation document (root RASCH): one payer's calculation for one
// reporting period, with a header, the title of the period, the payer with its
// signatories and coefficients, and one object per site with its sections. The period
// declaration fills and saves it; the import of calculation files reads it.

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exchange/calcxml/rasch_sections.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _RASCH_HEADER {
  pugi::xml_node node;
  CString FNAME;  // the file's name without ".xml"
  CTime DATA;
  CString VERS, EXP_PR, SRSS;

  void clear() { *this = _RASCH_HEADER(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

struct _RASCH_KEZ {
  pugi::xml_node node;
  double KEZ_VOZ = 0, KEZ_OTH = 0;

  void clear() { *this = _RASCH_KEZ(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

struct _RASCH_OBJ {
  pugi::xml_node node;
  CString NAIM, ADR, OKATO, REGN;
  _RASCH_SUML SUML;
  _RASCH_SATM SATM;
  _RASCH_TOPL TOPL;
  _RASCH_VODA VODA;
  _RASCH_POCH POCH;
  _RASCH_LIVN0 LIVN0;

  void clear() { *this = _RASCH_OBJ(); }
  void write(pugi::xml_node parent);
  bool read(pugi::xml_node parent);
};

// The payer.
struct _RASCH_PPOLZ {
  pugi::xml_node node;
  CString NAIM, FIOIN, ADR, TEL, INN, KPP, RYK;
  CTime DATA_R;
  CString RPODR;
  CTime DATA_RPODR;
  CString GLBUH;
  CTime DATA_GBUH;
  CString BUHPODR;
  CTime DATA_BPODR;
  CString INLIC;
  CTime DATA_ILIC;
  // Totals over the objects' SUML, filled by the reader: SM_BL, SM_OHR + SM_BUD +
  // SM_KNL, SMVS.
  double total_bl = 0, total_other = 0, total_vs = 0;
  _RASCH_KEZ KEZ;
  std::vector<_RASCH_OBJ> OBJ_v;

  void clear() { *this = _RASCH_PPOLZ(); }
  // False, after "Отсутствуют узлы OBJ!!", when there is no object.
  bool write(pugi::xml_node parent);
  // False without PPOLZ or its KEZ; the objects are read in file order and their sums
  // added to the totals.
  bool read(pugi::xml_node parent);
};

// The title of the calculation.
struct _RASCH_TL {
  pugi::xml_node node;
  int16_t KV = 0, GOD = 0, VID = 0, NKOR = 0;
  CString RNADZ;
  int16_t KSTR = 0, KPRIL = 0;
  _RASCH_PPOLZ PPOLZ;

  void clear() { *this = _RASCH_TL(); }
  bool write(pugi::xml_node parent);
  // A quarter 0 of 2016 or later reads as 5 (the whole year).
  bool read(pugi::xml_node parent);
};

struct _RASCH_DOC {
  pugi::xml_document doc;
  pugi::xml_node root;
  CString NPR;
  CString path;
  _RASCH_HEADER HEADER;
  _RASCH_TL TL;

  // Empties the records and the tree.
  void clear();
  // Builds the tree anew from the records and writes it to path: cp1251 bytes as they
  // stand, one element per line without indentation, CR LF line ends. False, with its
  // message, for an empty path or a payer without objects (no file is written then),
  // and false without one when the file cannot be written.
  bool save();
  // Builds the tree anew from the records; false after the message for a payer without
  // objects.
  bool Build();
  // The bytes save writes of the tree built.
  std::string FileText() const;
  // Reads the file at filePath (any encoding the parser detects; texts kept as bytes).
  // False, without a message, when it cannot be parsed, its root is not RASCH (in any
  // case) or it lacks HEADER, TL, PPOLZ or KEZ; the path is remembered once the root
  // is found.
  bool load(const CString& filePath);
};
