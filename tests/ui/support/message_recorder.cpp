#include "tests/ui/support/message_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "tests/ui/support/window_activation.h"

namespace brevalon::testing {

MessageRecorder::MessageRecorder(std::function<QWidget*()> calculator)
    : calculator_(std::move(calculator)) {
  QCoreApplication::instance()->installEventFilter(this);
}

// A box shown is answered as soon as its modal loop runs.
bool MessageRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
    QTimer::singleShot(0, this, &MessageRecorder::Answer);
  }
  return false;
}

QStringList MessageRecorder::Prompts() const {
  QStringList prompts;
  for (const Message& message : messages) prompts << message.text;
  return prompts;
}

void MessageRecorder::Answer() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || box == last_ || !box->isVisible()) return;
  last_ = box;
  // A user answers a box once it is on screen and has the keyboard; on
  // Wayland the compositor activates it only a moment after it shows, and
  // gives the keyboard back to the window below only once it was active.
  WaitUntilActive(box);
  if (last_ == nullptr || !box->isVisible()) return;
  QWidget* calculator = calculator_();
  auto* result =
      calculator ? calculator->findChild<QLabel*>("lblSpeed") : nullptr;
  messages.append({box->text(), box->windowTitle(), box->icon(),
                   box->parentWidget() == calculator &&
                       box->windowModality() == Qt::ApplicationModal,
                   result ? result->text() : QString()});
  if (inspect) inspect(*box);
  if (close_with_enter) {
    QTest::keyClick(box->windowHandle(), Qt::Key_Return);
  } else {
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }
  // The desktop hands the activation back to the window the message was
  // over; the offscreen platform leaves that to the test.
  if (calculator != nullptr) {
    calculator->activateWindow();
    QCoreApplication::processEvents();
  }
}

}  // namespace brevalon::testing
