#include "app/deferred_icon_engine.h"

#include <QPainter>
#include <utility>

namespace brevalon {

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : make_(std::move(make)) {}

QIcon& DeferredIconEngine::Made() {
  if (!icon_) icon_ = make_();
  return *icon_;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect,
                               QIcon::Mode mode, QIcon::State state) {
  Made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode,
                                     QIcon::State state) {
  return Made().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode,
                                   QIcon::State state) {
  return Made().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode,
                                         QIcon::State state, qreal scale) {
  return Made().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode,
                                                QIcon::State state) {
  return Made().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName() { return Made().name(); }

bool DeferredIconEngine::isNull() { return Made().isNull(); }

// A copy takes the icon where it has been made already (a QIcon shares its
// pixels implicitly, so that costs nothing) and otherwise the way to make
// it, making its own icon when it is first asked.
QIconEngine* DeferredIconEngine::clone() const {
  auto* copy = new DeferredIconEngine(make_);
  copy->icon_ = icon_;
  return copy;
}

}  // namespace brevalon
