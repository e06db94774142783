// The calculator window's behaviour, driven end to end with real key and
// mouse input: start-up, the lists, Enter, leaving the thickness box, the
// power clamp, the menus and the application's lifetime. Messages are read
// and closed with their OK button as the user would.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/application_setup.h"
#include "engine/material_catalogue.h"
#include "engine/number_text.h"
#include "tests/ui/support/hostile_texts.h"
#include "tests/ui/support/window_activation.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"
#include "ui/qt_number_format.h"

namespace brevalon {

// What the user does in one step of a scenario.
enum class Act {
  PickWithMouse,  // opens `target` with its arrow and clicks the item `text`
  PickWithKeys,   // tabs to `target`, opens it with Alt+Down, arrows, Enter
  Type,           // clicks into `target`, selects all and types `text`
  ClickInto,      // clicks into the text field of `target`
  // Presses Return wherever the previous step left the focus; no target is used.
  Enter,
  // Sends Qt::Key_Enter with KeypadModifier, the keypad's Enter key, so the scenarios can check it
  // apart from Return.
  KeypadEnter,
  // Tab and BackTab press their key once from wherever the focus is; BackTab is sent with Shift
  // held, as a keyboard sends it.
  Tab,
  BackTab,
};

// One step and what the window shows after it. Results are written as in a
// US English locale; other fields are left alone when not given.
struct Step {
  // Defaults to Enter, so a step that gives only a result and messages presses Return.
  Act act = Act::Enter;
  // Object name of the control the act aims at; Enter, KeypadEnter, Tab and BackTab ignore it.
  QString target = {};
  // The list item to choose, or the text to type into the target.
  QString text = {};
  // Expected lblSpeed text in US form, which Check passes through Localised; an empty string
  // expects a blank result label, as in the steps that show a prompt.
  QString result = {};
  // Always compared, so an empty list asserts that no prompt appeared during the step.
  QStringList messages = {};  // prompts shown during the step, in order
  // This field and the optional ones below are compared by Check only when set; thickness and
  // power are the raw control texts and are not localised.
  std::optional<QString> thickness = {};
  std::optional<QString> power = {};
  std::optional<QString> caption = {};  // of Label2
  // Object name of the control expected to hold the focus after the step.
  std::optional<QString> focus = {};
  // When set, the saved value must hold its std::string alternative: std::get throws for the
  // double that SavedLayers holds at start-up.
  std::optional<QString> savedLayers = {};
  std::optional<QString> savedThickness = {};
};

using Scenario = QList<Step>;

}  // namespace brevalon

// Registers Step with the meta-type system, so that Scenario, a QList of it, can be a QTest data
// column read with QFETCH.
Q_DECLARE_METATYPE(brevalon::Step)

