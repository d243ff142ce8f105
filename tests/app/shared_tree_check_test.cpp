#include "app/shared_tree_check.h"

#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"

// The start-up warning names the data folder that lies on a file system keeping its
// locks to each workstation, says that the locks hold and how long a workstation that
// ends holding one delays the others, and says nothing for the other file systems.
TEST(SharedTreeCheck, WarnsOfATreeWhoseLocksStayOnTheWorkstation) {
  AppTree tree;
  ASSERT_TRUE(CreateFolderTree(_base_patch));
  std::string point = tree.folder();
  if (point.back() == '/') point.pop_back();
  const std::string local = "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
  const auto share = [&](const char* type, const char* options) {
    return local + "30 20 0:50 / " + point + " rw - " + type + " //srv/share " + options + "\n";
  };
  EXPECT_TRUE(LocalLocksWarning(local).IsEmpty());
  EXPECT_TRUE(LocalLocksWarning(share("cifs", "rw,vers=3.0")).IsEmpty());

  const CString warning = LocalLocksWarning(share("cifs", "rw,nobrl"));
  EXPECT_NE(warning.Find("не передает блокировки файлов другим рабочим местам"), -1) << warning.GetString();
  EXPECT_NE(warning.Find("Программа блокирует общие файлы и в ней"), -1);
  EXPECT_NE(warning.Find("на время до 31 с"), -1) << "the lease and the second of its check";
  EXPECT_NE(warning.Find("cifs nobrl"), -1);
  EXPECT_NE(warning.Find(ShownPath(_base_patch)), -1) << "the first folder that lies there";
  EXPECT_NE(LocalLocksWarning(share("fuse.smbnetfs", "rw")).Find("fuse.smbnetfs"), -1);
}
