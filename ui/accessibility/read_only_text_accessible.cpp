/*
 * Gives a widget's accessible a read-only text interface over the string a subclass's Shown()
 * returns. Text, character count and ranges are all cut from that string; no selection ever exists
 * and the cursor stays at 0. The whole text forms one run of attributes. interface_cast hands out
 * the text interface so assistive technology can ask for it.
 */
#include "ui/accessibility/read_only_text_accessible.h"

#include <QWidget>

namespace brevalon::accessibility {

ReadOnlyTextAccessible::ReadOnlyTextAccessible(QWidget* widget,
                                               QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void ReadOnlyTextAccessible::selection(int /*index*/, int* start,
                                       int* end) const {
  *start = 0;
  *end = 0;
}

QString ReadOnlyTextAccessible::text(int start, int end) const {
  // QString::mid clamps a range past the end: text(3, 99) on "abc12" is mid(3, 96), which gives
  // "12".
  return Shown().mid(start, end - start);
}

int ReadOnlyTextAccessible::characterCount() const {
  return static_cast<int>(Shown().size());
}

// Every character has the widget's own font and colours.
QString ReadOnlyTextAccessible::attributes(int /*offset*/, int* start,
                                           int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}

}  // namespace brevalon::accessibility
