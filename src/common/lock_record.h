#pragma once
// What a lock file says of its holder: the holder's text on the first line; on the second
// the state, a token of this taking, the machine and its boot, the process and its start,
// whether its byte-range locks reach other machines, the moment taken and the user:
// "VORUN-LOCK;held|free;token;machine;boot;pid;start;0|1;yyyymmddHHMMSS;user". A claim
// folder of the lock's protocol says the same of its maker by the name of an empty file
// in it, "holder,token,machine,boot,pid,start", so that no data is written for it.

#include <sys/stat.h>

#include <string>

struct LockRecord {
  bool complete = false;  // a record line of this program, read whole
  bool released = false;  // "free": let go without the file deleted
  bool locksPassed = false;
  std::string token, machine, boot;
  long long pid = 0, start = -1;

  // The record in the bytes of a lock file; not complete for any other text (an older
  // program's holder text alone, a file its maker has not written yet).
  static LockRecord Parse(const std::string& bytes);
  // The record of a claim's file name; not complete for any other name.
  static LockRecord ParseClaimName(const std::string& name);
  // Whether the holder is a process of this machine, and whether that process still runs.
  bool OfThisMachine() const;
  bool HolderRuns() const;
  // Whether the holder is this very process.
  bool OfThisProcess() const;
};

// The text of a new record of this process for the holder's text, with a token of its own.
std::string NewLockRecord(const char* holder, bool locksPassed);
// The name of a new claim record of this process.
std::string NewClaimName();
// The record let go: its state "free" in place of "held", the length kept.
std::string ReleasedLockRecord(std::string record);
// What names a lock file or a claim as it is now: its record's token, or for one without
// a record its bytes and time.
std::string LockToken(const LockRecord& record, const std::string& bytes, const struct stat& st);
