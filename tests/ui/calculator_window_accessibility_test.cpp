// What assistive technology learns of the windows: the inputs are named
// after their captions and read whole, the result field is a status read by
// the result it shows, with a notification that says it (and what led to
// it), the menus are named as they read, and the About box's texts read as
// shown, its version also in its description.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegion>
#include <QTest>
#include <tuple>
#include <utility>

#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"
#include "ui/about_box.h"

namespace brevalon {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The announcements Qt hands the platform's bridge while one of these is
// alive, recorded by an update handler in the bridge's place (the offscreen
// platform has none): from Qt 6.8 on, each is an announcement event, on
// every platform.
class HeardAnnouncements {
 public:
  using Politeness = QAccessible::AnnouncementPoliteness;
  using Heard = std::tuple<QObject*, QString, Politeness>;

  HeardAnnouncements() {
    heard_.clear();
    QAccessible::installUpdateHandler(&Hear);
    QAccessible::setActive(true);
  }
  ~HeardAnnouncements() {
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(nullptr);
  }
  HeardAnnouncements(const HeardAnnouncements&) = delete;
  HeardAnnouncements& operator=(const HeardAnnouncements&) = delete;

  // What was announced since the last call, and taken away.
  static QList<Heard> Take() { return std::exchange(heard_, {}); }
  // Whether anything was announced since.
  static bool Any() { return !heard_.isEmpty(); }

 private:
  static void Hear(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Announcement) return;
    const auto* announcement =
        static_cast<QAccessibleAnnouncementEvent*>(event);
    heard_.append(
        {event->object(), announcement->message(), announcement->politeness()});
  }

  static inline QList<Heard> heard_;
};

// What the result field has announced since the last look: one polite
// announcement event.
#define COMPARE_ANNOUNCED(result, expected)  \
  QCOMPARE(HeardAnnouncements::Take(),       \
           QList<HeardAnnouncements::Heard>( \
               {{result, expected, HeardAnnouncements::Politeness::Polite}}))
#else
// Before Qt 6.8 there is no announcement event to hear: news is what the
// result field's notification says, where AT-SPI reads it; on Windows it
// was a value change, heard in the session under Wine.
class HeardAnnouncements {
 public:
  HeardAnnouncements() {}
  static void Take() {}
};
#ifdef Q_OS_UNIX
#define COMPARE_ANNOUNCED(result, expected) \
  QCOMPARE(Accessible(result)->child(0)->text(QAccessible::Name), expected)
#else
#define COMPARE_ANNOUNCED(result, expected)
#endif
#endif

// The names of the controls that label `object` for a screen reader.
QStringList LabelledBy(QObject* object) {
  QStringList names;
  for (const auto& [label, relation] :
       Accessible(object)->relations(QAccessible::Label)) {
    names << label->object()->objectName();
  }
  return names;
}

// The whole text a screen reader reads from `object`.
QString ReadText(QObject* object) {
  QAccessibleTextInterface* text = Accessible(object)->textInterface();
  return text == nullptr ? QString("(no text)")
                         : text->text(0, text->characterCount());
}

// The text by the lines a screen reader steps through.
QStringList ReadLines(QObject* object) {
  QAccessibleTextInterface* text = Accessible(object)->textInterface();
  QStringList lines;
  int offset = 0;
  while (offset < text->characterCount()) {
    int start = 0;
    int end = 0;
    lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start,
                                &end);
    if (start != offset || end <= offset) return lines << "(stuck)";
    offset = end;
  }
  return lines;
}

}  // namespace

class CalculatorWindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void inputsAreNamedAfterTheirCaptions_data();
  void inputsAreNamedAfterTheirCaptions();
  void resultIsAStatusReadByItsNumber();
  void thicknessNameAndResultFollowTheCalculation();
  void emptiedResultIsAnnounced();
  void editsReadTheirWholeTextAsOneRun_data();
  void editsReadTheirWholeTextAsOneRun();
  void descriptionsSayWhatTheirTextsLeaveOut();
  void menusAreNamedAsTheirTitlesRead();
  void focusLandsOnNamedElements_data();
  void focusLandsOnNamedElements();
  void messagesReadAsDialogs_data();
  void messagesReadAsDialogs();
  void materialListOpensAsAList();
  void powerBoxHoldsItsLineEdit();
  void aboutBoxAnnouncesItsVersion();
  void aboutTextsReadAsShown_data();
  void aboutTextsReadAsShown();
  void textIsExposedWhereItIsPainted_data();
  void textIsExposedWhereItIsPainted();

 private:
  QLabel* Result() const { return fixture_.Control<QLabel>("lblSpeed"); }
  QLabel* AboutLabel(const char* name) const {
    return fixture_.About()->findChild<QLabel*>(name);
  }

  testing::WindowFixture fixture_;
};

// Every test starts as the program does: with the greeting.
void CalculatorWindowAccessibilityTest::init() { fixture_.Start(); }

void CalculatorWindowAccessibilityTest::cleanup() { fixture_.End(); }

void CalculatorWindowAccessibilityTest::
    inputsAreNamedAfterTheirCaptions_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  QTest::newRow("material") << "cboMaterial"
                            << "Label1"
                            << "Material Type";
  QTest::newRow("thickness") << "txtThickness"
                             << "Label2" << testing::kInchesCaption;
  QTest::newRow("power") << "cboPower"
                         << "Label3"
                         << "Laser Power (Watts)";
}

void CalculatorWindowAccessibilityTest::inputsAreNamedAfterTheirCaptions() {
  QFETCH(QString, control);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  fixture_.PassGreeting();
  QWidget* widget = fixture_.Control(control);
  QVERIFY(widget != nullptr);
  QAccessibleInterface* accessible = Accessible(widget);
  QVERIFY(accessible != nullptr && accessible->isValid());

  QCOMPARE(widget->accessibleName(), name);
  QCOMPARE(LabelledBy(widget), QStringList{caption});
  QCOMPARE(fixture_.Control<QLabel>(caption)->text(), name);
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    // A list's name is its caption (Orca 48 reads the name after the
    // caption: the value would be heard twice). Its value is the text, and
    // a screen reader reads that as a text: the material list's own, the
    // power box's line edit's.
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
    QVERIFY(!list->currentText().isEmpty());
    QCOMPARE(ReadText(list->isEditable() ? list->lineEdit() : widget),
             list->currentText());
  } else {
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }
}

// The field says what it shows: the number, in the window's own formatting,
// as its name and its text; its caption labels it and its tooltip describes
// it. It stays out of the keyboard's way.
void CalculatorWindowAccessibilityTest::resultIsAStatusReadByItsNumber() {
  fixture_.PassGreeting();
  QLabel* result = Result();
  QVERIFY(!result->text().isEmpty());
  QAccessibleInterface* accessible = Accessible(result);
  QCOMPARE(accessible->role(), QAccessible::StatusBar);
  QCOMPARE(accessible->text(QAccessible::Name), result->text());
  QCOMPARE(ReadText(result), result->text());
  QCOMPARE(LabelledBy(result), QStringList{"Label4"});
  QCOMPARE(accessible->text(QAccessible::Description),
           QString("This is the approximate cutting speed in inches per "
                   "minute."));
  QVERIFY(!accessible->state().focusable);
  QCOMPARE(result->focusPolicy(), Qt::NoFocus);

  // Before Qt 6.8, which announces news as events of the field, screen
  // readers speak a notification when it shows, wherever the focus is.
  // Where AT-SPI reads it, the field's says the result, and takes no room on
  // the screen, where the field itself shows the number. UI Automation
  // raises notifications as events of the field (proven under Wine by
  // check_what_uia_hears), and its tree holds no such element.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_UNIX)
  QCOMPARE(accessible->childCount(), 1);
  QAccessibleInterface* notification = accessible->child(0);
  QCOMPARE(notification->role(), QAccessible::Notification);
  QCOMPARE(notification->parent(), accessible);
  QCOMPARE(accessible->indexOfChild(notification), 0);
  QCOMPARE(notification->text(QAccessible::Name), result->text());
  QVERIFY(notification->rect().isEmpty());
  QVERIFY(!notification->state().invisible);
  QVERIFY(!notification->state().focusable);
#else
  QCOMPARE(accessible->childCount(), 0);
#endif
}

