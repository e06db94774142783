/*
 * Wraps Qt 6.8's announcement event: Announce builds the event for the source object, sets its
 * politeness and hands it to QAccessible::updateAccessibility; AnnounceNews sends it polite,
 * AnnounceOpening assertive.
 */
#include "ui/accessibility/announcement.h"

#include <QAccessible>
#include <QString>

namespace brevalon::accessibility {
namespace {

void Announce(QObject* source, const QString& text,
              QAccessible::AnnouncementPoliteness politeness) {
  QAccessibleAnnouncementEvent event(source, text);
  event.setPoliteness(politeness);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void AnnounceNews(QObject* source, const QString& news) {
  Announce(source, news, QAccessible::AnnouncementPoliteness::Polite);
}

void AnnounceOpening(QObject* source, const QString& what) {
  Announce(source, what, QAccessible::AnnouncementPoliteness::Assertive);
}

}  // namespace brevalon::accessibility
