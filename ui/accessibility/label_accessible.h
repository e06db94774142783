#ifndef BREVALON_UI_ACCESSIBILITY_LABEL_ACCESSIBLE_H_
#define BREVALON_UI_ACCESSIBILITY_LABEL_ACCESSIBLE_H_

#include <QAccessible>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/accessibility/read_only_text_accessible.h"

class QLabel;

namespace brevalon::accessibility {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
class Notification;
#endif

// What assistive technology learns of a plain-text label that says more than
// a caption: its name is the text it shows, each line break as a line feed,
// and its text can be read by character, word and shown line, where it is
// painted. Qt's own label offers the name alone, which a screen reader's
// review of the window passes over, and keeps lone carriage returns in it.
// A label read as a status bar announces its news: through Qt's announcement
// event from Qt 6.8 on (the Windows build's Qt); before it, through a
// notification child of its own, which AT-SPI reads.
class LabelAccessible : public ReadOnlyTextAccessible {
 public:
  LabelAccessible(QLabel* label, QAccessible::Role role);
  ~LabelAccessible() override;

  // Has a status announce `news` when its text empties.
  static void SayWhenEmpty(QLabel* label, const QString& news);
  // Tells assistive technology that the label's text has just changed from
  // `before`, with the events a screen reader reads a change of text from.
  // A status on screen also has its new text announced, after `cause` where
  // one is given.
  static void AnnounceNewText(QLabel* label, const QString& before,
                              const QString& cause);

  using ReadOnlyTextAccessible::text;
  QString text(QAccessible::Text type) const override;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
#endif
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start, int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start, int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

 protected:
  QString Shown() const override;

 private:
  QLabel* Label() const;
  // Has the status announce its new text, after `cause`; nothing for other
  // labels.
  void TellNews(const QString& cause) const;
  // The shown line `index` lines away from the one holding `offset`.
  QString LineNear(int offset, int index, int* start, int* end) const;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // A status's notification, owned through Qt's registry of accessibles,
  // which hands it out by `notification_id_`; none for other labels.
  Notification* notification_ = nullptr;
  QAccessible::Id notification_id_ = 0;
#endif
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_LABEL_ACCESSIBLE_H_
