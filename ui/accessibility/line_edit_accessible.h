#ifndef BREVALON_UI_ACCESSIBILITY_LINE_EDIT_ACCESSIBLE_H_
#define BREVALON_UI_ACCESSIBILITY_LINE_EDIT_ACCESSIBLE_H_

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>
#include <QString>

class QLineEdit;

namespace brevalon::accessibility {

// What assistive technology learns of a line edit: what Qt's own line edit
// offers (its value, its editable and selectable text), and one run of text
// attributes over the whole text, as every character has the box's font.
// Qt's own (QAccessibleLineEdit) reports a run of no characters at each
// offset, and a screen reader that splits a text by its runs speaks a piece
// of the value as the box takes the focus: "0.01" for 0.010, "9" for 99,
// nothing for a single digit. Qt's own is private to Qt, so this one offers
// all of it again, from QLineEdit's public functions.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text type, const QString& text) override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                           int* start, int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                          int* start, int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  QLineEdit* Edit() const;
  // Offset -2 stands for the cursor's.
  int Resolved(int offset) const;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_LINE_EDIT_ACCESSIBLE_H_
