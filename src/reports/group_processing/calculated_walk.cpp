#include "reports/group_processing/calculated_walk.h"

#include "calc/period_coefficients.h"
#include "calc/period_recalc.h"

bool ForEachFileCalculated(const std::vector<CString>& paths, const YearQuarterSet* onlyPeriods,
                           const FileCalculation& calculate, const LoadedFileVisitor& visit,
                           std::vector<CString>* unread) {
  ReadyRecalcForThreads();
  std::vector<CoefficientMessages> messages(paths.size());
  return ForEachFileLoaded(
      paths, onlyPeriods,
      [&](size_t i, EnterpriseFile& file, bool read) {
        messages[i].Say();
        return visit(i, file, read);
      },
      unread,
      [&](size_t i, EnterpriseFile& file) {
        const HeldCoefficientMessages held(messages[i]);
        calculate(i, file);
      });
}
