#ifndef BREVALON_TESTS_UI_SUPPORT_CALCULATOR_CONTROLS_H_
#define BREVALON_TESTS_UI_SUPPORT_CALCULATOR_CONTROLS_H_

#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

namespace brevalon::testing {

// How a control looks over the background picture.
enum class Look {
  Caption,  // white text on a transparent background, wrapping
  Input,    // the platform's colours for its kind
  Result,   // opaque text-entry background, single border, right-aligned
  Picture,  // the stretched background picture
};

// One control of the calculator window as built, before its Load has run.
struct ControlAsBuilt {
  QString name;
  QString kind;         // the class
  QRect box;            // pixels at 96 dpi: the designed twips divided by 15
  int font_pixels = 0;  // 0 for the picture, which shows no text
  QString text;
  QString tool_tip;
  Look look = Look::Input;
  int lines = 0;  // the lines a caption takes in its box
};

// The window's controls from the top down, the picture last.
const QList<ControlAsBuilt>& CalculatorControlsAsBuilt();

}  // namespace brevalon::testing

Q_DECLARE_METATYPE(brevalon::testing::ControlAsBuilt)

#endif  // BREVALON_TESTS_UI_SUPPORT_CALCULATOR_CONTROLS_H_
