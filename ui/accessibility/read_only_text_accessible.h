#ifndef BREVALON_UI_ACCESSIBILITY_READ_ONLY_TEXT_ACCESSIBLE_H_
#define BREVALON_UI_ACCESSIBILITY_READ_ONLY_TEXT_ACCESSIBLE_H_

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QWidget;

namespace brevalon::accessibility {

// What assistive technology learns of a widget that shows a text it can
// read but neither select nor edit: the text as the widget shows it, in the
// widget's own font and colours. Each kind of widget says what it shows and
// where each character lies.
class ReadOnlyTextAccessible : public QAccessibleWidget,
                               public QAccessibleTextInterface {
 public:
  ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role);

  using QAccessibleWidget::text;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}

  QString text(int start, int end) const override;
  int characterCount() const override;
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int offset, int* start, int* end) const override;

 protected:
  // The text as the widget shows it, line breaks as line feeds.
  virtual QString Shown() const = 0;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_READ_ONLY_TEXT_ACCESSIBLE_H_
