#ifndef BREVALON_UI_ACCESSIBILITY_CHOICE_ACCESSIBLE_H_
#define BREVALON_UI_ACCESSIBILITY_CHOICE_ACCESSIBLE_H_

#include <QAccessible>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "ui/accessibility/read_only_text_accessible.h"

class QComboBox;

namespace brevalon::accessibility {

// What assistive technology learns of a drop-down list: what Qt's own combo
// box offers (its list, opening and closing it, whether it is open, its
// value), named by its caption. Where its text cannot be typed in, the
// chosen item is a text that can be read where it is shown: a screen reader
// speaks a combo box's value from its text, and Qt's own offers one only
// where the text can be typed in, so the list of materials was announced
// without the material. Where it can, the text is its line edit's, its
// second child, which has the focus, as in Qt's own.
class ChoiceAccessible : public ReadOnlyTextAccessible {
 public:
  explicit ChoiceAccessible(QComboBox* box);

  // Has assistive technology hear of each new choice in `box` as a change
  // of its text.
  static void TellChoicesAsText(QComboBox* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  using ReadOnlyTextAccessible::text;
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QStringList keyBindingsForAction(const QString& action_name) const override;

  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

 protected:
  QString Shown() const override;

 private:
  QComboBox* Box() const;
  // Where the box draws the chosen item's text, in the box's coordinates.
  QRect TextField() const;
};

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_CHOICE_ACCESSIBLE_H_
