#include "ui/about_box.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <functional>
#include <utility>

#include "tests/ui/support/window_activation.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"
#include "ui/calculator_window.h"
#include "ui/text_layout/label_text_layout.h"
#include "ui/wrapping_label.h"

namespace brevalon {

// How the windows stand when the About box is about to go.
enum class Scene {
  kGreeting,          // start-up: the calculator window hidden by its Load
  kCalculatorOpen,    // both windows open, as after Help, About
  kCalculatorClosed,  // the user closed the calculator window earlier
  kClosingTogether,   // the calculator window has just been closed and
                      // awaits deletion, as when the application ends
};

// How the user sends the About box away.
enum class Dismissal {
  kOkButton,  // a click on OK
  kReturn,
  kKeypadEnter,
  kEscape,
  kSpace,
  kTitleBarClose,  // the window system's close command
};

// What becomes of the calculator window.
enum class Outcome {
  kShownFirst,   // it becomes visible while the box is still there
  kStaysShown,   // it was in view and stays so
  kStaysClosed,  // it is not loaded again
};

}  // namespace brevalon

Q_DECLARE_METATYPE(brevalon::Scene)
Q_DECLARE_METATYPE(brevalon::Dismissal)
Q_DECLARE_METATYPE(brevalon::Outcome)

namespace brevalon {
namespace {

// Notes, each time the calculator window becomes visible, whether the About
// box was still there at that moment.
class ShowWatcher : public QObject {
 public:
  explicit ShowWatcher(const testing::WindowFixture& fixture)
      : fixture_(fixture) {
    qApp->installEventFilter(this);
  }
  ~ShowWatcher() override { qApp->removeEventFilter(this); }
  ShowWatcher(const ShowWatcher&) = delete;
  ShowWatcher& operator=(const ShowWatcher&) = delete;

  int shows = 0;
  int shows_with_box = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show &&
        watched->objectName() == QLatin1String("frmCalculator")) {
      ++shows;
      AboutBox* box = fixture_.About();
      if (box != nullptr && box->isVisible()) ++shows_with_box;
    }
    return false;
  }

 private:
  const testing::WindowFixture& fixture_;
};

// Runs `act` once, right after the first paint of `window` has reached the
// screen: queued from inside the paint, ahead of whatever else the paint
// sets off, such as the loading of the calculator window behind the
// greeting.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* window, std::function<void()> act)
      : act_(std::move(act)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, act_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> act_;
};

int LoadedCalculators() {
  int count = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("frmCalculator")) ++count;
  }
  return count;
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void layout_data();
  void layout();
  void texts();
  void everyWordIsShown();
  void showWhileOpenKeepsTexts();
  void dismissal_data();
  void dismissal();
  void greetingPaintsBeforeTheCalculatorLoads();
  void dismissalBeforeTheCalculatorLoads_data();
  void dismissalBeforeTheCalculatorLoads();

 private:
  void Arrange(Scene scene);
  static void Dismiss(AboutBox* box, Dismissal dismissal);
  QString Text(const char* name) const;
  void AskForAbout();
  bool CalculatorVisible() const;

  testing::WindowFixture fixture_;
};

// Every test starts as the program does: with the greeting.
void AboutBoxTest::init() { fixture_.Start(); }

void AboutBoxTest::cleanup() { fixture_.End(); }

void AboutBoxTest::Arrange(Scene scene) {
  if (scene == Scene::kGreeting) return;
  fixture_.PassGreeting();
  AskForAbout();
  if (scene == Scene::kCalculatorOpen) return;
  fixture_.Calculator()->close();
  if (scene == Scene::kCalculatorClosed) testing::WindowFixture::FlushDeletes();
}

// Help, About in the calculator window.
void AboutBoxTest::AskForAbout() {
  fixture_.Calculator()->findChild<QAction*>("mnuHelpAbout")->trigger();
}

QString AboutBoxTest::Text(const char* name) const {
  QWidget* control = fixture_.Calculator()->findChild<QWidget*>(name);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    return list->currentText();
  }
  return {};
}

