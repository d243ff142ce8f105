#include "platform/sys/mount_locks.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

// The mount that holds a folder decides: the innermost one, the later of two at one
// point, a mount point written with the escapes of the mounts file; only the file systems
// known to keep byte-range locks to their client are named.
TEST(MountLocks, NamesOnlyFileSystemsThatKeepLocksToTheClient) {
  TempDir dir;
  const std::string tree = dir.file("data tree");
  ASSERT_EQ(mkdir(tree.c_str(), 0777), 0);
  std::string point = tree;
  for (size_t at = point.find(' '); at != std::string::npos; at = point.find(' ', at)) point.replace(at, 1, "\\040");
  const std::string root = "/dev/sda1 / ext4 rw,relatime 0 0\n";
  struct Case {
    std::string mount;  // the line of the tree's own mount
    std::string named;
  } cases[] = {
      {"", ""},
      {"srv:/share " + point + " fuse.sshfs rw,nosuid,user_id=0 0 0\n", "fuse.sshfs"},
      {"smbnetfs " + point + " fuse.smbnetfs rw 0 0\n", "fuse.smbnetfs"},
      {"//srv/share " + point + " cifs rw,vers=3.1.1,nobrl,uid=0 0 0\n", "cifs nobrl"},
      {"//srv/share " + point + " cifs rw,vers=3.1.1,uid=0 0 0\n", ""},
      {"srv:/share " + point + " nfs rw,vers=3,nolock,local_lock=all 0 0\n", "nfs nolock"},
      {"srv:/share " + point + " nfs4 rw,vers=4.2,local_lock=none 0 0\n", ""},
      // A local file system mounted later over the share covers it.
      {"srv:/share " + point + " fuse.sshfs rw 0 0\n/dev/sdb1 " + point + " ext4 rw 0 0\n", ""},
      // A share mounted on a folder beside the tree whose name begins as its name does.
      {"srv:/share " + point + "2 fuse.sshfs rw 0 0\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalLocksFileSystem(root + c.mount, (tree + "/").c_str()), c.named) << c.mount;
  // A share mounted above the tree holds it too; a folder that does not exist is not judged.
  const std::string above = "srv:/share / fuse.sshfs rw 0 0\n";
  EXPECT_EQ(LocalLocksFileSystem(above, tree.c_str()), "fuse.sshfs");
  EXPECT_EQ(LocalLocksFileSystem(above, (tree + "/missing").c_str()), "");
}
