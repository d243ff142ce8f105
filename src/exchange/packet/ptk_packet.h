#pragma once
// The regulator's declaration packet (root DATA_PACKET_NI) in memory: the packet with
// its root attributes and its organisations, each with its requisites, activity codes,
// permits, objects and declarations. Texts are held in cp1251; the writer converts the
// whole packet to UTF-8 just before writing and the reader converts it back after
// reading when the packet's version carries UTF-8.

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exchange/packet/ptk_calc.h"
#include "exchange/packet/ptk_documents.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// One organisation: an ORG_INFO element.
struct _PTK_ORG_INFO {
  CString ID_ORG, FNAME, SNAME;
  int32_t FINDIVID = 0;  // flag: individual entrepreneur
  CString INN;           // at least 12 characters after reading
  CString OGRN;
  CTime REG_DATE;  // registration date
  CString KPP;
  CString ADDJ_OKATO, ADDJ_INDEX, ADDR_JUR, ADDJ_STREET;  // legal address
  CString ADDF_OKATO, ADDF_INDEX, ADDR_FACT, ADDF_STREET;  // actual address
  CString PHONE, EMAIL, FAX;
  int32_t ORG_SCALE = 0;  // size category 1 to 4, written as the code 3 to 6
  CString CHIEF, CHIEF_POST, PHONE_CHIEF, ACNTG, PHONE_ACG, CHSUB_DOC, ACSUB_DOC;
  CString CURR_ACC, BANK, BIC, KORR_ACC, OKPO;
  CString ID_PORG;      // parent organisation
  int32_t SEP_DIV = 0;  // flag: separate division
  std::vector<CString> _OKVED_v;
  std::vector<item_PTK_EMISSION_DOC> _EMISSION_DOC_v;
  std::vector<item_PTK_EMISS_OBJECT> _EMISS_OBJ_v;
  std::vector<item_PTK_WATER_DOC> _WATER_DOC_v;
  std::vector<item_PTK_WATER_OBJECT> _WATER_OBJECT_v;
  std::vector<item_PTK_WASTE_DOC> _WASTE_DOC_v;
  std::vector<item_PTK_WASTE_OBJECT> _WASTE_OBJECT_v;
  std::vector<item_PTK_CALC_PAYMENT> _CALC_PAYMENT_v;

  void clear() { *this = _PTK_ORG_INFO(); }
  bool operator==(const _PTK_ORG_INFO&) const = default;
  // Appends one ORG_INFO element under parent; false only without a parent.
  bool put_ORG_INFO_node(pugi::xml_node parent) const;
  // Fills the (cleared) record from an ORG_INFO element; false for a missing or empty one.
  bool get_ORG_INFO_node(const pugi::xml_node& node);
  // The legal address as one text: index, address and street joined by ", ".
  CString _ret_ADDR_JUR() const;
};

// Appends one OKVED_CODE child with the code under the OKVED element.
bool put_OKVED_CODE_node(const CString& code, pugi::xml_node okved);
// Takes the element's text, untrimmed; false for a missing or empty element.
bool get_OKVED_CODE_node(CString* code, const pugi::xml_node& node);

// Converts in place every free text of every record of the list and of every record
// nested in it between code pages 1251 and 65001.
void ConvertPtkOrgInfoText(std::vector<_PTK_ORG_INFO>& list, unsigned fromCodePage,
                           unsigned toCodePage);
// The same of one organisation.
void ConvertPtkOrgText(_PTK_ORG_INFO& org, unsigned fromCodePage, unsigned toCodePage);
// The INN an ORG_INFO element gives its record: its text padded with zeros in front to
// 12 characters.
CString PacketOrgInn(const pugi::xml_node& element);

struct _PTK_PACKET {
  CString Version;  // format version as read; the writer writes "1.8"
  CString Program;  // the producing program
  CTime ExpDate;    // export time
  CString CALC_TYPE, NUMB_COR_RPT;
  std::vector<_PTK_ORG_INFO> _ORG_INFO_v;      // the declaring organisations
  std::vector<_PTK_ORG_INFO> _ADD_ORG_INFO_v;  // organisations the declaration refers to
  int32_t YEAR = 0;
  int32_t RPT_PERIOD = 0;  // quarter 1 to 4, 5 for the whole year (written as 0)
  CString INN, KPP, OGRN;
  CString FileName;  // full path of the packet file

  _PTK_PACKET() { clear(); }
  bool operator==(const _PTK_PACKET&) const = default;
  // Resets everything but Version; Program becomes this program's text.
  void clear();
  // Fills the packet from an enterprise's sites (site -1: all of them) for the period of
  // the year and quarter with the given number (-1: the highest per site). False, and no
  // packet, also when a site given identifiers could not keep them in its file.
  bool BuildPtkPacket(CString key, int16_t year, int16_t quarter, int16_t number,
                      int32_t site);
  // The packet file's bytes; the texts are left in UTF-8 afterwards.
  std::string PacketText();
  // Writes the packet as a new file FileName, never over a file that is there; the
  // texts are left in UTF-8 afterwards.
  bool WritePtkPacket();
  // Resets the packet and reads the file; the number of organisations read, 0 when the
  // file is unusable.
  int32_t ReadPtkPacket(const char* path);
  // The same of a loaded document's root.
  int32_t ReadPtkPacket(const pugi::xml_node& root);
  // Only the root's attributes, Version and Program converted as ReadPtkPacket does; the
  // number of ORG_INFO elements, which ReadPtkPacket would read, 0 when it would read none.
  int32_t ReadPtkHeader(const pugi::xml_node& root);
  // Whether the packet's version carries its texts in UTF-8 ("1.1" and "1.2" carry cp1251).
  bool TextsInUtf8() const;
  // Converts Version, Program and every free text of both organisation lists.
  void ConvertPtkPacketText(unsigned fromCodePage, unsigned toCodePage);
};

// A legal address as one text: the parts that are not empty joined by ", ", so an
// empty index before an address gives a text that starts with ", ".
CString JoinLegalAddress(const CString& index, const CString& address, const CString& street);

// The packet file's name (without folder) from the region, the first organisation's
// short name, the period and the time now.
CString PtkPacketFileName(const _PTK_PACKET& packet);
// The same at a given local time.
CString PtkPacketFileNameAt(const _PTK_PACKET& packet, CTime now);
// The packet file's names at any time, from the packet as it is when made (its texts in
// the program's code page).
class PtkPacketName {
 public:
  explicit PtkPacketName(const _PTK_PACKET& packet);
  CString At(CTime now) const;

 private:
  int code_;
  CString word_;
  int32_t year_, period_;
};
