#pragma once
// Report 533: the penalties and arrears of the selected payers over a span of days, by
// the penalty calculation of the settlement documents at the rate of 8.25 percent.

class EnterprisePaymentData;

// Registers the report with the report engine.
void RegisterArrearsReport();

// The calculation the report runs on each payer's record once its fields are set: the
// year settlements and the penalty timeline, or while set the stand-in of a test (null
// restores the calculation).
using ArrearsCalculation = void (*)(EnterprisePaymentData& record);
void SetArrearsCalculation(ArrearsCalculation calculation);
