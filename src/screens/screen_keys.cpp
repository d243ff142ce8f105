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

// Every box answered with its default button, as Enter answers it; the run of boxes of
// one key is cut short when it does not end.
class DefaultAnswers : public UiServices {
 public:
  static constexpr int kMostBoxes = 40;
  DefaultAnswers() : layer_(SetUiServices(this)) {}
  ~DefaultAnswers() override { SetUiServices(layer_); }
  DefaultAnswers(const DefaultAnswers&) = delete;
  DefaultAnswers& operator=(const DefaultAnswers&) = delete;
  int MessageBox(const char* text, const char*, unsigned type) override {
    last = text ? text : "";
    const std::vector<int> choices = Choices(type);
    if (++boxes > kMostBoxes) return choices.back();
    const int answer = (type & MB_DEFBUTTON2) && choices.size() > 1 ? choices[1] : choices[0];
    if (answer == IDYES || (answer == IDOK && choices.size() > 1)) agreed = true;
    return answer;
  }
  void PumpMessages() override { layer_->PumpMessages(); }
  void BeginLockWait() override { layer_->BeginLockWait(); }
  void PumpWhileLockAwaited() override { layer_->PumpWhileLockAwaited(); }
  void EndLockWait() override { layer_->EndLockWait(); }
  COLORREF SysColor(int index) override { return layer_->SysColor(index); }

  int boxes = 0;
  bool agreed = false;  // a question was answered yes (or OK)
  std::string last;

 private:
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
  UiServices* layer_;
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

std::string Utf8(const CString& text) { return cp1251::ToUtf8(text.GetString()); }

// The screen run as often as its windows need: each run sweeps from where the last stopped.
void SweepScreen(const RegisteredScreen& screen, KeySweep& sweep, Figures& figures) {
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
    answers.emplace();
    base = ReadBase();
  };
  sweep.afterKey = [&](const SweptKey& key) {
    g_bBatchMode = batch;
    const std::string where = std::string(screen.name) + ": " + Utf8(key.control) + ": " + Utf8(key.key.name);
    if (answers->boxes > DefaultAnswers::kMostBoxes)
      figures.findings.push_back(where + ": boxes without end (\"" + Utf8(answers->last.c_str()) + "\")");
    // Enter presses the default button (or the one with the focus), Space the focused one.
    const bool presses = key.pressedButton || key.key.vk == VK_RETURN || key.key.vk == VK_SPACE;
    const BaseFiles now = ReadBase();
    if (!presses && !answers->agreed && now != base)
      figures.findings.push_back(where + ": " + Changes(base, now));
    answers.reset();
  };
  constexpr int kMostRuns = 2000;
  for (int run = 0; run < kMostRuns; ++run) {
    bool stopped = false;
    ScreenShot shot(screen.name, "");
    shot.wants = [&](size_t k) { return !stopped && (k >= windows.size() || !windows[k].done); };
    shot.visit = [&](CWnd* window, size_t k) {
      if (k >= windows.size()) windows.resize(k + 1);
      if (!shot.wants(k)) return;
      stopped = !sweep.SweepWindow(window, windows[k]);
    };
    screen.make(shot);
    DeleteDestroyedWidgets();
    ++figures.runs;
    if (!stopped) {
      figures.windows += static_cast<long>(windows.size());
      return;
    }
  }
  figures.findings.push_back(std::string(screen.name) + ": not swept whole in " + std::to_string(kMostRuns) + " runs");
}

}  // namespace screen_keys

int SweepScreenKeys(const std::vector<std::string>& names) {
  using namespace screen_keys;
  SweepDriver driver;
  // The boxes that come between the keys, as a screen goes on after a key, are answered too.
  DefaultAnswers between;
  // A screen that sets no data folders of its own leaves what a key writes in the working
  // folder: it is one of the sweep's, gone with it.
  const std::filesystem::path caller = std::filesystem::current_path();
  const ScreenFolder work("vorun_key_sweep");
  if (!work.Path().empty()) std::filesystem::current_path(work.Path());
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, SayWhereKilled);
  KeySweep sweep;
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
    const long windows = figures.windows, controls = sweep.controls, keys = sweep.keys, runs = figures.runs;
    const size_t found = figures.findings.size();
    std::fprintf(stderr, "%s ...\n", screen.name);
    SweepScreen(screen, sweep, figures);
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    std::printf("%s: %ld windows, %ld controls, %ld keys, %ld runs, %ld ms\n", screen.name, figures.windows - windows,
                sweep.controls - controls, sweep.keys - keys, figures.runs - runs, ms);
    for (size_t i = found; i < figures.findings.size(); ++i) std::printf("  %s\n", figures.findings[i].c_str());
    std::fflush(stdout);
  }
  std::printf("key sweep: %ld windows, %ld controls, %ld keys, %ld runs, %zu findings\n", figures.windows,
              sweep.controls, sweep.keys, figures.runs, figures.findings.size());
  // Before a leak check at exit, which ends the program without flushing.
  std::fflush(stdout);
  std::filesystem::current_path(caller);
  return static_cast<int>(figures.findings.size()) + unknown;
}