bool AboutBoxTest::CalculatorVisible() const {
  return fixture_.Calculator() != nullptr && fixture_.Calculator()->isVisible();
}

void AboutBoxTest::layout_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("cmdOK") << "cmdOK" << QRect(216, 200, 84, 23);
  QTest::newRow("lblDescription") << "lblDescription" << QRect(8, 67, 297, 118);
  QTest::newRow("lblTitle") << "lblTitle" << QRect(6, 7, 299, 23);
  QTest::newRow("lblVersion") << "lblVersion" << QRect(6, 36, 299, 23);
}

void AboutBoxTest::layout() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  AboutBox* box = fixture_.About();
  QCOMPARE(box->objectName(), QString("frmAbout"));
  QCOMPARE(box->size(), QSize(311, 228));
  QCOMPARE(box->minimumSize(), box->maximumSize());
  const Qt::WindowFlags flags = box->windowFlags();
  QCOMPARE(box->windowType(), Qt::Dialog);
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QVERIFY(box->parentWidget() == nullptr);
  QVERIFY(!box->isModal());

  QWidget* control = box->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), geometry);
}

void AboutBoxTest::texts() {
  AboutBox* box = fixture_.About();
  QCOMPARE(box->windowTitle(), QString("About Brevalon"));
  QCOMPARE(box->findChild<QPushButton*>("cmdOK")->text(), QString("OK"));
  QCOMPARE(box->findChild<QLabel*>("lblTitle")->text(),
           QString("Velmor Laser Cutting Calculator"));
  QCOMPARE(box->findChild<QLabel*>("lblVersion")->text(),
           QString("Version 1.1.1"));
  auto* description = box->findChild<QLabel*>("lblDescription");
  QCOMPARE(description->text(), testing::kAboutDescription);
  QVERIFY(!description->text().contains(QLatin1Char('\n')));
  // The carriage returns are shown as line breaks.
  QVERIFY(qobject_cast<WrappingLabel*>(description) != nullptr);
}

// Each label shows its whole text in the fonts the box uses: nothing but the
// empty lines after the last paragraph falls below a label's bottom edge.
void AboutBoxTest::everyWordIsShown() {
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
    auto* label = fixture_.About()->findChild<QLabel*>(name);
    const QString words = LabelTextLayout::ShownText(label->text()).trimmed();
    const QRect needed = label->fontMetrics().boundingRect(
        label->contentsRect(), Qt::TextWordWrap, words);
    QVERIFY2(needed.height() <= label->contentsRect().height(), name);
  }
}

void AboutBoxTest::showWhileOpenKeepsTexts() {
  Arrange(Scene::kCalculatorOpen);
  QPointer<AboutBox> box = fixture_.About();
  auto* version = box->findChild<QLabel*>("lblVersion");
  version->setText("touched");
  box->setWindowTitle("touched");

  // With the calculator window active, the box comes to the front. On
  // Wayland only the compositor activates windows: it activated the box when
  // it came up, and the calculator window cannot take that back.
  if (testing::ProgramActivatesWindows()) {
    fixture_.Calculator()->activateWindow();
    QVERIFY(testing::WaitUntilActive(fixture_.Calculator()));
  }
  AskForAbout();
  QCOMPARE(fixture_.About(), box.data());
  QVERIFY(testing::WaitUntilActive(box));
  QCOMPARE(version->text(), QString("touched"));
  QCOMPARE(box->windowTitle(), QString("touched"));

  // A new opening builds its texts anew.
  box->close();
  testing::WindowFixture::FlushDeletes();
  QVERIFY(box.isNull());
  AskForAbout();
  QCOMPARE(fixture_.About()->findChild<QLabel*>("lblVersion")->text(),
           QString("Version 1.1.1"));
  QCOMPARE(fixture_.About()->windowTitle(), QString("About Brevalon"));
}

