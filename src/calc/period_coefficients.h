#pragma once
// The coefficients of a reporting period that every row calculation reads: the
// inflation factors of the year, the ecological coefficients of the economic region
// and the water basin, the town and protected-territory factors, and the products in
// effect. A locked period keeps the values frozen into it.

#include <vector>

#include "model/period_data.h"
#include "platform/text/cstring.h"

// Ends with PermitPeriodShares. A missing inflation factor, region or basin is shown
// (unless a batch job runs) and replaced by a fallback value. A year without inflation
// factors is told once, until the user asks for the next recalculation.
void CheckPeriodCoefficients(PeriodData& period);

// The user asked for a recalculation (chose a period, pressed a command): the missing
// factors of a year are told again, once.
void ResetCoefficientWarnings();

// While it lives, the periods checked are not the one the user works on: nothing is told.
class QuietCoefficientChecks {
 public:
  QuietCoefficientChecks();
  ~QuietCoefficientChecks();
  QuietCoefficientChecks(const QuietCoefficientChecks&) = delete;
  QuietCoefficientChecks& operator=(const QuietCoefficientChecks&) = delete;

 private:
  bool previous_;
};

// The messages of the checks made on a walk's thread, held to be said on the caller's
// thread, in order, as the checks would have said them there.
struct CoefficientMessages {
  struct Message {
    int year = 0;  // a year without inflation factors, else 0
    CString text;  // the message of any other check
  };
  std::vector<Message> held;
  void Say();
};

// While it lives, the checks made on this thread hold their messages in `into`.
class HeldCoefficientMessages {
 public:
  explicit HeldCoefficientMessages(CoefficientMessages& into);
  ~HeldCoefficientMessages();
  HeldCoefficientMessages(const HeldCoefficientMessages&) = delete;
  HeldCoefficientMessages& operator=(const HeldCoefficientMessages&) = delete;

 private:
  CoefficientMessages* previous_;
};
