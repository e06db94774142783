#ifndef BREVALON_TESTS_UI_SUPPORT_MESSAGE_RECORDER_H_
#define BREVALON_TESTS_UI_SUPPORT_MESSAGE_RECORDER_H_

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace brevalon::testing {

// The message boxes shown while it lives: each is read, then closed at once
// with its OK button the way the user would, by mouse or by keyboard with
// Enter.
class MessageRecorder : public QObject {
 public:
  struct Message {
    QString text;
    QString title;
    QMessageBox::Icon icon;
    bool modal_over_calculator;
    QString result_while_open;  // what the calculator's result field showed
  };

  // `calculator` gives the loaded calculator window, or null.
  explicit MessageRecorder(std::function<QWidget*()> calculator);

  QStringList Prompts() const;

  QList<Message> messages;
  bool close_with_enter = false;
  // Called with each message box while it is open, before it is closed.
  std::function<void(QMessageBox&)> inspect;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer();

  std::function<QWidget*()> calculator_;
  QPointer<QMessageBox> last_;
};

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_MESSAGE_RECORDER_H_
