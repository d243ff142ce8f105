#pragma once
// The waste norms store of one enterprise: its objects of negative impact with their
// substance blocks, the waste-disposal limit permits (ПНООЛР) with their technical
// reports, each object's share of a permit (its waste rows and report parts), and the
// norm documents; and its file "<norm folder><enterprise key>_nrm.xml".
// Records link by identifier texts, which compare without regard to letter case.

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "common/shared_file.h"
#include "model/vesh_block.h"
#include "model/waste_row.h"
#include "norms/teho_records.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// True when two identifiers are equal without regard to letter case.
bool SameNormId(const CString& a, const CString& b);

struct _NORM_DOC {
  int32_t T = 0;  // written, never read
  int32_t N = 0;
  CString NS;
  CTime S, E;
  CString PN;
  CTime PD;
  CString NO, IS;
  int32_t UID = 0;
  CString NT;
  UnreadDates unread_dates;  // the dates whose texts did not read as dates

  void clear() { *this = _NORM_DOC(); }
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _TEHO_REC {
  CString ID;
  CTime S, E;
  CTime DR;  // registration date, 0 while not registered
  UnreadDates unread_dates;  // the dates whose texts did not read as dates
  uint8_t _changed = 0;  // not stored

  void clear() { *this = _TEHO_REC(); }
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _PNOOLR_REC {
  CString ID;
  int32_t N = 0;
  CString N_SUF;
  CTime S, E;
  double amount = 0;  // working amount, not stored
  CString PN;
  CTime PD;
  CString NO, IS, NT;
  UnreadDates unread_dates;  // the dates whose texts did not read as dates
  std::vector<_TEHO_REC> TEHO_v;
  // Not stored: changed by the permit window, new for a permit just made (the permit
  // window saves the store before it adds an object to it); writing clears both.
  uint8_t _changed = 0;
  uint8_t _new = 0;
  double amounts[12] = {};  // working amounts, not stored

  void clear() { *this = _PNOOLR_REC(); }
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

// One year of a permit share: its dates and the share of the annual norm it takes.
struct _PNOOLR_YEAR {
  CTime S, E;
  double share = 0;
};

// The share of one object in one permit.
struct _PNOOLR_OBJ {
  CString ID;  // of the permit
  std::vector<WasteRow> rows;
  std::vector<_TO_OBJ> TO_OBJ_v;
  // Not stored: the permit's period and the six yearly entries, set by the caller of the
  // limits window (0 in a share read from the file or made new).
  CTime period_S, period_E;
  _PNOOLR_YEAR years[6];

  void clear() { *this = _PNOOLR_OBJ(); }
  // The own-site limits P1..P6 of a row, and its other-operator limits M1..M6, each
  // summed through Round4; 0 for a position outside the rows.
  double _sumP(int row) const;
  double _zeroSum(int row) const;
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

struct _NORM_OBJ {
  CString N, A, M, K, T, L;
  int16_t S = 0;
  int32_t R = 0;  // registration number
  CTime DI;       // date stamp of the object's data
  int32_t UI = 0, NP = 0, NS = 0, NV = 0, NO = 0;
  double SO = 0, SV = 0;
  CString RC, RI;  // registration code (empty: not registered) and inspector
  CTime RD;
  UnreadDates unread_dates;  // DI and RD when their texts did not read as dates, and S
  _VESH_BLOCK _STR;
  _VESH_BLOCK STR;
  std::vector<_PNOOLR_OBJ> PNOOLR_OBJ_v;
  uint8_t _changed = 0;  // not stored

  _NORM_OBJ() { STR.kind = 1; }
  void clear() { *this = _NORM_OBJ(); }
  bool registered() const { return !RC.IsEmpty(); }
  // Position of the first share of the permit; -1 when none.
  int _findPnoolrPos(const CString& permitId) const;
  // Position of the report part in the share of the permit; -1 when none ("_checkToID
  // ERROR!" when the object has no share of the permit).
  int _checkToID(const CString& permitId, const CString& reportId) const;
  // The 36-character registration code from the INN, R and the day of RD.
  CString _makeRegCode(const CString& inn) const;
  void _writeXML(pugi::xml_node parent) const;
  bool _readXML(const pugi::xml_node& node);
};

// What loading the norm file found.
enum class NormFileRead { Read, Missing, Unreadable, BadKey };

struct _NORM_STORE {
  CString INN;  // the enterprise key
  CString N, A;
  // The highest registration number the file has ever held or issued (-1: none), so that
  // no number comes back when its object goes; stored as LR only while it is above every
  // object's number.
  int32_t _LAST_R = -1;
  uint8_t _changed = 0;  // not stored
  // Not stored: the file as read (none for a store without a file), which a save replaces
  // only while it is as read, and what the last save came to.
  FileStamp _read;
  SharedSave _lastSave = SharedSave::kSaved;
  std::vector<_NORM_DOC> NDOC_v;
  std::vector<_NORM_OBJ> OBJ_v;
  std::vector<_PNOOLR_REC> PNOOLR_v;

  void clear() { *this = _NORM_STORE(); }
  _PNOOLR_REC _findPnoolr(const CString& permitId) const;
  _TEHO_REC _findTeho(const CString& reportId) const;
  int _findObjByRegN(int32_t R) const;
  int _countPnoolrObj(const CString& permitId) const;
  int _countToObj(const CString& permitId, const CString& reportId) const;

  // Appends the element NORM, padding INN in place, and clears the changed marks of
  // every object, permit, report and report part; false without a node.
  bool _writeXML(pugi::xml_node parent);
  void clear_marks();
  // Reads a NORM element, appending to the lists; false when it is missing.
  bool _readXML(const pugi::xml_node& node);
  // The norm file's name; empty when INN is no key of up to 12 digits.
  CString _getFileName() const;

  // The store cleared with the INN set, then the file read. LoadNorms is true when it was.
  NormFileRead ReadNorms(const CString& inn);
  bool LoadNorms(const CString& inn) { return ReadNorms(inn) == NormFileRead::Read; }
  // Writes the whole store; true when the file was written, which clears _changed and
  // the marks of the records written (left as they were after a failure). The file read
  // is replaced only while it is as read, and a store read without a file makes a new
  // one only; ChangedElsewhere tells that refusal from a failed write.
  [[nodiscard]] bool SaveNorms();
  bool ChangedElsewhere() const { return _lastSave == SharedSave::kChanged; }
  // The message of a save that returned false: "Файл нормативов изменен на другом
  // рабочем месте: <path>" when ChangedElsewhere, else the text given.
  CString SaveFailureText(const char* failedText) const;
  // Merges this incoming store into the stored file of its INN by registration number,
  // read again and merged anew while another program saves it in between.
  bool MergeNorms();
  // The registration number of a new object, kept in the stored file (LR) before it is
  // given: the proposal (-1 for none, which counts as 0) while no object of the file or
  // of this store holds it and, for none, while the file has issued no number; otherwise
  // one past every number either has held or issued. Numbered in a fresh read of the
  // file, whose save is made only while it is as read; this store's file stays the one
  // read when it was the file then. False after the message when the file does not read
  // or cannot be written.
  bool IssueRegNumber(int32_t& regNum);

 private:
  void write_element(pugi::xml_node parent);
};
