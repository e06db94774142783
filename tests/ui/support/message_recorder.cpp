#include "tests/ui/support/message_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <utility>

namespace brevalon::testing {

MessageRecorder::MessageRecorder(std::function<QWidget*()> calculator)
    : calculator_(std::move(calculator)) {
  connect(&poll_, &QTimer::timeout, this, &MessageRecorder::Poll);
  poll_.start(5);
}

QStringList MessageRecorder::Prompts() const {
  QStringList prompts;
  for (const Message& message : messages) prompts << message.text;
  return prompts;
}

void MessageRecorder::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || box == last_ || !box->isVisible()) return;
  last_ = box;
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
