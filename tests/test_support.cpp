/*
 * Gives the tests helpers that change process-wide state and put it back, along with file helpers.
 * The recorder, the size limit and the temporary folder act in their constructors and undo it in
 * their destructors, so nested ones must end in reverse order. OtherProgram forks a child and
 * follows its progress through one counter in shared memory.
 */
#include "test_support.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

MessageRecorder::MessageRecorder() : previous_(SetUiServices(this)) {}

MessageRecorder::~MessageRecorder() { SetUiServices(previous_); }

int MessageRecorder::MessageBox(const char* text, const char*, unsigned type) {
  texts.emplace_back(text ? text : "");
  // The first match wins, so two answers for one text are given in the order they were added. A
  // text match leaves the general queue untouched.
  auto own = std::find_if(byText.begin(), byText.end(), [&](const auto& entry) { return entry.first == texts.back(); });
  if (own != byText.end()) {
    const int answer = own->second;
    byText.erase(own);
    return answer;
  }
  if (!answers.empty()) {
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // The mask drops icon and default-button bits: MB_YESNO with an icon still answers IDNO.
  switch (type & MB_TYPEMASK) {
    case MB_YESNO: return IDNO;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
  }
}

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "vorun_test_XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so the path can be taken from the same
  // string afterwards.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

// The fixtures of the source tree; CTest names them too, a program run by hand finds them
// all the same.
std::string FixturePath(const std::string& name) {
  const char* root = std::getenv("VORUN_TEST_FIXTURES");
  return std::string(root ? root : VORUN_SOURCE_FIXTURES) + "/" + name;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string HolderInLockFile(const std::string& lockPath) {
  const std::string bytes = ReadBytes(lockPath);
  // Without a newline find gives npos, and the whole content is returned.
  return bytes.substr(0, bytes.find('\n'));
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream(path, std::ios::binary) << bytes;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &previous_);
  rlimit small = previous_;
  small.rlim_cur = bytes;
  // Ignored before the limit drops: an oversized write then fails with an error instead of killing
  // the process. Only the soft limit changes, so it can be raised again.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &previous_);
  std::signal(SIGXFSZ, previousHandler_);
}

OtherProgram::OtherProgram(std::function<void(int round)> step) {
  // Ordinary memory would be copied by fork, and the parent would never see the child's count.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("mmap failed");
  rounds_ = new (shared) std::atomic<int>(0);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    for (int round = 0;; ++round) {
      step(round);
      // Stored after the step, so 1 means that round 0 is complete.
      rounds_->store(round + 1);
    }
  }
}

OtherProgram::~OtherProgram() {
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  munmap(rounds_, sizeof(std::atomic<int>));
}

bool OtherProgram::WaitForRounds(int rounds) const {
  for (int i = 0; i < 60000 && rounds_->load() < rounds; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return rounds_->load() >= rounds;
}

void OnOneProcessor(const std::function<void()>& work) {
  cpu_set_t all, one;
  EXPECT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  // Takes the first processor already allowed: with 2 and 3 allowed, it binds to 2.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  EXPECT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  work();
  EXPECT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}

