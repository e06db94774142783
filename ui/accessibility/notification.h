#ifndef BREVALON_UI_ACCESSIBILITY_NOTIFICATION_H_
#define BREVALON_UI_ACCESSIBILITY_NOTIFICATION_H_

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QString>

class QObject;
class QWindow;

namespace brevalon::accessibility {

// How a widget tells news to a screen reader wherever the focus is: a
// notification inside the widget, which a screen reader speaks as soon as it
// shows. A screen reader speaks a change of a widget's own text only while
// the widget has the focus, which a field that shows a result never takes,
// and names no menu it enters (see menu_announcement.h).
//
// It takes no room on the screen: what it says is drawn, if at all, by the
// widget, and a review of the screen finds it there, once.
class Notification : public QAccessibleInterface {
 public:
  // A notification inside whichever accessible `owner` has at the time: Qt
  // drops a widget's accessible and makes a new one (as the introduction of
  // a window's controls does). `owner` outlives it.
  explicit Notification(QObject* owner);

  // Says `news` from now on, and tells assistive technology so.
  void Tell(const QString& news);
  // Has assistive technology present the notification now.
  void Announce();

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override {
    return -1;
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
    return nullptr;
  }
  // Its name is the news last told; until then, its owner's name.
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override;

 private:
  QPointer<QObject> owner_;
  QString news_;
  bool told_ = false;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_NOTIFICATION_H_
