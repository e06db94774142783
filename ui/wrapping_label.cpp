#include "ui/wrapping_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace brevalon {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
  // Rich text would lay itself out through a text document and never reach
  // the painting below.
  setTextFormat(Qt::PlainText);
}

QString WrappingLabel::DisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void WrappingLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  const QString shown = DisplayText(text());
  int flags = QStyle::visualAlignment(layoutDirection(), alignment());
  if (wordWrap()) flags |= Qt::TextWordWrap;
  flags |= shown.isRightToLeft() ? Qt::TextForceRightToLeft
                                 : Qt::TextForceLeftToRight;
  // drawText clips to the rectangle, so lines beyond the label's height are
  // cut off rather than painted over the neighbours.
  style()->drawItemText(&painter, TextRect(), flags, palette(), isEnabled(),
                        shown, foregroundRole());
}

QRect WrappingLabel::TextRect() const {
  QRect rect =
      contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int inset = indent();
  if (inset < 0 && frameWidth() > 0) {
    inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  }
  if (inset <= 0) return rect;
  const Qt::Alignment align =
      QStyle::visualAlignment(layoutDirection(), alignment());
  if (align & Qt::AlignLeft) rect.setLeft(rect.left() + inset);
  if (align & Qt::AlignRight) rect.setRight(rect.right() - inset);
  if (align & Qt::AlignTop) rect.setTop(rect.top() + inset);
  if (align & Qt::AlignBottom) rect.setBottom(rect.bottom() - inset);
  return rect;
}

}  // namespace brevalon
