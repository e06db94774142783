#include "ui/about_box.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QTest>

#include "ui/calculator_window.h"
#include "ui/wrapping_label.h"

namespace brevalon {
namespace {

const QString kDescription = QStringLiteral(
    "This calculator is designed to provide APPROXIMATE cutting speeds for "
    "selected materials using CO2 lasers. \r\r"
    "Actual cutting speeds will be dependant on the individual properties of "
    "the materials being cut and required cut appearance.\r\r"
    "For more information on CO2 laser cutting and marking technology, visit "
    "Velmor's website at www.velmor.example.\r\r");

// How the windows stand when the About box is about to go.
enum class Scene {
  kGreeting,          // start-up: the calculator window hidden by its Load
  kCalculatorOpen,    // both windows open, as after Help, About
  kCalculatorClosed,  // the user closed the calculator window earlier
  kClosingTogether,   // the calculator window has just been closed and
                      // awaits deletion, as when the application ends
};

QtMessageHandler previous_message_handler = nullptr;

// The offscreen platform lacks some window operations (raise, size hints)
// and says so at every Show.
void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previous_message_handler(type, context, message);
}

void FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Arrange(Scene scene) {
  if (scene == Scene::kGreeting) {
    LoadCalculatorWindow();
  } else {
    ShowCalculatorWindow();
    ShowAboutBox();
  }
  if (scene == Scene::kCalculatorClosed || scene == Scene::kClosingTogether) {
    LoadedCalculatorWindow()->close();
  }
  if (scene == Scene::kCalculatorClosed) FlushDeletes();
}

bool CalculatorVisible() {
  return LoadedCalculatorWindow() != nullptr &&
         LoadedCalculatorWindow()->isVisible();
}

// Notes, each time the calculator window becomes visible, whether the About
// box was still there at that moment.
class ShowWatcher : public QObject {
 public:
  ShowWatcher() { qApp->installEventFilter(this); }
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
      if (LoadedAboutBox() != nullptr && LoadedAboutBox()->isVisible()) {
        ++shows_with_box;
      }
    }
    return false;
  }
};

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void layout_data();
  void layout();
  void texts();
  void everyWordIsShown();
  void showWhileOpenKeepsTexts();
  void okShowsCalculatorFirst_data();
  void okShowsCalculatorFirst();
  void keysActAsOk_data();
  void keysActAsOk();
  void titleBarClose_data();
  void titleBarClose();
};

void AboutBoxTest::initTestCase() {
  previous_message_handler = qInstallMessageHandler(DropPlatformWarnings);
}

void AboutBoxTest::cleanup() {
  delete LoadedAboutBox();
  delete LoadedCalculatorWindow();
  FlushDeletes();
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
  ShowAboutBox();
  AboutBox* box = LoadedAboutBox();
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
  ShowAboutBox();
  AboutBox* box = LoadedAboutBox();
  QCOMPARE(box->windowTitle(), QString("About Brevalon"));
  QCOMPARE(box->findChild<QPushButton*>("cmdOK")->text(), QString("OK"));
  QCOMPARE(box->findChild<QLabel*>("lblTitle")->text(),
           QString("Velmor Laser Cutting Calculator"));
  QCOMPARE(box->findChild<QLabel*>("lblVersion")->text(),
           QString("Version 1.1.1"));
  auto* description = box->findChild<QLabel*>("lblDescription");
  QCOMPARE(description->text(), kDescription);
  QVERIFY(!description->text().contains(QLatin1Char('\n')));
  // The carriage returns are shown as line breaks.
  QVERIFY(qobject_cast<WrappingLabel*>(description) != nullptr);
}

// Each label shows its whole text in the fonts the box uses: nothing but the
// empty lines after the last paragraph falls below a label's bottom edge.
void AboutBoxTest::everyWordIsShown() {
  ShowAboutBox();
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
    auto* label = LoadedAboutBox()->findChild<QLabel*>(name);
    const QString words = WrappingLabel::DisplayText(label->text()).trimmed();
    const QRect needed = label->fontMetrics().boundingRect(
        label->contentsRect(), Qt::TextWordWrap, words);
    QVERIFY2(needed.height() <= label->contentsRect().height(), name);
  }
}

