#include "ui/wrapping_label.h"

#include <QPainter>

#include "ui/text_layout/label_text_layout.h"

namespace brevalon {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
  // Rich text would lay itself out through a text document and never reach
  // the painting below.
  setTextFormat(Qt::PlainText);
}

void WrappingLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  drawFrame(&painter);
  LabelTextLayout(*this).Draw(painter);
}

}  // namespace brevalon
