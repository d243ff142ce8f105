/*
 * Runs the eight book loaders in order on the calling thread, so a step starts only after the one
 * before it has returned.
 */
#include "refbooks/startup_loading.h"

#include "refbooks/air_pollutants.h"
#include "refbooks/classifiers.h"
#include "refbooks/coef_ref.h"
#include "refbooks/fuels.h"
#include "refbooks/waste_catalog.h"
#include "refbooks/water_pollutants.h"

void LoadStartupBooks(const StartupBookSteps& steps) {
  const std::function<void()> books[] = {
      steps.loadSubjects, LoadKoef, LoadVozduh, LoadTopl,
      LoadVoda, LoadFkko, steps.loadContractTypes, LoadOkved2,
  };
  for (int step = 1; step <= 8; ++step) {
    if (steps.progress) steps.progress(step);
    // A callback left empty skips its step, though its number has already been reported.
    if (books[step - 1]) books[step - 1]();
  }
}
