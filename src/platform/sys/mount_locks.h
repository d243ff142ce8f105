#pragma once
// Whether the file system of a folder passes byte-range locks between the machines that
// mount it. The lock files of the shared data tree are guarded by such locks: where each
// client keeps them to itself, several workstations take one lock at once.

#include <string>

// The file system under the folder (its type, with the mount option that keeps the locks
// local: "fuse.sshfs", "cifs nobrl") when it is one known not to pass byte-range locks
// between its clients; empty for any other, and for a folder that does not exist.
// mounts is the text of /proc/self/mounts.
std::string LocalLocksFileSystem(const std::string& mounts, const char* folder);
