#include "app/deferred_icon_style.h"

#include <QPointer>
#include <QStyleOption>
#include <memory>

#include "app/deferred_icon_engine.h"

namespace brevalon {

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon,
                                      const QStyleOption* option,
                                      const QWidget* widget) const {
  // What the icon depends on is kept for when it is made: a copy of the
  // option, and the widget only for as long as it lives.
  std::shared_ptr<const QStyleOption> kept;
  if (option != nullptr) kept = std::make_shared<const QStyleOption>(*option);
  const QPointer<const QWidget> asker(widget);
  const QPointer<const DeferredIconStyle> style(this);
  return QIcon(new DeferredIconEngine([style, icon, kept, asker] {
    if (style.isNull()) return QIcon();
    return style->QProxyStyle::standardIcon(icon, kept.get(), asker.data());
  }));
}

}  // namespace brevalon