namespace brevalon {
namespace {

using testing::Huge;
using testing::kFumePrompt;
using testing::kInchesCaption;
using testing::kLayerPrompt;
using testing::kLayersCaption;
using testing::PowerPrompt;
using testing::ThicknessPrompt;

// A result written US-style as the user's locale writes it.
QString Localised(const QString& us) {
  // Works character by character into a new string, so the swaps never interfere: with '.' for
  // grouping and ',' as the decimal mark, "4,811" becomes "4.811" and "962.3" becomes "962,3";
  // under en_US the text is unchanged.
  const QLocale locale = QLocale::system();
  QString text;
  for (const QChar c : us) {
    if (c == ',') {
      text += locale.groupSeparator();
    } else if (c == '.') {
      text += locale.decimalPoint();
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

// Each private slot is a QTest test function; init and cleanup run around every one, so each test
// starts on freshly started windows and ends them afterwards through fixture_.
class CalculatorWindowBehaviourTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before any test, and checks the name, version, desktop file name and icon sizes set
  // by ApplyApplicationIdentity.
  void initTestCase();
  void init();
  void cleanup();

  void startUpComputesHidesAndGreets();
  void scenario_data();
  void scenario();
  void materialChoiceFollowsTheCatalogue_data();
  void materialChoiceFollowsTheCatalogue();
  void helpAboutShowsTheOneAboutBox();
  void exitEndsAtOnceWithTheAboutBoxOpen();
  void closingTheCalculatorKeepsTheAboutBoxWorking();
  void wholeSessionByKeyboard();
  void numberFormatFollowsTheLocale_data();
  void numberFormatFollowsTheLocale();

 private:
  // These accessors forward to fixture_, which owns the windows, so Calculator() can become
  // nullptr while the window is closed.
  CalculatorWindow* Calculator() const { return fixture_.Calculator(); }
  testing::MessageRecorder& Messages() { return fixture_.Messages(); }
  QString Text(const QString& name) const { return fixture_.Text(name); }
  // Empty when the calculator window has no focus widget.
  QString FocusName() const;

  // Forwards to the fixture; with no modifiers given, the key is pressed bare.
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    fixture_.PressKey(key, modifiers);
  }
  void ClickInto(const QString& name);
  void FocusWithTab(const QString& name);
  void PickWithMouse(const QString& list_name, const QString& item);
  void PickWithKeys(const QString& list_name, const QString& item);
  void ChooseAfterClickOnCalculator(Qt::Key menu, Qt::Key item,
                                    const char* action);
  void Perform(const Step& step);
  void Check(const Step& step, const QString& result_before);
  // Static because it only posts `drive` and runs QApplication::exec; the return value is the
  // loop's exit code.
  static int RunEventLoop(const std::function<void()>& drive);

  // Owns the windows under test and the recorded messages; its Start and End bracket every test
  // function.
  testing::WindowFixture fixture_;
};

void CalculatorWindowBehaviourTest::initTestCase() {
  ApplyApplicationIdentity();
  QCOMPARE(QApplication::applicationName(), QString("Brevalon"));
  QCOMPARE(QApplication::applicationVersion(), QString("1.1.1"));
  QCOMPARE(QGuiApplication::desktopFileName(),
           QString("example.velmor.Brevalon"));
  // The 32-pixel icon and its render for displays scaled by 2.
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  // Both sizes are required, so an icon without its doubled render fails even though the 32-pixel
  // one is present.
  QVERIFY(sizes.contains(QSize(32, 32)));
  QVERIFY(sizes.contains(QSize(64, 64)));
}

// Every test starts the way the program does: with the greeting.
void CalculatorWindowBehaviourTest::init() { fixture_.Start(); }

// Ends the windows after every test so that the next init starts the program afresh.
void CalculatorWindowBehaviourTest::cleanup() { fixture_.End(); }

// The control that has the focus in the calculator window, also while the
// window itself is not the active one.
QString CalculatorWindowBehaviourTest::FocusName() const {
  // QWidget::focusWidget is the child that last had the focus inside this window, which is why the
  // name stays right while the About box or a message is the active window.
  QWidget* focus = Calculator()->focusWidget();
  return focus ? focus->objectName() : QString();
}

// A click on the calculator window while the About box is active, and a
// menu item chosen with its access keys. On Wayland only the compositor
// activates a window, on the user's own click, which QTest's is not: there
// the item is chosen from the window's menu directly.
void CalculatorWindowBehaviourTest::ChooseAfterClickOnCalculator(
    Qt::Key menu, Qt::Key item, const char* action) {
  // The action is found by its object name, so `action` must be the item that `menu` and `item`
  // reach by keys.
  if (!testing::ProgramActivatesWindows()) {
    Calculator()->findChild<QAction*>(action)->trigger();
    return;
  }
  // The window must be active before the Alt key is sent, or the menu shortcut would go to the
  // About box instead.
  Calculator()->activateWindow();
  QVERIFY(testing::WaitUntilActive(Calculator()));
  // A QVERIFY here returns only from this helper; callers test QTest::currentTestFailed
  // afterwards.
  QVERIFY(fixture_.OpenMenu(menu));
  PressKey(item);
}

void CalculatorWindowBehaviourTest::ClickInto(const QString& name) {
  QVERIFY(fixture_.ClickInto(name));
}

void CalculatorWindowBehaviourTest::FocusWithTab(const QString& name) {
  // At most three presses, which is enough to walk the cycle cboPower, cboMaterial, txtThickness
  // seen in the scenarios; from cboPower, reaching txtThickness takes two.
  for (int tabs = 0; tabs < 3 && FocusName() != name; ++tabs) {
    PressKey(Qt::Key_Tab);
  }
  // Fails the test when three presses did not reach the control.
  QCOMPARE(FocusName(), name);
}

void CalculatorWindowBehaviourTest::PickWithMouse(const QString& list_name,
                                                  const QString& item) {
  QVERIFY(fixture_.PickWithMouse(list_name, item));
}

void CalculatorWindowBehaviourTest::PickWithKeys(const QString& list_name,
                                                 const QString& item) {
  FocusWithTab(list_name);
  auto* list = fixture_.Control<QComboBox>(list_name);
  PressKey(Qt::Key_Down, Qt::AltModifier);
  // The popup must own the keyboard before arrowing: an arrow key in the closed list chooses an
  // item and calculates, as wholeSessionByKeyboard shows.
  QVERIFY(fixture_.PopupHasKeyboard());
  QCOMPARE(QApplication::activePopupWidget(), list->view()->window());
  // Exact match, so a missing item gives -1 and fails here instead of picking a wrong row.
  const int row = list->findText(item, Qt::MatchExactly);
  QVERIFY(row >= 0);
  // Steps from the highlighted row to the wanted one; only one loop runs, so current row 0 and
  // target row 3 give exactly three Down presses.
  int at = list->view()->currentIndex().row();
  for (; at < row; ++at) PressKey(Qt::Key_Down);
  for (; at > row; --at) PressKey(Qt::Key_Up);
  // Return chooses the highlighted item and closes the popup.
  PressKey(Qt::Key_Return);
  // The choice counts as made only once the popup has gone.
  QVERIFY(fixture_.ListClosed(list_name));
}

void CalculatorWindowBehaviourTest::Perform(const Step& step) {
  // Turns one Step into the key and mouse input a user would give; results are checked separately
  // by Check.
  switch (step.act) {
    case Act::PickWithMouse:
      PickWithMouse(step.target, step.text);
      break;
    case Act::PickWithKeys:
      PickWithKeys(step.target, step.text);
      break;
    case Act::Type:
      ClickInto(step.target);
      // Ctrl+A selects the existing text so that the typed text replaces it, for instance "0.010"
      // replaced by "2.7", instead of being appended.
      PressKey(Qt::Key_A, Qt::ControlModifier);
      fixture_.TypeText(step.text);
      break;
    case Act::ClickInto:
      ClickInto(step.target);
      break;
    case Act::Enter:
      PressKey(Qt::Key_Return);
      break;
    case Act::KeypadEnter:
      // The keypad Enter key, which is a different key code from Return.
      PressKey(Qt::Key_Enter, Qt::KeypadModifier);
      break;
    case Act::Tab:
      PressKey(Qt::Key_Tab);
      break;
    case Act::BackTab:
      // Qt reports Shift+Tab as Key_Backtab with Shift held, so both are sent.
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      break;
  }
}

// Compares the window with what the step expects; `result_before` is the lblSpeed text from before
// the step was performed.
void CalculatorWindowBehaviourTest::Check(const Step& step,
                                          const QString& result_before) {
  // Prompts are compared as written in every locale: under a decimal comma
  // their limits (0.002 to 1.25) keep the point, as typed numbers do.
  QCOMPARE(Messages().Prompts(), step.messages);
  // Every recorded message is checked: only the fume warning has its own title and a warning icon,
  // the others carry the application name and no icon.
  for (const auto& message : Messages().messages) {
    const bool fumes = message.text == kFumePrompt;
    QCOMPARE(message.title,
             fumes ? QString("Hazardous Fumes!") : QString("Brevalon"));
    QCOMPARE(message.icon, fumes ? QMessageBox::Warning : QMessageBox::NoIcon);
    // Each message must have been modal over the calculator window.
    QVERIFY(message.modal_over_calculator);
  }
  // The result in view stays until the message has been closed.
  if (Messages().messages.size() == 1) {
    QCOMPARE(Messages().messages.first().result_while_open, result_before);
  }
  // The expected result is written US-style and localised here, so the same scenario passes under
  // any system locale.
  QCOMPARE(Text("lblSpeed"), Localised(step.result));
  if (step.thickness) QCOMPARE(Text("txtThickness"), *step.thickness);
  if (step.power) QCOMPARE(Text("cboPower"), *step.power);
  if (step.caption) QCOMPARE(Text("Label2"), *step.caption);
  if (step.focus) QCOMPARE(FocusName(), *step.focus);
  // Read from the live window, so this reflects the entries saved by the steps run so far.
  const SavedEntries& saved = Calculator()->Saved();
  if (step.savedLayers) {
    QCOMPARE(QString::fromStdString(std::get<std::string>(saved.SavedLayers)),
             *step.savedLayers);
  }
  if (step.savedThickness) {
    QCOMPARE(
        QString::fromStdString(std::get<std::string>(saved.SavedThickness)),
        *step.savedThickness);
  }
}

// The application's end can only be seen while QApplication::exec runs, so `drive` is posted with
// a zero timer and runs once the loop starts.
int CalculatorWindowBehaviourTest::RunEventLoop(
    const std::function<void()>& drive) {
  QTimer::singleShot(0, drive);
  // After 20 seconds without an exit the watchdog ends the loop with -1, so a hang fails the test
  // instead of blocking it; the timer is destroyed when the function returns.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  watchdog.start(20000);
  // Returns the code passed to exit: 0 when the application ends, -1 from the watchdog, or
  // whatever `drive` chose.
  return QApplication::exec();
}

void CalculatorWindowBehaviourTest::startUpComputesHidesAndGreets() {
  // Load has computed, hidden the calculator and greeted with the About
  // box, modeless and without an owner, and shown no message.
  CalculatorWindow* calculator = Calculator();
  // Load has already run in init, so these checks see the state before the greeting is passed.
  QVERIFY(calculator->isHidden());
  AboutBox* about = fixture_.About();
  QVERIFY(about != nullptr && about->isVisible());
  QVERIFY(about->parentWidget() == nullptr);
  QVERIFY(!about->isModal());
  QVERIFY(Messages().messages.isEmpty());
  QVERIFY(calculator->KeyPreview());

  auto* material = fixture_.Control<QComboBox>("cboMaterial");
  auto* power = fixture_.Control<QComboBox>("cboPower");
  QStringList items;
  // Items are compared in order, so the material list must be sorted as the expected list is.
  for (int i = 0; i < material->count(); ++i) items << material->itemText(i);
  QCOMPARE(items, testing::kSortedMaterials);
  items.clear();
  for (int i = 0; i < power->count(); ++i) items << power->itemText(i);
  QCOMPARE(items, testing::kPowerItems);

  QCOMPARE(Text("cboMaterial"), QString("ABS"));
  QCOMPARE(Text("cboPower"), QString("240"));
  QCOMPARE(Text("txtThickness"), QString("0.010"));
  QCOMPARE(Text("Label2"), kInchesCaption);
  // The expected result matches what Localised gives for these two locales: "4.811" under a German
  // LC_ALL and "4,811" otherwise.
  const bool decimal_comma = qEnvironmentVariable("LC_ALL").startsWith("de_DE");
  QCOMPARE(Text("lblSpeed"), QString(decimal_comma ? "4.811" : "4,811"));
  // At start-up SavedLayers holds the double 1.0, while SavedThickness already holds the text
  // "0.010".
  QCOMPARE(std::get<double>(calculator->Saved().SavedLayers), 1.0);
  QCOMPARE(std::get<std::string>(calculator->Saved().SavedThickness),
           std::string("0.010"));

  // After the greeting has been passed, the focus lands on cboPower and no message has appeared.
  fixture_.PassGreeting();
  QCOMPARE(FocusName(), QString("cboPower"));
  QVERIFY(Messages().messages.isEmpty());
}

// Each row is a list of steps run in order on the same window, from the state left by the
// greeting.
void CalculatorWindowBehaviourTest::scenario_data() {
  QTest::addColumn<Scenario>("steps");
  const QString material = "cboMaterial";
  const QString power = "cboPower";
  const QString thickness = "txtThickness";

  // Choosing a layers material changes the caption and shows "1" layer; going back to ABS restores
  // the inch thickness "0.010".
  QTest::newRow("layers and back, saved entries restored") << Scenario{
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Airbag Material",
       .result = "1,872",
       .thickness = "1",
       .power = "240",
       .caption = kLayersCaption,
       .savedLayers = "1"},
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "ABS",
       .result = "4,811",
       .thickness = "0.010",
       .caption = kInchesCaption},
  };
  // Typing 2.7 computes nothing until Enter, which shows "2", rounded down; PVC brings the fume
  // prompt and the inch thickness back, and Airbag Material then returns to 2 layers with 962.3.
  QTest::newRow("layer count rounded down and kept per mode") << Scenario{
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "Airbag Material",
       .result = "1,872"},
      {.act = Act::Type, .target = thickness, .text = "2.7", .result = "1,872"},
      {.act = Act::Enter, .result = "962.3", .thickness = "2"},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "PVC",
       .result = "4,210",
       .messages = {kFumePrompt},
       .thickness = "0.010",
       .caption = kInchesCaption},
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "Airbag Material",
       .result = "962.3",
       .thickness = "2",
       .caption = kLayersCaption},
  };
  // Mild steel accepts 400 W; Wood then lowers the power to 240 while keeping the thickness 0.2,
  // giving 82.78.
  QTest::newRow("steel above 240 W, lowered for wood") << Scenario{
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Steel - Mild",
       .result = "317.8"},
      {.act = Act::PickWithMouse,
       .target = power,
       .text = "400",
       .result = "430.4"},
      {.act = Act::Type, .target = thickness, .text = "0.2", .result = "430.4"},
      {.act = Act::Enter, .result = "24.89"},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Wood",
       .result = "82.78",
       .thickness = "0.2",
       .power = "240"},
  };
  // Stainless steel leaves 400 W alone, but 0.2 inches lies outside its thickness range, so the
  // result goes blank with a thickness prompt.
  QTest::newRow("stainless keeps 400 W") << Scenario{
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "Steel - Mild",
       .result = "317.8"},
      {.act = Act::PickWithKeys,
       .target = power,
       .text = "400",
       .result = "430.4"},
      {.act = Act::Type, .target = thickness, .text = "0.2", .result = "430.4"},
      {.act = Act::KeypadEnter, .result = "24.89"},
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "Steel - Stainless",
       .result = "",
       .messages = {ThicknessPrompt("0.001", "0.1046")},
       .thickness = "0.2",
       .power = "400"},
  };
  // On ABS a typed 400 is refused with a prompt that gives the 1 to 240 limits, and the text
  // stays; choosing Acrylic then lowers it to 240 and computes 8,286.
  QTest::newRow("typed power above the limit, lowered by a new material")
      << Scenario{
             {.act = Act::Type,
              .target = power,
              .text = "400",
              .result = "4,811"},
             {.act = Act::Enter,
              .result = "",
              .messages = {PowerPrompt("ABS", "1", "240")},
              .power = "400"},
             {.act = Act::PickWithMouse,
              .target = material,
              .text = "Acrylic",
              .result = "8,286",
              .power = "240"},
         };
  // A rejected 5 leaves the saved thickness at 0.010, which is restored when the material is
  // changed.
  QTest::newRow("rejected thickness gives way to the saved one") << Scenario{
      {.act = Act::Type, .target = thickness, .text = "5", .result = "4,811"},
      {.act = Act::Enter,
       .result = "",
       .messages = {ThicknessPrompt("0.002", "1.25")},
       .thickness = "5",
       .savedThickness = "0.010"},
      // Leaving the box for the list checks the thickness again.
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Acrylic",
       .result = "8,286",
       .messages = {ThicknessPrompt("0.002", "1.25")},
       .thickness = "0.010"},
  };
  // A thickness typed without Enter is still used, and saved, when a material is chosen: 0.02 on
  // Acrylic gives 3,184.
  QTest::newRow("typed thickness carried to the new material") << Scenario{
      {.act = Act::Type,
       .target = thickness,
       .text = "0.02",
       .result = "4,811"},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Acrylic",
       .result = "3,184",
       .thickness = "0.02",
       .savedThickness = "0.02"},
  };
  // A rejected thickness does not hold the focus: Tab still reaches cboPower and BackTab
  // cboMaterial; a valid 0.02 followed by a click into cboPower computes 1,887.
  QTest::newRow("leaving a rejected thickness moves the focus on") << Scenario{
      {.act = Act::Type, .target = thickness, .text = "5", .result = "4,811"},
      {.act = Act::Tab,
       .result = "",
       .messages = {ThicknessPrompt("0.002", "1.25")},
       .thickness = "5",
       .focus = power},
      {.act = Act::Type, .target = thickness, .text = "6", .result = ""},
      {.act = Act::BackTab,
       .result = "",
       .messages = {ThicknessPrompt("0.002", "1.25")},
       .thickness = "6",
       .focus = material},
      {.act = Act::Type, .target = thickness, .text = "0.02", .result = ""},
      {.act = Act::ClickInto,
       .target = power,
       .result = "1,887",
       .thickness = "0.02",
       .focus = power},
      // Tab between the lists, and clicks into the thickness box,
      // check nothing.
      {.act = Act::Tab, .result = "1,887", .focus = material},
      {.act = Act::Tab, .result = "1,887", .focus = thickness},
      {.act = Act::Type, .target = thickness, .text = "7", .result = "1,887"},
  };
  // Neither completed to a list item nor added to the list.
  QTest::newRow("typed power taken as typed") << Scenario{
      {.act = Act::Type, .target = power, .text = "4", .result = "4,811"},
      {.act = Act::Enter, .result = "80.19", .power = "4"},
  };
  // 240.5 is compared as a number and exceeds 240, so Rubber lowers it; the text "abc" is not
  // lowered and brings a power prompt instead.
  QTest::newRow("power clamp compares numbers") << Scenario{
      {.act = Act::Type, .target = power, .text = "240.5", .result = "4,811"},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Rubber",
       .result = "4,777",
       .power = "240"},
      {.act = Act::Type, .target = power, .text = "abc", .result = "4,777"},
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "Rubber",
       .result = "",
       .messages = {PowerPrompt("Rubber", "1", "240")},
       .power = "abc"},
  };
  // The text from Huge("") gives a blank result with no prompt on Enter, yet Rubber still lowers
  // it to 240; the text from Huge("-") is left as it is when Wood is chosen.
  QTest::newRow("power clamp with numbers beyond a double") << Scenario{
      {.act = Act::Type, .target = power, .text = Huge(""), .result = "4,811"},
      {.act = Act::Enter, .result = ""},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Rubber",
       .result = "4,777",
       .power = "240"},
      {.act = Act::Type, .target = power, .text = Huge("-"), .result = "4,777"},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Wood",
       .result = "",
       .power = Huge("-")},
  };
  // The clamp only lowers: 25 is below both Airbag Material's and mild steel's limits, so each
  // brings a prompt and the power stays 25.
  QTest::newRow("power below the new material's limits stays") << Scenario{
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Airbag Material",
       .result = "1,872"},
      {.act = Act::Type, .target = power, .text = "25", .result = "1,872"},
      {.act = Act::Enter,
       .result = "",
       .messages = {PowerPrompt("Airbag Material", "50", "240")}},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Steel - Mild",
       .result = "",
       .messages = {PowerPrompt("Steel - Mild", "240", "400")},
       .thickness = "0.010",
       .power = "25"},
  };
  // 0.5 layers is rounded down to 0, shown in the box, refused with the layer prompt, and the
  // saved layer count stays "1".
  QTest::newRow("layer count outside 1 to 8") << Scenario{
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "Airbag Material",
       .result = "1,872"},
      {.act = Act::Type, .target = thickness, .text = "0.5", .result = "1,872"},
      {.act = Act::Enter,
       .result = "",
       .messages = {kLayerPrompt},
       .thickness = "0",
       .savedLayers = "1"},
  };
  // The fume prompt counts calculations: choosing PVC again, pressing either Enter key, choosing
  // the item already chosen and leaving the thickness box with Tab each calculate exactly once,
  // while a Tab from cboPower to cboMaterial calculates nothing.
  QTest::newRow("every Enter and every choice calculates once") << Scenario{
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "PVC",
       .result = "4,210",
       .messages = {kFumePrompt}},
      {.act = Act::PickWithMouse,
       .target = material,
       .text = "PVC",
       .result = "4,210",
       .messages = {kFumePrompt}},
      {.act = Act::PickWithKeys,
       .target = material,
       .text = "PVC",
       .result = "4,210",
       .messages = {kFumePrompt}},
      {.act = Act::Enter,
       .result = "4,210",
       .messages = {kFumePrompt},
       .focus = material},
      // Typing alone computes nothing, and a typed text that matches
      // an item chooses nothing on Enter.
      {.act = Act::Type, .target = power, .text = "100", .result = "4,210"},
      {.act = Act::Enter,
       .result = "1,754",
       .messages = {kFumePrompt},
       .power = "100"},
      {.act = Act::KeypadEnter, .result = "1,754", .messages = {kFumePrompt}},
      {.act = Act::PickWithMouse,
       .target = power,
       .text = "100",
       .result = "1,754",
       .messages = {kFumePrompt}},
      {.act = Act::Type,
       .target = thickness,
       .text = "0.010",
       .result = "1,754"},
      {.act = Act::Enter,
       .result = "1,754",
       .messages = {kFumePrompt},
       .focus = thickness},
      {.act = Act::Tab,
       .result = "1,754",
       .messages = {kFumePrompt},
       .focus = power},
      {.act = Act::Tab, .result = "1,754", .focus = material},
  };
}

