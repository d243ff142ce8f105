#pragma once
// What every test shares: the fixed environment (set up by the test main), a recorder
// of message boxes, temporary folders and whole-file reads and writes.

#include <deque>
#include <string>
#include <utility>
#include <vector>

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
  // Colours are not the recorder's business: the services it replaced give them.
  COLORREF SysColor(int index) override { return previous_->SysColor(index); }

  std::vector<std::string> texts;  // cp1251, in the order shown
  std::deque<int> answers;                         // for any box, in order
  std::vector<std::pair<std::string, int>> byText;  // answers by text not yet given
  int pumps = 0;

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

// Local midnight of a day.
inline CTime Midnight(int year, int month, int day) { return CTime(year, month, day, 0, 0, 0); }
