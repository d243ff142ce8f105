#pragma once
// The loading of the reference books at start-up, in the eight steps that the main
// window runs behind its wait window ("Загрузка справочников...", range 0 to 8).

#include <functional>

struct StartupBookSteps {
  // Called with the step's number (1 to 8) before each step.
  std::function<void(int step)> progress;
  // Steps of other subsystems: 1 the subject directories, 7 the contract types.
  std::function<void()> loadSubjects;
  std::function<void()> loadContractTypes;
};

// podr_info.xml is read before this, first of all (LoadPodrInfo).
void LoadStartupBooks(const StartupBookSteps& steps);