// Runs one row's steps; messages are cleared before each step so that Check sees only the prompts
// that step produced.
void CalculatorWindowBehaviourTest::scenario() {
  QFETCH(Scenario, steps);
  fixture_.PassGreeting();
  for (qsizetype i = 0; i < steps.size(); ++i) {
    const QString result_before = Text("lblSpeed");
    Messages().messages.clear();
    Perform(steps.at(i));
    // After a prompt has been closed, waits for the calculator to be active again before the focus
    // is read.
    if (!Messages().messages.isEmpty()) {
      QVERIFY(testing::WaitUntilActive(Calculator()));
    }
    // Helpers fail through QVERIFY, which returns only from the helper, so failure is tested here:
    // Check is skipped after a failed Perform, and the 1-based number of the failing step is
    // logged.
    if (!QTest::currentTestFailed()) Check(steps.at(i), result_before);
    if (QTest::currentTestFailed()) {
      qWarning("in step %lld", static_cast<long long>(i + 1));
      return;
    }
  }
  // Nothing typed ever joins the power list.
  auto* power = fixture_.Control<QComboBox>("cboPower");
  QStringList items;
  for (int i = 0; i < power->count(); ++i) items << power->itemText(i);
  QCOMPARE(items, testing::kPowerItems);
}

void CalculatorWindowBehaviourTest::materialChoiceFollowsTheCatalogue_data() {
  QTest::addColumn<QString>("material");
  // One data row per catalogue name, tagged with that name.
  for (const std::string_view name : MaterialCatalogue::MaterialNames()) {
    const std::string material(name);
    QTest::newRow(material.c_str()) << QString::fromStdString(material);
  }
}

