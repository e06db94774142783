/*
 * Lays out a plain-text label's text the way QLabel paints it, and keeps each line's character
 * range and its box in label coordinates. The constructor turns line feeds into line separators.
 * LayOutLines then breaks the text at the text rectangle's width, with the font's leading above
 * each line. Align places each line by the label's alignment and fills lines_ and origins_ in
 * step, one entry per line. LineOf, CharacterRect and OffsetAt only read those two lists.
 */
#include "ui/label_text_layout.h"

#include <QChar>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace brevalon {
namespace {

// QPainter breaks a painted line at a line feed by laying it out as a line
// separator; the copy keeps every offset where it was.
QString WithLineSeparators(QString text) {
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  return text;
}

}  // namespace

LabelTextLayout::LabelTextLayout(const QLabel& label, const QString& shown)
    : layout_(WithLineSeparators(shown), label.font()) {
  LayOutLines(label);
}

QRect LabelTextLayout::TextRect(const QLabel& label) {
  const int margin = label.margin();
  QRect rect = label.contentsRect().adjusted(margin, margin, -margin, -margin);
  int inset = label.indent();
  // On a framed label, a negative indent becomes half the width of an 'x' less the margin; on an
  // unframed one, a negative indent counts as none.
  if (inset < 0 && label.frameWidth() > 0) {
    inset =
        label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  }
  if (inset <= 0) return rect;
  const Qt::Alignment align =
      QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (align & Qt::AlignLeft) rect.setLeft(rect.left() + inset);
  if (align & Qt::AlignRight) rect.setRight(rect.right() - inset);
  if (align & Qt::AlignTop) rect.setTop(rect.top() + inset);
  if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - inset);
  return rect;
}

// As QPainter::drawText lays out a rectangle's text: each line as wide as
// the rectangle, the font's leading above it.
void LabelTextLayout::LayOutLines(const QLabel& label) {
  QTextOption option;
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap
                                      : QTextOption::ManualWrap);
  layout_.setTextOption(option);
  const qreal width = TextRect(label).width();
  const qreal leading = std::max(0, QFontMetrics(label.font()).leading());
  qreal height = 0;
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid();
       line = layout_.createLine()) {
    line.setLineWidth(width);
    height += leading;
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout_.endLayout();
  Align(label, height);
}

void LabelTextLayout::Align(const QLabel& label, qreal height) {
  const QRect rect = TextRect(label);
  const Qt::Alignment align =
      QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  qreal top = rect.top();
  // The lines move up or down together by the spare height, while the loop below moves each line
  // sideways by its own spare width.
  if (align & Qt::AlignBottom) top += rect.height() - height;
  if (align & Qt::AlignVCenter) top += (rect.height() - height) / 2;
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    const qreal spare = rect.width() - line.naturalTextWidth();
    qreal left = rect.left();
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
  // An offset past every line falls to the last line; with no lines this gives -1, which
  // CharacterRect turns into an empty box.
  return static_cast<int>(lines_.size()) - 1;
}

QRect LabelTextLayout::CharacterRect(int offset) const {
  const int index = LineOf(offset);
  if (index < 0) return {};
  const QTextLine line = layout_.lineAt(index);
  // The x positions are relative to the line's origin; min and abs keep the box whole when the
  // second position lies left of the first.
  const qreal from = line.cursorToX(offset);
  const qreal to = line.cursorToX(offset + 1);
  const QPointF origin = origins_[index];
  return QRectF(origin.x() + std::min(from, to), origin.y() + line.y(),
                std::abs(to - from), line.height())
      .toAlignedRect();
}

int LabelTextLayout::OffsetAt(const QPointF& point) const {
  for (int i = 0; i < lines_.size(); ++i) {
    // A point between lines or past a line's natural width hits no box, so it yields -1.
    if (!lines_[i].box.contains(point)) continue;
    return layout_.lineAt(i).xToCursor(point.x() - origins_[i].x(),
                                       QTextLine::CursorOnCharacter);
  }
  return -1;
}

}  // namespace brevalon
