#include "app/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QString>
#include <string>

#include "app/app_identity.h"
#include "engine/number_text.h"

namespace brevalon {
namespace {

// The identity the desktop knows the program by; the packaging uses it too.
constexpr const char* kDesktopFileName = "example.velmor.Brevalon";

QString VersionText() {
  const std::string version = NumberToText(AppIdentity.Major) + "." +
                              NumberToText(AppIdentity.Minor) + "." +
                              NumberToText(AppIdentity.Revision);
  return QString::fromStdString(version);
}

}  // namespace

void ApplyApplicationIdentity() {
  QApplication::setApplicationName(
      QString::fromUtf8(AppIdentity.Title.data(),
                        static_cast<qsizetype>(AppIdentity.Title.size())));
  QApplication::setApplicationVersion(VersionText());
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  QApplication::setWindowIcon(QIcon(":/brevalon/brevalon.ico"));
}

}  // namespace brevalon