// With 400 typed as the power, choosing each material switches the caption
// and lowers the power exactly as its row of the catalogue says.
void CalculatorWindowBehaviourTest::materialChoiceFollowsTheCatalogue() {
  QFETCH(QString, material);
  // The catalogue row for this material at a power of 400 gives the expected thickness mode and
  // power limit.
  const auto row =
      MaterialCatalogue::LookupMaterial(material.toStdString(), "400");
  QVERIFY(row.has_value());
  const bool layers = row->ThicknessMode == ThicknessUnit::Layers;
  fixture_.PassGreeting();

  Perform({.act = Act::Type, .target = "cboPower", .text = "400"});
  PickWithMouse("cboMaterial", material);

  QCOMPARE(Text("Label2"), layers ? kLayersCaption : kInchesCaption);
  // Only a material whose PowerMax is 240 lowers the typed 400; every other one leaves it.
  QCOMPARE(Text("cboPower"), QString(row->PowerMax == 240 ? "240" : "400"));
}

// The Help menu opens the About box after the greeting, and opening it again reuses the same box.
void CalculatorWindowBehaviourTest::helpAboutShowsTheOneAboutBox() {
  fixture_.PassGreeting();
  // Passing the greeting has removed the About box.
  QVERIFY(fixture_.About() == nullptr);
  QVERIFY(fixture_.OpenMenu(Qt::Key_H));
  PressKey(Qt::Key_A);
  // QPointer turns null if the box is deleted, so the later comparisons cannot touch a destroyed
  // widget.
  QPointer<AboutBox> about = fixture_.About();
  QVERIFY(about != nullptr);
  QTRY_VERIFY(about->isVisible());
  QVERIFY(about->parentWidget() == nullptr);
  QVERIFY(!about->isModal());

  // Choosing Help, About again while the box is open returns the same box instead of creating a
  // second one.
  ChooseAfterClickOnCalculator(Qt::Key_H, Qt::Key_A, "mnuHelpAbout");
  QCOMPARE(fixture_.About(), about.data());
  QVERIFY(about->isVisible());
  QVERIFY(Messages().messages.isEmpty());
}

