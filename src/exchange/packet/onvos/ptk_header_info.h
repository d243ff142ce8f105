#pragma once
// The header of a packet of the ONVOS layout: the root attributes and, per organisation,
// whether it holds ONVOS elements (objects of negative impact with their calculations).

#include <cstdint>

#include "exchange/engine/vorun_xml_export.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct PtkHeaderInfo {
  CString Version, Program;
  CTime ExpDate;  // the date part of the root's ExpDate, local midnight; 0 when no date
  CString DocType, RPN_TO;
  int32_t YEAR = 0, RPT_PERIOD = 0;
  CString CALC_TYPE, NUMB_COR_RPT, INN, KPP, OGRN;
  int32_t orgCount = 0;   // ORG_INFO elements
  int32_t onvosCount = 0;  // ONVOS elements below them

  void clear() { *this = PtkHeaderInfo(); }
};

// Loads the file and reads its root attributes; the number of ORG_INFO elements, 0 when
// the file does not load, its root is not DATA_PACKET_NI (any case) or it has none.
int32_t ReadPtkPacketOnvos(PtkHeaderInfo& header, const char* path);

// Imports a packet of the ONVOS layout; false when it does not take the packet, so that
// the caller reads it in the classic layout.
bool ImportPtkPacketOnvos(_VORUN_XML_EXPORT& set, const PtkHeaderInfo& header, const CString& path);
