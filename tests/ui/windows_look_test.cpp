// The windows as a Windows 11 desktop shows them: run on Qt's Windows
// platform under Wine, in a prefix that windows_look_check has set to
// Windows 11 and to the apps' mode it names in BREVALON_WINDOWS_MODE, light
// or dark, as the Settings app sets them. Qt draws the windows in its
// Windows 11 style and in the mode's colours, and every text keeps the
// contrast low-vision readers need, measured on the painted pixels.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTest>

#include "app/deferred_icon_style.h"
#include "tests/ui/support/painted_text.h"
#include "tests/ui/support/shown_texts.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/contrast.h"

namespace brevalon {
namespace {

using testing::Describe;
using testing::Legibility;
using testing::Measure;
using testing::PaintedText;

// The colour most of a control's pixels have: what its text lies on.
QColor Ground(QWidget* control) {
  const QImage image = control->grab().toImage();
  QHash<QRgb, int> counts;
  QRgb most = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (++counts[pixel] > counts.value(most)) most = pixel;
    }
  }
  return QColor::fromRgb(most);
}

// Dark where light text on it would stand out more than black text would.
bool IsDark(const QColor& colour) {
  return ContrastRatio(colour, Qt::white) > ContrastRatio(colour, Qt::black);
}

QString Mode(const QColor& colour) {
  return IsDark(colour) ? QString("dark") : QString("light");
}

}  // namespace

class WindowsLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void drawsInTheWindows11Style();
  void followsTheAppsMode();
  void windowsTakeTheModesColours_data();
  void windowsTakeTheModesColours();
  void textsAreLegible_data();
  void textsAreLegible();
  void messageIsLegibleInTheModesColours();

 private:
  void StartWithBothWindows();
  void CheckLegible(QWidget* control);

  QString mode_;
  QString desktop_style_;
  testing::WindowFixture fixture_;
};

void WindowsLookTest::initTestCase() {
  QCOMPARE(QGuiApplication::platformName(), QString("windows"));
  mode_ = qEnvironmentVariable("BREVALON_WINDOWS_MODE");
  QVERIFY2(mode_ == "light" || mode_ == "dark",
           "BREVALON_WINDOWS_MODE names neither light nor dark");
  // The style Qt picks for the desktop, then the program's own wrapping of
  // it, as main sets it.
  desktop_style_ = QApplication::style()->name();
  QApplication::setStyle(new DeferredIconStyle);
}

void WindowsLookTest::cleanup() { fixture_.End(); }

// Both windows open, the keyboard focus nowhere, so that no text cursor or
// selection is painted over a text.
void WindowsLookTest::StartWithBothWindows() {
  fixture_.Start();
  fixture_.PassGreeting();
  fixture_.Calculator()->findChild<QAction*>("mnuHelpAbout")->trigger();
  QVERIFY(fixture_.About() != nullptr);
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

void WindowsLookTest::CheckLegible(QWidget* control) {
  const PaintedText text = Measure(control);
  qInfo("%s", qPrintable(Describe(control->objectName(), text)));
  QVERIFY2(text.contrast >= kLegibleTextContrast,
           qPrintable(Describe(control->objectName(), text)));
}

// Qt's Windows 11 style, chosen by Qt for Windows 11, under the program's
// wrapping; the plugin that holds it is the one the packages carry.
void WindowsLookTest::drawsInTheWindows11Style() {
  QCOMPARE(desktop_style_, QString("windows11"));
  const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  QVERIFY(style != nullptr);
  QCOMPARE(style->baseStyle()->name(), QString("windows11"));
}

void WindowsLookTest::followsTheAppsMode() {
  const Qt::ColorScheme expected =
      mode_ == "dark" ? Qt::ColorScheme::Dark : Qt::ColorScheme::Light;
  QCOMPARE(QGuiApplication::styleHints()->colorScheme(), expected);
  QCOMPARE(Mode(QApplication::palette().color(QPalette::Window)), mode_);
  QCOMPARE(Mode(QApplication::palette().color(QPalette::Base)), mode_);
}

// The faces and the entries as painted, not only as the palette has them.
void WindowsLookTest::windowsTakeTheModesColours_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  const auto add = [](const char* part, const char* window,
                      const char* control) {
    QTest::newRow(part) << QString(window) << QString(control);
  };
  add("the About box's face", "frmAbout", "lblDescription");
  add("the menu bar", "frmCalculator", "menu bar");
  add("the thickness box", "frmCalculator", "txtThickness");
  add("the result field", "frmCalculator", "lblSpeed");
}

void WindowsLookTest::windowsTakeTheModesColours() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  StartWithBothWindows();
  QWidget* widget = testing::ControlWithText(fixture_, window, control);
  QVERIFY(widget != nullptr);
  const QColor ground = Ground(widget);
  QVERIFY2(Mode(ground) == mode_,
           qPrintable(control + " lies on " + ground.name()));
}

void WindowsLookTest::textsAreLegible_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  for (const auto& [window, controls] : testing::ControlsWithText()) {
    for (const QString& control : controls) {
      QTest::newRow(qPrintable(control)) << window << control;
    }
  }
}

void WindowsLookTest::textsAreLegible() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  StartWithBothWindows();
  QWidget* widget = testing::ControlWithText(fixture_, window, control);
  QVERIFY(widget != nullptr);
  CheckLegible(widget);
}

// The message for a thickness out of range, in the mode's colours too.
void WindowsLookTest::messageIsLegibleInTheModesColours() {
  StartWithBothWindows();
  QStringList measured;
  fixture_.Messages().inspect = [&](QMessageBox& box) {
    measured << Mode(Ground(&box));
    measured << Legibility(box.findChild<QLabel*>("qt_msgbox_label"))
             << Legibility(box.button(QMessageBox::Ok));
  };
  fixture_.Calculator()->activateWindow();
  auto* thickness = fixture_.Control<QLineEdit>("txtThickness");
  thickness->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(thickness, "5");
  fixture_.PressKey(Qt::Key_Return);
  QCOMPARE(fixture_.Messages().messages.size(), 1);
  QCOMPARE(measured, QStringList({mode_, "legible", "legible"}));
}

}  // namespace brevalon

QTEST_MAIN(brevalon::WindowsLookTest)
#include "windows_look_test.moc"