void CalculatorWindowBehaviourTest::exitEndsAtOnceWithTheAboutBoxOpen() {
  // A rejected thickness typed and not yet calculated: neither leaving the
  // box for the menu nor the end of the application checks it.
  fixture_.PassGreeting();
  ClickInto("txtThickness");
  PressKey(Qt::Key_A, Qt::ControlModifier);
  fixture_.TypeText("5");
  QVERIFY(fixture_.OpenMenu(Qt::Key_H));
  PressKey(Qt::Key_A);
  QPointer<AboutBox> about = fixture_.About();
  QTRY_VERIFY(about != nullptr && about->isVisible());
  QPointer<CalculatorWindow> calculator = Calculator();

  // File, Exit must end the event loop with status 0, without a thickness prompt for the typed 5.
  const int status = RunEventLoop([this] {
    ChooseAfterClickOnCalculator(Qt::Key_F, Qt::Key_X, "mnuFileExit");
  });
  QCOMPARE(status, 0);
  // QPointer allows the window to be either deleted or only hidden when the application ends.
  QVERIFY(calculator == nullptr || calculator->isHidden());
  QVERIFY(about == nullptr || about->isHidden());
  QVERIFY(Messages().messages.isEmpty());
  // The result is still the start-up one, because the typed 5 was never calculated.
  if (calculator) QCOMPARE(Text("lblSpeed"), Localised("4,811"));
}

