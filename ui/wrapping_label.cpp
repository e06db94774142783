#include "ui/wrapping_label.h"

#include <QPainter>
#include <QStyle>

#include "ui/label_text_layout.h"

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
  style()->drawItemText(&painter, LabelTextLayout::TextRect(*this), flags,
                        palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace brevalon
