// Every text of the windows and of their messages stays legible whatever
// the desktop's colours: at least the contrast low-vision readers need,
// measured on the painted pixels. On the light face desktops normally give
// dialogs the About box keeps its black title and description.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <algorithm>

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

// Takes the text out of a control for as long as it lives.
class BlankText {
 public:
  explicit BlankText(QWidget* control) : control_(control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
      text_ = label->text();
      label->setText(QString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      text_ = button->text();
      button->setText(QString());
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      text_ = box->text();
      box->setText(QString());
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      index_ = list->currentIndex();
      text_ = list->currentText();
      list->isEditable() ? list->setEditText(QString())
                         : list->setCurrentIndex(-1);
    } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
      for (QAction* menu : bar->actions()) {
        menus_ << menu->text();
        menu->setText(QString());
      }
    }
  }
  ~BlankText() {
    if (auto* label = qobject_cast<QLabel*>(control_)) {
      label->setText(text_);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control_)) {
      button->setText(text_);
    } else if (auto* box = qobject_cast<QLineEdit*>(control_)) {
      box->setText(text_);
    } else if (auto* list = qobject_cast<QComboBox*>(control_)) {
      list->setCurrentIndex(index_);
      if (list->isEditable()) list->setEditText(text_);
    } else if (auto* bar = qobject_cast<QMenuBar*>(control_)) {
      for (int i = 0; i < menus_.size(); ++i) {
        bar->actions().at(i)->setText(menus_.at(i));
      }
    }
  }
  BlankText(const BlankText&) = delete;
  BlankText& operator=(const BlankText&) = delete;

 private:
  QWidget* control_;
  QString text_;
  int index_ = -1;
  QStringList menus_;
};

// A control's text as painted, against what lies behind it.
struct PaintedText {
  QColor colour;        // its most saturated pixel, where the glyphs are solid
  double contrast = 0;  // against the lightest or darkest pixel behind it
};

// The pixels that change when the text is blanked are the text; the one
// that differs most from what lies behind it shows the text's colour.
PaintedText Measure(QWidget* control) {
  QWidget* window = control->window();
  const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
  const QImage with = window->grab(area).toImage();
  QImage without;
  {
    const BlankText blank(control);
    without = window->grab(area).toImage();
  }
  PaintedText text;
  double strongest = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const double contrast =
          ContrastRatio(with.pixelColor(x, y), without.pixelColor(x, y));
      if (contrast > strongest) {
        strongest = contrast;
        text.colour = with.pixelColor(x, y);
      }
    }
  }
  if (strongest <= 1) return text;
  text.contrast = strongest;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) == without.pixel(x, y)) continue;
      text.contrast = std::min(
          text.contrast, ContrastRatio(text.colour, without.pixelColor(x, y)));
    }
  }
  return text;
}

QString Describe(const QString& name, const PaintedText& text) {
  return QString("%1: %2 at %3:1")
      .arg(name, text.colour.name())
      .arg(text.contrast, 0, 'f', 2);
}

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
  QWidget* Control(const QString& window, const QString& name) const;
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

QWidget* DarkPaletteTest::Control(const QString& window,
                                  const QString& name) const {
  if (window == "frmAbout") return fixture_.About()->findChild<QWidget*>(name);
  if (name == "menu bar") return fixture_.Calculator()->menuBar();
  return fixture_.Control(name);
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
  const QList<QPair<QString, QStringList>> windows{
      {"frmAbout", {"lblTitle", "lblVersion", "lblDescription", "cmdOK"}},
      {"frmCalculator",
       {"Label5", "Label1", "Label2", "Label3", "Label4", "cboMaterial",
        "txtThickness", "cboPower", "lblSpeed", "menu bar"}}};
  for (const auto& [scheme, scheme_name] :
       {std::pair{Scheme::kDark, "dark"},
        std::pair{Scheme::kDarkFaces, "dark faces"}}) {
    for (const auto& [window, controls] : windows) {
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
  QWidget* widget = Control(window, control);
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
    for (QWidget* text :
         {static_cast<QWidget*>(box.findChild<QLabel*>("qt_msgbox_label")),
          static_cast<QWidget*>(box.button(QMessageBox::Ok))}) {
      const PaintedText painted = Measure(text);
      measured << (painted.contrast >= kLegibleTextContrast
                       ? QString("legible")
                       : Describe(text->objectName(), painted));
    }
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
