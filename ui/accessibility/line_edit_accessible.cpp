#include "ui/accessibility/line_edit_accessible.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <QVariant>

namespace brevalon::accessibility {
namespace {

// Offset -2 asks for the text around the cursor.
constexpr int kCursorOffset = -2;

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::Edit() const {
  return static_cast<QLineEdit*>(widget());
}

int LineEditAccessible::Resolved(int offset) const {
  return offset == kCursorOffset ? cursorPosition() : offset;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) {
    return static_cast<QAccessibleTextInterface*>(this);
  }
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

// The value is the text as shown, so a password box shows no password; a
// value is set only where the box's validator takes it.
QString LineEditAccessible::text(QAccessible::Text type) const {
  QString text;
  if (type == QAccessible::Value) text = Edit()->displayText();
  if (text.isEmpty()) text = QAccessibleWidget::text(type);
#ifdef Q_OS_WIN
  // Qt's UI Automation bridge puts the focus of an editable combo box on
  // its edit, which has no caption of its own: a screen reader would meet
  // an edit without a name. The box's name is the edit's there.
  if (text.isEmpty() && type == QAccessible::Name) {
    if (const auto* box = qobject_cast<const QComboBox*>(Edit()->parent())) {
      text = box->accessibleName();
    }
  }
#endif
  if (text.isEmpty() && type == QAccessible::Description) {
    text = Edit()->placeholderText();
  }
  return text;
}

void LineEditAccessible::setText(QAccessible::Text type, const QString& text) {
  if (type != QAccessible::Value) {
    QAccessibleWidget::setText(type, text);
    return;
  }
  if (const QValidator* validator = Edit()->validator()) {
    QString checked = text;
    int position = 0;
    if (validator->validate(checked, position) != QValidator::Acceptable) {
      return;
    }
  }
  Edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.readOnly = Edit()->isReadOnly();
  state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

void LineEditAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0 || !Edit()->hasSelectedText()) return;
  *start = Edit()->selectionStart();
  *end = *start + Edit()->selectionLength();
}

int LineEditAccessible::selectionCount() const {
  return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int start, int end) {
  setSelection(0, start, end);
}

void LineEditAccessible::removeSelection(int index) {
  if (index == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int index, int start, int end) {
  if (index == 0) Edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const {
  return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
  Edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int start, int end) const {
  if (start > end) return {};
  return Edit()->displayText().mid(start, end - start);
}

QString LineEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start,
    int* end) const {
  return QAccessibleTextInterface::textBeforeOffset(Resolved(offset), boundary,
                                                    start, end);
}

QString LineEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundary, int* start,
    int* end) const {
  return QAccessibleTextInterface::textAfterOffset(Resolved(offset), boundary,
                                                   start, end);
}

QString LineEditAccessible::textAtOffset(int offset,
                                         QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  return QAccessibleTextInterface::textAtOffset(Resolved(offset), boundary,
                                                start, end);
}

int LineEditAccessible::characterCount() const {
  return static_cast<int>(Edit()->displayText().size());
}

// The box lays its one line out from where it scrolled it to, which it
// tells input methods only as the box around the cursor, padded evenly on
// both sides: each character lies as far from the cursor as the text between
// them is wide.
QRect LineEditAccessible::characterRect(int offset) const {
  const QString shown = Edit()->displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(Edit()->font());
  const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const int left =
      cursor.left() + cursor.width() / 2 +
      metrics.horizontalAdvance(shown.left(offset)) -
      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
  const QRect box(left, cursor.top(),
                  metrics.horizontalAdvance(shown.at(offset)), cursor.height());
  return QRect(Edit()->mapToGlobal(box.topLeft()), box.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int start, int end) {
  Edit()->setCursorPosition(end);
  Edit()->setCursorPosition(start);
}

// Every character has the box's own font and colours: one run, the whole
// text.
QString LineEditAccessible::attributes(int /*offset*/, int* start,
                                       int* end) const {
  *start = 0;
  *end = characterCount();
  return {};
}

void LineEditAccessible::deleteText(int start, int end) {
  Edit()->setText(Edit()->text().remove(start, end - start));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
  Edit()->setText(Edit()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int start, int end, const QString& text) {
  Edit()->setText(Edit()->text().replace(start, end - start, text));
}

}  // namespace brevalon::accessibility
