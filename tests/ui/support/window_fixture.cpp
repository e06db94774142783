#include "tests/ui/support/window_fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "tests/ui/support/offscreen_platform.h"

namespace brevalon::testing {

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() { End(); }

void WindowFixture::Start() {
  ShowGreeting();
  QVERIFY(QTest::qWaitFor([this] { return Calculator() != nullptr; }));
}

void WindowFixture::ShowGreeting() {
  QuietenOffscreenPlatform();
  End();
  flow_ = std::make_unique<WindowFlow>();
  messages_ = std::make_unique<MessageRecorder>(
      [flow = flow_.get()] { return flow->Calculator(); });
  flow_->Start();
}

void WindowFixture::PressOk() {
  QVERIFY(About() != nullptr);
  auto* ok = About()->findChild<QPushButton*>("cmdOK");
  QVERIFY(ok != nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

void WindowFixture::PassGreeting() {
  PressOk();
  QVERIFY(Calculator() != nullptr);
  QVERIFY(QTest::qWaitForWindowActive(Calculator()));
}

void WindowFixture::End() {
  messages_.reset();
  flow_.reset();
  FlushDeletes();
}

void WindowFixture::PressKey(Qt::Key key,
                             Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(Calculator()->windowHandle(), key, modifiers);
}

void WindowFixture::FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brevalon::testing
