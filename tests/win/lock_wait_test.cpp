// A wait for a lock that another holds keeps the windows painted and the timers running,
// with the wait cursor, but leaves the user's clicks for after it: a second click cannot
// enter a handler that is still waiting in the first.

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "common/file_lock.h"
#include "platform/ui_services.h"
#include "platform/win/test_driver.h"
#include "platform/win/window_layer.h"
#include "test_support.h"

namespace {

// A click as the window system delivers it: queued, press and release, at the middle of
// the button.
void QueueClick(QPushButton& button) {
  QWindow* window = button.window()->windowHandle();
  const QPointF at = button.mapTo(button.window(), button.rect().center());
  const QPointF global = button.mapToGlobal(button.rect().center());
  QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                           QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                           QEvent::MouseButtonRelease);
}

}  // namespace

TEST(LockWait, AClickDuringTheWaitComesAfterIt) {
  WinTestDriver driver;
  UiServices* previous = SetUiServices(nullptr);
  InitWindowLayer();
  TempDir dir;
  const std::string lockPath = dir.file("list.xml_lock");
  FileLock held;
  ASSERT_TRUE(held.TryLockNamed(lockPath.c_str(), "Иванова"));

  QPushButton button("Сохранить");
  button.resize(120, 30);
  button.show();
  int clicks = 0, depth = 0, deepest = 0, ticks = 0;
  bool waitCursor = false;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    deepest = std::max(deepest, ++depth);
    if (++clicks == 1) {
      // The second click comes while the first waits; a timer keeps running meanwhile.
      QTimer::singleShot(20, [&] { QueueClick(button); });
      QTimer::singleShot(40, [&] {
        ++ticks;
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      });
      FileLock waiting;
      EXPECT_FALSE(waiting.WaitLockNamed(lockPath.c_str(), "Петрова", 300, false));
      EXPECT_TRUE(waiting.HeldByOther());
    }
    --depth;
  });
  QueueClick(button);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (clicks < 2 && std::chrono::steady_clock::now() < until) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(clicks, 2) << "the click made during the wait is handled after it";
  EXPECT_EQ(deepest, 1) << "a click entered the handler that was waiting";
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  held.Unlock();
  SetUiServices(previous);
}
