#pragma once
// The statistical waste report of a period as a Word document made from the template
// "2tp_oth.dot": the enterprise's requisites in place of the value tags and, in each of
// the two tables that the table tags mark, one line per row of the report.

#include "model/enterprise_data.h"
#include "model/waste_block.h"
#include "office/word_session.h"
#include "platform/text/cstring.h"

inline constexpr char kWaste2tpTemplate[] = "2tp_oth.dot";

// The hazard class a line prints for a rate kind: the kind itself below 5, "4" for 8,
// "5" for the other kinds from 5 up.
CString Waste2tpClassText(int16_t kind);

// Fills the document that the session opened on the template, rows in list order (a row
// without its current code takes the catalogue's), then shows it and lets Word go, the
// document left open and unsaved. Gives the tag of a table that the template does not
// hold, empty when both tables were filled.
CString FillWaste2tpReport(WordSession& word, Waste2tpBlock& block, int16_t year, const EnterpriseData& site);
