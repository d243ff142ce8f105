#pragma once
// A packet of the ONVOS layout: the root attributes and the organisations with their
// objects of negative impact. Every packet file is read so first, to choose its layout.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "exchange/engine/vorun_xml_export.h"
#include "exchange/packet/onvos/ptk_onvos.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct PtkHeaderInfo {
  CString Version, Program;
  CTime ExpDate;  // the date part of the root's ExpDate, local midnight; 0 when no date
  int32_t DocType = 0, RPN_TO = 0, YEAR = 0, RPT_PERIOD = 0, CALC_TYPE = 0, NUMB_COR_RPT = 0;
  CString INN, KPP, OGRN;
  std::vector<_PTK_ORG_INFO_ONVOS> _ORG_INFO_v;

  void clear() { *this = PtkHeaderInfo(); }
};

// Loads the file and reads its root attributes; the number of ORG_INFO elements, 0 when
// the file does not load, its root is not DATA_PACKET_NI (any case) or it has none.
int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const char* path);
// The same of a loaded document's root; with organisations false the ORG_INFO elements
// are counted, not read.
int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const pugi::xml_node& root, bool organisations = true);

// What the ONVOS import did with a packet: refused leaves it to the classic layout.
enum class OnvosImport { Imported, Refused, Stopped };

// Every ONVOS of every organisation under the packet's root as an item of zERA_v with a
// period per calculation; the header holds the root's attributes (its organisations are
// not used). A packet whose organisations hold no ONVOS is refused; one with an
// organisation whose INN fails the check, or a calculation of an impossible year,
// imports nothing, after its message.
OnvosImport ImportPtkPacketOnvos(_VORUN_XML_EXPORT& set, PtkHeaderInfo& header, const pugi::xml_node& root,
                                 const CString& path);

// The hazard class of a waste of class 5 by its rate: 6 below 10.0, 7 from 30.0, else 5.
int16_t OnvosWasteClassFromRate(double rate);
