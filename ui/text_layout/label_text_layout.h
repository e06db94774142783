#ifndef BREVALON_UI_TEXT_LAYOUT_LABEL_TEXT_LAYOUT_H_
#define BREVALON_UI_TEXT_LAYOUT_LABEL_TEXT_LAYOUT_H_

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QLabel;
class QPainter;

namespace brevalon {

// A plain-text label's lines: which characters each line holds and where it
// lies. A label that paints itself through it shows exactly what a screen
// reader reads by line and a magnifier finds by character; for any other
// plain-text label it is the layout QPainter gives a rectangle's text, which
// QLabel paints through.
//
// Each line break (carriage return, CR LF or line feed) starts a new line.
class LabelTextLayout {
 public:
  struct Line {
    int start = 0;   // the offset of its first character
    int length = 0;  // its characters, the line break that ends it included
    QRectF box;      // in the label's coordinates
  };

  // Lays out the label's text in its font, width, wrapping and alignment.
  explicit LabelTextLayout(const QLabel& label);
  LabelTextLayout(const LabelTextLayout&) = delete;
  LabelTextLayout& operator=(const LabelTextLayout&) = delete;

  // `text` as it is laid out: each line break as one line feed.
  static QString ShownText(const QString& text);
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

  // Paints the lines that show in the label's foreground colour, cut off at
  // the edges of the text's rectangle.
  void Draw(QPainter& painter) const;

 private:
  void LayOutLines();
  void Align();

  const QLabel& label_;
  const QRect text_rect_;
  QTextLayout layout_;
  QList<Line> lines_;
  // Where each line's own origin lies in the label.
  QList<QPointF> origins_;
  // The lines up to the first that reaches the bottom of the text's
  // rectangle, and their height: the ones that show.
  int shown_lines_ = 0;
  qreal shown_height_ = 0;
};

}  // namespace brevalon

#endif  // BREVALON_UI_TEXT_LAYOUT_LABEL_TEXT_LAYOUT_H_
