/*
 * Names the controls whose texts the user reads, for each window, and finds one of them in the
 * windows a WindowFixture has open.
 */
#include "tests/ui/support/shown_texts.h"

#include <QMenuBar>

#include "tests/ui/support/window_fixture.h"

namespace brevalon::testing {

const QList<WindowWithTexts>& ControlsWithText() {
  static const QList<WindowWithTexts> windows{
      {"frmAbout", {"lblTitle", "lblVersion", "lblDescription", "cmdOK"}},
      {"frmCalculator",
       {"Label5", "Label1", "Label2", "Label3", "Label4", "cboMaterial",
        "txtThickness", "cboPower", "lblSpeed", "menu bar"}}};
  return windows;
}

QWidget* ControlWithText(const WindowFixture& fixture, const QString& window,
                         const QString& name) {
  if (window == "frmAbout") {
    return fixture.About() ? fixture.About()->findChild<QWidget*>(name)
                           : nullptr;
  }
  // Any window other than frmAbout is the calculator. This check comes first because Control
  // dereferences Calculator().
  if (fixture.Calculator() == nullptr) return nullptr;
  // "menu bar" is not an object name, so the menu bar is fetched directly.
  if (name == "menu bar") return fixture.Calculator()->menuBar();
  return fixture.Control(name);
}

}  // namespace brevalon::testing
