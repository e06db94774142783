// What assistive technology learns of the windows: the calculator's inputs and
// result field are named after their captions, the result's reading is
// exposed with it, and the About box's description reads as shown.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"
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
  testing::WindowFixture fixture_;
};

// Every test starts as the program does: with the greeting.
void CalculatorWindowAccessibilityTest::init() { fixture_.Start(); }

void CalculatorWindowAccessibilityTest::cleanup() { fixture_.End(); }

void CalculatorWindowAccessibilityTest::
    controlsAreNamedAfterTheirCaptions_data() {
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
  QTest::newRow("result") << "lblSpeed"
                          << "Label4"
                          << "Approximate Cutting Speed (Inches/Minute)";
}

void CalculatorWindowAccessibilityTest::controlsAreNamedAfterTheirCaptions() {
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
  fixture_.PassGreeting();
  auto* thickness = fixture_.Control<QLineEdit>("txtThickness");
  auto* result = fixture_.Control<QLabel>("lblSpeed");
  const QString first_result = result->text();
  QVERIFY(!first_result.isEmpty());
  QCOMPARE(Accessible(result)->text(QAccessible::Description), first_result);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("0.010"));

  // Down twice in the closed material list: "ABS", "Acrylic", then
  // "Airbag Material", counted in layers.
  fixture_.PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fixture_.Control("cboMaterial"));
  fixture_.PressKey(Qt::Key_Down);
  fixture_.PressKey(Qt::Key_Down);
  QCOMPARE(fixture_.Control<QComboBox>("cboMaterial")->currentText(),
           QString("Airbag Material"));
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           testing::kLayersCaption);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Value), QString("1"));
  QVERIFY(result->text() != first_result);
  QCOMPARE(Accessible(result)->text(QAccessible::Name),
           QString("Approximate Cutting Speed (Inches/Minute)"));
  QCOMPARE(Accessible(result)->text(QAccessible::Description), result->text());

  fixture_.PressKey(Qt::Key_Up);
  fixture_.PressKey(Qt::Key_Up);
  QCOMPARE(Accessible(thickness)->text(QAccessible::Name),
           testing::kInchesCaption);
  QCOMPARE(Accessible(result)->text(QAccessible::Description), first_result);
}

// The description breaks its paragraphs with lone carriage returns; a screen
// reader meets them as blanks between the same words the box shows.
void CalculatorWindowAccessibilityTest::aboutDescriptionReadsAsShown() {
  auto* description =
      fixture_.About()->findChild<WrappingLabel*>("lblDescription");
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
