#pragma once
// The value forms of the payment-calculation file (root RASCH), as its element writers
// append them: numbers with a decimal comma and no trailing zeros, dates dd.mm.yyyy,
// and the forms that leave a value empty (or "0") when it is not above 0.

#include <cstdint>

#include <pugixml.hpp>

#include "platform/sys/ctime.h"

void RaschAddText(pugi::xml_node node, const char* name, const char* text);
void RaschAddInt(pugi::xml_node node, const char* name, int16_t value);
// The number when it is not 0, else "".
void RaschAddIntOrEmpty(pugi::xml_node node, const char* name, int16_t value);
// The number when it is above 0, else "".
void RaschAddPositiveInt(pugi::xml_node node, const char* name, int16_t value);
// The local date when it is above 0, else "".
void RaschAddDate(pugi::xml_node node, const char* name, CTime date);
// Up to 12 decimals (N12) and up to 2 (N2).
void RaschAddNumber(pugi::xml_node node, const char* name, double value);
void RaschAddMoney(pugi::xml_node node, const char* name, double value);
// N12 when the value is above 0, else "".
void RaschAddPositiveNumber(pugi::xml_node node, const char* name, double value);
// N2 when the value is above 0, else notPositive ("" or "0").
void RaschAddPositiveMoney(pugi::xml_node node, const char* name, double value,
                           const char* notPositive);
