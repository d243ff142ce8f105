#pragma once
// _REP_FILTER: the parameters of a report request or a payer search, filled by a window
// and passed by value. Several numbers serve different windows for different
// parameters; the comments give the registry's use first.

#include <cstdint>
#include <vector>

#include "platform/sys/ctime.h"
#include "platform/text/cstring.h"

struct _REP_FILTER {
  int16_t list_no = -1;  // result list of a payer search (0, 1 registries, 2 lookup); -1 reports
  int16_t req_no = -1;   // report number; for a payer search 0 show, 1 export
  CString title;         // report title, logged with the report number
  CString inn;           // an INN or its beginning
  CString name;          // text searched in names and addresses, lower case
  uint16_t ul = 0;       // legal entities
  uint16_t ip = 0;       // individual entrepreneurs
  uint16_t payers = 0;
  uint16_t nonpayers = 0;
  uint16_t np_year = 0;  // year of non-payment, 0 any
  uint16_t np_kv = 0;    // its quarter, 0 any
  uint16_t guess_period = 0;
  uint16_t status = 0;  // bits: 1 active, 2 liquidated, 4 with contracts, 8 without
  uint16_t noncommerc = 0;
  uint16_t ctrl_fed = 0;
  uint16_t ctrl_reg = 0;
  uint16_t ctrl_none = 0;
  uint16_t size_set = 0;  // bits: 1 no category, 2 micro, 4 small, 8 medium, 16 large
  uint16_t kat_set = 0;   // bits: 1 no category, 2 I, 4 II, 8 III, 16 IV
  CString okved;
  uint16_t okved_main = 0;
  CString kbk;
  CString zapros;  // number of a payment request
  uint16_t subj = 0;  // subject of the federation, 0 any
  CString raion;      // municipal district, empty any
  uint16_t okopf = 0;
  uint16_t in_base = 0;
  uint16_t not_in_base = 0;
  uint16_t year = 0;  // the report period (first of a range)
  uint16_t w_class = 0;  // group processing: hazard class of wastes
  uint16_t kv = 0;
  uint16_t w_spare = 0;
  uint16_t year2 = 0;  // last of a range
  uint16_t kv2 = 0;
  int16_t pct = 0;  // percentage of decrease of a comparison (signed)
  uint16_t detail = 0;
  CTime post_from, post_to;  // receipts (group processing: its date range)
  CString oktmo;
  uint16_t d_rasch = 0;   // calculations
  uint16_t d_zapros = 0;  // requests
  uint16_t d_uved = 0;    // notices
  uint16_t d_utoch = 0;   // clarified ones
  CTime per_from, per_to;  // period of the documents
  uint16_t only_sel = 0;   // only the selected payers; group processing: split by KPP
  int32_t subst_code = 0;  // group processing: one air pollutant, 0 all; the archive group's type
  uint16_t no_errors = 0;  // group processing: only periods without errors
  int32_t n_spare2 = 0, n_spare3 = 0, n_spare4 = 0;
  std::vector<CString> list_v;  // entries of a list file; empty, no restriction
  uint16_t tasks = 0;
  uint16_t t_done = 0;
  uint16_t t_open = 0;
  uint16_t t_cancel = 0;
  int32_t sel_id = 0;  // group processing: the item chosen in its list
  int32_t t_id = 0;    // task type or task number
  uint16_t t_year = 0;
  int32_t n_spare5 = 0, n_spare6 = 0, n_spare7 = 0, n_spare8 = 0;
  double amount1 = 0;  // registry: 1.0 with the permit-based payments ticked
  double amount2 = 0;  // registry: the amount threshold
  double pay_from = 0, pay_to = 0;
  CTime reg_from, reg_to;
  CTime dereg_from, dereg_to;

  void clear() { *this = _REP_FILTER(); }
  // Legal entities and entrepreneurs of every control level, size, category and
  // document kind, active and liquidated.
  void SetDefaultFlags();
};
