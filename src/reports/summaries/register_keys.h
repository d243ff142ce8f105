#pragma once
// The enterprise keys of the reports that walk the register by enterprise.

#include <vector>

#include "model/rep_filter.h"
#include "platform/text/cstring.h"

// The request's INNs, else the register's, each once in the order first met.
std::vector<CString> RequestOrRegisterKeys(const _REP_FILTER& request);
// The register's INNs, each once in the order first met, then the keys of the files the
// register scan could not read.
std::vector<CString> RegisterKeys();
