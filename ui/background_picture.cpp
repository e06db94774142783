#include "ui/background_picture.h"

#include <QPainter>

namespace brevalon {

BackgroundPicture::BackgroundPicture(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is painted, so nothing beneath needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), picture_);
}

}  // namespace brevalon
