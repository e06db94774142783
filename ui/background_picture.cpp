#include "ui/background_picture.h"

#include <QPainter>
#include <utility>

namespace brevalon {

BackgroundPicture::BackgroundPicture(QString path, QWidget* parent)
    : QWidget(parent), path_(std::move(path)) {
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is painted, so nothing beneath needs drawing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The calculator window starts hidden behind the greeting, which need not
// wait for the picture to be decoded: that happens at its first painting.
const QPixmap& BackgroundPicture::Picture() const {
  if (picture_.isNull()) picture_.load(path_);
  return picture_;
}

void BackgroundPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), Picture());
}

}  // namespace brevalon