void CalculatorWindowAccessibilityTest::
    thicknessNameAndResultFollowTheCalculation() {
  fixture_.PassGreeting();
  const HeardAnnouncements heard;
  auto* thickness = fixture_.Control<QLineEdit>("txtThickness");
  const QString first_result = Result()->text();
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("0.010"));

  // Down twice in the closed material list: "ABS", "Acrylic", then
  // "Airbag Material", counted in layers.
  fixture_.PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture_.Control("cboMaterial"));
  fixture_.PressKey(Qt::Key_Down);
  HeardAnnouncements::Take();  // Acrylic's, on the way
  fixture_.PressKey(Qt::Key_Down);
  QCOMPARE(fixture_.Control<QComboBox>("cboMaterial")->currentText(),
           QString("Airbag Material"));
  QCOMPARE(ReadText(fixture_.Control("cboMaterial")),
           QString("Airbag Material"));
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           testing::kLayersCaption);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("1"));
  QVERIFY(Result()->text() != first_result);
  QCOMPARE(Accessible(Result())->text(QAccessible::Name), Result()->text());
  // A screen reader does not speak the material chosen in the closed list:
  // the announcement of its result names it.
  COMPARE_ANNOUNCED(Result(), "Airbag Material, " + Result()->text());

  fixture_.PressKey(Qt::Key_Up);
  HeardAnnouncements::Take();
  fixture_.PressKey(Qt::Key_Up);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           testing::kInchesCaption);
  QCOMPARE(Accessible(Result())->text(QAccessible::Name), first_result);
  COMPARE_ANNOUNCED(Result(), "ABS, " + first_result);

  // A result that follows what the user typed is announced alone.
  fixture_.PressKey(Qt::Key_Tab);
  fixture_.PressKey(Qt::Key_A, Qt::ControlModifier);
  fixture_.TypeText("0.02\r");
  COMPARE_ANNOUNCED(Result(), Result()->text());
}

// A rejection empties the result once its message has closed, and the
// notification then says that there is none.
void CalculatorWindowAccessibilityTest::emptiedResultIsAnnounced() {
  fixture_.PassGreeting();
  const HeardAnnouncements heard;
  fixture_.PressKey(Qt::Key_Tab);
  fixture_.PressKey(Qt::Key_Tab);
  fixture_.PressKey(Qt::Key_A, Qt::ControlModifier);
  fixture_.TypeText("5\r");
  QCOMPARE(fixture_.Messages().Prompts(),
           QStringList{testing::ThicknessPrompt("0.002", "1.25")});
  QCOMPARE(Result()->text(), QString());
  QCOMPARE(Accessible(Result())->text(QAccessible::Name), QString());
  COMPARE_ANNOUNCED(Result(), QString("No result"));
}

void CalculatorWindowAccessibilityTest::editsReadTheirWholeTextAsOneRun_data() {
  // Down in the closed material list, from ABS: twice is Airbag Material,
  // counted in layers.
  QTest::addColumn<int>("downs");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::newRow("thickness") << 0 << "txtThickness"
                             << "0.010";
  QTest::newRow("one layer") << 2 << "txtThickness"
                             << "1";
  QTest::newRow("power") << 0 << "cboPower"
                         << "240";
}