void AboutBoxTest::dismissal_data() {
  QTest::addColumn<Scene>("scene");
  QTest::addColumn<Dismissal>("dismissal");
  QTest::addColumn<Outcome>("outcome");
  // OK reveals the calculator window before the box goes; so do the keys
  // that press OK, and the title-bar close, which would otherwise leave
  // nothing on screen.
  QTest::newRow("greeting, OK")
      << Scene::kGreeting << Dismissal::kOkButton << Outcome::kShownFirst;
  QTest::newRow("greeting, Return")
      << Scene::kGreeting << Dismissal::kReturn << Outcome::kShownFirst;
  QTest::newRow("greeting, keypad Enter")
      << Scene::kGreeting << Dismissal::kKeypadEnter << Outcome::kShownFirst;
  QTest::newRow("greeting, Esc")
      << Scene::kGreeting << Dismissal::kEscape << Outcome::kShownFirst;
  QTest::newRow("greeting, Space")
      << Scene::kGreeting << Dismissal::kSpace << Outcome::kShownFirst;
  QTest::newRow("greeting, title-bar close")
      << Scene::kGreeting << Dismissal::kTitleBarClose << Outcome::kShownFirst;
  QTest::newRow("calculator open, OK")
      << Scene::kCalculatorOpen << Dismissal::kOkButton << Outcome::kStaysShown;
  QTest::newRow("calculator open, title-bar close")
      << Scene::kCalculatorOpen << Dismissal::kTitleBarClose
      << Outcome::kStaysShown;
  // OK loads the calculator window again (its Load finds the box open); the
  // title-bar close only unloads the box.
  QTest::newRow("calculator closed, OK")
      << Scene::kCalculatorClosed << Dismissal::kOkButton
      << Outcome::kShownFirst;
  QTest::newRow("calculator closed, title-bar close")
      << Scene::kCalculatorClosed << Dismissal::kTitleBarClose
      << Outcome::kStaysClosed;
  QTest::newRow("closing together, title-bar close")
      << Scene::kClosingTogether << Dismissal::kTitleBarClose
      << Outcome::kStaysClosed;
}

void AboutBoxTest::dismissal() {
  QFETCH(Scene, scene);
  QFETCH(Dismissal, dismissal);
  QFETCH(Outcome, outcome);
  Arrange(scene);
  QPointer<AboutBox> box = fixture_.About();
  QVERIFY(box != nullptr);
  QVERIFY(testing::WaitUntilActive(box));
  auto* ok = box->findChild<QPushButton*>("cmdOK");
  QCOMPARE(QApplication::focusWidget(), ok);

  ShowWatcher watcher(fixture_);
  Dismiss(box, dismissal);

  const int shows = outcome == Outcome::kShownFirst ? 1 : 0;
  QCOMPARE(watcher.shows, shows);
  QCOMPARE(watcher.shows_with_box, shows);
  QCOMPARE(CalculatorVisible(), outcome != Outcome::kStaysClosed);
  QVERIFY(fixture_.About() == nullptr);
  testing::WindowFixture::FlushDeletes();
  QVERIFY(box.isNull());
  if (outcome == Outcome::kStaysClosed) {
    QVERIFY(fixture_.Calculator() == nullptr);
  }
}

// Sends the box away as the user does: a click on OK, a key through the
// window system, or the window system's close command.
void AboutBoxTest::Dismiss(AboutBox* box, Dismissal dismissal) {
  switch (dismissal) {
    case Dismissal::kOkButton:
      QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
      break;
    case Dismissal::kReturn:
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      break;
    case Dismissal::kKeypadEnter:
      QTest::keyClick(box->windowHandle(), Qt::Key_Enter);
      break;
    case Dismissal::kEscape:
      QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
      break;
    case Dismissal::kSpace:
      QTest::keyClick(box->windowHandle(), Qt::Key_Space);
      break;
    case Dismissal::kTitleBarClose:
      // What the window system delivers for the title-bar close command.
      QVERIFY(box->close());
      break;
  }
}

