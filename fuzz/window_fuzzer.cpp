// Drives the real calculator window, started through the window flow as main
// starts it, on Qt's offscreen platform, with a sequence of user actions
// decoded from each input (fuzz/action_reader.h): choosing a material or a
// power value, typing or pasting a power or a thickness, Enter, Tab,
// Shift+Tab, the arrow keys, Escape, Help, About and its OK. Every message
// is answered at once. After every event the window's state is checked
// (fuzz/window_checks.h). Each input starts a fresh program.
//
// At exit it prints how many actions and events it drove.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "fuzz/action_reader.h"
#include "fuzz/window_checks.h"
#include "tests/ui/support/window_fixture.h"

namespace brevalon::fuzz {
namespace {

using testing::WindowFixture;

// Typing goes key by key; a longer text is typed only this far.
constexpr qsizetype kMostTypedChars = 64;

const QString kMaterialList = QStringLiteral("cboMaterial");
const QString kPowerList = QStringLiteral("cboPower");
const QString kThicknessBox = QStringLiteral("txtThickness");

struct Totals {
  long long inputs = 0;
  long long actions = 0;
  long long events = 0;

  ~Totals() {
    std::fprintf(stderr,
                 "window fuzzer: %lld inputs, %lld actions, %lld events\n",
                 inputs, actions, events);
  }
};

Totals totals;

class Session {
 public:
  Session() : checks_(Start(fixture_)) {}

  void Perform(const Action& action);

 private:
  // Starts the program and passes the greeting with OK.
  static WindowFixture& Start(WindowFixture& fixture);

  void Event(const char* name, const std::function<void()>& event);
  void Key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Pick(const QString& list_name, int item);
  void Type(const QString& box, const QString& text);
  void Paste(const QString& box, const QString& text);
  void PressOk();
  // The user brings the calculator window back to the front before working
  // in it.
  void FocusCalculator();

  WindowFixture fixture_;
  WindowChecks checks_;
};

WindowFixture& Session::Start(WindowFixture& fixture) {
  fixture.Start();
  QTest::mouseClick(fixture.About()->findChild<QPushButton*>("cmdOK"),
                    Qt::LeftButton);
  if (!QTest::qWaitForWindowActive(fixture.Calculator())) {
    std::fprintf(stderr, "the calculator window never became active\n");
    std::abort();
  }
  return fixture;
}

void Session::Perform(const Action& action) {
  ++totals.actions;
  switch (action.act) {
    case Act::PickMaterial:
      return Pick(kMaterialList, action.item);
    case Act::PickPower:
      return Pick(kPowerList, action.item);
    case Act::TypeThickness:
      return Type(kThicknessBox, action.text);
    case Act::PasteThickness:
      return Paste(kThicknessBox, action.text);
    case Act::TypePower:
      return Type(kPowerList, action.text);
    case Act::PastePower:
      return Paste(kPowerList, action.text);
    case Act::Enter:
      return Key("Enter", Qt::Key_Return);
    case Act::Tab:
      return Key("Tab", Qt::Key_Tab);
    case Act::BackTab:
      return Key("Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier);
    case Act::Down:
      return Key("Down", Qt::Key_Down);
    case Act::Up:
      return Key("Up", Qt::Key_Up);
    case Act::OpenList:
      return Key("Alt+Down", Qt::Key_Down, Qt::AltModifier);
    case Act::Escape:
      return Key("Escape", Qt::Key_Escape);
    case Act::About:
      Key("Alt+H", Qt::Key_H, Qt::AltModifier);
      return Key("A", Qt::Key_A);
    case Act::Ok:
      return PressOk();
  }
}

void Session::Event(const char* name, const std::function<void()>& event) {
  ++totals.events;
  checks_.BeforeEvent();
  event();
  checks_.AfterEvent(name);
}

void Session::Key(const char* name, Qt::Key key,
                  Qt::KeyboardModifiers modifiers) {
  FocusCalculator();
  Event(name, [&] { fixture_.PressKey(key, modifiers); });
}

// With a list already open (Alt+Down), the click goes to that list's item.
void Session::Pick(const QString& list_name, int item) {
  FocusCalculator();
  const auto open_list = [this]() -> QComboBox* {
    for (const QString& name : {kMaterialList, kPowerList}) {
      auto* list = fixture_.Control<QComboBox>(name);
      if (list->view()->isVisible()) return list;
    }
    return nullptr;
  };
  QComboBox* list = open_list();
  if (list == nullptr) {
    Event("a click on a list's arrow", [&] { fixture_.OpenList(list_name); });
    list = open_list();
  }
  if (list == nullptr || list->count() == 0) return;
  const QString text = list->itemText(item % list->count());
  Event("a click on a list's item",
        [&] { fixture_.ClickItem(list->objectName(), text); });
}

void Session::Type(const QString& box, const QString& text) {
  FocusCalculator();
  Event("a click into a box", [&] { fixture_.ClickInto(box); });
  Event("Ctrl+A", [&] { fixture_.PressKey(Qt::Key_A, Qt::ControlModifier); });
  for (const char32_t c : text.toUcs4().mid(0, kMostTypedChars)) {
    Event("a typed key", [&] { fixture_.TypeText(QString::fromUcs4(&c, 1)); });
  }
}

void Session::Paste(const QString& box, const QString& text) {
  FocusCalculator();
  Event("a click into a box", [&] { fixture_.ClickInto(box); });
  Event("Ctrl+A, Ctrl+V", [&] { fixture_.Paste(text); });
}

void Session::PressOk() {
  if (fixture_.About() == nullptr) return;
  auto* ok = fixture_.About()->findChild<QPushButton*>("cmdOK");
  Event("OK in the About box", [&] { QTest::mouseClick(ok, Qt::LeftButton); });
  WindowFixture::FlushDeletes();
}

void Session::FocusCalculator() {
  CalculatorWindow* calculator = fixture_.Calculator();
  if (calculator->isActiveWindow()) return;
  calculator->activateWindow();
  if (!QTest::qWaitForWindowActive(calculator)) {
    std::fprintf(stderr, "the calculator window could not be activated\n");
    std::abort();
  }
}

}  // namespace
}  // namespace brevalon::fuzz

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt sees the program's name only; the options are the fuzzer's.
  static int qt_argc = 1;
  static char* qt_argv[] = {(*argv)[0], nullptr};
  static QApplication* const application = new QApplication(qt_argc, qt_argv);
  (void)application;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace brevalon::fuzz;
  ++totals.inputs;
  Session session;
  ActionReader reader({data, size});
  while (const auto action = reader.Next()) session.Perform(*action);
  return 0;
}
