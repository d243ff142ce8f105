#include "app/shared_tree_check.h"

#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "common/global_state.h"
#include "platform/sys/file_system.h"

// The start-up warning names the data folder that lies on a file system keeping its
// locks to each workstation, and says nothing for the others.
TEST(SharedTreeCheck, WarnsOfATreeWhoseLocksStayOnTheWorkstation) {
  AppTree tree;
  ASSERT_TRUE(CreateFolderTree(_base_patch));
  const std::string local = "/dev/sda1 / ext4 rw 0 0\n";
  EXPECT_TRUE(LocalLocksWarning(local).IsEmpty());
  EXPECT_TRUE(LocalLocksWarning(local + "//srv/share " + tree.folder() + " cifs rw,vers=3.0 0 0\n").IsEmpty());

  const CString warning = LocalLocksWarning(local + "//srv/share " + tree.folder() + " cifs rw,nobrl 0 0\n");
  EXPECT_NE(warning.Find("не передает блокировки файлов другим рабочим местам"), -1) << warning.GetString();
  EXPECT_NE(warning.Find("cifs nobrl"), -1);
  EXPECT_NE(warning.Find(ShownPath(_base_patch)), -1) << "the first folder that lies there";
}
