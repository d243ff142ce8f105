#pragma once
// The report requests of the group-processing window: the window's settings as its
// controls hold them, the request they fill, and the table of its report commands
// (number, caption, question, role check and the period fields a command overrides).

#include <cstdint>
#include <vector>

#include "model/rep_filter.h"
#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

// What the window's controls hold when a report button is pressed. A period box
// without a selection (or with fewer than two entries) gives 0.
struct GroupSettings {
  int year_from = 0, kv_from = 0, year_to = 0, kv_to = 0;
  CString hazard_class;  // edit 1016
  int impact_kind = 0;   // the leading number of combo 1036
  CTime date_from, date_to;  // the pickers' days at 00:00
  CString oktmo;
  bool kpp_split = false;
  bool no_errors = false;
  CString subst_code;  // edit 1015
  std::vector<CString> keys;  // the INN list; empty for all enterprises
  int32_t user_id = 0;
  CString sum_from, sum_to;  // edits 1012 and 1013
  uint16_t region = 0;
  CString raion;
};

// Resets the request and fills it from the settings for the report number; only 512
// takes the substance code and only 514 the kind of impact. Keys that fail the common
// key check are left out of the request's list.
void FillGroupRequest(const GroupSettings& settings, int16_t sel, int16_t number, _REP_FILTER& req);

// "с %d/%d по %d/%d" of the request's period.
CString PeriodCaption(const _REP_FILTER& req);

// How a command words its caption, its question, and what it changes before sending.
enum class GroupCaption { Period, Year, Dates, YearQuarter, Text, Keep };
enum class GroupQuestion { None, Plain, Caption, Year, YearQuarter, HazardCaption };
enum class GroupOverride { None, YearRule, NoFirstYear, NoLastPeriod };

struct GroupReportCommand {
  int button;
  int16_t number;
  GroupCaption caption;
  const char* captionText;  // the format (or the text) of the caption; null for Period and Keep
  GroupQuestion ask;
  const char* question;
  bool needsRole123;  // the logged-in user must have role 1, 2 or 3
  GroupOverride override_;
};

// The command of a button, null for a button that is none.
const GroupReportCommand* FindGroupReportCommand(int button);
const std::vector<GroupReportCommand>& GroupReportCommands();

// Puts the command's caption into the filled request and makes its overrides; gives the
// question to ask, empty when the command asks none.
CString PrepareGroupReport(const GroupReportCommand& command, _REP_FILTER& req);

// Report 514's range of sums: refused when the lower bound is not below a positive
// upper one.
bool GroupSumRangeValid(const _REP_FILTER& req);
