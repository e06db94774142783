#ifndef BREVALON_UI_LABEL_TEXT_LAYOUT_H_
#define BREVALON_UI_LABEL_TEXT_LAYOUT_H_

#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QLabel;

namespace brevalon {

// A plain-text label's lines as the label paints them: which characters
// each line holds and where it lies, so that a screen reader reads by the
// lines the user sees and a magnifier finds each word where it is shown.
class LabelTextLayout {
 public:
  struct Line {
    int start = 0;   // the offset of its first character
    int length = 0;  // its characters, the line break that ends it included
    QRectF box;      // in the label's coordinates
  };

  // Lays out `shown`, the label's text with its line breaks as line feeds,
  // in the label's font, width, wrapping and alignment.
  LabelTextLayout(const QLabel& label, const QString& shown);
  LabelTextLayout(const LabelTextLayout&) = delete;
  LabelTextLayout& operator=(const LabelTextLayout&) = delete;

  // Where a label's text goes: its contents less the margin and, as QLabel
  // does, the indent.
  static QRect TextRect(const QLabel& label);

  const QList<Line>& Lines() const { return lines_; }
  // The line that holds `offset`; the end of the text belongs to the last
  // line.
  int LineOf(int offset) const;
  // The box of the character at `offset`, in the label's coordinates.
  QRect CharacterRect(int offset) const;
  // The character at `point`, in the label's coordinates; -1 off the text.
  int OffsetAt(const QPointF& point) const;

 private:
  void LayOutLines(const QLabel& label);
  void Align(const QLabel& label, qreal height);

  QTextLayout layout_;
  QList<Line> lines_;
  // Where each line's own origin lies in the label.
  QList<QPointF> origins_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_LABEL_TEXT_LAYOUT_H_