void CalculatorWindowBehaviourTest::
    closingTheCalculatorKeepsTheAboutBoxWorking() {
  // Exit code that only the scope guard below uses, telling its exit apart from 0 (the application
  // ending) and -1 (the watchdog).
  constexpr int kStillRunning = 42;
  fixture_.PassGreeting();
  const int status = RunEventLoop([this] {
    const auto finish =
        qScopeGuard([] { QCoreApplication::exit(kStillRunning); });
    PickWithMouse("cboMaterial", "Airbag Material");
    QVERIFY(fixture_.OpenMenu(Qt::Key_H));
    PressKey(Qt::Key_A);
    QTRY_VERIFY(fixture_.About() != nullptr && fixture_.About()->isVisible());

    // Closing the calculator must neither end the application nor close the About box.
    Calculator()->close();
    QTRY_VERIFY(Calculator() == nullptr);
    // Lets pending events run, so a delayed quit or a delayed close of the About box would show in
    // the checks below.
    QTest::qWait(50);
    QVERIFY(fixture_.About() != nullptr && fixture_.About()->isVisible());

    // OK loads the calculator anew, from its defaults.
    fixture_.PressOk();
    QTRY_VERIFY(Calculator() != nullptr && Calculator()->isVisible());
    QTRY_VERIFY(fixture_.About() == nullptr);
    QCOMPARE(Text("cboMaterial"), QString("ABS"));
    QCOMPARE(Text("Label2"), kInchesCaption);
    QCOMPARE(Text("txtThickness"), QString("0.010"));
    QCOMPARE(Text("lblSpeed"), Localised("4,811"));
    // The reloaded window takes the focus back to cboPower, as at start-up.
    QVERIFY(testing::WaitUntilActive(Calculator()));
    QCOMPARE(FocusName(), QString("cboPower"));
  });
  // 42 proves that the loop ran until the guard, so neither closing the calculator nor the new
  // load ended the application.
  QCOMPARE(status, kStillRunning);
  QVERIFY(Messages().messages.isEmpty());
}

