#include "tests/ui/support/window_fixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "tests/ui/support/offscreen_platform.h"

namespace brevalon::testing {

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() { End(); }

void WindowFixture::Start() {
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
  QVERIFY(QTest::qWaitForWindowActive(Calculator()));
}

void WindowFixture::End() {
  messages_.reset();
  flow_.reset();
  FlushDeletes();
}

void WindowFixture::PressKey(Qt::Key key,
                             Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(Calculator()->windowHandle(), key, modifiers);
}

void WindowFixture::TypeText(const QString& text) const {
  QWindow* window = Calculator()->windowHandle();
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x80) {
      QTest::keyClick(window, static_cast<char>(c));
    } else {
      // A key beyond ASCII is named by its character, upper case for a
      // letter, as the keyboard layouts name them.
      const auto key = static_cast<Qt::Key>(QChar::toUpper(c));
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
  QTest::mouseMove(list, arrow);
  QTest::mouseClick(list, Qt::LeftButton, {}, arrow);
  return QTest::qWaitFor([list] { return list->view()->isVisible(); });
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
  QTest::mouseMove(view->viewport(), spot);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, spot);
  return QTest::qWaitFor([view] { return !view->isVisible(); });
}

bool WindowFixture::PickWithMouse(const QString& name,
                                  const QString& item) const {
  return OpenList(name) && ClickItem(name, item);
}

void WindowFixture::FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brevalon::testing