// Nothing but the About box stands between the start and its first paint;
// the calculator window then loads behind it, hidden, and the box stays
// open and active.
void AboutBoxTest::greetingPaintsBeforeTheCalculatorLoads() {
  fixture_.ShowGreeting();
  QVERIFY(fixture_.Calculator() == nullptr);
  QPointer<AboutBox> box = fixture_.About();
  bool painted = false;
  bool calculator_at_paint = true;
  AfterFirstPaint watch(box, [&] {
    painted = true;
    calculator_at_paint = fixture_.Calculator() != nullptr;
  });
  QVERIFY(QTest::qWaitFor([&] { return fixture_.Calculator() != nullptr; }));
  QVERIFY(painted);
  QVERIFY(!calculator_at_paint);

  QVERIFY(fixture_.Calculator()->isHidden());
  QCOMPARE(fixture_.About(), box.data());
  QVERIFY(box->isVisible());
  QVERIFY(testing::WaitUntilActive(box));
  QVERIFY(!Text("lblSpeed").isEmpty());
  QCOMPARE(LoadedCalculators(), 1);
}

void AboutBoxTest::dismissalBeforeTheCalculatorLoads_data() {
  QTest::addColumn<Dismissal>("dismissal");
  QTest::newRow("OK") << Dismissal::kOkButton;
  QTest::newRow("Return") << Dismissal::kReturn;
  QTest::newRow("keypad Enter") << Dismissal::kKeypadEnter;
  QTest::newRow("Esc") << Dismissal::kEscape;
  QTest::newRow("Space") << Dismissal::kSpace;
  QTest::newRow("title-bar close") << Dismissal::kTitleBarClose;
}

// The greeting sent away as soon as it is on screen, before the calculator
// window has loaded behind it, loads the window first and then goes on as
// it always does: the window comes up, with the result of a normal start,
// before the box goes. Nothing loads a second calculator window later,
// neither the work that was queued behind the greeting nor Help, About.
void AboutBoxTest::dismissalBeforeTheCalculatorLoads() {
  QFETCH(Dismissal, dismissal);
  // Space presses the button with the focus, and a box has one only once the
  // window system has activated it. On Wayland the compositor does that
  // after the box's first frame, when the calculator window may have loaded
  // already; the other keys work without the focus.
  if (dismissal == Dismissal::kSpace && !testing::ProgramActivatesWindows()) {
    QSKIP("Wayland activates the box only after its first paint");
  }
  const QString start_up_result = Text("lblSpeed");
  QVERIFY(!start_up_result.isEmpty());

  fixture_.ShowGreeting();
  ShowWatcher watcher(fixture_);
  bool loaded_before = true;
  AfterFirstPaint dismiss(fixture_.About(), [&] {
    loaded_before = fixture_.Calculator() != nullptr;
    Dismiss(fixture_.About(), dismissal);
  });
  QTRY_VERIFY(fixture_.About() == nullptr);
  QVERIFY(!loaded_before);
  QCOMPARE(watcher.shows, 1);
  QCOMPARE(watcher.shows_with_box, 1);
  QVERIFY(CalculatorVisible());
  QVERIFY(fixture_.About() == nullptr);
  QVERIFY(fixture_.Messages().messages.isEmpty());
  QCOMPARE(Text("cboMaterial"), QString("ABS"));
  QCOMPARE(Text("cboPower"), QString("240"));
  QCOMPARE(Text("txtThickness"), QString("0.010"));
  QCOMPARE(Text("lblSpeed"), start_up_result);

  QPointer<CalculatorWindow> calculator = fixture_.Calculator();
  // Whatever was still queued behind the greeting.
  QCoreApplication::processEvents();
  AskForAbout();
  QVERIFY(testing::WaitUntilActive(fixture_.About()));
  QCOMPARE(fixture_.Calculator(), calculator.data());
  QCOMPARE(LoadedCalculators(), 1);
  QCOMPARE(watcher.shows, 1);
}

}  // namespace brevalon

QTEST_MAIN(brevalon::AboutBoxTest)
#include "about_box_test.moc"
