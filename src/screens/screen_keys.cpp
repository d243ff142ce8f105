#include "screens/screen_keys.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "common/global_state.h"
#include "common/message_pump.h"
#include "platform/sys/file_system.h"
#include "platform/text/cp1251.h"
#include "platform/ui_services.h"
#include "platform/win/key_sweep.h"
#include "platform/win/screen_registry.h"

namespace screen_keys {

// A file of the base as the sweep compares it before and after a key.
struct Stamp {
  off_t size;
  int64_t changed;  // nanoseconds
  ino_t file;
  bool operator==(const Stamp&) const = default;
};
using BaseFiles = std::map<std::string, Stamp>;

// Lock files come and go with every save and are refreshed while held; a save's copy
// under way lives only within it.
bool IsPassing(const std::string& name) {
  return name.find("lock") != std::string::npos || name.rfind(".~vorun", 0) == 0;
}

// Every file of the data folders the screen set.
BaseFiles ReadBase() {
  namespace fs = std::filesystem;
  BaseFiles files;
  for (const CString* folder : {&_base_patch, &_template_patch, &_sprav_patch, &_dog_patch, &_pl_fact_patch,
                                &_ex_data_patch, &_norm_patch, &_doc_patch, &_task_patch, &_kazn_src,
                                &_archive_patch}) {
    if (folder->IsEmpty()) continue;
    std::error_code error;
    for (fs::recursive_directory_iterator it(NativePath(*folder), error), end; !error && it != end;
         it.increment(error)) {
      struct stat st;
      const std::string path = it->path().string();
      if (IsPassing(it->path().filename().string()) || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        continue;
      files[path] = {st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, st.st_ino};
    }
  }
  return files;
}

// The files made, changed or removed, at most a few named.
std::string Changes(const BaseFiles& before, const BaseFiles& after) {
  std::vector<std::string> changed;
  for (const auto& [path, stamp] : after) {
    auto was = before.find(path);
    if (was == before.end()) changed.push_back("made " + path);
    else if (!(was->second == stamp)) changed.push_back("changed " + path);
  }
  for (const auto& [path, stamp] : before)
    if (!after.count(path)) changed.push_back("removed " + path);
  std::string text;
  for (size_t i = 0; i < changed.size() && i < 3; ++i) text += (i ? "; " : "") + changed[i];
  if (changed.size() > 3) text += "; and " + std::to_string(changed.size() - 3) + " more";
  return text;
}

std::string Utf8(const CString& text) { return cp1251::ToUtf8(text.GetString()); }

// Every box answered with its default button, as Enter answers it; the run of boxes of
// one key is cut short when it does not end. A box of a text and type not seen before is
// first shown through the layer and swept with the keys that answer no box.
class DefaultAnswers : public UiServices {
 public:
  static constexpr int kMostBoxes = 40;
  // Boxes are shown through `layer`, or without one through the services installed before.
  DefaultAnswers(KeySweep& sweep, UiServices* layer)
      : sweep_(sweep), previous_(SetUiServices(this)), layer_(layer ? layer : previous_) {}
  ~DefaultAnswers() override { SetUiServices(previous_); }
  DefaultAnswers(const DefaultAnswers&) = delete;
  DefaultAnswers& operator=(const DefaultAnswers&) = delete;
  int MessageBox(const char* text, const char* caption, unsigned type) override {
    last = text ? text : "";
    const std::vector<int> choices = Choices(type);
    if (++boxes > kMostBoxes) return choices.back();
    const int answer = (type & MB_DEFBUTTON2) && choices.size() > 1 ? choices[1] : choices[0];
    if (answer == IDYES || (answer == IDOK && choices.size() > 1)) agreed = true;
    if (sweeping_) boxFindings.push_back("a box over the box: \"" + Utf8(last.c_str()) + "\"");
    else if (Seen().insert({last, type}).second) Sweep(caption, type);
    return answer;
  }
  void PumpMessages() override { previous_->PumpMessages(); }
  void BeginLockWait() override { previous_->BeginLockWait(); }
  void PumpWhileLockAwaited() override { previous_->PumpWhileLockAwaited(); }
  void EndLockWait() override { previous_->EndLockWait(); }
  COLORREF SysColor(int index) override { return previous_->SysColor(index); }
  UiServices* Layer() const { return layer_; }

  int boxes = 0;
  bool agreed = false;  // a question was answered yes (or OK)
  std::string last;
  std::vector<std::string> boxFindings;  // what a key sent to a box did beyond it

 private:
  // The boxes of the whole sweep that were swept, by text and type.
  static std::set<std::pair<std::string, unsigned>>& Seen() {
    static std::set<std::pair<std::string, unsigned>> seen;
    return seen;
  }
  void Sweep(const char* caption, unsigned type) {
    sweeping_ = true;
    for (const CString& finding : sweep_.SweepBox(*layer_, last.c_str(), caption, type))
      boxFindings.push_back("box \"" + Utf8(last.c_str()) + "\": " + Utf8(finding));
    sweeping_ = false;
  }
  static std::vector<int> Choices(unsigned type) {
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL: return {IDOK, IDCANCEL};
      case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
      case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
      case MB_YESNO: return {IDYES, IDNO};
      case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
      default: return {IDOK};
    }
  }
  KeySweep& sweep_;
  UiServices* previous_;
  UiServices* layer_;
  bool sweeping_ = false;
};

// The key being sent, for the last words of a program that a key kills.
char g_current[600];

void SayWhereKilled(int signal) {
  const char head[] = "key sweep: the program died at ";
  [[maybe_unused]] ssize_t written = ::write(2, head, sizeof head - 1);
  written = ::write(2, g_current, std::strlen(g_current));
  written = ::write(2, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

struct Figures {
  long windows = 0;
  long runs = 0;
  std::vector<std::string> findings;
};

// The screen run as often as its windows need: each run sweeps from where the last stopped.
// The boxes that come between the keys, as a screen goes on after a key, are answered by
// `between`.
void SweepScreen(const RegisteredScreen& screen, KeySweep& sweep, DefaultAnswers& between, Figures& figures) {
  std::vector<SweepStep> windows;
  BaseFiles base;
  std::optional<DefaultAnswers> answers;
  int32_t batch = 0;
  sweep.beforeKey = [&](const SweptKey& key) {
    std::snprintf(g_current, sizeof g_current, "%s: %s: %s", screen.name, Utf8(key.control).c_str(),
                  Utf8(key.key.name).c_str());
    // The program's user answers the boxes: no batch keeps them silent.
    batch = g_bBatchMode;
    g_bBatchMode = 0;
    answers.emplace(sweep, between.Layer());
    base = ReadBase();
  };
  sweep.afterKey = [&](const SweptKey& key) {
    g_bBatchMode = batch;
    const std::string where = std::string(screen.name) + ": " + Utf8(key.control) + ": " + Utf8(key.key.name);
    const size_t found = figures.findings.size();
    if (answers->boxes > DefaultAnswers::kMostBoxes)
      figures.findings.push_back(where + ": boxes without end (\"" + Utf8(answers->last.c_str()) + "\")");
    // Enter presses the default button (or the one with the focus), Space the focused one.
    const bool presses = key.pressedButton || key.key.vk == VK_RETURN || key.key.vk == VK_SPACE;
    const BaseFiles now = ReadBase();
    if (!presses && !answers->agreed && now != base)
      figures.findings.push_back(where + ": " + Changes(base, now));
    // A tab chosen shows its pages' values, a control that a key other than a page key
    // gave the focus may be answered as a click on it is, and a key the program gives a
    // meaning changes what it is meant to.
    const bool focused = key.focusMoved && !key.key.page;
    if (!presses && !answers->agreed && !key.pagesStepped && !focused && !key.key.command && !key.changed.IsEmpty())
      figures.findings.push_back(where + ": changed " + Utf8(key.changed));
    for (const std::string& finding : answers->boxFindings) figures.findings.push_back(where + ": " + finding);
    answers.reset();
    return figures.findings.size() != found;
  };
  constexpr int kMostRuns = 2000;
  std::map<size_t, size_t> spans;
  for (int run = 0; run < kMostRuns; ++run) {
    bool stopped = false;
    ScreenShot shot(screen.name, "");
    shot.spans = &spans;
    shot.wants = [&](size_t k) { return !stopped && (k >= windows.size() || !windows[k].done); };
    shot.visit = [&](CWnd* window, size_t k) {
      if (k >= windows.size()) windows.resize(k + 1);
      if (stopped || windows[k].done) return;
      stopped = !sweep.SweepWindow(window, windows[k]);
    };
    screen.make(shot);
    DeleteDestroyedWidgets();
    ++figures.runs;
    for (const std::string& finding : between.boxFindings) figures.findings.push_back(std::string(screen.name) + ": " + finding);
    between.boxFindings.clear();
    if (stopped) continue;
    figures.windows += static_cast<long>(windows.size());
    for (size_t k = 0; k < windows.size(); ++k)
      if (!windows[k].done) figures.findings.push_back(std::string(screen.name) + ": window " + std::to_string(k + 1) + " not reached");
    return;
  }
  figures.findings.push_back(std::string(screen.name) + ": not swept whole in " + std::to_string(kMostRuns) + " runs");
}

}  // namespace screen_keys

int SweepScreenKeys(const std::vector<std::string>& names) {
  using namespace screen_keys;
  SweepDriver driver;
  KeySweep sweep(driver);
  // The boxes that come between the keys, as a screen goes on after a key, are answered too.
  DefaultAnswers between(sweep, nullptr);
  // A screen that sets no data folders of its own leaves what a key writes in the working
  // folder: it is one of the sweep's, gone with it.
  const std::filesystem::path caller = std::filesystem::current_path();
  const ScreenFolder work("vorun_key_sweep");
  if (!work.Path().empty()) std::filesystem::current_path(work.Path());
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, SayWhereKilled);
  Figures figures;
  int unknown = 0;
  const std::vector<RegisteredScreen> screens = RegisteredScreens();
  for (const std::string& name : names)
    if (std::none_of(screens.begin(), screens.end(), [&](const RegisteredScreen& s) { return name == s.name; })) {
      std::printf("%s: no such screen\n", name.c_str());
      ++unknown;
    }
  for (const RegisteredScreen& screen : screens) {
    if (!names.empty() && std::find(names.begin(), names.end(), screen.name) == names.end()) continue;
    const auto start = std::chrono::steady_clock::now();
    const long windows = figures.windows, controls = sweep.controls, boxes = sweep.boxes, keys = sweep.keys,
               runs = figures.runs;
    const size_t found = figures.findings.size();
    std::fprintf(stderr, "%s ...\n", screen.name);
    SweepScreen(screen, sweep, between, figures);
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    std::printf("%s: %ld windows, %ld controls, %ld boxes, %ld keys, %ld runs, %ld ms\n", screen.name,
                figures.windows - windows, sweep.controls - controls, sweep.boxes - boxes, sweep.keys - keys,
                figures.runs - runs, ms);
    for (size_t i = found; i < figures.findings.size(); ++i) std::printf("  %s\n", figures.findings[i].c_str());
    std::fflush(stdout);
  }
  std::printf("key sweep: %ld windows, %ld controls, %ld boxes, %ld keys, %ld runs, %zu findings\n", figures.windows,
              sweep.controls, sweep.boxes, sweep.keys, figures.runs, figures.findings.size());
  // Before a leak check at exit, which ends the program without flushing.
  std::fflush(stdout);
  std::filesystem::current_path(caller);
  return static_cast<int>(figures.findings.size()) + unknown;
}
