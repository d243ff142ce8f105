#pragma once
// The state of a file as its file system has it now. The client of a network file system
// (a FUSE client of a share above all) answers a plain stat from what it kept for up to
// a second, so that a change another workstation made meanwhile does not show: a check
// whether a file or a folder changed since it was read asks the server.

#include <sys/stat.h>

// The state of the file at the native path, asked of the server; false when there is none.
// With follow false a symbolic link is described, not what it points to.
bool FreshStat(const char* path, struct stat& st, bool follow = true);
// The same for an open file.
bool FreshStatOpen(int fd, struct stat& st);
