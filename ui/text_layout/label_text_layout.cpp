#include "ui/text_layout/label_text_layout.h"

#include <QChar>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace brevalon {
namespace {

// How wide an unwrapped line may grow: wider than any screen.
constexpr qreal kUnwrappedLineWidth = 0x01000000;

// As QPainter lays out a rectangle's text: a line feed breaks the line as a
// line separator, and a tab is a blank. Every offset stays where it was.
QString AsPainted(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return text;
}

Qt::Alignment VisualAlignment(const QLabel& label) {
  return QStyle::visualAlignment(label.layoutDirection(), label.alignment());
}

}  // namespace

LabelTextLayout::LabelTextLayout(const QLabel& label)
    : label_(label),
      text_rect_(TextRect(label)),
      layout_(AsPainted(ShownText(label.text())), label.font()) {
  LayOutLines();
  Align();
}

QString LabelTextLayout::ShownText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QRect LabelTextLayout::TextRect(const QLabel& label) {
  const int margin = label.margin();
  QRect rect = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int inset = label.indent();
  if (inset < 0 && label.frameWidth() > 0) {
    inset =
        label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  }
  if (inset <= 0) return rect;
  const Qt::Alignment align = VisualAlignment(label);
  if (align & Qt::AlignLeft) rect.setLeft(rect.left() + inset);
  if (align & Qt::AlignRight) rect.setRight(rect.right() - inset);
  if (align & Qt::AlignTop) rect.setTop(rect.top() + inset);
  if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - inset);
  return rect;
}

// As QPainter::drawText lays out a rectangle's text: each line as wide as
// the rectangle where the text wraps, the font's leading between lines, each
// line on a whole pixel. The lines from the first that reaches the bottom on
// are cut off; they are laid out all the same, so that every character lies
// on a line.
void LabelTextLayout::LayOutLines() {
  // Shaped once, for laying out and drawing alike.
  layout_.setCacheEnabled(true);
  QTextOption option;
  option.setTextDirection(layout_.text().isRightToLeft() ? Qt::RightToLeft
                                                         : Qt::LeftToRight);
  layout_.setTextOption(option);
  const qreal width = label_.wordWrap() ? std::max<qreal>(0, text_rect_.width())
                                        : kUnwrappedLineWidth;
  const qreal leading = QFontMetricsF(label_.font()).leading();
  qreal height = -leading;
  bool reached_bottom = false;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid();
       line = layout_.createLine()) {
    line.setLineWidth(width);
    height = std::ceil(height + leading);
    line.setPosition(QPointF(0, height));
    // The line's own height, not rounded up as QTextLine::height() rounds
    // it: where the leading is negative the two place lines apart.
    height += line.ascent() + line.descent();
    if (!reached_bottom) {
      ++shown_lines_;
      shown_height_ = height;
      reached_bottom = height >= text_rect_.height();
    }
  }
  layout_.endLayout();
}

// Lines are placed one by one in the rectangle's width, and together in its
// height by the lines that show.
void LabelTextLayout::Align() {
  const Qt::Alignment align = VisualAlignment(label_);
  qreal top = text_rect_.top();
  if (align & Qt::AlignBottom) top += text_rect_.height() - shown_height_;
  if (align & Qt::AlignVCenter)
    top += (text_rect_.height() - shown_height_) / 2;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    const qreal spare = text_rect_.width() - line.horizontalAdvance();
    qreal left = text_rect_.left();
    if (align & Qt::AlignRight) left += spare;
    if (align & Qt::AlignHCenter) left += spare / 2;
    origins_.append(QPointF(left, top));
    lines_.append({line.textStart(), line.textLength(),
                   QRectF(left + line.x(), top + line.y(),
                          line.naturalTextWidth(), line.height())});
  }
}

int LabelTextLayout::LineOf(int offset) const {
  for (int i = 0; i < lines_.size(); ++i) {
    if (offset < lines_[i].start + lines_[i].length) return i;
  }
  return static_cast<int>(lines_.size()) - 1;
}

QRect LabelTextLayout::CharacterRect(int offset) const {
  const int index = LineOf(offset);
  if (index < 0) return {};
  const QTextLine line = layout_.lineAt(index);
  const qreal from = line.cursorToX(offset);
  const qreal to = line.cursorToX(offset + 1);
  const QPointF origin = origins_[index];
  return QRectF(origin.x() + std::min(from, to), origin.y() + line.y(),
                std::abs(to - from), line.height())
      .toAlignedRect();
}

int LabelTextLayout::OffsetAt(const QPointF& point) const {
  for (int i = 0; i < lines_.size(); ++i) {
    if (!lines_[i].box.contains(point)) continue;
    return layout_.lineAt(i).xToCursor(point.x() - origins_[i].x(),
                                       QTextLine::CursorOnCharacter);
  }
  return -1;
}

// Lines that overflow the text's rectangle are cut off at its edges, as
// QPainter cuts off a rectangle's text; text that fits is not clipped, so
// that a glyph reaching past its line's box keeps its ink.
void LabelTextLayout::Draw(QPainter& painter) const {
  if (layout_.text().isEmpty()) return;
  QRectF shown;
  for (int i = 0; i < shown_lines_; ++i) shown |= lines_[i].box;
  painter.save();
  painter.setPen(QPen(label_.palette().brush(label_.foregroundRole()),
                      painter.pen().widthF()));
  if (!QRectF(text_rect_).contains(shown)) {
    painter.setClipRect(text_rect_, Qt::IntersectClip);
  }
  for (int i = 0; i < shown_lines_; ++i) {
    layout_.lineAt(i).draw(&painter, origins_[i]);
  }
  painter.restore();
}

}  // namespace brevalon