// A screen reader speaks an edit's value run by run of its text attributes:
// each box has one run, its whole text, wherever it is asked, and each
// character lies where the box lays it out.
void CalculatorWindowAccessibilityTest::editsReadTheirWholeTextAsOneRun() {
  QFETCH(int, downs);
  QFETCH(QString, box);
  QFETCH(QString, text);
  fixture_.PassGreeting();
  fixture_.PressKey(Qt::Key_Tab);
  for (int down = 0; down < downs; ++down) fixture_.PressKey(Qt::Key_Down);
  QWidget* widget = fixture_.Control(box);
  auto* list = qobject_cast<QComboBox*>(widget);
  QLineEdit* edit =
      list != nullptr ? list->lineEdit() : qobject_cast<QLineEdit*>(widget);
  QAccessibleTextInterface* read = Accessible(edit)->textInterface();
  QCOMPARE(read->text(0, read->characterCount()), text);
  for (int offset = 0; offset < read->characterCount(); ++offset) {
    int start = -1;
    int end = -1;
    read->attributes(offset, &start, &end);
    QCOMPARE(std::pair(start, end),
             std::pair(0, static_cast<int>(text.size())));
    QCOMPARE(read->offsetAtPoint(read->characterRect(offset).center()), offset);
  }
  QVERIFY(Accessible(edit)->editableTextInterface() != nullptr);
  QVERIFY(Accessible(edit)->state().editable);
}

// Where a screen reader would read a text's brackets out, or leave a short
// text out, the accessible description says it; the texts shown stay.
void CalculatorWindowAccessibilityTest::
    descriptionsSayWhatTheirTextsLeaveOut() {
  QCOMPARE(Accessible(fixture_.About())->text(QAccessible::Description),
           QString("Version 1.1.1"));
  QCOMPARE(AboutLabel("lblVersion")->text(), QString("Version 1.1.1"));
  fixture_.PassGreeting();
  QWidget* thickness = fixture_.Control("txtThickness");
  QCOMPARE(thickness->toolTip(),
           QString("Type in the desired material thickness value, then press "
                   "<Enter>. "));
  QCOMPARE(Accessible(thickness)->text(QAccessible::Description),
           QString("Type in the desired material thickness value, then press "
                   "Enter."));
}

void CalculatorWindowAccessibilityTest::focusLandsOnNamedElements_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::newRow("material") << "cboMaterial"
                            << "Material Type";
  QTest::newRow("thickness") << "txtThickness" << testing::kInchesCaption;
  QTest::newRow("power") << "cboPower"
                         << "Laser Power (Watts)";
  QTest::newRow("About box's OK") << "cmdOK"
                                  << "OK";
}

// Qt's UI Automation bridge puts the focus on the focused control's own
// focused child where it has children: for the power box, on its edit. A
// screen reader names the focus by that element, so it carries the
// caption. (Desktops that read through AT-SPI meet the box itself.)
void CalculatorWindowAccessibilityTest::focusLandsOnNamedElements() {
#ifndef Q_OS_WIN
  QSKIP("UI Automation is read on Windows only");
#endif
  QFETCH(QString, control);
  QFETCH(QString, name);
  if (control != "cmdOK") fixture_.PassGreeting();
  QWidget* window = control == "cmdOK" ? static_cast<QWidget*>(fixture_.About())
                                       : fixture_.Calculator();
  auto* widget = window->findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  widget->setFocus(Qt::TabFocusReason);
  QVERIFY(QTest::qWaitFor([widget] { return widget->hasFocus(); }));

  QAccessibleInterface* focused = Accessible(
      QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                             : widget);
  if (focused->childCount() > 0 && focused->focusChild() != nullptr) {
    focused = focused->focusChild();
  }
  QVERIFY(focused->state().focused);
  QCOMPARE(focused->text(QAccessible::Name), name);
}

