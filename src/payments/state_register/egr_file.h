#pragma once
// One open-data extract of the state registers read into register entries: the legal
// entities (ЕГРЮЛ) and entrepreneurs (ЕГРИП) in cp1251, the small and medium businesses
// (РЕЕСТРМСП) in UTF-8, and the older flat layout (EGRUL_UL_DATA, EGRIP_IP_DATA). The
// file is parsed without transcoding: names are looked up by the bytes of the file's own
// code page and the UTF-8 values are converted to cp1251 here.

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "payments/state_register/egr_rec.h"

struct _EGR_FILE {
  std::vector<_EGR_REC> list;  // in the order of the file's documents
  // Asked of each document of the current layouts once its INN is read: a document it
  // refuses is read no further and gives no entry. None: every document is read.
  std::function<bool(const _EGR_REC&)> keep;
  // The bytes of the file read and their cp1251 text, kept with their room from one file
  // to the next: a run reads many files of like size.
  std::string bytes, converted;
  // Set by read_MSP when a value of an entry taken is no UTF-8 text with a cp1251 form:
  // load then names the file and refuses it.
  bool unmapped = false;

  // True when the layout was recognised and read; the caller empties the list first.
  // A file over 256 MB, one that cannot be read and one that is no XML document are
  // refused with a message naming the file and why; an XML file of another layout gives
  // false unsaid. The two flags decide only for the flat layout and the small-business
  // register.
  bool load(const char* path, bool takeUl, bool takeIp);

  // The layout of the root of a document in cp1251 recognised and read.
  bool read_layout(const pugi::xml_node& root, bool takeUl, bool takeIp);
  bool read_EGRUL(const pugi::xml_node& root);
  bool read_EGRIP(const pugi::xml_node& root);
  bool read_MSP(const pugi::xml_node& root, bool takeUl, bool takeIp);
  // False when keep refused the document.
  bool read_MSP_UL(const pugi::xml_node& document, _EGR_REC& entry);
  bool read_MSP_IP(const pugi::xml_node& document, _EGR_REC& entry);
  void read_UL_DATA(const pugi::xml_node& root);
  void read_IP_DATA(const pugi::xml_node& root);
};
