#include "ui/accessibility/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QVariant>

#include "ui/accessibility/choice_accessible.h"
#include "ui/accessibility/label_accessible.h"
#include "ui/accessibility/line_edit_accessible.h"
#ifdef Q_OS_WIN
#include "ui/accessibility/bridge_event_filter_win.h"
#include "ui/accessibility/window_opening_win.h"
#elif QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/opening_watcher.h"
#else
#include "ui/accessibility/menu_announcement.h"
#endif
#ifdef Q_OS_UNIX
#include "ui/accessibility/accessible_introduction.h"
#endif

namespace brevalon::accessibility {
namespace {

// How a marked widget is read.
enum class Reading { kText, kStatus, kChoice, kLineEdit };

// The reading a widget is marked with, kept on the widget itself so that it
// goes with it.
constexpr char kReadingProperty[] = "brevalonAccessibleReading";

// A widget is asked for its accessible also while it is being destroyed,
// as it gives up the focus, when it is a plain QWidget already: only a widget
// still of the class its mark is for gets an accessible of this folder,
// which would otherwise read a half-destroyed widget.
template <typename Widget, typename Accessible, typename... Arguments>
QAccessibleInterface* CreateWhileStill(QObject* object,
                                       Arguments... arguments) {
  auto* widget = qobject_cast<Widget*>(object);
  return widget == nullptr ? nullptr : new Accessible(widget, arguments...);
}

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
      return CreateWhileStill<QLabel, LabelAccessible>(object,
                                                       QAccessible::StaticText);
    case Reading::kStatus:
      return CreateWhileStill<QLabel, LabelAccessible>(object,
                                                       QAccessible::StatusBar);
    case Reading::kChoice:
      return CreateWhileStill<QComboBox, ChoiceAccessible>(object);
    case Reading::kLineEdit:
      return CreateWhileStill<QLineEdit, LineEditAccessible>(object);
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

// A widget that has told assistive technology of itself before it could be
// marked (a combo box's line edit, a combo box made editable): whatever
// accessible Qt made of it then is dropped, for the factory to make one of
// class `Accessible`.
template <typename Accessible>
void MarkAfresh(QWidget* widget, Reading reading) {
  Mark(widget, reading);
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
  if (made != nullptr && dynamic_cast<Accessible*>(made) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

// Orca names no menu it enters ("About." alone for the Help menu): a menu is
// announced by its name as it opens, "Help menu", through Qt's announcement
// event from Qt 6.8 on, and before it through a notification where AT-SPI
// reads it. UI Automation clients are told that the menu opened instead,
// which Qt's bridge does not tell them, and which is how Windows' own menus
// tell them: a screen reader names the menu from it, so an announcement
// would say the name twice.
void AnnounceWhenOpened(QMenu* menu) {
#ifdef Q_OS_WIN
  RaiseOpeningWhenShown(menu);
#elif QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  new OpeningWatcher(menu, [menu] {
    AnnounceOpening(menu, menu->accessibleName() + " menu");
  });
#else
  MenuAnnouncement::AnnounceWhenOpened(menu);
#endif
}

}  // namespace

void ReadLabelAsText(QLabel* label) { Mark(label, Reading::kText); }

void ReadLabelAsStatus(QLabel* label, const QString& said_when_empty) {
  Mark(label, Reading::kStatus);
  LabelAccessible::SayWhenEmpty(label, said_when_empty);
}

void ReadChoiceAsText(QComboBox* box) {
  Mark(box, Reading::kChoice);
  ChoiceAccessible::TellChoicesAsText(box);
}

// Orca 48 reads a combo box's name after its caption, and Qt's own is named
// by its text on Unix: "Laser Power (Watts) 240 editable combo box 240".
// On Windows Qt's own is named by its caption, but it looks for its line
// edit at a point of the screen as if the point were the edit's own (Qt
// 6.8.2 still), so a reader exploring the window by the mouse or by touch
// found the box without its edit.
void NameEditableChoiceByCaption(QComboBox* box) {
  MarkAfresh<ChoiceAccessible>(box, Reading::kChoice);
}

// A line edit that a combo box makes for itself has told assistive
// technology of itself before it can be marked.
void ReadLineEditWhole(QLineEdit* edit) {
  MarkAfresh<LineEditAccessible>(edit, Reading::kLineEdit);
}

// Qt names a menu by its window title, which a menu of a menu bar does not
// have: its title is what the menu bar shows.
void NameMenusAfterTitles(QMenuBar* bar) {
  for (const QAction* action : bar->actions()) {
    QMenu* menu = action->menu();
    if (menu == nullptr) continue;
    // The text a toolbar would show for it: the title without the access
    // key's mark ("&Help" reads "Help", "&&" reads "&").
    menu->setAccessibleName(action->iconText());
    AnnounceWhenOpened(menu);
  }
}

// Qt's AT-SPI bridge tells of a dialog as it shows; its UI Automation bridge
// does not, and a UI Automation client is told that it opened as Windows'
// own dialogs tell it. Orca 48 reads no dialog's description as it opens
// (Orca 43 did): from Qt 6.8 on, the description is announced once the
// dialog is activated, after Orca has read the dialog. A UI Automation
// screen reader reads the description with the dialog it was told of (Qt
// 6.8's bridge hands it out as the full description), so it is not
// announced there, where it would be said twice.
void TellWhenDialogOpens(QDialog* dialog) {
#ifdef Q_OS_WIN
  RaiseOpeningWhenShown(dialog);
  FilterBridgeEvents();
#elif QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  new OpeningWatcher(
      dialog,
      [dialog] {
        if (!dialog->accessibleDescription().isEmpty()) {
          AnnounceNews(dialog, dialog->accessibleDescription());
        }
      },
      OpeningWatcher::Moment::kActivated);
#else
  Q_UNUSED(dialog);
#endif
}

// The AT-SPI bridge's gap; UI Automation asks for what a control is each
// time a client wants to know.
void IntroduceControlsOnEachShow(QWidget* window) {
#ifdef Q_OS_UNIX
  new AccessibleIntroduction(window);
#else
  Q_UNUSED(window);
#endif
}

// Orca (48) keeps the caption it read a control by until the window's tree
// changes, so the thickness box was read by its caption for layers after
// airbag material and back. Introduced afresh, under a new identity, the
// control is read by its new caption; nothing else asks for it meanwhile.
void RenameAfterCaption(QWidget* control, const QLabel& caption) {
  if (control->accessibleName() == caption.text()) return;
  control->setAccessibleName(caption.text());
#ifdef Q_OS_UNIX
  if (QAccessible::isActive()) AccessibleIntroduction::IntroduceAfresh(control);
#endif
}

void AnnounceNewText(QLabel* label, const QString& before,
                     const QString& cause) {
  LabelAccessible::AnnounceNewText(label, before, cause);
}

}  // namespace brevalon::accessibility
