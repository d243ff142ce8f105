#include "refbooks/pages/facility_page_rights.h"

#include "refbooks/coef_ref.h"

int16_t FacilityPagesSubject() { return _KOEF_DEFAULT.d_okato_reg; }
