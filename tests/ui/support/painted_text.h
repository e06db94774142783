#ifndef BREVALON_TESTS_UI_SUPPORT_PAINTED_TEXT_H_
#define BREVALON_TESTS_UI_SUPPORT_PAINTED_TEXT_H_

#include <QColor>
#include <QString>

class QWidget;

namespace brevalon::testing {

// A control's text as painted, against what lies behind it.
struct PaintedText {
  // Its most contrasting pixel, where the glyphs are solid.
  QColor colour;
  // Against the lightest or darkest pixel behind it.
  double contrast = 0;
};

// Paints the control's part of its window with its text and without it: the
// pixels that change are the text, and the one that differs most from what
// lies behind it shows the text's colour. No text painted gives contrast 0.
PaintedText Measure(QWidget* control);

// "NAME: #rrggbb at N.NN:1", for a failure's message.
QString Describe(const QString& name, const PaintedText& text);

// "legible" where the control's painted text keeps the contrast legible
// text needs, or else what it falls short with (as Describe says it), so
// that a list of controls compares with one list of expectations.
QString Legibility(QWidget* control);

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_PAINTED_TEXT_H_
