#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "platform/office/office_process.h"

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
