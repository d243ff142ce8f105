#include "platform/sys/system_info.h"

#include <langinfo.h>
#include <locale.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

bool CreateGuid(std::array<uint8_t, 16>& out) {
  size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = getrandom(out.data() + got, out.size() - got, 0);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  out[6] = static_cast<uint8_t>((out[6] & 0x0F) | 0x40);  // version 4
  out[8] = static_cast<uint8_t>((out[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return true;
}

CString GuidToString(const std::array<uint8_t, 16>& g) {
  CString s;
  s.Format("{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g[0], g[1],
           g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
  return s;
}

CString GetLocalHostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return CString("localhost");
  return CString(name);
}

namespace {

// The start of a small file of the system, read as named.
std::string SystemFileStart(const char* path, size_t size) {
  std::string text(size, '\0');
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string();
  const ssize_t n = read(fd, text.data(), size);
  close(fd);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

// The first line of a small system file, without its line end; empty when it cannot be read.
std::string FirstLineOf(const char* path) {
  std::string text = SystemFileStart(path, 256);
  text.resize(std::min(text.find('\n'), text.size()));
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// What no other installation shares: the machine id (where none is kept, the id of this
// boot), with the PID namespace, within which alone process ids can be asked.
std::string InstallationText() {
  std::string text = FirstLineOf("/etc/machine-id");
  if (text.empty()) text = FirstLineOf("/var/lib/dbus/machine-id");
  if (text.empty()) text = FirstLineOf("/proc/sys/kernel/random/boot_id");
  char space[64] = {};
  const ssize_t length = readlink("/proc/self/ns/pid", space, sizeof space - 1);
  text += '\n';
  if (length > 0) text.append(space, static_cast<size_t>(length));
  return text;
}

std::string MachineIdentityNow() {
  std::string identity = GetLocalHostName().GetString();
  for (char& c : identity) {
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_';
    if (!kept) c = '-';
  }
  uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : InstallationText()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  char digits[20];
  std::snprintf(digits, sizeof digits, "-%016llx", static_cast<unsigned long long>(hash));
  return identity + digits;
}

}  // namespace

namespace {

// 0 until asked, and again in a forked child, which has an id of its own.
std::atomic<pid_t> g_ownProcessId{0};

void ForgetOwnProcessId() { g_ownProcessId.store(0, std::memory_order_relaxed); }

}  // namespace

pid_t OwnProcessId() {
  pid_t pid = g_ownProcessId.load(std::memory_order_relaxed);
  if (pid != 0) return pid;
  static const bool followsForks = pthread_atfork(nullptr, nullptr, &ForgetOwnProcessId) == 0;
  pid = getpid();
  if (followsForks) g_ownProcessId.store(pid, std::memory_order_relaxed);
  return pid;
}

std::string MachineIdentity() {
  static std::mutex mutex;
  static pid_t owner = 0;
  static std::string identity;
  const pid_t pid = OwnProcessId();
  std::lock_guard<std::mutex> hold(mutex);
  if (owner != pid) {
    identity = MachineIdentityNow();
    owner = pid;
  }
  return identity;
}

bool LocalProgramEnded(long pid) {
  if (pid <= 0 || pid == OwnProcessId()) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

CString GetBootIdentity() { return CString(FirstLineOf("/proc/sys/kernel/random/boot_id").c_str()); }

long long ProcessStartTicks(int pid) {
  if (pid <= 0) return -1;
  const std::string stat = SystemFileStart(("/proc/" + std::to_string(pid) + "/stat").c_str(), 1024);
  // "pid (name) state ppid ...": the name may hold spaces and parentheses, the fields
  // after its last ")" do not; the start is the 22nd field.
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size()) return -1;
  const char state = stat[nameEnd + 2];
  if (state == 'Z' || state == 'X') return -1;
  const char* field = stat.c_str() + nameEnd + 2;
  for (int n = 3; n < 22 && field; ++n) {
    field = std::strchr(field, ' ');
    if (field) ++field;
  }
  return field ? std::atoll(field) : -1;
}

namespace {

// The locale name the C library would take for LC_NUMERIC from the environment.
const char* NumericLocaleName() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) return value;
  }
  return nullptr;
}

}  // namespace

bool LocaleDecimalSeparator(char& out) {
  const char* name = NumericLocaleName();
  if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return false;
  locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return false;
  const char* point = nl_langinfo_l(RADIXCHAR, loc);
  const bool ok = point && *point;
  if (ok) out = point[0];
  freelocale(loc);
  return ok;
}

CString GetProgramFolder() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) {
    if (!getcwd(buf, sizeof buf)) return CString("./");
    return CString(buf) + "/";
  }
  buf[n] = '\0';
  CString path(buf);
  return path.Left(path.ReverseFind('/') + 1);
}

size_t OpenFilesLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  return limit.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<size_t>(limit.rlim_cur);
}

uint32_t GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000);
}

void Sleep(unsigned milliseconds) {
  timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

void PreferLargePages(void* data, size_t bytes) {
  const uintptr_t large = uintptr_t{2} << 20;
  const uintptr_t start = reinterpret_cast<uintptr_t>(data);
  const uintptr_t begin = (start + large - 1) & ~(large - 1);
  const uintptr_t end = (start + bytes) & ~(large - 1);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the allocator takes
  mallopt(M_TOP_PAD, 256 << 20);        // address room only: untouched pages cost nothing
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
}