// Everything a session needs, without a mouse: the greeting's OK, choices
// made with the arrow keys in the closed lists, a typed thickness, a message
// closed with Enter, the About box from the Help menu and away with Esc, and
// File, Exit.
void CalculatorWindowBehaviourTest::wholeSessionByKeyboard() {
  // Messages in this test are closed with Enter instead of a click on OK.
  Messages().close_with_enter = true;
  QPointer<AboutBox> about = fixture_.About();
  QVERIFY(testing::WaitUntilActive(about));
  // Space presses the About box's focused button, passing the greeting without the mouse.
  QTest::keyClick(about->windowHandle(), Qt::Key_Space);
  QVERIFY(testing::WaitUntilActive(Calculator()));
  QCOMPARE(FocusName(), QString("cboPower"));

  // An arrow key in the closed material list chooses the next item.
  PressKey(Qt::Key_Tab);
  // After one Tab from cboPower the focus is in cboMaterial, where Down chooses Acrylic from ABS
  // and calculates at once.
  PressKey(Qt::Key_Down);
  QCOMPARE(Text("cboMaterial"), QString("Acrylic"));
  QCOMPARE(Text("lblSpeed"), Localised("8,286"));

  PressKey(Qt::Key_Tab);
  // Tab moves on to txtThickness, where Ctrl+A lets the typed 0.02 replace the old text.
  PressKey(Qt::Key_A, Qt::ControlModifier);
  fixture_.TypeText("0.02");
  PressKey(Qt::Key_Return);
  QCOMPARE(Text("lblSpeed"), Localised("3,184"));

  // So does one in the closed power list.
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("cboPower"));
  // Down in the closed power list chooses 400, which Acrylic refuses with a prompt and a blank
  // result.
  PressKey(Qt::Key_Down);
  QCOMPARE(Messages().Prompts(),
           QStringList{PowerPrompt("Acrylic", "1", "240")});
  QVERIFY(testing::WaitUntilActive(Calculator()));
  QCOMPARE(Text("cboPower"), QString("400"));
  QCOMPARE(Text("lblSpeed"), QString());
  // Up returns to 240 and calculates again, giving the 3,184 shown before.
  PressKey(Qt::Key_Up);
  QCOMPARE(Text("cboPower"), QString("240"));
  QCOMPARE(Text("lblSpeed"), Localised("3,184"));

  QVERIFY(fixture_.OpenMenu(Qt::Key_H));
  PressKey(Qt::Key_A);
  about = fixture_.About();
  QVERIFY(about != nullptr);
  QVERIFY(testing::WaitUntilActive(about));
  // Escape closes the About box, after which the calculator must be active again.
  QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
  QTRY_VERIFY(about == nullptr || about->isHidden());
  QVERIFY(testing::WaitUntilActive(Calculator()));

  QPointer<CalculatorWindow> calculator = Calculator();
  // File, Exit by its access keys must end the event loop with status 0.
  const int status = RunEventLoop([this] {
    QVERIFY(fixture_.OpenMenu(Qt::Key_F));
    PressKey(Qt::Key_X);
  });
  QCOMPARE(status, 0);
  QVERIFY(calculator == nullptr || calculator->isHidden());
  // The single message is the power prompt from earlier; exiting shows none.
  QCOMPARE(Messages().messages.size(), 1);
}

