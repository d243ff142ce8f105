#pragma once
// The directory of the subjects of the federation (the newer regional generation):
// per subject its districts with their municipalities by OKTMO and OKATO code, its
// waste placement objects (landfills) and its waste-receiving organisations.
// Files in the reference folder: subj_rf.xml (the subjects, read once), and per
// subject "m%d.xml" (municipalities, read only), "p%d.xml" (landfills) and "t%d.xml"
// (receivers), read at the first lookup that concerns the subject.
//
// Every lookup loads what it needs and reports a failure by a cleared record (match
// kind 0), a subject code 0, a position -1 or a null pointer, never by a message.
// A subject's files are read under a lock, so that the lookups of the calculation
// (landfills) may run on a walk's threads; everything else runs on the user-interface
// thread (see subject_loading.h).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/cstring.h"
#include "refbooks/pass_index.h"
#include "refbooks/waste_facilities.h"

// One municipality of the directory, and the result record of its lookups.
struct _OKTMO_REC {
  CString N;  // name
  CString M;  // OKTMO code
  CString M1, M2, M3, M4, M5;  // further OKTMO codes of the same municipality
  CString O;  // OKATO code
  CString P;  // group: rows of one district with the same P belong together
  int32_t D = 0;
  int32_t B = 0;  // nonzero on the head of its group
  // Filled in lookup results only:
  uint16_t subj = 0;   // subject code
  CString raion_N;     // district name
  CString subj_N;      // subject name
  CString head_M;      // OKTMO code of the group head (asked for)
  CString head_N;      // name of the group head (asked for)
  uint16_t _stat = 0;  // match kind: 0 nothing matched; 2 or 4 (lookup kinds), 5 by OKATO
  int32_t n1 = 0, n2 = 0, n3 = 0, n4 = 0;  // row positions of the OKTMO picker

  void Clear() { *this = _OKTMO_REC(); }
};

// One district of a subject.
struct _RAION {
  CString N;
  CString M, M1, M2, M3, M4, M5;  // OKTMO prefixes, each five characters
  CString O;                      // OKATO prefix
  std::vector<_OKTMO_REC> oktmo_v;

  void Clear() { *this = _RAION(); }
  // The settlement of an OKTMO code (padded with "0" to 11 characters): exact passes
  // on M, M1 ... M5, then the same passes on the first eight characters. kind becomes
  // 2 for M, 4 for M1 to M5; it is left alone, and the record cleared, on no match.
  _OKTMO_REC FindSettlement(const CString& code, uint16_t& kind) const;
  // Position of the first settlement with B nonzero and that P, or -1.
  int FindHead(const CString& P) const;
  // Builds the indexes the lookups fill on first use, unless they are built.
  void ReadyIndex() const;

 private:
  void BuildIndex() const;
  mutable PassIndex exact_index_;   // M, M1 ... M5 whole
  mutable PassIndex prefix_index_;  // their first eight characters
  mutable PassIndex head_index_;    // P of the group heads
};

// Whether a facility list holds what its file held, so that a save may replace it.
enum class BookFileState : uint8_t {
  NotRead,     // never read
  Read,        // read, or there was no file
  Unreadable,  // the file exists but could not be read
};

// One subject of the federation.
// The lock under which subjects' files are read. A lookup that fills the municipality
// indexes holds it while a walk's threads may be reading subjects (whose landfill
// readers look municipalities up too).
std::unique_lock<std::recursive_mutex> HoldSubjectReads();

// Set once a subject's files are read: a thread that finds it set reads the subject's
// lists without the lock.
class SubjectReadMark {
 public:
  SubjectReadMark() = default;
  SubjectReadMark(const SubjectReadMark& other) : set_(other.IsSet()) {}
  SubjectReadMark& operator=(const SubjectReadMark& other) {
    set_.store(other.IsSet(), std::memory_order_release);
    return *this;
  }
  bool IsSet() const { return set_.load(std::memory_order_acquire); }
  void Set() { set_.store(true, std::memory_order_release); }

 private:
  std::atomic<bool> set_{false};
};

struct _SUBJ {
  CString N;
  int16_t S = 0;   // code: the key of the lookups and the number in the file names
  uint16_t P = 0;  // two-digit prefix of the subject's OKATO and OKTMO codes
  std::vector<_RAION> raion_v;    // empty until the municipality file is read
  std::vector<_WSO_REC> polyhon_v;  // landfills
  std::vector<_WSO_REC> torg_v;     // receiving organisations
  BookFileState polyhon_file = BookFileState::NotRead;
  BookFileState torg_file = BookFileState::NotRead;
  int32_t polyhon_last = 0;  // the highest landfill number its file has issued (LAST_I)
  SubjectReadMark read;      // set by _loadOktmoSpr once the lists are complete

