#pragma once
// The year's waste of a whole base summed by the district of the disposal place: for each
// district (the first five characters of the place's OKTMO code) one entry per waste kind
// (code and category) with the generated and received mass of each quarter and of the
// year. Group processing feeds it one waste group at a time; the workbook is written by
// the printed forms' library.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/declaration/decl_calc.h"
#include "model/waste_row.h"
#include "platform/text/cstring.h"

struct WasteDistrictRow {
  CString district;  // the first five characters of the disposal place's OKTMO code
  // One entry per kind (F, O) in order of first appearance: F, O, fkko_name and
  // class_text of its first row, and the sums of slots 1 to 5 in M1 to M5.
  std::vector<WasteRow> kinds;

  void clear();
  // Adds OS + OP of the row, as it is, to its kind's sum of the slot (1 to 4: a quarter,
  // 5: the year), appending a kind not yet in the list.
  void add_row(const WasteRow& row, uint16_t slot);
  // add_row of each row.
  void merge_rows(std::vector<WasteRow> rows, uint16_t slot);
  // The position of the row's kind, appended without sums when new (added then true).
  size_t kind_of(const WasteRow& row, bool& added);

 private:
  // The position of each kind in `kinds`; checked at each use, rebuilt when the list was
  // reordered.
  size_t FindKind(const WasteRow& row);
  std::unordered_map<std::string, size_t> kindIndex_;
};

// What one source adds to the summary, gathered apart from it (on any thread): each kind
// once with its district, in order of first appearance, and the additions in order. Added
// with add_share it gives, to the bit, what add_row of each row in turn gives. It points
// at the rows it is given, which must live until it is added.
struct WasteDistrictShare {
  struct Kind {
    CString district;
    const WasteRow* first;
  };
  struct Addition {
    uint32_t kind;  // in kinds
    uint16_t slot;
    double value;
  };
  std::vector<Kind> kinds;
  std::vector<Addition> additions;

  // The row, of the district of an OKTMO code, for the slot.
  void add_row(const CString& oktmo, const WasteRow& row, uint16_t slot);
};

struct WasteDistrictSummary {
  uint16_t year = 0;
  std::vector<WasteDistrictRow> rows;  // in order of first appearance of their district

  // The group's rows go to the row of its place's district, which is appended when new;
  // a slot outside 1 to 5 adds no sum, but a new district still gets its row.
  void add_group(WasteGroup group, uint16_t slot);
  void add_share(const WasteDistrictShare& share);
  // A new workbook in the spreadsheet, one block of rows per district, left open for the
  // user; "Ошибка запуска: Excel." and the continue flag cleared when it cannot start.
  // Defined in the printed forms' library, so that the calculation links no office.
  void write_excel() const;

 private:
  size_t FindDistrict(const CString& district);
  // The position of the row of the district of an OKTMO code (its first five
  // characters), appended when new.
  size_t DistrictOf(const CString& oktmo);
  std::unordered_map<std::string, size_t> districtIndex_;
};
