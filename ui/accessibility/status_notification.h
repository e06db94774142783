#ifndef BREVALON_UI_ACCESSIBILITY_STATUS_NOTIFICATION_H_
#define BREVALON_UI_ACCESSIBILITY_STATUS_NOTIFICATION_H_

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>

class QObject;
class QWindow;

namespace brevalon::accessibility {

// How a status tells its news to a screen reader: a notification inside it
// that says what the status shows. A screen reader speaks a change of the
// status's own text only while the status has the focus, which a field that
// shows a result never takes; a notification it speaks as soon as it shows,
// wherever the focus is.
//
// It takes no room on the screen: the status draws the text, and a review
// of the screen finds it there, once.
class StatusNotification : public QAccessibleInterface {
 public:
  // `status` owns it and outlives it.
  explicit StatusNotification(QAccessibleInterface* status);

  // Has assistive technology present the notification now, with the text
  // its status shows.
  void Announce();

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override { return status_; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override {
    return -1;
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
    return nullptr;
  }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QAccessibleInterface* status_;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_STATUS_NOTIFICATION_H_
