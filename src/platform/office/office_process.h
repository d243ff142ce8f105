#pragma once
// The one headless office of a program run, started on first use in a fresh profile
// of its own and reached through a pipe. A watchdog kills it when a call takes longer
// than the call timeout, so a hung office makes the blocked call fail instead of
// hanging the program; an office that died is dropped and the next use starts a new one.

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <sys/types.h>
#include <thread>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

// A pipe name no one can know in advance: "vorun_office_" and 32 random hexadecimal
// digits; empty when no random bytes could be had.
std::string RandomPipeName();
// The office's pipe of the name is there: a socket under /tmp owned by this user, no
// link, so a pipe another local user made first is never taken for the office's.
bool IsOwnPipe(const std::string& name);
// The process's state letter in the kernel's table ("T" stopped, "Z" a zombie); 0 when
// it is gone.
char ProcessState(pid_t pid);
// The paths of the unix sockets that some process has bound, from the kernel's table.
std::set<std::string> BoundSockets();
// Removes the office pipes under /tmp that no process listens on any more: those of an
// office that was killed or crashed, in this run or an earlier one. The pipes are listed
// before the table of bound sockets is read, so that one bound in between (another
// program's office starting) is not taken for stale.
void RemoveStaleSockets(const std::function<std::set<std::string>()>& boundSockets);

class OfficeProcess {
 public:
  static OfficeProcess& Get();
  // An office suite to start is installed.
  static bool Installed();
  // While set, the program acts as on a machine without an office suite (for tests).
  static void SetMissing(bool missing);

  // Running afterwards: started and connected when it was not; false when it cannot be.
  bool Start();
  bool Running() const { return desktop_.is(); }
  // Ends the office, closes the pipe bridge (its threads are joined) and removes the
  // office's profile and pipes.
  void Stop();
  // Kills the office's process group at once, as the watchdog does.
  void Kill();
  // Called after a call failed: drops the office when it was killed, its process has
  // ended or its bridge is gone.
  void CheckAlive();

  const css::uno::Reference<css::uno::XComponentContext>& Context() const { return context_; }
  const css::uno::Reference<css::frame::XDesktop2>& Desktop() const { return desktop_; }
  pid_t Pid() const { return pid_; }
  const std::string& ProfileFolder() const { return profile_; }

  // Seconds one call may take before the watchdog kills the office.
  void SetCallTimeout(int seconds) { timeout_ = seconds; }

  // Held for the duration of every call into the office: the watchdog's clock.
  class Call {
   public:
    Call();
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
  };
  // Held while the user reads a message shown during a call: the watchdog's clock stands
  // still and starts again afterwards.
  class UserPause {
   public:
    UserPause();
    ~UserPause();
    UserPause(const UserPause&) = delete;
    UserPause& operator=(const UserPause&) = delete;
  };

 private:
  OfficeProcess() = default;
  ~OfficeProcess();
  void EndAtExit();
  bool Launch();
  bool Connect();
  void Watch();
  void CloseBridge();
  void RemoveFiles();
  bool ChildExited(int* status = nullptr);
  bool Dead();

  css::uno::Reference<css::lang::XComponent> bridge_;
  std::shared_ptr<std::atomic<bool>> bridgeGone_;  // set by the bridge when it is disposed
  css::uno::Reference<css::uno::XComponentContext> context_;
  css::uno::Reference<css::frame::XDesktop2> desktop_;
  pid_t pid_ = 0;
  bool reaped_ = false;
  std::atomic<bool> killed_{false};
  std::string profile_;
  std::string pipeName_;

  std::thread watchdog_;
  std::atomic<bool> stopWatch_{false};
  std::atomic<long long> callStart_{0};  // steady-clock milliseconds; 0 outside calls
  std::atomic<int> timeout_{120};
  int depth_ = 0;
};
