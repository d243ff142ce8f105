#pragma once
// "Отходы по полигонам": the waste placed in one period of the chosen year (a quarter,
// or the whole year for quarter 5) by hazard class, within the waste permit's limit and
// beyond it, summed per municipality of the enterprises.

#include <vector>

#include "platform/text/cstring.h"

class GroupJob;
class ReportSheet;

// One line of the summary.
struct _OTH_POLYHON_SUM {
  CString M;     // the enterprise's municipality code, the line's key
  CString name;  // that municipality's name; empty when the reference does not know it
  // Per class code 1 to 7 a pair: the mass beyond the limit, then the mass within it.
  double amounts[14] = {};

  void clear() { *this = _OTH_POLYHON_SUM(); }
  double beyond(int classCode) const { return amounts[2 * (classCode - 1)]; }
  double within(int classCode) const { return amounts[2 * (classCode - 1) + 1]; }
};

// The site files of files_v, each polled, each with the latest version of its period;
// lines in the order their codes first came. False when the job was stopped.
bool CollectLandfillWaste(GroupJob& job, const std::vector<CString>& files_v, int year, int quarter,
                          std::vector<_OTH_POLYHON_SUM>& lines);

// The rows and columns of the sheet of n lines.
long LandfillSheetRows(size_t lines);
constexpr int kLandfillSheetColumns = 15;
// The headings with the year, the quarter and the numbers of enterprises and sites, two
// rows per line from row 7, the text column and the shaded odd classes.
void FillLandfillSheet(const std::vector<_OTH_POLYHON_SUM>& lines, int year, int quarter, size_t enterprises,
                       size_t sites, ReportSheet& sheet);
