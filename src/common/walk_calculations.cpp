#include "common/walk_calculations.h"

#include <mutex>

namespace {

// Whether this thread runs a calculation beside others, and whether it met a refused step.
thread_local bool t_beside = false;
thread_local bool t_refused = false;

struct BesideScope {
  BesideScope() { t_beside = true, t_refused = false; }
  ~BesideScope() { t_beside = false; }
};

}  // namespace

bool WalkCalculations::Beside(const std::function<void()>& calculation) {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  {
    BesideScope scope;
    calculation();
  }
  return !t_refused;
}

void WalkCalculations::Alone(const std::function<void()>& calculation) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  calculation();
}

bool RefuseUiThreadStep() {
  if (t_beside) t_refused = true;
  return t_beside;
}
