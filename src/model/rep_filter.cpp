#include "model/rep_filter.h"

void _REP_FILTER::SetDefaultFlags() {
  ul = ip = 1;
  ctrl_fed = ctrl_reg = ctrl_none = 1;
  d_rasch = d_zapros = d_uved = d_utoch = 1;
  status = 3;
  size_set = kat_set = 31;
}
