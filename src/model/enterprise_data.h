#pragma once
// The record of one industrial site of an enterprise (element OBJ of its data file):
// the requisites of the legal entity and of the site, its codes, identifiers,
// inventories, storm-water catchments and reporting periods.

#include <cstdint>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "common/period_dates.h"
#include "common/shared_file.h"
#include "common/unread_dates.h"
#include "common/xml_value.h"
#include "model/air_inventory.h"
#include "model/period_data.h"
#include "model/storm_catchments.h"
#include "model/waste_inventory.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct EnterpriseData {
  CString ID_ORG, ID_EO, ID_WO, ID_WSO;  // GUID texts of the child ID
  CString YN;   // name of the legal entity
  CString YA;   // legal address
  CString YR;   // head
  CString YRD;  // the head's position
  CString YB;   // chief accountant
  CString ISR;  // executor of the reports
  int32_t ___I = 0;  // site number, from the data file's name
  CString N;  // name of the site
  CString A;  // actual address
  CString R;  // head of the site
  CString B;  // accountant of the site
  CString T;  // telephone
  CString K;  // KPP
  CString INN;  // the enterprise key: the INN left-padded with "0" to 12 characters
  int16_t S = 0;  // subject of the federation; 0 = none
  int32_t RG = -1;  // registration number; -1 = none
  CString O;  // OKATO
  CString M;  // OKTMO
  CString RN;  // territorial body of the regulator
  CString NP;  // certificate of state registration
  CTime DP;    // its date
  CTime DV;    // put into operation
  UnreadDates unread_dates;  // DP and DV when their text did not read as a date, and S
  int16_t KT = 0;  // category of the object
  CString KO;      // code of the object
  std::vector<WasteInventoryYear> INV_OTH;
  std::vector<AirInventoryYear> INV;
  std::vector<StormCatchment> LIVN;
  std::vector<PeriodData> OTP_v;
  uint8_t bMainSite = 0;  // the site with the lowest number of the enterprise
  CString path;           // the file the record was loaded from
  // That file as read whole (none after a header or a part of the periods): a save
  // replaces only that file, and only while it is as read.
  FileStamp stamp;
  int32_t srcKind = 0;    // 1 once read from an OBJ element; other kinds set by imports
  // Working fields of the exchange and the sites window; never saved.
  uint8_t bSinhr = 0;
  CString objRef;
  int32_t sinhrI = -1;
  uint8_t bImported = 0;
  uint8_t bNewOBJ = 0;
  int32_t sinhrPos = -1;
  uint8_t bChanged = 0;
  uint8_t _bMark = 0;  // ticked in the sites window's list

  // Made anew in place: no temporary record is moved over it member by member.
  void Clear() {
    std::destroy_at(this);
    std::construct_at(this);
  }
  // Header-only reads the requisites up to M. With a period set, only the periods of its
  // years and quarters are read (every version of each), or with its choice of entries
  // the versions that it takes.
  bool read_OBJ(const pugi::xml_node& node, bool headerOnly, const YearQuarterSet* onlyPeriods = nullptr);
  // The same into a record as made anew or cleared.
  bool read_new_OBJ(const pugi::xml_node& node, bool headerOnly, const YearQuarterSet* onlyPeriods = nullptr);
  // The requisites up to M of a cleared record, from the OBJ element's attributes.
  void read_OBJ_header(const XmlAttrIndex& node);
  // Appends OBJ. With a from-year of 0 there is no period range; export mode writes
  // ___I and only the periods to be exported (a period with a quarter below 1 is given
  // quarter 5 on the way); a cut-off date other than 0 selects the periods changed
  // since then.
  bool write_OBJ(pugi::xml_node* parent, int16_t fromY, int16_t fromK, int16_t toY, int16_t toK,
                 bool exportMode, CTime cutoff);
  // Gives the empty ID_EO, ID_WO, ID_WSO new GUID texts; true when it made one.
  bool make_IDs();
  // Completes O and M against the municipality directory and fills a missing S from M.
  // 0 when the codes are not usable; else 10 or 100 (the code filled), or 1 (both
  // given, M known), plus 100 when S was filled. Main thread only.
  int32_t set_S_from_M();
  int16_t next_period_N(int16_t year, int16_t quarter) const;
  // The position of the period in OTP_v, or -1. The number 0xFFFF asks for the latest
  // correction; any other number wins where it stands, else the latest is given.
  int32_t find_OTP(int16_t year, int16_t quarter, uint16_t number) const;
  // Merges an imported record of the same INN: its non-empty identifiers and its marked
  // periods, each replacing (accumulate 0) or added section by section to the period
  // of the same Y, K and N, or appended. Returns the number of marked periods.
  int32_t merge_OBJ(EnterpriseData& imported, uint8_t accumulate);
  // The same merge of a record that is dropped afterwards: its periods and rows are
  // moved in instead of copied.
  int32_t merge_OBJ(EnterpriseData&& imported, uint8_t accumulate);
  void sort_OTP();
  PeriodKey last_period_key() const;
  // Replaces the period, or one section of it (mode 1 ST, 2 PR, 3 VD, 4 LV, 5 OT; 0 the
  // whole period), by the copy saved in the record's file.
  bool LoadEnterprisePeriod(int16_t year, int16_t quarter, int16_t number, int mode);

 private:
  bool exported(PeriodData& period, CTime start, CTime end, bool range, CTime cutoff);
};

// The enterprise register (one header-only record per data file) and the open bases.
extern std::vector<EnterpriseData> g_EnterpriseRegister;
extern std::vector<EnterpriseData> g_OpenBases;
