#include "ui/accessibility/label_accessible.h"

#include <QAccessibleEvent>
#include <QLabel>
#include <QVariant>

#include "ui/text_layout/label_text_layout.h"
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include "ui/accessibility/announcement.h"
#else
#include "ui/accessibility/notification.h"
#endif

namespace brevalon::accessibility {
namespace {

// What a status says when it empties, kept on the label itself, which
// outlives its accessibles.
constexpr char kSaidWhenEmptyProperty[] = "brevalonSaidWhenEmpty";

}  // namespace

LabelAccessible::LabelAccessible(QLabel* label, QAccessible::Role role)
    : ReadOnlyTextAccessible(label, role) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (role == QAccessible::StatusBar) {
    notification_ = new Notification(label);
    notification_id_ = QAccessible::registerAccessibleInterface(notification_);
  }
#endif
}

// Qt's registry deletes an accessible along with the object it stands for;
// the notification stands for none.
LabelAccessible::~LabelAccessible() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (notification_id_ != 0) {
    QAccessible::deleteAccessibleInterface(notification_id_);
  }
#endif
}

void LabelAccessible::SayWhenEmpty(QLabel* label, const QString& news) {
  label->setProperty(kSaidWhenEmptyProperty, news);
}

// Qt's AT-SPI bridge sends a text update on as the removal of the old text
// and the insertion of the new, the events that carry the text itself.
void LabelAccessible::AnnounceNewText(QLabel* label, const QString& before,
                                      const QString& cause) {
  const QString after = label->text();
  if (after == before) return;
  QAccessibleTextUpdateEvent event(label, 0, LabelTextLayout::ShownText(before),
                                   LabelTextLayout::ShownText(after));
  QAccessible::updateAccessibility(&event);
  auto* accessible = dynamic_cast<LabelAccessible*>(
      QAccessible::queryAccessibleInterface(label));
  if (accessible != nullptr) accessible->TellNews(cause);
}

// A status tells what it shows, or what its emptiness means, after what led
// to it, if that is not what the user just did in plain sight: "Rubber,
// 1,940" for a material chosen in the closed list, which a screen reader
// does not speak. It is news only where the user can see the status, not
// while the window is set up out of sight. An emptied status is announced
// too: a rejected input empties it once its message has closed, and the user
// would otherwise not learn that the result is gone.
void LabelAccessible::TellNews(const QString& cause) const {
  if (role() != QAccessible::StatusBar) return;
  QString news = Label()->text().isEmpty()
                     ? Label()->property(kSaidWhenEmptyProperty).toString()
                     : Shown();
  if (!cause.isEmpty() && !news.isEmpty()) news = cause + ", " + news;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (!news.isEmpty() && Label()->isVisible()) AnnounceNews(Label(), news);
#else
  // Before Qt 6.8 (built for Unix alone): the status's notification child.
  notification_->Tell(news);
  if (!news.isEmpty() && Label()->isVisible()) notification_->Announce();
#endif
}

QLabel* LabelAccessible::Label() const {
  return static_cast<QLabel*>(widget());
}

QString LabelAccessible::Shown() const {
  return LabelTextLayout::ShownText(Label()->text());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
int LabelAccessible::childCount() const {
  return QAccessibleWidget::childCount() + (notification_ != nullptr ? 1 : 0);
}

// The notification comes after the label's own children.
QAccessibleInterface* LabelAccessible::child(int index) const {
  if (notification_ != nullptr && index == QAccessibleWidget::childCount()) {
    return notification_;
  }
  return QAccessibleWidget::child(index);
}

int LabelAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (notification_ != nullptr && child == notification_) {
    return QAccessibleWidget::childCount();
  }
  return QAccessibleWidget::indexOfChild(child);
}
#endif

QString LabelAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Name && Label()->accessibleName().isEmpty()) {
    return Shown();
  }
  return QAccessibleWidget::text(type);
}

// A label that names another control says so, as Qt's own label does.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation match) const {
  auto related = QAccessibleWidget::relations(match);
  QWidget* buddy = Label()->buddy();
  if (buddy != nullptr && match.testFlag(QAccessible::Labelled)) {
    related.append(
        {QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
  }
  return related;
}

QString LabelAccessible::LineNear(int offset, int index, int* start,
                                  int* end) const {
  const LabelTextLayout layout(*Label());
  index += layout.LineOf(offset);
  if (index < 0 || index >= layout.Lines().size()) {
    *start = *end = -1;
    return {};
  }
  const LabelTextLayout::Line& line = layout.Lines()[index];
  *start = line.start;
  *end = line.start + line.length;
  return text(*start, *end);
}

// Lines are the lines the label shows, not its paragraphs.
QString LabelAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start,
    int* end) const {
  if (boundary == QAccessible::LineBoundary) {
    return LineNear(offset, -1, start, end);
  }
  return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start,
                                                    end);
}

QString LabelAccessible::textAfterOffset(int offset,
                                         QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  if (boundary == QAccessible::LineBoundary) {
    return LineNear(offset, 1, start, end);
  }
  return QAccessibleTextInterface::textAfterOffset(offset, boundary, start,
                                                   end);
}

QString LabelAccessible::textAtOffset(int offset,
                                      QAccessible::TextBoundaryType boundary,
                                      int* start, int* end) const {
  if (boundary == QAccessible::LineBoundary) {
    return LineNear(offset, 0, start, end);
  }
  return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
}

QRect LabelAccessible::characterRect(int offset) const {
  const QRect box = LabelTextLayout(*Label()).CharacterRect(offset);
  return QRect(Label()->mapToGlobal(box.topLeft()), box.size());
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const {
  return LabelTextLayout(*Label()).OffsetAt(Label()->mapFromGlobal(point));
}

}  // namespace brevalon::accessibility
