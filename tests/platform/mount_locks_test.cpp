#include "platform/sys/mount_locks.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

// The mount that really holds a folder decides: the one made at the deepest folder of
// its path over the mount that holds the folder above, the later of two at one point, a
// mount point written with the escapes of the table; only the file systems known to keep
// byte-range locks to their client are named.
TEST(MountLocks, NamesOnlyFileSystemsThatKeepLocksToTheClient) {
  TempDir dir;
  const std::string tree = dir.file("data tree");
  ASSERT_EQ(mkdir(tree.c_str(), 0777), 0);
  ASSERT_EQ(mkdir((tree + "/base").c_str(), 0777), 0);
  std::string above = dir.path();
  if (above.back() == '/') above.pop_back();
  std::string point = tree;
  for (size_t at = point.find(' '); at != std::string::npos; at = point.find(' ', at)) point.replace(at, 1, "\\040");
  const std::string root = "20 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
  const auto line = [](const char* id, const char* parent, const std::string& at, const char* type,
                       const char* options) {
    return std::string(id) + " " + parent + " 0:55 / " + at + " rw,nosuid - " + type + " src " + options + "\n";
  };
  struct Case {
    std::string mounts;  // the lines after the root's
    std::string named;
  } cases[] = {
      {"", ""},
      {line("30", "20", point, "fuse.sshfs", "rw,user_id=0"), "fuse.sshfs"},
      {line("30", "20", point, "fuse.smbnetfs", "rw"), "fuse.smbnetfs"},
      {line("30", "20", point, "fuse", "rw"), "fuse"},
      {line("30", "20", point, "cifs", "rw,vers=3.1.1,nobrl,uid=0"), "cifs nobrl"},
      {line("30", "20", point, "cifs", "rw,vers=3.1.1,uid=0"), ""},
      {line("30", "20", point, "nfs", "rw,vers=3,nolock,local_lock=all"), "nfs nolock"},
      {line("30", "20", point, "nfs4", "rw,vers=4.2,local_lock=none"), ""},
      // A network type not known to pass byte-range locks between machines, or no type known.
      {line("30", "20", point, "9p", "rw,trans=virtio"), "9p"},
      {line("30", "20", point, "afs", "rw"), "afs"},
      {line("30", "20", point, "lustre", "rw,flock"), "lustre"},
      {line("30", "20", point, "smbfs", "rw"), "smbfs"},
      {line("30", "20", point, "newfs", "rw"), "newfs"},
      {line("30", "20", point, "xfs", "rw"), ""},
      {line("30", "20", point, "fuseblk", "rw,user_id=0"), ""},
      // A local file system mounted later over the share covers it.
      {line("30", "20", point, "fuse.sshfs", "rw") + line("31", "30", point, "ext4", "rw"), ""},
      // A share mounted on a folder beside the tree whose name begins as its name does.
      {line("30", "20", point + "2", "fuse.sshfs", "rw"), ""},
      // A share mounted above the tree holds it.
      {line("30", "20", above, "fuse.sshfs", "rw"), "fuse.sshfs"},
      // A share mounted later over a folder above an earlier mount at the tree: the earlier
      // one lies under the share now, the tree is the share's.
      {line("30", "20", point, "ext4", "rw") + line("31", "20", above, "fuse.smbnetfs", "rw"), "fuse.smbnetfs"},
      // A mount of a subfolder of the share holds only that subfolder.
      {line("30", "20", point, "fuse.smbnetfs", "rw") + line("31", "30", point + "/base", "ext4", "rw"),
       "fuse.smbnetfs"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocalLocksFileSystem(root + c.mounts, (tree + "/").c_str()), c.named) << c.mounts;
  EXPECT_EQ(LocalLocksFileSystem(root + line("30", "20", point, "fuse.smbnetfs", "rw") +
                                     line("31", "30", point + "/base", "ext4", "rw"),
                                 (tree + "/base").c_str()),
            "");
  // A folder that does not exist is not judged.
  EXPECT_EQ(LocalLocksFileSystem(root + line("30", "20", point, "fuse.sshfs", "rw"), (tree + "/missing").c_str()), "");
}

// Mounts at one point that cover one another in a ring (a mount id listed twice): the walk
// ends, and the folder is judged as a share whose locks stay with its client.
TEST(MountLocks, ARingOfMountsEndsAndIsJudgedAsAShare) {
  TempDir dir;
  std::string point = dir.path();
  if (point.back() == '/') point.pop_back();
  const std::string table = "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                            "30 20 0:55 / " + point + " rw - ext4 src rw\n"
                            "31 30 0:56 / " + point + " rw - ext4 src rw\n"
                            "30 31 0:57 / " + point + " rw - ext4 src rw\n";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(5);
    _exit(SystemAt(table, point + "/base").type == kNoKnownType &&
                  LocalLocksFileSystem(table, dir.path().c_str()) == kNoKnownType
              ? 0
              : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the walk did not end (or judged otherwise)";
}
