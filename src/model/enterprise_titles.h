#pragma once
// The listing of the enterprise data files of the data folder that the group jobs and
// the bulk exchange walk: file titles ("<key>_<site>", the name without ".xml") and the
// enterprise keys they hold.

#include <vector>

#include "platform/text/cstring.h"

// The titles of every data file "*_????.xml" of the data folder in the order of the
// search, or, with a filter, those of "<inn>_????.xml" for each INN of it in turn. An
// INN that fails the common key check adds nothing.
std::vector<CString> ListEnterpriseTitles(const std::vector<CString>& innFilter);
// The 12-digit key of each title of the enterprise file form ("<key>_NNNN"), each once,
// in order; other titles give none.
std::vector<CString> KeysOfTitles(const std::vector<CString>& titles);
// The path in the data folder of a title's file, and of each title's.
CString TitlePath(const CString& title);
std::vector<CString> TitlePaths(const std::vector<CString>& titles);
