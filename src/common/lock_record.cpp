#include "common/lock_record.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/sys/system_info.h"

namespace lock_record {

const char kTag[] = "VORUN-LOCK";
const size_t kFields = 10;
const char kClaimTag[] = "holder";
const size_t kClaimFields = 6;

// A text as a field of the record line: no separator, no line end.
std::string Field(const char* text) {
  std::string field(text ? text : "");
  for (char& c : field)
    if (c == ';' || c == '\r' || c == '\n') c = ' ';
  return field;
}

// An identity as a field that a file name can hold on any share too: letters, digits,
// ".", "-" and "_".
std::string NameField(const char* text) {
  std::string field(text ? text : "");
  for (char& c : field)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
  return field;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == separator) fields.emplace_back();
    else fields.back() += c;
  }
  return fields;
}

// The token names claim folders: only a short hexadecimal one is taken.
bool IsToken(const std::string& token) {
  return !token.empty() && token.size() <= 32 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The machine that the records of this program name: its own identity, or the one the
// environment gives for processes of one machine that stand for workstations of their own.
std::string Machine() {
  const char* stand = std::getenv("VORUN_LOCK_MACHINE");
  if (stand && *stand) return NameField(stand);
  return NameField(MachineIdentity().c_str());
}

const std::string& Boot() {
  static const std::string boot = NameField(GetBootIdentity());
  return boot;
}

const std::string& User() {
  static const std::string user = [] {
    passwd entry;
    passwd* found = nullptr;
    std::vector<char> room(4096);
    if (getpwuid_r(getuid(), &entry, room.data(), room.size(), &found) == 0 && found) return Field(found->pw_name);
    return std::to_string(getuid());
  }();
  return user;
}

// When this process started; read again in a process forked since.
long long OwnStart() {
  static std::atomic<pid_t> known{0};
  static std::atomic<long long> start{-1};
  const pid_t pid = OwnProcessId();
  if (known.load() != pid) {
    start = ProcessStartTicks(pid);
    known = pid;
  }
  return start;
}

std::string NewToken() {
  std::array<uint8_t, 16> random{};
  if (!CreateGuid(random)) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::memcpy(random.data(), &now, sizeof now);
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string token(16, '0');
  for (size_t i = 0; i < 8; ++i) {
    token[2 * i] = kDigits[random[i] >> 4];
    token[2 * i + 1] = kDigits[random[i] & 15];
  }
  return token;
}

// The moment as the record gives it, "yyyymmddHHMMSS" in local time; the text of the last
// second asked on this thread is kept.
const char* TakenText(std::time_t now) {
  thread_local std::time_t known = -1;
  thread_local char text[16];
  if (now != known) {
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    known = now;
  }
  return text;
}

}  // namespace lock_record

LockRecord LockRecord::Parse(const std::string& bytes) {
  using namespace lock_record;
  LockRecord record;
  const size_t lineEnd = bytes.find('\n');
  if (lineEnd == std::string::npos || bytes.back() != '\n') return record;
  const std::string line = bytes.substr(lineEnd + 1, bytes.size() - lineEnd - 2);
  if (line.find('\n') != std::string::npos) return record;
  const std::vector<std::string> fields = Split(line, ';');
  if (fields.size() != kFields || fields[0] != kTag || (fields[1] != "held" && fields[1] != "free") ||
      !IsToken(fields[2]))
    return record;
  const std::string& token = fields[2];
  record.complete = true;
  record.released = fields[1] == "free";
  record.token = token;
  record.machine = fields[3];
  record.boot = fields[4];
  record.pid = std::atoll(fields[5].c_str());
  record.start = std::atoll(fields[6].c_str());
  record.locksPassed = fields[7] == "1";
  return record;
}

LockRecord LockRecord::ParseClaimName(const std::string& name) {
  using namespace lock_record;
  LockRecord record;
  const std::vector<std::string> fields = Split(name, ',');
  if (fields.size() != kClaimFields || fields[0] != kClaimTag || !IsToken(fields[1])) return record;
  record.complete = true;
  record.token = fields[1];
  record.machine = fields[2];
  record.boot = fields[3];
  record.pid = std::atoll(fields[4].c_str());
  record.start = std::atoll(fields[5].c_str());
  return record;
}

bool LockRecord::OfThisMachine() const { return complete && machine == lock_record::Machine(); }

bool LockRecord::OfThisProcess() const {
  return OfThisMachine() && boot == lock_record::Boot() && pid == OwnProcessId() && start == lock_record::OwnStart();
}

bool LockRecord::HolderRuns() const {
  return boot == lock_record::Boot() && start >= 0 && ProcessStartTicks(static_cast<int>(pid)) == start;
}

std::string NewLockRecord(const char* holder, bool locksPassed) {
  using namespace lock_record;
  std::string text(holder ? holder : "");
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  char line[512];
  std::snprintf(line, sizeof line, "%s;held;%s;%s;%s;%d;%lld;%d;%s;%s\n", kTag, NewToken().c_str(), Machine().c_str(),
                Boot().c_str(), static_cast<int>(OwnProcessId()), OwnStart(), locksPassed ? 1 : 0,
                TakenText(std::time(nullptr)), User().c_str());
  return text + "\n" + line;
}

std::string NewClaimName() {
  using namespace lock_record;
  return std::string(kClaimTag) + "," + NewToken() + "," + Machine() + "," + Boot() + "," +
         std::to_string(OwnProcessId()) + "," + std::to_string(OwnStart());
}

std::string ReleasedLockRecord(std::string record) {
  const std::string held = std::string("\n") + lock_record::kTag + ";held;";
  const size_t at = record.find(held);
  if (at != std::string::npos) record.replace(at + held.size() - 5, 4, "free");
  return record;
}

std::string LockToken(const LockRecord& record, const std::string& bytes, const struct stat& st) {
  if (record.complete) return record.token;
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char token[40];
  std::snprintf(token, sizeof token, "%016llx%llx", static_cast<unsigned long long>(hash),
                static_cast<unsigned long long>(st.st_mtim.tv_sec));
  return token;
}
