// Qt's own dialogs speak Russian: the layer loads Qt's Russian translation.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/win/test_driver.h"

namespace {

TEST(QtTranslation, TheFileDialogTakesItsTextsFromTheRussianTranslation) {
  WinTestDriver driver;
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
