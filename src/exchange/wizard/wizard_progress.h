#pragma once
// What the import wizard's long operations tell their wait window, and how they learn
// that the user pressed "Отмена". An operation run without a window passes none.

class WizardProgress {
 public:
  virtual ~WizardProgress() = default;
  // The wait window's first text line.
  virtual void Title(const char* text) = 0;
  // The field after "Количество позиций:".
  virtual void Count(const char* text) = 0;
  // The progress bar's range 0..count and its position.
  virtual void Range(int count) = 0;
  virtual void Position(int position) = 0;
  // Lets waiting messages run; false once the user asked to stop.
  virtual bool KeepRunning() = 0;
};