// Each row pairs a locale with the text it must give for 1234567.891 at 3 decimals.
void CalculatorWindowBehaviourTest::numberFormatFollowsTheLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("formatted");  // 1234567.891 at 3 decimals
  QLocale plain("en_US");
  // Without group separators the digits run together and only the decimal point is kept.
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  QTest::newRow("en_US") << QLocale("en_US") << "1,234,567.891";
  QTest::newRow("de_DE") << QLocale("de_DE") << "1.234.567,891";
  // hi_IN groups three digits first and then pairs, hence 12,34,567.
  QTest::newRow("hi_IN") << QLocale("hi_IN") << "12,34,567.891";
  QTest::newRow("fr_FR") << QLocale("fr_FR")
                         << QString("1\u202F234\u202F567,891");
  QTest::newRow("no grouping") << plain << "1234567.891";
}

void CalculatorWindowBehaviourTest::numberFormatFollowsTheLocale() {
  QFETCH(QLocale, locale);
  QFETCH(QString, formatted);
  // The locale is given explicitly, so the result does not depend on the system locale that the
  // other tests use.
  const NumberFormat format = QtNumberFormat::FormatOf(locale);
  QCOMPARE(QString::fromStdString(FormatFixed(1234567.891, 3, format)),
           formatted);
}

}  // namespace brevalon

// Creates the QApplication and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(brevalon::CalculatorWindowBehaviourTest)
#include "calculator_window_behaviour_test.moc"
