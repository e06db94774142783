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
  QApplication::setApplicationName(QString::fromUtf8(AppIdentity.Title));
  QApplication::setApplicationVersion(QString::fromStdString(AppVersionText()));
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setWindowIcon(WindowIcon());
}

}  // namespace brevalon
