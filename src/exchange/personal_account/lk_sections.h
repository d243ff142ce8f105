#pragma once
// The sections of the personal-account declaration: R10 (air, stationary sources), R20
// (water discharges) and R30 (waste disposal, R31 read alike). Writers append one item
// to the collection node they are given and fail only for a null node; readers fill a
// cleared record from an item and fail for a null or empty item (an onvos also without
// documents). The folding joins the calculation rows of one source by pollutant.

#include <pugixml.hpp>

#include "model/lk_decl_data.h"

bool WriteR10Onvos(const LkDeclBlockA& onvos, pugi::xml_node collection);
bool WriteR10Document(const LkDeclDocA& document, pugi::xml_node collection);
bool WriteR10Source(const LkDeclSourceA& source, pugi::xml_node collection);
bool WriteR10Calc(const LkDeclCalcA& calc, pugi::xml_node collection);
bool ReadR10Onvos(LkDeclBlockA& onvos, const pugi::xml_node& node);
bool ReadR10Document(LkDeclDocA& document, const pugi::xml_node& node);
bool ReadR10Source(LkDeclSourceA& source, const pugi::xml_node& node);
bool ReadR10Calc(LkDeclCalcA& calc, const pugi::xml_node& node);
// Rows of one code become the first of them, its amounts and sums added up.
void MergeR10Calcs(LkDeclSourceA& source);

bool WriteR20Onvos(const LkDeclBlockB& onvos, pugi::xml_node collection);
bool WriteR20Document(const LkDeclDocB& document, pugi::xml_node collection);
bool WriteR20Source(const LkDeclSourceB& source, pugi::xml_node collection);
bool WriteR20Calc(const LkDeclCalcB& calc, pugi::xml_node collection);
bool ReadR20Onvos(LkDeclBlockB& onvos, const pugi::xml_node& node);
bool ReadR20Document(LkDeclDocB& document, const pugi::xml_node& node);
bool ReadR20Source(LkDeclSourceB& source, const pugi::xml_node& node);
bool ReadR20Calc(LkDeclCalcB& calc, const pugi::xml_node& node);
// As MergeR10Calcs; rows match by code and by name, byte for byte.
void MergeR20Calcs(LkDeclSourceB& source);

bool WriteR30Onvos(const LkDeclBlockC& onvos, pugi::xml_node collection);
bool WriteR30Document(const LkDeclDocC& document, pugi::xml_node collection);
bool WriteR30Calc(const LkDeclCalcC& calc, pugi::xml_node collection);
bool ReadR30Onvos(LkDeclBlockC& onvos, const pugi::xml_node& node);
bool ReadR30Document(LkDeclDocC& document, const pugi::xml_node& node);
bool ReadR30Calc(LkDeclCalcC& calc, const pugi::xml_node& node);
