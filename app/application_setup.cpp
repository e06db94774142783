#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <string>

#include "app/app_identity.h"
#include "app/build_identity.h"

namespace brevalon {
namespace {

// The 32-pixel icon, with a render of the same drawing at twice the size
// that scaled displays pick instead of enlarging it. Larger renders are left
// to the desktop's icon theme: decoding them here would slow the start.
QIcon WindowIcon() {
  QIcon icon(":/brevalon/brevalon.ico");
  icon.addFile(":/brevalon/icons/brevalon-64.png");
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
