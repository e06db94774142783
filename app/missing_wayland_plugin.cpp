#include "app/missing_wayland_plugin.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_identity.h"

namespace brevalon {
namespace {

QtMessageHandler qt_handler = nullptr;
bool wayland_plugin_missing = false;

// Qt's own words: first that it found no Wayland plugin, then, once no other
// platform could start either, that none could. Should a Qt to come word
// them otherwise, its own message and abort stand.
bool SaysWaylandPluginMissing(const QString& message) {
  return message.startsWith(
      QLatin1String("Could not find the Qt platform plugin \"wayland\""));
}

bool SaysNoPlatformStarted(const QString& message) {
  return message.contains(
      QLatin1String("no Qt platform plugin could be initialized"));
}

[[noreturn]] void ExitNamingThePackage() {
  const std::string title(AppIdentity.Title);
  std::fprintf(stderr,
               "%s cannot show its windows: this Wayland session needs Qt's "
               "Wayland platform plugin, which is not installed. On Debian "
               "or Ubuntu install it with\n  sudo apt install %s\n",
               title.c_str(), BREVALON_WAYLAND_PLUGIN_PACKAGE);
  // Qt is half started: no destructor of its should run now.
  std::_Exit(EXIT_FAILURE);
}

void Handle(QtMsgType type, const QMessageLogContext& context,
            const QString& message) {
  if (SaysWaylandPluginMissing(message)) wayland_plugin_missing = true;
  if (type == QtFatalMsg && wayland_plugin_missing &&
      SaysNoPlatformStarted(message)) {
    ExitNamingThePackage();
  }
  qt_handler(type, context, message);
}

}  // namespace

void ExplainMissingWaylandPlugin() {
  if (qt_handler == nullptr) qt_handler = qInstallMessageHandler(Handle);
}

}  // namespace brevalon
