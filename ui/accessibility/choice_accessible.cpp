#include "ui/accessibility/choice_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace brevalon::accessibility {

ChoiceAccessible::ChoiceAccessible(QComboBox* box)
    : ReadOnlyTextAccessible(box, QAccessible::ComboBox) {}

void ChoiceAccessible::TellChoicesAsText(QComboBox* box) {
  // Qt tells of a new choice as a change of the box's value; a reader of
  // the text hears of it as the removal of the old text and the insertion of
  // the new.
  QObject::connect(
      box, &QComboBox::currentTextChanged, box,
      [box, before = box->currentText()](const QString& after) mutable {
        if (QAccessible::isActive()) {
          QAccessibleTextUpdateEvent event(box, 0, before, after);
          QAccessible::updateAccessibility(&event);
        }
        before = after;
      });
}

QComboBox* ChoiceAccessible::Box() const {
  return static_cast<QComboBox*>(widget());
}

// A box whose text can be typed in reads it from its line edit.
void* ChoiceAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface && Box()->isEditable()) {
    return nullptr;
  }
  return ReadOnlyTextAccessible::interface_cast(type);
}

// As Qt's own combo box: it can be opened, and is while its list shows.
QAccessible::State ChoiceAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.expanded = Box()->view()->isVisible();
  state.editable = Box()->isEditable();
  return state;
}

// The chosen item is the box's value, and the name is the caption, on every
// platform. (Qt's own combo box is named by its value on Unix, which Orca 48
// reads after the caption: "Material Type ABS combo box ABS".)
QString ChoiceAccessible::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Value:
      return Shown();
    default:
      return QAccessibleWidget::text(type);
  }
}

// Its children are the list it opens and, where its text can be typed in,
// its line edit, in Qt's order.
int ChoiceAccessible::childCount() const { return Box()->isEditable() ? 2 : 1; }

QAccessibleInterface* ChoiceAccessible::child(int index) const {
  if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
  if (index == 1 && Box()->isEditable()) {
    return QAccessible::queryAccessibleInterface(Box()->lineEdit());
  }
  return nullptr;
}

int ChoiceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  if (child->object() == Box()->view()) return 0;
  if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
  return -1;
}

// The list lies outside the box: the line edit is the one child inside it.
QAccessibleInterface* ChoiceAccessible::childAt(int x, int y) const {
  if (!Box()->isEditable()) return nullptr;
  const QLineEdit* edit = Box()->lineEdit();
  const QRect area(edit->mapToGlobal(QPoint(0, 0)), edit->size());
  return area.contains(x, y) ? child(1) : nullptr;
}

// The box is its line edit's focus proxy: the edit holds the text typed.
QAccessibleInterface* ChoiceAccessible::focusChild() const {
  return Box()->isEditable() ? child(1) : nullptr;
}

QStringList ChoiceAccessible::actionNames() const {
  return {showMenuAction(), pressAction()};
}

// Either opens the list, or closes it where it is open.
void ChoiceAccessible::doAction(const QString& action_name) {
  if (action_name != showMenuAction() && action_name != pressAction()) return;
  if (Box()->view()->isVisible()) {
    Box()->hidePopup();
  } else {
    Box()->showPopup();
  }
}

QStringList ChoiceAccessible::keyBindingsForAction(
    const QString& /*action_name*/) const {
  return {};
}

QString ChoiceAccessible::Shown() const { return Box()->currentText(); }

QRect ChoiceAccessible::TextField() const {
  QStyleOptionComboBox option;
  option.initFrom(Box());
  option.editable = false;
  option.frame = Box()->hasFrame();
  option.currentText = Box()->currentText();
  return Box()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                        QStyle::SC_ComboBoxEditField, Box());
}

// The chosen item is drawn on one line, from the left of the text field and
// centred in its height.
QRect ChoiceAccessible::characterRect(int offset) const {
  const QString shown = Shown();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(Box()->font());
  const QRect field = TextField();
  const QRect box(field.left() + metrics.horizontalAdvance(shown.left(offset)),
                  field.top() + (field.height() - metrics.height()) / 2,
                  metrics.horizontalAdvance(shown.at(offset)),
                  metrics.height());
  return QRect(Box()->mapToGlobal(box.topLeft()), box.size());
}

int ChoiceAccessible::offsetAtPoint(const QPoint& point) const {
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (characterRect(offset).contains(point)) return offset;
  }
  return -1;
}

}  // namespace brevalon::accessibility