void CalculatorWindowAccessibilityTest::messagesReadAsDialogs_data() {
  QTest::addColumn<QString>("material");
  QTest::addColumn<QString>("thickness");
  QTest::addColumn<QString>("power");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("thickness")
      << "ABS"
      << "5"
      << "240"
      << "Brevalon" << testing::ThicknessPrompt("0.002", "1.25");
  QTest::newRow("layers") << "Airbag Material"
                          << "9"
                          << "240"
                          << "Brevalon" << testing::kLayerPrompt;
  QTest::newRow("power") << "ABS"
                         << "0.010"
                         << "500"
                         << "Brevalon"
                         << testing::PowerPrompt("ABS", "1", "240");
  QTest::newRow("fumes") << "PVC"
                         << "0.010"
                         << "240"
                         << "Hazardous Fumes!" << testing::kFumePrompt;
}

// A screen reader meets a message as a dialog named by its title, whose
// text it can read, with the focus on OK; on Windows it also hears the
// dialog open (check_what_uia_hears proves that under Wine).
void CalculatorWindowAccessibilityTest::messagesReadAsDialogs() {
  QFETCH(QString, material);
  QFETCH(QString, thickness);
  QFETCH(QString, power);
  QFETCH(QString, title);
  QFETCH(QString, prompt);
  fixture_.PassGreeting();
  QStringList met;
  fixture_.Messages().inspect = [&met](QMessageBox& box) {
    QAccessibleInterface* dialog = Accessible(&box);
    const QAccessible::Role role = dialog->role();
    met << (role == QAccessible::Dialog || role == QAccessible::AlertMessage
                ? "dialog"
                : "not a dialog")
        << dialog->text(QAccessible::Name);
    for (int i = 0; i < dialog->childCount(); ++i) {
      met << dialog->child(i)->text(QAccessible::Name);
    }
    QAccessibleInterface* focus = Accessible(QApplication::focusWidget());
    met << "focus: " + focus->text(QAccessible::Name);
  };
  auto* materials = fixture_.Control<QComboBox>("cboMaterial");
  materials->setCurrentIndex(materials->findText(material));
  fixture_.Control<QLineEdit>("txtThickness")->setText(thickness);
  auto* powers = fixture_.Control<QComboBox>("cboPower");
  powers->setCurrentText(power);
  powers->setFocus(Qt::TabFocusReason);
  QVERIFY(QTest::qWaitFor([powers] { return powers->hasFocus(); }));
  fixture_.PressKey(Qt::Key_Return);

  QCOMPARE(fixture_.Messages().messages.size(), 1);
  QCOMPARE(met.mid(0, 2), QStringList({"dialog", title}));
  QVERIFY2(met.contains(prompt), qPrintable(met.join(" | ")));
  QCOMPARE(met.last(), QString("focus: OK"));
}

// Each menu reads as its title shows, without the access key's mark, which
// stays in the title.
void CalculatorWindowAccessibilityTest::menusAreNamedAsTheirTitlesRead() {
  fixture_.PassGreeting();
  for (const auto& [name, title, read] :
       {std::tuple("mnuFile", "&File", "File"),
        std::tuple("mnuHelp", "&Help", "Help")}) {
    auto* menu = fixture_.Calculator()->findChild<QMenu*>(name);
    QCOMPARE(menu->title(), QString(title));
    QCOMPARE(Accessible(menu)->text(QAccessible::Name), QString(read));
  }
  // From Qt 6.8 on, a menu is announced by its name as it opens where
  // AT-SPI reads it, and assertively: it comes before its first item.
  // (Before it, orca_speaks_program hears its notification.) A UI Automation
  // reader names the menu from its Menu Opened (check_what_uia_hears): an
  // announcement there would say the name twice.
  const HeardAnnouncements heard;
  QVERIFY(fixture_.OpenMenu(Qt::Key_H));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
  QCOMPARE(HeardAnnouncements::Take(), QList<HeardAnnouncements::Heard>());
#elif QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QCOMPARE(
      HeardAnnouncements::Take(),
      QList<HeardAnnouncements::Heard>(
          {{fixture_.Calculator()->findChild<QMenu*>("mnuHelp"),
            QString("Help menu"), HeardAnnouncements::Politeness::Assertive}}));
