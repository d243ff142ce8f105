#include "platform/office/office_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/implbase1.hxx>

using namespace css;

namespace {

const char kProgramFolder[] = "/usr/lib/libreoffice/program";
const char kOffice[] = "/usr/lib/libreoffice/program/soffice.bin";
const int kStartSeconds = 60;
const int kRestartExitCode = 81;  // the office asks to be started again (new profile)

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::set<std::string> BoundSockets() {
  std::set<std::string> paths;
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    const size_t slash = line.find(" /");
    if (slash != std::string::npos) paths.insert(line.substr(slash + 1));
  }
  return paths;
}

void RemoveStaleSockets(const std::function<std::set<std::string>()>& boundSockets) {
  const std::string prefix = "OSL_PIPE_" + std::to_string(getuid()) + "_";
  std::vector<std::filesystem::path> sockets;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/tmp", ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.is_socket(ec)) sockets.push_back(entry.path());
  const std::set<std::string> bound = boundSockets();
  for (const auto& socket : sockets)
    if (!bound.count(socket.string())) std::filesystem::remove(socket, ec);
}

char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const size_t name = line.rfind(") ");  // the command name may hold blanks and parentheses
  return name == std::string::npos || name + 2 >= line.size() ? 0 : line[name + 2];
}

namespace {

// The process has ended: it is a zombie (the state shows that before it can be reaped,
// while its last threads are still exiting) or gone.
bool ProcessEnded(pid_t pid) {
  const char state = ProcessState(pid);
  return state == 0 || state == 'Z' || state == 'X';
}

// Kills the office's process group and waits, a few seconds at most, until no process
// of it is left: helpers that the office started end with it.
void KillGroup(pid_t pid) {
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  for (int i = 0; i < 200 && kill(-pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The local UNO context that the pipe bridge runs in, made once per process.
uno::Reference<uno::XComponentContext> LocalContext() {
  static uno::Reference<uno::XComponentContext> context = [] {
    setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:/usr/lib/libreoffice/program/fundamentalrc", 0);
    return cppu::defaultBootstrap_InitialComponentContext();
  }();
  return context;
}

// Notes that the bridge was disposed: the pipe closed, the office ended or crashed.
class BridgeEndListener : public cppu::WeakImplHelper1<lang::XEventListener> {
 public:
  explicit BridgeEndListener(std::shared_ptr<std::atomic<bool>> gone) : gone_(std::move(gone)) {}
  void SAL_CALL disposing(const lang::EventObject&) override { *gone_ = true; }

 private:
  std::shared_ptr<std::atomic<bool>> gone_;
};

}  // namespace

OfficeProcess& OfficeProcess::Get() {
  static OfficeProcess* office = new OfficeProcess;
  return *office;
}

OfficeProcess::~OfficeProcess() { Stop(); }

// Runs before UNO's own static objects are destroyed (it is registered after they were
// made). No call goes to the office: it is killed, and the bridge's reader, which then
// sees the pipe end, is waited for until it has ended the bridge, so that it does not
// still work while the process's statics go away. The references into the office are
// kept to the end, never released.
void OfficeProcess::EndAtExit() {
  if (watchdog_.joinable()) {
    stopWatch_ = true;
    watchdog_.join();
  }
  if (pid_ > 0) {
    KillGroup(pid_);
    pid_ = 0;
  }
  for (int i = 0; i < 200 && bridgeGone_ && !*bridgeGone_; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  RemoveFiles();
}

namespace {
bool g_officeMissing = false;
}  // namespace

bool OfficeProcess::Installed() { return !g_officeMissing && access(kOffice, X_OK) == 0; }

void OfficeProcess::SetMissing(bool missing) { g_officeMissing = missing; }

bool OfficeProcess::Start() {
  if (Running()) {
    if (!killed_ && !(bridgeGone_ && *bridgeGone_)) return true;
    Stop();  // an office that died between calls: a fresh one follows
  }
  if (!Installed()) return false;
  try {
    if (Launch() && Connect()) return true;
  } catch (const uno::Exception&) {
  }
  Stop();
  return false;
}

namespace {

// The office formats numbers and dates as a Russian-locale machine shows them
// ("1 234,5", "31.12.2024"), which is what the program reads from workbooks.
void WriteProfileSettings(const std::string& profile) {
  const std::string user = profile + "/user";
  std::error_code error;
  std::filesystem::create_directories(user, error);
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
      "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
      "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
      "<value>ru-RU</value></prop></item>\n"
      "</oor:items>\n";
  std::ofstream(user + "/registrymodifications.xcu") << text;
}

}  // namespace

std::string RandomPipeName() {
  unsigned char bytes[16];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return std::string();
  std::string name = "vorun_office_";
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char b : bytes) {
    name += kHex[b >> 4];
    name += kHex[b & 15];
  }
  return name;
}

bool IsOwnPipe(const std::string& name) {
  struct stat info;
  const std::string path = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + name;
  return lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == getuid();
}

bool OfficeProcess::Launch() {
  char folder[] = "/tmp/vorun-office-XXXXXX";
  if (!mkdtemp(folder)) return false;
  profile_ = folder;
  pipeName_ = RandomPipeName();
  if (pipeName_.empty()) return false;
  RemoveStaleSockets(BoundSockets);
  killed_ = false;
  WriteProfileSettings(profile_);

  // Everything the child needs is made before the fork.
  std::vector<std::string> args = {
      kOffice, "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
      "--nolockcheck", "--nofirststartwizard", "-env:UserInstallation=file://" + profile_,
      "--accept=pipe,name=" + pipeName_ + ";urp;"};
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_", 0) == 0 || entry.rfind("HOME=", 0) == 0 ||
        entry.rfind("TMPDIR=", 0) == 0)
      continue;
    env.push_back(entry);
  }
  env.push_back("LANG=C.UTF-8");  // Cyrillic paths need a UTF-8 locale
  env.push_back("HOME=" + profile_);
  // The office's temporary files go with its profile, which Stop removes even after a kill.
  env.push_back("TMPDIR=" + profile_);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // The bridge may still write into the pipe of an office that has just died, before its
  // reader has seen the pipe end: that write must fail the call, not end this program.
  std::signal(SIGPIPE, SIG_IGN);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      setpgid(0, 0);
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      signal(SIGPIPE, SIG_DFL);  // the office gets the usual disposition, not this program's
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    setpgid(pid, pid);
    pid_ = pid;
    reaped_ = false;
    // The office may end at once asking to be started again on a fresh profile.
    const long long deadline = NowMs() + kStartSeconds * 1000;
    int status = 0;
    bool restart = false;
    while (NowMs() < deadline) {
      if (ChildExited(&status)) {
        restart = WIFEXITED(status) && WEXITSTATUS(status) == kRestartExitCode;
        break;
      }
      if (IsOwnPipe(pipeName_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = 0;
    if (!restart) return false;
  }
  return false;
}

// The bridge is made here rather than by a URL resolver so that this object holds it:
// it can tell when the bridge ends, and closes it itself.
bool OfficeProcess::Connect() {
  uno::Reference<uno::XComponentContext> local = LocalContext();
  uno::Reference<connection::XConnector> connector = connection::Connector::create(local);
  uno::Reference<bridge::XBridgeFactory2> factory = bridge::BridgeFactory::create(local);
  const rtl::OUString pipe = "pipe,name=" + rtl::OUString::createFromAscii(pipeName_.c_str());
  const long long deadline = NowMs() + kStartSeconds * 1000;
  uno::Reference<connection::XConnection> connection;
  while (!connection.is() && NowMs() < deadline) {
    try {
      connection = connector->connect(pipe);
    } catch (const connection::NoConnectException&) {
      if (ChildExited()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  if (!connection.is()) return false;
  uno::Reference<bridge::XBridge> bridge = factory->createBridge("", "urp", connection, nullptr);
  bridge_.set(bridge, uno::UNO_QUERY_THROW);
  bridgeGone_ = std::make_shared<std::atomic<bool>>(false);
  bridge_->addEventListener(new BridgeEndListener(bridgeGone_));
  context_.set(bridge->getInstance("StarOffice.ComponentContext"), uno::UNO_QUERY_THROW);
  desktop_ = frame::Desktop::create(context_);
  // Registered once UNO is up, so that it runs before UNO's static objects are destroyed.
  static const bool endsAtExit = std::atexit([] { Get().EndAtExit(); }) == 0;
  (void)endsAtExit;
  stopWatch_ = false;
  watchdog_ = std::thread([this] { Watch(); });
  return true;
}

// Reaps the office's main process when it has exited; remembers that it was reaped.
bool OfficeProcess::ChildExited(int* status) {
  if (pid_ <= 0 || reaped_) return true;
  const pid_t result = waitpid(pid_, status, WNOHANG);
  reaped_ = result == pid_ || (result < 0 && errno == ECHILD);
  return reaped_;
}

// Killed here, ended, or no longer reachable through its bridge.
bool OfficeProcess::Dead() {
  return killed_ || (bridgeGone_ && *bridgeGone_) || ChildExited() || ProcessEnded(pid_);
}

void OfficeProcess::Watch() {
  while (!stopWatch_) {
    const long long start = callStart_;
    if (start && NowMs() - start > timeout_ * 1000LL) {
      Kill();
      callStart_ = 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void OfficeProcess::Kill() {
  if (pid_ <= 0) return;
  killed_ = true;
  kill(-pid_, SIGKILL);
}

void OfficeProcess::CheckAlive() {
  if (pid_ <= 0 || Dead()) Stop();
}

// A live office is asked to end and given a few seconds; a dead one is not asked. The
// watchdog still runs while it is asked, so a hung one is killed.
void OfficeProcess::Stop() {
  if (pid_ > 0 && desktop_.is() && !Dead()) {
    {
      Call call;
      try {
        desktop_->terminate();
      } catch (const uno::Exception&) {
      }
    }
    for (int i = 0; i < 50 && !ChildExited(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (watchdog_.joinable()) {
    stopWatch_ = true;
    watchdog_.join();
  }
  if (pid_ > 0) {
    KillGroup(pid_);
    pid_ = 0;
  }
  CloseBridge();
  desktop_.clear();
  context_.clear();
  bridge_.clear();
  RemoveFiles();
}

// Closes the pipe and joins the bridge's threads; the references into the office that
// are let go afterwards are released without a message to it.
void OfficeProcess::CloseBridge() {
  if (!bridge_.is()) return;
  try {
    bridge_->dispose();
  } catch (const uno::Exception&) {
  }
}

// Removes the office's profile and pipes.
void OfficeProcess::RemoveFiles() {
  std::error_code ec;
  if (!profile_.empty()) std::filesystem::remove_all(profile_, ec);
  profile_.clear();
  if (!pipeName_.empty())
    std::filesystem::remove("/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + pipeName_, ec);
  RemoveStaleSockets(BoundSockets);
  pipeName_.clear();
}

OfficeProcess::Call::Call() {
  OfficeProcess& office = Get();
  if (office.depth_++ == 0) office.callStart_ = NowMs();
}

OfficeProcess::Call::~Call() {
  OfficeProcess& office = Get();
  if (--office.depth_ == 0) office.callStart_ = 0;
}

OfficeProcess::UserPause::UserPause() { Get().callStart_ = 0; }

OfficeProcess::UserPause::~UserPause() {
  OfficeProcess& office = Get();
  if (office.depth_ > 0) office.callStart_ = NowMs();
}