  void clear() { *this = _SUBJ(); }
  // The district of a code by its first five characters: field by field (M of every
  // district, then M1 of every district ...), first match; null for a shorter code.
  const _RAION* FindRaion(const CString& code) const;
  // The last landfill with that number, found 2; a reset record when none.
  _WSO_REC FindPolyhonByNo(uint16_t number) const;
  // Position of the first landfill with that number, or -1.
  int FindPolyhonIndex(uint16_t number) const;
  // Builds every index its lookups and its districts' fill on first use, so that
  // lookups on several threads at once only read them.
  void ReadyIndexes() const;

 private:
  void BuildRaionIndex() const;
  mutable PassIndex raion_index_;
};

class _OKTMO_SPR : public std::vector<_SUBJ> {
 public:
  // ---- Files ----
  // Reads subj_rf.xml unless subjects are held already; true when some are.
  bool _loadSubjRf();
  // Makes sure the subject is loaded (municipalities, landfills, receivers); any thread
  // may ask, once the subject list is read.
  bool _loadOktmoSpr(int16_t S);
  // Apply this program's changes of the subject's landfills / receivers to their files
  // as they are now, under their locks, and read the lists again; a failure is shown and
  // gives false. The numbers the file gave to the landfills added go into issued.
  [[nodiscard]] bool SavePolyhon(_SUBJ& subject, std::vector<int>* issued = nullptr);
  [[nodiscard]] bool SaveTorg(_SUBJ& subject);

  // ---- Subjects and districts ----
  uint16_t SubjCodeFromCode(const CString& code);
  int FindSubjectIndex(int16_t S);
  _SUBJ* GetSubject(int16_t S);
  _SUBJ* GetSubjectByPrefix(uint16_t P);
  CString GetSubjectName(int16_t S);
  uint16_t GetSubjectPrefix(int16_t S);

  // ---- Municipalities ----
  _OKTMO_REC FindMunicipality(const CString& code, bool head);
  // The same chain into a new record that the caller owns; M1 to M5 stay empty.
  std::unique_ptr<_OKTMO_REC> CreateMunicipalityRec(const CString& code, bool head);
  // The district of an OKTMO code as a record: its M, O and names, kind 2, no N.
  _OKTMO_REC FindRaionRec(const CString& code);
  // An OKTMO code (kind 4) or else an OKATO code (kind 5).
  _OKTMO_REC FindMunicipalityAny(const CString& code, bool head);
  // The municipality of an OKATO code, through five passes of decreasing strictness.
  _OKTMO_REC FindMunicipalityByOkato(const CString& code, bool head);
  // The district whose OKATO prefix is the code's first five characters.
  _OKTMO_REC FindRaionByOkato(const CString& code);

  // ---- Waste facilities ----
  // The landfill of that number; subject 52 first renumbers some old numbers in place.
  _WSO_REC FindPolyhon(int16_t S, int16_t& number);
  // The first receiver whose INN equals that INN (both padded to 12 with "0") and whose
  // M begins with the code's first five characters; -1 when none.
  int FindTorgIndex(int16_t S, const CString& inn, const CString& code);
  _WSO_REC FindTorg(int16_t S, const CString& inn, const CString& code);
  // The landfill that serves a municipality, by a state-register number.
  bool FindPolyhonByGroro(const CString& code, const CString& number, uint16_t& outNumber,
                          uint16_t& outSubject, uint16_t& outRazm, double& outCoef);
  // The landfill of the subject that the OKTMO code names whose register number GRORO
  // equals the number (blanks and "-" not counted, letter case neither): its number,
  // subject, size class and 0.3 or 1.0 by its coefficient flag. All 0 when none.
  bool FindWasteFacility(const CString& code, const CString& number, uint16_t& outSubject,
                         uint16_t& outNumber, uint16_t& outRazm, double& outCoef);
  // The landfill that serves a municipality, by ID_WSO, GRORO or the place codes.
  bool FindPolyhonParams(const CString& code, const CString& id, const CString& groro,
                         uint16_t& outNumber, uint16_t& outSubject, uint16_t& outRazm,
                         double& outCoef);

 private:
  // Reads the subject's municipalities, landfills and receivers; false when its
  // municipality file does not read.
  bool ReadSubjectFiles(int subjectIndex, int16_t S);
  void LoadPolyhon(int subjectIndex);
  void LoadTorg(int subjectIndex);
};

extern _OKTMO_SPR OKTMO_SPR;

// The code padded on the right with "0" to at least that length.
CString PadCodeRight(const CString& code, int length);

// The comparison key of a settlement name: lower case, without a trailing " (с/с)"
// and without one-letter marks of the settlement's type at either end.
CString NormalizeSettlementName(const CString& name);
