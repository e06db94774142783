#include "ui/accessibility/accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QVariant>

#include "ui/accessibility/accessible_introduction.h"
#include "ui/accessibility/choice_accessible.h"
#include "ui/accessibility/label_accessible.h"

namespace brevalon::accessibility {
namespace {

// How a marked widget is read.
enum class Reading { kText, kStatus, kChoice };

// The reading a widget is marked with, kept on the widget itself so that it
// goes with it.
constexpr char kReadingProperty[] = "brevalonAccessibleReading";

// Qt makes a widget's accessible when assistive technology first asks for
// it, by asking each installed factory in turn, and again whenever the
// accessible was dropped (as the introduction of a window's controls drops
// them). A factory is the one way Qt offers to supply an accessible of one's
// own for a widget of a Qt class; factories are process-wide by design, so
// this one tells the marked widgets apart by the property they carry.
QAccessibleInterface* CreateForMarkedWidget(const QString& /*class_name*/,
                                            QObject* object) {
  const QVariant reading = object->property(kReadingProperty);
  if (!reading.isValid()) return nullptr;
  switch (static_cast<Reading>(reading.toInt())) {
    case Reading::kText:
      return new LabelAccessible(static_cast<QLabel*>(object),
                                 QAccessible::StaticText);
    case Reading::kStatus:
      return new LabelAccessible(static_cast<QLabel*>(object),
                                 QAccessible::StatusBar);
    case Reading::kChoice:
      return new ChoiceAccessible(static_cast<QComboBox*>(object));
  }
  return nullptr;
}

// Qt asks the factory installed last first, and QApplication installs the
// factory of Qt's own widget accessibles as it starts; a widget is marked
// after that, so installing the factory with each mark puts it ahead of
// Qt's. Qt installs a factory once however often it is asked to.
void Mark(QWidget* widget, Reading reading) {
  QAccessible::installFactory(&CreateForMarkedWidget);
  widget->setProperty(kReadingProperty, static_cast<int>(reading));
}

}  // namespace

void ReadLabelAsText(QLabel* label) { Mark(label, Reading::kText); }

void ReadLabelAsStatus(QLabel* label) { Mark(label, Reading::kStatus); }

void ReadChoiceAsText(QComboBox* box) {
  Mark(box, Reading::kChoice);
  ChoiceAccessible::TellChoicesAsText(box);
}

void IntroduceControlsOnEachShow(QWidget* window) {
  new AccessibleIntroduction(window);
}

void AnnounceNewText(QLabel* label, const QString& before) {
  LabelAccessible::AnnounceNewText(label, before);
}

}  // namespace brevalon::accessibility
