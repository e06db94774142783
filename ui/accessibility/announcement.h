#ifndef BREVALON_UI_ACCESSIBILITY_ANNOUNCEMENT_H_
#define BREVALON_UI_ACCESSIBILITY_ANNOUNCEMENT_H_

class QObject;
class QString;

// Built against Qt 6.8 and later, whose announcement event a screen reader
// speaks wherever the focus is: the AT-SPI bridge sends it as the
// object:announcement signal, the UI Automation bridge raises it as a
// notification event (kind Other; processing ImportantAll where assertive,
// All where polite).
namespace brevalon::accessibility {

// News that follows what the user just did: a new or emptied result
// ("Acrylic, 8,286", "No result"). Polite: a screen reader is then still
// saying what the same key press did where the focus is (the material just
// chosen, the box the focus came back to), and polite news waits for it
// instead of cutting it off. No announcement of this program is dropped for
// a newer one, so a reader hears each result, in order.
void AnnounceNews(QObject* source, const QString& news);

// What has just opened and now takes the focus ("Help menu"). Assertive: the
// user asked for it, whatever a screen reader was still saying of the focus
// before is stale, and the name has to come before the first item, which
// the reader speaks as the focus moves there.
void AnnounceOpening(QObject* source, const QString& what);

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_ANNOUNCEMENT_H_
