#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <string>

#include "app/app_identity.h"
#include "app/build_identity.h"
#include "resources/window_icon_pixels.h"

namespace brevalon {
namespace {

// From pixels built into the program: reading the icon's files would load
// Qt's image plugins before the first window could be painted. The icon is
// set before any window exists, so every window is mapped with it.
QIcon WindowIcon() {
  QIcon icon;
  for (const WindowIconRender& render : WindowIconRenders()) {
    const QImage image(reinterpret_cast<const uchar*>(render.pixels),
                       render.size, render.size, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

void ApplyApplicationIdentity() {
  // On X11 the name is also the windows' class, which the desktop entry's
  // StartupWMClass repeats so that docks group the windows with it.
  QApplication::setApplicationName(QString::fromUtf8(AppIdentity.Title));
  QApplication::setApplicationVersion(QString::fromStdString(AppVersionText()));
  // The desktop entry's name without ".desktop": the desktop knows the
  // program's windows by it.
  QGuiApplication::setDesktopFileName(BREVALON_APP_ID);
  QApplication::setWindowIcon(WindowIcon());
}

}  // namespace brevalon
