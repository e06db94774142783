/*
 * Installs a message handler, once, that drops the offscreen platform's "This plugin does not
 * support" warnings and passes every other message on to the handler it replaced.
 */
#include "tests/ui/support/offscreen_platform.h"

#include <QString>
#include <QtGlobal>

namespace brevalon::testing {
namespace {

QtMessageHandler previous_message_handler = nullptr;

void DropPlatformWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  previous_message_handler(type, context, message);
}

}  // namespace

void QuietenOffscreenPlatform() {
  // This is non-null once the handler is installed, so later calls stop here.
  if (previous_message_handler != nullptr) return;
  previous_message_handler = qInstallMessageHandler(DropPlatformWarnings);
}

}  // namespace brevalon::testing