#endif
}

// The power box reads as Qt's own editable combo box does: its list, then
// its line edit, which holds its text and the focus, named by its caption;
// a point of the screen on the edit is the edit's, where a reader exploring
// the window by the mouse or by touch looks for it (Qt's own takes the point
// for one of the edit's own).
void CalculatorWindowAccessibilityTest::powerBoxHoldsItsLineEdit() {
  fixture_.PassGreeting();
  auto* box = fixture_.Control<QComboBox>("cboPower");
  QAccessibleInterface* accessible = Accessible(box);
  QCOMPARE(accessible->role(), QAccessible::ComboBox);
  QCOMPARE(accessible->childCount(), 2);
  QCOMPARE(accessible->child(0)->object(), box->view());
  QCOMPARE(accessible->child(1)->object(), box->lineEdit());
  QCOMPARE(accessible->indexOfChild(accessible->child(1)), 1);
  QVERIFY(accessible->focusChild() != nullptr);
  QCOMPARE(accessible->focusChild()->object(), box->lineEdit());
  QVERIFY(accessible->state().editable);
  QVERIFY(accessible->textInterface() == nullptr);
  const QPoint inside =
      box->lineEdit()->mapToGlobal(box->lineEdit()->rect().center());
  const QAccessibleInterface* found =
      accessible->childAt(inside.x(), inside.y());
  QVERIFY(found != nullptr);
  QCOMPARE(found->object(), box->lineEdit());
}

// Reading its choice as a text takes nothing from the material list: it
// holds the list it opens, and its action opens and closes it.
void CalculatorWindowAccessibilityTest::materialListOpensAsAList() {
  fixture_.PassGreeting();
  auto* list = fixture_.Control<QComboBox>("cboMaterial");
  QAccessibleInterface* accessible = Accessible(list);
  QCOMPARE(accessible->role(), QAccessible::ComboBox);
  QCOMPARE(accessible->childCount(), 1);
  QCOMPARE(accessible->child(0)->object(), list->view());
  QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
  QCOMPARE(accessible->text(QAccessible::Description),
           QString("Click on the drop down arrow to see the list of "
                   "materials."));
  QVERIFY(accessible->state().expandable);
  QVERIFY(!accessible->state().expanded);

  QAccessibleActionInterface* actions = accessible->actionInterface();
  QVERIFY(actions->actionNames().contains(
      QAccessibleActionInterface::showMenuAction()));
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_VERIFY(list->view()->isVisible());
  QVERIFY(accessible->state().expanded);
  actions->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(!list->view()->isVisible());
  QCOMPARE(list->currentText(), QString("ABS"));
}

// From Qt 6.8 on, the About box announces its description, its version,
// once it is activated as it opens (Orca 48 reads no dialog's description),
// and not again when the user comes back to it. A UI Automation reader reads
// the description with the dialog whose opening it is told of, so nothing is
// announced there, where the version would be said twice.
void CalculatorWindowAccessibilityTest::aboutBoxAnnouncesItsVersion() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  fixture_.PassGreeting();
  const HeardAnnouncements heard;
  fixture_.Calculator()->findChild<QAction*>("mnuHelpAbout")->trigger();
  QTRY_VERIFY(fixture_.About() != nullptr && fixture_.About()->isVisible());
#ifdef Q_OS_WIN
  QCOMPARE(Accessible(fixture_.About())->text(QAccessible::Description),
           QString("Version 1.1.1"));
  QEvent first_activation(QEvent::WindowActivate);
  QApplication::sendEvent(fixture_.About(), &first_activation);
  QCOMPARE(HeardAnnouncements::Take(), QList<HeardAnnouncements::Heard>());
