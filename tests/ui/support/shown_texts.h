#ifndef BREVALON_TESTS_UI_SUPPORT_SHOWN_TEXTS_H_
#define BREVALON_TESTS_UI_SUPPORT_SHOWN_TEXTS_H_

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace brevalon::testing {

class WindowFixture;

// A window, by its object name, and its controls that show a text, by
// theirs; "menu bar" stands for the calculator window's menu bar.
struct WindowWithTexts {
  QString window;
  QStringList controls;
};

// The About box's and the calculator window's, every text the user reads
// in them.
const QList<WindowWithTexts>& ControlsWithText();

// One of those controls, in the windows the fixture shows; null where that
// window is not open.
QWidget* ControlWithText(const WindowFixture& fixture, const QString& window,
                         const QString& name);

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_SHOWN_TEXTS_H_
