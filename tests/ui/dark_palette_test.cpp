// Every text of the windows and of their messages stays legible whatever
// the desktop's colours: at least the contrast low-vision readers need,
// measured on the painted pixels. On the light face desktops normally give
// dialogs the About box keeps its black title and description.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <utility>

#include "tests/ui/support/painted_text.h"
#include "tests/ui/support/shown_texts.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/contrast.h"

namespace brevalon {

enum class Scheme {
  kDark,       // dark faces and entries, light text
  kDarkFaces,  // dark faces with light entries, as some desktops pair them
};

}  // namespace brevalon

Q_DECLARE_METATYPE(brevalon::Scheme)

namespace brevalon {
namespace {

QPalette DarkPalette() {
  const QColor face(0x35, 0x35, 0x35);
  QPalette palette(face, face);
  palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  for (auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, QColor(0xee, 0xee, 0xec));
  }
  return palette;
}

QPalette PaletteOf(Scheme scheme) {
  QPalette palette = DarkPalette();
  if (scheme == Scheme::kDarkFaces) {
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
  }
  return palette;
}

using testing::Describe;
using testing::Legibility;
using testing::Measure;
using testing::PaintedText;

}  // namespace

class DarkPaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void textsAreLegible_data();
  void textsAreLegible();
  void messageBoxFollowsThePalette();
  void aboutTextsAreBlackOnALightFace();
  void aboutTextsFollowAPaletteChange();

 private:
  void StartWith(const QPalette& palette);
  void CheckLegible(QWidget* control);

  QPalette desktop_;
  testing::WindowFixture fixture_;
};

void DarkPaletteTest::initTestCase() { desktop_ = QApplication::palette(); }

void DarkPaletteTest::cleanup() {
  fixture_.End();
  QApplication::setPalette(desktop_);
}

// Both windows open, the keyboard focus nowhere, so that no text cursor or
// selection is painted over a text.
void DarkPaletteTest::StartWith(const QPalette& palette) {
  QApplication::setPalette(palette);
  fixture_.Start();
  fixture_.PassGreeting();
  fixture_.Calculator()->findChild<QAction*>("mnuHelpAbout")->trigger();
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

void DarkPaletteTest::CheckLegible(QWidget* control) {
  const PaintedText text = Measure(control);
  QVERIFY2(text.contrast >= kLegibleTextContrast,
           qPrintable(Describe(control->objectName(), text)));
}

void DarkPaletteTest::textsAreLegible_data() {
  QTest::addColumn<Scheme>("scheme");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  for (const auto& [scheme, scheme_name] :
       {std::pair{Scheme::kDark, "dark"},
        std::pair{Scheme::kDarkFaces, "dark faces"}}) {
    for (const auto& [window, controls] : testing::ControlsWithText()) {
      for (const QString& control : controls) {
        QTest::addRow("%s, %s", scheme_name, qPrintable(control))
            << scheme << window << control;
      }
    }
  }
}

void DarkPaletteTest::textsAreLegible() {
  QFETCH(Scheme, scheme);
  QFETCH(QString, window);
  QFETCH(QString, control);
  StartWith(PaletteOf(scheme));
  QWidget* widget = testing::ControlWithText(fixture_, window, control);
  QVERIFY(widget != nullptr);
  CheckLegible(widget);
}

// A message is drawn in the desktop's colours, and legibly.
void DarkPaletteTest::messageBoxFollowsThePalette() {
  const QPalette dark = PaletteOf(Scheme::kDark);
  StartWith(dark);
  QStringList measured;
  fixture_.Messages().inspect = [&](QMessageBox& box) {
    measured << box.palette().color(QPalette::Window).name();
    measured << Legibility(box.findChild<QLabel*>("qt_msgbox_label"))
             << Legibility(box.button(QMessageBox::Ok));
  };
  fixture_.Calculator()->activateWindow();
  auto* thickness = fixture_.Control<QLineEdit>("txtThickness");
  thickness->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(thickness, "5");
  fixture_.PressKey(Qt::Key_Return);
  QCOMPARE(fixture_.Messages().messages.size(), 1);
  QCOMPARE(measured, QStringList({dark.color(QPalette::Window).name(),
                                  "legible", "legible"}));
}

void DarkPaletteTest::aboutTextsAreBlackOnALightFace() {
  StartWith(desktop_);
  for (const char* name : {"lblTitle", "lblDescription"}) {
    auto* label = fixture_.About()->findChild<QLabel*>(name);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(Measure(label).colour, QColor(Qt::black));
    CheckLegible(label);
  }
}

// The desktop switching between light and dark while the box is open; Qt
// hands a new palette on to the open windows from the event loop.
void DarkPaletteTest::aboutTextsFollowAPaletteChange() {
  StartWith(desktop_);
  auto* title = fixture_.About()->findChild<QLabel*>("lblTitle");
  const QPalette dark = PaletteOf(Scheme::kDark);
  QApplication::setPalette(dark);
  QTRY_COMPARE(title->palette().color(QPalette::WindowText),
               dark.color(QPalette::WindowText));
  CheckLegible(title);
  QApplication::setPalette(desktop_);
  QTRY_COMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
}

}  // namespace brevalon

QTEST_MAIN(brevalon::DarkPaletteTest)
#include "dark_palette_test.moc"
