#ifndef BREVALON_APP_DEFERRED_ICON_STYLE_H_
#define BREVALON_APP_DEFERRED_ICON_STYLE_H_

#include <QProxyStyle>

namespace brevalon {

// The desktop's own style (or the one chosen with -style), but for the
// moment at which its standard icons are made: only when one is first
// drawn or measured rather than when a widget asks for it. Qt reads these
// icons from image files, and reading an image file makes Qt load every
// image-format plugin there is to ask whether it knows the file; the menu
// bar asks for its overflow arrow as it is built, although the calculator
// window's menu bar never overflows. Building the window that way would
// cost the start more than half a megabyte for an icon never shown.
class DeferredIconStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace brevalon

#endif  // BREVALON_APP_DEFERRED_ICON_STYLE_H_
