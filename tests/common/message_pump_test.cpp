/*
 * Checks that PumpPendingMessages pumps the user interface once and returns 1.
 */
#include "common/message_pump.h"

#include <gtest/gtest.h>

#include "test_support.h"

TEST(MessagePump, PumpsThroughUserInterfaceAndGivesOne) {
  MessageRecorder ui;
  EXPECT_EQ(PumpPendingMessages(), 1);
  EXPECT_EQ(ui.pumps, 1);
}
