#include "tests/ui/support/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "tests/ui/support/offscreen_platform.h"
#include "tests/ui/support/window_activation.h"

namespace brevalon::testing {
namespace {

// The ASCII characters typed with a key of their own: the printable ones,
// Backspace, Tab, Enter and Escape.
bool HasKeyOfItsOwn(char32_t c) {
  return (c >= 0x20 && c < 0x7f) || c == '\b' || c == '\t' || c == '\r' ||
         c == 0x1b;
}

// A move of the mouse onto `pos` of `widget`, sent to its window as the
// window system reports one. QTest's move for a widget puts the cursor there
// instead, which Wayland lets no program do.
void MoveMouse(QWidget* widget, QPoint pos) {
  QWidget* window = widget->window();
  QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
}

}  // namespace

void PressKeyIn(const QWidget& window, Qt::Key key,
                Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() { End(); }

void WindowFixture::Start() {
  ShowGreeting();
  QVERIFY(QTest::qWaitFor([this] { return Calculator() != nullptr; }));
}

void WindowFixture::ShowGreeting() {
  QuietenOffscreenPlatform();
  End();
  flow_ = std::make_unique<WindowFlow>();
  messages_ = std::make_unique<MessageRecorder>(
      [flow = flow_.get()] { return flow->Calculator(); });
  flow_->Start();
}

void WindowFixture::PressOk() {
  QVERIFY(About() != nullptr);
  auto* ok = About()->findChild<QPushButton*>("cmdOK");
  QVERIFY(ok != nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

void WindowFixture::PassGreeting() {
  PressOk();
  QVERIFY(Calculator() != nullptr);
  QVERIFY(WaitUntilActive(Calculator()));
}

void WindowFixture::End() {
  messages_.reset();
  flow_.reset();
  FlushDeletes();
}

QString WindowFixture::Text(const QString& name) const {
  QWidget* control = Control(name);
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    return list->currentText();
  }
  return {};
}

void WindowFixture::PressKey(Qt::Key key,
                             Qt::KeyboardModifiers modifiers) const {
  PressKeyIn(*Calculator(), key, modifiers);
}

void WindowFixture::TypeText(const QString& text) const {
  QWindow* window = Calculator()->windowHandle();
  for (const char32_t c : text.toUcs4()) {
    if (HasKeyOfItsOwn(c)) {
      QTest::keyClick(window, static_cast<char>(c));
    } else {
      // Beyond ASCII a key is named by its character, upper case for a
      // letter, as the keyboard layouts name them; a control character
      // without a key of its own comes as text alone, as an input method
      // sends it.
      const auto key =
          c < 0x80 ? Qt::Key_unknown : static_cast<Qt::Key>(QChar::toUpper(c));
      QTest::sendKeyEvent(QTest::Click, window, key, QString::fromUcs4(&c, 1),
                          Qt::NoModifier);
    }
  }
}

void WindowFixture::Paste(const QString& text) const {
  QGuiApplication::clipboard()->setText(text);
  PressKey(Qt::Key_A, Qt::ControlModifier);
  PressKey(Qt::Key_V, Qt::ControlModifier);
}

bool WindowFixture::ClickInto(const QString& name) const {
  QWidget* field = Control(name);
  if (auto* list = qobject_cast<QComboBox*>(field)) field = list->lineEdit();
  if (field == nullptr) return false;
  QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
  const QWidget* focus = Calculator()->focusWidget();
  return focus != nullptr && focus->objectName() == name;
}

bool WindowFixture::OpenList(const QString& name) const {
  auto* list = Control<QComboBox>(name);
  if (list == nullptr) return false;
  // The arrow button sits at the right end of the field.
  const QPoint arrow(list->width() - 4, list->height() / 2);
  MoveMouse(list, arrow);
  QTest::mouseClick(list, Qt::LeftButton, {}, arrow);
  return PopupHasKeyboard() &&
         QApplication::activePopupWidget() == list->view()->window();
}

bool WindowFixture::OpenMenu(Qt::Key key) const {
  PressKey(key, Qt::AltModifier);
  return PopupHasKeyboard();
}

// On Wayland the popup has the keyboard a moment after it shows (see
// window_activation.h). A key sent before then is taken by the popup all
// the same, as Qt routes it; but when that key closes the popup, the
// compositor hands the keyboard to a popup that is gone, and the window
// below never has it back.
bool WindowFixture::PopupHasKeyboard() {
  return QTest::qWaitFor([] {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->isVisible() &&
           QGuiApplication::focusWindow() == popup->windowHandle();
  });
}

bool WindowFixture::ClickItem(const QString& name, const QString& item) const {
  auto* list = Control<QComboBox>(name);
  const int row = list ? list->findText(item, Qt::MatchExactly) : -1;
  if (row < 0 || !list->view()->isVisible()) return false;
  const QModelIndex index = list->model()->index(row, list->modelColumn());
  QAbstractItemView* view = list->view();
  view->scrollTo(index);
  // Moving onto the item first, as a hand does, also ends the moment in which
  // the list ignores a release that merely follows the click opening it.
  const QPoint spot = view->visualRect(index).center();
  MoveMouse(view->viewport(), spot);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
  return ListClosed(name);
}

// The keyboard comes back to the calculator window a moment after the list
// has closed on Wayland: see window_activation.h.
bool WindowFixture::ListClosed(const QString& name) const {
  const auto* list = Control<QComboBox>(name);
  if (list == nullptr) return false;
  const QAbstractItemView* view = list->view();
  return QTest::qWaitFor([view] { return !view->isVisible(); }) &&
         WaitUntilActive(Calculator());
}

bool WindowFixture::PickWithMouse(const QString& name,
                                  const QString& item) const {
  return OpenList(name) && ClickItem(name, item);
}

void WindowFixture::FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brevalon::testing