#else
  QTRY_VERIFY(HeardAnnouncements::Any());
  QCOMPARE(HeardAnnouncements::Take(),
           QList<HeardAnnouncements::Heard>(
               {{fixture_.About(), QString("Version 1.1.1"),
                 HeardAnnouncements::Politeness::Polite}}));
  QEvent activated(QEvent::WindowActivate);
  QApplication::sendEvent(fixture_.About(), &activated);
  QCOMPARE(HeardAnnouncements::Take(), QList<HeardAnnouncements::Heard>());
#endif
#else
  QSKIP("Qt before 6.8 has no announcement; Orca 43 reads the description");
#endif
}

void CalculatorWindowAccessibilityTest::aboutTextsReadAsShown_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("shown");
  QTest::newRow("title") << "lblTitle"
                         << "Velmor Laser Cutting Calculator";
  QTest::newRow("version") << "lblVersion"
                           << "Version 1.1.1";
  // The box breaks its paragraphs at lone carriage returns; a screen reader
  // gets line feeds, and pauses between the paragraphs.
  QTest::newRow("description")
      << "lblDescription"
      << QString(testing::kAboutDescription).replace('\r', '\n');
}

void CalculatorWindowAccessibilityTest::aboutTextsReadAsShown() {
  QFETCH(QString, label);
  QFETCH(QString, shown);
  QLabel* widget = AboutLabel(label.toLatin1().constData());
  QAccessibleInterface* accessible = Accessible(widget);
  QCOMPARE(accessible->role(), QAccessible::StaticText);
  QCOMPARE(accessible->text(QAccessible::Name), shown);
  QCOMPARE(ReadText(widget), shown);
  QCOMPARE(ReadLines(widget).join(QString()), shown);
  QVERIFY(accessible->relations().isEmpty());
  if (label == "lblDescription") {
    QCOMPARE(widget->text(), testing::kAboutDescription);
    // Read by the lines shown: the paragraphs wrap, so there are more lines
    // than line breaks.
    QVERIFY(ReadLines(widget).size() > shown.count('\n'));
  }
}

void CalculatorWindowAccessibilityTest::textIsExposedWhereItIsPainted_data() {
  QTest::addColumn<QString>("label");
  QTest::newRow("result") << "lblSpeed";
  QTest::newRow("title") << "lblTitle";
  QTest::newRow("version") << "lblVersion";
  QTest::newRow("description") << "lblDescription";
}

// Every pixel of ink lies in the box of some character the label reports,
// so a magnifier or a review of the screen finds each word where it shows.
void CalculatorWindowAccessibilityTest::textIsExposedWhereItIsPainted() {
  QFETCH(QString, label);
  fixture_.PassGreeting();
  fixture_.Calculator()->findChild<QAction*>("mnuHelpAbout")->trigger();
  QLabel* widget =
      label == "lblSpeed" ? Result() : AboutLabel(label.toLatin1().constData());
  QAccessibleTextInterface* text = Accessible(widget)->textInterface();
  QRegion boxes;
  for (int offset = 0; offset < text->characterCount(); ++offset) {
    const QRect box = text->characterRect(offset);
    boxes += QRect(widget->mapFromGlobal(box.topLeft()), box.size())
                 .adjusted(-1, -1, 1, 1);
  }
  const QImage painted = widget->grab().toImage();
  const QRect inside = widget->contentsRect();
  const QRgb background = painted.pixel(inside.topLeft());
  int ink = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      if (painted.pixel(x, y) == background) continue;
      ++ink;
      QVERIFY2(boxes.contains(QPoint(x, y)),
               qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
    }
  }
  QVERIFY(ink > 0);
}

}  // namespace brevalon

QTEST_MAIN(brevalon::CalculatorWindowAccessibilityTest)
#include "calculator_window_accessibility_test.moc"
