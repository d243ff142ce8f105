#pragma once
// The calculations a walk over the data files makes on its threads, beside each other.
// A step that only the user-interface thread may take (a lazy load of the references, a
// line of the debug window) is refused there: the step is left out, the calculation's
// result is thrown away, and the calculation is made again on the caller's thread, alone.

#include <functional>
#include <shared_mutex>

class WalkCalculations {
 public:
  // Runs the calculation on this thread beside the others; false when it met a refused
  // step, and its result is not to be used.
  bool Beside(const std::function<void()>& calculation);
  // Runs the calculation while no other runs, with every step it takes.
  void Alone(const std::function<void()>& calculation);

 private:
  std::shared_mutex mutex_;
};

// True, and the refusal noted, when the calling thread runs a calculation Beside others:
// the step that asks must then be left out.
bool RefuseUiThreadStep();
