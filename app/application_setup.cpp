#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <string>

#include "app/app_identity.h"

namespace brevalon {
namespace {

// The identity the desktop knows the program by; the packaging uses it too.
constexpr const char* kDesktopFileName = "example.velmor.Brevalon";

// The 32-pixel icon, with larger renders of the same drawing that scaled
// displays and the desktop pick from instead of enlarging it.
QIcon WindowIcon() {
  QIcon icon(":/brevalon/brevalon.ico");
  for (const char* size : {"64", "128", "256"}) {
    icon.addFile(QString(":/brevalon/icons/brevalon-%1.png").arg(size));
  }
  return icon;
}

}  // namespace

void ApplyApplicationIdentity() {
  QApplication::setApplicationName(QString::fromUtf8(AppIdentity.Title));
  QApplication::setApplicationVersion(QString::fromStdString(AppVersionText()));
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setWindowIcon(WindowIcon());
}

}  // namespace brevalon
