// What assistive technology learns of the windows: the calculator's inputs and
// result field are named after their captions, the result's reading is
// exposed with it, and the About box's description reads as shown.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ui/about_box.h"
#include "ui/calculator_window.h"
#include "ui/wrapping_label.h"

namespace brevalon {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The names of the controls that label `object` for a screen reader.
QStringList LabelledBy(QObject* object) {
  QStringList names;
  for (const auto& [label, relation] :
       Accessible(object)->relations(QAccessible::Label)) {
    names << label->object()->objectName();
  }
  return names;
}

}  // namespace

class CalculatorWindowAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void controlsAreNamedAfterTheirCaptions_data();
  void controlsAreNamedAfterTheirCaptions();
  void thicknessNameAndResultFollowTheCalculation();
  void aboutDescriptionReadsAsShown();

 private:
  template <typename T = QWidget>
  T* Control(const char* name) const {
    return LoadedCalculatorWindow()->findChild<T*>(name);
  }
  void PressKey(Qt::Key key);
};

// The program's start: Load greets with the About box, whose OK shows the
// calculator.
void CalculatorWindowAccessibilityTest::init() {
  LoadCalculatorWindow();
  QVERIFY(LoadedAboutBox() != nullptr);
  if (QTest::currentTestFunction() ==
      QByteArray("aboutDescriptionReadsAsShown")) {
    return;
  }
  QTest::mouseClick(LoadedAboutBox()->findChild<QPushButton*>("cmdOK"),
                    Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowActive(LoadedCalculatorWindow()));
}

void CalculatorWindowAccessibilityTest::cleanup() {
  delete LoadedCalculatorWindow();
  delete LoadedAboutBox();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CalculatorWindowAccessibilityTest::PressKey(Qt::Key key) {
  QTest::keyClick(LoadedCalculatorWindow()->windowHandle(), key);
}

void CalculatorWindowAccessibilityTest::
    controlsAreNamedAfterTheirCaptions_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("name");
  QTest::newRow("material") << "cboMaterial"
                            << "Label1"
                            << "Material Type";
  QTest::newRow("thickness") << "txtThickness"
                             << "Label2"
                             << "Material Thickness (Inches)";
  QTest::newRow("power") << "cboPower"
                         << "Label3"
                         << "Laser Power (Watts)";
  QTest::newRow("result") << "lblSpeed"
                          << "Label4"
                          << "Approximate Cutting Speed (Inches/Minute)";
}

void CalculatorWindowAccessibilityTest::controlsAreNamedAfterTheirCaptions() {
  QFETCH(QString, control);
  QFETCH(QString, caption);
  QFETCH(QString, name);
  QWidget* widget = Control(control.toLatin1().constData());
  QVERIFY(widget != nullptr);
  QAccessibleInterface* accessible = Accessible(widget);
  QVERIFY(accessible != nullptr && accessible->isValid());

  QCOMPARE(widget->accessibleName(), name);
  QCOMPARE(LabelledBy(widget), QStringList{caption});
  QCOMPARE(Control<QLabel>(caption.toLatin1().constData())->text(), name);
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    // A list's name on the desktops that read labelled-by relations is the
    // chosen text; elsewhere it is the caption. Its value is the text.
    QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
    QVERIFY(!list->currentText().isEmpty());
  } else {
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }
}

void CalculatorWindowAccessibilityTest::
    thicknessNameAndResultFollowTheCalculation() {
  auto* thickness = Control<QLineEdit>("txtThickness");
  auto* result = Control<QLabel>("lblSpeed");
  const QString first_result = result->text();
  QVERIFY(!first_result.isEmpty());
  QCOMPARE(Accessible(result)->text(QAccessible::Description), first_result);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("0.010"));

  // Down twice in the closed material list: "ABS", "Acrylic", then
  // "Airbag Material", counted in layers.
  PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Control("cboMaterial"));
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_Down);
  QCOMPARE(Control<QComboBox>("cboMaterial")->currentText(),
           QString("Airbag Material"));
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           QString("Number of Layers"));
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("1"));
  QVERIFY(result->text() != first_result);
  QCOMPARE(Accessible(result)->text(QAccessible::Name),
           QString("Approximate Cutting Speed (Inches/Minute)"));
  QCOMPARE(Accessible(result)->text(QAccessible::Description), result->text());

  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Up);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           QString("Material Thickness (Inches)"));
  QCOMPARE(Accessible(result)->text(QAccessible::Description), first_result);
}

// The description breaks its paragraphs with lone carriage returns; a screen
// reader meets them as blanks between the same words the box shows.
void CalculatorWindowAccessibilityTest::aboutDescriptionReadsAsShown() {
  auto* description =
      LoadedAboutBox()->findChild<WrappingLabel*>("lblDescription");
  QVERIFY(description != nullptr);
  QAccessibleInterface* accessible = Accessible(description);
  QCOMPARE(accessible->role(), QAccessible::StaticText);
  const QString read = accessible->text(QAccessible::Name);
  QVERIFY(read.startsWith("This calculator is designed to provide"));
  QCOMPARE(read.simplified(),
           WrappingLabel::DisplayText(description->text()).simplified());
}

}  // namespace brevalon

QTEST_MAIN(brevalon::CalculatorWindowAccessibilityTest)
#include "calculator_window_accessibility_test.moc"
