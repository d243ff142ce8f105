#pragma once
// What every test shares: the fixed environment (set up by the test main), a recorder
// of message boxes, temporary folders and whole-file reads and writes.

#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

#include "platform/sys/ctime.h"
#include "platform/ui_services.h"

// Installed for its lifetime: records every message box and answers from a script: a
// box whose text an AnswerTo names gets that answer (once), any other the next of
// `answers`, and once those are used up the safe answer of the console fallback.
class MessageRecorder : public UiServices {
 public:
  MessageRecorder();
  ~MessageRecorder() override;
  int MessageBox(const char* text, const char* caption, unsigned type) override;
  // The next box with exactly this text (cp1251) gets the answer.
  void AnswerTo(const std::string& text, int answer) { byText.emplace_back(text, answer); }
  void PumpMessages() override { ++pumps; }
  // A lock's wait pumps too, counted apart.
  void BeginLockWait() override { ++lockWaits; }
  void PumpWhileLockAwaited() override {
    ++pumps;
    ++lockPumps;
  }
  void EndLockWait() override { --lockWaits; }
  // Colours are not the recorder's business: the services it replaced give them.
  COLORREF SysColor(int index) override { return previous_->SysColor(index); }

  std::vector<std::string> texts;  // cp1251, in the order shown
  std::deque<int> answers;                         // for any box, in order
  std::vector<std::pair<std::string, int>> byText;  // answers by text not yet given
  int pumps = 0;
  int lockPumps = 0;
  int lockWaits = 0;  // begun and not ended

 private:
  UiServices* previous_;
};

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes. path() ends with "/".
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// The folder of the shared test fixtures, with a closing "/".
std::string FixturePath(const std::string& name);

// A whole file's bytes ("" when it cannot be read), and a file written with them,
// its folders made first.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// The holder's text that a lock file holds: its first line.
std::string HolderInLockFile(const std::string& lockPath);

// While it lives, no file the process writes grows beyond the given size: a disk that
// fills up in the middle of a write. The signal of the limit is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

// Another program on the same data tree: a child process that runs the step with the
// round number 0, 1, 2 ... until the object goes, when it is killed with SIGKILL
// wherever it is. Start it before any thread of the test runs.
class OtherProgram {
 public:
  explicit OtherProgram(std::function<void(int round)> step);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  // Waits until the child has finished at least the given number of rounds; false when
  // it ended or took more than a minute.
  bool WaitForRounds(int rounds) const;

 private:
  pid_t pid_ = -1;
  std::atomic<int>* rounds_ = nullptr;  // shared with the child
};

// Local midnight of a day.
// Runs the work with this process bound to one of its processors, so that a walk over
// the data files takes a single thread.
void OnOneProcessor(const std::function<void()>& work);

inline CTime Midnight(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }
