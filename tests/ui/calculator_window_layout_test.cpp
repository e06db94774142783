// The calculator window as built, before its Load has run: controls, frame,
// tab order, the sorted material list and the menus.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <algorithm>
#include <limits>

#include "engine/material_catalogue.h"
#include "tests/ui/support/calculator_controls.h"
#include "tests/ui/support/offscreen_platform.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"
#include "ui/background_picture.h"
#include "ui/calculator_window.h"

namespace brevalon {
namespace {

using testing::ControlAsBuilt;
using testing::ControlOf;
using testing::Look;
using testing::PressKeyIn;

// fromUtf8 is given the view's size because a std::string_view need not end in a NUL.
QStringList CatalogueNames() {
  QStringList names;
  for (const std::string_view name : MaterialCatalogue::MaterialNames()) {
    names << QString::fromUtf8(name.data(),
                               static_cast<qsizetype>(name.size()));
  }
  return names;
}

// Item texts in list order, so the comparison also checks the sorting.
QStringList ItemTexts(const QComboBox& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
  return texts;
}

}  // namespace

// Each test builds its own window and never runs its Load, so the lists start empty.
class CalculatorWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void controlAsBuilt_data();
  void controlAsBuilt();
  void stateAsBuilt();
  void frameIsFixed();
  void tabOrderFollowsTheInputs_data();
  void tabOrderFollowsTheInputs();
  void materialListIgnoresCase_data();
  void materialListIgnoresCase();
  void menusAsBuilt();
  void menuAccessKeysOpenTheMenus();

 private:
  void ShowAndActivate();

  // A QPointer turns null if the window is destroyed elsewhere, and deleting null in cleanup does
  // nothing.
  QPointer<CalculatorWindow> window_;
};

void CalculatorWindowLayoutTest::initTestCase() {
  testing::QuietenOffscreenPlatform();
}

void CalculatorWindowLayoutTest::init() {
  // Built hidden; only tests that need focus or key presses show it through ShowAndActivate.
  window_ = new CalculatorWindow("Brevalon");
}

void CalculatorWindowLayoutTest::cleanup() { delete window_; }

// Key presses and focus checks need the window to be the active one, so this waits until the
// window system reports it active.
void CalculatorWindowLayoutTest::ShowAndActivate() {
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_));
}

void CalculatorWindowLayoutTest::controlAsBuilt_data() {
  QTest::addColumn<ControlAsBuilt>("expected");
  // One row per control in the shared table, named after the control.
  for (const ControlAsBuilt& control : testing::CalculatorControlsAsBuilt()) {
    QTest::newRow(qPrintable(control.name)) << control;
  }
}

void CalculatorWindowLayoutTest::controlAsBuilt() {
  QFETCH(ControlAsBuilt, expected);
  // A font_pixels of 0 means the row makes no claim about the font.
  const auto& [name, kind, box, font_pixels, text, tool_tip, look, lines] =
      expected;

  auto* control = ControlOf<QWidget>(*window_, name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->metaObject()->className(), kind);
  // Controls are children of the central widget, so box is in client coordinates and childAt on
  // the central widget can test it below.
  QCOMPARE(control->parentWidget(), window_->centralWidget());
  QCOMPARE(control->geometry(), box);
  QVERIFY(control->isVisibleTo(window_));
  QVERIFY(control->isEnabled());
  QCOMPARE(control->toolTip(), tool_tip);

  if (font_pixels != 0) {
    const QFont font = control->font();
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(font.pixelSize(), font_pixels);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.bold() && !font.italic());
    QVERIFY(!font.underline() && !font.strikeOut());
  }
  // Labels never take the focus; a label's or line edit's text is compared, and other kinds are
  // checked only by the look below.
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QCOMPARE(edit->text(), text);
  }

  // Nothing covers a control: the picture lies beneath them all.
  if (look != Look::Picture) {
    // childAt gives the topmost widget at the box centre; a child of the control, such as a combo
    // box's own line edit, also counts.
    QWidget* on_top = window_->centralWidget()->childAt(box.center());
    QVERIFY(on_top == control || control->isAncestorOf(on_top));
  }

  switch (look) {
    // Captions draw white text straight on the picture with no filled background, wrapping within
    // their box.
    case Look::Caption: {
      auto* caption = qobject_cast<QLabel*>(control);
      QCOMPARE(caption->palette().color(QPalette::WindowText),
               QColor(Qt::white));
      QVERIFY(!caption->autoFillBackground());
      QVERIFY(caption->wordWrap());
      // The caption takes exactly the lines it is designed for in its box.
      const QFontMetrics metrics(caption->font());
      // Laid out in a rect as wide as the box and 1000 pixels high, so only the text limits the
      // height; integer division by the line spacing then gives the line count compared with
      // lines.
      const int height = metrics
                             .boundingRect(QRect(0, 0, box.width(), 1000),
                                           Qt::TextWordWrap, text)
                             .height();
      QCOMPARE(height / metrics.lineSpacing(), lines);
      QVERIFY(height <= box.height());
      break;
    }
    case Look::Input:
      // An input sets no palette of its own, so it takes the desktop's colours, and it is
      // reachable with Tab.
      QVERIFY(!control->testAttribute(Qt::WA_SetPalette));
      QVERIFY(control->focusPolicy() & Qt::TabFocus);
      break;
    case Look::Result: {
      auto* result = qobject_cast<QLabel*>(control);
      // A result fills itself with the Base role, framed by a plain one-pixel box, with its text
      // on the right.
      QVERIFY(result->autoFillBackground());
      QCOMPARE(result->backgroundRole(), QPalette::Base);
      QVERIFY(!result->testAttribute(Qt::WA_SetPalette));
      QCOMPARE(result->frameShape(), QFrame::Box);
      QCOMPARE(result->frameShadow(), QFrame::Plain);
      QCOMPARE(result->lineWidth(), 1);
      QCOMPARE(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
      break;
    }
    case Look::Picture: {
      // The picture never takes the focus and must hold an image that covers the whole client
      // area.
      auto* picture = qobject_cast<BackgroundPicture*>(control);
      QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
      QVERIFY(!picture->Picture().isNull());
      // Every corner of the client area shows the picture.
      const QRect client = window_->centralWidget()->rect();
      QVERIFY(box.contains(client));
      for (const QPoint corner : {client.topLeft(), client.topRight(),
                                  client.bottomLeft(), client.bottomRight()}) {
        QCOMPARE(window_->centralWidget()->childAt(corner), control);
      }
      break;
    }
  }
}

// State before Load: both lists are empty, nothing is chosen and the thickness box starts at
// "0.010".
void CalculatorWindowLayoutTest::stateAsBuilt() {
  auto* material = ControlOf<QComboBox>(*window_, "cboMaterial");
  auto* power = ControlOf<QComboBox>(*window_, "cboPower");
  QCOMPARE(window_->objectName(), QString("frmCalculator"));
  QCOMPARE(window_->windowTitle(), QString("Laser Cutting Calculator"));
  QCOMPARE(material->count(), 0);
  QCOMPARE(material->currentIndex(), -1);
  QCOMPARE(power->count(), 0);
  QCOMPARE(power->currentText(), QString());
  QVERIFY(!window_->KeyPreview());
  QCOMPARE(window_->MaterialText(), std::string());
  QCOMPARE(window_->PowerText(), std::string());
  QCOMPARE(window_->ThicknessText(), std::string("0.010"));
  QVERIFY(window_->isHidden());
  // A list the user only chooses from, an editable power box, and two boxes
  // that take texts of up to 32,767 characters and cut longer ones.
  QVERIFY(!material->isEditable());
  QVERIFY(power->isEditable());
  // 40000 characters exceeds the 32767 maximum, so setText must keep only the first 32767.
  const QString long_text(40000, '1');
  for (QLineEdit* box :
       {ControlOf<QLineEdit>(*window_, "txtThickness"), power->lineEdit()}) {
    QCOMPARE(box->maxLength(), 32767);
    box->setText(long_text);
    QCOMPARE(box->text(), long_text.left(32767));
  }
}

void CalculatorWindowLayoutTest::frameIsFixed() {
  ShowAndActivate();
  // With CustomizeWindowHint only the listed title, system menu and close button appear, so there
  // are no minimize or maximize buttons.
  QCOMPARE(window_->windowFlags(),
           Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // A window of its own with no owner: it gets a taskbar button.
  QVERIFY(window_->parentWidget() == nullptr);
  QCOMPARE(window_->windowType(), Qt::Window);

  QWidget* client = window_->centralWidget();
  const QSize designed = window_->size();
  // The client area is 440 by 321 and the window adds only the menu bar's height above it.
  QCOMPARE(client->size(), QSize(440, 321));
  QCOMPARE(client->y(), window_->menuBar()->geometry().bottom() + 1);
  QCOMPARE(designed, QSize(440, 321 + window_->menuBar()->geometry().height()));
  // Equal minimum and maximum sizes fix the frame, so the resize below to 800 by 600 must change
  // nothing.
  QCOMPARE(window_->minimumSize(), designed);
  QCOMPARE(window_->maximumSize(), designed);

  window_->resize(800, 600);
  QCOMPARE(window_->size(), designed);
  QCOMPARE(client->size(), QSize(440, 321));
}

void CalculatorWindowLayoutTest::tabOrderFollowsTheInputs_data() {
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("stops");
  // Stops after each press, starting from cboPower: Tab goes Material, Thickness, Power and wraps
  // to Material; Shift+Tab goes the other way round.
  QTest::newRow("Tab") << Qt::KeyboardModifiers()
                       << QStringList{"cboMaterial", "txtThickness", "cboPower",
                                      "cboMaterial"};
  QTest::newRow("Shift+Tab")
      << Qt::KeyboardModifiers(Qt::ShiftModifier)
      << QStringList{"txtThickness", "cboMaterial", "cboPower", "txtThickness"};
}

void CalculatorWindowLayoutTest::tabOrderFollowsTheInputs() {
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, stops);
  ShowAndActivate();
  // The first stop has the focus when the window first shows.
  QCOMPARE(QApplication::focusWidget(),
           ControlOf<QWidget>(*window_, "cboPower"));
  for (const QString& stop : stops) {
    // The focus widget is checked for null before its name is read so a lost focus fails cleanly
    // rather than crashing.
    PressKeyIn(*window_, Qt::Key_Tab, modifiers);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), stop);
  }
}

void CalculatorWindowLayoutTest::materialListIgnoresCase_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<bool>("atTop");  // each added before the first item
  // Three orders of the same names; atTop inserts each at index 0 instead of appending.
  const QStringList catalogue = CatalogueNames();
  QStringList reversed = catalogue;
  std::reverse(reversed.begin(), reversed.end());
  QTest::newRow("catalogue order") << catalogue << false;
  QTest::newRow("reversed") << reversed << false;
  QTest::newRow("catalogue order, each at the top") << catalogue << true;
}

// Whatever order the names come in, the list must end up sorted ignoring case and keep PVC chosen.
void CalculatorWindowLayoutTest::materialListIgnoresCase() {
  QFETCH(QStringList, names);
  QFETCH(bool, atTop);
  auto* material = ControlOf<QComboBox>(*window_, "cboMaterial");
  for (const QString& name : names) {
    if (atTop) {
      material->insertItem(0, name);
    } else {
      material->addItem(name);
    }
    // The chosen item stays chosen while the others move around it.
    if (name == "PVC") {
      material->setCurrentIndex(material->findText(name));
    }
  }
  QCOMPARE(ItemTexts(*material), testing::kSortedMaterials);
  QCOMPARE(material->currentText(), QString("PVC"));

  // Straight into the model, named only after it was added.
  auto* model = qobject_cast<QStandardItemModel*>(material->model());
  // The item is appended empty and named only afterwards, so the list must re-sort on a text
  // change and not only on insertion; lower-case "acetal" must land at index 1.
  auto* item = new QStandardItem;
  model->appendRow(item);
  item->setText("acetal");
  QCOMPARE(material->itemText(1), QString("acetal"));
  QCOMPARE(material->currentText(), QString("PVC"));
}

void CalculatorWindowLayoutTest::menusAsBuilt() {
  auto* file = ControlOf<QMenu>(*window_, "mnuFile");
  auto* help = ControlOf<QMenu>(*window_, "mnuHelp");
  QVERIFY(file != nullptr && help != nullptr);
  QCOMPARE(window_->menuBar()->actions(),
           (QList<QAction*>{file->menuAction(), help->menuAction()}));
  QCOMPARE(file->title(), QString("&File"));
  QCOMPARE(help->title(), QString("&Help"));

  // Each menu holds exactly one item, described here by its object name and caption.
  const struct {
    QMenu* menu;
    const char* item;
    const char* caption;
  } items[] = {{file, "mnuFileExit", "E&xit"},
               {help, "mnuHelpAbout", "&About"}};
  for (const auto& expected : items) {
    QCOMPARE(expected.menu->actions().size(), 1);
    QAction* action = expected.menu->actions().first();
    QCOMPARE(action->objectName(), QString(expected.item));
    QCOMPARE(action->text(), QString(expected.caption));
    // No shortcut: the items are reached only through the menus and their access keys.
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable() && !action->isSeparator());
    QVERIFY(action->isEnabled() && action->isVisible());
  }
  for (QMenu* menu : {file, help}) {
    QVERIFY(menu->isEnabled() && menu->menuAction()->isVisible());
  }
}

// Exit is left out here: it ends the application (see the behaviour tests).
void CalculatorWindowLayoutTest::menuAccessKeysOpenTheMenus() {
  // The spy is set up before the window shows so no request for About can be missed.
  QSignalSpy about_asked_for(window_.data(), &CalculatorWindow::AboutAskedFor);
  ShowAndActivate();
  PressKeyIn(*window_, Qt::Key_F, Qt::AltModifier);
  // QTRY_ waits because the popup opens through the event loop.
  QTRY_COMPARE(QApplication::activePopupWidget(),
               static_cast<QWidget*>(ControlOf<QMenu>(*window_, "mnuFile")));
  // The File menu is closed before Alt+H so the next check sees the Help menu open on its own.
  PressKeyIn(*window_, Qt::Key_Escape);
  QTRY_VERIFY(ControlOf<QMenu>(*window_, "mnuFile")->isHidden());

  PressKeyIn(*window_, Qt::Key_H, Qt::AltModifier);
  QTRY_COMPARE(QApplication::activePopupWidget(),
               static_cast<QWidget*>(ControlOf<QMenu>(*window_, "mnuHelp")));
  // A is About's access key in the open Help menu: it must raise AboutAskedFor exactly once and
  // close the menu.
  PressKeyIn(*window_, Qt::Key_A);
  QCOMPARE(about_asked_for.count(), 1);
  QTRY_VERIFY(ControlOf<QMenu>(*window_, "mnuHelp")->isHidden());
}

}  // namespace brevalon

QTEST_MAIN(brevalon::CalculatorWindowLayoutTest)
#include "calculator_window_layout_test.moc"
