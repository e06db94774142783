/*
 * Turns each decoded action into one or more events in the calculator window. Each event is
 * wrapped by Event, so the checks run before and after it and the count grows. The constructor
 * starts the program and closes the greeting before WindowChecks connects to the window. Every
 * action that works in the window first brings it to the front. Picking a list item, typing and
 * pasting each take several events, and the About action presses two keys.
 */
#include "fuzz/window_session.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace brevalon::fuzz {
namespace {

using testing::WindowFixture;

// Typing goes key by key; a longer text is typed only this far.
constexpr qsizetype kMostTypedChars = 64;

const QString kMaterialList = QStringLiteral("cboMaterial");
const QString kPowerList = QStringLiteral("cboPower");
const QString kThicknessBox = QStringLiteral("txtThickness");

}  // namespace

// checks_ is built from the result of Start, so the window exists before WindowChecks looks up its
// thickness box; fixture_ is declared before checks_ and is constructed first.
WindowSession::WindowSession() : checks_(Start(fixture_)) {}

WindowFixture& WindowSession::Start(WindowFixture& fixture) {
  fixture.Start();
  QTest::mouseClick(fixture.About()->findChild<QPushButton*>("cmdOK"),
                    Qt::LeftButton);
  // A window that never becomes active ends the process, just as a failed check does.
  if (!QTest::qWaitForWindowActive(fixture.Calculator())) {
    std::fprintf(stderr, "the calculator window never became active\n");
    std::abort();
  }
  return fixture;
}

void WindowSession::Perform(const Action& action) {
  ++actions_;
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
      // Alt+H and then A are two events, each checked on its own.
      Key("Alt+H", Qt::Key_H, Qt::AltModifier);
      return Key("A", Qt::Key_A);
    case Act::Ok:
      return PressOk();
  }
}

void WindowSession::Event(const char* name,
                          const std::function<void()>& event) {
  ++events_;
  checks_.BeforeEvent();
  event();
  checks_.AfterEvent(name);
}

void WindowSession::Key(const char* name, Qt::Key key,
                        Qt::KeyboardModifiers modifiers) {
  FocusCalculator();
  // Captures by reference; the lambda runs inside Event, while key and modifiers are still alive.
  Event(name, [&] { fixture_.PressKey(key, modifiers); });
}

// With a list already open (Alt+Down), the click goes to that list's item.
void WindowSession::Pick(const QString& list_name, int item) {
  FocusCalculator();
  const auto open_list = [this]() -> QComboBox* {
    for (const QString& name : {kMaterialList, kPowerList}) {
      auto* list = fixture_.Control<QComboBox>(name);
      if (list->view()->isVisible()) return list;
    }
    return nullptr;
  };
  QComboBox* list = open_list();
  // A list is opened first, as its own event, only when none is open. A list opened by Alt+Down is
  // picked from even if list_name names the other one.
  if (list == nullptr) {
    Event("a click on a list's arrow", [&] { fixture_.OpenList(list_name); });
    list = open_list();
  }
  // With no open list or an empty one, there is no item to click, so the action ends here.
  if (list == nullptr || list->count() == 0) return;
  // item comes from one byte; with 7 items, item 200 clicks item 200 % 7 = 4.
  const QString text = list->itemText(item % list->count());
  Event("a click on a list's item",
        [&] { fixture_.ClickItem(list->objectName(), text); });
}

void WindowSession::Type(const QString& box, const QString& text) {
  FocusCalculator();
  Event("a click into a box", [&] { fixture_.ClickInto(box); });
  Event("Ctrl+A", [&] { fixture_.PressKey(Qt::Key_A, Qt::ControlModifier); });
  // Goes by code point, so a character outside the BMP is one key, not two halves; only the first
  // kMostTypedChars are typed.
  for (const char32_t c : text.toUcs4().mid(0, kMostTypedChars)) {
    Event("a typed key", [&] { fixture_.TypeText(QString::fromUcs4(&c, 1)); });
  }
}

void WindowSession::Paste(const QString& box, const QString& text) {
  FocusCalculator();
  Event("a click into a box", [&] { fixture_.ClickInto(box); });
  Event("Ctrl+A, Ctrl+V", [&] { fixture_.Paste(text); });
}

void WindowSession::PressOk() {
  // Without an About box there is nothing to press and no event is counted.
  if (fixture_.About() == nullptr) return;
  auto* ok = fixture_.About()->findChild<QPushButton*>("cmdOK");
  Event("OK in the About box", [&] { QTest::mouseClick(ok, Qt::LeftButton); });
  WindowFixture::FlushDeletes();
}

void WindowSession::FocusCalculator() {
  CalculatorWindow* calculator = fixture_.Calculator();
  // Nothing is done when the window is already active, so no wait is added.
  if (calculator->isActiveWindow()) return;
  calculator->activateWindow();
  if (!QTest::qWaitForWindowActive(calculator)) {
    std::fprintf(stderr, "the calculator window could not be activated\n");
    std::abort();
  }
}

}  // namespace brevalon::fuzz
