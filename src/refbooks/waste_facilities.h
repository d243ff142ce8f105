#pragma once
// Waste facilities of the regional references: waste placement objects (landfills,
// the "polyhon" tables) and waste-receiving organisations (the "torg" tables), both
// held as _WSO_REC, with a landfill's regulatory documents and a receiver's licence.
// The element operations serve both generations of the regional files.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/unread_dates.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"
#include "refbooks/waste_catalog.h"

// One regulatory document of a landfill: its entry in the state register (GORO).
struct _WSO_PLACE {
  CString GN;  // register number
  CString NO, NZO, NP, NEX;  // carried from file to file unchanged
  CString PN;  // number of the inclusion order
  CTime PT;    // its date
  CString PNE;  // number of the exclusion order; empty while not excluded
  CTime PTE;    // its date
  CString NNV;
  UnreadDates unread_dates;  // PT and PTE when their text did not read as a date
  CString t1, t2;  // held in memory only
  BookRecordId book_id;  // the record in the book's saves; never stored

  void clear() { *this = _WSO_PLACE(); }
  // Reads the attributes of a GORO element; false for an absent node.
  bool Read(const pugi::xml_node& goro);
  // Writes the attributes into the GORO element that the caller appended.
  void Write(pugi::xml_node goro) const;
};

// The licence of a receiving organisation and the wastes it covers (OL).
struct _WSO_WASTES {
  CString LD;  // licensed activity
  CString LN;  // licence number
  CTime LS;    // start of validity, 0 unset
  CTime LE;    // end of validity, 0 unset
  UnreadDates unread_dates;  // LS and LE when their text did not read as a date
  std::vector<_FKKO_REC> fkko_v;

  void clear() { *this = _WSO_WASTES(); }
  bool Read(const pugi::xml_node& ol);
  // Appends OL (its attributes only with a licence number) with one E per waste.
  void Write(pugi::xml_node parent) const;
};

// One waste facility: a landfill (file p) or a receiving organisation (file t).
struct _WSO_REC {
  int32_t use = 0;  // 1 active
  CString o;        // OKATO code of the location
  CString M;        // OKTMO code of the location
  CString n;        // name
  CString a;        // address
  int16_t subj = -1;  // subject whose list holds the record; set on loading
  CString GRORO;    // number in the state register of placement objects (p)
  CString ID_WSO;   // identifier of the facility
  CString ID_ORG;   // identifier of the organisation
  uint16_t i = 0;   // landfill number within its subject (p)
  int32_t razm_spec = 0;   // specialised object (p)
  int32_t use_03coef = 0;  // the reduced coefficient 0.3 applies (p)
  CString IC, OC, MC;  // operating organisation: INN, OKATO, OKTMO (p)
  uint16_t RC = 0;     // operating organisation: subject of its receiver list (p)
  CString inn;   // (t)
  CString ogrn;  // (t)
  CString p;     // telephone (t)
  _WSO_WASTES lic;  // licence (t)
  std::vector<_WSO_PLACE> goro_v;  // regulatory documents (p)
  uint16_t found = 0;  // 2 in the copy that a successful lookup returns
  CString x1, x2;      // held in memory only
  int32_t x3 = 0;
  BookRecordId book_id;  // the record in the book's saves; never stored

  void clear() { *this = _WSO_REC(); }
  // Readers take the element E; false only for an absent node. A landfill without the
  // operator's OKTMO code takes it from the operator's OKATO code.
  bool ReadPolyhon(const pugi::xml_node& e);
  bool ReadTorg(const pugi::xml_node& e);
  // Writers append E to the parent; an empty M is first filled from o, in the record.
  void WritePolyhon(pugi::xml_node parent);
  void WriteTorg(pugi::xml_node parent);
};

class KeyedRecordIds;
// Marks the elements of a facility table as written (E under tab, one per record of the
// list) with their records, down to the documents, licensed wastes and their places.
void MarkFacilityRecords(KeyedRecordIds& ids, const pugi::xml_node& tab, const std::vector<_WSO_REC>& list);

// The TAB of a facility or region table as written: SUBJ first, then NAME.
pugi::xml_node AppendSubjTab(pugi::xml_node root, int16_t subject, const char* name);
