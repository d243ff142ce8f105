#pragma once
// Writing a filled personal-account data set as one declaration file in the report
// folder, and reading the regulator's response files of the same form back.

#include <pugixml.hpp>

#include "model/lk_decl_data.h"

// Writes <data folder>Xml_rep\<LkExportFileName> under a free name: a name taken (by an
// earlier export of the day) gets "_2", "_3" ... before ".xml", and no file is written
// over. The name written goes to *written. False when the enterprise key or the region
// digits that name the file are not plain digits, or the save fails. The data set's free
// texts are left in UTF-8.
bool WriteLkDeclaration(LkDeclData& data, CString* written = nullptr);
// Converts the free texts of the data set and of its records in place.
void ConvertLkDeclTexts(LkDeclData& data, unsigned fromCodePage, unsigned toCodePage);
void WriteLkTotalRow(const LkTotalRow& row, pugi::xml_node collection);

// Reads a response file; the number of objects read, 0 when the file is rejected
// (unreadable, another root, a required member missing) or holds none.
int ReadLk21File(LkDeclData& data, const char* path);
