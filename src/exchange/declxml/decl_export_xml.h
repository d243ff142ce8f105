#pragma once
// The period declaration as a payment-calculation file in the report folder
// "Xml_rep\\" of the data folder, named "<INN>_<quarter><year><correction>_<ddmmyyHHMMSS>".

#include "calc/declaration/decl_calc.h"
#include "platform/sys/ctime.h"

// Writes the built declaration (charges one per municipality, disposal-site items split
// off) dated by the date text of form_text_1, else the first item's lock date, else
// today. False at once, without a message, for a declaration without items.
bool export_xml(_DECL_CALC& decl);
// Builds the document from the items (their charges rebuilt first) and saves it into
// the folder of form_text_3; date 0 leaves the payer's dates empty. True when saved.
bool write_rasch_xml(_DECL_CALC& decl, CTime date);
