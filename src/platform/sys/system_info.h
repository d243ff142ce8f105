#pragma once
// What the program asks of the machine it runs on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/types.h>

#include "platform/text/cstring.h"

// A random (version 4) GUID; false when no random bytes could be had.
bool CreateGuid(std::array<uint8_t, 16>& out);
// The platform's text of a GUID: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
CString GuidToString(const std::array<uint8_t, 16>& guid);

// The machine's host name; "localhost" when it cannot be had.
CString GetLocalHostName();

// This process's id, asked of the system once per process (again in a forked child).
pid_t OwnProcessId();

// This machine's identity among the workstations that share a data tree, safe in a file
// name on every share: its host name (each character but a letter, a digit, ".", "-" and
// "_" made "-"), "-" and 16 hexadecimal digits of the installation's machine id and the
// process's PID namespace (no "@", which a FUSE client of SMB lists as "%40"). Two machines
// of one name have two identities, and the programs of one identity see each other's
// process ids, so LocalProgramEnded can judge theirs. Asked anew in a child process, which
// may have been given namespaces of its own.
std::string MachineIdentity();
// Whether the program of that process id under this machine's identity has ended: no such
// process runs. False for this program and for ids that name no program.
bool LocalProgramEnded(long pid);
// The identity of this boot of the machine; empty when it cannot be had.
CString GetBootIdentity();
// When the process of the id started, in clock ticks since the boot; -1 when no such
// process runs (an ended process not yet reaped by its parent included).
long long ProcessStartTicks(int pid);

// The first character of the decimal separator of the user's numeric locale, named by
// LC_ALL, LC_NUMERIC or LANG as the C library takes them; false when it cannot be asked:
// no locale named, "C" or "POSIX", or a locale that is not installed.
bool LocaleDecimalSeparator(char& out);

// The folder of the running executable with a closing "/", to which the program
// appends its Windows-form folder names; the current folder when it cannot be had.
CString GetProgramFolder();

// How many files the process may have open at once; 1024 when it cannot be had.
size_t OpenFilesLimit();

// Milliseconds since the system started, wrapping at 2^32.
uint32_t GetTickCount();

// Suspends the calling thread.
void Sleep(unsigned milliseconds);

// Asks the system to back the untouched part of a large buffer with large pages, so that
// its first writes fault once per 2 MB rather than once per 4 KB page. Only a hint: no
// effect where large pages are off or the buffer holds no whole large page.
void PreferLargePages(void* data, size_t bytes);

// Keeps the memory the program frees for its next use instead of handing it back to the
// system and asking for it again: bulk runs make and drop large records by the thousand, and
// each fresh page costs a fault. Called once at start, before any other thread.
void KeepFreedMemory();
