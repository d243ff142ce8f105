#pragma once
// The file system that holds a folder, from the mount that really covers it: whether it
// passes byte-range locks between the machines that mount it, and whether it is a file
// server's share. The lock files of the shared data tree hold on any file system that
// gives exclusive create and rename; where byte-range locks stay on each client, a
// holder that dies is known only by its lock file no longer being refreshed.

#include <chrono>
#include <string>
#include <string_view>

struct FolderFileSystem {
  std::string type;     // "ext4", "cifs", "fuse.smbnetfs"; empty when no mount holds the folder
  std::string options;  // the mount's options and its file system's, comma-separated
};
// The type of a folder whose mounts the table does not tell apart (mounts at one point
// that cover one another in a ring): no type known, so judged as a share is.
inline constexpr char kNoKnownType[] = "?";

// The file system of the mount that holds the folder, as the mount table (the text of
// /proc/self/mountinfo) gives it: from the root mount down the folder's path, at each
// step the mount made there over the one that holds the step before, the last of them
// where one was mounted over another. Empty for a folder that does not exist.
FolderFileSystem FileSystemOf(const std::string& mountinfo, const char* folder);
// The same for a path resolved already (no link, no "." or ".." in it).
FolderFileSystem SystemAt(const std::string& mountinfo, const std::string& path);

// The file system under the folder (its type, with the mount option that keeps the locks
// local: "fuse.sshfs", "cifs nobrl", "9p") when it is not known to pass byte-range locks
// between machines; empty for one that is (a local file system, the kernel's SMB client
// without "nobrl", its NFS client without "nolock" or a local "local_lock"), and for a
// folder that does not exist.
std::string LocalLocksFileSystem(const std::string& mountinfo, const char* folder);

// For this program's own mounts, each folder judged once, and again once the mount table
// has changed. Whether the byte-range locks taken on its files are seen by the programs of
// other machines (a local disk, an SMB mount of the kernel without "nobrl", NFS with its
// lock service); false where that is not known.
bool LocksReachOtherMachines(const char* folder);
// Whether it lies on a file server's share: on any file system but a local one of a known
// type. The folder may be given as on disk or as the program spells it.
bool FolderOnShare(std::string_view folder);
// A share's client may fail any call with EIO for a moment (smbnetfs fails every call on
// its mount for a second or more after one of its requests went wrong): whether a call on
// the folder that failed with the error is to be made again, once this has paused; false
// for another error, off a share, or once `until` has passed.
bool AgainAfterClientFault(const char* folder, int error, int attempt, std::chrono::steady_clock::time_point until);
// FolderOnShare of a folder given as on disk, which looks no name up: for a caller that
// holds the folder listings' lock.
bool FolderOnShareAsOnDisk(const char* folder);
// Whether a call on a share failed so for a moment of its client: EIO, or the failures of
// a client that has lost its server and not yet found it again (a FUSE client restarted,
// a session the server dropped).
bool ClientFault(int error);
// Pauses before a call is made again that failed with a client's fault (ClientFault) on a
// folder known to lie on a share; false for another error, or once `until` has passed.
bool PausedForClientFault(int error, int attempt, std::chrono::steady_clock::time_point until);
// How long a call is made again for AgainAfterClientFault.
constexpr std::chrono::seconds kClientFaultWait{5};
// Whether it lies on a local file system of a known type (no share, no FUSE client), where
// a look at a name sees it as it is that moment, not as a share's client kept it.
bool OnLocalDisk(const char* folder);
// Whether an exclusive create of a file in it (O_CREAT|O_EXCL) is exclusive among all the
// machines that mount it: on a local disk and through the kernel's SMB and NFS clients;
// not for a FUSE client (smbnetfs creates a file that is there without a word), nor where
// the file system is not known. An exclusive mkdir is exclusive everywhere.
bool CreatesExclusively(const char* folder);
