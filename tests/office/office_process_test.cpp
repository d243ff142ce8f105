#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/office/office_process.h"
#include "platform/office/ole_dispatch_driver.h"

using Driver = COleDispatchDriver;

TEST(OfficeProcess, StartsAndStopsCleanly) {
  OfficeProcess& office = OfficeProcess::Get();
  ASSERT_TRUE(office.Start());
  const pid_t pid = office.Pid();
  const std::string profile = office.ProfileFolder();
  EXPECT_TRUE(std::filesystem::exists(profile));
  office.Stop();
  EXPECT_FALSE(office.Running());
  EXPECT_NE(kill(-pid, 0), 0);
  EXPECT_FALSE(std::filesystem::exists(profile));
}

namespace {

// A unix socket at the path, still listening or closed and left behind.
int BindSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(fd, 1);
  return fd;
}

// Waits, five seconds at most, until the process is in the state or gone.
void AwaitState(pid_t pid, char state) {
  for (int i = 0; i < 500 && ProcessState(pid) != state && ProcessState(pid) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Stops the office's process group and waits until the office has stopped, so that
// what follows meets an office that no longer answers.
void StopOffice(pid_t pid) {
  ASSERT_EQ(kill(-pid, SIGSTOP), 0);
  AwaitState(pid, 'T');
  ASSERT_EQ(ProcessState(pid), 'T');
}

Driver GetOrNone(const Driver& d, DISPID id, std::initializer_list<VARIANT> args = {}) {
  VARIANT v = d.Invoke(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args);
  return Driver(v.vt == VT_DISPATCH ? v.pdispVal : nullptr);
}

}  // namespace

// The pipe's name cannot be known in advance, and only a socket of this user's own,
// no file or link of that name, is taken for the office's pipe.
TEST(OfficeProcess, PipeNameIsRandomAndThePipeMustBeOwn) {
  const std::string name = RandomPipeName(), other = RandomPipeName();
  EXPECT_EQ(name.size(), std::strlen("vorun_office_") + 32);
  EXPECT_NE(name, other);
  EXPECT_EQ(name.find(std::to_string(getpid())), std::string::npos);
  const std::string prefix = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_";
  EXPECT_FALSE(IsOwnPipe(name));
  std::ofstream(prefix + name) << "x";
  EXPECT_FALSE(IsOwnPipe(name)) << "a plain file";
  const int fd = BindSocket(prefix + other);
  std::filesystem::remove(prefix + name);
  std::filesystem::create_symlink(prefix + other, prefix + name);
  EXPECT_FALSE(IsOwnPipe(name)) << "a link to a socket";
  EXPECT_TRUE(IsOwnPipe(other));
  close(fd);
  std::filesystem::remove(prefix + name);
  std::filesystem::remove(prefix + other);
}

// A socket no one listens on any more goes; one bound while the stale ones are looked
// for, as another program's office starting binds its pipe, stays.
TEST(OfficeProcess, StalePipesGoAndOneBoundMeanwhileStays) {
  const std::string prefix = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_vorun_test_" + std::to_string(getpid());
  close(BindSocket(prefix + "_gone"));
  int starting = -1;
  RemoveStaleSockets([&] {
    const std::set<std::string> bound = BoundSockets();
    starting = BindSocket(prefix + "_starting");
    return bound;
  });
  EXPECT_FALSE(std::filesystem::exists(prefix + "_gone"));
  EXPECT_TRUE(std::filesystem::exists(prefix + "_starting"));
  close(starting);
  std::filesystem::remove(prefix + "_starting");
}

// The office dies while a workbook is being filled: the caller gets an error, the next
// workbook a fresh office, and the pipes of the dead one (and older ones) are removed.
TEST(OfficeProcess, KilledInMidFillFailsTheCallAndRestarts) {
  const std::string prefix = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_vorun_test_" + std::to_string(getpid());
  close(BindSocket(prefix + "_stale"));
  const int live = BindSocket(prefix + "_live");
  OfficeProcess& office = OfficeProcess::Get();
  pid_t first = 0;
  {
    Driver app;
    ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
    Driver book = GetOrNone(GetOrNone(app, 0x23C), 0xB5);
    Driver sheet = GetOrNone(GetOrNone(book, 0x1EE), 0xAA, {ArgLong(1)});
    Driver cell = GetOrNone(sheet, 0xC5, {ArgText("A1")});
    cell.Invoke(0x56C, DISPATCH_PROPERTYPUT, {ArgText("до сбоя")});
    first = office.Pid();
    office.Kill();
    AwaitState(first, 'Z');
    // The bridge may write into the dead office's pipe before its reader has seen the
    // pipe end: such a write fails, and the program goes on.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
    cell.Invoke(0x56C, DISPATCH_PROPERTYPUT, {ArgText("после сбоя")});
    EXPECT_THROW(app.Invoke(0x22E, DISPATCH_PROPERTYPUT, {ArgBool(true)}), COleDispatchException);
    EXPECT_FALSE(office.Running());
  }
  EXPECT_NE(kill(-first, 0), 0);

  Driver app;
  ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
  EXPECT_NE(office.Pid(), first);
  Driver sheet = GetOrNone(GetOrNone(GetOrNone(GetOrNone(app, 0x23C), 0xB5), 0x1EE), 0xAA, {ArgLong(1)});
  Driver cell = GetOrNone(sheet, 0xC5, {ArgText("A1")});
  cell.Invoke(0x56C, DISPATCH_PROPERTYPUT, {ArgLong(7)});
  VARIANT value = cell.Invoke(0x8A, DISPATCH_PROPERTYGET);
  EXPECT_EQ(std::u16string(value.bstrVal), u"7");
  VariantClear(&value);
  app.Invoke(0x12E, DISPATCH_METHOD);

  EXPECT_FALSE(std::filesystem::exists(prefix + "_stale"));
  EXPECT_TRUE(std::filesystem::exists(prefix + "_live"));
  close(live);
  std::filesystem::remove(prefix + "_live");
}

// An office that stops answering while a Word document is open: letting the application
// go closes the document through the watchdog's clock, so the release ends instead of
// waiting forever, and the office is dropped; stopping a hung office ends as well.
TEST(OfficeProcess, HungOfficeIsKilledOnClosingAndStopping) {
  OfficeProcess& office = OfficeProcess::Get();
  office.SetCallTimeout(1);
  {
    Driver app;
    ASSERT_TRUE(app.CreateDispatch("Word.Application"));
    Driver docs = GetOrNone(app, 6);
    ASSERT_NE(docs.m_lpDispatch, nullptr);
    Driver doc = GetOrNone(docs, 14, {ArgText(VORUN_OFFICE_TEMPLATES "form.dot")});
    ASSERT_NE(doc.m_lpDispatch, nullptr);
    ASSERT_NO_FATAL_FAILURE(StopOffice(office.Pid()));
  }
  office.CheckAlive();
  EXPECT_FALSE(office.Running());

  ASSERT_TRUE(office.Start());
  const pid_t pid = office.Pid();
  ASSERT_NO_FATAL_FAILURE(StopOffice(pid));
  office.Stop();
  EXPECT_FALSE(office.Running());
  EXPECT_NE(kill(-pid, 0), 0);
  office.SetCallTimeout(120);
}
