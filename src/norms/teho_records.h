#pragma once
// The technical report waste records of an object: its part of one technical report
// (_TO_OBJ), one record per waste (_OOT_REC) with the suppliers the waste came from and
// the consumers it went to; a consumer holds a chain of intermediaries five levels deep.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// One counterparty: a supplier, and the fields every consumer and intermediary carries.
// It is also the intermediary of level 5, which holds no further list.
struct _KONTR_REC {
  CString INN, N, A;
  CTime DT;   // contract date
  CString DN;  // contract number
  UnreadDates unread_dates;  // DT when its text did not read as a date
  double OI = 0, OO = 0, OH = 0, OZ = 0;  // for use, neutralisation, storage, burial
  // Not stored: the level in the consumer tree (0 consumer, 1 to 5 intermediaries), the
  // position in the parent's list and the handle of the node in the consumer dialog's tree.
  int32_t level = 0;
  int32_t position = 0;
  intptr_t tree_item = 0;

  explicit _KONTR_REC(int32_t lvl = 0) : level(lvl) {}
  // Texts emptied, date and masses 0; the level stays.
  void clear_party();
  void clear() { clear_party(); }
  double sum() const { return OI + OO + OH + OZ; }
  // The counterparty's attributes appended to an element, and read from one.
  void write_attrs(pugi::xml_node node) const;
  void read_attrs(const pugi::xml_node& node);
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);
};

// Intermediaries of levels 4 to 1 and the consumer, each with the list of the next level.
struct _KONTR_K4 : _KONTR_REC {
  std::vector<_KONTR_REC> _K5_v;
  _KONTR_K4() : _KONTR_REC(4) {}
  void clear() { clear_party(); _K5_v.clear(); }
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _KONTR_K3 : _KONTR_REC {
  std::vector<_KONTR_K4> _K4_v;
  _KONTR_K3() : _KONTR_REC(3) {}
  void clear() { clear_party(); _K4_v.clear(); }
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _KONTR_K2 : _KONTR_REC {
  std::vector<_KONTR_K3> _K3_v;
  _KONTR_K2() : _KONTR_REC(2) {}
  void clear() { clear_party(); _K3_v.clear(); }
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _KONTR_K1 : _KONTR_REC {
  std::vector<_KONTR_K2> _K2_v;
  _KONTR_K1() : _KONTR_REC(1) {}
  void clear() { clear_party(); _K2_v.clear(); }
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _KONTRAG : _KONTR_REC {
  std::vector<_KONTR_K1> _K1_v;
  _KONTRAG() : _KONTR_REC(0) {}
  void clear() { clear_party(); _K1_v.clear(); }
  void _writeXML(pugi::xml_node parent, const char* name) const;
  bool _readXML(const pugi::xml_node& node);

  // The tree item of the node along the path; 0 as soon as a position is out of its list.
  intptr_t _getItemK1(int i) const;
  intptr_t _getItemK2(int i, int j) const;
  intptr_t _getItemK3(int i, int j, int k) const;
  intptr_t _getItemK4(int i, int j, int k, int l) const;
  intptr_t _getItemK5(int i, int j, int k, int l, int m) const;
};

// One waste of an object in a technical report.
struct _OOT_REC {
  CString F, F4, SN;
  int16_t O = 0;
  int32_t ON1 = 0;
  double OR = 0, OS = 0, ON = 0;
  std::vector<_KONTR_REC> OPOST_v;  // suppliers
  int32_t ON2 = 0;
  double OSI = 0, OSO = 0;
  std::vector<_KONTRAG> OPOTR_v;  // consumers
  double ODL = 0;
  int32_t ON3 = 0;
  int16_t PI3 = 0, PS3 = 0;
  double OSR = 0, OSL = 0, OSK = 0;
  int32_t ON4 = 0;
  double ONP = 0, ONV = 0, ONL = 0;
  // Not stored: the texts of the grid.
  CString fkko_name, class_text;

  void clear() { *this = _OOT_REC(); }
  double _sumPost() const;
  double _sumPostI() const;
  double _sumPostO() const;
  double _sumPostH() const;
  double _sumPostZ() const;
  // Over the consumers' own amounts; intermediaries do not count.
  double _sumPotr() const;
  double _sumPotrI() const;
  double _sumPotrO() const;
  double _sumPotrH() const;
  double _sumPotrZ() const;
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

// The part of one object in one technical report.
class _TO_OBJ {
 public:
  virtual ~_TO_OBJ() = default;
  CString ID;  // ID of the technical report
  std::vector<_OOT_REC> OOT_v;
  uint8_t _changed = 0;  // not stored

  void clear() { ID.Empty(); OOT_v.clear(); _changed = 0; }
  // Appends the element TO_OBJ; the store clears _changed once it is written.
  virtual void _writeXML(pugi::xml_node parent) const;
  virtual bool _readXML(const pugi::xml_node& node);
};
