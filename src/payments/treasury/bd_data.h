#pragma once
// Settlement-documents files ("*.bd?"): the payment documents the treasury reports, as
// full BDPD lines or shorter BDPL payment-document lines, both kept as _BD_REC; a BD
// line gives the file's date. Converted into ordinary payments (kind 0) under their
// payers.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/prefetch.h"
#include "payments/c_org.h"
#include "payments/treasury/treasury_text.h"

class CReportBuilder;

// One document, slots 1 to 49 of the 51-field BDPD form. Used: 4 number, 5 date,
// 6 amount, 11 payer's INN, 12 KPP, 13 name, 14 account, 18-20 recipient's INN, KPP
// and name, 30 purpose, 32 KBK, 33 OKATO, 35 tax period, 45 treasury date, 46 GUID.
// The text slots of a document: a record is small to keep and to fill, and a slot reads
// as a view of its text (empty when not set). The texts stay where the file's line has
// them, in the file's bytes, which the record holds a share of; the texts of a record
// filled slot by slot (Set) stand in a buffer of its own. Each text ends with a NUL
// there, as the splitter leaves the fields; where it starts and its length are kept, so
// that reading it does not measure it again.
class BdTexts {
 public:
  std::string_view operator[](int slot) const {
    if (!at_[slot]) return {};
    const char* text = Base() + at_[slot] - 1;
    return size_[slot] != kMeasured ? std::string_view(text, size_[slot]) : std::string_view(text);
  }
  // Not for a record that took a line.
  void Set(int slot, std::string_view text);
  // Takes the line that stands in the bytes; its fields are then set by where they stand in it.
  void TakeLine(const std::shared_ptr<const std::string>& bytes, const char* line) {
    bytes_ = bytes;
    line_ = line;
  }
  void SetAt(int slot, size_t at, size_t size) {
    at_[slot] = end_ = static_cast<uint32_t>(at + 1);
    size_[slot] = static_cast<uint16_t>(std::min<size_t>(size, kMeasured));
  }
  // Ask for the bytes of the texts, or of one text, ahead of their reading: a pass over
  // many documents comes back to each line long after the split, when it has left the cache.
  void Prefetch() const {
    PrefetchBytes(Base(), end_);
  }
  void Prefetch(int slot) const {
    if (at_[slot]) __builtin_prefetch(Base() + at_[slot] - 1);
  }

 private:
  const char* Base() const { return line_ ? line_ : own_.data(); }

  std::shared_ptr<const std::string> bytes_;  // the file's bytes the line stands in
  const char* line_ = nullptr;
  std::string own_;
  // The length of a text that a 16-bit length cannot hold: it is measured when read.
  static constexpr uint16_t kMeasured = UINT16_MAX;

  uint32_t at_[50] = {};  // one past where the text starts; 0 for none
  uint16_t size_[50] = {};  // the length of each text set
  uint32_t end_ = 0;      // one past where the last text set starts
};

struct _BD_REC {
  BdTexts s;
  int32_t n4 = 0;
  CTime d2, d5, d8, d9, d25, d42, d45;
  double a6 = 0.0, a43 = 0.0, a49 = 0.0;
  // Made by the members' own initialisers only, not zeroed whole before them as well.
  _BD_REC();
  void clear() { *this = _BD_REC(); }
  // The value is followed by a NUL, as a view of the splitter is.
  void Set(int slot, std::string_view value);
  void Set(int slot, const CString& value) { Set(slot, std::string_view(value.str())); }
  // Fills the record from a BDPD line of the splitter by the slots of its form; the
  // fields stand in bytes, which the record keeps a share of. The dates are read
  // through the file's reader of dates.
  void FillFromLine(const TreasuryFieldViews& fields, const std::vector<int>& slots,
                    const std::shared_ptr<const std::string>& bytes, TreasuryDates& dates);

 private:
  // Reads a number, amount or date slot; false for a text slot.
  bool SetTyped(int slot, const char* text, TreasuryDates& dates);
};

// One payment-document line (BDPL of settlement documents, ZF_PL of requests), slots
// 1 to 44 of the 46-field form.
struct _PL_REC {
  CString s[45];
  int32_t n3 = 0;
  CTime d4, d5;
  double a6 = 0.0, a8 = 0.0;
  void clear() { *this = _PL_REC(); }
  void Set(int slot, const CString& value);
  // Fills the record from a line of 45 or 46 fields (44 and 47 read as 45 and 46).
  void Fill(const TreasuryFields& fields);
};

struct _BD_DATA {
  CString format_id, sender_version;
  CTime file_date;  // field 2 of the last BD line with a date
  std::vector<_BD_REC> BD_v;
  CString source_path;
  std::vector<C_org> ORG_v;
  int32_t files_read = 0, items_converted = 0, payers_added = 0;

  void clear() { *this = _BD_DATA(); }
  // The file itself (fromArchive 0) or the only entry of the ZIP archive at path.
  bool ReadTreasuryBdFile(const CString& path, uint16_t fromArchive);
  // A line of the splitter over the file's bytes, its dates read through the file's reader.
  void ParseBdLine(const TreasuryFieldViews& fields, const std::shared_ptr<const std::string>& bytes,
                   TreasuryDates& dates);
  // Converts every document and empties BD_v; items_converted counts them all, the
  // filters (payer key exact, empty = none; number, 0 = none; date, year 2000 or
  // earlier = none) choose the ones filed.
  void ConvertBdToPayments(CReportBuilder* rep, CString keyFilter, int32_t pnFilter, CTime dateFilter);
};
