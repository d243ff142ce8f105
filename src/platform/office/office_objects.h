#pragma once
// The automation object behind a ProgID, a new object with one reference.

#include "platform/office/automation.h"

IDispatch* NewWordApplication();   // "Word.Application" over Writer
IDispatch* NewExcelApplication();  // "Excel.Application" over Calc
IDispatch* NewServiceManager();    // "com.sun.star.ServiceManager": the office by member name