void AboutBoxTest::showWhileOpenKeepsTexts() {
  ShowCalculatorWindow();
  ShowAboutBox();
  QPointer<AboutBox> box = LoadedAboutBox();
  auto* version = box->findChild<QLabel*>("lblVersion");
  version->setText("touched");
  box->setWindowTitle("touched");

  LoadedCalculatorWindow()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(LoadedCalculatorWindow()));
  ShowAboutBox();
  QCOMPARE(LoadedAboutBox(), box.data());
  QVERIFY(QTest::qWaitForWindowActive(box));
  QCOMPARE(version->text(), QString("touched"));
  QCOMPARE(box->windowTitle(), QString("touched"));

  // A new opening builds its texts anew.
  box->close();
  FlushDeletes();
  QVERIFY(box.isNull());
  ShowAboutBox();
  QCOMPARE(LoadedAboutBox()->findChild<QLabel*>("lblVersion")->text(),
           QString("Version 1.1.1"));
  QCOMPARE(LoadedAboutBox()->windowTitle(), QString("About Brevalon"));
}

void AboutBoxTest::okShowsCalculatorFirst_data() {
  QTest::addColumn<Scene>("scene");
  QTest::addColumn<int>("shows");
  QTest::newRow("greeting") << Scene::kGreeting << 1;
  QTest::newRow("calculator open") << Scene::kCalculatorOpen << 0;
  // Loaded again (its Load finds the box open) and shown.
  QTest::newRow("calculator closed") << Scene::kCalculatorClosed << 1;
}

void AboutBoxTest::okShowsCalculatorFirst() {
  QFETCH(Scene, scene);
  QFETCH(int, shows);
  Arrange(scene);
  QPointer<AboutBox> box = LoadedAboutBox();
  QVERIFY(box != nullptr);

  ShowWatcher watcher;
  QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);

  QCOMPARE(watcher.shows, shows);
  QCOMPARE(watcher.shows_with_box, shows);
  QVERIFY(CalculatorVisible());
  QVERIFY(LoadedAboutBox() == nullptr);
  FlushDeletes();
  QVERIFY(box.isNull());
}

void AboutBoxTest::keysActAsOk_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::newRow("Return") << Qt::Key_Return;
  QTest::newRow("keypad Enter") << Qt::Key_Enter;
  QTest::newRow("Esc") << Qt::Key_Escape;
  QTest::newRow("Space") << Qt::Key_Space;
}

void AboutBoxTest::keysActAsOk() {
  QFETCH(Qt::Key, key);
  Arrange(Scene::kGreeting);
  QPointer<AboutBox> box = LoadedAboutBox();
  QVERIFY(QTest::qWaitForWindowActive(box));
  QCOMPARE(QApplication::focusWidget(), box->findChild<QPushButton*>("cmdOK"));

  ShowWatcher watcher;
  QTest::keyClick(box->windowHandle(), key);

  QCOMPARE(watcher.shows_with_box, 1);
  QVERIFY(CalculatorVisible());
  QVERIFY(LoadedAboutBox() == nullptr);
  FlushDeletes();
  QVERIFY(box.isNull());
}

void AboutBoxTest::titleBarClose_data() {
  QTest::addColumn<Scene>("scene");
  QTest::addColumn<bool>("calculatorVisible");
  // Acts as OK: otherwise nothing would be left on screen.
  QTest::newRow("greeting") << Scene::kGreeting << true;
  QTest::newRow("calculator open") << Scene::kCalculatorOpen << true;
  // Plain unload: the calculator window is not loaded again.
  QTest::newRow("calculator closed") << Scene::kCalculatorClosed << false;
  QTest::newRow("closing together") << Scene::kClosingTogether << false;
}

void AboutBoxTest::titleBarClose() {
  QFETCH(Scene, scene);
  QFETCH(bool, calculatorVisible);
  Arrange(scene);
  QPointer<AboutBox> box = LoadedAboutBox();
  QVERIFY(box != nullptr);

  ShowWatcher watcher;
  // What the window system delivers for the title-bar close command.
  QVERIFY(box->close());

  QCOMPARE(CalculatorVisible(), calculatorVisible);
  QCOMPARE(watcher.shows_with_box, scene == Scene::kGreeting ? 1 : 0);
  if (scene == Scene::kCalculatorClosed) {
    QVERIFY(LoadedCalculatorWindow() == nullptr);
  }
  QVERIFY(LoadedAboutBox() == nullptr);
  FlushDeletes();
  QVERIFY(box.isNull());
}

}  // namespace brevalon

QTEST_MAIN(brevalon::AboutBoxTest)
#include "about_box_test.moc"
