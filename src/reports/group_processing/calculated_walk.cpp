#include "reports/group_processing/calculated_walk.h"

#include "calc/period_coefficients.h"
#include "common/walk_calculations.h"
#include "platform/sys/file_system.h"
#include "platform/sys/io_threads.h"

namespace calculated_walk {

// How far the reads and calculations run ahead of the visits, per thread: as far as the
// enterprise walks read.
constexpr size_t kAheadPerThread = 32;

// What became of a slot's file on the walk's thread.
enum class Slot : char { NotRead, Read, Calculated, Refused };

// Whether translate_O leaves the file as it is: its OKTMO code is there, or no OKATO code.
bool NeedsNoTranslation(const EnterpriseFile& file) { return !file.OBJ.M.IsEmpty() || file.OBJ.O.IsEmpty(); }

}  // namespace calculated_walk

bool ForEachFileCalculated(const std::vector<CString>& paths, const YearQuarterSet* onlyPeriods,
                           const FileCalculation& calculate, const LoadedFileVisitor& visit,
                           std::vector<CString>* unread) {
  using calculated_walk::Slot;
  QuietCoefficientChecks quiet;
  WalkCalculations calculations;
  const size_t ahead = calculated_walk::kAheadPerThread * WalkThreads();
  std::vector<EnterpriseFile> files(ahead);
  std::vector<Slot> slots(ahead);
  return RunInOrderOnIoThreads(
      paths.size(),
      [&](size_t i) {
        EnterpriseFile& file = files[i % ahead];
        Slot& slot = slots[i % ahead];
        file.Clear();
        slot = !paths[i].IsEmpty() && file.ReadForWalk(paths[i], onlyPeriods) ? Slot::Read : Slot::NotRead;
        if (slot == Slot::Read && calculated_walk::NeedsNoTranslation(file))
          slot = calculations.Beside([&] { calculate(i, file); }) ? Slot::Calculated : Slot::Refused;
      },
      [&](size_t i) {
        EnterpriseFile& file = files[i % ahead];
        Slot& slot = slots[i % ahead];
        if (slot == Slot::Refused && !file.ReadForWalk(paths[i], onlyPeriods)) slot = Slot::NotRead;
        if (slot == Slot::Read || slot == Slot::Refused)
          calculations.Alone([&] {
            file.translate_O();
            calculate(i, file);
          });
        const bool read = slot != Slot::NotRead;
        if (!read && unread && !paths[i].IsEmpty() && FileExists(paths[i]))
          unread->push_back(paths[i].Mid(paths[i].ReverseFind('\\') + 1));
        return visit(i, file, read);
      },
      WalkThreads(), ahead);
}
